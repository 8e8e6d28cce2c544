#pragma once

#include <string>

#include "hostprint/DataField.h"
#include "hostprint/DataSetServiceTARQDataImpl.h"
#include "hostprint/FormatConditionalAssignmentPredicate.h"
#include "hostprint/FormatStateVariables.h"

namespace tarq::print2 {

// The base of the module's conditions: the lookups and the tests they share. A condition reads
// the print's global variables (scope 1), the data item being printed and its own parameters,
// and writes nothing. A failed lookup makes a condition false.
class Basic_Bedingung : public FormatConditionalAssignmentPredicate {
public:
    bool evaluate(FormatState* state, FormatTemplateInstanceAbstract* instance) override = 0;

protected:
    bool findDataSetService(FormatState* state, BaseIntrusivePtr<DataSetServiceTARQDataImpl>& service) const;
    bool getVariables(FormatState* state, int scope, BaseIntrusivePtr<FormatStateVariables>& store) const;
    bool hatKennzahl(const DataField* item) const;
    // The item is the first row of a repeated row group.
    bool hatMZI_1(const DataField* item) const;
    // The item has an Untersachbereich, and the document type prints Untersachbereiche.
    bool hatUSB(const DataItemDataField* item, FormatState* state) const;
    // The current item opens a Sachbereich other than that of the last printed field.
    bool istSachbereichswechsel(FormatState* state) const;

    // The document types printed for the tax office's own processing (no Untersachbereich column).
    static bool istFZDoderKEeU(const std::string& dokumentTyp);
    // "export.dokument.typ" is one of those types; false when absent.
    static bool hatDokumentTypFZDoderKEeU(const FormatStateVariables& global);
    // The current item as a data item; IllegalStateException (with the position given) when
    // there is none or it is of another kind.
    static const DataItemDataField* alsDataItem(const BaseIntrusivePtr<DataField>& item, const char* quelle,
                                                int zeile);
};

} // namespace tarq::print2
