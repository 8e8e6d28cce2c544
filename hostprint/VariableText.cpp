/*
 * Expands "${name}" references in one pass from left to right, going into the variables' own texts
 * by recursion. Page numbers are a separate, later pass, because drawing leaves their references
 * in the text.
 */
#include "hostprint/VariableText.h"

namespace tarq::print2 {

namespace {

// Deep enough for the chains a template builds (a constant naming an export variable naming
// another), shallow enough that a cycle costs nothing.
constexpr int maxDepth = 8;

bool isDeferred(const std::string& name) {
    return name.compare(0, 5, "haru.") == 0;
}

// depth counts the nested variable texts. At the limit plain text is still copied, but references
// give nothing: with a set to "x${a}", the text "${a}" becomes eight x and ends.
std::string expand(const std::string& text, const FormatStateVariables& variables, Ersetzung mode,
                   int depth) {
    std::string result;
    result.reserve(text.size());
    std::string::size_type position = 0;
    while (position < text.size()) {
        const bool escaped = text.compare(position, 3, "\\${") == 0;
        const bool reference = !escaped && text.compare(position, 2, "${") == 0;
        if (!escaped && !reference) {
            result += text[position++];
            continue;
        }
        const std::string::size_type nameStart = position + (escaped ? 3 : 2);
        const std::string::size_type close = text.find('}', nameStart);
        // Without a closing brace there is no reference, so the rest is copied unchanged.
        if (close == std::string::npos) {
            result.append(text, position, std::string::npos);
            break;
        }
        const std::string name = text.substr(nameStart, close - nameStart);
        // The backslash is dropped in either mode. A definition "\${datum}" is thus stored as
        // "${datum}" and resolved when the element is drawn.
        if (escaped || (mode == Ersetzung::Zeichnen && isDeferred(name))) {
            result += "${" + name + "}";
        } else {
            std::string value;
            if (variables.getStringVariable(name, value) && depth < maxDepth) {
                result += expand(value, variables, mode, depth + 1);
            }
        }
        position = close + 1;
    }
    return result;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    std::string::size_type position = 0;
    while ((position = text.find(from, position)) != std::string::npos) {
        text.replace(position, from.size(), to);
        // Continues behind the inserted text, so a replacement is not searched again.
        position += to.size();
    }
    return text;
}

} // namespace

std::string substituteVariables(const std::string& text, const FormatStateVariables& variables,
                                Ersetzung mode) {
    return expand(text, variables, mode, 0);
}

std::string substitutePageNumbers(const std::string& text, int pageNumber, int pageCount) {
    std::string result = replaceAll(text, "${" + pageNumberVariable() + "}", std::to_string(pageNumber));
    return replaceAll(result, "${" + pageCountVariable() + "}", std::to_string(pageCount));
}

} // namespace tarq::print2
