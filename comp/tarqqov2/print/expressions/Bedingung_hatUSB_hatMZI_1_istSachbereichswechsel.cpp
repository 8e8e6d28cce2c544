#include "comp/tarqqov2/print/expressions/Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel.h"

#include "hostprint/FormatState.h"

namespace tarq::print2 {

namespace {

// The position that the exception for an item of the wrong kind reports; fixed, so that the
// host's log names the same place whatever the layout of this file.
const char* const quelle = "print\\expressions\\Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel";
constexpr int zeile = 52;

} // namespace

bool Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel::evaluate(FormatState* state,
                                                                FormatTemplateInstanceAbstract*) {
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    if (!findDataSetService(state, service)) {
        return false;
    }
    const DataItemDataField* item = alsDataItem(service->getAktuellesDatenelement(), quelle, zeile);
    return hatMZI_1(item) && istSachbereichswechsel(state) && hatUSB(item, state);
}

} // namespace tarq::print2
