/*
 * Connects a field type's name with its verifier, its error name and its conversion. The
 * descriptor stores only the name and references to two shared tables, and it asks the factory for
 * the verifier when a value is handled. A formal check may convert a tax number first and then
 * passes the result to the verifier, whose finding becomes the check result.
 */
#include "vindelrules/verifiers/VordefinierterFeldtyp.h"

#include "vindelrules/interfaces/FormatPruefKontext.h"
#include "vindelrules/messages/IFeldtypVordefiniertFehlerIds.h"
#include "vindelrules/verifiers/FeldtypVerifierFactory.h"

#include <stdexcept>
#include <utility>

namespace vindelrules_39_0 {

namespace {

// The included list is expanded with a local FELDTYP macro that keeps the type name and error name
// and drops the class. A type added to that list thus appears here without further change.
const std::map<std::string, std::string>& alleFehlerNamen() {
    static const std::map<std::string, std::string> namen = {
#define FELDTYP(name, klasse, fehlerName) {name, fehlerName},
#include "vindelrules/verifiers/Feldtypen.def"
#undef FELDTYP
    };
    return namen;
}

const std::set<std::string>& alleReferenzdatenTypen() {
    static const std::set<std::string> typen = {"Steuernummer", "EinheitswertAktenzeichen",
                                                "Bundesfinanzamtsnummer", "Bundessteuernummer",
                                                "Laenderkuerzel"};
    return typen;
}

const std::string testIdNummer = "testIDNummer";

} // namespace

// The references point to static locals, which are built on first use and outlive ordinary
// descriptors, so no descriptor copies the tables.
VordefinierterFeldtyp::VordefinierterFeldtyp(std::string typName)
    : name(std::move(typName)), fehlerNamen(alleFehlerNamen()), referenzdatenTypen(alleReferenzdatenTypen()) {
}

bool VordefinierterFeldtyp::istSteuernummer() const {
    return name == "Steuernummer" || name == "Bundessteuernummer";
}

std::string VordefinierterFeldtyp::fehlerName(int fehlerId) const {
    // Tested before the lookup, so this finding gets its special name whatever the type is.
    if (fehlerId == IFeldtypVordefiniertFehlerIds::IDNR_TESTNUMMER) {
        return testIdNummer;
    }
    const auto it = fehlerNamen.find(name);
    if (it == fehlerNamen.end()) {
        throw std::runtime_error("FeldtypName nicht unterstuetzt!");
    }
    return it->second;
}

PruefErgebnis VordefinierterFeldtyp::pruefeWert(const std::string& wert,
                                                const IDefdatenSteuernummer* defdaten) const {
    // No conversion happens here, so the verifier sees the value exactly as passed.
    return PruefErgebnis::vonVerifier(getFeldtypVerifier(name).verify(wert, defdaten));
}

PruefErgebnis VordefinierterFeldtyp::pruefe(const FormatPruefKontext& kontext, bool konvertiereSteuernummer,
                                            const FehlerMelder& melde) const {
    // Fetched before the early return below, so the factory is asked even when the value goes
    // unchecked.
    const IFeldtypVordefiniert& verifier = getFeldtypVerifier(name);
    if (kontext.alternativeTexte && istReferenzdatenTyp()) {
        return PruefErgebnis::endgueltig(0);
    }
    std::string wert = kontext.wert;
    if (istSteuernummer() && konvertiereSteuernummer) {
        const KonvertierungsErgebnis konvertiert = verifier.convert(wert, kontext.defdaten);
        // A non-empty message is the sign of a failed conversion. The error name is fetched with
        // id 0, which leads to the name of the type, and the number returned by melde becomes the
        // final result.
        if (!konvertiert.meldung.empty()) {
            return PruefErgebnis::endgueltig(melde(fehlerName(0), konvertiert.meldung));
        }
        wert = konvertiert.wert;
    }
    return pruefeWert(wert, kontext.defdaten);
}

KonvertierungsErgebnis VordefinierterFeldtyp::konvertiere(const std::string& wert,
                                                          bool konvertiereSteuernummer, bool zurueck,
                                                          const IDefdatenSteuernummer* defdaten) const {
    // An empty value yields a message for every type, even those that are never converted.
    if (wert.empty()) {
        return KonvertierungsErgebnis(wert, "Wert mit der Laenge 0 wird nicht konvertiert.");
    }
    // The direction given by zurueck matters only in this branch; other values come back unchanged
    // and without a message.
    if (istSteuernummer() && konvertiereSteuernummer) {
        const IFeldtypVordefiniert& verifier = getFeldtypVerifier(name);
        return zurueck ? verifier.convertBack(wert, defdaten) : verifier.convert(wert, defdaten);
    }
    return KonvertierungsErgebnis(wert);
}

} // namespace vindelrules_39_0
