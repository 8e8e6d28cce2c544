/*
 * Holds the element tree of a template. Each node owns its children, so the plain pointers handed
 * out by the searches last only as long as the tree.
 */
#include "hostprint/TemplateNode.h"

namespace tarq::print2 {

// The first attribute of that name wins. Adding attributes may move the list and invalidate the
// pointer.
const std::string* TemplateNode::findAttribute(const std::string& attributeName) const {
    for (const auto& attribute : attributes) {
        if (attribute.first == attributeName) {
            return &attribute.second;
        }
    }
    return nullptr;
}

// The fallback applies only to a missing attribute; one that is present but empty gives the empty
// text.
std::string TemplateNode::getAttribute(const std::string& attributeName, const std::string& fallback) const {
    const std::string* value = findAttribute(attributeName);
    return value != nullptr ? *value : fallback;
}

void TemplateNode::addAttribute(std::string attributeName, std::string value) {
    attributes.emplace_back(std::move(attributeName), std::move(value));
}

// The reference stays valid when more children follow, because the list moves only the owning
// pointers.
TemplateNode& TemplateNode::addChild(std::unique_ptr<TemplateNode> child) {
    children.push_back(std::move(child));
    return *children.back();
}

// Looks at direct children only, not at deeper levels.
std::vector<const TemplateNode*> TemplateNode::childrenNamed(const std::string& childName) const {
    std::vector<const TemplateNode*> result;
    for (const auto& child : children) {
        if (child->getName() == childName) {
            result.push_back(child.get());
        }
    }
    return result;
}

const TemplateNode* TemplateNode::firstChildNamed(const std::string& childName) const {
    for (const auto& child : children) {
        if (child->getName() == childName) {
            return child.get();
        }
    }
    return nullptr;
}

} // namespace tarq::print2
