#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tarq::util {

// A file path kept as one text with "\" as separator: every "/" of a text that enters a Path
// becomes "\"; nothing else is changed (no case folding, no removal of "." or ".." steps). The
// text operations below (joining, taking apart, comparing) work on that text alone; the
// functions that touch the file system hand it to the platform layer, which turns the
// separators back into the native "/".
class Path {
public:
    Path() = default;
    Path(const std::string& text);
    Path(const char* text);
    // 0: tempDirectory(), 1: currentDirectory(), any other kind: an empty path.
    explicit Path(int kind);
    Path(const Path&) = default;

    Path& operator=(const Path&) = default;
    Path& operator=(const std::string& text);
    Path& operator=(const char* text);
    Path& assign(const std::string& text);

    // Appending without a separator.
    Path& operator+=(const Path& other);
    Path& operator+=(const std::string& text);
    Path& operator+=(const char* text);
    Path& operator+=(char c);

    // Appending with one "\" between, unless either side is empty or already has the separator.
    Path& operator/=(const Path& other);
    Path& operator/=(const std::string& text);
    Path& operator/=(const char* text);

    const std::string& string() const { return text; }
    const std::string& native() const { return text; }
    const char* c_str() const { return text.c_str(); }

    // Byte-wise equality with the path text; a text operand is compared as it is given.
    bool operator==(const Path& other) const { return text == other.text; }
    bool operator==(const std::string& other) const { return text == other; }
    bool operator==(const char* other) const;

    // Parent (without the last separator, unless that belongs to the root as in "C:\" or "\"),
    // stem and extension (from the last "." of the file name on; "." and ".." have none). A path
    // that ends with "\" has the stem ".".
    void split(Path& parent, Path& stem, Path& extension) const;
    Path stem() const;
    Path extension() const;
    Path filename() const;

    // Changes the path to its parent; a root ("C:\", "\", "\\server\share\") stays.
    Path& removeFileName();
    Path parentPath() const;

    // Replaces the extension of the file name, or appends one; an empty text removes it.
    Path& replaceExtension(const std::string& newExtension);

    // The absolute form relative to the working directory, with "." and ".." steps resolved;
    // the current directory for an empty path. Throws TarqException PFAD_NICHT_ABSOLUT.
    Path canonicalPath() const;

    // The canonical path as zero-terminated UTF-16 in the long-path form ("\\?\" in front unless
    // the path begins with "\\"). Throws TarqException ALLGEMEINER_FEHLER (or as canonicalPath).
    std::vector<char16_t> toWidePath() const;

    // Whether pathKind is other than 3, or the path begins with a separator (a POSIX path such
    // as "/tmp/out.pdf", which is rooted on this platform).
    bool isAbsolutePath() const;

private:
    std::string text;
};

Path operator+(const Path& left, const Path& right);
Path operator+(const Path& left, const std::string& right);
Path operator+(const Path& left, const char* right);
Path operator+(const Path& left, char right);
Path operator/(const Path& left, const Path& right);
Path operator/(const Path& left, const std::string& right);
Path operator/(const Path& left, const char* right);

std::ostream& operator<<(std::ostream& out, const Path& path);

// Status values of fileStatus.
inline constexpr int FILE_STATUS_MISSING = 0;
inline constexpr int FILE_STATUS_FILE = 2;
inline constexpr int FILE_STATUS_DIRECTORY = 3;

// 0 when nothing exists under the path, 2 for a file, 3 for a directory. Any other failure of
// the query throws TarqException PFAD_NICHT_ABSOLUT.
int fileStatus(const Path& path);
bool pathExists(const Path& path);

// 0 for a device or long-path form ("\\?", "\\."), 1 for a server path ("\\"), 2 for a path
// beginning with a drive letter, ":" and "\", 3 for anything else and for paths of at most 2 bytes.
int pathKind(const Path& path);

// A zero-terminated UTF-16 text in the file API's code page (UTF-8); empty for a null text.
// Throws TarqException DATEISYSTEMFEHLER for a character the code page lacks (an unpaired surrogate).
std::string narrowPath(const char16_t* widePath);

// Throw TarqException DATEISYSTEMFEHLER when the directory cannot be obtained.
Path currentDirectory();
Path tempDirectory();

// Empty when the name cannot be obtained.
Path executablePath();
// The module that holds the address; a null address stands for the module of this library.
Path moduleFileName(const void* address);
Path moduleDirectory(const void* address);

} // namespace tarq::util
