/*
 * Turns generated texts that list field occurrences into identifiers, and checks identifiers and
 * their values against the metadata. Both list readers cut the text into items and take each item
 * apart with the same helper, differing only in the identifier type they build. The value checks
 * run from the whole map down to the single field: blank test, existence, index count, then the
 * field's own validation. Errors are reported by exceptions, so the first failure ends the run.
 */
#include "vindelrules/identifiers/FeldReferenzListe.h"

#include "vindelrules/common/RuntimeText.h"
#include "vindelrules/interfaces/IMetaDatenartVZApp.h"
#include "vindelrules/interfaces/IMetaFeld.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

#include <boost/lexical_cast.hpp>

#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

// The keys of the module and field metadata that the checks ask (the metadata
// layer above holds them as its KEY_ constants).
const char* const SCHLUESSEL_META_FELD = "MetaFeld";
const char* const SCHLUESSEL_FELDNAMEN_EINDEUTIG = "Feldnamen_Eindeutig";
const char* const SCHLUESSEL_VALIDIERUNG = "Validierung";

// The name ends at the first "[", and only the group right after it is read: "/a/b[1,2]" gives the
// name "/a/b" and appends 1 and 2 to indizes.
void leseItem(const std::string& item, std::string& name, std::vector<int>& indizes) {
    const std::size_t klammer = item.find('[');
    if (klammer == std::string::npos)
        throw std::invalid_argument("Die Feldreferenz '" + item + "' enthaelt keine Indizes.");
    name = item.substr(0, klammer);
    std::vector<std::string> teile;
    splitByChar(item.substr(klammer + 1), '[', teile);
    std::string indexText = teile.front();
    // pop_back on an empty string is undefined, hence the test for an item that ends right at its
    // "[".
    if (!indexText.empty())
        indexText.pop_back();
    std::vector<std::string> stuecke;
    splitByChar(indexText, ',', stuecke);
    for (const std::string& stueck : stuecke)
        indizes.push_back(boost::lexical_cast<int>(stueck));
}

std::vector<std::string> items(const std::string& text) {
    std::vector<std::string> teile;
    if (text.empty())
        return teile;
    splitByChar(text, ';', teile);
    // A closing ";" leaves an empty last piece. It has to go, because leseItem throws for an item
    // without "[".
    if (text.back() == ';')
        teile.pop_back();
    return teile;
}

// The empty string counts as blank too, since the search finds nothing in it.
bool istLeerwert(const std::string& wert) {
    return wert.find_first_not_of(" \t\n\r") == std::string::npos;
}

} // namespace

std::unique_ptr<RtExternalIdentifier> leseFeldReferenz(const std::string& item) {
    std::string name;
    std::vector<int> indizes;
    leseItem(item, name, indizes);
    return std::make_unique<RtExternalIdentifier>(std::move(name), std::move(indizes),
                                                  ReservierterIndex::KEIN_USB);
}

std::vector<std::unique_ptr<RtExternalIdentifier>> leseFeldReferenzListe(const std::string& text) {
    std::vector<std::unique_ptr<RtExternalIdentifier>> liste;
    for (const std::string& item : items(text))
        liste.push_back(leseFeldReferenz(item));
    return liste;
}

// Appends to ziel as it goes: when a later item throws, the identifiers read before it stay in
// ziel.
void leseFeldReferenzListeIntern(const std::string& text, std::vector<RtInternalIdentifier>& ziel) {
    for (const std::string& item : items(text)) {
        std::string name;
        std::vector<int> indizes;
        leseItem(item, name, indizes);
        ziel.emplace_back(std::move(name), std::move(indizes), ReservierterIndex::KEIN_USB);
    }
}

void pruefeIndexAnzahl(const RtInternalIdentifier& identifier, bool feldnamenEindeutig) {
    // With names that are not unique, the path decides: "/a/b" has two "/" and so needs two
    // indices.
    const std::size_t erwartet = feldnamenEindeutig ? 2 : countChar(identifier.getName(), '/');
    if (identifier.getIndizes().size() != erwartet)
        throw std::runtime_error("Anzahl der Indizes fuer Feld " + identifier.getName() + " muss " +
                                 std::to_string(erwartet) + " sein.");
}

void pruefeFeldwert(const RtInternalIdentifier& identifier, const IMetaDatenartVZApp& meta,
                    const std::string& wert) {
    const boost::any feld = meta.getWertParams(SCHLUESSEL_META_FELD, {boost::any(identifier.getName())});
    const IMetaFeld* metaFeld = boost::any_cast<const IMetaFeld*>(feld);
    // This test must come before the validation below, which calls through the pointer.
    if (metaFeld == nullptr)
        throw std::runtime_error("Feld " + identifier.getName() + " unbekannt.");
    pruefeIndexAnzahl(identifier, boost::any_cast<bool>(meta.getWert(SCHLUESSEL_FELDNAMEN_EINDEUTIG)));
    // The result is not looked at; a refused value shows itself only by the exception.
    metaFeld->getWertParams(SCHLUESSEL_VALIDIERUNG, {boost::any(wert)});
}

void pruefeFeldwerte(const FeldWerte& werte, const IMetaDatenartVZApp& meta) {
    for (const auto& [identifier, wert] : werte) {
        // Blank values are refused before any metadata is asked, so a blank value of an unknown
        // field reports the value, not the field.
        if (istLeerwert(wert))
            throw std::runtime_error(
                "Fuer das Feld " + identifier.getName() +
                " wurde ein ungueltiger Wert uebergeben. "
                "Der Leerstring und nur aus Leerzeichen bestehende Werte sind nicht erlaubt.");
        pruefeFeldwert(identifier, meta, wert);
    }
}

void setzeIndex(const std::vector<RtInternalIdentifier>& identifier, std::size_t position, int wert,
                std::vector<IIdentifier*>& ziel) {
    for (const RtInternalIdentifier& quelle : identifier) {
        std::vector<int> indizes(quelle.getIndizes());
        // Works on a copy, so the source keeps its indices: {3,5} with position 1 and wert 7 gives
        // {3,7}. The position counts the indices from 0, without the USB.
        indizes.at(position) = wert;
        ziel.push_back(new RtExternalIdentifier(quelle.getName(), std::move(indizes), quelle.getUsb()));
    }
}

} // namespace vindelrules_39_0
