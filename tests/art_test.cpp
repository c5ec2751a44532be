// The main window's pictures and the dialogs' photographs at another scale:
// drawn from their vector sources, except a picture file that is no longer
// the one made from its source, which is scaled as it is.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QThreadPool>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "art/dialog_pictures.h"
#include "art/face.h"
#include "art/photo_finish.h"
#include "art/qt_picture.h"
#include "art/segment_picture.h"
#include "art/smooth_scale.h"
#include "art/svg_raster.h"
#include "art/vector_pictures.h"
#include "codecs/picture_file.h"
#include "platform/file_bytes.h"
#include "tests/qt_environment.h"
#include "tests/strange_files.h"
#include "tests/temp_dir.h"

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

// The program takes the finished face straight from the finish; the picture
// files are made by finishing the face in place. Both give the same pixels,
// the face's and each released button's at its place.
TEST(PicturesAtScaleTest, TheFaceIsFinishedAsThePictureFilesAre) {
  MainControls controls;
  LoadProgramPictures(controls);
  const std::vector<ScaledPicture> set = art::PicturesAtScale(kPictures, 1.5, controls);
  Result<art::FaceArt> rendered = art::RenderFace(kPictures + "/vector", 1.5);
  ASSERT_TRUE(rendered.ok()) << rendered.error();
  art::FaceArt face = std::move(rendered).value();
  art::FinishFace(face);

  const Picture* pressed = Find(set, controls[Im_Base].GetPicture());
  ASSERT_NE(pressed, nullptr);
  EXPECT_EQ(pressed->Pixels(), art::ToPicture(face.pressed, PictureKind::Photo).Pixels());
  ASSERT_EQ(face.buttons.size(), size_t(8));
  for (const art::FaceButton& button : face.buttons) {
    const Picture* released = Find(set, controls[button.control].GetPicture());
    ASSERT_NE(released, nullptr) << kCatalogue[button.control].name;
    EXPECT_EQ(released->Pixels(), art::ToPicture(button.released, PictureKind::Photo).Pixels())
        << kCatalogue[button.control].name;
  }
}

// A piece of a picture, taken finished from the finish or finished in place,
// at a place where the grain starts over, with black and white pixels where
// the grain is cut off at the ends of the scale.
TEST(PhotoFinishTest, FinishedPixelsAreThoseFinishedInPlace) {
  const art::PhotoFinish finish(art::Finish{5, 6.0, 0.3}, QSize(90, 60), QSize(16, 8));
  QImage piece(37, 13, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < piece.height(); ++y) {
    for (int x = 0; x < piece.width(); ++x)
      piece.setPixel(x, y, x % 3 == 0 ? 0xFF000000u : x % 3 == 1 ? 0xFFFFFFFFu : qRgb(x * 7, y * 19, 128));
  }
  for (const QPoint origin : {QPoint(0, 0), QPoint(13, 5), QPoint(50, 47)}) {
    QImage in_place = piece;
    finish.Apply(in_place, origin);
    const std::vector<uint32_t> finished = finish.Finished(piece, origin);
    std::vector<uint32_t> expected;
    for (int y = 0; y < in_place.height(); ++y) {
      for (int x = 0; x < in_place.width(); ++x) expected.push_back(in_place.pixel(x, y));
    }
    EXPECT_EQ(finished, expected) << "at " << origin.x() << "," << origin.y();
    EXPECT_NE(finished[1], 0xFFFFFFFFu) << "the grain shows";
  }
}

