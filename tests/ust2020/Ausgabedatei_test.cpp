/*
 * Checks on a real file system how an output file is created or replaced, with each test working
 * in its own folder under /tmp. The second constructor argument picks the mode: false wants a name
 * that is still free, true allows a regular file to be replaced. A test makes the object, hands it
 * the content through schreibe and then inspects the folder from outside: content, mode, owner and
 * number of entries. The entry count is what reveals a leftover temporary file, so whatever a test
 * adds to the folder has to be included in the expected number.
 */
#include "ust2020/Ausgabedatei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace tarq::ust2020 {
namespace {

class AusgabedateiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the X characters, so the pattern has to be a
        // writable array and not a string literal.
        char muster[] = "/tmp/ausgabedatei_test_XXXXXX";
        ordner = ::mkdtemp(muster);
        pfad = ordner + "/out.nds";
    }
    void TearDown() override { std::filesystem::remove_all(ordner); }

    std::string inhalt() const {
        std::ifstream datei(pfad, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
    }
    // Counts the direct entries of the folder, links, pipes and subfolders included; the empty
    // braces become the end iterator.
    std::size_t dateien() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(ordner), {}));
    }

    // Uses lstat, so a link is described itself and not its target. A fatal ASSERT cannot stand in
    // a function that returns a value, hence EXPECT.
    struct stat angabenOhneFolgen(const std::string& name) const {
        struct stat angaben {};
        EXPECT_EQ(::lstat(name.c_str(), &angaben), 0) << name;
        return angaben;
    }
    std::string inhaltVon(const std::string& name) const {
        std::ifstream datei(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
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
        // The block ends the object's life before the checks below, so they also see what its
        // destructor leaves. Until schreibe is called the old content must still be readable under
        // the name.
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

// Both objects are destroyed without a call of schreibe: the first must leave the folder empty,
// the second the old file alone.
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

TEST_F(AusgabedateiTest, ReplacingKeepsTheModeOfTheReplacedFile) {
    for (const mode_t modus : {0600u, 0640u, 0444u, 0755u}) {
        SCOPED_TRACE(modus);
        std::ofstream(pfad) << "alt";
        ASSERT_EQ(::chmod(pfad.c_str(), modus), 0);
        Ausgabedatei(pfad, true).schreibe("neu");
        EXPECT_EQ(inhalt(), "neu");
        // The mask drops the file type bits: a regular file of mode 0600 has st_mode 0100600,
        // which becomes 0600.
        EXPECT_EQ(angabenOhneFolgen(pfad).st_mode & 07777, modus);
        EXPECT_EQ(dateien(), 1u);
        // Needed for the round after 0444: an unprivileged process could not open that file again
        // to write "alt".
        std::filesystem::remove(pfad);
    }
}

// Only a privileged process may give a file to another owner; as such a process the test gives
// the file to another user and group and expects the replacement to keep both.
TEST_F(AusgabedateiTest, ReplacingKeepsTheOwnerWhereTheProcessMaySetIt) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs a process that may change a file's owner";
    }
    std::ofstream(pfad) << "alt";
    ASSERT_EQ(::chown(pfad.c_str(), 65534, 65534), 0);
    Ausgabedatei(pfad, true).schreibe("neu");
    const struct stat angaben = angabenOhneFolgen(pfad);
    EXPECT_EQ(angaben.st_uid, 65534u);
    EXPECT_EQ(angaben.st_gid, 65534u);
    EXPECT_EQ(inhalt(), "neu");
}

// A link to a file and a link to nothing, with and without replacing: the link stays, its target
// keeps its content, and no file is left beside it.
TEST_F(AusgabedateiTest, ASymbolicLinkIsNeitherFollowedNorReplaced) {
    const std::string ziel = ordner + "/ziel";
    for (const bool zielDa : {true, false}) {
        for (const bool ersetzen : {false, true}) {
            SCOPED_TRACE(std::string(zielDa ? "link to a file" : "dangling link") +
                         (ersetzen ? ", replacing" : ""));
            if (zielDa) {
                std::ofstream(ziel) << "alt";
            }
            ASSERT_EQ(::symlink(ziel.c_str(), pfad.c_str()), 0);
            try {
                Ausgabedatei(pfad, ersetzen).schreibe("neu");
                ADD_FAILURE() << "the link was written";
            } catch (const std::runtime_error& f) {
                EXPECT_EQ(
                    std::string(f.what()),
                    pfad +
                        " is a symbolic link, which is neither followed nor replaced (name the file itself)");
            }
            EXPECT_TRUE(S_ISLNK(angabenOhneFolgen(pfad).st_mode));
            // An open that followed a dangling link would create the target, so a missing target
            // must still be missing.
            EXPECT_EQ(std::filesystem::exists(ziel), zielDa);
            if (zielDa) {
                EXPECT_EQ(inhaltVon(ziel), "alt");
            }
            // The link with its target, or the link alone; one more entry would be a temporary
            // file.
            EXPECT_EQ(dateien(), zielDa ? 2u : 1u);
            // remove takes the link itself, not its target, and merely returns false when the
            // target never existed.
            std::filesystem::remove(pfad);
            std::filesystem::remove(ziel);
        }
    }
}

// A link put under the name while the content was prepared is refused as well, and the
// temporary file goes.
TEST_F(AusgabedateiTest, ALinkThatTookTheFilesPlaceMeanwhileIsNotReplaced) {
    const std::string ziel = ordner + "/ziel";
    std::ofstream(ziel) << "fremd";
    std::ofstream(pfad) << "alt";
    {
        Ausgabedatei datei(pfad, true);
        // The constructor has already accepted the regular file at this point, so the swap can
        // only be noticed in schreibe.
        std::filesystem::remove(pfad);
        ASSERT_EQ(::symlink(ziel.c_str(), pfad.c_str()), 0);
        EXPECT_THROW(datei.schreibe("neu"), std::runtime_error);
    }
    EXPECT_TRUE(S_ISLNK(angabenOhneFolgen(pfad).st_mode));
    EXPECT_EQ(inhaltVon(ziel), "fremd");
    EXPECT_EQ(dateien(), 2u);
}

TEST_F(AusgabedateiTest, AFolderOrAPipeIsNotReplaced) {
    const std::string rohr = ordner + "/rohr";
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    const std::string unterordner = ordner + "/unter";
    std::filesystem::create_directory(unterordner);
    for (const std::string& name : {rohr, unterordner}) {
        SCOPED_TRACE(name);
        try {
            Ausgabedatei(name, true).schreibe("neu");
            ADD_FAILURE() << "replaced";
        } catch (const std::runtime_error& f) {
            EXPECT_EQ(std::string(f.what()), name + " is not a regular file and is not replaced");
        }
        EXPECT_THROW(Ausgabedatei(name, false), std::runtime_error);
    }
    EXPECT_TRUE(S_ISFIFO(angabenOhneFolgen(rohr).st_mode));
    EXPECT_TRUE(std::filesystem::is_directory(unterordner));
    EXPECT_EQ(dateien(), 2u);
}

} // namespace
} // namespace tarq::ust2020
