// The generated pictures and sounds in the run directory: every picture the
// catalogue names exists with its control's size and kind and follows the
// transparency rules, the button pictures fit their place in the face, and
// the seven sounds are the short 22050 Hz PCM samples the game expects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "codecs/little_endian.h"
#include "codecs/picture_file.h"
#include "codecs/wav.h"
#include "display/catalogue.h"
#include "platform/file_bytes.h"

namespace vorn {
namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;
const std::string kPictures = std::string(VORN_RUN_DIR) + "/pictures/";
const std::string kSounds = std::string(VORN_RUN_DIR) + "/SOUND/";

int Luma(uint32_t p) { return int((((p >> 16) & 0xFF) * 299 + ((p >> 8) & 0xFF) * 587 + (p & 0xFF) * 114) / 1000); }

double MeanLuma(const Picture& p, int x0, int y0, int w, int h) {
  double sum = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) sum += Luma(p.Pixel(x, y));
  return sum / (w * h);
}

Picture Load(const std::string& file) {
  Result<Picture> loaded = LoadPictureFile(kPictures + file);
  EXPECT_TRUE(loaded.ok()) << loaded.error();
  return loaded.ok() ? loaded.value() : Picture();
}

TEST(Assets, EveryCataloguePictureHasItsSizeKindAndTransparentGround) {
  for (const ControlSpec& c : kCatalogue) {
    if (c.picture == PictureFile::None || c.picture == PictureFile::CopyMiss2) continue;
    SCOPED_TRACE(std::string(c.name));
    const bool photo = c.picture == PictureFile::Jpeg;
    const Picture p = Load(std::string(c.name) + (photo ? ".jpg" : ".bmp"));
    ASSERT_FALSE(p.Empty());
    EXPECT_EQ(p.Width(), c.width);
    EXPECT_EQ(p.Height(), c.height);
    const PictureKind kind = photo                               ? PictureKind::Photo
                             : c.picture == PictureFile::Bitmap1 ? PictureKind::Bitmap1
                                                                 : PictureKind::Bitmap8;
    EXPECT_EQ(p.Kind(), kind);
    if (photo) continue;
    // Segment art: white ground, some ink, and every ink pixel dark.
    EXPECT_EQ(p.Pixel(0, p.Height() - 1), kWhite);
    const auto& px = p.Pixels();
    EXPECT_TRUE(std::any_of(px.begin(), px.end(), [](uint32_t v) { return v != kWhite; }));
    for (uint32_t v : px) {
      if (kind == PictureKind::Bitmap1) {
        ASSERT_TRUE(v == kWhite || v == kBlack);
      } else if (v != kWhite) {
        ASSERT_LT(Luma(v), 100);
      }
    }
  }
}

TEST(Assets, ButtonPicturesAreBrighterCutsOfTheFace) {
  const Picture face = Load("Im_Base.jpg");
  ASSERT_EQ(face.Width(), 654);
  for (const ControlSpec& c : kCatalogue) {
    if (c.picture != PictureFile::Jpeg || c.name == "Im_Base") continue;
    SCOPED_TRACE(std::string(c.name));
    const Picture button = Load(std::string(c.name) + ".jpg");
    ASSERT_EQ(button.Width(), c.width);
    // The outermost ring lies outside the button: the same scene as the face.
    double ring = 0;
    int count = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        if (x > 0 && y > 0 && x < c.width - 1 && y < c.height - 1) continue;
        ring += std::abs(Luma(button.Pixel(x, y)) - Luma(face.Pixel(c.left + x, c.top + y)));
        ++count;
      }
    }
    EXPECT_LT(ring / count, 12.0);
    // The middle holds the released button, brighter than the pressed one.
    const int w = c.width / 2, h = c.height / 2;
    EXPECT_GT(MeanLuma(button, w / 2, h / 2, w, h), MeanLuma(face, c.left + w / 2, c.top + h / 2, w, h) + 8);
  }
}

