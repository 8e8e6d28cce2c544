/*
 * Pins down how index templates are built, parsed and resolved into concrete occurrences.
 * Templates come from the builder, from the text notation or from a finished identifier;
 * erzeugeInternalIdentifier then combines one with an IterationState, which supplies the USB
 * value, the rows and a semantic text. The tests of resolution and of the fixed occurrence make
 * their inputs with parseTemplate, so a break in the notation shows up there as well. The fixed
 * occurrence is a shortcut past that resolution, and its tests compare it with what the full path
 * yields.
 */
#include "vindelrules/identifiers/InternalIdentifierErzeugung.h"
#include "vindelrules/identifiers/IterationState.h"
#include "vindelrules/identifiers/RtIdentifierTemplate.h"
#include "vindelrules/identifiers/RtIdentifierTemplateBuilder.h"
#include "vindelrules/identifiers/SemanticIndexTemplate.h"
#include "vindelrules/identifiers/TemplateNotation.h"
#include "vindelrules/identifiers/VectorBuilder.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace vindelrules_39_0;

namespace {
using Bereiche = std::vector<IndexBereich>;
}

TEST(IterationState, AccessOutsideTheTupleThrowsRuntimeError) {
    const IterationState zustand({-2, 1, 3});
    // Position 2 is the last of the three elements, so 3 is the first one past the end.
    EXPECT_EQ(zustand.get(2), 3);
    EXPECT_THROW(zustand.get(3), std::runtime_error);
    EXPECT_THROW(IterationState().get(0), std::runtime_error);
    EXPECT_TRUE(IterationState().istLeer());
    // A semantic text alone makes the state non-empty, even though the tuple has no element.
    EXPECT_FALSE(IterationState({}, "x").istLeer());
}

TEST(RtIdentifierTemplateBuilder, BuildsTheTemplatesOfRuleBodies) {
    const RtIdentifierTemplate t = RtIdentifierTemplateBuilder()
                                       .setName("3005004")
                                       .setKind(1)
                                       .setFirstIndex(-2)
                                       .addIndex(1)
                                       .addIndex(1)
                                       .build();
    EXPECT_EQ(t.getName(), "3005004");
    // A single index n is kept as the range from n to n, so readers of a template deal with ranges
    // only.
    EXPECT_EQ(t.getErsterIndex(), (IndexBereich{-2, -2}));
    EXPECT_EQ(t.getWeitereIndizes(), (Bereiche{{1, 1}, {1, 1}}));
    EXPECT_FALSE(t.istWiederholbar());
    EXPECT_EQ(t.getKind(), RtIdentifierTemplate::FELD);
    // A built template carries a semantic template even when none was set, of the kind KEINER. The
    // default-constructed one further down answers nullptr instead, so callers have to tell the
    // two cases apart.
    ASSERT_NE(t.getSemanticIndexTemplate(), nullptr);
    EXPECT_EQ(t.getSemanticIndexTemplate()->getArt(), SemanticIndexTemplate::KEINER);
    // Two further ranges were added, at positions 0 and 1; asking for position 2 throws.
    EXPECT_THROW(t.weitererIndex(2), std::out_of_range);

    const RtIdentifierTemplate zeilen = RtIdentifierTemplateBuilder()
                                            .setName("3005004")
                                            .setKind(1)
                                            .setFirstIndex(-2)
                                            .addIndex(1)
                                            .addIndexRange(1, 99)
                                            .build();
    // The range 1 to 99 makes the template repeatable. It then names no single occurrence, so
    // resolving it throws although the state has an element for each of its ranges.
    EXPECT_TRUE(zeilen.istWiederholbar());
    EXPECT_THROW(erzeugeInternalIdentifier(zeilen, IterationState({-2, 1, 1})), std::invalid_argument);

    // A path template (kind flag 0) and the empty default template.
    EXPECT_EQ(RtIdentifierTemplateBuilder().setName("/FV").setFirstIndex(-2).build().getKind(),
              RtIdentifierTemplate::PFAD);
    EXPECT_TRUE(RtIdentifierTemplate().istLeer());
    // No semantic template exists here, so the pointer must be checked before it is followed.
    EXPECT_EQ(RtIdentifierTemplate().getSemanticIndexTemplate(), nullptr);

    // ersetzeAktuell fixes the rows taken from the state.
    const RtIdentifierTemplate fest = RtIdentifierTemplateBuilder()
                                          .uebernimm(RtIdentifierTemplateBuilder()
                                                         .setName("F")
                                                         .setKind(1)
                                                         .setFirstIndex(-2)
                                                         .addIndex(1)
                                                         .addIndex(-1)
                                                         .build())
                                          .ersetzeAktuell(4)
                                          .build();
    // Only the further range -1 was replaced, by 4; the fixed 1 before it stays as it was.
    EXPECT_EQ(fest.getWeitereIndizes(), (Bereiche{{1, 1}, {4, 4}}));
    // uebernimm takes over the kind too, as the outer builder never calls setKind.
    EXPECT_TRUE(fest.istFeld());
}

