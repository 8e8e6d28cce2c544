/*
 * Turns print events into variables in the local scope. The events for blocks and row groups raise
 * a flag there, and the next beginFeld consumes it by publishing the space before its field and
 * setting the flag back to 0. beginFeld then publishes Sachbereich, printed text and Kennzahl; the
 * printed text and the Kennzahl value come from formatFeldwert, which hands field, state, tax year
 * and print data to the formatter for the field's format. The two text getters at the end
 * translate keys and do not touch the flag.
 */
#include "comp/tarqqov2/print/attendants/BasicIteratorAttendant.h"

#include "comp/tarqqov2/logging/HostLogger.h"
#include "comp/tarqqov2/print/datensatz/DataSetServiceSuche.h"
#include "comp/tarqqov2/print/formatierer/FormatterRegistry.h"
#include "comp/tarqqov2/print/schluessel/SchluesselTexte.h"
#include "hostprint/DataField.h"
#include "hostprint/FormatState.h"
#include "hostprint/FormatTemplate.h"
#include "hostprint/PrintNames.h"
#include "util/Convert.h"

namespace tarq::print2 {

namespace {

// Int variable used as a switch: 1 asks beginFeld for the space before the next field, 0 means it
// has been given.
const std::string abstandFlag = "setzeAbstandVorErstemFeld";
const std::string abstandVariable = "layout.pdf.zeilenabstand.erstesFeldImBlock";
const std::string abstandStandard = "5";
const std::string platzDavor = "haru.platzDavor";
// Every field of this declaration has the same Sachbereich key.
const std::string sachbereichSchluessel = "99";
const std::string veranlagungszeitraum = "export.meta.veranlagungszeitraum";
const std::string keinLokalerBereich = "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch";

} // namespace

bool BasicIteratorAttendant::getScopeVariables(FormatState* state, int scope,
                                               BaseIntrusivePtr<FormatStateVariables>& store) const {
    if (state == nullptr || !state->getVariables(scope, store)) {
        qov2::logZeile(4, "Kann auf den Variablenspeicher mit Gueltigkeitsbereich ", scope,
                       " nicht zugreifen - wird ignoriert!");
        return false;
    }
    return true;
}

bool BasicIteratorAttendant::findDataSetService(FormatState* state,
                                                BaseIntrusivePtr<DataSetServiceTARQDataImpl>& service) const {
    // The print2 qualification is needed: inside the class the plain name would find this
    // two-argument member, which hides the namespace function.
    return print2::findDataSetService(state, service, "wird ignoriert");
}

std::string BasicIteratorAttendant::getVeranlagungszeitraum(FormatState* state) const {
    std::string zeitraum;
    BaseIntrusivePtr<FormatStateVariables> lokal;
    if (state != nullptr && state->getVariables(FormatState::SCOPE_LOCAL, lokal)) {
        lokal->getStringVariable(veranlagungszeitraum, zeitraum);
    }
    return zeitraum;
}

void BasicIteratorAttendant::setzeAbstandVorErstemFeld(FormatStateVariables& store) const {
    store.setIntVariable(abstandFlag, 1);
}

void BasicIteratorAttendant::beginBlock(FormatState* state, FormatTemplateInstanceAbstract*) {
    BaseIntrusivePtr<FormatStateVariables> lokal;
    if (state != nullptr && state->getVariables(FormatState::SCOPE_LOCAL, lokal)) {
        setzeAbstandVorErstemFeld(*lokal);
    } else {
        qov2::logZeile(4, keinLokalerBereich);
    }
}

void BasicIteratorAttendant::beginFeld(FormatState* state, FormatTemplateInstanceAbstract*,
                                       DataField* field) {
    BaseIntrusivePtr<FormatStateVariables> lokal;
    if (state == nullptr || !state->getVariables(FormatState::SCOPE_LOCAL, lokal)) {
        qov2::logZeile(4, keinLokalerBereich);
        return;
    }
    // The flag is still untouched here, so when a null field ends the call, the space goes to the
    // next real field instead.
    if (field == nullptr) {
        qov2::logZeile(4, "Kein Feld zum Befuellen des Contexts mit Context-ID=", lokal->getContextId());
        return;
    }
    qov2::logZeile(1, "Befuellung des Contexts mit Context-ID=", lokal->getContextId(),
                   "mit Werten aus Feld mit Kennung = ", field->getKennung());
    int flag = 0;
    // A missing flag and a flag of 0 both skip this part. With the layout variable set to "8", the
    // first field of a block sets platzDavor to "8" and the flag to 0, so the second field does
    // not write platzDavor again.
    if (lokal->getIntVariable(abstandFlag, flag) && flag == 1) {
        std::string abstand = abstandStandard;
        if (!lokal->getStringVariable(abstandVariable, abstand)) {
            qov2::logZeile(
                1, "Abstandswert nicht als Variable '", abstandVariable,
                "' in der Seitenbeschreibung definiert - ignoriere und benutze Default: ", abstand);
        }
        lokal->setStringVariable(platzDavor, abstand);
        // Only the first field after the start of a block or row group gets the space: the flag
        // goes back to 0 where it was set.
        BaseIntrusivePtr<FormatStateVariables> update;
        if (state->getVariablesForUpdate(FormatState::SCOPE_LOCAL, update)) {
            update->setIntVariable(abstandFlag, 0);
        }
    }
    // The key is published for every field that gets this far, even one without a Sachbereich; in
    // that case the Sachbereich variable itself is not written.
    lokal->setStringVariable(getPrintOutput_VAR_FIELD_SBKEY(), sachbereichSchluessel);
    if (field->hatSachbereich()) {
        lokal->setStringVariable(getPrintOutput_VAR_FIELD_SB(), field->getSachbereich());
        qov2::logZeile(1, "\t", getPrintOutput_VAR_FIELD_SB(), "\t:\t", field->getSachbereich());
    } else {
        qov2::logZeile(1, "Kein Sachbereich fuer Feld mit ID=", field->getKennung(), " gesetzt");
    }
    // Both texts come from one formatter call. The Kennzahl value is requested for each field but
    // published only together with a Kennzahl; without one, neither Kennzahl variable is written.
    std::string gedruckt;
    std::string kzWert;
    formatFeldwert(state, *field, gedruckt, kzWert);
    lokal->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), gedruckt);
    if (field->hatKennzahl()) {
        lokal->setStringVariable(getPrintOutput_VAR_FIELD_KZ(), field->getKennzahl());
        qov2::logZeile(1, "\t", getPrintOutput_VAR_FIELD_KZ(), "\t:\t", field->getKennzahl());
        lokal->setStringVariable(getPrintOutput_VAR_FIELD_KZVALUE(), kzWert);
    } else {
        qov2::logZeile(1, "Keine Kennzahl fuer Feld mit ID=", field->getKennung(), " gesetzt");
    }
}

