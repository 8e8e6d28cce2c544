#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

// One element of a print template as read: its name, its attributes in document order, its
// children and where it stands in the template text (for error messages).

namespace tarq::print2 {

class TemplateNode {
public:
    TemplateNode(std::string name_, int line_) : name(std::move(name_)), line(line_) {}

    const std::string& getName() const { return name; }
    int getLine() const { return line; }

    const std::vector<std::pair<std::string, std::string>>& getAttributes() const { return attributes; }
    // The attribute's value, or null when the element has none of that name.
    const std::string* findAttribute(const std::string& attributeName) const;
    // The attribute's value, or fallback.
    std::string getAttribute(const std::string& attributeName,
                             const std::string& fallback = std::string()) const;
    void addAttribute(std::string attributeName, std::string value);

    const std::vector<std::unique_ptr<TemplateNode>>& getChildren() const { return children; }
    TemplateNode& addChild(std::unique_ptr<TemplateNode> child);
    // The children with the element name, in document order.
    std::vector<const TemplateNode*> childrenNamed(const std::string& childName) const;
    const TemplateNode* firstChildNamed(const std::string& childName) const;

private:
    std::string name;
    int line;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<std::unique_ptr<TemplateNode>> children;
};

} // namespace tarq::print2
