/*
 * Turns one validation run into a heading plus an XML text and hands both to the debug log when
 * the guard object is destroyed. The destructor asks ueberschrift for the heading and testfallText
 * for the record. testfallText collects everything in one growing string, and the values and paths
 * it writes itself pass through the escaping helpers, so plain text from the data cannot end an
 * attribute early. The input objects are read at destruction, not at construction, so the record
 * shows the findings as they stand at that moment.
 */
#include "vindelrules/run/TestfallAusgabe.h"

#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/interfaces/IDaten.h"
#include "vindelrules/interfaces/IDatenIterator.h"
#include "vindelrules/interfaces/IErgebnis.h"
#include "vindelrules/interfaces/ILogger.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/run/ErgebnisWrapper.h"
#include "vindelrules/run/XmlMaskierung.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <set>
#include <string>

namespace vindelrules_39_0 {

namespace {

// Stands in for the XML when building the record throws.
const char* const KEINE_AUSGABE = "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ";

// Length of the UTF-8 sequence that starts at position i, 0 when the bytes there
// are no valid sequence (bad lead byte, bad or missing continuation byte,
// overlong form, surrogate, beyond U+10FFFF).
std::size_t utf8Laenge(const std::string& text, std::size_t i) {
    // The cast matters because char may be signed: without it a byte such as 0xC3 would be
    // negative and fail the range checks below. Position i must lie inside the text.
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = b(i);
    std::size_t n = 0;
    unsigned long cp = 0;
    if (c < 0x80)
        return 1;
    // Two-byte leads start at C2, since C0 and C1 could only begin overlong forms. The mask keeps
    // the payload bits: C3 A4 gives 3, then (3 << 6) | 0x24 = U+00E4.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        // A lead above F4 would encode more than U+10FFFF, so the range ends there.
        n = 4;
        cp = c & 0x07;
    } else {
        // Stray continuation bytes (80 to BF), C0, C1 and F5 to FF cannot start a sequence.
        return 0;
    }
    // Must come before the loop, which reads up to i + n - 1; a sequence cut off at the end of the
    // text counts as invalid.
    if (i + n > text.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte contributes six bits: E2 82 AC runs from 2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Smallest code point that needs this length. E0 80 AF decodes to 0x2F, below 0x800, and is
    // refused as overlong. Two-byte forms need no such test because the lead range already
    // excludes theirs.
    const unsigned long minimum = n == 3 ? 0x800 : 0x10000;
    if (n > 2 && cp < minimum)
        return 0;
    // U+FFFE and U+FFFF are well-formed UTF-8, but XML 1.0 does not allow them as characters, so
    // they are refused together with the surrogates.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF || cp == 0xFFFE || cp == 0xFFFF)
        return 0;
    return n;
}

// A setting key as attribute name: characters that an XML name cannot hold become "_".
std::string attributName(const std::string& schluessel) {
    // Works byte by byte and accepts ASCII only, so a two-byte UTF-8 letter becomes "__".
    // Different keys can end up with the same name, for example "a b" and "a_b"; testfallText has
    // to deal with that.
    std::string name;
    for (const char c : schluessel) {
        const bool buchstabe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        // Allowed inside an XML name but not as its first character, hence the test for a
        // non-empty name below: "1.a" becomes "_.a".
        const bool sonst = (c >= '0' && c <= '9') || c == '-' || c == '.';
        name += (buchstabe || (sonst && !name.empty())) ? c : '_';
    }
    // An attribute cannot go without a name, so an empty key still yields one.
    return name.empty() ? std::string("_") : name;
}

// Appends one attribute with its leading blank. Only the value is escaped; the name goes out as it
// is, so it must already be a valid XML name, either a literal or a result of attributName.
void attribut(std::string& aus, const char* name, const std::string& wert) {
    aus += ' ';
    aus += name;
    aus += "=\"";
    aus += testfallAttributWert(wert);
    aus += '"';
}

std::string pfadText(const IIdentifier& feld) {
    return testfallPfadText(feld.getName(), feld.getIndices(), feld.getUsb());
}

} // namespace

// Masks the special characters first and replaces control characters and bad bytes afterwards. The
// order matters: masking last would also escape the "&" of the references added here, turning
// "&#10;" into "&amp;#10;".
std::string testfallAttributWert(const std::string& text) {
    const std::string maskiert = maskiereFuerXml(text);
    std::string aus;
    aus.reserve(maskiert.size());
    std::size_t i = 0;
    while (i < maskiert.size()) {
        const char c = maskiert[i];
        if (c == '\t' || c == '\n' || c == '\r') {
            // Kept as character references: a literal one would be normalised to a blank.
            aus += "&#" + std::to_string(static_cast<int>(c)) + ";";
            ++i;
            continue;
        }
        const std::size_t n = utf8Laenge(maskiert, i);
        if (n == 0 || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            aus += '?';
            ++i;
            continue;
        }
        aus.append(maskiert, i, n);
        i += n;
    }
    return aus;
}

// Writes the USB in the leading brackets, splits the name at "/", and then spreads the indices
// over the segments in one of three ways, depending on how many there are of each.
std::string testfallPfadText(const std::string& name, const std::vector<int>& indices, int usb) {
    std::string aus = "/[";
    if (usb != ReservierterIndex::KEIN_USB)
        aus += std::to_string(usb);
    aus += "]";
    // A position without an index gives empty brackets instead of reading past the end.
    const auto index = [&](std::size_t i) {
        return i < indices.size() ? std::to_string(indices[i]) : std::string();
    };
    std::vector<std::string> segmente;
    if (!name.empty()) {
        std::size_t start = 0;
        while (true) {
            const std::size_t ende = name.find('/', start);
            // Empty parts are kept, so "A//B" yields three segments; only an empty first one is
            // removed below.
            segmente.push_back(
                name.substr(start, ende == std::string::npos ? std::string::npos : ende - start));
            if (ende == std::string::npos)
                break;
            start = ende + 1;
        }
        // The empty text before a leading "/"; a name without one keeps its first segment.
        if (segmente.front().empty())
            segmente.erase(segmente.begin());
    }
    const std::size_t k = indices.size();
    const std::size_t s = segmente.size();
    const auto teil = [&](const std::string& segment, const std::string& indexText) {
        aus += '/';
        aus += segment;
        aus += '[';
        aus += indexText;
        aus += ']';
    };
    // One index per segment: they are paired in order.
    if (k == s && k >= 2) {
        for (std::size_t i = 0; i < s; ++i)
            teil(segmente[i], index(i));
    } else if (k == 2 && s >= 2) {
        // Two indices for a longer path belong to the first and the last segment; the levels
        // between get empty brackets.
        teil(segmente[0], index(0));
        for (std::size_t i = 1; i + 1 < s; ++i)
            teil(segmente[i], std::string());
        teil(segmente[s - 1], index(1));
    } else {
        // Everything else is filled from the left up to the longer of the two lists. /A/B/C with
        // the single index 7 gives /A[7]/B[]/C[], and A with 1 and 2 gives /A[1]/[2]. Without name
        // and indices nothing is added.
        for (std::size_t i = 0; i < std::max(s, k); ++i)
            teil(i < s ? segmente[i] : std::string(), index(i));
    }
    return aus;
}

// The set of changed fields and the conditions are copied, but the set holds pointers, so the
// identifiers behind it must outlive this object just like the other borrowed objects.
TestfallAusgabe::TestfallAusgabe(const ErgebnisWrapper* ergebnis, const IDaten* daten,
                                 const IdentifierMenge& geaenderteFelder,
                                 const ApplikationsBedingungen& bedingungen, const ValidierungsModus* modus,
                                 ILogger* logger, const IMetaDataValidierung* metaDaten, bool checkAll)
    : ergebnis(ergebnis), daten(daten), geaenderteFelder(geaenderteFelder), bedingungen(bedingungen),
      modus(modus), logger(logger), metaDaten(metaDaten), checkAll(checkAll) {}

TestfallAusgabe::~TestfallAusgabe() {
    try {
        // Tested first so that a run without debug output does not pay for building the text.
        if (logger == nullptr || !logger->isDebugEnabled())
            return;
        std::string kopf;
        std::string text;
        // The inner block keeps a failure while building from losing the log entry: the heading,
        // if it was finished, is still written with the replacement text. Exceptions from the
        // logger itself end in the outer block.
        try {
            kopf = ueberschrift();
            text = testfallText();
        } catch (...) {
            text = KEINE_AUSGABE;
        }
        logger->debug(kopf + text);
    } catch (...) {
        // Runs during unwinding: nothing may leave.
    }
    metaDaten = nullptr;
}

std::string TestfallAusgabe::ueberschrift() const {
    // Without metadata the brackets stay empty and the record is still written.
    if (metaDaten == nullptr)
        return "Validierungsergebnis (): ";
    return "Validierungsergebnis (" + metaDaten->getAnwendung() + "_" + metaDaten->getDatenart() + "_" +
           (metaDaten->istVZbasiert() ? metaDaten->getVZ() : metaDaten->getAppVersion()) + " " +
           metaDaten->getVersion() + "): ";
}

std::string TestfallAusgabe::testfallText() const {
    std::string x = "<Testfall";
    attribut(x, "aktiv", "ja");
    attribut(x, "nr", "0");
    attribut(x, "beschreibung", "");
    attribut(x, "methodName", checkAll ? "checkAll" : "check");
    x += ">";
    // The changed fields drive only the partial check, so a full check lists none.
    if (!checkAll) {
        for (const IIdentifier* feld : geaenderteFelder) {
            x += "<Feld";
            attribut(x, "name", pfadText(*feld));
            x += "/>";
        }
    }
    for (const auto& bedingung : bedingungen) {
        x += "<ApplBed";
        attribut(x, "appl", bedingung.first);
        x += "/>";
    }
    // The element is left out entirely when there are no settings.
    if (modus != nullptr && !modus->darstellung.istLeer()) {
        x += "<DarstellungsInfo";
        // A key given for several fields would repeat the attribute: the first entry in
        // map order (the one for all fields, when there is one) is written.
        std::set<std::string> geschrieben;
        for (const auto& [schluessel, wert] : modus->darstellung.eintraege()) {
            const std::string name = attributName(schluessel.first);
            if (geschrieben.insert(name).second)
                attribut(x, name.c_str(), wert);
            // The warning depends only on the key naming a field, so it also appears for an entry
            // whose attribute was skipped as a repeat.
            if (!schluessel.second.empty() && logger != nullptr)
                logger->warn(
                    "Die DarstellungsInformation '" + schluessel.first + "' wurde fuer das Feld '" +
                    schluessel.second +
                    "' definiert. Es wird nicht erwartet, dass eine Darstellungsinformation fuer nur ein "
                    "Feld definiert ist.");
        }
        x += " />";
    }
    // Inserted without escaping because it has to bring its own markup.
    if (modus != nullptr)
        x += modus->alsText();
    x += "<Daten>";
    if (daten != nullptr) {
        // The iterator belongs to this block and is released even if an append throws. A null
        // iterator leaves the element empty. Only the paths are recorded, not the field values.
        const std::unique_ptr<IDatenIterator> it(daten->createIterator());
        for (; it != nullptr && it->hasNext(); it->next()) {
            x += "<Feld";
            attribut(x, "name", pfadText(it->getIdentifier()));
            x += "/>";
        }
    }
    x += "</Daten><Ergebnis>";
    if (ergebnis != nullptr) {
        for (const auto& eintrag : ergebnis->getEintraege()) {
            x += "<Fehler";
            attribut(x, "name", pfadText(eintrag.feld));
            attribut(x, "meldungsart", eintrag.istFehler ? "Fehler" : "Hinweis");
            attribut(x, "id", eintrag.fehlerId);
            attribut(x, "regel", eintrag.regel);
            // Every category other than KATEGORIE_WERT_FEHLER is written as an omission.
            attribut(x, "kategory",
                     eintrag.kategorie == KATEGORIE_WERT_FEHLER ? "WERT_FEHLER" : "AUSLASSUNGS_FEHLER");
            attribut(x, "fehlerText", eintrag.text);
            x += "/>";
        }
    }
    x += "</Ergebnis></Testfall>";
    return x;
}

} // namespace vindelrules_39_0
