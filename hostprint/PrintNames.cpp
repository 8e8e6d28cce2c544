/*
 * Defines the accessors for the names shared by framework, print classes and templates. One macro
 * writes each function body, so a function and its text stand together on one line. The texts are
 * lookup keys: whoever changes one must change every template that spells it out.
 */
#include "hostprint/PrintNames.h"

namespace tarq::print2 {

// The string is built on the first call and lives until the program ends, so callers may keep the
// reference, and code that runs during static initialisation also gets a finished string. The
// function argument may carry a class name, which makes the line the definition of a static
// member.
#define TARQ_PRINT_NAME(function, text)                                                                      \
    const std::string& function() {                                                                          \
        static const std::string name = text;                                                                \
        return name;                                                                                         \
    }

// Texts must stay distinct within one set of variables or properties, or two values would share a
// key. getPrintVersion differs from its neighbours: it returns the version itself, not the name of
// a variable.
TARQ_PRINT_NAME(getContext_KEY_FELDMITKZ_NUMMER, "tarqprint.context.feldMitKzNummer")
TARQ_PRINT_NAME(getContext_KEY_LETZTER_SB, "tarqprint.context.letzterSachbereich")
TARQ_PRINT_NAME(getTARQPRINT2_CONTEXT_PRINT_MODE, "tarqprint.context.druckmodus")
TARQ_PRINT_NAME(getPrintOutput_VAR_FIELD_VALUE, "feld.wert")
TARQ_PRINT_NAME(getPrintOutput_VAR_FIELD_KZ, "feld.kz")
TARQ_PRINT_NAME(getPrintOutput_VAR_FIELD_KZVALUE, "feld.kzwert")
TARQ_PRINT_NAME(getPrintOutput_VAR_FIELD_SB, "feld.sb")
TARQ_PRINT_NAME(getPrintOutput_VAR_FIELD_SBKEY, "feld.sbkey")
TARQ_PRINT_NAME(getPrintVersionVariable, "tarq.print.tarqPrintVersion")
TARQ_PRINT_NAME(getOperatingModeVariable, "tarq.betriebsmodus")
TARQ_PRINT_NAME(getPrintVersion, "33, 2, 2, 0")
TARQ_PRINT_NAME(DataItemSetTARQData2::getPropertyFeldkennung, "Feldkennung")
TARQ_PRINT_NAME(DataItemSetTARQData2::getPropertyKennzahl, "Kennzahl")
TARQ_PRINT_NAME(DataItemSetTARQData2::getPropertyKennzahl_ignoriert, "Kennzahl_ignoriert")
TARQ_PRINT_NAME(DataItemSetTARQData2::getPropertyLfdnr_vordruck, "Lfdnr_vordruck")
TARQ_PRINT_NAME(DataItemSetTARQData2::getPropertyMzi, "Mzi")
TARQ_PRINT_NAME(DataItemSetTARQData2::getPropertySachbereich, "Sachbereich")
TARQ_PRINT_NAME(DataItemSetTARQData2::getPropertySonderdruck, "Sonderdruck")
TARQ_PRINT_NAME(DataItemSetTARQData2::getPropertyUntersachbereich, "Untersachbereich")
TARQ_PRINT_NAME(DataItemSetTARQData2::getPropertyWert, "Wert")
TARQ_PRINT_NAME(DataItemSetTARQData2::getPropertyWertlaenge, "Wertlaenge")
TARQ_PRINT_NAME(DataItemSetTARQData2::getPropertyFormat, "Format")
TARQ_PRINT_NAME(DataItemSetTARQData2::getPropertyAnzahlnachkommastellen, "Anzahlnachkommastellen")
TARQ_PRINT_NAME(DataItemSetTARQData2::getPropertyIndex, "Index")
TARQ_PRINT_NAME(DataItemSetTARQData2::getPropertyFeldformat, "Feldformat")
TARQ_PRINT_NAME(DataItemSetTARQData2::getPropertyErste_seite_feld, "Erste_seite_feld")

#undef TARQ_PRINT_NAME

} // namespace tarq::print2