TEST(RtIdentifierTemplate, CopiesAreDeepAndOrderIgnoresFilter) {
    // The original is overwritten after the copy is taken. If both shared the nested template by a
    // plain pointer, the copy would lose "Idx" or read freed memory.
    const RtIdentifierTemplate innen = parseTemplate("Idx@-2@1");
    RtIdentifierTemplate t = RtIdentifierTemplateBuilder().setName("F").setSemanticIndex(innen).build();
    const RtIdentifierTemplate kopie = t;
    t = RtIdentifierTemplate();
    ASSERT_NE(kopie.getSemanticIndexTemplate(), nullptr);
    EXPECT_EQ(kopie.getSemanticIndexTemplate()->getTemplate().getName(), "Idx");

    // The name decides first, then the further ranges (1 before 2), and the empty template comes
    // before a named one.
    EXPECT_LT(parseTemplate("A@1"), parseTemplate("B@1"));
    EXPECT_LT(parseTemplate("A@1@1"), parseTemplate("A@1@2"));
    EXPECT_LT(RtIdentifierTemplate(), parseTemplate("A@1"));
    // A template must not be less than its equal, or sorted containers and std::sort would have
    // undefined behaviour.
    EXPECT_FALSE(parseTemplate("A@1@1-2") < parseTemplate("A@1@1-2"));
}

TEST(TemplateNotation, ParsesRangesAttributAndSemanticIndex) {
    // Parts are separated by @: the name, the first index, then the further ones. The letter e is
    // read as -1, and 1-99 as a range, while the leading minus of -2 belongs to the number.
    const RtIdentifierTemplate t = parseTemplate("3001401@-2@e@1-99");
    EXPECT_EQ(t.getName(), "3001401");
    EXPECT_EQ(t.getErsterIndex(), (IndexBereich{-2, -2}));
    EXPECT_EQ(t.getWeitereIndizes(), (Bereiche{{-1, -1}, {1, 99}}));
    EXPECT_EQ(t.getKind(), RtIdentifierTemplate::PFAD);
    EXPECT_TRUE(t.istWiederholbar());

    // The leading blank is dropped from the name, -> introduces the attribute and # the semantic
    // index. Quotes mark a literal text and do not become part of it.
    const RtIdentifierTemplate mitAttribut = parseTemplate(" 3001401@-2@1@-6->Wert#\"Schluessel\"");
    EXPECT_EQ(mitAttribut.getName(), "3001401");
    EXPECT_EQ(mitAttribut.getAttribut(), "Wert");
    EXPECT_EQ(mitAttribut.getWeitereIndizes(), (Bereiche{{1, 1}, {-6, -6}}));
    EXPECT_EQ(mitAttribut.getSemanticIndexTemplate()->getArt(), SemanticIndexTemplate::SPEC);
    EXPECT_EQ(mitAttribut.getSemanticIndexTemplate()->getSpec().getText(), "Schluessel");

    // A # with nothing after it still yields a text spec, which differs from leaving the # out.
    const RtIdentifierTemplate leer = parseTemplate("F@-2@-4#");
    EXPECT_TRUE(leer.getSemanticIndexTemplate()->getSpec().istText());
    EXPECT_EQ(leer.getWeitereIndizes(), (Bereiche{{-4, -4}}));

    // Without quotes, what follows the # is itself parsed as a template, with its own indices.
    const RtIdentifierTemplate verschachtelt = parseTemplate("F@-2@e#Idx@-2@e");
    ASSERT_EQ(verschachtelt.getSemanticIndexTemplate()->getArt(), SemanticIndexTemplate::TEMPLATE);
    EXPECT_EQ(verschachtelt.getSemanticIndexTemplate()->getTemplate().getName(), "Idx");

    // An index that is neither a number nor e lets the cast's own exception through, while a name
    // with no index at all is refused as an invalid argument. Callers that catch only one of them
    // miss the other.
    EXPECT_THROW(parseTemplate("F@-2@x"), boost::bad_lexical_cast);
    EXPECT_THROW(parseTemplate("F"), std::invalid_argument);
}

