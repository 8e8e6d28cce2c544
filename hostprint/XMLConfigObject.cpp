/*
 * Fills the fields of configurable objects from the attributes of a template element. A class
 * first registers its fields under attribute names, then configure writes the values into them
 * through the stored pointers. The attributes are also kept as text, so the getters reach those
 * that no field was registered for.
 */
#include "hostprint/XMLConfigObject.h"

#include <cctype>
#include <charconv>

namespace tarq::print2 {

namespace {

// Accepts comma or point as decimal sign, but no thousands separators: "1,5" gives 1.5, while
// "1.234,5" becomes "1.234.5" and fails. The text is taken by value because it is altered here.
bool parseDecimal(std::string text, double& number) {
    for (char& c : text) {
        if (c == ',') {
            c = '.';
        }
    }
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    return !text.empty() && parsed.ec == std::errc() && parsed.ptr == end;
}

} // namespace

XMLConfigObject::XMLConfigObject(std::string configName) : configurationName(std::move(configName)) {}

XMLConfigObject::~XMLConfigObject() = default;

void XMLConfigObject::addAttributeParameter(const std::string& name, ParameterArt art, std::string* feld,
                                            bool* gesetzt) {
    // The kind follows the type of the pointer, whatever the caller passed, since configure casts
    // the untyped pointer back by it. The field is not owned and must still exist when configure
    // runs.
    parameters.push_back({name, art == PARAMETER_TEXT ? art : PARAMETER_TEXT, feld, gesetzt});
}

void XMLConfigObject::addAttributeParameter(const std::string& name, ParameterArt art, int* feld,
                                            bool* gesetzt) {
    parameters.push_back({name, art == PARAMETER_INT ? art : PARAMETER_INT, feld, gesetzt});
}

// Fields whose attribute is missing or unreadable keep their value, so defaults must be set
// beforehand. The flags are only ever switched on here, not reset by a second call.
void XMLConfigObject::configure(const TemplateNode& element) {
    attributes = element.getAttributes();
    for (const Parameter& parameter : parameters) {
        const std::string* value = element.findAttribute(parameter.name);
        if (value == nullptr || parameter.feld == nullptr) {
            continue;
        }
        bool gesetzt = true;
        if (parameter.art == PARAMETER_TEXT) {
            *static_cast<std::string*>(parameter.feld) = *value;
        } else {
            // Integer attributes also accept a decimal value and take its whole part.
            double number = 0;
            // The range is checked before the cast, because converting a double outside the int
            // range is undefined. "12,7" is read as 12.7 and stored as 12.
            gesetzt = parseDecimal(*value, number) && number > -2147483648.0 && number < 2147483648.0;
            if (gesetzt) {
                *static_cast<int*>(parameter.feld) = static_cast<int>(number);
            }
        }
        if (parameter.gesetzt != nullptr && gesetzt) {
            *parameter.gesetzt = true;
        }
    }
}

bool XMLConfigObject::getAttributeText(const std::string& name, std::string& value) const {
    for (const auto& attribute : attributes) {
        if (attribute.first == name) {
            value = attribute.second;
            return true;
        }
    }
    return false;
}

std::string XMLConfigObject::getAttributeText(const std::string& name, const std::string& fallback) const {
    std::string value;
    return getAttributeText(name, value) ? value : fallback;
}

double XMLConfigObject::getAttributeNumber(const std::string& name, double fallback) const {
    std::string value;
    double number = 0;
    // An unreadable number is treated like a missing attribute and gives the fallback.
    return getAttributeText(name, value) && parseDecimal(value, number) ? number : fallback;
}

bool XMLConfigObject::getAttributeFlag(const std::string& name) const {
    std::string value = getAttributeText(name, std::string());
    for (char& c : value) {
        // tolower is undefined for negative values, which a plain char can have for non-ASCII
        // bytes, hence the cast.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return value == "ja" || value == "true" || value == "1";
}

XDBase::XDBase(std::string configName_) : XMLConfigObject(std::move(configName_)) {
    addAttributeParameter("name", PARAMETER_TEXT, &name, &nameGesetzt);
}

XDBase::~XDBase() = default;

XDBasePlaceable::~XDBasePlaceable() = default;

// Registers this object's fields with another object, which then writes into them. It has to be
// called before that object's configure, and this object must still exist then.
void XDBasePlaceable::registerPlacement(XMLConfigObject& object) {
    object.addAttributeParameter("xpos", PARAMETER_INT, &xpos, &xposGesetzt);
    object.addAttributeParameter("ypos", PARAMETER_INT, &ypos, &yposGesetzt);
    object.addAttributeParameter("breite", PARAMETER_INT, &breite, &breiteGesetzt);
    object.addAttributeParameter("hoehe", PARAMETER_INT, &hoehe, &hoeheGesetzt);
}

} // namespace tarq::print2
