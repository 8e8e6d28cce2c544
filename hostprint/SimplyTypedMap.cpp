/*
 * Keeps named values in their original type and converts them only on reading. The getters look
 * the entry up with find and leave the conversion to the static functions, which work on any
 * value, stored or not. A setter replaces the type of an entry along with its value.
 */
#include "hostprint/SimplyTypedMap.h"

#include <charconv>
#include <limits>

namespace tarq::print2 {

namespace {

// The number must fill the text completely: "12a", " 12" and "+12" fail, and so does "-5" for an
// unsigned. result may be changed even on failure, as "12a" leaves 12 in it, so callers must go by
// the return value.
template <class N> bool parseWhole(const std::string& text, N& result) {
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, result);
    return parsed.ec == std::errc() && parsed.ptr == end;
}

} // namespace

SimplyTypedMap::SimplyTypedMap() = default;

SimplyTypedMap::~SimplyTypedMap() = default;

bool SimplyTypedMap::hasVariable(const std::string& name) const {
    return entries.count(name) != 0;
}

// The pointer refers to the stored entry. It shows later overwrites and becomes invalid when the
// entry is removed.
const SimplyTypedMap::Wert* SimplyTypedMap::find(const std::string& name) const {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

bool SimplyTypedMap::getStringVariable(const std::string& name, std::string& value) const {
    const Wert* found = find(name);
    if (found == nullptr) {
        return false;
    }
    value = toText(*found);
    return true;
}

// False means either that the name is missing or that its value does not fit an int.
bool SimplyTypedMap::getIntVariable(const std::string& name, int& value) const {
    const Wert* found = find(name);
    return found != nullptr && toInt(*found, value);
}

bool SimplyTypedMap::getUnsignedVariable(const std::string& name, unsigned& value) const {
    const Wert* found = find(name);
    return found != nullptr && toUnsigned(*found, value);
}

void SimplyTypedMap::setStringVariable(const std::string& name, const std::string& value) {
    entries[name] = value;
}

void SimplyTypedMap::setIntVariable(const std::string& name, int value) {
    entries[name] = value;
}

void SimplyTypedMap::setUnsignedVariable(const std::string& name, unsigned value) {
    entries[name] = value;
}

void SimplyTypedMap::setVariable(const std::string& name, const Wert& value) {
    entries[name] = value;
}

bool SimplyTypedMap::removeVariable(const std::string& name) {
    return entries.erase(name) != 0;
}

std::string SimplyTypedMap::toText(const Wert& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const auto* number = std::get_if<int>(&value)) {
        return std::to_string(*number);
    }
    // Unsigned is the one alternative left here; a further type in Wert would need its own branch
    // above.
    return std::to_string(std::get<unsigned>(value));
}

bool SimplyTypedMap::toInt(const Wert& value, int& result) {
    if (const auto* number = std::get_if<int>(&value)) {
        result = *number;
        return true;
    }
    if (const auto* number = std::get_if<unsigned>(&value)) {
        // Checked before the cast: 2147483648 has no int counterpart and is refused, while
        // 2147483647 passes.
        if (*number > static_cast<unsigned>(std::numeric_limits<int>::max())) {
            return false;
        }
        result = static_cast<int>(*number);
        return true;
    }
    return parseWhole(std::get<std::string>(value), result);
}

bool SimplyTypedMap::toUnsigned(const Wert& value, unsigned& result) {
    if (const auto* number = std::get_if<unsigned>(&value)) {
        result = *number;
        return true;
    }
    if (const auto* number = std::get_if<int>(&value)) {
        // Without this check -1 would turn into the largest unsigned value.
        if (*number < 0) {
            return false;
        }
        result = static_cast<unsigned>(*number);
        return true;
    }
    return parseWhole(std::get<std::string>(value), result);
}

} // namespace tarq::print2
