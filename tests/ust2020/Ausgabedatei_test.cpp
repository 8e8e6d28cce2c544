#include "ust2020/Ausgabedatei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace tarq::ust2020 {
namespace {

class AusgabedateiTest : public ::testing::Test {
protected:
    void SetUp() override {
        char muster[] = "/tmp/ausgabedatei_test_XXXXXX";
        ordner = ::mkdtemp(muster);
        pfad = ordner + "/out.nds";
    }
    void TearDown() override { std::filesystem::remove_all(ordner); }

    std::string inhalt() const {
        std::ifstream datei(pfad, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
    }
    std::size_t dateien() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(ordner), {}));
    }

    std::string ordner;
    std::string pfad;
};

TEST_F(AusgabedateiTest, AnExistingFileIsRefusedBeforeAnythingIsWritten) {
    std::ofstream(pfad) << "alt";
    EXPECT_THROW(Ausgabedatei(pfad, false), std::runtime_error);
    EXPECT_EQ(inhalt(), "alt");
}

TEST_F(AusgabedateiTest, ReplacingWritesBesideAndReplacesOnlyWhenComplete) {
    std::ofstream(pfad) << "alt";
    {
        Ausgabedatei datei(pfad, true);
        EXPECT_EQ(inhalt(), "alt");
        datei.schreibe("neu");
    }
    EXPECT_EQ(inhalt(), "neu");
    EXPECT_EQ(dateien(), 1u);
    struct stat angaben {};
    ASSERT_EQ(::stat(pfad.c_str(), &angaben), 0);
    // Readable by others like any file the user creates (the umask of the tests is 022 or less).
    EXPECT_NE(angaben.st_mode & S_IRGRP, 0u);
}

TEST_F(AusgabedateiTest, AFileNotWrittenIsRemovedAndAnExistingOneStays) {
    { Ausgabedatei datei(pfad, false); }
    EXPECT_EQ(dateien(), 0u);
    std::ofstream(pfad) << "alt";
    { Ausgabedatei datei(pfad, true); }
    EXPECT_EQ(inhalt(), "alt");
    EXPECT_EQ(dateien(), 1u);
}

TEST_F(AusgabedateiTest, ANewFileGetsTheWholeContent) {
    const std::string text(100000, 'x');
    Ausgabedatei(pfad, false).schreibe(text);
    EXPECT_EQ(inhalt(), text);
}

TEST_F(AusgabedateiTest, AFolderThatDoesNotExistIsAnError) {
    EXPECT_THROW(Ausgabedatei(ordner + "/fehlt/out.nds", false), std::runtime_error);
    EXPECT_THROW(Ausgabedatei(ordner + "/fehlt/out.nds", true), std::runtime_error);
}

} // namespace
} // namespace tarq::ust2020
