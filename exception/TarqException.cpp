#include "exception/TarqException.h"

namespace tarq::exception {

namespace {
// ALLGEMEINER_FEHLER of hostiface/Ergebniscodes.def: the utility library sits below the host's
// interfaces and cannot include their table (tests pin both to the same number).
constexpr int ALLGEMEINER_FEHLER = 610001001;

std::string textOf(const char* message) {
    return message != nullptr ? std::string(message) : std::string();
}
} // namespace

TarqException::TarqException(int code, const std::string& message) : code(code), message(message) {}

TarqException::TarqException(int code, const char* message) : code(code), message(textOf(message)) {}

TarqException::TarqException(const std::string& message) : code(ALLGEMEINER_FEHLER), message(message) {}

TarqException::TarqException(const char* message) : code(ALLGEMEINER_FEHLER), message(textOf(message)) {}

TarqException::~TarqException() = default;

const char* TarqException::what() const noexcept {
    return message.c_str();
}

} // namespace tarq::exception