TEST(Assets, StartAndAboutPicturesHaveTheirSizes) {
  struct Case {
    const char* file;
    int width, height;
  };
  for (const Case& c : {Case{"Im_Piccina.jpg", 209, 113}, Case{"Im_Foto.jpg", 252, 84}}) {
    SCOPED_TRACE(c.file);
    const Picture p = Load(c.file);
    EXPECT_EQ(p.Kind(), PictureKind::Photo);
    EXPECT_EQ(p.Width(), c.width);
    EXPECT_EQ(p.Height(), c.height);
  }
}

// The ink of a segment picture, as window pixels.
std::vector<std::pair<int, int>> Ink(const char* name) {
  const ControlSpec& c = kCatalogue[CatalogueIndex(name)];
  const Picture p = Load(std::string(name) + ".bmp");
  std::vector<std::pair<int, int>> ink;
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x)
      if (p.Pixel(x, y) != kWhite) ink.emplace_back(c.left + x, c.top + y);
  return ink;
}

TEST(Assets, FiguresLitTogetherKeepAPixelApart) {
  // Pairs that the lit screen or a miss shows at once: touching ink would
  // merge them into one shape.
  const std::pair<const char*, const char*> pairs[] = {
      {"Im_WolfW", "Im_WolfE"}, {"Im_PosSW", "Im_HitW3"}, {"Im_PosSE", "Im_HitE3"},
      {"Im_HitW3", "Im_HitW4"}, {"Im_HitE3", "Im_HitE4"}, {"Im_EnemySW5", "Im_HitW3"},
  };
  for (const auto& [a, b] : pairs) {
    SCOPED_TRACE(std::string(a) + " / " + b);
    const auto ink_b = Ink(b);
    for (const auto& [x, y] : Ink(a)) {
      for (const auto& [u, v] : ink_b) ASSERT_FALSE(std::abs(x - u) <= 1 && std::abs(y - v) <= 1) << x << "," << y;
    }
  }
}

TEST(Assets, EachBasketHangsUnderItsRampsFootEgg) {
  const std::pair<const char*, const char*> places[] = {
      {"Im_EnemyNW5", "Im_PosNW"},
      {"Im_EnemyNE5", "Im_PosNE"},
      {"Im_EnemySW5", "Im_PosSW"},
      {"Im_EnemySE5", "Im_PosSE"},
  };
  for (const auto& [egg, arms] : places) {
    SCOPED_TRACE(arms);
    const auto egg_ink = Ink(egg);
    int egg_left = 1 << 20, egg_right = -1, egg_bottom = -1;
    for (const auto& [x, y] : egg_ink) {
      egg_left = std::min(egg_left, x);
      egg_right = std::max(egg_right, x);
      egg_bottom = std::max(egg_bottom, y);
    }
    // The basket lies straight below part of the egg (at least three of its
    // columns), lower than the egg; the arm meets the wolf far from the ramp.
    std::vector<bool> column(size_t(egg_right - egg_left + 1), false);
    for (const auto& [x, y] : Ink(arms))
      if (x >= egg_left && x <= egg_right && y > egg_bottom) column[size_t(x - egg_left)] = true;
    EXPECT_GE(std::count(column.begin(), column.end(), true), 3);
  }
}

Sound LoadSound(const std::string& file) {
  Result<Bytes> bytes = ReadFileBytes(kSounds + file, kMaxSampleBytes);
  EXPECT_TRUE(bytes.ok()) << bytes.error();
  if (!bytes.ok()) return Sound{};
  Result<Sound> sound = DecodeWav(bytes.value());
  EXPECT_TRUE(sound.ok()) << sound.error();
  return sound.ok() ? sound.value() : Sound{};
}

// Upward zero crossings per second: the pitch of a plain tone.
double Pitch(const Sound& s) {
  int crossings = 0;
  for (size_t i = 1; i < s.mono.size(); ++i) crossings += s.mono[i - 1] < 0 && s.mono[i] >= 0;
  return crossings / s.Seconds();
}

