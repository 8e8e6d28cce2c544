#pragma once

#include <string>

namespace tarq::plugin2::iface {

// Modes of IFileSystemObject::access.
inline constexpr int ACCESS_EXISTS = 0;
inline constexpr int ACCESS_WRITABLE = 2;

// One file of the host's file system (factory 3); the caller owns it.
class IFileSystemObject {
public:
    virtual ~IFileSystemObject() = default;
    // The path as the host keeps it (it may normalise what setPath received).
    virtual const std::string& getPath() const = 0;
    virtual void setPath(const std::string& path) = 0;
    // Creates the file empty; false when it cannot be created.
    virtual bool create() = 0;
    // Removes the file; flags are the host's (the module passes 0). False when it cannot be removed.
    virtual bool remove(int flags) = 0;
    // On true, content holds the whole file.
    virtual bool readAll(std::string& content) const = 0;
    // Whether the file allows mode (ACCESS_EXISTS, ACCESS_WRITABLE).
    virtual bool access(int mode) const = 0;
};

} // namespace tarq::plugin2::iface