TEST(InternalIdentifierErzeugung, ResolvesBoundsAgainstTheState) {
    const IterationState zustand({-2, 1, 3}, "K1");
    // USB range -1 takes position 0, further range i takes position i + 1.
    const RtInternalIdentifier a = erzeugeInternalIdentifier(parseTemplate("F@e@1@e"), zustand);
    // The first e takes position 0, which is -2. The 1 stays fixed, and the last e is further
    // range 1, so it takes position 2, which is 3.
    EXPECT_EQ(a.getUsb(), -2);
    EXPECT_EQ(a.getIndizes(), (std::vector<int>{1, 3}));
    // The state's "K1" is left out because no index of this template asks for a semantic value.
    EXPECT_TRUE(a.getSemanticIndex().istKeiner());

    // -6 becomes -4, and the state's semantic value becomes a text spec.
    const RtInternalIdentifier s = erzeugeInternalIdentifier(parseTemplate("F@-2@1@-6"), zustand);
    EXPECT_EQ(s.getIndizes(), (std::vector<int>{1, -4}));
    EXPECT_EQ(s.getSemanticIndex().getText(), "K1");

    // A kind-1 semantic template yields the other field's occurrence at the state.
    const RtInternalIdentifier k = erzeugeInternalIdentifier(parseTemplate("F@-2@1@-4#Idx@-2@e"), zustand);
    ASSERT_TRUE(k.getSemanticIndex().istIdentifier());
    // Positions count within the nested template, not the outer one: the e of Idx is its further
    // range 0 and so takes position 1 of the state, which is 1.
    EXPECT_EQ(*k.getSemanticIndex().getIdentifier(), RtInternalIdentifier("Idx", {1}, -2));

    // A dimension the state does not have is an evaluation error, not a wild read.
    EXPECT_THROW(erzeugeInternalIdentifier(parseTemplate("F@-2@1@1@e"), zustand), std::runtime_error);

    // Given only a name, the whole tuple is used: position 0 becomes the USB value 3, the rest
    // become the indices, and -6 again turns into -4 with the state's text attached.
    const RtInternalIdentifier n = erzeugeInternalIdentifier("F", IterationState({3, 1, -6}, "S"));
    EXPECT_EQ(n.getUsb(), 3);
    EXPECT_EQ(n.getIndizes(), (std::vector<int>{1, -4}));
    EXPECT_EQ(n.getSemanticIndex().getText(), "S");
    // A spec passed in by the caller wins over the state's "S".
    const RtInternalIdentifier mitSpec =
        erzeugeInternalIdentifier("F", IterationState({3, -6}, "S"), "attr", SemanticIndexSpec("eigene"));
    EXPECT_EQ(mitSpec.getSemanticIndex().getText(), "eigene");
    EXPECT_EQ(mitSpec.getAttribut(), "attr");
    // An empty tuple has no position 0 to take the USB value from.
    EXPECT_THROW(erzeugeInternalIdentifier("F", IterationState()), std::runtime_error);
}

