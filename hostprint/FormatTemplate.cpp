/*
 * Reads names and attributes straight from the template node, which is only pointed to and must
 * outlive the description.
 */
#include "hostprint/FormatTemplate.h"

namespace tarq::print2 {

std::string FormatTemplate::getName() const {
    const std::string* name = node->findAttribute("name");
    // A "name" attribute that is present but empty still wins over "id".
    return name != nullptr ? *name : node->getAttribute("id");
}

bool FormatTemplate::getAttribute(const std::string& name, std::string& value) const {
    const std::string* found = node->findAttribute(name);
    if (found == nullptr) {
        return false;
    }
    value = *found;
    return true;
}

FormatTemplateInstanceAbstract::~FormatTemplateInstanceAbstract() = default;

FormatTemplateInstance::~FormatTemplateInstance() = default;

} // namespace tarq::print2
