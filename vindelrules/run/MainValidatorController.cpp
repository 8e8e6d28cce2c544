/*
 * Turns a rule's findings into entries of the result. The rule is set first, because later reports
 * read the path and kind kept here. A finding's text gets its "$" placeholders filled from the
 * iteration state, the run data store and the metadata; melde then resolves the anchor and the
 * referenced fields to external identifiers and passes them on as an error or a hint. Evaluation
 * errors skip the placeholder step and have a fallback without referenced fields. Formal errors go
 * through the command instead, and application conditions found in the store are answered as met
 * or not met.
 */
#include "vindelrules/run/MainValidatorController.h"

#include "vindelrules/common/EinmalCache.h"
#include "vindelrules/common/Pattern.h"
#include "vindelrules/common/RuntimeText.h"
#include "vindelrules/common/VindelRulesExceptions.h"
#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/identifiers/InternalIdentifierErzeugung.h"
#include "vindelrules/identifiers/RtExternalIdentifier.h"
#include "vindelrules/identifiers/TemplateIndexSpace.h"
#include "vindelrules/identifiers/TemplateNotation.h"
#include "vindelrules/interfaces/IApplikationsBed.h"
#include "vindelrules/interfaces/IDaten.h"
#include "vindelrules/interfaces/IErgebnis.h"
#include "vindelrules/interfaces/IFormatDefinition.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/interfaces/IMetaFeld.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/messages/FormalerFehlertext.h"
#include "vindelrules/meta/MetaDataValidierungHilfen.h"
#include "vindelrules/run/RunDataStore.h"
#include "vindelrules/run/ValidationCommand.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace vindelrules_39_0 {

