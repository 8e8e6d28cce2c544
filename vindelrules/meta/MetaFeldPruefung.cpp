// The operations of the field metadata that run the field's format. Each check
// builds its own quiet context (empty data, a private collector of findings, a
// logger that writes nothing), so it never touches a validation run.

#include "vindelrules/common/RuntimeText.h"
#include "vindelrules/common/RuntimeUtf8.h"
#include "vindelrules/common/VindelRulesExceptions.h"
#include "vindelrules/formats/DarstellungsInformation.h"
#include "vindelrules/formats/FormatDefinitionDatum.h"
#include "vindelrules/formats/FormatDefinitionDatumBereich.h"
#include "vindelrules/formats/FormatDefinitionString.h"
#include "vindelrules/formats/Konvertierungsart.h"
#include "vindelrules/formats/WertTransformationen.h"
#include "vindelrules/identifiers/RtExternalIdentifier.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/logging/ValidationLogger.h"
#include "vindelrules/meta/DatenImpl.h"
#include "vindelrules/meta/ErgebnisFacade.h"
#include "vindelrules/meta/LoggerImpl.h"
#include "vindelrules/meta/MetaDatenartVZApp.h"
#include "vindelrules/meta/MetaFeld.h"

#include <algorithm>
#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

// Field types that cannot be checked without the tax-number definitions.
bool brauchtDefdaten(const std::string& feldtyp) {
    // The match is exact and case-sensitive; a type outside this list is checked normally even
    // when the caller passes no definitions.
    return feldtyp == "Steuernummer" || feldtyp == "Laenderkuerzel" || feldtyp == "Bundesfinanzamtsnummer" ||
           feldtyp == "Bundessteuernummer";
}

// Reads a property as text without throwing: the pointer form of any_cast gives null for an empty
// any or another type, and the shared empty string is answered instead. The result is a reference
// into the entity's own property, so it must not outlive the entity.
const std::string& textVon(const IMetaEntity& entitaet, const std::string& schluessel) {
    static const std::string leer;
    const auto* text = boost::any_cast<std::string>(&entitaet.getWert(schluessel));
    return text != nullptr ? *text : leer;
}

// The result of the format's check of the text in a quiet context: the check's
// answer and the first finding's text.
struct PruefErgebnisText {
    // Stays 0 when no format ran. The callers treat only 1 as a rejection, so a field without
    // format passes.
    int ergebnis = 0;
    std::string text;
};

// Runs the format's check and carries its outcome out of the quiet context. The context holds only
// addresses of the locals below and of the caller's arguments, so all of them must live until
// pruefe returns. The finding's text is copied for the same reason: the collector is gone once
// this function ends.
PruefErgebnisText pruefeStill(const MetaFeld& feld, const std::string& wert,
                              const RtExternalIdentifier& identifier,
                              const DarstellungsInformation& darstellung,
                              const IDefdatenSteuernummer* defdaten) {
    PruefErgebnisText ergebnis;
    const IFormatDefinition* format = feld.getFormatDefinition();
    if (format == nullptr)
        return ergebnis;
    ErgebnisFacade sammler;
    LoggerImpl stillerLogger;
    ValidationLogger logger(&stillerLogger);
    DatenImpl daten;
    const IMetaDataValidierung& meta = feld.getModul().getMetaDataValidierung();
    FormatPruefKontext kontext;
    kontext.wert = wert;
    kontext.identifier = &identifier;
    kontext.ergebnis = &sammler;
    kontext.keineMeldung = false;
    kontext.darstellung = &darstellung;
    kontext.defdaten = defdaten;
    kontext.logger = &logger;
    kontext.daten = &daten;
    kontext.alternativeTexte = meta.istQuelldatenart();
    ergebnis.ergebnis = format->pruefe(kontext, &meta);
    // front() on an empty list is undefined, so a check that reports nothing leaves the text
    // empty.
    if (!sammler.getEintraege().empty())
        ergebnis.text = sammler.getEintraege().front().text;
    return ergebnis;
}

