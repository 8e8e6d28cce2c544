#pragma once

#include <string>

#include <xercesc/util/XercesDefs.hpp>

namespace tarq::qov2 {

// A whole number of a Feld (lfdNr, index) as the reader keeps it until the field is stored. Most
// are written plainly, as "1" or "12": such a number is read straight from the parser's text and
// needs no text of its own, since its text is the number written out. Every other text ("01",
// "+1", " 1", a letter, a number of ten digits or more) is kept as its UTF-8 text and converted
// when the field is stored, as every text was before: the same value, the same refusals.
class FeldZahl {
public:
    // Plain: digits only, no sign, no leading 0 (but "0" itself), at most this many digits, so
    // that the number is within int whatever its digits.
    static constexpr int MAX_SCHLICHTE_ZIFFERN = 9;

    // Takes the number of a plain zero-terminated text and answers true; answers false and keeps
    // everything as it was for any other text (and for null), which the caller then keeps with
    // setzeText.
    bool liesSchlicht(const XMLCh* text) {
        if (text == nullptr) {
            return false;
        }
        int wert = 0;
        int ziffern = 0;
        for (; text[ziffern] != 0; ++ziffern) {
            const unsigned ziffer = static_cast<unsigned>(text[ziffern]) - u'0';
            if (ziffer > 9 || ziffern == MAX_SCHLICHTE_ZIFFERN || (ziffern == 1 && wert == 0)) {
                return false;
            }
            wert = wert * 10 + static_cast<int>(ziffer);
        }
        if (ziffern == 0) {
            return false;
        }
        wert_ = wert;
        schlicht_ = true;
        return true;
    }
    // The text of a number that is not plain; the storage of the text is kept from use to use.
    std::string& setzeText() {
        schlicht_ = false;
        text_.clear();
        return text_;
    }
    // No number given: the empty text.
    void clear() { setzeText(); }
    // Takes the number of the other, its text only when it has one.
    void uebernimm(const FeldZahl& andere) {
        schlicht_ = andere.schlicht_;
        if (schlicht_) {
            wert_ = andere.wert_;
        } else {
            text_ = andere.text_;
        }
    }

    // The number as tarq::util::toInt reads the text; throws as it does.
    int wert() const;
    // The text as given.
    std::string text() const;

private:
    std::string text_;
    int wert_ = 0;
    bool schlicht_ = false;
};

} // namespace tarq::qov2
