/*
 * Checks tax numbers in a stored form of 13 digits and converts between it and a display form
 * followed by '@' and the state number. verify tests the form, asks the host about the tax office
 * and hands over to pruefeSteuernummer for district, forbidden patterns and check digit. convert
 * and convertBack take digit counts and separators from the state's IFormatierung, and convertBack
 * runs verify first. An invalid number gives an error id or a result with a message, while
 * unusable host definitions met during verify raise an exception.
 */
#include "vindelrules/verifiers/SteuernummerVerifier.h"

#include "vindelrules/common/Pattern.h"
#include "vindelrules/interfaces/IDefdatenSteuernummer.h"
#include "vindelrules/messages/IFeldtypVordefiniertFehlerIds.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace vindelrules_39_0 {

using Ids = IFeldtypVordefiniertFehlerIds;

namespace {

const std::string ungueltigeSteuernummer =
    "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";
const std::string nurGueltigeKonvertieren = "Konvertiere nur gültige Steuernummmern.";
const char* const ohneDefdaten = "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige "
                                 "defdatenSteuernummer! (IMetafeld::convert)";
// Joins the display form and the prefix of the state.
constexpr char landTrenner = '@';

// Groups 1 and 2 together are the four-digit tax office, which pruefeSteuernummer reads from them.
const Pattern& gespeicherteForm() {
    // Prefix, rest of the tax office, a 0 and eight digits.
    static const Pattern muster("([0-9]{2})([0-9]{2})0[0-9]{8}", 0);
    return muster;
}

// The answer of a reference-data query, or null when the host could not answer it: the adapter of
// the host's data raises a runtime error for a missing record, and a number that cannot be
// checked against the host's data is not valid.
template <typename Abfrage> auto referenzdaten(Abfrage abfrage) -> decltype(&abfrage()) {
    try {
        // Takes the address of what the query returns, so the query has to return a reference to
        // an object that outlives the call. The lambdas passed in spell out their return type for
        // this reason; a deduced one would be a copy, whose address cannot be taken.
        return &abfrage();
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

// Reads a decimal int as a text stream in the classic locale reads it: leading white space, an
// optional sign, then digits up to the first other character. An empty or unreadable text, or one
// beyond the range of int, leaves the target as it was. Read in place: the texts here are short
// digit runs, and a stream per number cost more than the whole check around it.
void leseZahl(std::string_view text, int& ziel) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    if (i < text.size() && text[i] == '+') {
        ++i;
        // from_chars accepts a minus on its own, so without this test "+-5" would be read as -5.
        if (i == text.size() || text[i] < '0' || text[i] > '9')
            return;
    }
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data() + i, text.data() + text.size(), wert);
    // The end of the number is ignored on purpose: "12ab" gives 12.
    static_cast<void>(ende);
    if (fehler == std::errc())
        ziel = wert;
}

// A digit reduced to one place by repeated digit sums.
int64_t quersummeEinstellig(int64_t t) {
    // One round is not enough for each value: 48 gives 12 and then 3.
    while (t >= 10) {
        int64_t summe = 0;
        for (; t > 0; t /= 10) {
            summe += t % 10;
        }
        t = summe;
    }
    return t;
}

int ziffer(const std::string& wert, std::size_t i) {
    return wert[i] - '0';
}

// The name picks the procedure, and an unknown name counts as a mismatch. wert must hold 13 digits
// and faktoren twelve entries; pruefeSteuernummer makes sure of both before calling.
bool pruefzifferStimmt(const std::string& wert, const IPruefziffernverfahrenDefinition& verfahren) {
    const std::vector<int>& faktoren = verfahren.getFaktoren();
    const std::vector<int>& summanden = verfahren.getSummanden();
    const std::string& name = verfahren.getName();
    const int c = ziffer(wert, 12);
    if (name == "11er-Verfahren" || name == "11er-Verfahren-NRW") {
        int64_t s = 0;
        for (std::size_t i = 0; i < 12; ++i) {
            s += int64_t{faktoren[i]} * ziffer(wert, i);
        }
        // This variant takes the remainder itself as check digit. A sum of 40 leaves 7, so 7 is
        // expected here and 11 - 7 = 4 in the plain procedure.
        if (name == "11er-Verfahren-NRW") {
            return s % 11 == c;
        }
        // Remainder 1 gives 10, which no digit matches.
        return (11 - s % 11) % 11 == c;
    }
    if (name == "2er-Verfahren") {
        // Each summand needs its factor; more summands would read past the list.
        if (summanden.size() > faktoren.size()) {
            throw std::runtime_error("Der Array mit den im Pruefziffernverfahren notwendigen Summanden ist "
                                     "laenger als der Array der Faktoren.");
        }
        int64_t s = 0;
        for (std::size_t i = 0; i < summanden.size(); ++i) {
            // Digit 7 with summand 9 and factor 8: 16 is cut to 6, 6 * 8 = 48, and its repeated
            // digit sum adds 3.
            s += quersummeEinstellig(((ziffer(wert, i) + int64_t{summanden[i]}) % 10) * faktoren[i]);
        }
        return (10 - s % 10) % 10 == c;
    }
    if (name == "modifiziertes 11er-Verfahren") {
        int64_t s = 0;
        for (std::size_t i = 0; i < 12; ++i) {
            int64_t t = int64_t{faktoren[i]} * ziffer(wert, i);
            // A product of two places is replaced by its last digit plus 1, so 2 * 8 = 16 adds 7.
            if (t >= 10) {
                t = t % 10 + 1;
            }
            s += t;
        }
        const int64_t r = s % 10;
        return (r == 0 ? 0 : 10 - r) == c;
    }
    return false;
}

// Digit counts of a host format that fit into a stored number of 13 digits:
// at most the four tax office digits, and room for the check digit behind
// district and distinguishing number.
bool stellenPassen(const IFormatierung& format) {
    const int finanzamt = format.getStellenFinanzamt();
    const int bezirk = format.getStellenBezirk();
    const int unterscheidung = format.getStellenUnterscheidungsnummer();
    // The 5 covers four tax office digits and the fixed 0. Counts 3 and 4 for district and
    // distinguishing number give 12 and just fit, 4 and 4 do not. Negative counts are refused
    // because the callers turn the counts into unsigned lengths.
    return finanzamt >= 0 && finanzamt <= 4 && bezirk >= 0 && unterscheidung >= 0 &&
           5 + bezirk + unterscheidung <= 12;
}

} // namespace