DarstellungsInformation erzeugeDarstellungsInformation(const MetaFeld& feld,
                                                       const Darstellungseinstellungen* einstellungen) {
    // The cast by value throws bad_any_cast unless the module's property holds exactly a char; a
    // one-character std::string would not do.
    const char trenner =
        boost::any_cast<char>(feld.getModul().getWert(MetaDatenartVZApp::KEY_Dezimaltrenner));
    // Null settings mean default-constructed ones. The checks of internal values rely on this by
    // passing nullptr.
    return DarstellungsInformation(
        trenner, einstellungen != nullptr ? *einstellungen : Darstellungseinstellungen(), feld.getVZJahr());
}

// The text of the first finding when the format rejects the text, else empty.
std::string pruefeFormal(const MetaFeld& feld, const std::string& text,
                         const DarstellungsInformation& darstellung, const IDefdatenSteuernummer* defdaten) {
    // The caller takes an empty answer as "no objection", so a text is handed on only for result
    // 1; findings that come with another result are dropped.
    const RtExternalIdentifier identifier(feld.getName(), {1, 1}, ReservierterIndex::KEIN_USB);
    const PruefErgebnisText ergebnis = pruefeStill(feld, text, identifier, darstellung, defdaten);
    return ergebnis.ergebnis == 1 ? ergebnis.text : std::string();
}