// The fixed occurrence stands in for erzeugeInternalIdentifier wherever a template has one: it must
// be set exactly for the templates whose occurrence no state changes, and be that occurrence.
TEST(RtIdentifierTemplate, FixedOccurrenceIsWhatEveryStateGives) {
    struct Fall {
        const char* notation;
        bool fest;
    };
    const Fall faelle[] = {
        {"F@-2@1@1", true},
        {"F@3@2@7", true},
        {"F@-2@1@1->Wert", true},
        {"F@e@1@1", false},            // the state's USB
        {"F@-2@1@e", false},           // the state's row
        {"F@-2@1@-6", false},          // the state's semantic value
        {"F@-2@1@-4", false},          // -4 takes the state's semantic value too
        {"F@-2@1@1-99", false},        // repeatable
        {"F@-2@1@-4#", false},         // a semantic spec of its own
        {"F@-2@1@-4#Idx@-2@e", false}, // a semantic template resolved at the state
    };
    // The states differ in USB, row, semantic text and length, so an occurrence that depended on
    // one of these would fail to match at least one of them.
    const IterationState zustaende[] = {IterationState({-2, 1, 1}), IterationState({-2, 1, 5}, "K1"),
                                        IterationState({4, 2, 7, 3}, "S")};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.notation);
        const RtIdentifierTemplate vorlage = parseTemplate(fall.notation);
        const RtInternalIdentifier* fest = vorlage.getFestesVorkommen();
        // Checks both directions: a missing fixed occurrence would only cost the shortcut, but one
        // set by mistake would hide the state's values.
        ASSERT_EQ(fest != nullptr, fall.fest);
        // Cases without a fixed occurrence end here; resolving the repeatable one would throw.
        if (fest == nullptr)
            continue;
        // Compares addresses, not values: a copy must share the same occurrence object.
        EXPECT_EQ(RtIdentifierTemplate(vorlage).getFestesVorkommen(), fest);
        for (const IterationState& zustand : zustaende) {
            const RtInternalIdentifier erzeugt = erzeugeInternalIdentifier(vorlage, zustand);
            EXPECT_EQ(*fest, erzeugt);
            // Attribute and semantic index are compared on their own, so the check does not rest
            // on what operator== covers.
            EXPECT_EQ(fest->getAttribut(), erzeugt.getAttribut());
            EXPECT_EQ(fest->getSemanticIndex(), erzeugt.getSemanticIndex());
        }
    }
    // The builder must set the fixed occurrence just as the parser does.
    const RtIdentifierTemplate wieRegelrumpf = RtIdentifierTemplateBuilder()
                                                   .setName("3005001")
                                                   .setKind(1)
                                                   .setFirstIndex(-2)
                                                   .addIndex(1)
                                                   .addIndex(1)
                                                   .build();
    ASSERT_NE(wieRegelrumpf.getFestesVorkommen(), nullptr);
    EXPECT_EQ(*wieRegelrumpf.getFestesVorkommen(), RtInternalIdentifier("3005001", {1, 1}, -2));
    EXPECT_EQ(RtIdentifierTemplate().getFestesVorkommen(), nullptr);
}

