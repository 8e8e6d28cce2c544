/*
 * Keeps a file path as one text whose separators are backslashes, whichever slashes came in, so
 * that the cutting and comparing code has one separator to look for. Joining, splitting and
 * classifying work on that text alone and need no existing file. Making a path canonical, reading
 * a file's status and finding directories go through the platform functions, and the failures
 * these report are thrown as TarqException. Long paths take a detour: fileStatus has toWidePath
 * build their canonical long-path form in UTF-16 before it asks the system.
 */
#include "util/Path.h"

#include "exception/TarqException.h"
#include "util/PlatformFiles.h"

#include <algorithm>
#include <locale>
#include <sstream>
#include <string_view>

namespace tarq::util {

using tarq::exception::TarqException;

namespace {

// ALLGEMEINER_FEHLER, DATEISYSTEMFEHLER and PFAD_NICHT_ABSOLUT of hostiface/Ergebniscodes.def: the
// utility library sits below the host's interfaces and cannot include their table (tests pin both
// to the same numbers).
constexpr int CODE_CONVERSION_FAILED = 610001001;
constexpr int CODE_DIRECTORY_UNKNOWN = 610001014;
constexpr int CODE_ATTRIBUTES_UNKNOWN = 610001053;

// Longest canonical path accepted, as for the long-path form.
constexpr std::size_t MAX_CANONICAL_LENGTH = 32767;
// Paths longer than this are queried through their long-path form.
constexpr std::size_t MAX_SHORT_PATH = 260;

constexpr char SEPARATOR = '\\';
// The colon counts too, so the file name in "C:a.txt" is "a.txt".
constexpr std::string_view SEPARATORS = ":\\";

// Replacing single bytes is enough, as the byte of "/" does not occur inside a multi-byte UTF-8
// character.
std::string withBackslashes(std::string text) {
    for (char& c : text) {
        if (c == '/') {
            c = SEPARATOR;
        }
    }
    return text;
}

std::string decimal(int number) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // The classic locale keeps digit grouping of the global locale out of the error codes.
    out << number;
    return out.str();
}

bool isDotName(const std::string& name) {
    return name == "." || name == "..";
}

bool beginsWith(const std::string& text, std::string_view prefix) {
    return text.starts_with(prefix);
}

// Position just after the last ":" or "\" (0 when there is none): where the file name begins.
std::size_t fileNameStart(const std::string& text) {
    const std::size_t last = text.find_last_of(SEPARATORS);
    return last == std::string::npos ? 0 : last + 1;
}

} // namespace

Path::Path(const std::string& text) : text(withBackslashes(text)) {}

Path::Path(const char* text) : text(text != nullptr ? withBackslashes(text) : std::string()) {}

// 0 stands for the directory for temporary files and 1 for the working directory; other numbers
// look up nothing. A literal 0 selects this constructor and not the one for const char*, since int
// matches exactly. Either look-up can throw.
Path::Path(int kind) {
    if (kind == 0) {
        *this = tempDirectory();
    } else if (kind == 1) {
        *this = currentDirectory();
    }
}

Path& Path::operator=(const std::string& other) {
    return assign(other);
}

Path& Path::operator=(const char* other) {
    return assign(other != nullptr ? std::string(other) : std::string());
}

Path& Path::assign(const std::string& other) {
    text = withBackslashes(other);
    return *this;
}

Path& Path::operator+=(const Path& other) {
    text += other.text;
    return *this;
}

Path& Path::operator+=(const std::string& other) {
    // The detour through a Path turns slashes in the added text into backslashes. No separator is
    // inserted, unlike with /=.
    return *this += Path(other);
}

Path& Path::operator+=(const char* other) {
    return *this += Path(other);
}

Path& Path::operator+=(char c) {
    return *this += Path(std::string(1, c));
}

Path& Path::operator/=(const Path& other) {
    // A separator is added only between two non-empty parts that have none at the joint: "a" and
    // "b" give "a\b", but an empty left side leaves "b" relative. Separators on both sides are
    // both kept.
    if (!text.empty() && !other.text.empty() && text.back() != SEPARATOR && other.text.front() != SEPARATOR) {
        text.push_back(SEPARATOR);
    }
    text += other.text;
    return *this;
}

Path& Path::operator/=(const std::string& other) {
    return *this /= Path(other);
}

Path& Path::operator/=(const char* other) {
    return *this /= Path(other);
}

bool Path::operator==(const char* other) const {
    // Null compares as the empty path. The other text is not converted, so it matches only when
    // written with backslashes.
    return text == (other != nullptr ? other : "");
}

