#pragma once

#include <string>
#include <string_view>

namespace vindelrules_39_0 {

// A text value of a rule, with what was known about the field it came from:
// whether the field was empty and whether its content is not evaluable.
class QOVString {
public:
    // The empty text marked as an empty field.
    static const QOVString LEER;
    // The empty text marked as not evaluable.
    static const QOVString NICHT_AUSWERTBAR;

    QOVString(std::string wert, bool leer, bool nichtAuswertbar);
    virtual ~QOVString();
    QOVString(const QOVString&) = default;
    QOVString& operator=(const QOVString&) = default;

    // Texts joined; empty only when both are; not evaluable when either is.
    QOVString operator+(const QOVString& b) const;
    // Texts joined; empty only when this is empty and text is ""; not evaluable as this.
    QOVString operator+(std::string_view text) const;
    // The texts alone are compared (byte-wise); the flags are not looked at.
    bool operator==(const QOVString& b) const { return wert == b.wert; }
    bool operator<(const QOVString& b) const { return wert < b.wert; }

    // The text has no characters, whatever the empty flag says.
    bool istWertLeer() const { return wert.empty(); }
    const std::string& getWert() const { return wert; }
    bool istLeer() const { return leer; }
    bool istNichtAuswertbar() const { return nichtAuswertbar; }

private:
    std::string wert;
    bool leer;
    bool nichtAuswertbar;
};

} // namespace vindelrules_39_0
