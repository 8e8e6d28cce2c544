#pragma once

#include <exception>
#include <string>

namespace tarq::exception {

// An error of the utility library that carries one of the system's result codes, so that the
// declaration processing can hand the code on to the host unchanged.
class TarqException : public std::exception {
public:
    TarqException(int code, const std::string& message);
    TarqException(int code, const char* message);
    // Without a code of the caller's, the code of a general failure (ALLGEMEINER_FEHLER of
    // hostiface/Ergebniscodes.def).
    explicit TarqException(const std::string& message);
    explicit TarqException(const char* message);
    TarqException(const TarqException& other) = default;
    TarqException& operator=(const TarqException& other) = default;
    ~TarqException() override;

    const char* what() const noexcept override;

    int getCode() const { return code; }
    const std::string& getMessage() const { return message; }

private:
    int code;
    std::string message;
};

} // namespace tarq::exception
