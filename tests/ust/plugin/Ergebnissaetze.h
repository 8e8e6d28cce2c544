#pragma once

#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace tarq::testhost {

// One record of a result document: its element and the texts of its children by name.
struct Ergebnissatz {
    std::string art;
    std::map<std::string, std::string> texte;
    bool operator==(const Ergebnissatz&) const = default;

    // The text of a child, empty when the record has none.
    std::string text(const std::string& kind) const {
        const auto it = texte.find(kind);
        return it == texte.end() ? std::string() : it->second;
    }
};

inline void PrintTo(const Ergebnissatz& e, std::ostream* aus) {
    *aus << e.art;
    for (const auto& [name, text] : e.texte) {
        *aus << " " << name << "=\"" << text << "\"";
    }
}

// The error records, then the hint records of a result document, each in document order. The
// writer puts each child on a line of its own as <Name>text</Name>.
inline std::vector<Ergebnissatz> ergebnissaetze(const std::string& xml) {
    std::vector<Ergebnissatz> liste;
    for (const std::string art : {"FehlerRegelpruefung", "Hinweis"}) {
        const std::string auf = "<" + art + ">";
        const std::string zu = "</" + art + ">";
        for (std::size_t pos = xml.find(auf); pos != std::string::npos; pos = xml.find(auf, pos + 1)) {
            const std::size_t ende = xml.find(zu, pos);
            Ergebnissatz satz{art, {}};
            for (std::size_t kind = xml.find('<', pos + auf.size()); kind < ende;
                 kind = xml.find('<', xml.find("</", kind) + 2)) {
                const std::size_t nameEnde = xml.find('>', kind);
                const std::string name = xml.substr(kind + 1, nameEnde - kind - 1);
                const std::size_t textEnde = xml.find("</" + name + ">", nameEnde);
                satz.texte[name] = xml.substr(nameEnde + 1, textEnde - nameEnde - 1);
            }
            liste.push_back(satz);
        }
    }
    return liste;
}

} // namespace tarq::testhost
