#pragma once

#include "vindelrules/interfaces/IMetaEntity.h"

namespace vindelrules_39_0 {

class Darstellungseinstellungen;
class IDefdatenSteuernummer;
class IMetaFeld;

// What the reader and the steps read of one field for every delivered value, gathered once with
// the metadata from the keyed lookups: every member holds what the lookup named beside it
// answers, so a reader of the record answers exactly what a reader of the lookups would.
struct MetaFeldEintrag {
    const IMetaFeld* feld;                    // getWertParams("MetaFeld", {name}) of the provider
    const std::string* pfadName;              // the text feld->getWert("PfadName") holds, null for none
    const std::string* eingefuegtKennzeichen; // the text feld->getWert("EingefuegtKennzeichen") holds,
                                              // null for none
};

// The metadata of one field.
class IMetaFeld : public IMetaEntity {
public:
    // The Kennzahl of the occurrence with these indices and index-field value;
    // the empty text when none fits.
    virtual const std::string& getKennzahl(const std::vector<long>& indices,
                                           const std::string& wert) const = 0;
    virtual boost::any getWertParams(const std::string& schluessel, const MetaParameter& parameter) const = 0;
    // The Sachbereich of the same lookup as getKennzahl.
    virtual const std::string& getSachbereich(const std::vector<long>& indices,
                                              const std::string& wert) const = 0;
    // Converts the value by the field's format between display form (inAnzeige
    // true: internal to display) and internal form; the settings and the
    // tax-number definitions may be null. Throws FormalUngueltigException.
    virtual std::string transformiereWert(const std::string& wert,
                                          const Darstellungseinstellungen* einstellungen, bool inAnzeige,
                                          const IDefdatenSteuernummer* defdaten) const = 0;
};

} // namespace vindelrules_39_0
