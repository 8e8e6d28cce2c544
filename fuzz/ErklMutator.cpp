/*
 * Changes the text of a declaration document in ways that keep its outline recognisable: numbers,
 * indices, dates, texts and whole elements are exchanged, copied, moved or removed. It works by
 * plain string search, not with an XML parser, so it also takes documents that are no longer
 * well-formed. Each mutation first collects byte positions, then draws one and edits the string
 * there. The choices come from the generator passed in. A mutation that finds no place to work on
 * returns false and leaves the text as it was; true means that an edit was made, though the value
 * drawn may equal the old one.
 */
#include "ErklMutator.h"

#include <array>
#include <string_view>
#include <vector>

namespace erkl_fuzz {

namespace {

// The module's field numbers and paths, in the order of its field table.
struct Feldzeile {
    const char* nummer;
    const char* pfad;
};
// Only the fourth and fifth column of the table are used; the variadic parameter swallows whatever
// follows them. A column added at the end needs no change here, one put before the path does.
constexpr Feldzeile FELDER[] = {
#define FELD(intern, vordruckPflicht, pflicht, name, pfad, ...) {name, pfad},
#include "tarq_50_2020/Felder.def"
#undef FELD
};

// clang-format off
// Values of one shape; each a text as it stands in the document (escaped where it must be).
constexpr const char* ZAHLEN[] = {
    "0",     "1",        "-1",     "0,00",   "1234,56", "-1234,56", "1.234,56", "1234.56",
    "12,",   ",5",       "+5",     " 5",     "5 ",      "1e3",      "00012",    "-0",
    "0,001", "99999999999,99", "999999999999999999999", "-999999999999999999999,99"};
// Real days stand beside impossible ones: 20200229 exists, 20210229 does not, since 2021 is no
// leap year. 2021031 and 202103150 are one digit too short and one too long.
constexpr const char* DATEN[] = {"20210315", "20201231", "20200229", "20210229", "00000000", "99991231",
                                 "31.12.2020", "01.01.2020", "29.02.2021", "2020-12-31", "2020", "202012",
                                 "1.1.2020", "31122020", "2021031", "202103150", ""};
constexpr const char* ZEITEN[] = {"101500", "235959", "240000", "000000", "9999", "1015", "10150000", ""};
// 2147483647 and -2147483648 are the bounds of a 32-bit int, and 2147483648 is the first value
// above them. The signs, blanks and leading zeros show how strictly a number is read.
constexpr const char* INDIZES[] = {"1",   "01",  "2",          "02",         "9",           "09",
                                   "10",  "12",  "99",         "0",          "00",          "-1",
                                   "100", "999", "2147483647", "2147483648", "-2147483648", "+1",
                                   " 1",  "1 ",  "1x",         "",           "007"};
constexpr const char* USBS[] = {"1", "2",          "3",           "-2", "-1", "0", "99999", "100000",
                                "2147483647", "-2147483648", "x", "",   " 3"};
// Pieces a value may hold: escapes, white space that the parser normalises, characters outside
// ASCII, broken UTF-8, characters XML 1.0 forbids (readable only under XML 1.1) and text that
// would mean something to a template or a shell.
constexpr const char* ZEICHEN[] = {
    "&amp;",  "&lt;",       "&gt;",     "&quot;",       "&apos;",   "&#9;",     "&#10;",    "&#13;",
    "&#xD;&#xA;", "&#x85;", "\xC2\x85", "\xE2\x80\xA8", "&#x2028;", "&#1;",     "&#x1F;",   "&#127;",
    "\x7F",   "\xC3\xA4",   "\xC3",     "\xFF",         "\xEF\xBF\xBE", "&#xFFFE;", " ",    "  ",
    "\t",     "]]>",        "%s",       "${x}",         "{{x}}",    "\\",       "$(id)",    "\xF0\x9F\x98\x80"};
// The pieces differ in how many bytes make one character: \xC3\xA4 has two bytes and &#228; six
// for the same letter, so a length in bytes and one in characters come apart.
constexpr const char* LANGE_TEILE[] = {"x", "\xC3\xA4", "&amp;", "Muster ", "&#228;", "\xE2\x82\xAC", "1"};
// Lengths in bytes of document text, before the parser resolves references. Neighbours such as 29,
// 30 and 31 give texts on both sides of a length.
constexpr std::size_t LAENGEN[] = {29, 30, 31, 45, 46, 50, 51, 255, 256, 1000, 4000};

// Enumerated attributes and their values, right or wrong.
struct Aufzaehlung {
    const char* attribut;
    // All six slots must be filled: aendereAufzaehlung draws from the whole array and builds a
    // std::string from the pick, and a shorter row would leave null pointers at its end.
    std::array<const char*, 6> werte;
};
constexpr Aufzaehlung AUFZAEHLUNGEN[] = {
    {"unterfallart", {"50", "10", "", "5O", "050", "99"}},
    {"ordNrArt", {"S", "O", "X", "", "s", "SO"}},
    {"vorgang", {"01", "04", "02", "", "1", "001"}},
    {"bescheid", {"ja", "nein", "", "JA", "j", "nein "}},
    {"version", {"1", "2", "11", "", "0", "3"}},
    {"id", {"F", "", "X", "f", "FF", "B"}},
};

// Elements of the Vorsatz and the header that hold texts, dates or times.
constexpr const char* TEXTELEMENTE[] = {"AbsName", "AbsStr",          "AbsOrt",       "AbsPlz",
                                        "Copyright", "NutzdatenTicket", "ProduktName", "DatenLieferant",
                                        "StNr",    "Empfaenger",      "TeleNummer",   "ID"};
constexpr const char* DATUMSELEMENTE[] = {"Erstelldatum", "Zeitraum"};

// clang-format on

struct Stelle {
    // A byte offset into the very string that was searched. It holds only until that string is
    // edited in front of it or inside it.
    std::size_t anfang;
    std::size_t laenge;
};

template <class T, std::size_t N> const T& waehle(const T (&werte)[N], Zufall& zufall) {
    return werte[std::uniform_int_distribution<std::size_t>(0, N - 1)(zufall)];
}

// The list must not be empty, since size() - 1 would wrap round to a huge bound; the callers check
// this first. The result refers into the list, which therefore has to outlive it.
const Stelle& waehle(const std::vector<Stelle>& stellen, Zufall& zufall) {
    return stellen[std::uniform_int_distribution<std::size_t>(0, stellen.size() - 1)(zufall)];
}

// Both ends are included: zahl(3, zufall) gives 0 to 3, so a test for 0 succeeds one time in four.
std::size_t zahl(std::size_t bis, Zufall& zufall) {
    return std::uniform_int_distribution<std::size_t>(0, bis)(zufall);
}

bool istLeer(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The values of the attribute name="..." (or '...') wherever it stands after white space.
std::vector<Stelle> attributwerte(const std::string& text, std::string_view name) {
    std::vector<Stelle> stellen;
    for (std::size_t p = text.find(name); p != std::string::npos; p = text.find(name, p + 1)) {
        const std::size_t gleich = p + name.size();
        // The white space before the name rules out hits inside a longer name, and the size check
        // has to come before text[gleich] is read. An attribute with blanks around its equals sign
        // is not found.
        if (p == 0 || !istLeer(text[p - 1]) || gleich + 1 >= text.size() || text[gleich] != '=' ||
            (text[gleich + 1] != '"' && text[gleich + 1] != '\'')) {
            continue;
        }
        // The value ends at the same kind of quote that opened it, so the other kind may occur
        // inside. In ' nr="12"' the name is at 1, the equals sign at 3 and the closing quote at 7,
        // which gives offset 5 and length 7 - 3 - 2 = 2.
        const std::size_t ende = text.find(text[gleich + 1], gleich + 2);
        if (ende != std::string::npos) {
            stellen.push_back({gleich + 2, ende - gleich - 2});
        }
    }
    return stellen;
}

// The contents of the elements <name>...</name> that hold no other element.
std::vector<Stelle> elementinhalte(const std::string& text, std::string_view name) {
    std::vector<Stelle> stellen;
    const std::string anfang = "<" + std::string(name) + ">";
    const std::string ende = "</" + std::string(name) + ">";
    for (std::size_t p = text.find(anfang); p != std::string::npos; p = text.find(anfang, p + 1)) {
        const std::size_t inhalt = p + anfang.size();
        const std::size_t schluss = text.find(ende, inhalt);
        // The first '<' after the start tag must be the end tag itself, which rules out child
        // elements, comments and CDATA sections. An empty element passes with length 0 and can
        // still receive text.
        if (schluss != std::string::npos && text.find('<', inhalt) == schluss) {
            stellen.push_back({inhalt, schluss - inhalt});
        }
    }
    // An element with attributes (Empfaenger id="F") has its content after the start tag's end.
    const std::string mitAttributen = "<" + std::string(name) + " ";
    for (std::size_t p = text.find(mitAttributen); p != std::string::npos;
         p = text.find(mitAttributen, p + 1)) {
        const std::size_t inhalt = text.find('>', p);
        // A self-closing element has no content to replace. Without this check the search would
        // run on into whatever follows it.
        if (inhalt == std::string::npos || text[inhalt - 1] == '/') {
            continue;
        }
        const std::size_t schluss = text.find(ende, inhalt);
        if (schluss != std::string::npos && text.find('<', inhalt) == schluss) {
            stellen.push_back({inhalt + 1, schluss - inhalt - 1});
        }
    }
    return stellen;
}

// The whole elements <name .../> and <name ...>...</name>, not nested in each other.
std::vector<Stelle> elemente(const std::string& text, std::string_view name) {
    std::vector<Stelle> stellen;
    const std::string anfang = "<" + std::string(name);
    const std::string ende = "</" + std::string(name) + ">";
    for (std::size_t p = text.find(anfang); p != std::string::npos; p = text.find(anfang, p + 1)) {
        const std::size_t nach = p + anfang.size();
        // The name must end here, otherwise a search for one element would also hit those whose
        // names merely begin the same way.
        if (nach >= text.size() || !(istLeer(text[nach]) || text[nach] == '>' || text[nach] == '/')) {
            continue;
        }
        const std::size_t tagEnde = text.find('>', nach);
        if (tagEnde == std::string::npos) {
            // With no '>' left in the text, no later start tag can be complete either.
            break;
        }
        std::size_t schluss = tagEnde + 1;
        if (text[tagEnde - 1] != '/') {
            const std::size_t e = text.find(ende, tagEnde);
            if (e == std::string::npos) {
                // The search goes on without an end tag, because a later element of this name may
                // still close itself.
                continue;
            }
            schluss = e + ende.size();
        }
        stellen.push_back({p, schluss - p});
        // Together with the loop's p + 1 the search resumes right behind this element. The results
        // are therefore in document order and never overlap, which verschiebeFeld relies on.
        p = schluss - 1;
    }
    return stellen;
}

// Positions behind the replaced stretch shift when the new text has another length, so lists
// collected before the call must not be used for a further edit.
void ersetze(std::string& text, const Stelle& stelle, std::string_view neu) {
    text.replace(stelle.anfang, stelle.laenge, neu);
}

// Replaces one value of the attribute by what neu gives; false without such an attribute.
template <class Neu> bool ersetzeAttribut(std::string& text, std::string_view name, Zufall& zufall, Neu neu) {
    const std::vector<Stelle> stellen = attributwerte(text, name);
    if (stellen.empty()) {
        return false;
    }
    ersetze(text, waehle(stellen, zufall), neu());
    return true;
}

std::string feldnummer(Zufall& zufall) {
    const Feldzeile& feld = waehle(FELDER, zufall);
    // Eight equally likely outcomes, of which 6 and 7 both reach the default, so that a known
    // number stays the most frequent result.
    switch (zahl(7, zufall)) {
    case 0:
        // A path where the number belongs: the reader looks it up as a number.
        return feld.pfad;
    case 1:
        return std::string(feld.pfad).substr(1);
    case 2:
        // Unknown to the metadata, but its last segment is a known number.
        return std::string("x/y/") + feld.nummer;
    case 3:
        // Gives -100000 to -999999, a negative number with six digits; the next case gives 1000000
        // to 9999999, always seven digits.
        return "-" + std::to_string(100000 + zahl(899999, zufall));
    case 4:
        return std::to_string(1000000 + zahl(8999999, zufall));
    case 5:
        return std::string(feld.nummer) + (zahl(1, zufall) == 0 ? "" : " ");
    default:
        return feld.nummer;
    }
}

std::string zahlwert(Zufall& zufall) {
    // Two times in three a value from the table, otherwise random digits: one to twenty of them,
    // leading zeros included. Twenty digits are more than a signed 64-bit integer can hold.
    if (zahl(2, zufall) != 0) {
        return waehle(ZAHLEN, zufall);
    }
    std::string ziffern = zahl(3, zufall) == 0 ? "-" : "";
    const std::size_t stellen = 1 + zahl(19, zufall);
    for (std::size_t i = 0; i < stellen; ++i) {
        ziffern += static_cast<char>('0' + zahl(9, zufall));
    }
    if (zahl(1, zufall) == 0) {
        // Starting at 10 keeps the decimals at exactly two digits, from 10 to 99.
        ziffern += "," + std::to_string(10 + zahl(89, zufall));
    }
    return ziffern;
}

std::string langerText(Zufall& zufall) {
    const std::string teil = waehle(LANGE_TEILE, zufall);
    const std::size_t laenge = waehle(LAENGEN, zufall);
    std::string text;
    // Whole pieces are appended, so no reference or UTF-8 sequence is cut, and the result may
    // exceed the drawn length: "Muster " has 7 bytes and reaches 35 for a length of 30.
    while (text.size() < laenge) {
        text += teil;
    }
    return text;
}

// Every value of a field, and every text of the Vorsatz and the header.
std::vector<Stelle> werte(const std::string& text) {
    std::vector<Stelle> stellen = attributwerte(text, "wert");
    for (const char* name : TEXTELEMENTE) {
        const std::vector<Stelle> inhalte = elementinhalte(text, name);
        stellen.insert(stellen.end(), inhalte.begin(), inhalte.end());
    }
    return stellen;
}

// The new text goes in as it stands, without escaping, so the caller must pass it in the form it
// should have in the document.
bool ersetzeWert(std::string& text, Zufall& zufall, const std::string& neu) {
    const std::vector<Stelle> stellen = werte(text);
    if (stellen.empty()) {
        return false;
    }
    ersetze(text, waehle(stellen, zufall), neu);
    return true;
}

bool ersetzeDatum(std::string& text, Zufall& zufall) {
    // Every field value is a candidate, whatever the field's type, so dates also land in fields
    // meant for numbers or texts.
    std::vector<Stelle> stellen = attributwerte(text, "wert");
    for (const char* name : DATUMSELEMENTE) {
        const std::vector<Stelle> inhalte = elementinhalte(text, name);
        stellen.insert(stellen.end(), inhalte.begin(), inhalte.end());
    }
    const std::vector<Stelle> zeiten = elementinhalte(text, "Erstellzeit");
    // Where the document has an Erstellzeit, one call in four changes a time instead of a date.
    if (!zeiten.empty() && zahl(3, zufall) == 0) {
        ersetze(text, waehle(zeiten, zufall), waehle(ZEITEN, zufall));
        return true;
    }
    if (stellen.empty()) {
        return false;
    }
    ersetze(text, waehle(stellen, zufall), waehle(DATEN, zufall));
    return true;
}

bool fuegeZeichenEin(std::string& text, Zufall& zufall) {
    const std::vector<Stelle> stellen = werte(text);
    if (stellen.empty()) {
        return false;
    }
    const Stelle& stelle = waehle(stellen, zufall);
    // The offset may equal the length, which appends behind the last character. It counts bytes,
    // so the piece can also land inside a reference or a multi-byte character and break it.
    text.insert(stelle.anfang + zahl(stelle.laenge, zufall), waehle(ZEICHEN, zufall));
    return true;
}

// A copy of a Feld element as the next row: its index changed.
bool neueZeile(std::string& text, Zufall& zufall) {
    const std::vector<Stelle> felder = elemente(text, "Feld");
    if (felder.empty()) {
        return false;
    }
    const Stelle& feld = waehle(felder, zufall);
    std::string kopie = text.substr(feld.anfang, feld.laenge);
    // Searched in the copy, so that the position fits the copy and the original element keeps its
    // index.
    const std::vector<Stelle> index = attributwerte(kopie, "index");
    if (index.empty()) {
        return false;
    }
    // Three times in four an index from 1 to 13, otherwise from 1 to 121. It may repeat one that
    // exists already, which yields a duplicate row.
    ersetze(kopie, index.front(), std::to_string(1 + zahl(zahl(3, zufall) == 0 ? 120 : 12, zufall)));
    text.insert(feld.anfang + feld.laenge, "\n" + kopie);
    return true;
}

// A copy of a whole form instance (NDS Vordruck, with another lfdNr) or Untersachbereich (EDS Usb,
// with another nr).
bool neueGruppe(std::string& text, Zufall& zufall) {
    const bool vordruck = zahl(1, zufall) == 0;
    const std::vector<Stelle> gruppen = elemente(text, vordruck ? "Vordruck" : "Usb");
    if (gruppen.empty()) {
        return false;
    }
    const Stelle& gruppe = waehle(gruppen, zufall);
    std::string kopie = text.substr(gruppe.anfang, gruppe.laenge);
    const std::vector<Stelle> nummer =
        attributwerte(kopie.substr(0, kopie.find('>')), vordruck ? "lfdNr" : "nr");
    if (nummer.empty()) {
        return false;
    }
    ersetze(kopie, nummer.front(), std::to_string(1 + zahl(vordruck ? 5 : 20, zufall)));
    text.insert(gruppe.anfang + gruppe.laenge, "\n" + kopie);
    return true;
}

// Gives a Feld without content a Kz of its own (NDS), or changes an Untersachbereich number.
bool aendereUsb(std::string& text, Zufall& zufall) {
    // Three ways are tried in turn: half the time an empty Feld gets a Kz, otherwise or without
    // such a Feld a usb attribute changes, and only when there is none the nr of a Usb element.
    if (zahl(1, zufall) == 0) {
        std::vector<Stelle> leere;
        for (const Stelle& feld : elemente(text, "Feld")) {
            if (text.compare(feld.anfang + feld.laenge - 2, 2, "/>") == 0) {
                leere.push_back(feld);
            }
        }
        if (!leere.empty()) {
            const Stelle& feld = waehle(leere, zufall);
            // Only the closing "/>" is replaced: <Feld nr="1"/> becomes <Feld nr="1"><Kz
            // usb="2"/></Feld>.
            text.replace(feld.anfang + feld.laenge - 2, 2,
                         std::string("><Kz usb=\"") + waehle(USBS, zufall) + "\"/></Feld>");
            return true;
        }
    }
    if (ersetzeAttribut(text, "usb", zufall, [&] { return std::string(waehle(USBS, zufall)); })) {
        return true;
    }
    std::vector<Stelle> usbNummern;
    for (const Stelle& usb : elemente(text, "Usb")) {
        // The search covers the text from its beginning to the end of this start tag, so the
        // positions hold for the whole text. The last hit is the element's own nr if it lies
        // behind the element's start; otherwise it belongs to an earlier element.
        const std::vector<Stelle> nr = attributwerte(text.substr(0, text.find('>', usb.anfang)), "nr");
        if (!nr.empty() && nr.back().anfang > usb.anfang) {
            usbNummern.push_back(nr.back());
        }
    }
    if (usbNummern.empty()) {
        return false;
    }
    ersetze(text, waehle(usbNummern, zufall), waehle(USBS, zufall));
    return true;
}

bool entferneFeld(std::string& text, Zufall& zufall) {
    const std::vector<Stelle> felder = elemente(text, "Feld");
    if (felder.empty()) {
        return false;
    }
    ersetze(text, waehle(felder, zufall), "");
    return true;
}

// Moves a Feld element before another one: into another form instance or Untersachbereich, or
// only into another place of the document order.
bool verschiebeFeld(std::string& text, Zufall& zufall) {
    const std::vector<Stelle> felder = elemente(text, "Feld");
    if (felder.size() < 2) {
        return false;
    }
    const Stelle von = waehle(felder, zufall);
    const Stelle nach = waehle(felder, zufall);
    if (von.anfang == nach.anfang) {
        return false;
    }
    const std::string feld = text.substr(von.anfang, von.laenge);
    // The edit further back comes first, so that the other position stays valid. With a Feld of 5
    // bytes at 10 and a target at 30, erasing first would move the target to 25.
    if (nach.anfang > von.anfang) {
        text.insert(nach.anfang, feld);
        text.erase(von.anfang, von.laenge);
    } else {
        text.erase(von.anfang, von.laenge);
        text.insert(nach.anfang, feld);
    }
    return true;
}

bool aendereAufzaehlung(std::string& text, Zufall& zufall) {
    // The attribute is drawn before the document is looked at, so the call fails when that one is
    // absent even if others are there. "version" also matches the version in an XML declaration.
    const Aufzaehlung& aufzaehlung = waehle(AUFZAEHLUNGEN, zufall);
    return ersetzeAttribut(text, aufzaehlung.attribut, zufall, [&] {
        return std::string(aufzaehlung.werte[zahl(aufzaehlung.werte.size() - 1, zufall)]);
    });
}

// Declares XML 1.1, under which a character reference may stand for a control character.
bool deklariereXml11(std::string& text, Zufall& zufall) {
    const std::string deklaration = "<?xml version=\"1.1\" encoding=\"UTF-8\"?>";
    if (text.compare(0, 5, "<?xml") == 0) {
        const std::size_t ende = text.find("?>");
        if (ende == std::string::npos) {
            return false;
        }
        // The old declaration is replaced as a whole, its encoding included.
        ersetze(text, {0, ende + 2}, deklaration);
    } else {
        text.insert(0, deklaration);
    }
    // Collected only now, since the new declaration has shifted the positions. Without any value
    // the changed declaration alone counts as the mutation.
    const std::vector<Stelle> stellen = werte(text);
    if (!stellen.empty()) {
        const Stelle& stelle = waehle(stellen, zufall);
        text.insert(stelle.anfang + zahl(stelle.laenge, zufall), zahl(1, zufall) == 0 ? "&#1;" : "&#x1F;");
    }
    return true;
}

} // namespace

bool mutiereGestalt(std::string& text, Zufall& zufall) {
    // Fourteen outcomes, two of them for field numbers. The bound and the cases belong together: a
    // further case needs a higher bound, or it is never drawn. The attribute "nr" is searched by
    // name alone and so includes the one of a Usb element.
    switch (zahl(13, zufall)) {
    case 0:
    case 1:
        return ersetzeAttribut(text, "nr", zufall, [&] { return feldnummer(zufall); });
    case 2:
        return ersetzeAttribut(text, zahl(1, zufall) == 0 ? "index" : "lfdNr", zufall,
                               [&] { return std::string(waehle(INDIZES, zufall)); });
    case 3:
        return neueZeile(text, zufall);
    case 4:
        return ersetzeWert(text, zufall, zahlwert(zufall));
    case 5:
        return ersetzeDatum(text, zufall);
    case 6:
        return ersetzeWert(text, zufall, langerText(zufall));
    case 7:
        return fuegeZeichenEin(text, zufall);
    case 8:
        return aendereUsb(text, zufall);
    case 9:
        return neueGruppe(text, zufall);
    case 10:
        return entferneFeld(text, zufall);
    case 11:
        return verschiebeFeld(text, zufall);
    case 12:
        return aendereAufzaehlung(text, zufall);
    default:
        return deklariereXml11(text, zufall);
    }
}

// Compares the whole path exactly; a bare field number or part of a path does not count.
bool istFeldpfad(const std::string& pfad) {
    for (const Feldzeile& feld : FELDER) {
        if (pfad == feld.pfad) {
            return true;
        }
    }
    return false;
}

// Puts a random Feld of the donor before a random Feld of the text; the donor is left unchanged.
// Whether both documents have the same form is not checked.
bool kreuzeFelder(std::string& text, const std::string& spender, Zufall& zufall) {
    const std::vector<Stelle> gespendet = elemente(spender, "Feld");
    if (gespendet.empty()) {
        return false;
    }
    const Stelle& feld = waehle(gespendet, zufall);
    const std::vector<Stelle> felder = elemente(text, "Feld");
    std::size_t ort = 0;
    if (!felder.empty()) {
        ort = waehle(felder, zufall).anfang;
    } else {
        // A text without any Feld takes the new one as the last child of its first
        // Jahressteuererklaerung; without that end tag there is no place for it.
        ort = text.find("</Jahressteuererklaerung>");
        if (ort == std::string::npos) {
            return false;
        }
    }
    text.insert(ort, spender.substr(feld.anfang, feld.laenge));
    return true;
}

} // namespace erkl_fuzz
