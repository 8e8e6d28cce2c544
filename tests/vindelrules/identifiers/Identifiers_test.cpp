/*
 * Pins down how external and internal identifiers compare, hash, match patterns and merge, and how
 * the vector, path and list helpers treat borders and bad input. The two identifier types sort
 * differently: the external one by name first, the internal one by name length first. A semantic
 * index takes part in comparing internal identifiers, whereas the attribute does not. Where a
 * result depends on the dimensions or path of a field, a metadata fake supplies them.
 */
#include "FakeMetaDaten.h"

#include "vindelrules/identifiers/IdentifierHash.h"
#include "vindelrules/identifiers/IdentifierHelfer.h"
#include "vindelrules/identifiers/IndexVektoren.h"
#include "vindelrules/identifiers/RtExternalIdentifier.h"
#include "vindelrules/identifiers/RtInternalIdentifier.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <boost/unordered_set.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>

using namespace vindelrules_39_0;

namespace {
using Indizes = std::vector<int>;

// The USB defaults to -2, so tests name it only where it matters.
RtInternalIdentifier id(const std::string& name, Indizes indizes, int usb = -2) {
    return RtInternalIdentifier(name, std::move(indizes), usb);
}
} // namespace

TEST(RtExternalIdentifier, OrdersByNameThenUsbThenIndices) {
    // By indices alone b would come first, as {1, 1} sorts before {2}; the USBs 5 and 6 have to
    // decide.
    const RtExternalIdentifier a("A", {2}, 5);
    const RtExternalIdentifier b("A", {1, 1}, 6);
    const RtExternalIdentifier c("B", {1}, -2);
    EXPECT_LT(a, b);                                                                    // USB before indices
    EXPECT_LT(b, c);                                                                    // name first
    EXPECT_LT(RtExternalIdentifier("A", {1}, 1), RtExternalIdentifier("A", {1, 0}, 1)); // prefix first
    EXPECT_FALSE(RtExternalIdentifier("A", {1}, 1) == RtExternalIdentifier("A", {1}, 2));

    // Copied through the interface; clone is a full copy owned by the caller.
    const IIdentifier& alsInterface = b;
    const RtExternalIdentifier kopie(alsInterface);
    EXPECT_EQ(kopie, b);
    std::unique_ptr<IIdentifier> klon(b.clone());
    EXPECT_EQ(klon->getIndices(), (Indizes{1, 1}));
    // This form takes two single indices and then the USB, not a list.
    EXPECT_EQ(RtExternalIdentifier("A", 3, 4, -2).getIndices(), (Indizes{3, 4}));
}

// Sets and hash sets must treat the two as one key. Equal objects need equal hashes, so the
// attribute has to stay out of all three.
TEST(RtInternalIdentifier, AttributTakesNoPartInEqualityOrderAndHash) {
    const RtInternalIdentifier a("F", {1, 2}, -2, "Wert", SemanticIndexSpec());
    const RtInternalIdentifier b("F", {1, 2}, -2, "", SemanticIndexSpec());
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_EQ(a.hash(), b.hash());
}

// The name's bytes come late in this order: "Z" with index 9 sorts before "AA" with index 1, since
// length 1 is less than 2. Code that walks a sorted container of these identifiers must not expect
// alphabetical names.
TEST(RtInternalIdentifier, KeyOrderIsNameLengthFirstNotAlphabetical) {
    EXPECT_LT(id("Z", {9}), id("AA", {1}));
    EXPECT_LT(id("AA", {9}), id("AA", {1, 1}));     // index count before USB
    EXPECT_LT(id("AA", {9}, -2), id("AA", {1}, 3)); // USB before indices
    EXPECT_LT(id("BB", {1, 2}), id("AA", {1, 3}));  // indices before the name's bytes
    EXPECT_LT(id("AA", {1, 3}), id("BB", {1, 3}));
    const RtInternalIdentifier ohne("AA", {1}, -2);
    const RtInternalIdentifier mit("AA", {1}, -2, "", SemanticIndexSpec("x"));
    EXPECT_LT(ohne, mit); // semantic index last
    EXPECT_NE(ohne, mit);
}

