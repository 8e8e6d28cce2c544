/*
 * Checks path conversion, UTF-8 and UTF-16 transcoding, attribute queries and exclusive opening.
 * The conversion tests are plain calls that touch no file. The others run against the real file
 * system in a fixture that gives each test its own directory with one four-byte file in it, and a
 * competing lock is made with the POSIX calls directly.
 */
#include "util/PlatformFiles.h"

#include <gtest/gtest.h>

#include "tests/util/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform = tarq::util::platform;

using namespace tarq::util::test;

namespace {

namespace fs = std::filesystem;

class PlatformFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion leaves SetUp at once and gtest then skips the test body, so nothing
        // is written below a missing directory.
        ASSERT_TRUE(dir.created());
        root = dir.path();
        file = root / "ausgabe.pdf";
        // The unnamed stream is destroyed at the end of the statement, which closes the file
        // before a test opens it.
        std::ofstream(file) << "%PDF";
    }

    TempDirectory dir{"tarq-platform"};
    fs::path root;
    fs::path file;
};

} // namespace

TEST(PlatformFilesConversionTest, NativeFormTurnsBackslashesIntoSlashes) {
    EXPECT_EQ("/tmp/out.pdf", platform::toNativePath("\\tmp\\out.pdf"));
    EXPECT_EQ("C:/x/y", platform::toNativePath("C:\\x/y"));
}

TEST(PlatformFilesConversionTest, Utf8AndUtf16) {
    std::u16string wide;
    int error = 0;
    ASSERT_TRUE(platform::utf8ToUtf16("a\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80", wide, error));
    EXPECT_EQ(u"aä€\U0001F600", wide);

    // Truncated, overlong, encoded surrogate, above U+10FFFF, stray continuation byte.
    for (const char* invalid : {"\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\x80"}) {
        SCOPED_TRACE(invalid);
        // Reset so that a code left by the previous sequence cannot satisfy the check below.
        error = 0;
        EXPECT_FALSE(platform::utf8ToUtf16(invalid, wide, error));
        EXPECT_EQ(platform::ERROR_INVALID_SEQUENCE, error);
    }

    std::string narrow;
    ASSERT_TRUE(platform::utf16ToUtf8(u"aä€\U0001F600", narrow));
    EXPECT_EQ("a\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80", narrow);
    // A low surrogate alone, and below it a high surrogate followed by a letter, both lack their
    // partner.
    EXPECT_FALSE(platform::utf16ToUtf8(std::u16string(1, u'\xDC00'), narrow));
    EXPECT_FALSE(platform::utf16ToUtf8(std::u16string(1, u'\xD800') + u"x", narrow));
}

TEST_F(PlatformFilesTest, WideQueryDropsTheLongPathPrefix) {
    const std::string text = backslashed(file.string());
    // Each byte becomes one UTF-16 unit, which is right only while the path is ASCII.
    const std::u16string wide = u"\\\\?\\" + std::u16string(text.begin(), text.end());
    EXPECT_EQ(platform::FileAttributes::Kind::File, platform::queryFileAttributes(wide).kind);
    EXPECT_EQ(platform::FileAttributes::Kind::Failed, platform::queryFileAttributes(u"\\\\?\\\xD800").kind);
}

TEST_F(PlatformFilesTest, ExclusiveOpenOfAnExistingFile) {
    EXPECT_TRUE(platform::openExclusiveReadWrite(backslashed(file.string())));
    EXPECT_EQ("%PDF", (std::stringstream() << std::ifstream(file).rdbuf()).str()); // left untouched

    EXPECT_FALSE(platform::openExclusiveReadWrite((root / "fehlt.pdf").string()));
    EXPECT_FALSE(fs::exists(root / "fehlt.pdf")); // nothing created
    EXPECT_FALSE(platform::openExclusiveReadWrite(root.string()));
    // The explicit length 2 keeps the NUL in the name. Cut off at the NUL, the path would name the
    // existing file again.
    EXPECT_FALSE(platform::openExclusiveReadWrite(file.string() + std::string("\0x", 2)));
}

TEST_F(PlatformFilesTest, ExclusiveOpenFailsWhileAnotherHolderLocksTheFile) {
    const int holder = ::open(file.c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    // A flock lock belongs to the open file description, so it also conflicts with a second open
    // in this same process. A shared lock is enough to refuse the exclusive one.
    ASSERT_EQ(0, ::flock(holder, LOCK_SH));
    EXPECT_FALSE(platform::openExclusiveReadWrite(file.string()));
    ::close(holder);
    EXPECT_TRUE(platform::openExclusiveReadWrite(file.string()));
}
