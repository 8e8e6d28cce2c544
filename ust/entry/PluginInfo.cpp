/*
 * Collects the validator's properties into a text map, where one boolean property decides which
 * further property is read. Lookups run through one helper that turns an exception into an empty
 * value, and the typed reads after it drop whatever does not fit.
 */
#include "ust/entry/PluginInfo.h"

#include "ust/entry/PluginKonstanten.h"

namespace tarq::ust {

namespace {

// The module answers an unknown key with an exception; for the map that is an absent property.
boost::any eigenschaft(const vindelrules_39_0::IVRValidator& validator, const char* schluessel) {
    try {
        return validator.getInfo(schluessel);
    } catch (const std::exception&) {
        return boost::any();
    }
}

void uebernimmText(std::map<std::string, std::string>& info, const char* key,
                   const vindelrules_39_0::IVRValidator& validator, const char* schluessel) {
    const boost::any wert = eigenschaft(validator, schluessel);
    // The pointer form of any_cast gives null for an empty any or another type, where the form by
    // value would throw.
    const std::string* text = boost::any_cast<std::string>(&wert);
    if (text != nullptr && !text->empty()) {
        info.emplace(key, *text);
    }
}

} // namespace

std::map<std::string, std::string> buildPluginInfo(const vindelrules_39_0::IVRValidator& validator) {
    std::map<std::string, std::string> info;
    uebernimmText(info, KEY_LABEL_INFORMATION, validator, "Version");
    uebernimmText(info, KEY_BRANCH_INFORMATION, validator, "BranchUrsprung");
    uebernimmText(info, KEY_DATENART, validator, "Datenart");
    const boost::any vzBasiert = eigenschaft(validator, "VZbasiert");
    // If VZbasiert is absent or no bool, neither KEY_VERANLAGUNGSZEITRAUM nor KEY_VERSION is
    // entered.
    if (const bool* basiert = boost::any_cast<bool>(&vzBasiert)) {
        if (*basiert) {
            uebernimmText(info, KEY_VERANLAGUNGSZEITRAUM, validator, "VZ");
        } else {
            uebernimmText(info, KEY_VERSION, validator, "AppVersion");
        }
    }
    info.emplace(KEY_QOV_RUNTIME_VERSION, QOV_RUNTIME_VERSION);
    return info;
}

} // namespace tarq::ust
