#pragma once

#include <stdexcept>
#include <string>

// Failures that print classes raise to the framework. They derive from the standard exception
// base, so the caller of a print that does not know the framework still catches them.

namespace tarq::print2 {

class PrintException : public std::runtime_error {
public:
    PrintException(const std::string& message, const std::string& sourcePath, int line);
    ~PrintException() override;

    const std::string& getMessage() const { return message; }
    const std::string& getSourcePath() const { return sourcePath; }
    int getLine() const { return line; }

private:
    std::string message;
    std::string sourcePath;
    int line;
};

// The print state is not what a class needs (for example a data item of the wrong kind).
class IllegalStateException : public PrintException {
public:
    using PrintException::PrintException;
    ~IllegalStateException() override;
};

} // namespace tarq::print2