void BasicIteratorAttendant::formatFeldwert(FormatState* state, const DataField& field, std::string& gedruckt,
                                            std::string& kzWert) {
    using namespace businesslogic::formatter;
    const Formatter& formatter = FormatterRegistry::getInstance().getFormatter(field.getFeldformat());
    FieldContext context;
    context.field = &field;
    context.state = state;
    context.veranlagungszeitraum = getVeranlagungszeitraum(state);
    // Declared outside the if so that the handle is held until the formatter has run, because the
    // context's print data are obtained through it. Without a service the formatter still runs,
    // but printDaten is not set here.
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    if (findDataSetService(state, service)) {
        context.printDaten = service->getPrintDaten();
    } else {
        qov2::logZeile(4, "DataSetService nicht gefunden - wird ignoriert");
    }
    gedruckt = formatter.format(context, &kzWert);
}

void BasicIteratorAttendant::beginVordruck(FormatState* state, FormatTemplateInstanceAbstract* instance,
                                           int number) {
    BaseIntrusivePtr<FormatStateVariables> lokal;
    if (!getScopeVariables(state, FormatState::SCOPE_LOCAL, lokal)) {
        return;
    }
    // The number is published even when the instance or its template is missing; only the name is
    // left out then.
    lokal->setStringVariable("vordrucknr", util::toString(number));
    if (instance != nullptr && instance->getTemplate() != nullptr) {
        lokal->setStringVariable("vordruck.name", instance->getTemplate()->getName());
    }
}

void BasicIteratorAttendant::beginUntersachbereich(FormatState* state, FormatTemplateInstanceAbstract*,
                                                   int number) {
    BaseIntrusivePtr<FormatStateVariables> lokal;
    if (getScopeVariables(state, FormatState::SCOPE_LOCAL, lokal)) {
        lokal->setStringVariable("untersachbereich.aktuellerUSB", util::toString(number));
    }
}

void BasicIteratorAttendant::beginMzi(FormatState* state, FormatTemplateInstanceAbstract*, int number) {
    BaseIntrusivePtr<FormatStateVariables> lokal;
    if (getScopeVariables(state, FormatState::SCOPE_LOCAL, lokal)) {
        lokal->setStringVariable("mzibereich.aktuellerMZI", util::toString(number));
        setzeAbstandVorErstemFeld(*lokal);
    }
}

std::string BasicIteratorAttendant::getRechtsformText(const DataField& field) {
    return schluessel::rechtsformText(field.getValue());
}

std::string BasicIteratorAttendant::getReligionText(FormatState* state, const DataField& field, int jahr) {
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    // Only the free-text key reads from the service, but the lookup comes first, so without a
    // service a fixed key gives an empty text as well.
    if (!findDataSetService(state, service)) {
        return std::string();
    }
    const std::string& schluessel = field.getValue();
    // The free-text field is looked up by the last part of the Kennung: "A/B/C" gives "C", and a
    // Kennung without a slash is used whole.
    std::string name = field.getKennung();
    const std::size_t slash = name.rfind('/');
    if (slash != std::string::npos) {
        name = name.substr(slash + 1);
    }
    qov2::logZeile(1, "Veranlagerungszeitraum fuer Religion: ", jahr);
    const std::string freiesFeld = schluessel::freiesReligionsfeld(name);
    qov2::logZeile(1, "Religionskey wird ersetzt");
    if (schluessel != schluessel::RELIGION_FREITEXT) {
        return schluessel::religionText(schluessel, jahr);
    }
    qov2::logZeile(1, "freieReligionField gelesen.");
    BaseIntrusivePtr<DataField> freitext;
    // A free-text field found in the data gives its value, even an empty one. When no free-text
    // field is known for this name, or the data do not hold it, the general text for the tax year
    // is returned.
    if (!freiesFeld.empty() && service->getDataField(freiesFeld, freitext)) {
        return freitext->getValue();
    }
    return schluessel::sonstigeReligionText(jahr);
}

} // namespace tarq::print2
