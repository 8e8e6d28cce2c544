#pragma once

#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/interfaces/IMetaRegel.h"
#include "vindelrules/meta/MetaEntity.h"
#include "vindelrules/meta/MetaSchluessel.h"
#include "vindelrules/meta/MetaTabellen.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

class IMetaFeld;
class MetaDatenartVZApp;

// "RefFelder": the empty text to every referenced field, in record order.
using RegelRefFelder = std::map<std::string, std::vector<const IMetaFeld*>>;

// The metadata of one rule, built by the module metadata from one rule record
// and owned by it; it owns the identifiers of its referenced fields.
//
// Value types: "Name", "PfadName", "Fehlercode", "Fehlertext", "Regelart"
// std::string; "RefFelder" RegelRefFelder; "ReferenzierteFeldIdentifierIntern"
// RtInternalIdentifierZeigerMenge; "Fehlerfeld" const IMetaFeld* (null when no
// field has the name). "Container", "RefVordrucke" and "RefIdentifier" are
// defined and answer empty.
class MetaRegel : public IMetaRegel, public MetaRegelSchluessel {
public:
    // Needs the module's fields (by internal number and by name); a referenced
    // field whose number names no field is left out, an index text piece that
    // is no integer too.
    MetaRegel(const MetaDatenartVZApp& modul, const MetaRegelDaten& daten);
    MetaRegel(const MetaRegel&) = delete;
    MetaRegel& operator=(const MetaRegel&) = delete;

    const std::set<std::string>& getSchluessel() const override { return eigenschaften_.getSchluessel(); }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& schluessel) const override {
        return eigenschaften_.getWert(schluessel);
    }
    boost::any getWertParams(const std::string& schluessel, const MetaParameter& parameter) const override;

    const std::string& getPfadName() const { return pfad_; }
    const RtInternalIdentifierZeigerMenge& getReferenzierteFeldIdentifier() const {
        return identifierZeiger_;
    }

private:
    MetaEntity eigenschaften_;
    std::vector<std::unique_ptr<RtInternalIdentifier>> identifier_;
    RtInternalIdentifierZeigerMenge identifierZeiger_;
    std::string name_;
    std::string pfad_;
};

} // namespace vindelrules_39_0
