#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tarq::util {

// A four-part version number read from the texts in which the module states its versions,
// such as "33, 2, 2, 0" or "33.0.0.0".
class Version {
public:
    Version();
    Version(std::int16_t part1, std::int16_t part2, std::int16_t part3, std::int16_t part4);
    explicit Version(const std::string& text);
    explicit Version(const char* text);
    Version(const Version&) = default;
    Version& operator=(const Version&) = default;
    virtual ~Version();

    // Reads every run of decimal digits of the text as one part; any other character separates.
    // Returns whether at least four parts were found. Reading stops at a number above 32767.
    bool parse(const std::string& text);

    bool isValid() const { return valid; }
    const std::vector<std::int16_t>& getParts() const { return parts; }
    std::int16_t getPart1() const { return parts[0]; }
    std::int16_t getPart2() const { return parts[1]; }
    std::int16_t getPart3() const { return parts[2]; }
    std::int16_t getPart4() const { return parts[3]; }

    void setPart1(std::int16_t value) { parts[0] = value; }
    void setPart2(std::int16_t value) { parts[1] = value; }
    void setPart3(std::int16_t value) { parts[2] = value; }
    void setPart4(std::int16_t value) { parts[3] = value; }

    // The four parts joined by ", "; empty when all four are 0.
    std::string toString() const;

    // -1, 0 or 1 over the first four parts; further parts are ignored.
    int compare(const Version& other) const;

    bool operator==(const Version& other) const { return compare(other) == 0; }
    bool operator!=(const Version& other) const { return compare(other) != 0; }
    bool operator<(const Version& other) const { return compare(other) < 0; }
    bool operator<=(const Version& other) const { return compare(other) <= 0; }
    bool operator>(const Version& other) const { return compare(other) > 0; }
    bool operator>=(const Version& other) const { return compare(other) >= 0; }

private:
    bool valid;
    std::vector<std::int16_t> parts;
};

std::ostream& operator<<(std::ostream& out, const Version& version);

// The version texts the module reports to the host.
inline constexpr const char* PRODUCT_VERSION_TEXT = "33, 2, 2, 0";
inline constexpr const char* FILE_VERSION_TEXT = "2020, 10, 25, 4";
inline constexpr const char* TARQ_MAJOR_VERSION_TEXT = "33.0.0.0";

std::string getTarqMajorVersion();
std::unique_ptr<Version> createProductVersion();
std::unique_ptr<Version> createFileVersion();

} // namespace tarq::util
