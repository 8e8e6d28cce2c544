#pragma once

#include <string>

#include "hostprint/BaseObject.h"
#include "hostprint/TemplateNode.h"

// What a print class learns of the template element that the framework is working on: a form,
// block, field or format template of the running data.

namespace tarq::print2 {

class FormatTemplate {
public:
    explicit FormatTemplate(const TemplateNode& node_) : node(&node_) {}

    // The element's "name" attribute (a form or block name), else its "id".
    std::string getName() const;
    std::string getVorlageRef() const { return node->getAttribute("vorlageRef"); }
    const std::string& getElementName() const { return node->getName(); }
    bool getAttribute(const std::string& name, std::string& value) const;
    const TemplateNode& getNode() const { return *node; }

private:
    const TemplateNode* node;
};

class FormatTemplateInstanceAbstract : public BaseObject {
public:
    ~FormatTemplateInstanceAbstract() override;
    // The template element described; never null.
    virtual const FormatTemplate* getTemplate() const = 0;
};

// The instance of one element of the running data.
class FormatTemplateInstance : public FormatTemplateInstanceAbstract {
public:
    explicit FormatTemplateInstance(const TemplateNode& node) : description(node) {}
    ~FormatTemplateInstance() override;
    const FormatTemplate* getTemplate() const override { return &description; }

private:
    FormatTemplate description;
};

} // namespace tarq::print2
