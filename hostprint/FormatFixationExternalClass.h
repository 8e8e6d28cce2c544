#pragma once

#include <string>
#include <vector>

#include "hostprint/BaseObject.h"
#include "hostprint/DataSetServiceTARQDataImpl.h"
#include "hostprint/FormatStateVariables.h"
#include "hostprint/SimplyTypedMap.h"

// The template's fixation class ("fixierungsklasse klassenname=..."): the framework creates it
// through the object factory, calls evaluate once before the running data is laid out and
// finalize once after the PDF is written. What evaluate puts into the export map becomes global
// variables (scope 1) of the print, readable by the template, the conditions and the attendants.

namespace tarq::print2 {

class FormatState;

class FormatFixationExternalClass : public BaseObject {
public:
    FormatFixationExternalClass();
    ~FormatFixationExternalClass() override;

    // exportVariablen: the names of the template's "exportvariablen" list; klassenVariablen:
    // the "variable" children of the fixation's element.
    virtual void evaluate(FormatState* state, std::vector<std::string> exportVariablen,
                          SimplyTypedMap& klassenVariablen, SimplyTypedMap& exportMap) = 0;
    virtual void finalize(FormatState* state);
    // Looks the field up through the data-set service (by path or field name) and writes prefix
    // + its value under variableName into the export map. False, and nothing written, when there
    // is no data-set service or no such field; optional only says that a missing field is no
    // fault of the template.
    virtual bool exportDataField(FormatState* state, const std::string& feldId, SimplyTypedMap& exportMap,
                                 const std::string& variableName, bool optional, const std::string& prefix);

    bool getVariables(FormatState* state, int scope, BaseIntrusivePtr<FormatStateVariables>& store) const;
    bool getDataSetService(FormatState* state, BaseIntrusivePtr<DataSetServiceTARQDataImpl>& service) const;
};

} // namespace tarq::print2
