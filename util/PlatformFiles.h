#pragma once

#include <cstddef>
#include <string>

// The utility library's only access to the file system and to the module loader: file
// attributes, absolute paths, the current, temporary and module directories, the conversion of
// path texts between the file API's code page and UTF-16, and the exclusive open that tests
// whether a file can be written.
//
// Path texts reach this layer in the form in which Path keeps them, with "\" as separator. Every
// function that touches the file system first turns each "\" back into "/" (toNativePath), so
// that a path a user wrote as "/tmp/out.pdf" reaches the file system exactly as given; a file
// name that itself contains a "\" can therefore not be addressed. Texts this layer hands back
// are in the native form ("/"). The file API's code page here is UTF-8.

namespace tarq::util::platform {

// System error numbers that this layer reports itself (the others come from errno).
inline constexpr int ERROR_INVALID_SEQUENCE = 84; // EILSEQ: a text is not valid in its encoding

// The native form of a path text: every "\" becomes "/".
std::string toNativePath(const std::string& pathText);

// The answer of the attribute query of one path.
struct FileAttributes {
    enum class Kind { Missing, File, Directory, Failed };
    Kind kind = Kind::Missing;
    // The system error number when kind is Failed (and, for information, when Missing).
    int systemError = 0;
};

// The attributes of the path, following symbolic links. Missing covers every answer that means
// "there is nothing under this name": no such entry, a component that is not a directory, a
// name too long or not valid (an embedded NUL), a device that is not there. Any other failure
// (no permission to search a directory, a loop of symbolic links, an I/O error) is Failed.
FileAttributes queryFileAttributes(const std::string& pathText);

// The same for a path given in UTF-16, which may carry the long-path prefix "\\?\" (and
// "\\?\UNC\" for a server path); the prefix is dropped before the query. An unpaired surrogate
// gives Failed with ERROR_INVALID_SEQUENCE.
FileAttributes queryFileAttributes(const std::u16string& widePathText);

// The absolute form of a path text relative to the working directory, with "." and ".." steps
// and repeated separators removed; the file need not exist and symbolic links are not resolved.
// False when there is none (working directory unknown, embedded NUL) or it is longer than
// maxLength bytes.
bool fullPath(const std::string& pathText, std::size_t maxLength, std::string& result);

// The working directory of the process; false with the error number on failure.
bool currentDirectory(std::string& result, int& systemError);

// The directory for temporary files (TMPDIR and its usual alternatives, else /tmp), always
// ending with "/"; false with the error number when it is not an existing directory.
bool tempDirectory(std::string& result, int& systemError);

// The absolute file name of the process's executable; empty on failure.
std::string executableFileName();

// The file name of the loaded module (shared library or executable) that holds the address; a
// null address stands for the module that holds this layer. Empty when no module holds it.
std::string moduleFileName(const void* address);

// UTF-8 to UTF-16. False with ERROR_INVALID_SEQUENCE when the text is not valid UTF-8.
bool utf8ToUtf16(const std::string& text, std::u16string& result, int& systemError);

// UTF-16 to UTF-8. False when the text holds an unpaired surrogate, the only thing UTF-8 cannot
// hold.
bool utf16ToUtf8(const std::u16string& text, std::string& result);

// Opens the existing file for reading and writing and at once closes it again; true when that
// succeeded. The open creates nothing and does not block on FIFOs or devices. As POSIX knows no
// share modes, exclusiveness is tested with a non-blocking exclusive lock (flock): a process that
// holds a lock on the file makes the test fail, a process that merely has it open does not.
bool openExclusiveReadWrite(const std::string& pathText);

} // namespace tarq::util::platform
