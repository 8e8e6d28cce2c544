#pragma once

#include <memory>
#include <string>

#include "hostprint/TemplateNode.h"

// Reads a print template text into its element tree with the Xerces-C SAX2 parser and the
// system's safety switches. A template is a plain document: one with a document type
// declaration (internal or external), an entity declaration, elements nested deeper than 1000
// levels or any well-formedness error is refused with a TemplateReadError that names the line.
// Xerces-C must be initialised by the process (the host does it once).

namespace tarq::print2 {

class TemplateReadError : public std::runtime_error {
public:
    TemplateReadError(const std::string& message, int line_) : std::runtime_error(message), line(line_) {}
    ~TemplateReadError() override;
    int getLine() const { return line; }

private:
    int line;
};

// The root element of the template.
std::unique_ptr<TemplateNode> readTemplate(const std::string& text);

} // namespace tarq::print2