// Parts of a drawing without gradients are exactly the whole drawing's
// pixels there, also cut through an antialiased edge; a file that is not a
// drawing is an error.
TEST(RenderSvgTest, PartsAreThePixelsOfTheWhole) {
  testing::TempDir folder("svg-parts");
  const std::string drawing = (folder.path() / "shapes.svg").string();
  std::ofstream(drawing) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 30" width="40" height="30">
    <circle cx="15.3" cy="12.7" r="9.1" fill="#c03020"/>
    <rect x="22.5" y="4.25" width="13" height="20" rx="3" fill="#2040a0" fill-opacity="0.7"/></svg>)";
  const QRectF view(0, 0, 40, 30);
  const QSize pixels(100, 75);
  const std::vector<QRect> parts = {QRect(10, 10, 30, 25), QRect(55, 0, 45, 75), QRect(0, 0, 100, 75)};
  Result<QImage> whole = art::RenderSvg(drawing, view, pixels);
  Result<std::vector<QImage>> drawn = art::RenderSvgParts(drawing, view, pixels, parts);
  ASSERT_TRUE(whole.ok()) << whole.error();
  ASSERT_TRUE(drawn.ok()) << drawn.error();
  ASSERT_EQ(drawn.value().size(), parts.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    EXPECT_EQ(drawn.value()[i], whole.value().copy(parts[i])) << "part " << i;
  }

  std::ofstream(folder.path() / "not.svg") << "not a drawing";
  EXPECT_FALSE(art::RenderSvgParts((folder.path() / "not.svg").string(), view, pixels, parts).ok());
}

// Something that is no drawing file at all in its place: an error naming
// it, at once, as for a file that is no drawing.
TEST(RenderSvgTest, WhatIsNoRegularFileOrTooLargeIsAnErrorNamingIt) {
  testing::TempDir folder("svg-strange");
  QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
  for (const testing::StrangeCase& c : testing::kStrangeFiles) {
    SCOPED_TRACE(c.label);
    const std::string drawing = (folder.path() / (std::string(c.name) + ".svg")).string();
    ASSERT_TRUE(testing::MakeStrange(drawing, c.kind, kMaxDrawingBytes));
    const testing::HangGuard guard;
    const Result<QImage> rendered = art::RenderSvg(drawing, QRectF(), QSize(8, 8));
    ASSERT_FALSE(rendered.ok());
    EXPECT_NE(rendered.error().find(drawing), std::string::npos) << rendered.error();
    EXPECT_FALSE(art::DrawSvg(drawing, QRectF(), image).ok());
  }
}

// The dialogs' photographs at another scale: drawn from their drawings at
// that many pixels, the same picture as the file (scaled down by the same
// factor, within the JPEG's loss and the grain's), and never for a picture
// file the user replaced or a name without a drawing.
TEST(DialogPictureAtTest, DrawnAtTheScaleWhileTheFileIsTheGenerators) {
  struct Case {
    const char* name;
    int width, height;  // at 1:1
  };
  for (const Case& c : {Case{"Im_Foto", 252, 84}, Case{"Im_Piccina", 209, 113}}) {
    SCOPED_TRACE(c.name);
    Result<Picture> loaded = LoadPictureFile(kPictures + "/" + c.name + ".jpg");
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    Result<QImage> drawn = art::DialogPictureAt(kPictures, c.name, loaded.value(), 2);
    ASSERT_TRUE(drawn.ok()) << drawn.error();
    EXPECT_EQ(drawn.value().size(), QSize(2 * c.width, 2 * c.height));
    // Each 2 x 2 block averaged, against the file: a small mean difference.
    const QImage& two = drawn.value();
    double difference = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        for (int shift : {0, 8, 16}) {
          int sum = 0;
          for (int k = 0; k < 4; ++k) sum += int((two.pixel(2 * x + k % 2, 2 * y + k / 2) >> shift) & 0xFF);
          difference += std::abs(sum / 4.0 - double((loaded.value().Pixel(x, y) >> shift) & 0xFF));
        }
      }
    }
    EXPECT_LT(difference / (3.0 * c.width * c.height), 6.0);

    std::vector<uint32_t> pixels = loaded.value().Pixels();
    pixels[0] ^= 0x00FFFFFFu;
    const Picture replaced(loaded.value().Width(), loaded.value().Height(), loaded.value().Kind(), pixels);
    EXPECT_FALSE(art::DialogPictureAt(kPictures, c.name, replaced, 2).ok());
  }
  Result<Picture> face = LoadPictureFile(kPictures + "/Im_Base.jpg");
  ASSERT_TRUE(face.ok());
  EXPECT_FALSE(art::DialogPictureAt(kPictures, "Im_Base", face.value(), 2).ok());
}

}  // namespace
}  // namespace vorn