void Path::split(Path& parent, Path& stem, Path& extension) const {
    // The outputs are cleared before text is read, so none of them may be this object itself.
    parent.text.clear();
    stem.text.clear();
    extension.text.clear();
    if (text.empty()) {
        return;
    }

    // The root ends at the first ":", or at a "\" right behind it.
    std::size_t rootEnd = 0;
    const std::size_t colon = text.find(':');
    if (colon != std::string::npos) {
        rootEnd = (colon + 1 < text.size() && text[colon + 1] == SEPARATOR) ? colon + 1 : colon;
    }

    const std::size_t nameStart = fileNameStart(text);
    const std::string name = text.substr(nameStart);
    // The last dot counts: "a.tar.gz" splits into "a.tar" and ".gz", and ".profile" is all
    // extension. The names "." and ".." have none.
    const std::size_t dot = isDotName(name) ? std::string::npos : name.rfind('.');
    if (dot == std::string::npos) {
        stem.text = name;
    } else {
        stem.text = name.substr(0, dot);
        extension.text = name.substr(dot);
    }

    if (nameStart != 0) {
        const std::size_t separator = nameStart - 1;
        // The separator is dropped unless it belongs to the root. In "C:\a.txt" it is at 2, as is
        // rootEnd, so the parent is "C:\"; in "C:\d\a.txt" it is at 4 and the parent is "C:\d".
        parent.text = text.substr(0, separator <= rootEnd ? separator + 1 : separator);
    }

    // A path ending in a separator names a directory, and "." stands in for its file name: "C:\d\"
    // gives "C:\d" and ".". A bare root such as "C:\" keeps an empty stem.
    if (text.back() == SEPARATOR && (parent.text.empty() || parent.text.back() != SEPARATOR)) {
        stem.text = ".";
    }
}

Path Path::stem() const {
    Path parent, stem, extension;
    split(parent, stem, extension);
    return stem;
}

Path Path::extension() const {
    Path parent, stem, extension;
    split(parent, stem, extension);
    return extension;
}

Path Path::filename() const {
    Path parent, stem, extension;
    split(parent, stem, extension);
    return stem + extension;
}

Path& Path::removeFileName() {
    // With "." as the file name, only the trailing separator is lost below: "C:\d\" becomes
    // "C:\d\." and then "C:\d".
    if (!text.empty() && text.back() == SEPARATOR) {
        text.push_back('.');
    }
    const std::size_t separator = text.find_last_of(SEPARATORS);
    if (separator == std::string::npos) {
        text.clear();
        return *this;
    }

    // The root: "\\server\share\" of a server path, "C:\" of a drive path, "\" of a rooted path.
    std::size_t rootEnd = std::string::npos;
    if (text.size() > 4 && beginsWith(text, "\\\\")) {
        const std::size_t serverEnd = text.find(SEPARATOR, 2);
        if (serverEnd != std::string::npos) {
            const std::size_t shareEnd = text.find(SEPARATOR, serverEnd + 1);
            // Without a separator behind the share the whole text is the root, so "\\server\share"
            // is left as it is.
            rootEnd = shareEnd != std::string::npos ? shareEnd : text.size() - 1;
        }
    } else if (text.size() > 2 && text[1] == ':' && text[2] == SEPARATOR) {
        rootEnd = 2;
    } else if (text.front() == SEPARATOR) {
        rootEnd = 0;
    }

    // A root keeps its last separator: "C:\a" becomes "C:\", not "C:", which would be a drive
    // without a root. The parent of "C:\" is "C:\" again, so a loop climbing upwards has to stop
    // when the path no longer changes.
    if (rootEnd != std::string::npos && rootEnd >= separator) {
        text.resize(rootEnd + 1);
    } else {
        text.resize(separator);
    }
    return *this;
}

Path Path::parentPath() const {
    Path parent(*this);
    return parent.removeFileName();
}

Path& Path::replaceExtension(const std::string& newExtension) {
    std::string extension = withBackslashes(newExtension);
    if (!extension.empty() && extension.front() != '.') {
        extension.insert(0, 1, '.');
    }
    const std::size_t nameStart = fileNameStart(text);
    const std::size_t dot = text.rfind('.');
    // A dot before the file name belongs to a directory: in "C:\a.b\file" it is at 4 and the name
    // starts at 7, so the extension is appended. With an empty new extension the old one is simply
    // removed.
    if (dot == std::string::npos || dot < nameStart || isDotName(text.substr(nameStart))) {
        text += extension;
    } else {
        text.replace(dot, std::string::npos, extension);
    }
    return *this;
}

Path Path::canonicalPath() const {
    if (text.empty()) {
        return currentDirectory();
    }
    std::string absolute;
    if (!platform::fullPath(text, MAX_CANONICAL_LENGTH, absolute)) {
        throw TarqException(CODE_ATTRIBUTES_UNKNOWN,
                            "Der Dateipfad von \"" + text + "\" konnte nicht kanonisiert werden");
    }
    return Path(absolute);
}

std::vector<char16_t> Path::toWidePath() const {
    // A text that already begins with two backslashes gets no further prefix. The others are made
    // canonical first, since the long-path form is not resolved by the system and needs an
    // absolute path.
    const std::string longForm =
        beginsWith(text, "\\\\") ? canonicalPath().text : "\\\\?\\" + canonicalPath().text;
    std::u16string wide;
    int error = 0;
    if (!platform::utf8ToUtf16(longForm, wide, error)) {
        throw TarqException(CODE_CONVERSION_FAILED, "Fehler bei der Pfadkonvertierung von " + text +
                                                        " nach UTF-16, Systemfehlercode " + decimal(error));
    }
    // One unit for every byte and the terminator: UTF-16 never needs more units than UTF-8 bytes.
    std::vector<char16_t> result(longForm.size() + 1, u'\0');
    // The units behind the copied text stay 0, so the vector's size is not the path's length;
    // fileStatus reads up to the first 0.
    std::copy(wide.begin(), wide.end(), result.begin());
    return result;
}

