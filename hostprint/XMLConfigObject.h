#pragma once

#include <string>
#include <vector>

#include "hostprint/BaseObject.h"
#include "hostprint/TemplateNode.h"

// Objects configured from an element of a format template. A class registers the attributes it
// reads (with the field that receives the value and a flag that records whether the template
// gave it); configure sets them from the element, and keeps every attribute for the class to
// read as text.

namespace tarq::print2 {

enum ParameterArt {
    PARAMETER_TEXT = 1,
    PARAMETER_INT = 2,
};

class XMLConfigObject : public BaseObject {
public:
    explicit XMLConfigObject(std::string configName);
    ~XMLConfigObject() override;

    // The element name the object is configured from.
    const std::string& getConfigName() const { return configurationName; }

    void addAttributeParameter(const std::string& name, ParameterArt art, std::string* feld, bool* gesetzt);
    void addAttributeParameter(const std::string& name, ParameterArt art, int* feld, bool* gesetzt);

    // Sets the registered attributes that the element gives (an integer attribute that is no
    // whole number stays unset) and keeps all attributes.
    virtual void configure(const TemplateNode& element);
    bool getAttributeText(const std::string& name, std::string& value) const;
    std::string getAttributeText(const std::string& name, const std::string& fallback) const;
    // A decimal attribute ("," or "." as decimal point); fallback when absent or unreadable.
    double getAttributeNumber(const std::string& name, double fallback) const;
    // "ja", "true" or "1" in any letter case.
    bool getAttributeFlag(const std::string& name) const;

private:
    struct Parameter {
        std::string name;
        ParameterArt art;
        void* feld;
        bool* gesetzt;
    };

    std::string configurationName;
    std::vector<Parameter> parameters;
    std::vector<std::pair<std::string, std::string>> attributes;
};

class XDBase : public XMLConfigObject {
public:
    explicit XDBase(std::string configName);
    ~XDBase() override;
    const std::string& getName() const { return name; }

protected:
    std::string name;
    bool nameGesetzt = false;
};

// The placement attributes of an element that stands on a page.
class XDBasePlaceable {
public:
    virtual ~XDBasePlaceable();

protected:
    void registerPlacement(XMLConfigObject& object);

    int xpos = 0;
    int ypos = 0;
    int breite = 0;
    int hoehe = 0;
    bool xposGesetzt = false;
    bool yposGesetzt = false;
    bool breiteGesetzt = false;
    bool hoeheGesetzt = false;
};

} // namespace tarq::print2