TEST(Assets, SoundsAreAudible22050HzPcmAndTheShortOnesShort) {
  struct Case {
    const char* file;
    bool short_cue;
  };
  for (const Case& c : {Case{"NW.WAV", true}, Case{"NE.WAV", true}, Case{"SW.WAV", true}, Case{"SE.WAV", true},
                        Case{"Point.wav", true}, Case{"Miss.wav", false}, Case{"Over.wav", false}}) {
    SCOPED_TRACE(c.file);
    const Sound s = LoadSound(c.file);
    EXPECT_EQ(s.rate, 22050);
    ASSERT_FALSE(s.mono.empty());
    const auto [low, high] = std::minmax_element(s.mono.begin(), s.mono.end());
    EXPECT_GT(std::max(-int(*low), int(*high)), 16000);
    // Faded in and out: no click at either end.
    EXPECT_LT(std::abs(s.mono.front()), 500);
    EXPECT_LT(std::abs(s.mono.back()), 500);
    if (c.short_cue) {
      EXPECT_LT(s.Seconds(), 0.120);
    }
  }
}

TEST(Assets, LaneTonesHaveClearlyDifferentPitches) {
  std::vector<double> pitches;
  for (const char* file : {"NW.WAV", "NE.WAV", "SW.WAV", "SE.WAV"}) pitches.push_back(Pitch(LoadSound(file)));
  std::sort(pitches.begin(), pitches.end());
  for (size_t i = 1; i < pitches.size(); ++i) EXPECT_GT(pitches[i], pitches[i - 1] * 1.08);
}

TEST(Assets, MissBuzzesBelowTheLanesAndThePointBlipsAboveThem) {
  double lowest = 1e9, highest = 0;
  for (const char* file : {"NW.WAV", "NE.WAV", "SW.WAV", "SE.WAV"}) {
    const double pitch = Pitch(LoadSound(file));
    lowest = std::min(lowest, pitch);
    highest = std::max(highest, pitch);
  }
  EXPECT_LT(Pitch(LoadSound("Miss.wav")), lowest / 3);
  EXPECT_GT(Pitch(LoadSound("Point.wav")), highest * 1.2);
}

// The Windows icon: one directory entry per size, each naming the size of
// the PNG image it points to (0 standing for 256), the images back to back
// after the directory up to the file's end.
TEST(Assets, WindowsIconHoldsEverySizeAsAPng) {
  const Result<Bytes> read = ReadFileBytes(VORN_WINDOWS_ICON, kMaxPictureBytes);
  ASSERT_TRUE(read.ok()) << read.error();
  const Bytes& ico = read.value();
  ASSERT_GE(ico.size(), 6u);
  EXPECT_EQ(ReadLe16(ico, 0), 0u);
  EXPECT_EQ(ReadLe16(ico, 2), 1u) << "an icon, not a cursor";
  const uint32_t count = ReadLe16(ico, 4);
  const std::vector<uint32_t> sizes = {16, 20, 24, 32, 40, 48, 64, 256};
  ASSERT_EQ(count, sizes.size());
  const auto big_endian32 = [&](size_t at) {
    return uint32_t(ico[at]) << 24 | uint32_t(ico[at + 1]) << 16 | uint32_t(ico[at + 2]) << 8 | ico[at + 3];
  };
  uint32_t next = 6 + 16 * count;
  for (uint32_t i = 0; i < count; ++i) {
    const size_t entry = 6 + 16 * i;
    const uint32_t side = ico[entry] == 0 ? 256 : ico[entry];
    EXPECT_EQ(side, sizes[i]);
    EXPECT_EQ(ico[entry + 1], ico[entry]) << "square";
    const uint32_t length = ReadLe32(ico, entry + 8);
    const uint32_t offset = ReadLe32(ico, entry + 12);
    EXPECT_EQ(offset, next);
    ASSERT_LE(size_t(offset) + length, ico.size());
    ASSERT_GT(length, 24u);
    const Bytes png_signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(png_signature.begin(), png_signature.end(), ico.begin() + offset));
    EXPECT_EQ(big_endian32(offset + 16), side) << "PNG width";
    EXPECT_EQ(big_endian32(offset + 20), side) << "PNG height";
    next = offset + length;
  }
  EXPECT_EQ(next, ico.size());
}

}  // namespace
}  // namespace vorn
