#pragma once

#include <exception>
#include <string>

namespace tarq::qov2 {

// A fault of the declaration text: ends the read with its result code.
class ReaderException : public std::exception {
public:
    ReaderException(int code_, std::string message_) : code(code_), message(std::move(message_)) {}
    const char* what() const noexcept override { return message.c_str(); }

    int code;
    std::string message;
};

} // namespace tarq::qov2