bool Path::isAbsolutePath() const {
    // On this platform a leading single separator is the file system's root ("/tmp" is held as
    // "\tmp"), so such a path is absolute too: joining it onto a directory would move the file.
    return pathKind(*this) != 3 || (!text.empty() && text.front() == '\\');
}

Path operator+(const Path& left, const Path& right) {
    // Joins the bare texts, which is what filename() needs to put stem and extension together
    // again.
    return Path(left) += right;
}
Path operator+(const Path& left, const std::string& right) {
    return Path(left) += right;
}
Path operator+(const Path& left, const char* right) {
    return Path(left) += right;
}
Path operator+(const Path& left, char right) {
    return Path(left) += right;
}
Path operator/(const Path& left, const Path& right) {
    return Path(left) /= right;
}
Path operator/(const Path& left, const std::string& right) {
    return Path(left) /= right;
}
Path operator/(const Path& left, const char* right) {
    return Path(left) /= right;
}

std::ostream& operator<<(std::ostream& out, const Path& path) {
    return out << path.string();
}

int fileStatus(const Path& path) {
    const std::string& text = path.string();
    platform::FileAttributes attributes;
    if (text.size() <= MAX_SHORT_PATH) {
        attributes = platform::queryFileAttributes(text);
    } else {
        const std::vector<char16_t> wide = path.toWidePath();
        attributes = platform::queryFileAttributes(std::u16string(wide.data()));
    }
    // A missing file is an ordinary answer here; only a query that failed leaves the switch and
    // reaches the throw.
    switch (attributes.kind) {
    case platform::FileAttributes::Kind::Directory:
        return FILE_STATUS_DIRECTORY;
    case platform::FileAttributes::Kind::File:
        return FILE_STATUS_FILE;
    case platform::FileAttributes::Kind::Missing:
        return FILE_STATUS_MISSING;
    case platform::FileAttributes::Kind::Failed:
        break;
    }
    throw TarqException(CODE_ATTRIBUTES_UNKNOWN, "Die Dateiattribute von " + text +
                                                     " konnten nicht gelesen werden, Systemfehlercode " +
                                                     decimal(attributes.systemError));
}

bool pathExists(const Path& path) {
    // Throws like fileStatus when the query fails, so false means the file was reported missing.
    return fileStatus(path) != FILE_STATUS_MISSING;
}

int pathKind(const Path& path) {
    const std::string& text = path.string();
    // Guarantees the three characters read below; "C:" alone is therefore of kind 3.
    if (text.size() <= 2) {
        return 3;
    }
    // Has to come before the server test, which these prefixes would pass as well.
    if (beginsWith(text, "\\\\?") || beginsWith(text, "\\\\.")) {
        return 0;
    }
    if (beginsWith(text, "\\\\")) {
        return 1;
    }
    const char drive = text[0];
    const bool letter = (drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z');
    // Kind 2 needs the separator behind the colon: "C:\a" is 2, while "C:a" depends on the drive's
    // current directory and is 3.
    return letter && text[1] == ':' && text[2] == SEPARATOR ? 2 : 3;
}

std::string narrowPath(const char16_t* widePath) {
    if (widePath == nullptr) {
        return std::string();
    }
    std::string narrow;
    if (!platform::utf16ToUtf8(widePath, narrow)) {
        throw TarqException(
            CODE_DIRECTORY_UNKNOWN,
            "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind");
    }
    return narrow;
}

Path currentDirectory() {
    std::string directory;
    int error = 0;
    if (!platform::currentDirectory(directory, error)) {
        throw TarqException(CODE_DIRECTORY_UNKNOWN,
                            "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln, Systemfehlercode " +
                                decimal(error));
    }
    // The constructor converts the system's separators, so "/tmp" is returned as "\tmp".
    return Path(directory);
}

Path tempDirectory() {
    std::string directory;
    int error = 0;
    if (!platform::tempDirectory(directory, error)) {
        throw TarqException(
            CODE_DIRECTORY_UNKNOWN,
            "Konnte das Anwenderverzeichnis fuer temporaere Dateien nicht ermitteln, Systemfehlercode " +
                decimal(error));
    }
    return Path(directory);
}

Path executablePath() {
    return Path(platform::executableFileName());
}

Path moduleFileName(const void* address) {
    return Path(platform::moduleFileName(address));
}

Path moduleDirectory(const void* address) {
    // parentPath keeps the root's separator, so a module directly in "C:\" yields "C:\".
    return moduleFileName(address).parentPath();
}

} // namespace tarq::util
