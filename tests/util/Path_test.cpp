/*
 * Checks a path type that holds its text with backslashes while the files it names live on a POSIX
 * system. Text is converted on entry, so joining, splitting and replacing work on one separator,
 * and the functions that touch the file system must translate it back. The first tests are pure
 * text work; those on the fixture create real files in a temporary directory and compare status
 * codes, canonical and wide forms. Failures are expected as TarqException with an exact code and
 * message, caught through a small helper. The last tests cover the current, temporary and module
 * directories.
 */
#include "util/Path.h"

#include "exception/TarqException.h"

#include <gtest/gtest.h>

#include "tests/util/TestSupport.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using tarq::exception::TarqException;
using tarq::util::Path;

using namespace tarq::util::test;

namespace {

namespace fs = std::filesystem;

// Runs the call and returns the TarqException it throws.
template <typename Call> std::optional<TarqException> thrown(Call call) {
    // Other exception types pass through to the test framework. The returned copy lets a test
    // check code and message after the handler has ended.
    try {
        call();
    } catch (const TarqException& e) {
        return e;
    }
    return std::nullopt;
}

// A fresh directory of the test's own, removed at the end.
class PathFilesTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works with an unusable
    // root.
    void SetUp() override {
        ASSERT_TRUE(dir.created());
        root = dir.path();
    }

    // Creates missing parent directories too. The temporary stream is closed at the end of its
    // statement, so the file is complete when the path is returned.
    fs::path touch(const fs::path& file) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
        return file;
    }

    TempDirectory dir{"tarq-path"};
    fs::path root;
};

} // namespace

TEST(PathTest, EveryEnteringTextGetsBackslashes) {
    EXPECT_EQ("C:\\temp\\out.pdf", Path("C:/temp/out.pdf").string());
    EXPECT_EQ("\\tmp\\a b\\", Path(std::string("/tmp/a b/")).native());
    // A null pointer is taken as empty text.
    EXPECT_EQ("", Path(static_cast<const char*>(nullptr)).string());
    // A number selects a directory: 0 is the temporary and 1 the current one, as a later test
    // shows. 2 selects none and leaves the path empty.
    EXPECT_EQ("", Path(2).string());

    Path path;
    path = "x/y";
    EXPECT_EQ("x\\y", path);
    path = std::string("/a");
    EXPECT_EQ("\\a", path);
    EXPECT_EQ("b\\c", path.assign("b/c"));
    path += "/d";
    EXPECT_EQ("b\\c\\d", path);
    EXPECT_STREQ("b\\c\\d", path.c_str());
}

// Plain text on the other side of a comparison is not converted, so a path never equals text with
// slashes, not even the text it was made from. Expected values therefore need backslashes.
TEST(PathTest, ComparesTextsByteWise) {
    EXPECT_TRUE(Path("a/b") == Path("a\\b"));
    EXPECT_TRUE(Path("a/b") == "a\\b");
    EXPECT_TRUE(Path("a/b") != "a/b");
    EXPECT_TRUE(Path("A") != Path("a"));
    EXPECT_TRUE(Path() == static_cast<const char*>(nullptr));

    std::ostringstream out;
    // Written without quotes, unlike a std::filesystem::path.
    out << Path("c:/x");
    EXPECT_EQ("c:\\x", out.str());
}

