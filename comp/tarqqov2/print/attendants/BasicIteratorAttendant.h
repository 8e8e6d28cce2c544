#pragma once

#include <string>

#include "hostprint/DataSetServiceTARQDataImpl.h"
#include "hostprint/FormatStateVariables.h"
#include "hostprint/IteratorAttendant.h"

namespace tarq::print2 {

// The main attendant's common part: for every printed field it publishes (scope 2) the
// formatted value, the Kennzahl and its value, the Sachbereich and its key, and the space before
// the first field of a block or row group; for forms, Untersachbereiche and row groups their
// numbers and names.
class BasicIteratorAttendant : public IteratorAttendant {
public:
    void beginBlock(FormatState* state, FormatTemplateInstanceAbstract* instance) override;
    void beginFeld(FormatState* state, FormatTemplateInstanceAbstract* instance, DataField* field) override;
    void beginVordruck(FormatState* state, FormatTemplateInstanceAbstract* instance, int number) override;
    void beginUntersachbereich(FormatState* state, FormatTemplateInstanceAbstract* instance,
                               int number) override;
    void beginMzi(FormatState* state, FormatTemplateInstanceAbstract* instance, int number) override;

    // The printed text and the Kennzahl value of the field, by the formatter of its field format.
    virtual void formatFeldwert(FormatState* state, const DataField& field, std::string& gedruckt,
                                std::string& kzWert);
    // The description of the field's legal-form key.
    virtual std::string getRechtsformText(const DataField& field);
    // The denomination of the field's religion key in the tax year; the free-text key takes the
    // value of the field's free-text field. Empty without a data-set service.
    virtual std::string getReligionText(FormatState* state, const DataField& field, int jahr);

protected:
    // The store of the scope; false, with a level-4 line, when there is none.
    bool getScopeVariables(FormatState* state, int scope,
                           BaseIntrusivePtr<FormatStateVariables>& store) const;
    // The print's data-set service; false, with a level-4 line, when there is none.
    bool findDataSetService(FormatState* state, BaseIntrusivePtr<DataSetServiceTARQDataImpl>& service) const;
    // "export.meta.veranlagungszeitraum" as the running data sees it; empty when absent.
    std::string getVeranlagungszeitraum(FormatState* state) const;
    void setzeAbstandVorErstemFeld(FormatStateVariables& store) const;
};

} // namespace tarq::print2
