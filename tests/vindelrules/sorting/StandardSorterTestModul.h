/*
 * Builds a small metadata module from static tables and offers a result sink for runs over it. The
 * field, container and sort tables end with an empty entry and refer to one another by address, so
 * they live for the whole program. baue() joins them with an adapted copy of the 2020 descriptor
 * and sets the allowed characters. The caller chooses between sorted and unsorted groups through
 * the sort table it passes in.
 */
#pragma once

// A synthetic data kind with sorted groups: the form /A, its rows /A/B (sorted
// by the number N, ascending) and below each row the unsorted group /A/B/C.

#include "tarq_50_2020/ModulDeskriptor.h"
#include "tests/vindelrules/support/MetaFeldBau.h"
#include "vindelrules/interfaces/IErgebnis.h"
#include "vindelrules/meta/MetaDatenartVZApp.h"

#include <memory>
#include <string>
#include <vector>

namespace vindelrules_39_0::sortiertestmodul {

// The field table stores the address of this object, so it must have static lifetime. The
// designated initializers have to keep the order in which the struct declares its members.
inline const FormatDefinitionDaten ZAHL = FormatDatenZahl{.vorzeichen = true,
                                                          .nullErlaubt = true,
                                                          .fuehrendeNullen = false,
                                                          .vorkommastellen = 10,
                                                          .nachkommastellen = -1,
                                                          .maxNachkommastellen = 2,
                                                          .minLaengePruefung = -1,
                                                          .minLaenge = 1,
                                                          .maxLaengePruefung = -1,
                                                          .maxLaenge = 13,
                                                          .geldBetrag = 0,
                                                          .minWert = "",
                                                          .maxWert = ""};
inline const FormatDefinitionDaten TEXT = FormatDatenString{.minLaenge = 1,
                                                            .maxLaenge = 30,
                                                            .metaMinLaenge = 1,
                                                            .metaMaxLaenge = 30,
                                                            .muster = "",
                                                            .fehlertext = "",
                                                            .zeilenumbruch = false,
                                                            .noValueValidation = false};

// Empty texts and form line "1".
inline MetaFeldDaten feld(std::int32_t nr, const char* unique, const char* pfad, std::int32_t maxZeile,
                          std::int32_t formatTyp, const FormatDefinitionDaten* format) {
    return test::feldDaten(nr, unique, pfad, maxZeile, formatTyp, format);
}

// The table is built on the first call and then shared. The numbers 0, 1 and 2 match the positions
// in the table, and the empty MetaFeldDaten marks its end, so a new field goes before that entry.
inline const MetaFeldDaten* felder() {
    static const MetaFeldDaten tabelle[] = {feld(0, "N", "/A/B/N", 1, 0, &ZAHL),
                                            feld(1, "T", "/A/B/T", 3, 1, &TEXT),
                                            feld(2, "X", "/A/B/C/X", 1, 1, &TEXT), MetaFeldDaten{}};
    return tabelle;
}

// Runs from the outer group to the inner one and ends with the entry whose path is nullptr.
inline const MetaContainerDaten CONTAINER[] = {{"/A", 1, "", -1, ""},
                                               {"/A/B", 9, "", -1, ""},
                                               {"/A/B/C", 9, "", -1, ""},
                                               {nullptr, -1, nullptr, -1, nullptr}};

// Sorts by N alone. The entry with the null name ends the list of sort fields.
inline const SortFeldDaten SORT_B[] = {{"N", 0}, {nullptr, 0}};
inline const SortInfoDaten SORTINFO[] = {{"/A/B", SORT_B}, {nullptr, nullptr}};
// Holds nothing but the end entry. Passed to baue(), it gives the same module without a sorted
// group.
inline const SortInfoDaten KEINE_SORTIERUNG[] = {{nullptr, nullptr}};

// The 2020 module's descriptor with what this small test module sets apart.
inline tarq_50_2020::ModulDeskriptor deskriptorDesTestmoduls() {
    // A copy by value, so the changes below do not touch the shared descriptor of the 2020 module.
    tarq_50_2020::ModulDeskriptor d = tarq_50_2020::modulDeskriptor;
    d.datenart = d.langName = "99";
    d.anwendung = "Test";
    d.version = "1";
    d.vrServletname = d.vrHostname = "";
    d.feldnamenEindeutig = 0;
    d.jahressteuer = 0;
    d.anhaengeVersion = d.anhaengeNamespace = "";
    return d;
}

// The sort table is the only part that varies between modules built here; the rest of the
// descriptor stays the same.
inline MetaDatenartVZAppDaten deskriptor(const SortInfoDaten* sortInfo) {
    return tarq_50_2020::deskriptorDatenVon(deskriptorDesTestmoduls(), nullptr, sortInfo);
}

// Ownership of the new module goes to the caller. Each call creates a separate module, but all of
// them are built on the same static tables.
inline std::unique_ptr<MetaDatenartVZApp> baue(const SortInfoDaten* sortInfo = SORTINFO) {
    // A list of field tables, here with one table, closed by nullptr. It is static so that its
    // address stays valid after the function returns.
    static const MetaFeldDaten* const feldTabellen[] = {felder(), nullptr};
    auto modul = std::make_unique<MetaDatenartVZApp>(deskriptor(sortInfo), feldTabellen, nullptr, CONTAINER);
    // Digits, letters, blank, comma, full stop and hyphen: 66 characters in all. Umlauts are not
    // among them, so test values should keep to this set.
    ErlaubteZeichenMenge zeichen;
    for (char c : std::string("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ ,.-"))
        zeichen.insert(static_cast<std::uint16_t>(c));
    modul->getMetaDataValidierung().setErlaubteZeichen(zeichen);
    return modul;
}

// Keeps the rule name and id of every finding.
class SammelErgebnis : public IErgebnis {
public:
    // Entries have the form "regel:id" and stand in the order of reporting. Hints and errors are
    // not told apart.
    std::vector<std::string> befunde;
    // Counts by category, with the category 0 or 1 as the index. Despite the name, hints are
    // counted here too.
    int fehler[2] = {0, 0};

    void addHinweis(const std::string& regel, const std::string& id, const IIdentifier&, const std::string&,
                    int kategorie, const IdentifierMenge&, const IdentifierMenge&,
                    const IdentifierMenge&) override {
        merke(regel, id, kategorie);
    }
    void addFehler(const std::string& regel, const std::string& id, const IIdentifier&, const std::string&,
                   int kategorie, const IdentifierMenge&, const IdentifierMenge&,
                   const IdentifierMenge&) override {
        merke(regel, id, kategorie);
    }
    // The range test comes before the array access; a category other than 0 or 1 gives 0.
    int getAnzahl(int kategorie) const override {
        return kategorie == 0 || kategorie == 1 ? fehler[kategorie] : 0;
    }

private:
    // A finding with another category is still kept in befunde, only the counting is skipped, so
    // the size of befunde can exceed the sum of the two counters.
    void merke(const std::string& regel, const std::string& id, int kategorie) {
        befunde.push_back(regel + ":" + id);
        if (kategorie == 0 || kategorie == 1)
            ++fehler[kategorie];
    }
};

} // namespace vindelrules_39_0::sortiertestmodul