TEST(PathTest, Joining) {
    struct Case {
        const char* left;
        const char* right;
        const char* joined;
        const char* appended;
    };
    // The slash operator adds a separator only if both sides are non-empty and neither brings one;
    // if both do, both stay. Plus adds none, so "C:" and "x" give "C:\x" joined but "C:x"
    // appended. Text added either way still has its slashes converted.
    const Case cases[] = {
        {"a", "b", "a\\b", "ab"},     {"a\\", "b", "a\\b", "a\\b"},
        {"a", "\\b", "a\\b", "a\\b"}, {"a\\", "\\b", "a\\\\b", "a\\\\b"},
        {"", "b", "b", "b"},          {"a", "", "a", "a"},
        {"C:", "x", "C:\\x", "C:x"},  {"a", "b/c", "a\\b\\c", "ab\\c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " " + c.right);
        EXPECT_EQ(c.joined, Path(c.left) / c.right);
        EXPECT_EQ(c.joined, Path(c.left) / std::string(c.right));
        EXPECT_EQ(c.joined, Path(c.left) / Path(c.right));
        EXPECT_EQ(c.appended, Path(c.left) + c.right);
        EXPECT_EQ(c.appended, Path(c.left) + Path(c.right));
        Path changed(c.left);
        changed /= c.right;
        EXPECT_EQ(c.joined, changed);
    }
    EXPECT_EQ("ab", Path("a") + 'b');
    EXPECT_EQ("a\\", Path("a") + '/');
}

TEST(PathTest, SplitIntoParentStemAndExtension) {
    struct Case {
        const char* path;
        const char* parent;
        const char* stem;
        const char* extension;
    };
    // The parent loses its trailing separator unless it is a root such as "C:\" or "\". The
    // extension starts at the last dot of the final name, so "y.tar.gz" gives ".gz" and a dot in a
    // directory does not count. A path ending in a separator has the stem ".", while "." and ".."
    // are stems without extension. ".profile" is all extension.
    const Case cases[] = {
        {"C:\\dir\\name.pdf", "C:\\dir", "name", ".pdf"},
        {"name", "", "name", ""},
        {"C:\\dir\\", "C:\\dir", ".", ""},
        {".profile", "", "", ".profile"},
        {"C:\\x\\y.tar.gz", "C:\\x", "y.tar", ".gz"},
        {"C:\\x\\..", "C:\\x", "..", ""},
        {"C:\\x\\.", "C:\\x", ".", ""},
        {"C:\\file", "C:\\", "file", ""},
        {"C:file", "C:", "file", ""},
        {"\\file", "\\", "file", ""},
        {"C:\\", "C:\\", "", ""},
        {"\\", "\\", "", ""},
        {"\\\\srv\\share\\a.b", "\\\\srv\\share", "a", ".b"},
        {"/tmp/out.pdf", "\\tmp", "out", ".pdf"},
        {"dir.d\\name", "dir.d", "name", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The old contents show that split overwrites all three results even where a part is
        // empty.
        Path parent("old"), stem("old"), extension("old");
        Path(c.path).split(parent, stem, extension);
        EXPECT_EQ(c.parent, parent);
        EXPECT_EQ(c.stem, stem);
        EXPECT_EQ(c.extension, extension);
        EXPECT_EQ(c.stem, Path(c.path).stem());
        EXPECT_EQ(c.extension, Path(c.path).extension());
        EXPECT_EQ(std::string(c.stem) + c.extension, Path(c.path).filename());
    }
}

TEST(PathTest, SuffixBeforeTheExtensionAsForSeveralPdfFiles) {
    const auto withSuffix = [](const char* name, const std::string& suffix) {
        Path parent, stem, extension;
        Path(name).split(parent, stem, extension);
        // The extension brings its own dot, and joining copes with both edge cases: an empty
        // parent gets no separator, and "C:\" gets no second one.
        parent /= stem + "_" + suffix + extension;
        return parent;
    };
    EXPECT_EQ("dir\\name_X.pdf", withSuffix("dir\\name.pdf", "X"));
    EXPECT_EQ("name_T1.pdf", withSuffix("name.pdf", "T1"));
    EXPECT_EQ("\\tmp\\out_T1.pdf", withSuffix("/tmp/out.pdf", "T1"));
    EXPECT_EQ("C:\\out_T1", withSuffix("C:\\out", "T1"));
}

TEST(PathTest, RemoveFileNameKeepsTheRoot) {
    // A root is never removed, so "C:\" stays as it is. For a file directly on a server share the
    // trailing separator is kept, which differs from split, where the parent of "\\srv\share\a.b"
    // has none.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\dir\\file.txt", "C:\\dir"},
        {"C:\\file", "C:\\"},
        {"C:\\", "C:\\"},
        {"dir\\", "dir"},
        {"file", ""},
        {"", ""},
        {"\\file", "\\"},
        {"\\\\srv\\share\\file", "\\\\srv\\share\\"},
        {"\\\\srv\\share", "\\\\srv\\share"},
        {"\\\\srv\\share\\dir\\file", "\\\\srv\\share\\dir"},
        {"/tmp/a/b", "\\tmp\\a"},
        {"/tmp", "\\"},
    };
    for (const auto& [path, parent] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(parent, Path(path).parentPath());
        // parentPath leaves its object alone, whereas removeFileName changes it and also returns
        // the result.
        Path changed(path);
        EXPECT_EQ(parent, changed.removeFileName());
        EXPECT_EQ(parent, changed);
    }
}

TEST(PathTest, ReplaceExtension) {
    struct Case {
        const char* path;
        const char* extension;
        const char* result;
    };
    // The dot before the new extension is optional, and an empty one removes the old. As ".." has
    // no extension, ".pdf" is appended to it, which gives three dots in a row.
    const Case cases[] = {
        {"a\\b.txt", "pdf", "a\\b.pdf"}, {"a\\b.txt", ".pdf", "a\\b.pdf"}, {"a\\b.txt", "", "a\\b"},
        {"a\\b", "pdf", "a\\b.pdf"},     {"a.d\\b", "pdf", "a.d\\b.pdf"},  {"a\\b.c.d", "e", "a\\b.c.e"},
        {"a\\..", "pdf", "a\\...pdf"},   {"C:x.txt", "xml", "C:x.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.extension);
        Path path(c.path);
        EXPECT_EQ(c.result, path.replaceExtension(c.extension));
        EXPECT_EQ(c.result, path);
    }
}

TEST(PathTest, PathKind) {
    // 0 is a path with a device or long-path prefix, 1 a server path, 2 a drive letter with root,
    // and 3 everything else. "C:x" is 3 because it depends on the drive's current directory, and
    // "1:\x" because a digit is no drive letter.
    const std::pair<const char*, int> cases[] = {
        {"\\\\?\\C:\\x", 0}, {"\\\\.\\COM1", 0}, {"\\\\srv\\share", 1}, {"C:\\x", 2},
        {"z:\\", 2},         {"C:x", 3},         {"1:\\x", 3},          {"C:", 3},
        {"\\\\", 3},         {"/tmp/x", 3},      {"rel\\x", 3},         {"", 3},
    };
    for (const auto& [path, kind] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(kind, tarq::util::pathKind(Path(path)));
    }
}

TEST(PathTest, AbsolutePathsIncludeRootedPosixPaths) {
    // A path that starts at the root counts as absolute here although pathKind gives it 3, so the
    // two functions are not interchangeable.
    const std::pair<const char*, bool> cases[] = {
        {"C:\\x", true}, {"\\\\srv\\share", true}, {"/tmp/out.pdf", true},
        {"\\tmp", true}, {"rel\\x", false},        {"C:x", false},
        {"", false},
    };
    for (const auto& [path, absolute] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(absolute, Path(path).isAbsolutePath());
    }
}

TEST(PathTest, NarrowPathConvertsUtf16ToUtf8) {
    EXPECT_EQ("", tarq::util::narrowPath(nullptr));
    // The literal is split so that the e does not become part of the hex escape. The last
    // character is a surrogate pair in UTF-16 and four bytes in UTF-8.
    EXPECT_EQ("C:\\Gr\xc3\xb6\xc3\x9f"
              "e\\\xf0\x9f\x98\x80",
              tarq::util::narrowPath(u"C:\\Größe\\\U0001F600"));

    // A high surrogate without its partner has no UTF-8 form, so the conversion throws instead of
    // replacing it.
    const auto error = thrown([] {
        tarq::util::narrowPath(u"a\xD800"
                               "b");
    });
    ASSERT_TRUE(error);
    // The failure of tempDirectory carries the same code, so just the message tells the two apart.
    EXPECT_EQ(610001014, error->getCode());
    EXPECT_EQ("Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind",
              error->getMessage());
}

TEST_F(PathFilesTest, FileStatusOfMissingFileAndDirectory) {
    // The status is 0 for a missing entry, 2 for a file and 3 for a directory. The stored text has
    // backslashes, so these lookups also prove that it is turned back into a native path.
    const fs::path file = touch(root / "datei.xml");
    EXPECT_EQ(0, tarq::util::fileStatus(Path((root / "fehlt.xml").string())));
    EXPECT_EQ(0, tarq::util::fileStatus(Path((file / "unter").string()))); // a file as directory
    EXPECT_EQ(0, tarq::util::fileStatus(Path("")));
    EXPECT_EQ(2, tarq::util::fileStatus(Path(file.string())));
    EXPECT_EQ(3, tarq::util::fileStatus(Path(root.string())));
    EXPECT_EQ(3, tarq::util::fileStatus(Path(root.string() + "/")));
    EXPECT_TRUE(tarq::util::pathExists(Path(file.string())));
    EXPECT_FALSE(tarq::util::pathExists(Path((root / "fehlt.xml").string())));
}

TEST_F(PathFilesTest, FileStatusRefusesATextThatWouldNameAnotherFile) {
    // Cut at the NUL the text would name the existing file.
    const fs::path file = touch(root / "datei.xml");
    // The explicit length of 5 keeps the NUL and the four characters after it; without it the
    // string would end at once.
    EXPECT_EQ(0, tarq::util::fileStatus(Path(file.string() + std::string("\0.pdf", 5))));
}

TEST_F(PathFilesTest, LongPathsAreCheckedThroughTheirLongPathForm) {
    fs::path file = root;
    // Each step adds 41 characters, a separator and a name of 40, so the total grows long while
    // every single name stays short.
    while (file.string().size() < 300) {
        file /= std::string(40, 'd');
    }
    file /= "datei.pdf";
    touch(file);
    ASSERT_GT(file.string().size(), 260u);
    EXPECT_EQ(2, tarq::util::fileStatus(Path(file.string())));
    EXPECT_EQ(3, tarq::util::fileStatus(Path(file.parent_path().string())));
    EXPECT_EQ(0, tarq::util::fileStatus(Path(file.string() + ".fehlt")));
    // Relative and with ".." steps, as the long-path form is made canonical first.
    const std::string relative = fs::relative(file, fs::current_path()).string();
    // Puts "/x/.." after the first step of the relative path. No directory x is created, so the
    // lookup works only if the step is removed from the text beforehand.
    const std::string detour =
        relative.substr(0, relative.find('/')) + "/x/.." + relative.substr(relative.find('/'));
    EXPECT_EQ(2, tarq::util::fileStatus(Path(detour)));
}

TEST_F(PathFilesTest, FileStatusThrowsForOtherFailures) {
    // Two links that point at each other cannot be resolved; Linux reports this as error 40. It
    // must not pass for a missing file, which would give status 0.
    fs::create_symlink(root / "b", root / "a");
    fs::create_symlink(root / "a", root / "b");
    const Path loop((root / "a").string());
    const auto error = thrown([&] { tarq::util::fileStatus(loop); });
    ASSERT_TRUE(error);
    EXPECT_EQ(610001053, error->getCode());
    EXPECT_EQ("Die Dateiattribute von " + loop.string() +
                  " konnten nicht gelesen werden, Systemfehlercode 40",
              error->getMessage());
}

TEST_F(PathFilesTest, CanonicalPath) {
    // An empty path stands for the current directory.
    EXPECT_EQ(tarq::util::currentDirectory(), Path().canonicalPath());
    EXPECT_EQ(backslashed(fs::current_path().string()) + "\\a\\c", Path("a/./b/../c").canonicalPath());
    EXPECT_EQ(backslashed(root.string()), Path(root.string() + "/x/..").canonicalPath());
    // Repeated separators at the end shrink to one that stays, while a removed ".." step leaves
    // none behind.
    EXPECT_EQ(backslashed(root.string()) + "\\", Path(root.string() + "//").canonicalPath());
    // Steps above the root are dropped.
    EXPECT_EQ("\\", Path("/../..").canonicalPath());

    // The length of 3 keeps the NUL in the text; it also appears in the message, which is
    // therefore compared as a whole string.
    const Path withNul(std::string("a\0b", 3));
    const auto error = thrown([&] { withNul.canonicalPath(); });
    ASSERT_TRUE(error);
    EXPECT_EQ(610001053, error->getCode());
    EXPECT_EQ("Der Dateipfad von \"" + withNul.string() + "\" konnte nicht kanonisiert werden",
              error->getMessage());
}

TEST_F(PathFilesTest, WidePathIsTheCanonicalLongPathForm) {
    const Path path((root / "Gr\xc3\xb6\xc3\x9f"
                            "e.pdf")
                        .string());
    const std::vector<char16_t> wide = path.toWidePath();
    const std::string ascii = backslashed(root.string());
    // Copying byte by byte into UTF-16 is right for ASCII alone, so the temporary directory must
    // have a plain ASCII path.
    const std::u16string expected = u"\\\\?\\" + std::u16string(ascii.begin(), ascii.end()) + u"\\Größe.pdf";
    EXPECT_EQ(expected, std::u16string(wide.data()));
    EXPECT_EQ(u'\0', wide.back());
    // The size is not the text length. "Größe.pdf" has 11 bytes but 9 units, so two units are
    // spare, and the text must be read up to its first NUL.
    EXPECT_EQ(path.string().size() + 5, wide.size()); // a unit for every byte of "\\?\" + path, and the end

    // A server path gets no prefix.
    const std::vector<char16_t> server = Path("//srv/share/x").toWidePath();
    EXPECT_EQ(u"\\\\srv\\share\\x", std::u16string(server.data()));

    // The byte 0xFF cannot occur in UTF-8, and 84 is the Linux code for an illegal byte sequence.
    const Path invalid("a\xff.pdf");
    const auto error = thrown([&] { invalid.toWidePath(); });
    ASSERT_TRUE(error);
    EXPECT_EQ(610001001, error->getCode());
    EXPECT_EQ("Fehler bei der Pfadkonvertierung von a\xff.pdf nach UTF-16, Systemfehlercode 84",
              error->getMessage());
}

TEST(PathDirectoriesTest, CurrentAndTemporaryDirectory) {
    EXPECT_EQ(backslashed(fs::current_path().string()), tarq::util::currentDirectory());
    EXPECT_EQ(tarq::util::currentDirectory(), Path(1));

    const char* previous = std::getenv("TMPDIR");
    // The value is copied because setenv may invalidate the pointer from getenv. Afterwards the
    // pointer serves only to tell whether the variable was set.
    const std::string saved = previous != nullptr ? previous : "";
    ::setenv("TMPDIR", "/", 1);
    EXPECT_EQ("\\", tarq::util::tempDirectory());
    ::setenv("TMPDIR", "/usr", 1);
    // The result ends in one separator, added if the variable has none.
    EXPECT_EQ("\\usr\\", tarq::util::tempDirectory());
    EXPECT_EQ("\\usr\\", Path(0));

    ::setenv("TMPDIR", "/tarq-gibt-es-nicht", 1);
    // The exception is held back so that TMPDIR is restored before the fatal assertion can leave
    // the test.
    const auto error = thrown([] { tarq::util::tempDirectory(); });
    if (previous != nullptr) {
        ::setenv("TMPDIR", saved.c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(610001014, error->getCode());
    EXPECT_EQ("Konnte das Anwenderverzeichnis fuer temporaere Dateien nicht ermitteln, Systemfehlercode 2",
              error->getMessage());
}

TEST(PathDirectoriesTest, ExecutableAndModulePaths) {
    const Path executable = tarq::util::executablePath();
    // Depends on the name of the test program; renaming it breaks this check.
    EXPECT_EQ("test_util", executable.filename());
    EXPECT_EQ(2, tarq::util::fileStatus(executable));
    // This library is linked into the test program, so "this module" is the executable.
    EXPECT_EQ(executable, tarq::util::moduleFileName(nullptr));
    EXPECT_EQ(executable.parentPath(), tarq::util::moduleDirectory(nullptr));
    // A static object lies in the memory image of its module, so its address finds the file.
    static const int local = 0;
    EXPECT_EQ(executable, tarq::util::moduleFileName(&local));

    // An address inside the C library names the C library's file.
    const void* inLibc = ::dlsym(RTLD_DEFAULT, "gnu_get_libc_version");
    // The symbol is specific to the GNU C library, so the test needs that library.
    ASSERT_NE(nullptr, inLibc);
    const Path libc = tarq::util::moduleFileName(inLibc);
    EXPECT_EQ(0u, libc.filename().string().rfind("libc", 0)) << libc;
    EXPECT_EQ(2, tarq::util::fileStatus(libc));

    // The stack belongs to no loaded file, which gives empty paths and no exception.
    int onStack = 0;
    EXPECT_EQ("", tarq::util::moduleFileName(&onStack));
    EXPECT_EQ("", tarq::util::moduleDirectory(&onStack));
}