// From seed 0 the combine step adds the value to 0x9e3779b9; for 'a', which is 0x61, that gives
// 0x9e377a1a. Changing the step or the order of the hashed parts breaks these numbers.
TEST(RtInternalIdentifier, HashIsFixedAcrossPlatforms) {
    // Expected values worked out by hand from the classic 32-bit combine step.
    EXPECT_EQ(hashText("a"), 0x9e377a1au);
    EXPECT_EQ(hashText("3001401"), 0x132297adu);
    // The byte C3 enters as -61, that is 0xffffffc3. Where plain char is unsigned it would enter
    // as 195 and give a different hash unless converted.
    EXPECT_EQ(hashText("\xC3\xA4"), 0xcd94cfc0u); // bytes count as signed
    EXPECT_EQ(id("F", {1, -1}).hash(), 0xea07b49au);
    EXPECT_EQ(RtInternalIdentifier("F", {1, -4}, -2, "", SemanticIndexSpec("x")).hash(), 0x087ee9b8u);

    boost::unordered_set<RtInternalIdentifier> menge{id("F", {1}), id("F", {1}), id("F", {2})};
    EXPECT_EQ(menge.size(), 2u);
}

TEST(RtInternalIdentifier, PatternMatching) {
    // A 0 in the object the method is called on matches any value, in the indices as in the USB:
    // {0, 2} with USB 0 accepts {5, 2} with USB -2. The number of indices and the name must still
    // agree.
    const RtInternalIdentifier muster("3001401", {0, 2}, 0);
    EXPECT_TRUE(muster.passtAufMuster(id("3001401", {5, 2})));
    EXPECT_FALSE(muster.passtAufMuster(id("3001401", {5, 3})));
    EXPECT_FALSE(muster.passtAufMuster(id("3001401", {5})));
    EXPECT_FALSE(muster.passtAufMuster(id("3001402", {5, 2})));
    // The indices would match, but two different non-zero USBs do not.
    EXPECT_FALSE(id("3001401", {0, 2}, 3).passtAufMuster(id("3001401", {5, 2}, 4)));

    FakeMetaDaten meta;
    // The first dimension has one occurrence and the second up to 99, so only the first lets 1 and
    // 0 stand for the same thing.
    meta.felder["3001401"] = {"/USt2A/F/3001401", {1, 99}};
    const RtInternalIdentifier einsEins("3001401", {1, 1}, 0);
    // Index 1 matches 0 only in a dimension with a single occurrence.
    EXPECT_TRUE(einsEins.passtAufMusterMitMetadaten(id("3001401", {0, 1}), meta));
    EXPECT_FALSE(einsEins.passtAufMusterMitMetadaten(id("3001401", {1, 0}), meta));
    // Without metadata a 0 on the argument's side is an ordinary value, so 1 does not match it.
    EXPECT_FALSE(einsEins.passtAufMuster(id("3001401", {0, 1})));
    // The metadata fake throws for a name it does not know, and the match lets that through
    // instead of answering false.
    EXPECT_THROW(id("unbekannt", {1}).passtAufMusterMitMetadaten(id("unbekannt", {0}), meta),
                 std::invalid_argument);
}

