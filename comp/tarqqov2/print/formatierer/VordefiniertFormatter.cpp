/*
 * Prints a field of a predefined type as stored, except a tax number, which takes the reference
 * data's form when that data is present and its formatting returns 0. The value for kzWert is
 * chosen separately from the printed one.
 */
#include "comp/tarqqov2/print/formatierer/VordefiniertFormatter.h"

#include "comp/tarqqov2/logging/HostLogger.h"
#include "hostiface/IDefdaten.h"
#include "hostiface/IPrintDaten.h"
#include "hostprint/DataField.h"

namespace tarq::print2::businesslogic::formatter {

std::string VordefiniertFormatter::format(const FieldContext& context, std::string* kzWert) const {
    const DataField& field = *context.field;
    const std::string& wert = field.getValue();
    const std::string typ = field.getVordefinierterTyp();
    // Without a type the value is still printed, but kzWert comes back empty and a level-4 line is
    // logged.
    if (typ.empty()) {
        qov2::logZeile(4, "Illegales Feldformat für VordefiniertFormatter: ", field.getKennung());
        if (kzWert != nullptr) {
            kzWert->clear();
        }
        return wert;
    }
    if (kzWert != nullptr) {
        *kzWert = (typ == "DATUM_MMJJ" || typ == "DATUM_TTMMJJ") ? extractDigits(wert) : wert;
    }
    if (typ == "Steuernummer" && context.printDaten != nullptr) {
        const plugin2::iface::IDefdaten* defdaten = context.printDaten->getDefdaten();
        std::string formatiert;
        if (defdaten != nullptr && defdaten->formatiereSteuernummer(wert, formatiert) == 0) {
            return formatiert;
        }
    }
    return wert;
}

} // namespace tarq::print2::businesslogic::formatter
