#pragma once

#include <string>
#include <vector>

#include "hostprint/DataSetServiceTARQDataImpl.h"
#include "hostprint/FormatFixationExternalClass.h"
#include "hostprint/SimplyTypedMap.h"

namespace tarq::plugin2::iface {
class IPrintDaten;
class ISteuerfall;
} // namespace tarq::plugin2::iface

namespace tarq::qov2 {
class QOVErklDaten;
}

namespace tarq::print2 {

// The fixation shared by annual declarations: on top of the base exports it fills what comes
// from the declaration's Vorsatz and header (tax office, names, tax number or order key of the
// page heads, Hersteller id, signature block, adviser's telephone, dates, output file name). It
// is not registered: a declaration's own fixation runs it on its stack after its own steps.
class ErklVorbereitung : public FormatFixationExternalClass {
public:
    void evaluate(FormatState* state, std::vector<std::string> exportVariablen,
                  SimplyTypedMap& klassenVariablen, SimplyTypedMap& exportMap) override;
    void finalize(FormatState* state) override;

    // The value of the field the data-set service finds for the identifier.
    bool getFeldwert(FormatState* state, const std::string& feldId, std::string& wert) const;
    void exportHerstellerId(plugin2::iface::IPrintDaten* printDaten, SimplyTypedMap& klassenVariablen,
                            SimplyTypedMap& exportMap);
    // False only when the block is no declaration.
    bool exportSteuernummerOderOrdnungsbegriff(DataSetServiceTARQDataImpl& service,
                                               plugin2::iface::IPrintDaten* printDaten,
                                               SimplyTypedMap& klassenVariablen, SimplyTypedMap& exportMap);
    void exportMitwirkungTelefon(DataSetServiceTARQDataImpl& service, SimplyTypedMap& klassenVariablen,
                                 SimplyTypedMap& exportMap);
    void exportVeranlagungszeitraum(const std::string& zeitraum, SimplyTypedMap& exportMap);
    void exportDateiname(const plugin2::iface::ISteuerfall& steuerfall, const qov2::QOVErklDaten& block,
                         SimplyTypedMap& exportMap);
};

} // namespace tarq::print2