const SteuernummerVerifier& SteuernummerVerifier::getInstance() {
    static const SteuernummerVerifier instanz;
    return instanz;
}

SteuernummerVerifier::SteuernummerVerifier() = default;
SteuernummerVerifier::~SteuernummerVerifier() = default;

std::string SteuernummerVerifier::meldung(int fehlerId) {
    // Relies on the tax number ids forming one unbroken range. convertBack reads an empty text as
    // "valid", so a new error id of verify has to lie within these bounds.
    return fehlerId >= Ids::STEUERNUMMER_FORMAT_UNGUELTIG && fehlerId <= Ids::STEUERNUMMER_PRUEFZIFFER_FALSCH
               ? ungueltigeSteuernummer
               : std::string();
}

// muster must have two groups that together give the tax office, and bekannt is the host's answer
// about that office, fetched by the caller. The steps run from cheap to specific, and the first
// failure decides the id.
int SteuernummerVerifier::pruefeSteuernummer(const std::string& wert, const IDefdatenSteuernummer* defdaten,
                                             const Pattern& muster, bool bekannt) {
    if (defdaten == nullptr) {
        return Ids::KEIN_FEHLER;
    }
    PatternMatcher matcher(muster, wert);
    if (!matcher.fullMatch()) {
        return Ids::STEUERNUMMER_FORMAT_UNGUELTIG;
    }
    int finanzamt = -1;
    leseZahl(matcher.group(1) + matcher.group(2), finanzamt);
    // Comes after the form test, so a malformed number is reported as such and not as an unknown
    // office.
    if (!bekannt) {
        return Ids::STEUERNUMMER_FINANZAMT_UNBEKANNT;
    }
    // muster comes from the caller, so the 13 digits are established here independently of it; the
    // district substring and the check digit code index the text on that basis.
    static const Pattern dreizehnZiffern("([0-9]{2})[0-9]{11}", 0);
    PatternMatcher ziffern(dreizehnZiffern, wert);
    if (!ziffern.fullMatch()) {
        return Ids::STEUERNUMMER_FINANZAMT_UNBEKANNT;
    }
    int praefix = 0;
    leseZahl(ziffern.group(1), praefix);

    const IFormatierung* format =
        referenzdaten([&]() -> const IFormatierung& { return defdaten->getFormatierung(praefix); });
    if (format == nullptr) {
        return Ids::STEUERNUMMER_FINANZAMT_UNBEKANNT;
    }
    const int stellenBezirk = format->getStellenBezirk();
    int bezirk = -1;
    // A format without district digits leaves bezirk at -1, which passes the zero test below and
    // goes to the host's query as it is. A district of zeros only is refused.
    if (stellenBezirk > 0) {
        leseZahl(std::string_view(wert).substr(5, static_cast<std::size_t>(stellenBezirk)), bezirk);
    }
    if (bezirk == 0) {
        return Ids::STEUERNUMMER_BEZIRK_UNGUELTIG;
    }

    const IDefdatenSteuernummer::Musterliste* negativmuster = referenzdaten(
        [&]() -> const IDefdatenSteuernummer::Musterliste& { return defdaten->getNegativmuster(praefix); });
    if (negativmuster == nullptr) {
        return Ids::STEUERNUMMER_FINANZAMT_UNBEKANNT;
    }
    for (const auto& negativ : *negativmuster) {
        std::unique_ptr<Pattern> verboten;
        try {
            // The pattern text comes from the host. A runtime error while building it is replaced
            // by one that names the pattern and leaves as an exception, since it concerns the
            // host's list and not the number.
            verboten = std::make_unique<Pattern>(negativ.first, 0);
        } catch (const std::runtime_error&) {
            throw std::runtime_error("Das Negativmuster \"" + negativ.first +
                                     "\" hat eine ungueltige Syntax.");
        }
        if (verboten->fullMatch(wert)) {
            return Ids::STEUERNUMMER_NEGATIVMUSTER;
        }
    }

    const IPruefziffernverfahrenDefinition* verfahren =
        referenzdaten([&]() -> const IPruefziffernverfahrenDefinition& {
            // The procedure can depend on office and district, so it is fetched only when both
            // have been read.
            return defdaten->getPruefziffernverfahren(praefix, finanzamt, bezirk);
        });
    if (verfahren == nullptr) {
        return Ids::STEUERNUMMER_FINANZAMT_UNBEKANNT;
    }
    // pruefzifferStimmt reads factors 0 to 11 without a bounds test, so a shorter list must not
    // get there.
    if (verfahren->getFaktoren().size() != 12) {
        throw std::runtime_error("Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht "
                                 "die erwartete Laenge 12.");
    }
    return pruefzifferStimmt(wert, *verfahren) ? Ids::KEIN_FEHLER : Ids::STEUERNUMMER_PRUEFZIFFER_FALSCH;
}

int SteuernummerVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    // Tested before the null check, so a malformed number is refused even without reference data.
    if (!gespeicherteForm().fullMatch(wert)) {
        return Ids::STEUERNUMMER_FORMAT_UNGUELTIG;
    }
    if (defdaten == nullptr) {
        return Ids::KEIN_FEHLER;
    }
    int finanzamt = -1;
    leseZahl(std::string_view(wert).substr(0, 4), finanzamt);
    const bool bekannt = defdaten->istFinanzamtGueltig(finanzamt);
    return pruefeSteuernummer(wert, defdaten, gespeicherteForm(), bekannt);
}

const Pattern* SteuernummerVerifier::getMuster(const IFormatierung& format) const {
    // Groups 1 to 4 are office, district, distinguishing number and check digit; convert picks
    // them by number, so host texts with groups of their own would shift them. Counts 3, 3, 4 with
    // "/" as the first two separators give ([0-9]{3})/([0-9]{3})/([0-9]{4})([0-9]{1})@([0-9]{2}).
    const std::string text = format.getVorspann() + "([0-9]{" + std::to_string(format.getStellenFinanzamt()) +
                             "})" + format.getTrenner1() + "([0-9]{" +
                             std::to_string(format.getStellenBezirk()) + "})" + format.getTrenner2() +
                             "([0-9]{" + std::to_string(format.getStellenUnterscheidungsnummer()) + "})" +
                             format.getTrenner3() + "([0-9]{1})@([0-9]{2})";
    // The single instance can be used from several threads, so lookup and insertion happen under
    // one lock.
    const std::lock_guard<std::mutex> sperre(musterMutex_);
    auto it = musterCache_.find(text);
    if (it == musterCache_.end()) {
        it = musterCache_.emplace(text, std::make_unique<Pattern>(text, 0)).first;
    }
    // The pointer stays usable after the lock is released: the cache owns the pattern, and no
    // method here removes an entry.
    return it->second.get();
}

