// The main window's pictures at another scale: drawn from their vector
// sources, except a picture file that is no longer the one made from its
// source, which is scaled as it is.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QThreadPool>
#include <string>
#include <vector>

#include "art/segment_picture.h"
#include "art/smooth_scale.h"
#include "art/vector_pictures.h"
#include "platform/picture_file.h"
#include "tests/qt_environment.h"

namespace vorn {
namespace {

const auto* const kQt = ::testing::AddGlobalTestEnvironment(new testing::QtEnvironment<QGuiApplication>);

const std::string kPictures = std::string(VORN_RUN_DIR) + "/pictures";

const Picture* Find(const std::vector<ScaledPicture>& set, const Picture& original) {
  for (const ScaledPicture& p : set) {
    if (p.original.SameAs(original)) return &p.scaled;
  }
  return nullptr;
}

// The program's own picture files.
void LoadProgramPictures(MainControls& controls) {
  controls.LoadPictures([](const ControlSpec& spec) {
    Result<Picture> loaded = LoadPictureFile(PictureFileName(kPictures, spec));
    return loaded.ok() ? loaded.value() : Picture{};
  });
}

TEST(PicturesAtScaleTest, DrawnFromTheSourcesButAReplacedPictureScaledAsItIs) {
  MainControls controls;
  LoadProgramPictures(controls);
  // The user's own wolf: a black square.
  std::vector<uint32_t> square(63 * 91, 0xFFFFFFFFu);
  for (int y = 10; y < 30; ++y)
    for (int x = 10; x < 30; ++x) square[size_t(y * 63 + x)] = 0xFF000000u;
  controls[Im_WolfW].SetPicture(Picture(63, 91, PictureKind::Bitmap8, square));

  const std::vector<ScaledPicture> set = art::PicturesAtScale(kPictures, 2, controls);

  const Picture* own = Find(set, controls[Im_WolfW].GetPicture());
  ASSERT_NE(own, nullptr);
  const Picture smooth = art::SmoothScaled(controls[Im_WolfW].GetPicture(), 126, 182);
  EXPECT_EQ(own->Pixels(), smooth.Pixels());
  EXPECT_EQ(own->Pixel(40, 40), 0xFF000000u);
  EXPECT_EQ(own->Pixel(100, 120), 0xFFFFFFFFu) << "nothing of the drawing's wolf";

  const Picture* drawn = Find(set, controls[Im_WolfE].GetPicture());
  ASSERT_NE(drawn, nullptr);
  Result<Picture> from_source =
      art::RenderSegment(kPictures + "/vector/segments/Im_WolfE.svg", kCatalogue[Im_WolfE], 2);
  ASSERT_TRUE(from_source.ok()) << from_source.error();
  EXPECT_EQ(drawn->Width(), 108);
  EXPECT_EQ(drawn->Pixels(), from_source.value().Pixels());

  const Picture* face = Find(set, controls[Im_Base].GetPicture());
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->Width(), 1308);
  EXPECT_EQ(face->Height(), 784);
  // Every picture of the window is there, at its place's size.
  EXPECT_EQ(set.size(), size_t(9 + 59));
}

// On one core, or with the program kept on one, Qt's pool has a single
// thread: the pictures are made all the same (they once waited forever).
TEST(PicturesAtScaleTest, MadeWhenThePoolHasASingleThread) {
  MainControls controls;
  LoadProgramPictures(controls);
  QThreadPool& pool = *QThreadPool::globalInstance();
  const int threads = pool.maxThreadCount();
  pool.setMaxThreadCount(1);
  const std::vector<ScaledPicture> set = art::PicturesAtScale(kPictures, 1.5, controls);
  pool.setMaxThreadCount(threads);
  EXPECT_EQ(set.size(), size_t(9 + 59));
  const Picture* face = Find(set, controls[Im_Base].GetPicture());
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->Width(), 981);
}

}  // namespace
}  // namespace vorn
