#include "util/PlatformFiles.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarq::util::platform {

namespace {

namespace fs = std::filesystem;

// An object of this module: its address stands for "this module" in moduleFileName.
const char moduleAnchor = 0;

// A std::string can hold a NUL that the system call would take for the end of the name, so that a
// different file would be touched. Such a text names no file.
bool holdsNul(const std::string& text) {
    return text.find('\0') != std::string::npos;
}

// Answers of the attribute query that mean "nothing is there under this name".
bool meansMissing(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
        return true;
    default:
        return false;
    }
}

bool isContinuationByte(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Reads one UTF-8 sequence at text[pos]; false for a malformed, overlong or surrogate sequence and
// for values above U+10FFFF.
bool decodeUtf8(const std::string& text, std::size_t& pos, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        codePoint = lead;
        ++pos;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        minimum = 0x80;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        minimum = 0x800;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        minimum = 0x10000;
        codePoint = lead & 0x07;
    } else {
        return false;
    }
    if (text.size() - pos < length) {
        return false;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!isContinuationByte(byte)) {
            return false;
        }
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return false;
    }
    pos += length;
    return true;
}

void appendUtf8(char32_t codePoint, std::string& out) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

bool startsWith(const std::u16string& text, const char16_t* prefix) {
    return text.compare(0, std::char_traits<char16_t>::length(prefix), prefix) == 0;
}

} // namespace

std::string toNativePath(const std::string& pathText) {
    std::string native = pathText;
    for (char& c : native) {
        if (c == '\\') {
            c = '/';
        }
    }
    return native;
}

FileAttributes queryFileAttributes(const std::string& pathText) {
    if (holdsNul(pathText)) {
        return {FileAttributes::Kind::Missing, EINVAL};
    }
    struct stat status {};
    if (::stat(toNativePath(pathText).c_str(), &status) == 0) {
        return {S_ISDIR(status.st_mode) ? FileAttributes::Kind::Directory : FileAttributes::Kind::File, 0};
    }
    const int error = errno;
    return {meansMissing(error) ? FileAttributes::Kind::Missing : FileAttributes::Kind::Failed, error};
}

FileAttributes queryFileAttributes(const std::u16string& widePathText) {
    std::u16string text = widePathText;
    if (startsWith(text, u"\\\\?\\UNC\\")) {
        text.replace(0, 8, u"\\\\");
    } else if (startsWith(text, u"\\\\?\\")) {
        text.erase(0, 4);
    }
    std::string narrow;
    if (!utf16ToUtf8(text, narrow)) {
        return {FileAttributes::Kind::Failed, ERROR_INVALID_SEQUENCE};
    }
    return queryFileAttributes(narrow);
}

bool fullPath(const std::string& pathText, std::size_t maxLength, std::string& result) {
    if (holdsNul(pathText)) {
        return false;
    }
    const std::string native = toNativePath(pathText);
    std::error_code error;
    fs::path absolute = native.empty() ? fs::current_path(error) : fs::absolute(native, error);
    if (error) {
        return false;
    }
    std::string text = absolute.lexically_normal().string();
    // A path of the form "//server/share" keeps its two leading separators (POSIX leaves their
    // meaning to the system), so that it stays a server path for Path.
    if (native.starts_with("//") && !native.starts_with("///") && !text.starts_with("//")) {
        text.insert(0, 1, '/');
    }
    // Normalising keeps a final "/" for a last "." or ".." step; only a path that was given with
    // a final separator keeps one.
    if (text.size() > 1 && text.back() == '/' && (native.empty() || native.back() != '/')) {
        text.pop_back();
    }
    if (text.size() > maxLength) {
        return false;
    }
    result = text;
    return true;
}

bool currentDirectory(std::string& result, int& systemError) {
    std::error_code error;
    const fs::path directory = fs::current_path(error);
    if (error) {
        systemError = error.value();
        return false;
    }
    result = directory.string();
    return true;
}

bool tempDirectory(std::string& result, int& systemError) {
    std::error_code error;
    const fs::path directory = fs::temp_directory_path(error);
    if (error) {
        systemError = error.value();
        return false;
    }
    result = directory.string();
    if (result.empty() || result.back() != '/') {
        result.push_back('/');
    }
    return true;
}

std::string executableFileName() {
    constexpr std::size_t LARGEST_BUFFER = 5242880;
    std::string buffer(260, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) {
            return std::string();
        }
        if (static_cast<std::size_t>(length) < buffer.size()) {
            buffer.resize(static_cast<std::size_t>(length));
            return buffer;
        }
        // The name may have been cut to the buffer: try again with a larger one.
        if (buffer.size() >= LARGEST_BUFFER) {
            return std::string();
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::string moduleFileName(const void* address) {
    Dl_info info{};
    link_map* module = nullptr;
    const void* lookup = address != nullptr ? address : &moduleAnchor;
    if (::dladdr1(lookup, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP) == 0 ||
        module == nullptr) {
        return std::string();
    }
    // The loader keeps no name for the main program; it is the executable.
    if (module->l_name == nullptr || module->l_name[0] == '\0') {
        return executableFileName();
    }
    const fs::path name(module->l_name);
    if (name.is_absolute()) {
        return name.string();
    }
    // A library loaded by a relative name: taken relative to the working directory.
    std::error_code error;
    const fs::path absolute = fs::absolute(name, error);
    return error ? std::string() : absolute.lexically_normal().string();
}

bool utf8ToUtf16(const std::string& text, std::u16string& result, int& systemError) {
    std::u16string converted;
    converted.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t codePoint;
        if (!decodeUtf8(text, pos, codePoint)) {
            systemError = ERROR_INVALID_SEQUENCE;
            return false;
        }
        if (codePoint >= 0x10000) {
            codePoint -= 0x10000;
            converted.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
            converted.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
        } else {
            converted.push_back(static_cast<char16_t>(codePoint));
        }
    }
    result = std::move(converted);
    return true;
}

bool utf16ToUtf8(const std::u16string& text, std::string& result) {
    std::string converted;
    converted.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            appendUtf8(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00),
                       converted);
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            return false;
        } else {
            appendUtf8(unit, converted);
        }
    }
    result = std::move(converted);
    return true;
}

bool openExclusiveReadWrite(const std::string& pathText) {
    if (holdsNul(pathText)) {
        return false;
    }
    const int fd = ::open(toNativePath(pathText).c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // A file system without locks cannot show whether someone else holds the file; the open
    // itself has then shown that the file can be written.
    const bool heldElsewhere = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return !heldElsewhere;
}

} // namespace tarq::util::platform
