// The records the metadata keeps for the formal check answer what the keyed lookups answer: the
// facts per field name for every field of the module's table, by path and by unique name (other
// names have none), and the allowed ASCII characters.
#include "tarq_50_2020/Meta_tarq_50_2020.h"

#include "TabellenZeilen.h"
#include "tests/vindelrules/support/FeldFaktenVergleich.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace tabellen_zeilen;
using vindelrules_39_0::IMetaDataValidierung;

const IMetaDataValidierung& meta() {
    return tarq_50_2020::Meta_tarq_50_2020::getInstanz().getMetaDataValidierung();
}

TEST(FeldFakten2020, JedesFeldNachPfadUndUniqueNameWieDieSchluessel) {
    ASSERT_FALSE(felder.empty());
    for (const FeldZeile& feld : felder) {
        vindelrules_39_0::test::erwarteFaktenWieDieSchluessel(meta(), feld.pfad);
        vindelrules_39_0::test::erwarteFaktenWieDieSchluessel(meta(), feld.uniqueName);
    }
}

TEST(FeldFakten2020, ContainerUndUnbekannteNamenHabenKeine) {
    for (const ContainerZeile& zeile : container)
        EXPECT_EQ(meta().getFeldFakten(zeile.pfad), nullptr) << zeile.pfad;
    EXPECT_EQ(meta().getFeldFakten(""), nullptr);
    EXPECT_EQ(meta().getFeldFakten("/USt2A/Berech_USt/3011301"), nullptr);
    EXPECT_EQ(meta().getFeldFakten("3011302"), nullptr);
}

// Near misses of every name (prefixes, one byte more or changed, bytes above 127): facts only for
// a text that names a field, and then those of its keys.
TEST(FeldFakten2020, BeinaheNamenWieDieSchluessel) {
    for (const std::string& name : beinaheFeldnamen()) {
        if (meta().istFeld(name))
            vindelrules_39_0::test::erwarteFaktenWieDieSchluessel(meta(), name);
        else
            EXPECT_EQ(meta().getFeldFakten(name), nullptr) << name;
    }
}

// The other per-value table the provider keeps: the module's allowed characters below 128.
TEST(FeldFakten2020, AsciiTabelleHaeltDieErlaubtenZeichenUnter128) {
    const vindelrules_39_0::ErlaubteAsciiZeichen* ascii = meta().getErlaubteAsciiZeichen();
    ASSERT_NE(ascii, nullptr);
    for (std::uint16_t zeichen = 0; zeichen < 128; ++zeichen)
        EXPECT_EQ(ascii->test(zeichen), meta().getErlaubteZeichen().count(zeichen) != 0) << zeichen;
}

} // namespace
