#pragma once

#include <cstddef>
#include <string>

namespace vindelrules_39_0 {

struct FeldFakten;
class IMetaDataValidierung;
class IMetaEntity;

// Free helpers over a metadata provider (the provider always comes last).

// Number of entries of the field's "MaxIndices".
std::size_t anzahlMaxIndices(const std::string& uniqueName, const IMetaDataValidierung& meta);
// The entry at the position; out_of_range beyond the list.
long maxIndexAn(const std::string& uniqueName, std::size_t position, const IMetaDataValidierung& meta);
// getMaxUSB of the name, a path first mapped to its unique name.
int maxUSBFuerName(const std::string& name, const IMetaDataValidierung& meta);
std::string uniqueNameVon(const std::string& name, const IMetaDataValidierung& meta);
// The top container of a path: its first segment without slashes ("/USt2A/Umsaetze/x" gives
// "USt2A"); empty for a path of fewer than two characters.
std::string ersterPfadTeil(const std::string& pfad);
// The tax year when the module is tax-year based, else the application version.
std::string versionsText(const IMetaDataValidierung& meta);
// Throws ValidatorException with the module's application, version and data kind.
[[noreturn]] void wirfValidatorException(const std::string& meldung, const IMetaDataValidierung& meta);
// The text the field's String format holds for the value under the kind (its
// category table); empty when there is none. Only for fields with a String format.
const std::string& wertText(const std::string& uniqueName, const std::string& wert, const std::string& art,
                            const IMetaDataValidierung& meta);
bool hatUSBIndexFelder(const IMetaDataValidierung& meta);
bool istFeldName(const std::string& name, const IMetaDataValidierung& meta);
// The field's format is exactly a FormatDefinitionZahl (a subclass does not count).
bool istZahlFormat(const std::string& uniqueName, const IMetaDataValidierung& meta);

// The facts of the field the name names, from the keyed lookups; the name must name a field.
// The check's part (uniqueName to enumeration) only: the store's part stays empty, since a
// provider may answer its lookups only for the values the store books.
FeldFakten pruefFaktenAusSchluesseln(const std::string& name, const IMetaDataValidierung& meta);
// Both parts.
FeldFakten feldFaktenAusSchluesseln(const std::string& name, const IMetaDataValidierung& meta);

// Readers of module and field properties (copies of the getWert values).
std::string anhaengeNamespace(const IMetaEntity& modul);
std::string anhaengeVersion(const IMetaEntity& modul);
std::string dvlNamespace(const IMetaEntity& modul);
std::string vXMLRootElementName(const IMetaEntity& modul);
std::string vXMLSchemaSpecificationVersion(const IMetaEntity& modul);
bool vXMLRootGroupLevelAsRoot(const IMetaEntity& modul);
bool istTransientField(const IMetaEntity& feld);

} // namespace vindelrules_39_0
