/*
 * Derives answers that a metadata provider does not give directly, by combining its lookups or
 * casting stored properties. The record functions build on each other: feldFaktenAusSchluesseln
 * starts from pruefFaktenAusSchluesseln and fills the rest under the unique name found there. The
 * property readers at the end share one template that copies a stored value out.
 */
#include "vindelrules/meta/MetaDataValidierungHilfen.h"

#include "vindelrules/common/VindelRulesExceptions.h"
#include "vindelrules/formats/FormatDefinitionString.h"
#include "vindelrules/formats/FormatDefinitionZahl.h"
#include "vindelrules/interfaces/FeldFakten.h"
#include "vindelrules/interfaces/IFormatDefinition.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/meta/MetaDatenartVZApp.h"

#include <boost/any.hpp>

#include <typeinfo>

namespace vindelrules_39_0 {

std::size_t anzahlMaxIndices(const std::string& uniqueName, const IMetaDataValidierung& meta) {
    return meta.getFeldMaxIndices(uniqueName).size();
}

long maxIndexAn(const std::string& uniqueName, std::size_t position, const IMetaDataValidierung& meta) {
    return meta.getFeldMaxIndices(uniqueName).at(position);
}

// Only a leading slash marks a path: "/A/x" is asked by its unique name, "x" as it stands, and an
// empty name counts as no path.
int maxUSBFuerName(const std::string& name, const IMetaDataValidierung& meta) {
    return meta.getMaxUSB(!name.empty() && name[0] == '/' ? meta.getUniqueName(name) : name);
}

std::string uniqueNameVon(const std::string& name, const IMetaDataValidierung& meta) {
    return meta.getUniqueName(name);
}

std::string versionsText(const IMetaDataValidierung& meta) {
    return meta.istVZbasiert() ? meta.getVZ() : meta.getAppVersion();
}

void wirfValidatorException(const std::string& meldung, const IMetaDataValidierung& meta) {
    throw ValidatorException(meta.getAnwendung(), versionsText(meta), meta.getDatenart(), meldung);
}

const std::string& wertText(const std::string& uniqueName, const std::string& wert, const std::string& art,
                            const IMetaDataValidierung& meta) {
    // Static because the function returns a reference, which must outlive the call when there is
    // no text to point to.
    static const std::string leer;
    // The cast yields null both for a missing format and for one of another kind, so either leads
    // to the empty text.
    const auto* format = dynamic_cast<const FormatDefinitionString*>(meta.getFormatDefinition(uniqueName));
    if (format == nullptr || !format->hatKategorien(wert))
        return leer;
    const auto& texte = format->getKategorien(wert);
    const auto it = texte.find(art);
    return it == texte.end() ? leer : it->second;
}

bool hatUSBIndexFelder(const IMetaDataValidierung& meta) {
    return !meta.getUSBIndexFeldNamen().empty();
}

bool istFeldName(const std::string& name, const IMetaDataValidierung& meta) {
    return meta.istFeld(name);
}

std::string ersterPfadTeil(const std::string& pfad) {
    if (pfad.size() < 2)
        return std::string();
    const std::size_t ende = pfad.find('/', 1);
    // For "/A/b" ende is 2 and one character is taken, giving "A"; for "/A" no second slash is
    // found and the rest of the text is taken.
    return pfad.substr(1, ende == std::string::npos ? std::string::npos : ende - 1);
}

FeldFakten pruefFaktenAusSchluesseln(const std::string& name, const IMetaDataValidierung& meta) {
    FeldFakten fakten{};
    fakten.uniqueName = meta.getUniqueName(name);
    // Points at the provider's list rather than copying it, so the record must not outlive that
    // list.
    fakten.maxIndices = &meta.getFeldMaxIndices(fakten.uniqueName);
    fakten.maxUsb = meta.getMaxUSB(fakten.uniqueName);
    fakten.format = meta.getFormatDefinition(fakten.uniqueName);
    if (fakten.format != nullptr) {
        // The pointer form of any_cast gives null for an unset or differently typed property,
        // which leaves the flag false instead of throwing.
        const bool* ohnePruefung = boost::any_cast<bool>(&fakten.format->getWert("NoValueValidation"));
        fakten.ohneWertpruefung =
            fakten.format->getTyp() == FormatTyp::STRING && ohnePruefung != nullptr && *ohnePruefung;
        const std::string* feldtyp = boost::any_cast<std::string>(&fakten.format->getWert("Feldtyp"));
        fakten.enumeration = feldtyp != nullptr && *feldtyp == "Enumeration";
    }
    return fakten;
}

FeldFakten feldFaktenAusSchluesseln(const std::string& name, const IMetaDataValidierung& meta) {
    FeldFakten fakten = pruefFaktenAusSchluesseln(name, meta);
    fakten.eindeutig = meta.istFeldEindeutig(fakten.uniqueName);
    fakten.indexFeld = meta.istIndexFeld(fakten.uniqueName);
    fakten.pfadName = meta.getPfadName(fakten.uniqueName);
    // Needs pfadName from the step before, as the top container is cut from the path.
    fakten.topContainer = ersterPfadTeil(fakten.pfadName);
    return fakten;
}

bool istZahlFormat(const std::string& uniqueName, const IMetaDataValidierung& meta) {
    const IFormatDefinition* format = meta.getFormatDefinition(uniqueName);
    // The null test must stay in front: typeid on a dereferenced null pointer throws
    // std::bad_typeid.
    return format != nullptr && typeid(*format) == typeid(FormatDefinitionZahl);
}

namespace {

// Unlike the pointer casts above, this one throws boost::bad_any_cast when the property is unset
// or its type is not exactly T.
template <typename T> T kopie(const IMetaEntity& entitaet, const std::string& schluessel) {
    return boost::any_cast<T>(entitaet.getWert(schluessel));
}

} // namespace

std::string anhaengeNamespace(const IMetaEntity& modul) {
    return kopie<std::string>(modul, MetaDatenartVZApp::KEY_AnhaengeNamespace);
}

std::string anhaengeVersion(const IMetaEntity& modul) {
    return kopie<std::string>(modul, MetaDatenartVZApp::KEY_AnhaengeVersion);
}

std::string dvlNamespace(const IMetaEntity& modul) {
    return kopie<std::string>(modul, MetaDatenartVZApp::KEY_DVLNamespace);
}

std::string vXMLRootElementName(const IMetaEntity& modul) {
    return kopie<std::string>(modul, MetaDatenartVZApp::KEY_vXMLRootElementName);
}

std::string vXMLSchemaSpecificationVersion(const IMetaEntity& modul) {
    return kopie<std::string>(modul, MetaDatenartVZApp::KEY_vXMLSchemaSpecificationVersion);
}

bool vXMLRootGroupLevelAsRoot(const IMetaEntity& modul) {
    return kopie<bool>(modul, MetaDatenartVZApp::KEY_vXMLRootGroupLevelAsRoot);
}

bool istTransientField(const IMetaEntity& feld) {
    return kopie<bool>(feld, MetaFeld::KEY_TransientField);
}

} // namespace vindelrules_39_0
