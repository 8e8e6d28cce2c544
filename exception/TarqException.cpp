#include "exception/TarqException.h"

namespace tarq::exception {

namespace {
std::string textOf(const char* message) {
    return message != nullptr ? std::string(message) : std::string();
}
} // namespace

TarqException::TarqException(int code, const std::string& message) : code(code), message(message) {}

TarqException::TarqException(int code, const char* message) : code(code), message(textOf(message)) {}

TarqException::TarqException(const std::string& message) : code(DEFAULT_CODE), message(message) {}

TarqException::TarqException(const char* message) : code(DEFAULT_CODE), message(textOf(message)) {}

TarqException::~TarqException() = default;

const char* TarqException::what() const noexcept {
    return message.c_str();
}

} // namespace tarq::exception
