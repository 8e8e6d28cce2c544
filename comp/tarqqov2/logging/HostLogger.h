#pragma once

#include "hostiface/IHostLogger.h"

#include <charconv>
#include <cstddef>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace tarq::qov2 {

// The host's logger, fetched anew on every call (the host may replace it), or null when the
// host offers none. The factory is looked up once per process.
plugin2::iface::IHostLogger* getLogger();

namespace logzeile {

template <typename T>
inline constexpr bool istZeichen =
    std::is_same_v<T, char> || std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char> ||
    std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> || std::is_same_v<T, char16_t> ||
    std::is_same_v<T, char32_t>;

// Whole numbers that a stream writes as their digits (bool and the character types it does not).
template <typename T>
inline constexpr bool istGanzzahl = std::is_integral_v<T> && !std::is_same_v<T, bool> && !istZeichen<T>;

template <typename T>
inline constexpr bool istText =
    std::is_convertible_v<const T&, std::string_view> && !std::is_null_pointer_v<T>;

// Whether the part can be appended without a stream: a text (a null pointer is left to the
// stream, which refuses it) or a whole number.
template <typename T> bool direkt(const T& teil) {
    if constexpr (std::is_pointer_v<T>) {
        return teil != nullptr;
    } else {
        return istText<T> || istGanzzahl<T>;
    }
}

// The room a part takes at most: a text its length, a number its longest digits and sign.
template <typename T> std::size_t hoechstensLang(const T& teil) {
    if constexpr (istGanzzahl<T>) {
        return 48;
    } else {
        return std::string_view(teil).size();
    }
}

template <typename T> void haengeAn(std::string& text, const T& teil) {
    if constexpr (istGanzzahl<T>) {
        char ziffern[48];
        const auto ergebnis = std::to_chars(ziffern, ziffern + sizeof ziffern, teil);
        text.append(ziffern, ergebnis.ptr);
    } else {
        text.append(std::string_view(teil));
    }
}

} // namespace logzeile

// Writes one log line at the level: the parts are put together in the classic "C" locale
// (numbers without digit grouping). Without a host logger nothing is composed or written. Lines
// of texts and whole numbers only, the usual ones, are put together without a stream (digits
// from std::to_chars are those of the classic locale); the module writes a few dozen lines a
// job, most of which the host drops.
template <typename... Teile> void logZeile(int level, const Teile&... teile) {
    plugin2::iface::IHostLogger* logger = getLogger();
    if (logger == nullptr) {
        return;
    }
    if constexpr ((... && (logzeile::istText<Teile> || logzeile::istGanzzahl<Teile>))) {
        if ((... && logzeile::direkt(teile))) {
            std::string text;
            text.reserve((std::size_t{0} + ... + logzeile::hoechstensLang(teile)));
            (logzeile::haengeAn(text, teile), ...);
            logger->log(level, text);
            return;
        }
    }
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.exceptions(std::ios::failbit | std::ios::badbit);
    (text << ... << teile);
    logger->log(level, text.str());
}

// Writes "{{ Einstieg >>name<<" when built and "}} Ausstieg >>name<<" when left, also when left
// by an exception, both at the caller's level. The name must outlive the scope.
class TraceScope {
public:
    // To the host's logger of the moment (getLogger).
    TraceScope(int level, const char* name);
    // To the given logger, which must outlive the scope; none when null.
    TraceScope(plugin2::iface::IHostLogger* logger, int level, const char* name);
    ~TraceScope();
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    plugin2::iface::IHostLogger* logger;
    int level;
    const char* name;
};

} // namespace tarq::qov2