// A run keeps what it learns of a fixed occurrence under the occurrence's number: copies (and moved
// and swapped templates) carry the number of the occurrence they share, every occurrence built
// anew has a number of its own, and a template without one has none.
TEST(RtIdentifierTemplate, FixedOccurrenceNumberGoesWithTheOccurrence) {
    const RtIdentifierTemplate a = parseTemplate("F@-2@1@1");
    const RtIdentifierTemplate b = parseTemplate("F@-2@1@1");
    ASSERT_NE(a.getFestNummer(), RtIdentifierTemplate::KEINE_FESTE_NUMMER);
    ASSERT_NE(b.getFestNummer(), RtIdentifierTemplate::KEINE_FESTE_NUMMER);
    // Equal notation is not enough for an equal number, since each parse builds an occurrence of
    // its own.
    EXPECT_NE(a.getFestNummer(), b.getFestNummer());
    RtIdentifierTemplate kopie(a);
    EXPECT_EQ(kopie.getFestNummer(), a.getFestNummer());
    RtIdentifierTemplate verschoben(std::move(kopie));
    EXPECT_EQ(verschoben.getFestNummer(), a.getFestNummer());
    // Reading the moved-from template is intended: it must give up its number together with the
    // occurrence, or it would claim one it no longer holds.
    EXPECT_EQ(kopie.getFestNummer(), RtIdentifierTemplate::KEINE_FESTE_NUMMER);
    RtIdentifierTemplate zugewiesen = parseTemplate("F@-2@1@1-99");
    EXPECT_EQ(zugewiesen.getFestNummer(), RtIdentifierTemplate::KEINE_FESTE_NUMMER);
    // Assignment over a template without a fixed occurrence must bring both number and pointer, as
    // the two are only meaningful together.
    zugewiesen = b;
    EXPECT_EQ(zugewiesen.getFestNummer(), b.getFestNummer());
    EXPECT_EQ(zugewiesen.getFestesVorkommen(), b.getFestesVorkommen());
    EXPECT_EQ(RtIdentifierTemplate().getFestNummer(), RtIdentifierTemplate::KEINE_FESTE_NUMMER);
}

TEST(TemplateHelfer, VonIdentifierAndVectorBuilder) {
    // vonIdentifier is given no kind: this name with a leading slash comes out as PFAD, the
    // numeric one below as FELD.
    EXPECT_EQ(vonIdentifier(RtInternalIdentifier("/USt2A", {1}, -2)).getKind(), RtIdentifierTemplate::PFAD);
    const RtIdentifierTemplate t =
        vonIdentifier(RtInternalIdentifier("3001401", {1, 2}, -2, "Wert", SemanticIndexSpec()));
    EXPECT_EQ(t.getKind(), RtIdentifierTemplate::FELD);
    EXPECT_EQ(t.getErsterIndex(), (IndexBereich{-2, -2}));
    // Concrete indices turn into ranges of one value, 2 into 2 to 2.
    EXPECT_EQ(t.getWeitereIndizes(), (Bereiche{{1, 1}, {2, 2}}));
    EXPECT_EQ(t.getAttribut(), "Wert");

    // The constructor's count adds no elements by itself: after three calls of add the vector
    // holds exactly those three, in the order of the calls.
    const std::vector<long> bis = VectorBuilder<long>(3).add(-2).add(1).add(99).getVector();
    EXPECT_EQ(bis, (std::vector<long>{-2, 1, 99}));
    VectorBuilder<RtIdentifierTemplate> liste(2);
    liste.add(t).add(RtIdentifierTemplate());
    EXPECT_EQ(liste.getVector().size(), 2u);
    EXPECT_EQ(liste.getVector()[0].getName(), "3001401");

    // A spec that holds an identifier becomes a nested template, an empty spec becomes KEINER, and
    // only a text stays a SPEC.
    EXPECT_EQ(SemanticIndexTemplate::ausSpec(SemanticIndexSpec(RtInternalIdentifier("I", {1}, -2))).getArt(),
              SemanticIndexTemplate::TEMPLATE);
    EXPECT_EQ(SemanticIndexTemplate::ausSpec(SemanticIndexSpec()).getArt(), SemanticIndexTemplate::KEINER);
    EXPECT_EQ(SemanticIndexTemplate::ausSpec(SemanticIndexSpec("x")).getArt(), SemanticIndexTemplate::SPEC);
}
