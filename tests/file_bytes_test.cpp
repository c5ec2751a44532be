// The one reader of the program's files: only regular files, never more than
// the caller's limit, never a wait on a pipe.
#include "platform/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/strange_files.h"
#include "tests/temp_dir.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using testing::kStrangeFiles;
using testing::Strange;

// Passed as the limit to every kind made below. The refusal texts spell out the sizes that follow
// from it (4097, 4096 and 4095 bytes), so a new value here needs new texts too.
constexpr uintmax_t kLimit = 4096;

// What the message says of each.
std::string Why(Strange kind) {
  // A link is judged by what it leads to, so it shares the text of a bare pipe or device. There is
  // no default: a kind without a case falls through to the empty text, and its expected message
  // would end at the colon.
  switch (kind) {
    case Strange::Folder:
      return "a folder, not a file";
    case Strange::Pipe:
    case Strange::LinkToPipe:
      return "a pipe, not a file";
    case Strange::LinkToZero:
    case Strange::LinkToNull:
      return "a device, not a file";
    case Strange::TooLarge:
      return "4097 bytes, more than the 4096 bytes a file of its kind can be";
  }
  return "";
}

TEST(ReadFileBytes, RefusesWhatIsNoRegularFileOrTooLargeAtOnceNamingThePath) {
  testing::TempDir dir("file-bytes");
  for (const testing::StrangeCase& c : kStrangeFiles) {
    SCOPED_TRACE(c.label);
    const std::string path = (dir.path() / c.name).string();
    ASSERT_TRUE(testing::MakeStrange(path, c.kind, kLimit));
    // Made anew on each pass, so one kind's read does not share a guard with the next.
    const testing::HangGuard guard;
    const Result<Bytes> read = ReadFileBytes(path, kLimit);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), "cannot read " + path + ": " + Why(c.kind));
  }
  const testing::HangGuard guard;
  const Result<Bytes> zero = ReadFileBytes("/dev/zero", kLimit);
  ASSERT_FALSE(zero.ok());
  EXPECT_EQ(zero.error(), "cannot read /dev/zero: a device, not a file");
  const Result<Bytes> missing = ReadFileBytes((dir.path() / "missing").string(), kLimit);
  ASSERT_FALSE(missing.ok());
  // Only the start of the message is compared; the reason after the path is left open.
  EXPECT_EQ(missing.error().rfind("cannot read " + (dir.path() / "missing").string() + ": ", 0), 0u) << missing.error();
}

TEST(ReadFileBytes, ReadsARegularFileUpToItsLimitAlsoThroughALink) {
  testing::TempDir dir("file-bytes");
  Bytes exact(kLimit);
  // 31 is odd, so the low byte runs through all 256 values before it repeats (7, 38, 69, ...).
  // Zero and line-end bytes are among them, so a read that stopped at one or translated it would
  // show.
  for (size_t i = 0; i < exact.size(); ++i) exact[i] = uint8_t(i * 31 + 7);
  const std::string file = (dir.path() / "exact").string();
  ASSERT_TRUE(WriteFileBytes(file, exact).ok());
  fs::create_symlink(file, dir.path() / "link");
  for (const std::string& path : {file, (dir.path() / "link").string()}) {
    const Result<Bytes> read = ReadFileBytes(path, kLimit);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value(), exact) << path;
  }
  // The same file with a limit one byte lower: 4096 bytes pass at 4096 and are refused at 4095.
  const Result<Bytes> smaller_limit = ReadFileBytes(file, kLimit - 1);
  ASSERT_FALSE(smaller_limit.ok());
  EXPECT_EQ(smaller_limit.error(),
            "cannot read " + file + ": 4096 bytes, more than the 4095 bytes a file of its kind can be");
  // Writing nothing over the 4096 bytes must leave an empty file, and reading that is a success
  // with no bytes, not an error.
  ASSERT_TRUE(WriteFileBytes(file, {}).ok());
  const Result<Bytes> empty = ReadFileBytes(file, kLimit);
  ASSERT_TRUE(empty.ok()) << empty.error();
  EXPECT_TRUE(empty.value().empty());
}

}  // namespace
}  // namespace vorn