namespace {

const char* const AUSWERTUNGSFEHLER = "Es trat ein Fehler beim Auswerten der Datenprüfung auf: ";
const char* const UNBEKANNT = "?";
const std::string WERT_ENDUNG = ".Wert";
const std::string INDEX_ANFANG = "index(";
const std::string ATTRIBUT_TRENNER = "->";

// The person designation of "#LfdNr.AnlageNBez" by form instance.
std::string personBezeichnung(long instanz) {
    if (instanz == 1)
        return "steuerpflichtige Person/Ehemann/Person A";
    if (instanz == 2)
        return "Ehefrau/Person B";
    // Other instances, 0 or 3 for example, give the same "?" as a state that has no form instance.
    return UNBEKANNT;
}

// "#" + row offset, for example "#1-1": the state's row minus 1.
const Pattern& zeilenVersatzMuster() {
    // Digits are required on both sides of the sign, so "#3" does not match and is left to the
    // plain number case in loeseAuf. The digits before the sign are matched but not used: "#1-1"
    // and "#7-1" give the same row.
    static const Pattern muster("#\\d+[+-]\\d+");
    return muster;
}

// Position 0 of the state is the USB, the indices follow from 1. The position is signed because a
// placeholder can ask for one below 0: "#-2" arrives here as -1 and has no value.
std::optional<long> indexAn(const IterationState& zustand, std::int64_t position) {
    if (position < 0 || position >= static_cast<std::int64_t>(zustand.anzahl()))
        return std::nullopt;
    return zustand.getIndizes()[static_cast<std::size_t>(position)];
}

// The whole text must be a number that fits 64 bits; trailing characters or too many digits give
// no value instead of an exception.
std::optional<std::int64_t> ganzzahl(const std::string& text) {
    try {
        return boost::lexical_cast<std::int64_t>(text);
    } catch (const boost::bad_lexical_cast&) {
        return std::nullopt;
    }
}

// Must not return: parseReferenz ends in this call without a return value of its own.
[[noreturn]] void wirfUngueltigenPlatzhalter(const std::string& token) {
    throw std::runtime_error("Der Platzhalter '" + token + "' der Meldung ist keine gueltige Feldreferenz.");
}

// Neither of the two parse exceptions derives from std::runtime_error, so they are turned into one
// that does and that shows the placeholder as it stands in the message.
RtIdentifierTemplate parseReferenz(const std::string& token, const std::string& referenz) {
    try {
        return parseTemplate(referenz);
    } catch (const boost::bad_lexical_cast&) {
        wirfUngueltigenPlatzhalter(token);
    } catch (const std::invalid_argument&) {
        wirfUngueltigenPlatzhalter(token);
    }
}

// The template a placeholder's field reference names. The references stand in the module's
// message texts, and a finding resolves the same ones again and again: each text is parsed once
// per process. A reference that does not parse throws and is not stored.
const RtIdentifierTemplate& leseReferenz(const std::string& token, const std::string& referenz) {
    // The reference text alone is the key; the token only serves the exception text. The same
    // reference written in two different placeholders therefore shares one template.
    static EinmalCache<RtIdentifierTemplate> vorlagen;
    return vorlagen.hole(referenz, [&] { return parseReferenz(token, referenz); });
}

// A template bound that takes the state's value at a position the state lacks.
bool zeigtAusDemZustand(const RtIdentifierTemplate& vorlage, const IterationState& zustand) {
    // Only a bound that asks for the current value depends on the state; fixed bounds pass at any
    // position. With two values in the state (positions 0 and 1), a current bound in the second
    // further index asks for position 2 and makes the result true.
    const auto ausserhalb = [&](const IndexBereich& bereich, std::size_t position) {
        const bool aktuell =
            bereich.von == ReservierterIndex::AKTUELL || bereich.bis == ReservierterIndex::AKTUELL;
        return aktuell && position >= zustand.anzahl();
    };
    if (ausserhalb(vorlage.getErsterIndex(), 0))
        return true;
    const auto& weitere = vorlage.getWeitereIndizes();
    // The further indices start at position 1, since position 0 belongs to the first index, the
    // USB.
    for (std::size_t i = 0; i < weitere.size(); ++i)
        if (ausserhalb(weitere[i], i + 1))
            return true;
    return false;
}

// The length is compared first: the sizes are unsigned, so for a text shorter than the ending the
// difference would wrap to a huge position and compare would throw.
bool endetMit(const std::string& text, const std::string& ende) {
    return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

} // namespace

MainValidatorController::MainValidatorController(IErgebnis* ergebnis, RunDataStore* daten,
                                                 ValidationLogger* logger, const ValidierungsModus* modus,
                                                 const IMetaDataValidierung* metaDaten, CheckCommand* command)
    : RuntimeController(ergebnis, daten, logger, modus, metaDaten), command(command) {}

MainValidatorController::~MainValidatorController() = default;

// Reads the rule path through the pointer, so a rule must have been set before.
void MainValidatorController::regelNichtAusgewertet(const std::string& grund) {
    logger->logRegelNichtAusgewertet(*regelPfad, grund);
}

// For a path whose text may go away after the call: it is copied into the member and the pointer
// aims at that copy. The next call overwrites the copy, and with it the text an earlier rule was
// reported under.
void MainValidatorController::setzeRegel(std::string_view pfad, int art, bool ohneUsb) {
    pfadKopie.assign(pfad);
    regelPfad = &pfadKopie;
    regelArt = art;
    ohneUsbIndex = ohneUsb;
}

// Saves the copy by keeping only the address. The string must stay alive and unchanged until
// another rule is set; a temporary would leave the pointer dangling.
void MainValidatorController::setzeRegelMitFestemPfad(const std::string& pfad, int art, bool ohneUsb) {
    regelPfad = &pfad;
    regelArt = art;
    ohneUsbIndex = ohneUsb;
}

void MainValidatorController::meldeFehler(const std::string& feld, const IterationState& zustand,
                                          const std::string& regelNummer, const std::string& meldung) {
    fuegeFehlerEin(feld, zustand, regelNummer, KATEGORIE_WERT_FEHLER, meldung);
}

// For a caller that already has the occurrence: melde then builds no anchor from the state. The
// state is still needed for the placeholders and for the current indices of the referenced fields.
void MainValidatorController::meldeFehler(const std::string& feld, const RtInternalIdentifier& anker,
                                          const IterationState& zustand, const std::string& regelNummer,
                                          const std::string& meldung) {
    bool gemeldet = false;
    if (meldung.find('$') == std::string::npos)
        melde(feld, &anker, zustand, regelNummer, KATEGORIE_WERT_FEHLER, meldung, true, gemeldet);
    else
        melde(feld, &anker, zustand, regelNummer, KATEGORIE_WERT_FEHLER, ersetzePlatzhalter(zustand, meldung),
              true, gemeldet);
}

// The exception's text is reported as it is, without placeholder replacement, so a "$" in it can
// neither change the text nor raise a further error.
void MainValidatorController::meldeAuswertungsfehler(const std::string& feld, const IterationState& zustand,
                                                     const std::string& regelNummer,
                                                     const std::exception& fehler) {
    const std::string text = AUSWERTUNGSFEHLER + std::string(fehler.what());
    // Tells the handler below whether the entry had already reached the result when the exception
    // came, for instance from the logging after it. A second attempt would then list the same
    // error twice.
    bool gemeldet = false;
    try {
        melde(feld, nullptr, zustand, regelNummer, KATEGORIE_WERT_FEHLER, text, true, gemeldet);
    } catch (const std::runtime_error&) {
        // The anchor or a referenced field cannot be resolved either: report on the
        // occurrence as the state names it, without referenced fields.
        if (!gemeldet)
            melde(feld, nullptr, zustand, regelNummer, KATEGORIE_WERT_FEHLER, text, false, gemeldet);
    }
}

// The replacement runs while the arguments are evaluated, so a placeholder that cannot be resolved
// throws before anything is added to the result.
void MainValidatorController::fuegeFehlerEin(const std::string& feld, const IterationState& zustand,
                                             const std::string& regelNummer, int kategorie,
                                             const std::string& meldung) {
    bool gemeldet = false;
    // A message without placeholders is reported as it stands, without a copy.
    if (meldung.find('$') == std::string::npos)
        melde(feld, nullptr, zustand, regelNummer, kategorie, meldung, true, gemeldet);
    else
        melde(feld, nullptr, zustand, regelNummer, kategorie, ersetzePlatzhalter(zustand, meldung), true,
              gemeldet);
}

// Everything that can fail on an unresolvable field (the anchor, then each reference) is done
// before the result is touched, so such an exception leaves no half-made entry. The flag gemeldet
// is set only after the result has taken the entry.
void MainValidatorController::melde(const std::string& feld, const RtInternalIdentifier* gegeben,
                                    const IterationState& zustand, const std::string& regelNummer,
                                    int kategorie, const std::string& text, bool mitReferenzen,
                                    bool& gemeldet) {
    // Without referenced fields (the fallback of an evaluation error) a state without indices
    // still names the anchor.
    std::optional<RtInternalIdentifier> gebaut;
    if (gegeben == nullptr)
        gebaut.emplace(mitReferenzen || zustand.anzahl() > 0
                           ? vindelrules_39_0::erzeugeInternalIdentifier(feld, zustand)
                           : RtInternalIdentifier(feld, {}, ReservierterIndex::KEIN_USB));
    // Refers either to the caller's identifier or into gebaut, which is why gebaut is declared at
    // function level and not inside the condition.
    const RtInternalIdentifier& anker = gegeben != nullptr ? *gegeben : *gebaut;
    // Built where it stays: the identifier has no move, so handing one on copies its texts.
    const RtExternalIdentifier identifier = ankerIdentifier(feld, anker, mitReferenzen);
    std::vector<RtExternalIdentifier> referenzen;
    if (mitReferenzen) {
        const RtInternalIdentifierZeigerMenge& referenziert =
            metaDaten->getReferenzierteFeldIdentifier(*regelPfad);
        // Every reference is resolved (one that cannot be throws), and kept only for a sink that
        // reads them.
        const bool behalten = ergebnis->liestReferenzen();
        if (behalten)
            referenzen.reserve(referenziert.size());
        for (const RtInternalIdentifier* referenz : referenziert) {
            // A position -1 takes the state's index; one the state lacks cannot be determined.
            const auto ausZustand = [&](int wert, std::size_t position) {
                // A fixed index is kept. With the state (1, 4) a reference with the indices (-1,
                // 2) becomes (4, 2): its first index reads position 1, while its USB reads
                // position 0.
                if (wert != ReservierterIndex::AKTUELL)
                    return wert;
                const auto index = indexAn(zustand, static_cast<std::int64_t>(position));
                return index ? static_cast<int>(*index) : ReservierterIndex::UNBESTIMMT;
            };
            // A copy, as the reference belongs to the metadata and is resolved anew for every
            // state.
            IndexFolge indizes = referenz->getIndizes();
            for (std::size_t i = 0; i < indizes.size(); ++i)
                indizes[i] = ausZustand(indizes[i], i + 1);
            const RtInternalIdentifier vorkommen(referenz->getName(), std::move(indizes),
                                                 ausZustand(referenz->getUsb(), 0), referenz->getAttribut(),
                                                 referenz->getSemanticIndex());
            // Two references that name the same occurrence at the state list it once.
            const RtExternalIdentifier extern_ = daten->externerIdentifier(vorkommen);
            if (behalten && std::find(referenzen.begin(), referenzen.end(), extern_) == referenzen.end())
                referenzen.push_back(extern_);
        }
    }
    // The lists hold pointers to the elements of referenzen. They are filled only after the vector
    // is complete, because a push_back that reallocates would leave them dangling; the vector must
    // also outlive the call to the result.
    IdentifierMenge liste1;
    IdentifierMenge liste3;
    for (const RtExternalIdentifier& referenz : referenzen) {
        liste1.insert(&referenz);
        // One undetermined index, at whatever level, is enough to put the reference into the third
        // list as well; it stays in the first.
        for (const int index : referenz.getIndices())
            if (index == ReservierterIndex::UNBESTIMMT)
                liste3.insert(&referenz);
    }
    const IdentifierMenge liste2;
    // Kind 0 is an error, every other kind a hint. The second list is handed over empty in both
    // cases.
    if (regelArt != 0) {
        if (logger->isDebugEnabled())
            logger->debug("Fuege Hinweis ein");
        ergebnis->addHinweis(*regelPfad, regelNummer, identifier, text, kategorie, liste1, liste2, liste3);
    } else {
        if (logger->isDebugEnabled())
            logger->debug("Fuege Fehler ein");
        ergebnis->addFehler(*regelPfad, regelNummer, identifier, text, kategorie, liste1, liste2, liste3);
    }
    // Stands between the result and the log on purpose of order: if logging throws,
    // meldeAuswertungsfehler sees that the entry exists and does not repeat it.
    gemeldet = true;
    logger->logRegelFeuert(*regelPfad, identifier, daten->getDaten());
}

// With references, an unknown name is a std::runtime_error, the type that sends
// meldeAuswertungsfehler to its second attempt. That attempt comes here without references and
// skips the check, so the name is reported even when the metadata does not know it.
RtExternalIdentifier MainValidatorController::ankerIdentifier(const std::string& feld,
                                                              const RtInternalIdentifier& anker,
                                                              bool mitReferenzen) const {
    if (mitReferenzen) {
        // A name with gathered field facts is a field's: most anchors are found so, without a
        // lookup by key.
        if (metaDaten->getFeldFakten(feld) == nullptr && !metaDaten->istFeld(feld) &&
            !metaDaten->istContainer(feld))
            throw std::runtime_error("Das Feld <" + feld + "> der Regel " + *regelPfad +
                                     " ist in der Regelmenge nicht definiert.");
        // The store names the delivered USB number of the state's (internal) USB.
        return daten->externerIdentifier(anker);
    }
    // The delivered USB number where the store can name it; this path must not throw.
    int usb = anker.getUsb();
    // If the store cannot name the number, usb keeps the anchor's internal one.
    try {
        usb = daten->externeNummer(anker);
    } catch (const std::exception&) {
    }
    return RtExternalIdentifier(feld, std::vector<int>(anker.getIndizes()), usb);
}

std::string MainValidatorController::ersetzePlatzhalter(const IterationState& zustand,
                                                        const std::string& meldung) const {
    if (meldung.find('$') == std::string::npos)
        return meldung;
    // The parts between the "$" in turn: text, token, text, ...; each token resolved in order.
    std::string ergebnis;
    ergebnis.reserve(meldung.size());
    // Flips at each "$": "Zeile $#1$ fehlt" splits into the text "Zeile ", the token "#1" and the
    // text " fehlt". Two adjacent "$" enclose an empty token, which loeseAuf turns into a single
    // "$". Replaced text is appended and not scanned again.
    bool token = false;
    for (std::size_t start = 0;;) {
        const std::size_t ende = meldung.find('$', start);
        const std::size_t laenge = (ende == std::string::npos ? meldung.size() : ende) - start;
        if (token)
            ergebnis += loeseAuf(zustand, meldung.substr(start, laenge));
        else
            ergebnis.append(meldung, start, laenge);
        if (ende == std::string::npos)
            return ergebnis;
        start = ende + 1;
        token = !token;
    }
}

// The order of the cases matters. The fixed names and the row offset come before the general "#"
// case, which would otherwise try to read "1-1" as a field reference. A value the state lacks
// gives "?", a malformed reference throws.
std::string MainValidatorController::loeseAuf(const IterationState& zustand, const std::string& token) const {
    if (token.empty())
        return "$";
    const std::string t = trim(token, " ");
    if (t == "#LfdNr.AnlageNBez") {
        const auto instanz = indexAn(zustand, 1);
        return instanz ? personBezeichnung(*instanz) : UNBEKANNT;
    }
    if (t == "#Usb") {
        const auto usb = indexAn(zustand, 0);
        return usb ? daten->nummernText(static_cast<int>(*usb)) : UNBEKANNT;
    }
    if (zeilenVersatzMuster().fullMatch(t)) {
        const std::size_t zeichen = t.find_first_of("+-");
        const auto versatz = ganzzahl(t.substr(zeichen + 1));
        const auto zeile =
            zustand.anzahl() > 0 ? std::optional<long>(zustand.getIndizes().back()) : std::nullopt;
        // The offset is missing when its digits exceed 64 bits, the row when the state is empty.
        if (!versatz || !zeile)
            return UNBEKANNT;
        // With the last index 4, "#1-1" gives "3" and "#1+2" gives "6". The builtins report an
        // overflow instead of running into undefined signed arithmetic.
        std::int64_t verschoben = 0;
        const bool ueberlauf = t[zeichen] == '-' ? __builtin_sub_overflow(*zeile, *versatz, &verschoben)
                                                 : __builtin_add_overflow(*zeile, *versatz, &verschoben);
        if (ueberlauf)
            return UNBEKANNT;
        // Rows below zero are shown as "0": row 1 with "#1-3" would be -2.
        return verschoben < 0 ? "0" : std::to_string(verschoben);
    }
    if (!t.empty() && t.front() == '#') {
        const std::string rest = t.substr(1);
        std::optional<std::int64_t> n;
        try {
            // Read as int although n is wider, so that adding 1 below cannot overflow. A text that
            // is no int is taken for a field reference.
            n = boost::lexical_cast<int>(rest);
        } catch (const boost::bad_lexical_cast&) {
        }
        if (n) {
            // The number counts the indices after the USB from 0: in the state (5, 1, 3), "#0"
            // gives "1" and "#1" gives "3".
            const auto index = indexAn(zustand, *n + 1);
            return index ? std::to_string(*index) : UNBEKANNT;
        }
        const RtIdentifierTemplate& vorlage = leseReferenz(token, rest);
        if (zeigtAusDemZustand(vorlage, zustand))
            return UNBEKANNT;
        // The answer is the row, not the field's value: a semantic index is resolved to a row
        // first, and the last index of the result is printed.
        const RtInternalIdentifier aufgeloest =
            daten->loeseSemantischAuf(TemplateIndexSpace::firstIdentifier(vorlage, zustand));
        const auto& indizes = aufgeloest.getIndizes();
        if (indizes.empty() || indizes.back() == ReservierterIndex::UNBESTIMMT)
            return UNBEKANNT;
        return std::to_string(indizes.back());
    }
    // compare shortens its range to the text's length, so a token shorter than "index(" simply
    // does not match.
    if (t.compare(0, INDEX_ANFANG.size(), INDEX_ANFANG) == 0) {
        const std::size_t ende = t.find(')');
        if (ende == std::string::npos)
            wirfUngueltigenPlatzhalter(token);
        return indexPlatzhalter(zustand, t, t.substr(INDEX_ANFANG.size(), ende - INDEX_ANFANG.size()));
    }
    // The ending is cut off for the parser only; the full token is passed along, because
    // referenzPlatzhalter chooses the form of its answer by it.
    const std::string referenz = endetMit(t, WERT_ENDUNG) ? t.substr(0, t.size() - WERT_ENDUNG.size()) : t;
    return referenzPlatzhalter(zustand, t, referenz);
}

// Gives the value of an index field, taken from the state's semantic value or, if that is empty,
// from the store. The token's ending then decides the form: ".Wert" for the transformed value,
// otherwise wertText with the attribute after "->", which may be empty.
std::string MainValidatorController::indexPlatzhalter(const IterationState& zustand, const std::string& token,
                                                      const std::string& feldname) const {
    if (!metaDaten->istFeld(feldname))
        wirfUngueltigenPlatzhalter(token);
    const std::string uniqueName = metaDaten->getUniqueName(feldname);
    std::string wert = zustand.getSemantischerWert();
    if (wert.empty()) {
        const std::size_t n = metaDaten->getFeldMaxIndices(uniqueName).size();
        std::vector<int> indizes;
        // One index per level of the field, from position 1 on, with 0 for levels the state lacks;
        // the last is then set to 1. For two levels the state (0, 3, 5) gives (3, 1), and a state
        // with the USB alone gives (0, 1).
        for (std::size_t p = 1; p <= n; ++p)
            indizes.push_back(static_cast<int>(indexAn(zustand, static_cast<std::int64_t>(p)).value_or(0)));
        if (!indizes.empty())
            indizes.back() = 1;
        wert = daten->getWert(RtInternalIdentifier(uniqueName, indizes, ReservierterIndex::KEIN_USB));
    }
    if (wert.empty())
        return std::string();
    if (endetMit(token, WERT_ENDUNG)) {
        const IMetaFeld* feld = metaDaten->getFeld(uniqueName);
        if (feld == nullptr)
            return wert;
        try {
            return feld->transformiereWert(wert, &modus->darstellung, true, modus->defdatenSteuernummer);
        } catch (const FormalUngueltigException&) {
            // A value the field cannot transform leaves the placeholder empty, so the finding
            // itself is still reported.
            return std::string();
        }
    }
    const std::size_t pfeil = token.find(ATTRIBUT_TRENNER);
    const std::string attribut = pfeil == std::string::npos ? std::string() : token.substr(pfeil + 2);
    return wertText(uniqueName, wert, attribut, *metaDaten);
}

// Answers in one of three forms: the display value for ".Wert", the stored value for a reference
// with "->", otherwise the field's path name between "$". The template is checked against the
// state first, since resolving needs every current index.
std::string MainValidatorController::referenzPlatzhalter(const IterationState& zustand,
                                                         const std::string& token,
                                                         const std::string& referenz) const {
    const RtIdentifierTemplate& vorlage = leseReferenz(token, referenz);
    if (zeigtAusDemZustand(vorlage, zustand))
        return UNBEKANNT;
    RtInternalIdentifier vorkommen = TemplateIndexSpace::firstIdentifier(vorlage, zustand);
    const std::string& name = vorkommen.getName();
    // A field continues under its unique name, a container under its own, and other names throw.
    // The variable name may refer into vorkommen, so it must not be relied on after the
    // assignment.
    if (metaDaten->istFeld(name))
        vorkommen =
            RtInternalIdentifier(metaDaten->getUniqueName(name), vorkommen.getIndizes(), vorkommen.getUsb(),
                                 vorkommen.getAttribut(), vorkommen.getSemanticIndex());
    else if (!metaDaten->istContainer(name))
        wirfUngueltigenPlatzhalter(token);
    if (endetMit(token, WERT_ENDUNG)) {
        const std::string& anzeige = daten->getAnzeigeWert(vorkommen);
        if (!anzeige.empty())
            return anzeige;
        // Without a display value the format's null value stands in; a field without a format
        // gives an empty text.
        const IFormatDefinition* format = metaDaten->getFormatDefinition(vorkommen.getName());
        return format != nullptr ? format->nullWert(metaDaten, modus->darstellung) : std::string();
    }
    if (token.find(ATTRIBUT_TRENNER) != std::string::npos)
        return daten->getWert(vorkommen);
    const RtExternalIdentifier extern_ = daten->externerIdentifier(vorkommen);
    const IDaten* eingabe = daten->getDaten();
    // The "$" signs stay in the finished text, as ersetzePlatzhalter does not read replaced parts
    // again. Without input data the external name takes the place of the path name.
    return "$" + (eingabe != nullptr ? eingabe->getPfadName(extern_) : extern_.getName()) + "$";
}

BedingungsErgebnis
MainValidatorController::pruefeApplikationsbedingung(const std::string& name,
                                                     const RtInternalIdentifier& vorkommen) {
    const IApplikationsBed* bedingung = daten->findeApplikationsBedingung(name);
    // Has to throw, as the pointer is dereferenced below.
    if (bedingung == nullptr)
        wirfValidatorException("Applikationsbedingung '" + name + "' für Regel '" + *regelPfad + "' fehlt",
                               *metaDaten);
    // Success returns from inside the try, so the code after it runs only when a handler has
    // filled this text. Logging and throwing there gives both handlers one common way out.
    std::string text;
    try {
        // Inside the try as well: a failure to resolve the occurrence is reported as an exception
        // of the condition.
        const RtExternalIdentifier feld = daten->externerIdentifier(vorkommen);
        IdentifierMenge formalFalsche;
        daten->getFormalFalsche(formalFalsche);
        const bool erfuellt = bedingung->istErfuellt(daten->getDaten(), feld, daten->getGeaenderteFelder(),
                                                     formalFalsche, logger->getLogger());
        return erfuellt ? Bedingung::ERFUELLT : Bedingung::NICHT_ERFUELLT;
    } catch (const std::exception& e) {
        text = "Applikationsbedingung '" + name + "' in Regel '" + *regelPfad + "' wirft Exception: '" +
               e.what() + "'.";
    } catch (...) {
        text =
            "Applikationsbedingung '" + name + "' in Regel '" + *regelPfad + "' wirft unbekannte Exception";
    }
    if (logger->isErrorEnabled())
        logger->error(text);
    wirfValidatorException(text, *metaDaten);
}

// The external identifier is taken and the error reported before the occurrence is marked in the
// store, so the report rests on the state before the change. This way uses neither the rule path
// nor the referenced fields.
void MainValidatorController::meldeFormalfehler(const std::string& feld, const IterationState& zustand,
                                                const std::string& schluessel, int nummer, int kategorie) {
    const RtInternalIdentifier vorkommen = vindelrules_39_0::erzeugeInternalIdentifier(feld, zustand);
    const RtExternalIdentifier identifier = daten->externerIdentifier(vorkommen);
    const std::string text = formalerFehlertext(nummer, metaDaten->istQuelldatenart());
    command->meldeFormalenFehler(ergebnis, identifier, schluessel, text, kategorie);
    vergissVorkommen();
    daten->markiereOhneWert(vorkommen);
}

void MainValidatorController::protokolliereRegelpruefung(const std::string& text) {
    logger->logRegelWirdGeprueft(text);
}

} // namespace vindelrules_39_0
