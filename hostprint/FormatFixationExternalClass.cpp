/*
 * Supplies the parts a fixation class can inherit: an empty finalize and helpers that reach the
 * variable stores and the data-set service through the print's state. The helpers accept a null
 * state and report it as false with an emptied pointer.
 */
#include "hostprint/FormatFixationExternalClass.h"

#include "hostprint/FormatState.h"

namespace tarq::print2 {

FormatFixationExternalClass::FormatFixationExternalClass() = default;

FormatFixationExternalClass::~FormatFixationExternalClass() = default;

void FormatFixationExternalClass::finalize(FormatState*) {}

bool FormatFixationExternalClass::exportDataField(FormatState* state, const std::string& feldId,
                                                  SimplyTypedMap& exportMap, const std::string& variableName,
                                                  bool, const std::string& prefix) {
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    BaseIntrusivePtr<DataField> field;
    // The order matters: getDataField may be called only once the service is known to be there.
    // With prefix "A" and field value "12" the exported text is "A12".
    if (!getDataSetService(state, service) || !service->getDataField(feldId, field)) {
        return false;
    }
    exportMap.setStringVariable(variableName, prefix + field->getValue());
    return true;
}

bool FormatFixationExternalClass::getVariables(FormatState* state, int scope,
                                               BaseIntrusivePtr<FormatStateVariables>& store) const {
    if (state == nullptr) {
        store.reset();
        return false;
    }
    return state->getVariables(scope, store);
}

bool FormatFixationExternalClass::getDataSetService(
    FormatState* state, BaseIntrusivePtr<DataSetServiceTARQDataImpl>& service) const {
    // A service of another type registered under this name also comes back empty and gives false.
    service = state != nullptr ? state->getServiceAs<DataSetServiceTARQDataImpl>(
                                     DataSetServiceTARQDataImpl::getDataSetServiceName())
                               : BaseIntrusivePtr<DataSetServiceTARQDataImpl>();
    return static_cast<bool>(service);
}

} // namespace tarq::print2
