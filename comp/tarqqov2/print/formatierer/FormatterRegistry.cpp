/*
 * Maps field format names to formatter objects that are members of the single registry, so the
 * map's pointers stay valid as long as the registry does; a name without an entry gets the text
 * formatter.
 */
#include "comp/tarqqov2/print/formatierer/FormatterRegistry.h"

#include "comp/tarqqov2/logging/HostLogger.h"

namespace tarq::print2::businesslogic::formatter {

FormatterRegistry::FormatterRegistry() {
// With emplace, a name listed twice keeps its first formatter.
#define FELDFORMAT(name, formatter) formatters.emplace(name, &formatter);
#include "comp/tarqqov2/print/formatierer/Feldformate.def"
}

const FormatterRegistry& FormatterRegistry::getInstance() {
    static const FormatterRegistry registry;
    return registry;
}

const Formatter& FormatterRegistry::getFormatter(const std::string& feldformat) const {
    const auto found = formatters.find(feldformat);
    if (found != formatters.end()) {
        return *found->second;
    }
    qov2::logZeile(4, "Unbekanntes Feldformat: ", feldformat, ". Es wird das Feldformat 'String' verwendet.");
    return string;
}

} // namespace tarq::print2::businesslogic::formatter
