#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>

namespace vindelrules_39_0 {

// The presentation settings of a validation mode: texts by (key, field). The field text is
// empty for settings that hold for all fields, which are the only ones the runtime reads.
class Darstellungseinstellungen {
public:
    using Schluessel = std::pair<std::string, std::string>;
    using Eintraege = std::map<Schluessel, std::string>;

    // The answer of hole for a setting that is not given.
    static const std::string& nichtGesetzt();

    // Sets (key, field) to the value, replacing an earlier value; an empty key throws
    // std::runtime_error.
    void setze(const std::string& schluessel, const std::string& feld, const std::string& wert);
    void setze(const std::string& schluessel, const std::string& wert);

    // The value, or "null" when there is none.
    const std::string& hole(const std::string& schluessel, const std::string& feld) const;
    const std::string& hole(const std::string& schluessel) const;
    bool enthaelt(const std::string& schluessel, const std::string& feld = std::string()) const;

    std::size_t anzahl() const { return eintraege_.size(); }
    bool istLeer() const { return eintraege_.empty(); }
    const Eintraege& eintraege() const { return eintraege_; }

private:
    Eintraege eintraege_;
};

} // namespace vindelrules_39_0
