// Every value of the hand-made declaration against its own field's format, asked directly through
// the module's metadata: with the host's tax-number data and without it.
#include "FormalePruefungDatensatz.h"
#include "tarq_50_2020/Meta_tarq_50_2020.h"
#include "tests/vindelrules/verifiers/FakeDefdatenSteuernummer.h"

#include "vindelrules/formats/DarstellungsInformation.h"
#include "vindelrules/formats/Darstellungseinstellungen.h"
#include "vindelrules/interfaces/IFormatDefinition.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace formale_pruefung_test {
namespace {

using vindelrules_39_0::IDefdatenSteuernummer;
using vindelrules_39_0::IMetaDataValidierung;

class FormalePruefungFormate : public ::testing::Test {
protected:
    const IMetaDataValidierung& meta = tarq_50_2020::Meta_tarq_50_2020::getInstanz().getMetaDataValidierung();
    vindelrules_39_0::Darstellungseinstellungen einstellungen;
    // Built from meta and einstellungen, so both must stay declared above it: members are
    // initialised in declaration order.
    vindelrules_39_0::DarstellungsInformation darstellung{meta.getDezimaltrenner(), einstellungen,
                                                          meta.getVZJahr()};
    vindelrules_39_0::test::FakeDefdatenSteuernummer defdaten;
    MapDaten daten = vollstaendigeErklaerung();

    // The answer of the field's format for the value; findings go to protokoll.
    int pruefe(const DatensatzZeile& zeile, const IDefdatenSteuernummer* mitDefdaten,
               ErgebnisProtokoll& protokoll) const {
        const vindelrules_39_0::IFormatDefinition* format = meta.getFormatDefinition(zeile.feld);
        // ADD_FAILURE records the failure and goes on; the fatal gtest macros cannot be used in a
        // function that returns a value. The -1 also differs from the 0 the caller expects.
        if (format == nullptr) {
            ADD_FAILURE() << zeile.feld << " hat kein Format";
            return -1;
        }
        const Vorkommen vorkommen(zeile.feld, {1, zeile.zeile});
        // The context is given the addresses of vorkommen, protokoll and the fixture's members,
        // which live until pruefe returns.
        vindelrules_39_0::FormatPruefKontext kontext;
        kontext.wert = zeile.wert;
        kontext.identifier = &vorkommen;
        kontext.ergebnis = &protokoll;
        kontext.darstellung = &darstellung;
        kontext.defdaten = mitDefdaten;
        kontext.daten = &daten;
        return format->pruefe(kontext, &meta);
    }
};

TEST_F(FormalePruefungFormate, DerDatensatzFuelltJedesFeldDesModulsMitPassendenIndizes) {
    std::set<std::string> felder;
    for (const DatensatzZeile& zeile : vollstaendigerDatensatz) {
        ASSERT_TRUE(meta.istFeld(zeile.feld)) << zeile.feld;
        felder.insert(zeile.feld);
        const std::vector<long>& maxima = meta.getFeldMaxIndices(zeile.feld);
        // Two index levels: the form instance, which is limited to 1, and the row within it. The
        // size is asserted first because the next lines read maxima[0] and maxima[1].
        ASSERT_EQ(maxima.size(), 2u) << zeile.feld;
        EXPECT_EQ(maxima[0], 1) << zeile.feld;
        EXPECT_LE(zeile.zeile, maxima[1]) << zeile.feld;
    }
    // The set counts a field once however many rows it has, so 223 is the number of distinct
    // fields, not of data rows.
    EXPECT_EQ(felder.size(), 223u);
}

TEST_F(FormalePruefungFormate, JederWertBestehtDasFormatSeinesFeldes) {
    // The casts give both list entries the same pointer type, without which the braced list has no
    // deducible element type. The null entry is the pass without the host's data.
    for (const IDefdatenSteuernummer* mitDefdaten : {static_cast<const IDefdatenSteuernummer*>(&defdaten),
                                                     static_cast<const IDefdatenSteuernummer*>(nullptr)}) {
        for (const DatensatzZeile& zeile : vollstaendigerDatensatz) {
            // A fresh sink per value, so that a finding is charged to the value that caused it.
            ErgebnisProtokoll protokoll;
            EXPECT_EQ(pruefe(zeile, mitDefdaten, protokoll), 0)
                << zeile.feld << " = '" << zeile.wert << "'" << (mitDefdaten ? " mit" : " ohne")
                << " Referenzdaten: " << (protokoll.befunde.empty() ? "" : protokoll.befunde[0].text);
            EXPECT_TRUE(protokoll.befunde.empty()) << zeile.feld;
        }
    }
}

} // namespace
} // namespace formale_pruefung_test
