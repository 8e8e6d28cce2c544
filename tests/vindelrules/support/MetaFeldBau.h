#pragma once

// A field record for synthetic rule modules: no obligations, no index or USB data, the texts
// as given. Needs the meta component, so it stands apart from Fakes.h.

#include "vindelrules/meta/MetaTabellen.h"

#include <cstdint>

namespace vindelrules_39_0::test {

// The texts of a field record that the synthetic modules set differently.
struct FeldTexte {
    const char* formatKennzeichen = "";
    const char* vordruckZeilennummer = "1";
    const char* druckText = "";
    const char* oberflaechenText = "";
};

inline MetaFeldDaten feldDaten(std::int32_t nr, const char* unique, const char* pfad, std::int32_t maxZeile,
                               std::int32_t formatTyp, const FormatDefinitionDaten* format,
                               FeldTexte texte = {}) {
    return MetaFeldDaten{.interneNr = nr,
                         .anzahlVordruckPflicht = 0,
                         .vordruckPflicht = nullptr,
                         .anzahlPflicht = 0,
                         .pflicht = nullptr,
                         .uniqueName = unique,
                         .pfad = pfad,
                         .maxZeile = maxZeile,
                         .pflichtfeld = 0,
                         .formatTyp = formatTyp,
                         .formatDaten = format,
                         .formatKennzeichen = texte.formatKennzeichen,
                         .sonderdruck = "",
                         .eingefuegtKennzeichen = "",
                         .ersteSeiteFeld = 0,
                         .vordruckZeilennummer = texte.vordruckZeilennummer,
                         .globalesFeld = 0,
                         .transientField = 0,
                         .druckText = texte.druckText,
                         .oberflaechenText = texte.oberflaechenText,
                         .explicitlyMandatory = 0,
                         .indexFieldRequired4SbKzQuery = nullptr,
                         .indexField = 0,
                         .anzahlSbKzRepetition1 = 0,
                         .sbKzRepetition1 = nullptr,
                         .anzahlSbKz = 0,
                         .sbKz = nullptr};
}

} // namespace vindelrules_39_0::test