KonvertierungsErgebnis SteuernummerVerifier::convert(const std::string& wert,
                                                     const IDefdatenSteuernummer* defdaten) const {
    // Missing reference data or a missing '@' is a wrong call and throws. Other failures return
    // the input together with a message.
    if (defdaten == nullptr) {
        throw std::runtime_error(ohneDefdaten);
    }
    const std::size_t at = wert.find(landTrenner);
    if (at == std::string::npos) {
        throw std::runtime_error("Der uebergebene String \"" + wert +
                                 "\" muss neben der Steuernummer in Oberflaechendarstellung, "
                                 "getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten.");
    }
    const std::string landText = wert.substr(at + 1);
    if (landText.empty()) {
        return KonvertierungsErgebnis(wert, ungueltigeSteuernummer);
    }
    int land = 0;
    const auto [ende, fehler] = std::from_chars(landText.data(), landText.data() + landText.size(), land);
    // The whole text after '@' must be a number; "9a" stops early and is refused.
    if (fehler != std::errc() || ende != landText.data() + landText.size()) {
        return KonvertierungsErgebnis(wert, ungueltigeSteuernummer);
    }
    try {
        const IFormatierung& format = defdaten->getFormatierung(land);
        // Has to come before 4 - stellenFinanzamt, which would wrap around for more than four
        // office digits.
        if (!stellenPassen(format)) {
            return KonvertierungsErgebnis(wert, ungueltigeSteuernummer);
        }
        const std::size_t stellenFinanzamt = static_cast<std::size_t>(format.getStellenFinanzamt());
        PatternMatcher matcher(*getMuster(format), wert);
        if (!matcher.fullMatch()) {
            return KonvertierungsErgebnis(wert, ungueltigeSteuernummer);
        }
        // Short office numbers are filled up from the front of the state number. With three office
        // digits, 181/815/08155@91 gives "9" + "181" = 9181 and in the end 9181081508155.
        const std::string finanzamt = std::to_string(land).substr(0, 4 - stellenFinanzamt) + matcher.group(1);
        // The office must begin with the state number as typed: the same number with @92 also
        // gives 9181 and is refused.
        if (finanzamt.size() < 2 || finanzamt.compare(0, 2, landText) != 0) {
            return KonvertierungsErgebnis(wert, ungueltigeSteuernummer);
        }
        return KonvertierungsErgebnis(finanzamt + "0" + matcher.group(2) + matcher.group(3) +
                                      matcher.group(4));
    } catch (const std::exception&) {
        // Covers runtime errors of the host's format query as well as a pattern that cannot be
        // built.
        return KonvertierungsErgebnis(wert, ungueltigeSteuernummer);
    }
}

KonvertierungsErgebnis SteuernummerVerifier::convertBack(const std::string& wert,
                                                         const IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) {
        throw std::runtime_error(ohneDefdaten);
    }
    // After this test the number has its 13 digits, which the fixed offsets below need.
    if (!meldung(verify(wert, defdaten)).empty()) {
        return KonvertierungsErgebnis(wert, nurGueltigeKonvertieren);
    }
    const std::string praefix = wert.substr(0, 2);
    const IFormatierung* gefunden = referenzdaten(
        [&]() -> const IFormatierung& { return defdaten->getFormatierung(std::stoi(praefix)); });
    // The count test keeps 4 - k from wrapping and the offsets inside the number.
    if (gefunden == nullptr || !stellenPassen(*gefunden)) {
        return KonvertierungsErgebnis(wert, nurGueltigeKonvertieren);
    }
    const IFormatierung& format = *gefunden;
    const auto k = static_cast<std::size_t>(format.getStellenFinanzamt());
    const auto b = static_cast<std::size_t>(format.getStellenBezirk());
    const auto u = static_cast<std::size_t>(format.getStellenUnterscheidungsnummer());
    // Reverses convert: the last k of the four office digits, then from index 5 on, behind the
    // fixed 0, district, distinguishing number and check digit. With counts 3, 3, 4 the number
    // 9181081508155 splits into 181, 815, 0815 and 5, and @91 is appended.
    return KonvertierungsErgebnis(format.getVorspann() + wert.substr(4 - k, k) + format.getTrenner1() +
                                  wert.substr(5, b) + format.getTrenner2() + wert.substr(5 + b, u) +
                                  format.getTrenner3() + wert.substr(5 + b + u) + landTrenner + praefix);
}

} // namespace vindelrules_39_0
