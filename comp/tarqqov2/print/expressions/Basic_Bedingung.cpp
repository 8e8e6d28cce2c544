/*
 * The lookups and tests that the print conditions chain with && and ||, stopping at the first one
 * that fails. A lookup fills the caller's pointer and answers whether it may be dereferenced; a
 * test on an item accepts null and answers false for it. Missing data is thus logged and makes the
 * condition false, with one exception: alsDataItem throws. Nothing is cached, so a condition that
 * combines several tests may look up the service and the variables more than once.
 */
#include "comp/tarqqov2/print/expressions/Basic_Bedingung.h"

#include "comp/tarqqov2/logging/HostLogger.h"
#include "comp/tarqqov2/print/datensatz/DataSetServiceSuche.h"
#include "hostprint/FormatState.h"
#include "hostprint/PrintException.h"
#include "hostprint/PrintNames.h"

namespace tarq::print2 {

namespace {

const std::string dokumentTypVariable = "export.dokument.typ";
const std::string keineDaten = "keine Daten vorhanden";

} // namespace

// The print2:: is needed: inside the class the plain name finds this two-parameter member, which
// hides the free function.
bool Basic_Bedingung::findDataSetService(FormatState* state,
                                         BaseIntrusivePtr<DataSetServiceTARQDataImpl>& service) const {
    return print2::findDataSetService(state, service, "Bedingung wird ignoriert");
}

// After false, store must not be dereferenced; a null state is caught before it is asked for the
// scope.
bool Basic_Bedingung::getVariables(FormatState* state, int scope,
                                   BaseIntrusivePtr<FormatStateVariables>& store) const {
    if (state == nullptr || !state->getVariables(scope, store)) {
        qov2::logZeile(4, "Kann auf den Variablenspeciher mit Gueltigkeitsbereich ", scope,
                       " nicht zugreifen - Bedingung wird ignoriert!");
        return false;
    }
    return true;
}

bool Basic_Bedingung::hatKennzahl(const DataField* item) const {
    if (item == nullptr) {
        qov2::logZeile(1, keineDaten);
        return false;
    }
    if (item->hatKennzahl()) {
        qov2::logZeile(1, "eine kennzahl vorhanden ");
        return true;
    }
    return false;
}

bool Basic_Bedingung::hatMZI_1(const DataField* item) const {
    if (item == nullptr) {
        qov2::logZeile(1, keineDaten);
        return false;
    }
    if (!item->hatMzi()) {
        qov2::logZeile(1, "kein Mzi");
        return false;
    }
    if (item->getMzi() == 1) {
        qov2::logZeile(1, "Mzi ist 1");
        return true;
    }
    return false;
}

// The service only has to exist here and is not read. The document type is tested before the item,
// so a "KEeU" print gives false even for an item with an Untersachbereich.
bool Basic_Bedingung::hatUSB(const DataItemDataField* item, FormatState* state) const {
    if (item == nullptr) {
        qov2::logZeile(1, keineDaten);
        return false;
    }
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!findDataSetService(state, service) || !getVariables(state, FormatState::SCOPE_GLOBAL, global)) {
        return false;
    }
    if (hatDokumentTypFZDoderKEeU(*global)) {
        return false;
    }
    if (item->hatUntersachbereich()) {
        qov2::logZeile(1, "hat USB");
        return true;
    }
    qov2::logZeile(1, "hat kein USB");
    return false;
}

// Takes the current item from the service itself, so it always judges that one and not an item the
// caller holds. With "10" stored as the last Sachbereich, an item in "10" gives false and one in
// "20" gives true.
bool Basic_Bedingung::istSachbereichswechsel(FormatState* state) const {
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!findDataSetService(state, service) || !getVariables(state, FormatState::SCOPE_GLOBAL, global)) {
        return false;
    }
    const BaseIntrusivePtr<DataField> item = service->getAktuellesDatenelement();
    if (!item) {
        qov2::logZeile(1, keineDaten);
        return false;
    }
    if (!item->hatSachbereich()) {
        qov2::logZeile(1, "Kein aktueller Sachbereich");
        return false;
    }
    std::string letzter;
    // Without a stored predecessor the first Sachbereich counts as a change.
    if (!global->getStringVariable(getContext_KEY_LETZTER_SB(), letzter)) {
        qov2::logZeile(1, "Kein vorangangener Sachbereich");
        return true;
    }
    qov2::logZeile(1, "Letzter Sachbereich ist=", letzter);
    if (item->getSachbereich() == letzter) {
        return false;
    }
    qov2::logZeile(1, "Aktueller Sachbereich ist=", item->getSachbereich());
    return true;
}

// The comparison is exact, so "fzd" does not match.
bool Basic_Bedingung::istFZDoderKEeU(const std::string& dokumentTyp) {
    return dokumentTyp == "FZD" || dokumentTyp == "FZDoMStB" || dokumentTyp == "KEeU";
}

bool Basic_Bedingung::hatDokumentTypFZDoderKEeU(const FormatStateVariables& global) {
    std::string typ;
    return global.getStringVariable(dokumentTypVariable, typ) && istFZDoderKEeU(typ);
}

// dynamic_cast of a null pointer gives null, so a missing item and one of another kind end in the
// same exception. The result owns nothing and is valid only while something holds the item.
const DataItemDataField* Basic_Bedingung::alsDataItem(const BaseIntrusivePtr<DataField>& item,
                                                      const char* quelle, int zeile) {
    const auto* dataItem = dynamic_cast<const DataItemDataField*>(item.get());
    if (dataItem == nullptr) {
        throw IllegalStateException("DataField scheint nicht vom Typ DataItemDataField zu sein!", quelle,
                                    zeile);
    }
    return dataItem;
}

} // namespace tarq::print2