// Merges two identifiers place by place: a 0 on either side takes the other's value, equal values
// stay, and different non-zero values such as 2 and 7 give no result. Lists of different length
// give none either.
TEST(RtInternalIdentifier, ErgaenzeAusFillsZeroEntries) {
    EXPECT_EQ(id("F", {1, 0}).ergaenzeAus(id("F", {1, 7})), id("F", {1, 7}));
    EXPECT_FALSE(id("F", {1, 2}).ergaenzeAus(id("F", {1, 7})).has_value());
    EXPECT_EQ(id("F", {1, 2}).ergaenzeAus(id("F", {0, 0})), id("F", {1, 2}));
    EXPECT_FALSE(id("F", {1, 2}).ergaenzeAus(id("F", {1})).has_value());
    // The USB: 0 takes the other's, a different non-zero one contradicts.
    EXPECT_EQ(id("F", {1}, 0).ergaenzeAus(id("F", {1}, 3)), id("F", {1}, 3));
    EXPECT_FALSE(id("F", {1}, 2).ergaenzeAus(id("F", {1}, 3)).has_value());
    // Attribute and semantic index come from the object being filled, as the argument here has
    // neither.
    const RtInternalIdentifier mitAttribut("F", {0}, -2, "Wert", SemanticIndexSpec("s"));
    const auto ergaenzt = mitAttribut.ergaenzeAus(id("F", {4}));
    ASSERT_TRUE(ergaenzt.has_value());
    EXPECT_EQ(ergaenzt->getAttribut(), "Wert");
    EXPECT_EQ(ergaenzt->getSemanticIndex().getText(), "s");
}

// The parent takes its name from the given path minus the last segment, not from the identifier's
// own name "x". The last index goes as well, so {1, 3} becomes {1}, and the USB is kept.
TEST(RtInternalIdentifier, ElternIdentifierAndMitIndex) {
    const auto eltern = id("x", {1, 3}, 4).elternIdentifier("/USt2A/Umsaetze/Ums_LuF");
    ASSERT_TRUE(eltern.has_value());
    EXPECT_EQ(eltern->getName(), "/USt2A/Umsaetze");
    EXPECT_EQ(eltern->getIndizes(), (Indizes{1}));
    EXPECT_EQ(eltern->getUsb(), 4);
    // A path with a single segment has no parent, and neither has an empty one.
    EXPECT_FALSE(id("x", {1}).elternIdentifier("/USt2A").has_value());
    EXPECT_FALSE(id("x", {1}).elternIdentifier("").has_value());
    // A text without a slash is no path and is kept whole as the name.
    EXPECT_EQ(id("x", {1}).elternIdentifier("ohnePfad")->getName(), "ohnePfad");
    // A lone index is not dropped, although the path gets shorter.
    EXPECT_EQ(id("x", {7}).elternIdentifier("/A/B")->getIndizes(), (Indizes{7}));
    EXPECT_TRUE(id("x", {}).elternIdentifier("/A/B")->getIndizes().empty());

    const RtInternalIdentifier semantisch("F", {1, -4}, -2, "a", SemanticIndexSpec("k"));
    const RtInternalIdentifier neu = semantisch.mitIndex(1, 3);
    EXPECT_EQ(neu.getIndizes(), (Indizes{1, 3}));
    // A fixed index replaces the -4, so the semantic index that went with it must go too.
    EXPECT_TRUE(neu.getSemanticIndex().istKeiner());
    // Position 2 is one past the end; the method replaces and does not append.
    EXPECT_THROW(semantisch.mitIndex(2, 1), std::out_of_range);
}

TEST(SemanticIndexSpec, DeepCopiesAndOrders) {
    const RtInternalIdentifier innen = id("Index", {1, 2});
    SemanticIndexSpec spec(innen);
    // The copy must own its identifier. The source is then overwritten with a text, which would
    // leave a shared pointer target gone or changed.
    const SemanticIndexSpec kopie = spec;
    ASSERT_NE(kopie.getIdentifier(), nullptr);
    EXPECT_NE(kopie.getIdentifier(), spec.getIdentifier());
    EXPECT_EQ(kopie, spec);
    spec = SemanticIndexSpec("t");
    EXPECT_TRUE(kopie.istIdentifier());
    EXPECT_EQ(*kopie.getIdentifier(), innen);
    EXPECT_EQ(kopie.hash(), innen.hash());

    // The kind decides first: none, then identifier, then text. Contents count only within a kind.
    EXPECT_LT(SemanticIndexSpec(), SemanticIndexSpec(innen));
    EXPECT_LT(SemanticIndexSpec(innen), SemanticIndexSpec("a"));
    EXPECT_LT(SemanticIndexSpec("a"), SemanticIndexSpec("b"));
    EXPECT_EQ(SemanticIndexSpec().hash(), 0u);
    EXPECT_EQ(SemanticIndexSpec("a").hash(), hashText("a"));
}

