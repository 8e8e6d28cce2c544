#pragma once

#include <string>

// The names under which the framework publishes values to the print classes and the template.

namespace tarq::print2 {

// Global int: count of the printed fields with a Kennzahl (kept by the plug-in's attendant).
const std::string& getContext_KEY_FELDMITKZ_NUMMER();
// Global text: Sachbereich of the last printed field (kept by the plug-in's attendant).
const std::string& getContext_KEY_LETZTER_SB();
// Global int: the print mode, one of the PRINT_MODE values below.
const std::string& getTARQPRINT2_CONTEXT_PRINT_MODE();

inline constexpr int PRINT_MODE_NONE = 0;
inline constexpr int PRINT_MODE_PREVIEW = 1;
inline constexpr int PRINT_MODE_LIVE = 2;
inline constexpr int PRINT_MODE_DEBUG = 3;

// Local texts of the current field, as the template's column formats read them.
const std::string& getPrintOutput_VAR_FIELD_VALUE();
const std::string& getPrintOutput_VAR_FIELD_KZ();
const std::string& getPrintOutput_VAR_FIELD_KZVALUE();
const std::string& getPrintOutput_VAR_FIELD_SB();
const std::string& getPrintOutput_VAR_FIELD_SBKEY();

// Global texts that the framework sets before the fixation runs.
const std::string& getPrintVersionVariable();  // "tarq.print.tarqPrintVersion"
const std::string& getOperatingModeVariable(); // "tarq.betriebsmodus"
// The framework's own version in the form "33, 2, 2, 0".
const std::string& getPrintVersion();

// The properties of a data item (the names of the data item's property set).
class DataItemSetTARQData2 {
public:
    static const std::string& getPropertyFeldkennung();
    static const std::string& getPropertyKennzahl();
    static const std::string& getPropertyKennzahl_ignoriert();
    static const std::string& getPropertyLfdnr_vordruck();
    static const std::string& getPropertyMzi();
    static const std::string& getPropertySachbereich();
    static const std::string& getPropertySonderdruck();
    static const std::string& getPropertyUntersachbereich();
    static const std::string& getPropertyWert();
    static const std::string& getPropertyWertlaenge();
    static const std::string& getPropertyFormat();
    static const std::string& getPropertyAnzahlnachkommastellen();
    // A prefix: one property per index of the field, the prefix followed by the index position
    // counted from 1 (so "Index1" is the form instance).
    static const std::string& getPropertyIndex();
    static const std::string& getPropertyFeldformat();
    static const std::string& getPropertyErste_seite_feld();
};

} // namespace tarq::print2
