#pragma once

#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/interfaces/IMetaDatenartVZApp.h"
#include "vindelrules/meta/MetaDatenartVZApp.h"

namespace tarq_50_2020 {

// The module's metadata (data kind "50", tax year 2020): fields, containers, formats, module
// properties and allowed characters, built from the module's generated tables. A thin shell
// around the runtime's MetaDatenartVZApp; every keyed query is forwarded unchanged.
class Meta_tarq_50_2020 : public vindelrules_39_0::IMetaDatenartVZApp {
public:
    // Builds the metadata from the tables; errors of the runtime's construction pass on.
    Meta_tarq_50_2020();

    // The process-wide instance, built on first use (thread-safe) and kept until process end.
    // A failed construction is retried on the next call.
    static Meta_tarq_50_2020& getInstanz();

    const std::set<std::string>& getSchluessel() const override;
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& schluessel) const override;
    boost::any getWertParams(const std::string& schluessel,
                             const vindelrules_39_0::MetaParameter& parameter) const override;
    bool istZusammengesetzt() const override { return false; }
    const vindelrules_39_0::MetaFeldEintrag* getMetaFeldEintrag(const std::string& name) const override;

    // The validation provider of the embedded metadata (what a run queries for field numbers,
    // formats and allowed characters).
    vindelrules_39_0::IMetaDataValidierung& getMetaDataValidierung();
    const vindelrules_39_0::MetaDatenartVZApp& getMetaDatenartVZApp() const { return meta_; }

private:
    vindelrules_39_0::MetaDatenartVZApp meta_;
};

// The metadata accessor of the module: the process-wide instance as IMetaDatenartVZApp.
vindelrules_39_0::IMetaDatenartVZApp& getMeta_tarq_50_2020();

} // namespace tarq_50_2020