// The range is half open, and places past the end of the source are filled with 0: from 1 to 5
// gives 5, 6 and two zeros. The old content of the result is replaced.
TEST(IndexVektoren, SubVector) {
    const std::vector<int> quelle{4, 5, 6};
    std::vector<int> ergebnis{9};
    subVector(quelle, 1, 5, ergebnis);
    EXPECT_EQ(ergebnis, (Indizes{5, 6, 0, 0}));
    // A start exactly at the end gives an empty result, not zeros; only a start beyond it throws.
    subVector(quelle, 3, 5, ergebnis);
    EXPECT_TRUE(ergebnis.empty());
    subVector(quelle, 1, 1, ergebnis);
    EXPECT_TRUE(ergebnis.empty());
    try {
        subVector(quelle, 4, 5, ergebnis);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "Value for params i_from (4), i_to (5) and the size of input vector i_source (3) are "
                     "incompatible.");
    }
    EXPECT_THROW(subVector(quelle, 2, 1, ergebnis), std::invalid_argument);

    // This variant cuts the range at the end instead of filling it, and answers a reversed range
    // with an empty vector instead of throwing.
    EXPECT_EQ(subVectorOderLeer(quelle, 1, 9), (Indizes{5, 6}));
    EXPECT_TRUE(subVectorOderLeer(quelle, 3, 9).empty());
    EXPECT_TRUE(subVectorOderLeer(quelle, 2, 1).empty());
}

TEST(IdentifierHelfer, VectorsPathsAndLists) {
    std::vector<int> werte;
    parseIntListe("1,2,3", werte);
    EXPECT_EQ(werte, (Indizes{1, 2, 3}));
    werte.clear();
    EXPECT_THROW(parseIntListe("1,,3", werte), boost::bad_lexical_cast);
    // What was read before the bad entry stays in the output, so a caller that catches the
    // exception holds a partial list.
    EXPECT_EQ(werte, (Indizes{1}));

    std::vector<long> vektor;
    identifierAlsVektor(id("F", {1, 2}), vektor);
    // The USB comes first, then the indices; the parent form leaves out the last index, and with
    // no indices just the USB is left.
    EXPECT_EQ(vektor, (std::vector<long>{-2, 1, 2}));
    vektor.clear();
    elternIdentifierAlsVektor(id("F", {1, 2}), vektor);
    EXPECT_EQ(vektor, (std::vector<long>{-2, 1}));
    vektor.clear();
    elternIdentifierAlsVektor(id("F", {}), vektor);
    EXPECT_EQ(vektor, (std::vector<long>{-2}));

    EXPECT_EQ(letzterIndex(id("F", {1, 7})), 7);
    EXPECT_THROW(letzterIndex(id("F", {})), std::invalid_argument);
    EXPECT_TRUE(istPfad(id("/USt2A/F", {1})));
    EXPECT_FALSE(istPfad(id("3001401", {1})));
    EXPECT_EQ(pfadTiefe("/USt2A/Allg"), 2);
    // The level is the depth minus one, so a name that is no path gets -1.
    EXPECT_EQ(pfadEbene("/USt2A/Allg"), 1);
    EXPECT_EQ(pfadTiefe("3001401"), 0);
    EXPECT_EQ(pfadEbene("3001401"), -1);

    FakeMetaDaten meta;
    meta.felder["3001401"] = {"/USt2A/Allg/3001401", {1, 1}};
    const RtExternalIdentifier geliefert("/USt2A/Allg/3001401", {1, 1}, -2);
    // The path is translated to the field's unique name, while indices and USB carry over.
    EXPECT_EQ(internerIdentifier(geliefert, meta), id("3001401", {1, 1}));
    EXPECT_THROW(internerIdentifier(RtExternalIdentifier("/X", {1}, -2), meta), std::invalid_argument);
}
