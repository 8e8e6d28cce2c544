// The record of facts the metadata keeps per field name answers, for every field of the module's
// table by path and by unique name, what the keyed lookups answer; other names have none.
#include "tarq_50_2020/Meta_tarq_50_2020.h"

#include "TabellenZeilen.h"
#include "tests/vindelrules/support/FeldFaktenVergleich.h"

#include <gtest/gtest.h>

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

} // namespace
