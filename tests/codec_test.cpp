// Round trips and damaged input for the BMP and JPEG codecs and the
// content-based picture file loader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "codecs/bmp.h"
#include "codecs/jpeg.h"
#include "codecs/picture_file.h"
#include "codecs/wav.h"
#include "platform/file_bytes.h"
#include "tests/strange_files.h"

namespace vorn {
namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// A picture whose pixels are drawn from `colours` by a fixed scramble of x, y.
Picture Pattern(int w, int h, const std::vector<uint32_t>& colours, PictureKind kind) {
  std::vector<uint32_t> px(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[size_t(y * w + x)] = colours[size_t(x * 7 + y * 13 + x * y) % colours.size()];
  return Picture(w, h, kind, std::move(px));
}

// A smooth colour picture that JPEG keeps close to the original.
Picture Gradient(int w, int h) {
  std::vector<uint32_t> px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      px.push_back(kBlack | uint32_t(x * 255 / w) << 16 | uint32_t(y * 255 / h) << 8 | uint32_t(128));
  return Picture(w, h, PictureKind::Photo, std::move(px));
}

int Channel(uint32_t p, int shift) { return int((p >> shift) & 0xFF); }

struct BmpCase {
  BmpDepth depth;
  int width, height;
  std::vector<uint32_t> colours;
};

class BmpRoundTrip : public ::testing::TestWithParam<BmpCase> {};

TEST_P(BmpRoundTrip, DecodesWhatWasEncoded) {
  const BmpCase& c = GetParam();
  const PictureKind kind = c.depth == BmpDepth::One ? PictureKind::Bitmap1 : PictureKind::Bitmap8;
  const Picture original = Pattern(c.width, c.height, c.colours, kind);
  Result<Bytes> encoded = EncodeBmp(original, c.depth);
  ASSERT_TRUE(encoded.ok()) << encoded.error();
  Result<Picture> decoded = DecodeBmp(encoded.value());
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  EXPECT_EQ(decoded.value().Kind(), kind);
  EXPECT_EQ(decoded.value().Width(), c.width);
  EXPECT_EQ(decoded.value().Height(), c.height);
  EXPECT_EQ(decoded.value().Pixels(), original.Pixels());
}

// Widths around the 32-bit row padding boundaries.
INSTANTIATE_TEST_SUITE_P(Shapes, BmpRoundTrip,
                         ::testing::Values(BmpCase{BmpDepth::One, 1, 1, {kWhite}},
                                           BmpCase{BmpDepth::One, 7, 3, {kBlack, kWhite}},
                                           BmpCase{BmpDepth::One, 33, 5, {kBlack, kWhite}},
                                           BmpCase{BmpDepth::Eight, 1, 4, {kWhite, 0xFF204010u}},
                                           BmpCase{BmpDepth::Eight, 9, 10, {kWhite, kBlack, 0xFF1E5020u, 0xFF5A3A1Au}},
                                           BmpCase{BmpDepth::Eight, 63, 91, {kWhite, kBlack, 0xFF1E5020u}}));

TEST(Bmp, OneBitWriterTurnsEveryNonWhitePixelBlack) {
  const Picture grey = Pattern(5, 5, {kWhite, 0xFF808080u, 0xFFFEFFFFu}, PictureKind::Bitmap1);
  Result<Picture> decoded = DecodeBmp(EncodeBmp(grey, BmpDepth::One).value());
  ASSERT_TRUE(decoded.ok());
  for (size_t i = 0; i < grey.Pixels().size(); ++i)
    EXPECT_EQ(decoded.value().Pixels()[i], grey.Pixels()[i] == kWhite ? kWhite : kBlack);
}

TEST(Bmp, EightBitWriterRefusesMoreThan256Colours) {
  std::vector<uint32_t> colours;
  for (uint32_t i = 0; i < 257; ++i) colours.push_back(kBlack | i);
  EXPECT_FALSE(EncodeBmp(Picture(257, 1, PictureKind::Bitmap8, colours), BmpDepth::Eight).ok());
  colours.pop_back();
  EXPECT_TRUE(EncodeBmp(Picture(256, 1, PictureKind::Bitmap8, colours), BmpDepth::Eight).ok());
}

TEST(Bmp, ReadsTopDownRows) {
  const Picture original = Pattern(9, 6, {kWhite, kBlack, 0xFF336633u}, PictureKind::Bitmap8);
  Bytes b = EncodeBmp(original, BmpDepth::Eight).value();
  // Negate the height and reverse the stored rows: the same picture, top-down.
  const size_t offset = size_t(b[10]) | size_t(b[11]) << 8;
  const size_t stride = 12;
  std::vector<Bytes> rows;
  for (int r = 0; r < 6; ++r)
    rows.emplace_back(b.begin() + long(offset + size_t(r) * stride), b.begin() + long(offset + size_t(r + 1) * stride));
  std::reverse(rows.begin(), rows.end());
  for (int r = 0; r < 6; ++r)
    std::copy(rows[size_t(r)].begin(), rows[size_t(r)].end(), b.begin() + long(offset + size_t(r) * stride));
  const uint32_t negative = uint32_t(-6);
  for (int i = 0; i < 4; ++i) b[22 + size_t(i)] = uint8_t(negative >> (8 * i));
  Result<Picture> decoded = DecodeBmp(b);
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  EXPECT_EQ(decoded.value().Pixels(), original.Pixels());
}

TEST(Bmp, EveryTruncationIsAnError) {
  for (BmpDepth depth : {BmpDepth::One, BmpDepth::Eight}) {
    const Bytes b = EncodeBmp(Pattern(13, 7, {kWhite, kBlack}, PictureKind::Bitmap8), depth).value();
    for (size_t cut = 0; cut < b.size(); ++cut)
      EXPECT_FALSE(DecodeBmp(std::span(b.data(), cut)).ok()) << "cut at " << cut;
  }
}

// Header fields patched into a valid 8-bit file, each making it unreadable.
struct Patch {
  const char* what;
  size_t at;
  std::vector<uint8_t> bytes;
};

class BmpBadHeader : public ::testing::TestWithParam<Patch> {};

TEST_P(BmpBadHeader, IsAnError) {
  Bytes b = EncodeBmp(Pattern(4, 4, {kWhite, kBlack}, PictureKind::Bitmap8), BmpDepth::Eight).value();
  const Patch& p = GetParam();
  std::copy(p.bytes.begin(), p.bytes.end(), b.begin() + long(p.at));
  EXPECT_FALSE(DecodeBmp(b).ok());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, BmpBadHeader,
    ::testing::Values(Patch{"magic", 0, {'B', 'A'}}, Patch{"huge width", 18, {0xFF, 0xFF, 0xFF, 0x7F}},
                      Patch{"25M pixels", 18, {0x88, 0x13, 0, 0, 0x88, 0x13, 0, 0}},
                      Patch{"negative width", 18, {0xFC, 0xFF, 0xFF, 0xFF}}, Patch{"zero height", 22, {0, 0, 0, 0}},
                      Patch{"24 bits", 28, {24, 0}}, Patch{"RLE", 30, {1, 0, 0, 0}},
                      Patch{"palette past 256", 46, {0x01, 0x01, 0, 0}}, Patch{"small info header", 14, {12, 0, 0, 0}},
                      Patch{"pixel data past the end", 10, {0xFF, 0xFF, 0, 0}},
                      Patch{"pixel outside a one-colour palette", 46, {1, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<Patch>& patch) {
      std::string name = patch.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

TEST(Jpeg, RoundTripKeepsSizeAndColours) {
  const Picture original = Gradient(37, 21);
  Result<Bytes> encoded = EncodeJpeg(original, 95);
  ASSERT_TRUE(encoded.ok()) << encoded.error();
  Result<Picture> decoded = DecodeJpeg(encoded.value());
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  const Picture& p = decoded.value();
  ASSERT_EQ(p.Width(), 37);
  ASSERT_EQ(p.Height(), 21);
  EXPECT_EQ(p.Kind(), PictureKind::Photo);
  for (size_t i = 0; i < p.Pixels().size(); ++i) {
    EXPECT_EQ(p.Pixels()[i] >> 24, 0xFFu);
    for (int shift : {0, 8, 16}) EXPECT_NEAR(Channel(p.Pixels()[i], shift), Channel(original.Pixels()[i], shift), 12);
  }
}

TEST(Jpeg, EncodingIsRepeatable) {
  EXPECT_EQ(EncodeJpeg(Gradient(20, 20), 90).value(), EncodeJpeg(Gradient(20, 20), 90).value());
}

TEST(Jpeg, TruncationIsAnError) {
  const Bytes b = EncodeJpeg(Gradient(64, 48), 90).value();
  for (size_t cut = 0; cut < b.size(); cut += 1 + cut / 16)
    EXPECT_FALSE(DecodeJpeg(std::span(b.data(), cut)).ok()) << "cut at " << cut;
  EXPECT_FALSE(DecodeJpeg(std::span(b.data(), b.size() - 1)).ok());
}

// The fuzz seeds cover what EncodeJpeg never writes: progressive scans,
// one grey component, chroma subsampling. Each decodes whole; cut anywhere,
// each is an error, never a picture made of what was there.
TEST(Jpeg, EveryCutOfProgressiveGreyAndSubsampledFilesIsAnError) {
  for (const char* name : {"progressive.jpg", "grey.jpg", "subsampled.jpg"}) {
    Result<Bytes> b =
        ReadFileBytes(std::string(VORN_TEST_DATA_DIR "/../../fuzz/corpus/jpeg/") + name, kMaxPictureBytes);
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(DecodeJpeg(b.value()).ok()) << name;
    for (size_t cut = 0; cut < b.value().size(); ++cut)
      EXPECT_FALSE(DecodeJpeg(std::span(b.value().data(), cut)).ok()) << name << " cut at " << cut;
  }
}

TEST(Jpeg, HugeDeclaredSizeIsRefused) {
  Bytes b = EncodeJpeg(Gradient(16, 16), 90).value();
  const uint8_t marker[] = {0xFF, 0xC0};  // start of a baseline frame
  const auto sof = std::search(b.begin(), b.end(), std::begin(marker), std::end(marker));
  ASSERT_NE(sof, b.end());
  for (int k : {5, 7}) {  // height, then width: 8000 each
    sof[k] = 0x1F;
    sof[k + 1] = 0x40;
  }
  // Refused for its size, before the (short) scan data is even looked at.
  Result<Picture> decoded = DecodeJpeg(b);
  ASSERT_FALSE(decoded.ok());
  EXPECT_NE(decoded.error().find("too large"), std::string::npos) << decoded.error();
}

TEST(Jpeg, GarbageAfterTheMagicIsAnError) {
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    Bytes b(size_t(20 + round * 37));
    for (uint8_t& v : b) v = uint8_t(random());
    b[0] = 0xFF;
    b[1] = 0xD8;
    EXPECT_FALSE(DecodeJpeg(b).ok());
  }
}

TEST(Jpeg, DamagedScanDataIsAnErrorNotACrash) {
  const Bytes good = EncodeJpeg(Gradient(64, 48), 90).value();
  std::mt19937 random(11);
  for (int round = 0; round < 50; ++round) {
    Bytes b = good;
    for (int k = 0; k < 8; ++k) b[2 + random() % (b.size() - 2)] = uint8_t(random());
    Result<Picture> decoded = DecodeJpeg(b);  // may survive; must not crash
    if (decoded.ok()) {
      EXPECT_EQ(decoded.value().Width(), 64);
      EXPECT_EQ(decoded.value().Height(), 48);
    } else {
      EXPECT_FALSE(decoded.error().empty());
    }
  }
}

TEST(Wav, RoundTripKeepsRateAndSamples) {
  std::vector<int16_t> samples;
  for (int i = 0; i < 301; ++i) samples.push_back(int16_t((i * 2477) % 65536 - 32768));
  Result<Sound> decoded = DecodeWav(EncodeWav(samples, 22050));
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  EXPECT_EQ(decoded.value().rate, 22050);
  EXPECT_EQ(decoded.value().channels, 1);
  EXPECT_EQ(decoded.value().bits, 16);
  EXPECT_EQ(decoded.value().mono, samples);
}

TEST(Wav, TruncatedHeadersAreErrors) {
  const std::vector<int16_t> samples(50, 1000);
  const Bytes b = EncodeWav(samples, 22050);
  for (size_t cut = 0; cut < 44; ++cut) EXPECT_FALSE(DecodeWav(std::span(b.data(), cut)).ok()) << "cut at " << cut;
  Bytes not_pcm = b;
  not_pcm[20] = 3;  // floating point samples
  EXPECT_FALSE(DecodeWav(not_pcm).ok());
}

class PictureFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vorn-codec-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Write(const std::string& name, const Bytes& bytes) {
    const std::string path = dir_ + "/" + name;
    EXPECT_TRUE(WriteFileBytes(path, bytes).ok());
    return path;
  }
  std::string dir_;
};

TEST_F(PictureFileTest, ChoosesTheDecoderByContentNotName) {
  const Bytes bmp = EncodeBmp(Pattern(3, 3, {kWhite, kBlack}, PictureKind::Bitmap1), BmpDepth::One).value();
  const Bytes jpg = EncodeJpeg(Gradient(8, 8), 90).value();
  Result<Picture> a = LoadPictureFile(Write("a.jpg", bmp));
  Result<Picture> b = LoadPictureFile(Write("b.bmp", jpg));
  ASSERT_TRUE(a.ok()) << a.error();
  ASSERT_TRUE(b.ok()) << b.error();
  EXPECT_EQ(a.value().Kind(), PictureKind::Bitmap1);
  EXPECT_EQ(a.value().Source(), "a.jpg");
  EXPECT_EQ(b.value().Kind(), PictureKind::Photo);
}

TEST_F(PictureFileTest, UnknownMissingOrDamagedFilesAreErrors) {
  EXPECT_FALSE(LoadPictureFile(Write("text.bmp", Bytes{'h', 'e', 'l', 'l', 'o'})).ok());
  EXPECT_FALSE(LoadPictureFile(Write("empty.bmp", Bytes{})).ok());
  EXPECT_FALSE(LoadPictureFile(Write("short.bmp", Bytes{'B', 'M', 0, 0})).ok());
  EXPECT_FALSE(LoadPictureFile(dir_ + "/missing.bmp").ok());
}

// Something that is no picture file at all in its place: the error of a
// damaged file, naming the path, at once.
TEST_F(PictureFileTest, WhatIsNoRegularFileOrTooLargeIsAnErrorNamingIt) {
  for (const testing::StrangeCase& c : testing::kStrangeFiles) {
    SCOPED_TRACE(c.label);
    const std::string path = dir_ + "/" + c.name + ".jpg";
    ASSERT_TRUE(testing::MakeStrange(path, c.kind, kMaxPictureBytes));
    const testing::HangGuard guard;
    const Result<Picture> loaded = LoadPictureFile(path);
    ASSERT_FALSE(loaded.ok());
    EXPECT_NE(loaded.error().find(path), std::string::npos) << loaded.error();
  }
}

}  // namespace
}  // namespace vorn
