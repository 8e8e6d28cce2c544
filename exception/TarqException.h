#pragma once

#include <exception>
#include <string>

namespace tarq::exception {

// An error of the utility library that carries one of the system's result codes, so that the
// declaration processing can hand the code on to the host unchanged.
class TarqException : public std::exception {
public:
    // Code used when a failure has no more specific one.
    static constexpr int DEFAULT_CODE = 610001001;

    TarqException(int code, const std::string& message);
    TarqException(int code, const char* message);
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
