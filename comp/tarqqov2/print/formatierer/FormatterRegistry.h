#pragma once

#include <map>
#include <string>

#include "comp/tarqqov2/print/formatierer/DatumFormatter.h"
#include "comp/tarqqov2/print/formatierer/DefaultFormatter.h"
#include "comp/tarqqov2/print/formatierer/EnumerationFormatter.h"
#include "comp/tarqqov2/print/formatierer/JaNeinFormatter.h"
#include "comp/tarqqov2/print/formatierer/VordefiniertFormatter.h"
#include "comp/tarqqov2/print/formatierer/ZahlFormatter.h"

namespace tarq::print2::businesslogic::formatter {

// The formatter of each field format name. Built once for the process and only read after
// that, so it may serve several prints at a time; the formatters live as long as it does.
class FormatterRegistry {
public:
    static const FormatterRegistry& getInstance();

    // The formatter of the name (compared byte by byte); for an unknown name the text formatter,
    // with a level-4 line.
    const Formatter& getFormatter(const std::string& feldformat) const;

    FormatterRegistry(const FormatterRegistry&) = delete;
    FormatterRegistry& operator=(const FormatterRegistry&) = delete;

private:
    FormatterRegistry();

    StringFormatter string;
    ZahlFormatter zahl;
    DatumFormatter datum;
    DatumBereichFormatter datumBereich;
    GeldMitCentFormatter geldMitCent;
    GeldOhneCentFormatter geldOhneCent;
    JaFormatter ja;
    JaNeinFormatter jaNein;
    VordefiniertFormatter vordefiniert;
    EnumerationFormatter enumeration;
    std::map<std::string, const Formatter*> formatters;
};

} // namespace tarq::print2::businesslogic::formatter
