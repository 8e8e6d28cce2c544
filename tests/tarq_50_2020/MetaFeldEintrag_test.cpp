// The field records the metadata keeps for the reader and the steps answer what the keyed lookups
// answer: for every field of the module's table by path and by unique name, holding the table's
// path and inserted flag; containers and other names have none.
#include "tarq_50_2020/Meta_tarq_50_2020.h"

#include "TabellenZeilen.h"

#include "vindelrules/interfaces/IMetaFeld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tabellen_zeilen;
using vindelrules_39_0::IMetaFeld;
using vindelrules_39_0::MetaFeldEintrag;
using vindelrules_39_0::MetaParameter;

const vindelrules_39_0::IMetaDatenartVZApp& meta() {
    return tarq_50_2020::Meta_tarq_50_2020::getInstanz();
}

const IMetaFeld* feldNachSchluessel(const std::string& name) {
    return boost::any_cast<const IMetaFeld*>(meta().getWertParams("MetaFeld", MetaParameter{name}));
}

void erwarteEintragWieDieSchluessel(const std::string& name, const FeldZeile& zeile) {
    SCOPED_TRACE(name);
    const MetaFeldEintrag* eintrag = meta().getMetaFeldEintrag(name);
    ASSERT_NE(eintrag, nullptr);
    const IMetaFeld* feld = feldNachSchluessel(name);
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(eintrag->feld, feld);
    // The very texts the field's keys hold, and those of the table row.
    EXPECT_EQ(eintrag->pfadName, boost::any_cast<std::string>(&feld->getWert("PfadName")));
    EXPECT_EQ(eintrag->eingefuegtKennzeichen,
              boost::any_cast<std::string>(&feld->getWert("EingefuegtKennzeichen")));
    ASSERT_NE(eintrag->pfadName, nullptr);
    ASSERT_NE(eintrag->eingefuegtKennzeichen, nullptr);
    EXPECT_EQ(*eintrag->pfadName, zeile.pfad);
    EXPECT_EQ(*eintrag->eingefuegtKennzeichen, zeile.eingefuegtKennzeichen);
}

TEST(MetaFeldEintrag2020, JedesFeldNachPfadUndUniqueNameWieDieSchluessel) {
    ASSERT_FALSE(felder.empty());
    for (const FeldZeile& zeile : felder) {
        erwarteEintragWieDieSchluessel(zeile.pfad, zeile);
        erwarteEintragWieDieSchluessel(zeile.uniqueName, zeile);
    }
}

TEST(MetaFeldEintrag2020, ContainerUndUnbekannteNamenHabenKeinen) {
    for (const ContainerZeile& zeile : container) {
        EXPECT_EQ(meta().getMetaFeldEintrag(zeile.pfad), nullptr) << zeile.pfad;
        EXPECT_EQ(feldNachSchluessel(zeile.pfad), nullptr) << zeile.pfad;
    }
    for (const std::string name : {"", "/", "3011302", "/USt2A/Berech_USt/3011301",
                                   "USt2A/Berech_USt/Verbl_USt/3011301", " 3011301", "3011301 "}) {
        EXPECT_EQ(meta().getMetaFeldEintrag(name), nullptr) << name;
        EXPECT_EQ(feldNachSchluessel(name), nullptr) << name;
    }
}

// Near misses of every name (prefixes, one byte more or changed, bytes above 127) answer as the
// keyed lookup does: no record where it finds no field, the field's own where it finds one.
TEST(MetaFeldEintrag2020, BeinaheNamenWieDieSchluessel) {
    for (const std::string& name : beinaheFeldnamen()) {
        const IMetaFeld* feld = feldNachSchluessel(name);
        const MetaFeldEintrag* eintrag = meta().getMetaFeldEintrag(name);
        if (feld == nullptr) {
            EXPECT_EQ(eintrag, nullptr) << name;
        } else {
            ASSERT_NE(eintrag, nullptr) << name;
            EXPECT_EQ(eintrag->feld, feld) << name;
        }
    }
}

} // namespace
