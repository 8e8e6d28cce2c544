// The value operations of RuntimeController: the stored text of one occurrence
// as a text, number or date value of a rule, and the derived values rules need
// (parts of texts, date components, differences and shifts, rounding).

#include "vindelrules/common/RuntimeUtf8.h"
#include "vindelrules/formats/DarstellungsInformation.h"
#include "vindelrules/formats/DatumMitFormat.h"
#include "vindelrules/formats/DatumsMuster.h"
#include "vindelrules/formats/FormatDefinitionDatum.h"
#include "vindelrules/formats/FormatDefinitionDatumBereich.h"
#include "vindelrules/formats/TeilbekanntesDatum.h"
#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/run/RunDataStore.h"
#include "vindelrules/run/RuntimeController.h"
#include "vindelrules/values/DatumBereichTeil.h"
#include "vindelrules/values/DatumsArithmetik.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace vindelrules_39_0 {

namespace {

using boost::posix_time::ptime;

// Stands for the missing point in time in the results below. The two flags of QOVDate then tell
// the reason: empty, not evaluable or, with both false, a value that could not be read as a date.
const ptime KEIN_DATUM{boost::posix_time::not_a_date_time};

// is_special also covers the infinities of Boost, not just not_a_date_time. It is asked before the
// date or the time of day is taken out of a value.
bool echterZeitpunkt(const ptime& zeitpunkt) {
    return !zeitpunkt.is_special();
}

bool unsicher(const QOVRationalNumber& zahl) {
    return zahl.istVielleichtGroesser() || zahl.istVielleichtKleiner();
}

// The integer part as an int; empty outside the int range (no date has such a part).
// An invalid number throws DivisionByZero.
std::optional<int> ganzzahl(const QOVRationalNumber& zahl) {
    const std::int64_t wert = zahl.toLong();
    // The range is tested on 64 bits before the cast, which would otherwise change the value
    // without notice; 3000000000 gives an empty result.
    if (wert < std::numeric_limits<int>::min() || wert > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(wert);
}

// The empty text passes as well, since it contains no other character. A sign or a separator does
// not pass: "12" is accepted, "-12" and "1,2" are not.
bool nurZiffern(const std::string& text) {
    return text.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

// Merges "empty" and "not evaluable" into the empty text. Callers that must tell them apart use
// getStringWert.
std::string RuntimeController::getText(const RtInternalIdentifier& vorkommen) const {
    const std::string* text = auswertbarerWert(vorkommen);
    return text != nullptr ? *text : std::string();
}

// Keeps three cases apart: no evaluable value, an empty value, and a text without flags. The
// number and date readers build on this distinction.
QOVString RuntimeController::getStringWert(const RtInternalIdentifier& vorkommen) const {
    const std::string* text = auswertbarerWert(vorkommen);
    if (text == nullptr)
        return QOVString::NICHT_AUSWERTBAR;
    return text->empty() ? QOVString::LEER : QOVString(*text, false, false);
}

QOVString RuntimeController::getStringWert(const IterationState& zustand,
                                           const RtIdentifierTemplate& vorlage) const {
    // A template with a fixed occurrence needs no identifier built from the state. The number and
    // date overloads take the same short way, with merkeFest called before the value is read.
    if (const RtInternalIdentifier* fest = vorlage.getFestesVorkommen()) {
        merkeFest(vorlage);
        return getStringWert(*fest);
    }
    return getStringWert(erzeugeInternalIdentifier(zustand, vorlage));
}

// The format tells only whether an empty value may stand for a negative number: a value that is
// not empty reads without looking its format up.
QOVRationalNumber RuntimeController::getZahlWert(const RtInternalIdentifier& vorkommen) const {
    // As QOVRationalNumber(getStringWert(vorkommen), ...) gives it, without copying the text.
    const std::string* text = auswertbarerWert(vorkommen);
    // The format matters for empty values alone, so none is looked up here.
    if (text == nullptr)
        return QOVRationalNumber(QOVString::NICHT_AUSWERTBAR, nullptr);
    if (text->empty())
        return QOVRationalNumber(QOVString::LEER, formatVon(vorkommen.getName()));
    return QOVRationalNumber(std::string_view(*text));
}

QOVRationalNumber RuntimeController::getZahlWert(const IterationState& zustand,
                                                 const RtIdentifierTemplate& vorlage) const {
    if (const RtInternalIdentifier* fest = vorlage.getFestesVorkommen()) {
        merkeFest(vorlage);
        return getZahlWert(*fest);
    }
    return getZahlWert(erzeugeInternalIdentifier(zustand, vorlage));
}

// Reads the store directly and leaves out auswertbarerWert, so the result is never marked as not
// evaluable. Empty texts are still marked as empty and get the format of the field.
QOVRationalNumber RuntimeController::getZahlWertOhnePruefung(const RtInternalIdentifier& vorkommen) const {
    const std::string& text = daten->getWert(vorkommen);
    const QOVString wert = text.empty() ? QOVString::LEER : QOVString(text, false, false);
    return QOVRationalNumber(wert, wert.istLeer() ? formatVon(vorkommen.getName()) : nullptr);
}

// Reads a date by the pattern of its field. Empty and not evaluable values keep their flag, and a
// field without a date format gives no date with both flags false.
QOVDate RuntimeController::getDatumWert(const RtInternalIdentifier& vorkommen) const {
    const QOVString s = getStringWert(vorkommen);
    if (s.istLeer() || s.istNichtAuswertbar())
        return QOVDate(KEIN_DATUM, s.istLeer(), s.istNichtAuswertbar());
    // The cast also yields null if the field has no format at all, so one test covers both cases.
    const auto* format = dynamic_cast<const FormatDefinitionDatum*>(formatVon(vorkommen.getName()));
    if (format == nullptr)
        return QOVDate(KEIN_DATUM, false, false);
    DatumMitFormat datum{s.getWert(), format->getMuster()};
    // A format that allows partly known dates may leave parts open. They are filled towards the
    // beginning of the possible range, and this has to happen before parsing, which needs a
    // complete date.
    if (format->getTeilbekanntArt() != Bekannt)
        ergaenzeMitBereichsteil(datum, DatumBereichTeil::BEGINN);
    return QOVDate(parseMitJahr(datum, metaDaten->getVZJahr()), false, false);
}

QOVDate RuntimeController::getDatumWert(const IterationState& zustand,
                                        const RtIdentifierTemplate& vorlage) const {
    if (const RtInternalIdentifier* fest = vorlage.getFestesVorkommen()) {
        merkeFest(vorlage);
        return getDatumWert(*fest);
    }
    return getDatumWert(erzeugeInternalIdentifier(zustand, vorlage));
}

// Gives one end of a date range. Rules often ask for both ends of the same value, so the split is
// kept in zerlegterBereich_ and each end is parsed when it is first needed.
QOVDate RuntimeController::datumBereichTeil(const RtInternalIdentifier& vorkommen,
                                            const DatumBereichTeil& teil) const {
    const QOVString s = getStringWert(vorkommen);
    if (s.istWertLeer())
        return QOVDate(KEIN_DATUM, s.istLeer(), s.istNichtAuswertbar());
    // Only range formats split a value into two dates; any other format reads as no date.
    const auto* format = dynamic_cast<const FormatDefinitionDatumBereich*>(formatVon(vorkommen.getName()));
    if (format == nullptr)
        return QOVDate(KEIN_DATUM, false, false);
    const int jahr = metaDaten->getVZJahr();
    // A const method writes to this member, so calls on the same controller must not overlap in
    // several threads without a lock around them.
    ZerlegterBereich* const bereich = &zerlegterBereich_;
    // The split depends on the format, the year and the text. A change in any of the three makes
    // the kept halves and their dates stale.
    if (bereich->format != format || bereich->jahr != jahr || bereich->text != s.getWert()) {
        // Declared outside the following block because darstellung may point into it and is used
        // after the block ends. It is filled just when the store brings no presentation of its
        // own.
        std::optional<DarstellungsInformation> eigene;
        const DarstellungsInformation* darstellung = daten->getDarstellung();
        if (darstellung == nullptr) {
            eigene.emplace(metaDaten->getDezimaltrenner(),
                           modus != nullptr ? modus->darstellung : Darstellungseinstellungen(), jahr);
            darstellung = &*eigene;
        }
        const std::string& muster = format->getMuster();
        auto teile = zerlegeBereich(s.getWert(), format->getTrenner(), muster,
                                    darstellung->tagMonatMitPunkt(muster), jahr, format->getJahresModus());
        // Refilled in place, once the split has succeeded: the texts keep their room from one range
        // value to the next.
        bereich->zeitpunkt[0].reset();
        // Both parsed dates have to go together with the old text, otherwise a later call would
        // return a date of the previous range.
        bereich->zeitpunkt[1].reset();
        bereich->format = format;
        bereich->jahr = jahr;
        bereich->text = s.getWert();
        bereich->teilWert[0] = std::move(teile.first.wert);
        bereich->teilMuster[0] = std::move(teile.first.format);
        bereich->teilWert[1] = std::move(teile.second.wert);
        bereich->teilMuster[1] = std::move(teile.second.format);
    }
    // Selects the half for text, pattern and parsed date alike.
    const int index = teil.getIndex();
    std::optional<ptime>& zeitpunkt = bereich->zeitpunkt[index];
    // Asking for the beginning, the end and the beginning again costs one split and two parses. If
    // parsing throws, nothing is stored and the next call tries again.
    if (!zeitpunkt)
        zeitpunkt = parseMitErgaenzung(DatumMitFormat{bereich->teilWert[index], bereich->teilMuster[index]},
                                       teil, jahr);
    return QOVDate(*zeitpunkt, false, false);
}

// Calling this and getDatumBereichEnde for the same occurrence one after the other reuses the
// split, as long as no other range is read in between.
QOVDate RuntimeController::getDatumBereichBeginn(const RtInternalIdentifier& vorkommen) const {
    return datumBereichTeil(vorkommen, DatumBereichTeil::BEGINN);
}

QOVDate RuntimeController::getDatumBereichEnde(const RtInternalIdentifier& vorkommen) const {
    return datumBereichTeil(vorkommen, DatumBereichTeil::ENDE);
}

// Reads the text by a pattern given by the rule instead of the one of the field. anfang chooses
// whether open parts are filled towards the beginning or the end of the possible range.
QOVDate RuntimeController::getDatumMitMuster(const RtInternalIdentifier& vorkommen, bool anfang,
                                             const std::string& muster) const {
    const QOVString s = getStringWert(vorkommen);
    if (s.istLeer() || s.istNichtAuswertbar())
        return QOVDate(KEIN_DATUM, s.istLeer(), s.istNichtAuswertbar());
    DatumMitFormat datum{s.getWert(), muster};
    // Tested before the filling step, which works on the same object. A date without a known year
    // counts as not evaluable, while one without a day or month can still be completed.
    if (istJahrUnbekannt(datum))
        return QOVDate(KEIN_DATUM, false, true);
    ergaenzeMitBereichsteil(datum, anfang ? DatumBereichTeil::BEGINN : DatumBereichTeil::ENDE);
    // A text that does not fit the pattern is a date that cannot be converted, not a fault.
    try {
        return QOVDate(parseDatumUngeprueft(datum), false, false);
    } catch (const std::runtime_error&) {
        // Both flags stay false, which separates this case from an empty text. Exceptions of other
        // kinds are passed on to the caller.
        return QOVDate(KEIN_DATUM, false, false);
    }
}

QOVDate RuntimeController::erzeugeDatum(const std::string& text, const std::string& muster) const {
    // An empty text is not flagged as empty here, unlike in getDatumWert, because it comes from
    // the rule or a calculation and not from a field.
    if (text.empty())
        return QOVDate(KEIN_DATUM, false, false);
    return QOVDate(parseMitJahr(DatumMitFormat{text, muster}, metaDaten->getVZJahr()), false, false);
}

// Builds a date from numbers. The parts are converted before their flags are considered, so an
// invalid number throws here instead of giving a flagged date.
QOVDate RuntimeController::erzeugeDatum(const QOVRationalNumber& tag, const QOVRationalNumber& monat,
                                        const QOVRationalNumber& jahr) const {
    const std::optional<int> t = ganzzahl(tag);
    const std::optional<int> m = ganzzahl(monat);
    const std::optional<int> j = ganzzahl(jahr);
    ptime zeitpunkt = KEIN_DATUM;
    // Zero is what a missing part looks like and is no valid day or month, so no date is tried
    // then. Whether the remaining parts form a real date is left to datumAusTeilen.
    if (t && m && j && *t != 0 && *m != 0 && *j != 0)
        zeitpunkt = datumAusTeilen(*t, *m, *j);
    // The flags are passed on whether or not a date came about. An uncertain number, as an empty
    // field yields it, becomes the empty flag of the date.
    return QOVDate(zeitpunkt, unsicher(tag) || unsicher(monat) || unsicher(jahr),
                   tag.istNichtAuswertbar() || monat.istNichtAuswertbar() || jahr.istNichtAuswertbar());
}

QOVDate RuntimeController::erzeugeDatum(const QOVRationalNumber& tag, const QOVRationalNumber& monat,
                                        const QOVRationalNumber& jahrhundert,
                                        const QOVRationalNumber& jahr) const {
    const std::optional<int> t = ganzzahl(tag);
    const std::optional<int> m = ganzzahl(monat);
    const std::optional<int> h = ganzzahl(jahrhundert);
    const std::optional<int> j = ganzzahl(jahr);
    ptime zeitpunkt = KEIN_DATUM;
    // The year within the century may be 0, as in 20 and 0 for 2000, so zero cannot signal a
    // missing year here. Its uncertainty flags are tested instead.
    if (t && m && h && j && *t != 0 && *m != 0 && *h != 0 && !unsicher(jahr)) {
        // Century 20 and year 24 give 20 * 100 + 24 = 2024. The product is formed in 64 bits
        // because a large century would overflow an int; the next line then checks that the sum
        // fits.
        const std::int64_t vollesJahr = static_cast<std::int64_t>(*h) * 100 + *j;
        if (vollesJahr >= std::numeric_limits<int>::min() && vollesJahr <= std::numeric_limits<int>::max())
            zeitpunkt = datumAusTeilen(*t, *m, static_cast<int>(vollesJahr));
    }
    return QOVDate(zeitpunkt, unsicher(tag) || unsicher(monat) || unsicher(jahrhundert) || unsicher(jahr),
                   tag.istNichtAuswertbar() || monat.istNichtAuswertbar() ||
                       jahrhundert.istNichtAuswertbar() || jahr.istNichtAuswertbar());
}

// Zero is a valid hour, minute and second, so 0, 0, 0 is midnight. Missing parts are therefore
// recognised by their flags and not by their value, other than in erzeugeDatum.
QOVDate RuntimeController::erzeugeUhrzeit(const QOVRationalNumber& stunde, const QOVRationalNumber& minute,
                                          const QOVRationalNumber& sekunde) const {
    const auto mitFlag = [](const QOVRationalNumber& z) { return z.istNichtAuswertbar() || unsicher(z); };
    const std::optional<int> h = ganzzahl(stunde);
    const std::optional<int> m = ganzzahl(minute);
    const std::optional<int> s = ganzzahl(sekunde);
    ptime zeitpunkt = KEIN_DATUM;
    // Negative parts are excluded before the casts, since -1 would become a huge unsigned number.
    // Upper limits are not tested here.
    if (!mitFlag(stunde) && !mitFlag(minute) && !mitFlag(sekunde) && h && m && s && *h >= 0 && *m >= 0 &&
        *s >= 0)
        zeitpunkt =
            zeitAusTeilen(static_cast<unsigned>(*h), static_cast<unsigned>(*m), static_cast<unsigned>(*s));
    return QOVDate(zeitpunkt, unsicher(stunde) || unsicher(minute) || unsicher(sekunde),
                   stunde.istNichtAuswertbar() || minute.istNichtAuswertbar() ||
                       sekunde.istNichtAuswertbar());
}

QOVDate RuntimeController::verbindeDatumUndZeit(const QOVDate& datum, const QOVDate& zeit) const {
    // The qualified name reaches the free function; without it the name would find this method
    // again. One flagged operand is enough to flag the result.
    return QOVDate(vindelrules_39_0::verbindeDatumUndZeit(datum.getZeitpunkt(), zeit.getZeitpunkt()),
                   datum.istLeer() || zeit.istLeer(),
                   datum.istNichtAuswertbar() || zeit.istNichtAuswertbar());
}

// Cuts the time of day off, so 14:30 on a day becomes midnight of that day and comparisons work by
// whole days. getAktuellerZeitpunkt keeps the time.
QOVDate RuntimeController::getAktuellesDatum() const {
    if (!echterZeitpunkt(aktuellesDatum))
        return QOVDate(aktuellesDatum, false, false);
    return QOVDate(ptime(aktuellesDatum.date()), false, false);
}

QOVDate RuntimeController::getAktuellerZeitpunkt() const {
    return QOVDate(aktuellesDatum, false, false);
}

QOVDate RuntimeController::getMetaDatum() const {
    return QOVDate(metaDaten->getVZFuerDatumsErgaenzung(), false, false);
}

QOVDate RuntimeController::getDatumOhneZeit(const QOVDate& datum) const {
    // A special value has no calendar day to keep, so it goes back unchanged together with its
    // flags.
    if (!echterZeitpunkt(datum.getZeitpunkt()))
        return datum;
    return QOVDate(ptime(datum.getZeitpunkt().date()), datum.istLeer(), datum.istNichtAuswertbar());
}

QOVDate RuntimeController::getUhrzeit(const QOVDate& datum) const {
    if (!echterZeitpunkt(datum.getZeitpunkt()))
        return datum;
    // The time is placed on one fixed day, so that two times compare by the clock alone: 14:30 on
    // different days gives equal results.
    return QOVDate(ptime(boost::gregorian::date(1970, 1, 1), datum.getZeitpunkt().time_of_day()),
                   datum.istLeer(), datum.istNichtAuswertbar());
}

// This and the next five methods differ in the unit alone; datumKomponente takes over the flags
// and dates without a value.
QOVRationalNumber RuntimeController::getJahr(const QOVDate& datum) const {
    return datumKomponente(datum, EINHEIT_JAHR);
}

QOVRationalNumber RuntimeController::getMonat(const QOVDate& datum) const {
    return datumKomponente(datum, EINHEIT_MONAT);
}

QOVRationalNumber RuntimeController::getTag(const QOVDate& datum) const {
    return datumKomponente(datum, EINHEIT_TAG);
}

QOVRationalNumber RuntimeController::getStunde(const QOVDate& datum) const {
    return datumKomponente(datum, EINHEIT_STUNDE);
}

QOVRationalNumber RuntimeController::getMinute(const QOVDate& datum) const {
    return datumKomponente(datum, EINHEIT_MINUTE);
}

QOVRationalNumber RuntimeController::getSekunde(const QOVDate& datum) const {
    return datumKomponente(datum, EINHEIT_SEKUNDE);
}

QOVRationalNumber RuntimeController::getQuartal(const QOVDate& datum) const {
    const QOVRationalNumber monat = getMonat(datum);
    const std::int64_t m = monat.toLong();
    // Integer division groups the months by three: 1 to 3 give 1, 4 gives 3 / 3 + 1 = 2, and 12
    // gives 11 / 3 + 1 = 4. Month 0 needs its own case, because -1 / 3 is 0 and the formula would
    // report quarter 1.
    const std::int64_t quartal = m == 0 ? 0 : (m - 1) / 3 + 1;
    return QOVRationalNumber(quartal, monat.istNichtAuswertbar(), monat.istVielleichtGroesser(),
                             monat.istVielleichtKleiner());
}

// The operands go on in the order given, here and in the other differences, so swapping them at a
// call is not neutral for the result.
QOVRationalNumber RuntimeController::jahreZwischen(const QOVDate& a, const QOVDate& b) const {
    return datumDifferenz(a, b, EINHEIT_JAHR);
}

QOVRationalNumber RuntimeController::monateZwischen(const QOVDate& a, const QOVDate& b) const {
    return datumDifferenz(a, b, EINHEIT_MONAT);
}

QOVRationalNumber RuntimeController::tageZwischen(const QOVDate& a, const QOVDate& b) const {
    return datumDifferenz(a, b, EINHEIT_TAG);
}

QOVRationalNumber RuntimeController::stundenZwischen(const QOVDate& a, const QOVDate& b) const {
    return datumDifferenz(a, b, EINHEIT_STUNDE);
}

QOVRationalNumber RuntimeController::minutenZwischen(const QOVDate& a, const QOVDate& b) const {
    return datumDifferenz(a, b, EINHEIT_MINUTE);
}

QOVRationalNumber RuntimeController::sekundenZwischen(const QOVDate& a, const QOVDate& b) const {
    return datumDifferenz(a, b, EINHEIT_SEKUNDE);
}

// The shift n is handed over with its flags, not as a plain int, so datumAddition can take an
// uncertain or not evaluable amount into account.
QOVDate RuntimeController::plusJahre(const QOVDate& datum, const QOVRationalNumber& n) const {
    return datumAddition(datum, n, EINHEIT_JAHR);
}

QOVDate RuntimeController::plusMonate(const QOVDate& datum, const QOVRationalNumber& n) const {
    return datumAddition(datum, n, EINHEIT_MONAT);
}

QOVDate RuntimeController::plusTage(const QOVDate& datum, const QOVRationalNumber& n) const {
    return datumAddition(datum, n, EINHEIT_TAG);
}

QOVDate RuntimeController::plusStunden(const QOVDate& datum, const QOVRationalNumber& n) const {
    return datumAddition(datum, n, EINHEIT_STUNDE);
}

QOVDate RuntimeController::plusMinuten(const QOVDate& datum, const QOVRationalNumber& n) const {
    return datumAddition(datum, n, EINHEIT_MINUTE);
}

QOVDate RuntimeController::plusSekunden(const QOVDate& datum, const QOVRationalNumber& n) const {
    return datumAddition(datum, n, EINHEIT_SEKUNDE);
}

// Takes the characters from von up to but not including bis, counted from 0 in characters and not
// in bytes: "ABCDE" with 1 and 3 gives "BC". A value shorter than bis gives the empty text and not
// a shortened part, so "AB" with 0 and 3 gives "".
QOVString RuntimeController::getTeilString(const RtInternalIdentifier& vorkommen, int von, int bis) const {
    const QOVString s = getStringWert(vorkommen);
    std::string teil;
    // A start behind the end is not used by the rules; it gives the empty text.
    if (!s.getWert().empty() && von >= 0 && von <= bis &&
        lengthInChars(s.getWert()) >= static_cast<std::size_t>(bis))
        teil = substringInChars(s.getWert(), static_cast<std::uint32_t>(von),
                                static_cast<std::uint32_t>(bis - von));
    // The flags describe the source value. An empty part of an occupied value is therefore not
    // marked as empty.
    return QOVString(std::move(teil), s.istLeer(), s.istNichtAuswertbar());
}

QOVRationalNumber RuntimeController::getTeilStringAlsZahl(const RtInternalIdentifier& vorkommen, int von,
                                                          int bis) const {
    const QOVString t = getTeilString(vorkommen, von, bis);
    // A part with any other character than digits counts as 0. For "12A4", the range 0 to 2 gives
    // 12 and the range 1 to 3 gives 0.
    const QOVRationalNumber zahl =
        nurZiffern(t.getWert()) ? QOVRationalNumber(t.getWert()) : QOVRationalNumber(0, false, false, false);
    // Only the number is kept, and the flags come from the part. An empty source value is reported
    // as "perhaps greater", because a filled field could give a larger number.
    return QOVRationalNumber(zahl.getWert(), t.istNichtAuswertbar(), t.istLeer(), false);
}

// Counts characters, so "Müller" has length 6 although it takes more bytes in UTF-8. An empty
// value has length 0 with the "perhaps greater" flag.
QOVRationalNumber RuntimeController::getLaenge(const RtInternalIdentifier& vorkommen) const {
    const QOVString s = getStringWert(vorkommen);
    return QOVRationalNumber(static_cast<std::int64_t>(lengthInChars(s.getWert())), s.istNichtAuswertbar(),
                             s.istLeer(), false);
}

QOVRationalNumber RuntimeController::getLaenge(const IterationState& zustand,
                                               const RtIdentifierTemplate& vorlage) const {
    return getLaenge(erzeugeInternalIdentifier(zustand, vorlage));
}

QOVRationalNumber RuntimeController::getInstanzNummer(const RtInternalIdentifier& vorkommen) const {
    // The second test protects the front() call, which must not be made on an empty list. It also
    // covers occurrences without indexes, which have no instance to name.
    if (belegungsStatus(vorkommen, false) != BELEGT || vorkommen.getIndizes().empty())
        return QOVRationalNumber::NICHT_AUSWERTBAR;
    // The first index is the outermost one; further indexes of the occurrence are not considered.
    return QOVRationalNumber(vorkommen.getIndizes().front(), false, false, false);
}

QOVRationalNumber RuntimeController::getInstanzNummer(const IterationState& zustand,
                                                      const RtIdentifierTemplate& vorlage) const {
    return getInstanzNummer(erzeugeInternalIdentifier(zustand, vorlage));
}

QOVRationalNumber RuntimeController::runden(const QOVRationalNumber& wert, int kommastellen) const {
    return wert.runden(kommastellen);
}

// The overloads for an occurrence read it through getZahlWert first, so empty and not evaluable
// values enter the rounding with their flags.
QOVRationalNumber RuntimeController::runden(const RtInternalIdentifier& vorkommen, int kommastellen) const {
    return getZahlWert(vorkommen).runden(kommastellen);
}

QOVRationalNumber RuntimeController::aufrunden(const QOVRationalNumber& wert, int kommastellen) const {
    return wert.aufrunden(kommastellen);
}

QOVRationalNumber RuntimeController::aufrunden(const RtInternalIdentifier& vorkommen,
                                               int kommastellen) const {
    return getZahlWert(vorkommen).aufrunden(kommastellen);
}

QOVRationalNumber RuntimeController::abrunden(const QOVRationalNumber& wert, int kommastellen) const {
    return wert.abrunden(kommastellen);
}

QOVRationalNumber RuntimeController::abrunden(const RtInternalIdentifier& vorkommen, int kommastellen) const {
    return getZahlWert(vorkommen).abrunden(kommastellen);
}

QOVRationalNumber RuntimeController::abs(const QOVRationalNumber& wert) const {
    return wert.abs();
}

QOVRationalNumber RuntimeController::abs(const RtInternalIdentifier& vorkommen) const {
    return getZahlWert(vorkommen).abs();
}

// Resolves the template for the current state and then works like the overload for one occurrence.
QOVRationalNumber RuntimeController::abs(const IterationState& zustand,
                                         const RtIdentifierTemplate& vorlage) const {
    return getZahlWert(erzeugeInternalIdentifier(zustand, vorlage)).abs();
}

} // namespace vindelrules_39_0