// Asks the target field through its public key, so the target applies its own format. The source's
// type decides whether that question is asked at all. Only runtime_error means "not valid";
// another exception, such as bad_any_cast, passes on to the caller. ValidType's answer counts as
// valid too, because nothing is thrown.
bool istGueltigFuer(const MetaFeld& quelle, const std::string& wert, const IMetaFeld& ziel) {
    if (brauchtDefdaten(textVon(quelle, MetaFeld::KEY_Feldtyp)))
        return true;
    try {
        ziel.getWertParams(MetaFeld::KEY_Validierung, {boost::any(wert)});
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// Converts with the transformation chosen by the source field's type, then has the target check
// the result. Each std::exception from the lookup, the parsing of the kind or the conversion
// becomes one runtime_error naming both paths, so the caller sees the same type of failure
// whatever the cause.
std::string transformiereVonQuellfeld(const MetaFeld& quelle, const std::string& wert, const IMetaFeld& ziel,
                                      const std::string& art, const std::string& text, bool flag) {
    const std::string& zielPfad = textVon(ziel, MetaFeld::KEY_PfadName);
    std::string ergebnis;
    try {
        const WertTransformation* transformation =
            wertTransformationFuer(textVon(quelle, MetaFeld::KEY_Feldtyp));
        const KonvertierungsInformation info(parseKonvertierungsart(art), text, flag);
        ergebnis = transformation->transformiere(wert, info, quelle, ziel);
    } catch (const std::exception&) {
        throw std::runtime_error("Der Wert '" + wert + "' kann nicht vom Quellfeld '" + quelle.getPfadName() +
                                 "' ins Zielfeld '" + zielPfad + "' transformiert werden.");
    }
    // An empty result is refused even where the target's check accepts it. The message quotes the
    // converted text, not the input, since that is what the target was asked about.
    if (!istGueltigFuer(quelle, ergebnis, ziel) || ergebnis.empty())
        throw std::runtime_error("Der Wert '" + ergebnis + "' ist fuer das Zielfeld '" + zielPfad +
                                 "' nicht gueltig.");
    return ergebnis;
}

// Yes/no types are measured by their texts, date types by the pattern of their format. The caller
// lets through types starting with "Datum" or "Ja", so the exact type is sorted out here.
int berechneDarstellungslaenge(const MetaFeld& feld, const DarstellungsInformation& darstellung,
                               bool maximum) {
    const std::string& typ = textVon(feld, MetaFeld::KEY_Feldtyp);
    const std::string schluessel = maximum ? MetaFeld::KEY_MaxLaenge : MetaFeld::KEY_MinLaenge;
    const auto laenge = [](const std::string& text) { return static_cast<int>(lengthInChars(text)); };
    // The text "null" in the settings marks a value that was not set. A "Ja" field has one text
    // only, so a set text gives the same length for minimum and maximum; otherwise the format's
    // own length is answered.
    if (typ == "Ja") {
        if (darstellung.getWertWahr() != "null")
            return laenge(darstellung.getWertWahr());
        return boost::any_cast<int>(feld.getFormatDefinition()->getWert(schluessel));
    }
    // Each side falls back to the field's own text separately. With the texts "Ja" and "Nein" the
    // lengths are 2 and 4, so the maximum is 4 and the minimum 2.
    if (typ == "JaNein") {
        const int wahr = laenge(darstellung.getWertWahr() != "null" ? darstellung.getWertWahr()
                                                                    : textVon(feld, MetaFeld::KEY_WertWahr));
        const int falsch =
            laenge(darstellung.getWertFalsch() != "null" ? darstellung.getWertFalsch()
                                                         : textVon(feld, MetaFeld::KEY_WertFalsch));
        return maximum ? std::max(wahr, falsch) : std::min(wahr, falsch);
    }
    // The class of the format decides from here on, not the type's name. A null format fails both
    // casts and ends in the exception below.
    if (const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(feld.getFormatDefinition()))
        return static_cast<int>(
            maximum ? darstellung.maxAnzeigeLaengeBereich(bereich->getMuster(), bereich->getTrenner())
                    : darstellung.minAnzeigeLaengeBereich(bereich->getMuster(), bereich->getTrenner()));
    if (const auto* datum = dynamic_cast<const FormatDefinitionDatum*>(feld.getFormatDefinition()))
        return static_cast<int>(maximum ? darstellung.maxAnzeigeLaenge(datum->getMuster())
                                        : darstellung.minAnzeigeLaenge(datum->getMuster()));
    throw std::runtime_error("Das Feld '" + feld.getPfadName() + "' hat kein Datumsformat.");
}

// Takes the information by value or by pointer. For a value the answer points into the caller's
// any, so it is valid only while the parameter list exists. A null pointer is refused like a wrong
// type.
const DarstellungsInformation* darstellungsParameter(const boost::any& parameter) {
    if (const auto* wert = boost::any_cast<DarstellungsInformation>(&parameter))
        return wert;
    if (const auto* zeiger = boost::any_cast<const DarstellungsInformation*>(&parameter); zeiger && *zeiger)
        return *zeiger;
    throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
}

} // namespace

boost::any MetaFeld::getWertParams(const std::string& schluessel, const MetaParameter& parameter) const {
    if (schluessel == KEY_WertZuordnung) {
        if (parameter.empty())
            throw std::runtime_error("Anzahl der Parameter muss 1 sein");
        // The cast needs exactly a std::string in the any; a char pointer throws bad_any_cast,
        // which is not a runtime_error.
        return modul_->getWertZuordnungen(pfad_, boost::any_cast<const std::string&>(parameter[0]));
    }
    if (schluessel == KEY_Validierung) {
        if (parameter.empty())
            throw std::runtime_error(
                "Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
        const std::string& wert = boost::any_cast<const std::string&>(parameter[0]);
        // The stored type must match including const: a pointer to a non-const object throws
        // bad_any_cast.
        const IDefdatenSteuernummer* defdaten =
            parameter.size() > 1 ? boost::any_cast<const IDefdatenSteuernummer*>(parameter[1]) : nullptr;
        // The number of parameters decides, not the pointer's value: an explicit null as second
        // parameter skips this answer and runs the check without definitions.
        if (parameter.size() < 2 && brauchtDefdaten(feldtyp()))
            return ValidType::OHNE_DEFDATEN_NICHT_PRUEFBAR;
        const RtExternalIdentifier identifier(pfad_, {1, 1}, 1);
        const PruefErgebnisText ergebnis =
            pruefeStill(*this, wert, identifier, erzeugeDarstellungsInformation(*this, nullptr), defdaten);
        if (ergebnis.ergebnis == 1)
            throw std::runtime_error("Der Wert '" + wert + "' ist fuer das Feld '" + pfad_ +
                                     "' nicht gueltig.");
        return true;
    }
    if (schluessel == KEY_WertTransformation) {
        // A runtime_error on the way passes unchanged; any other failure (a
        // parameter of the wrong type or missing, a null target) is the
        // caller's wrong parameter list.
        static const char* const falscheParameter =
            "Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, "
            "KonvertierungsInformation] beinhalten.";
        // at() reports a missing parameter as out_of_range and the casts report a wrong type as
        // bad_any_cast. Neither derives from runtime_error, nor does the invalid_argument for a
        // null target, so these reach the second handler. The runtime_error handler must stay
        // first, or the conversion's own messages would be replaced.
        try {
            const auto& wert = boost::any_cast<const std::string&>(parameter.at(0));
            const IMetaFeld* ziel = boost::any_cast<const IMetaFeld*>(parameter.at(1));
            const auto& art = boost::any_cast<const std::string&>(parameter.at(2));
            const auto& text = boost::any_cast<const std::string&>(parameter.at(3));
            const bool flag = boost::any_cast<bool>(parameter.at(4));
            if (ziel == nullptr)
                throw std::invalid_argument(falscheParameter);
            return transformiereVonQuellfeld(*this, wert, *ziel, art, text, flag);
        } catch (const std::runtime_error&) {
            throw;
        } catch (const std::exception&) {
            throw std::runtime_error(falscheParameter);
        }
    }
    if (schluessel == KEY_MaxLaenge || schluessel == KEY_MinLaenge) {
        // The count is checked before the type, so surplus parameters are an error for every
        // field.
        if (parameter.size() > 1)
            throw std::runtime_error(
                "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
        // Without a parameter, or for another type, control falls through to the plain property
        // below, and a parameter given is not even looked at.
        if (parameter.size() == 1 && (startsWith(feldtyp(), "Datum") || startsWith(feldtyp(), "Ja")))
            return berechneDarstellungslaenge(*this, *darstellungsParameter(parameter[0]),
                                              schluessel == KEY_MaxLaenge);
    }
    return getWert(schluessel);
}

std::string MetaFeld::transformiereWert(const std::string& wert,
                                        const Darstellungseinstellungen* einstellungen, bool inAnzeige,
                                        const IDefdatenSteuernummer* defdaten) const {
    // Such a field gets its text back untouched, so this must come before the line breaks are
    // normalised.
    const auto* text = dynamic_cast<const FormatDefinitionString*>(format_);
    if (text != nullptr && text->getNoValueValidation())
        return wert;
    const DarstellungsInformation darstellung = erzeugeDarstellungsInformation(*this, einstellungen);
    // "a\r\nb" becomes "a\nb"; a lone "\r" stays. Check and conversion both see this text.
    const std::string normiert = wert.empty() ? wert : replaceAllCopy(wert, "\r\n", "\n");
    if (format_ == nullptr)
        return normiert;

    std::string konvertiert;
    std::string befund;
    if (inAnzeige) {
        // On the way into display form the input is internal, so it is checked with default
        // settings; the caller's settings apply only to the conversion.
        befund = pruefeFormal(*this, normiert, erzeugeDarstellungsInformation(*this, nullptr), defdaten);
    } else {
        if (feldtyp() == "Steuernummer") {
            // The converted number is in internal form: it is checked as such,
            // since the display settings would convert it a second time (which
            // fails for every internal number).
            konvertiert = format_->konvertiere(normiert, &darstellung, false, defdaten);
            befund =
                pruefeFormal(*this, konvertiert, erzeugeDarstellungsInformation(*this, nullptr), defdaten);
        } else {
            // The input is still in display form here, so it must be checked with the caller's
            // settings before it is converted.
            befund = pruefeFormal(*this, normiert, darstellung, defdaten);
        }
    }
    // The message quotes the value as passed in, before normalisation.
    if (!befund.empty())
        throw FormalUngueltigException(
            "Der Wert '" + wert +
            "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + befund);
    // Filled only in the tax-number branch, whose result is already converted and must not go
    // through konvertiere again.
    if (!konvertiert.empty())
        return konvertiert;
    return format_->konvertiere(normiert, &darstellung, inAnzeige, defdaten);
}

} // namespace vindelrules_39_0
