/*
 * Turns version texts into four 16-bit parts and back, and orders two versions part by part. Both
 * text constructors go through parse, which pads a short result with zeros, and the other
 * constructors fill four parts at once, so toString and compare can index parts 0 to 3 without a
 * check. The create functions run the header's version constants through the same parsing.
 */
#include "util/Version.h"

#include <boost/lexical_cast.hpp>

#include <locale>
#include <sstream>

namespace tarq::util {

namespace {
constexpr std::size_t PART_COUNT = 4;
}

Version::Version() : valid(false), parts(PART_COUNT, 0) {}

Version::Version(std::int16_t part1, std::int16_t part2, std::int16_t part3, std::int16_t part4)
    : valid(false), parts{part1, part2, part3, part4} {}

Version::Version(const std::string& text) : valid(false) {
    parse(text);
}

Version::Version(const char* text) : valid(false) {
    parse(text != nullptr ? std::string(text) : std::string());
}

Version::~Version() = default;

bool Version::parse(const std::string& text) {
    parts.clear();
    std::string run;
    // Appends the pending digit run; false when it does not fit into a part.
    auto takeRun = [&]() {
        if (run.empty()) {
            return true;
        }
        // lexical_cast throws for a value outside the 16-bit range: "32767" becomes a part, while
        // "32768" makes the lambda return false, which ends the loop and keeps the parts read
        // before it.
        try {
            parts.push_back(boost::lexical_cast<std::int16_t>(run));
        } catch (const boost::bad_lexical_cast&) {
            return false;
        }
        run.clear();
        return true;
    };

    bool complete = true;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            run.push_back(c);
        } else if (!takeRun()) {
            complete = false;
            break;
        }
    }
    if (complete) {
        // A run that reaches the end of the text has no separator behind it: in "33, 2, 2, 0" the
        // final 0 is stored only here.
        takeRun();
    }

    valid = parts.size() >= PART_COUNT;
    if (parts.size() < PART_COUNT) {
        parts.resize(PART_COUNT, 0);
    }
    return valid;
}

std::string Version::toString() const {
    if (parts[0] == 0 && parts[1] == 0 && parts[2] == 0 && parts[3] == 0) {
        return std::string();
    }
    std::ostringstream out;
    // The classic locale has no digit grouping. A global locale with grouping could write 2020 as
    // "2.020", which parse would read back as two parts.
    out.imbue(std::locale::classic());
    out << parts[0] << ", " << parts[1] << ", " << parts[2] << ", " << parts[3];
    return out.str();
}

int Version::compare(const Version& other) const {
    for (std::size_t i = 0; i < PART_COUNT; ++i) {
        if (parts[i] < other.parts[i]) {
            return -1;
        }
        if (parts[i] > other.parts[i]) {
            return 1;
        }
    }
    return 0;
}

std::ostream& operator<<(std::ostream& out, const Version& version) {
    return out << version.toString();
}

std::string getTarqMajorVersion() {
    return TARQ_MAJOR_VERSION_TEXT;
}

std::unique_ptr<Version> createProductVersion() {
    return std::make_unique<Version>(PRODUCT_VERSION_TEXT);
}

std::unique_ptr<Version> createFileVersion() {
    return std::make_unique<Version>(FILE_VERSION_TEXT);
}

} // namespace tarq::util
