/*
 * Checks the keyed properties of containers and rules. The first tests build containers by hand
 * from a path and a few numbers; the others read the module from testmodul::baue(), where
 * containers, fields and rules refer to each other. There the checks compare addresses, so a
 * property must lead to the very object that a lookup in the module returns. An empty boost::any,
 * a typed null pointer and an exception are three different answers, and the tests keep them
 * apart.
 */
#include "TestModul.h"

#include "vindelrules/common/VindelRulesExceptions.h"

#include <gtest/gtest.h>

namespace vindelrules_39_0 {
namespace {

TEST(MetaContainer, GruppeOhneMaxIndexUndOhneIndexfelder) {
    // The 0 and the -1 mean that no maximum index and no maximum USB is given, so both keys answer
    // with an empty boost::any.
    const MetaContainer gruppe(MetaContainerDaten{"/USt2A/Allg", 0, "", -1, ""});
    EXPECT_EQ(gruppe.getName(), "Allg");
    EXPECT_EQ(boost::any_cast<std::string>(gruppe.getWert("PfadName")), "/USt2A/Allg");
    EXPECT_TRUE(gruppe.getWert("MaxIndex").empty());
    EXPECT_TRUE(gruppe.getWert("MaxUSB").empty());
    // The value is present but holds a null pointer. An empty boost::any would make this cast
    // throw.
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(gruppe.getWert("USBIndexFeld")), nullptr);
    EXPECT_TRUE(
        boost::any_cast<const std::vector<const IMetaFeld*>*>(gruppe.getWert("IndexFields"))->empty());
    EXPECT_EQ(gruppe.getSchluessel().size(), 10u);
}

TEST(MetaContainer, MaxIndicesFolgenDemElternContainer) {
    MetaContainer vordruck(MetaContainerDaten{"/USt2A", 1, "", 4, ""});
    MetaContainer gruppe(MetaContainerDaten{"/USt2A/Allg", 0, "", -1, ""});
    // The parent gets its list first. The group's list is the parent's {1} followed by its own 0,
    // which gives {1, 0}.
    vordruck.setzeMaxIndices(nullptr, 1);
    gruppe.setzeMaxIndices(&vordruck, 0);
    EXPECT_EQ(boost::any_cast<std::vector<long>>(vordruck.getWert("MaxIndices")), (std::vector<long>{1}));
    EXPECT_EQ(boost::any_cast<std::vector<long>>(gruppe.getWert("MaxIndices")), (std::vector<long>{1, 0}));
    EXPECT_EQ(boost::any_cast<long>(vordruck.getWert("MaxIndex")), 1L);
    EXPECT_EQ(boost::any_cast<long>(vordruck.getWert("MaxUSB")), 4L);
}

TEST(MetaContainer, ImBaumDesModuls) {
    const auto modul = testmodul::baue();
    const MetaContainer& f1 = *modul->getContainer("/F1");
    const auto& unter =
        boost::any_cast<const std::vector<const IMetaContainer*>&>(f1.getWert("ContainerListe"));
    ASSERT_EQ(unter.size(), 2u);
    EXPECT_EQ(unter[0], modul->getContainer("/F1/Allg"));
    const auto& regeln = boost::any_cast<const std::vector<const IMetaRegel*>&>(f1.getWert("RegelListe"));
    ASSERT_EQ(regeln.size(), 1u);
    EXPECT_EQ(regeln[0]->getName(), "R1");

    const MetaContainer& tab = *modul->getContainer("/F1/Tab");
    const auto* indexFelder =
        boost::any_cast<const std::vector<const IMetaFeld*>*>(tab.getWert("IndexFields"));
    ASSERT_EQ(indexFelder->size(), 1u);
    EXPECT_EQ((*indexFelder)[0], modul->getFeldZuUniqueName("Art"));
    EXPECT_EQ(boost::any_cast<const std::vector<const IMetaFeld*>&>(tab.getWert("FelderListe")).size(), 1u);

    // Only /F2 has a USB index field; for /F1 the same key gives a null pointer.
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(modul->getContainer("/F2")->getWert("USBIndexFeld")),
              modul->getFeldZuPfad("/F2/USBNr"));
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(f1.getWert("USBIndexFeld")), nullptr);
}

TEST(MetaRegel, EigenschaftenUndReferenzierteFelder) {
    const auto modul = testmodul::baue();
    const MetaRegel& regel = *modul->getRegel("/F1/R1");
    // The path and the bare name lead to the same rule object.
    EXPECT_EQ(modul->getRegel("R1"), &regel);
    EXPECT_EQ(boost::any_cast<std::string>(regel.getWert("Fehlercode")), "E1");
    EXPECT_EQ(boost::any_cast<std::string>(regel.getWert("Regelart")), "0");
    // These two keys are known but have no value here, while the key "Vordruck" is not defined for
    // a rule and throws.
    EXPECT_TRUE(regel.getWert("Container").empty());
    EXPECT_TRUE(regel.getWert("RefIdentifier").empty());
    EXPECT_THROW(regel.getWert("Vordruck"), SchluesselNichtDefiniertException);
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(regel.getWert("Fehlerfeld")),
              modul->getFeldZuUniqueName("1001"));
    // The extra parameter has no influence on a key that needs none.
    EXPECT_EQ(boost::any_cast<std::string>(regel.getWertParams("Name", {boost::any(3)})), "R1");

    // The record of an unknown field number is left out.
    const auto& refFelder = boost::any_cast<const RegelRefFelder&>(regel.getWert("RefFelder"));
    ASSERT_EQ(refFelder.size(), 1u);
    const auto& felder = refFelder.at("");
    ASSERT_EQ(felder.size(), 2u);
    EXPECT_EQ(felder[0], modul->getFeldZuUniqueName("1001"));
    EXPECT_EQ(felder[1], modul->getFeldZuUniqueName("Name"));

    const auto& identifier = boost::any_cast<const RtInternalIdentifierZeigerMenge&>(
        regel.getWert("ReferenzierteFeldIdentifierIntern"));
    ASSERT_EQ(identifier.size(), 2u);
    const RtInternalIdentifier* ersterRef = nullptr;
    const RtInternalIdentifier* zweiterRef = nullptr;
    // The conditional picks the variable to assign to. The two are told apart by name because the
    // order within the set is not relied on.
    for (const RtInternalIdentifier* id : identifier)
        (id->getName() == "1001" ? ersterRef : zweiterRef) = id;
    ASSERT_NE(ersterRef, nullptr);
    ASSERT_NE(zweiterRef, nullptr);
    // "1,x,3": the piece that is no number is left out.
    EXPECT_EQ(ersterRef->getIndizes(), (std::vector<int>{1, 3}));
    EXPECT_EQ(zweiterRef->getUsb(), 2);
    ASSERT_TRUE(zweiterRef->getSemanticIndex().istIdentifier());
    EXPECT_EQ(zweiterRef->getSemanticIndex().getIdentifier()->getName(), "Art");
}

} // namespace
} // namespace vindelrules_39_0
