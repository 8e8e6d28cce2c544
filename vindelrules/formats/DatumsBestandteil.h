#pragma once

#include <string>

namespace vindelrules_39_0 {

// One part of a date as the date engine names it: its pattern letter and the marker that a
// field value holds in place of the part when the filer does not know it. Parts are compared
// by their letter only.
struct DatumsBestandteil {
    char buchstabe;
    std::string unbekanntMarke;

    static const DatumsBestandteil JAHR;
    static const DatumsBestandteil MONAT;
    static const DatumsBestandteil TAG;
    static const DatumsBestandteil STUNDE;

    bool operator==(const DatumsBestandteil& other) const { return buchstabe == other.buchstabe; }
    bool operator!=(const DatumsBestandteil& other) const { return buchstabe != other.buchstabe; }
};

} // namespace vindelrules_39_0
