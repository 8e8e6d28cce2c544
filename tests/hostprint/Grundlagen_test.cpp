/*
 * Tests the building blocks of the print framework one by one: the object factory with its
 * reference counting, the conversion to Latin-9, the conditions a template can name, the template
 * reader, page ranges and lengths, services and text splitting. Encoding and conditions are
 * table-driven, so a new case is one more entry with its own name. The condition cases follow the
 * path of a real print: variables go into a FormatState, the factory creates the condition by
 * class name, and it is then given parameters and evaluated.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "hostprint/DruckPosition.h"
#include "hostprint/FormatState.h"
#include "hostprint/HostBedingungen.h"
#include "hostprint/Latin9.h"
#include "hostprint/ObjectFactory.h"
#include "hostprint/PrintUtil.h"
#include "hostprint/TemplateReader.h"
#include "hostprint/XMLHaruElemente.h"

namespace tarq::print2 {
namespace {

// Counts the Gezaehlt objects alive. The factory test compares with fixed numbers, so a test that
// ran before it must have released its own objects.
int lebendeObjekte = 0;

struct Gezaehlt : BaseObject {
    Gezaehlt() { ++lebendeObjekte; }
    ~Gezaehlt() override { --lebendeObjekte; }
};

// Counts itself as well, so that the test can see when the factory deletes an allocator.
struct ZaehlenderAllocator : ObjectAllocator<Gezaehlt> {
    // An inline static can be initialised inside the struct, without a separate definition.
    static inline int lebend = 0;
    ZaehlenderAllocator() { ++lebend; }
    ~ZaehlenderAllocator() override { --lebend; }
};

TEST(ObjectFactoryTest, CreatesRegisteredClassesByNameAndOwnsTheAllocators) {
    {
        ObjectFactory factory;
        // The factory takes over the raw pointer and deletes it in its destructor, which the last
        // check of this test shows.
        EXPECT_TRUE(factory.registerClass("Gezaehlt", new ZaehlenderAllocator()));
        // Ownership passes even when the name is refused: the second allocator is deleted during
        // the call, so the caller must not delete it again. The count goes from 1 to 2 and back to
        // 1.
        EXPECT_FALSE(factory.registerClass("Gezaehlt", new ZaehlenderAllocator())) << "der Name ist vergeben";
        EXPECT_EQ(ZaehlenderAllocator::lebend, 1) << "der abgewiesene Allocator ist schon geloescht";
        EXPECT_FALSE(factory.createObject("gezaehlt")) << "Namen unterscheiden Gross- und Kleinschreibung";
        {
            // A count of 2 is expected with a and b alive, so neither the factory nor the
            // temporary result may keep a reference of its own. Both pointers end with this inner
            // scope, while the factory still exists.
            BaseIntrusivePtr<BaseObject> a = factory.createObject("Gezaehlt");
            BaseIntrusivePtr<BaseObject> b = a;
            ASSERT_TRUE(dynamic_cast<Gezaehlt*>(a.get()));
            EXPECT_EQ(a->getReferenceCount(), 2);
            EXPECT_EQ(lebendeObjekte, 1);
        }
        EXPECT_EQ(lebendeObjekte, 0) << "die letzte Referenz loescht das Objekt";
    }
    // Has to stand outside the scope of the factory, whose destructor deletes the registered
    // allocator.
    EXPECT_EQ(ZaehlenderAllocator::lebend, 0);
}

struct Zeichenfall {
    const char* name;
    // std::string and not const char*, so that the bytes are compared with their length.
    std::string utf8;
    std::string latin9;
};
// CTest shows a case by its name, never by its bytes.
void PrintTo(const Zeichenfall& fall, std::ostream* os) {
    *os << fall.name;
}

class Latin9Test : public ::testing::TestWithParam<Zeichenfall> {};

TEST_P(Latin9Test, EncodesOrReplacesVisibly) {
    EXPECT_EQ(utf8ToLatin9(GetParam().utf8), GetParam().latin9);
}

INSTANTIATE_TEST_SUITE_P(
    Zeichen, Latin9Test,
    ::testing::Values(Zeichenfall{"Umlaute", "ÄÖÜäöüß", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF"},
                      Zeichenfall{"Euro", "5 €", "5 \xA4"},
                      Zeichenfall{"Latin9Eigene", "ŠšŽžŒœŸ", "\xA6\xA8\xB4\xB8\xBC\xBD\xBE"},
                      Zeichenfall{"Latin1OhneLatin9", "¤½", "??"},
                      Zeichenfall{"AusserhalbErsetzt", "a–b", "a?b"},
                      Zeichenfall{"VierByteZeichen",
                                  "a\xF0\x9F\x98\x80"
                                  "b",
                                  "a?b"},
                      Zeichenfall{"UngueltigeBytes", "a\xFF\xC3", "a??"},
                      Zeichenfall{"Steuerzeichen",
                                  std::string("a\tb\x01"
                                              "c"),
                                  "a b?c"}),
    [](const ::testing::TestParamInfo<Zeichenfall>& testInfo) { return std::string(testInfo.param.name); });

// The class name and parameters are what a template would supply for a condition.
struct Bedingungsfall {
    const char* name;
    const char* klasse;
    std::map<std::string, std::string> parameter;
    bool expected;
};
// CTest shows a case by its name, never by its bytes.
void PrintTo(const Bedingungsfall& fall, std::ostream* os) {
    *os << fall.name;
}

class HostBedingungTest : public ::testing::TestWithParam<Bedingungsfall> {};

TEST_P(HostBedingungTest, Evaluates) {
    // Global and local variables are set up the same way for every case; the cases differ in class
    // and parameters.
    FormatState state;
    BaseIntrusivePtr<FormatStateVariables> global;
    state.getVariables(FormatState::SCOPE_GLOBAL, global);
    global->setStringVariable("export.dokument.typ", "KE");
    // Set but empty, to tell "is set" apart from "has a value".
    global->setStringVariable("leer", "");
    // The local scope is fetched after opening the context, so that the length lands in that
    // context.
    state.openContext();
    BaseIntrusivePtr<FormatStateVariables> local;
    state.getVariables(FormatState::SCOPE_LOCAL, local);
    local->setUnsignedVariable("feld.wert.laenge", 401);
    ObjectFactory factory;
    registerHostClasses(factory);
    // createObject returns the base type, and the cast gives null for an unknown name or for a
    // class that is no condition. The ASSERT below catches both.
    auto condition =
        dynamicPointerCast<FormatConditionalAssignmentPredicate>(factory.createObject(GetParam().klasse));
    ASSERT_TRUE(condition);
    condition->setParameters(GetParam().parameter);
    EXPECT_EQ(condition->evaluate(&state, nullptr), GetParam().expected);
}

// A missing variable equals no value, so its negated comparison is true. "JA" and "ja" both
// negate. The numeric comparison replaces ${feld.wert.laenge} with 401, and 401 is greater than
// 400. An operand that is not a number, such as "KE", or an unknown operation gives false and not
// an error, so a template author sees merely that the branch is not taken.
INSTANTIATE_TEST_SUITE_P(
    Bedingungen, HostBedingungTest,
    ::testing::Values(
        Bedingungsfall{"IstWahr", "Bedingung_istWahr", {}, true},
        Bedingungsfall{"GesetztAuchLeer", "Bedingung_istGesetzt", {{"varname", "leer"}}, true},
        Bedingungsfall{"NichtGesetzt", "Bedingung_istGesetzt", {{"varname", "export.min2seiten"}}, false},
        Bedingungsfall{"WertGleich",
                       "Bedingung_variablenWert",
                       {{"varname", "export.dokument.typ"}, {"varstringwert", "KE"}},
                       true},
        Bedingungsfall{"WertGleichNegiert",
                       "Bedingung_variablenWert",
                       {{"varname", "export.dokument.typ"}, {"varstringwert", "KE"}, {"negiert", "JA"}},
                       false},
        Bedingungsfall{"FehlendeVariableNegiert",
                       "Bedingung_variablenWert",
                       {{"varname", "export.druckmodus"}, {"varstringwert", "PREVIEW"}, {"negiert", "ja"}},
                       true},
        Bedingungsfall{"ArithmetischGroesser",
                       "Bedingung_arithmetisch",
                       {{"wert1", "${feld.wert.laenge}"}, {"operation", "groesser"}, {"wert2", "400"}},
                       true},
        Bedingungsfall{"ArithmetischKeineZahl",
                       "Bedingung_arithmetisch",
                       {{"wert1", "${export.dokument.typ}"}, {"operation", "groesser"}, {"wert2", "400"}},
                       false},
        Bedingungsfall{"ArithmetischUnbekannteOperation",
                       "Bedingung_arithmetisch",
                       {{"wert1", "1"}, {"operation", "plus"}, {"wert2", "0"}},
                       false}),
    [](const ::testing::TestParamInfo<Bedingungsfall>& testInfo) {
        // The name becomes part of the test name, so it must be unique in the list and consist of
        // letters, digits and underscores.
        return std::string(testInfo.param.name);
    });

TEST(TemplateReaderTest, ReadsElementsAttributesAndPredefinedEntities) {
    const auto root =
        readTemplate("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tarqprint a=\"1\">\n"
                     "<variable varname=\"k\" varstringwert=\"Größe &amp; Maß &#8364;\"/></tarqprint>");
    ASSERT_EQ(root->getName(), "tarqprint");
    EXPECT_EQ(root->getAttribute("a"), "1");
    const TemplateNode* variable = root->firstChildNamed("variable");
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->getAttribute("varstringwert"), "Größe & Maß €");
    EXPECT_EQ(variable->getLine(), 3);
}

// "2-" is open at the end, "1-1" is exactly one page. "leere" depends on the second argument alone
// here: page 3 is covered with true and not with false. Text that is no range, such as "unsinn",
// does not restrict the pages.
TEST(DruckPositionTest, ReadsPageRangesAndLengths) {
    const DruckPosInfoSeite abZwei = DruckPosInfoSeite::parse("2-");
    EXPECT_FALSE(abZwei.umfasst(1, false));
    EXPECT_TRUE(abZwei.umfasst(9, false));
    const DruckPosInfoSeite nurEins = DruckPosInfoSeite::parse("1-1");
    EXPECT_TRUE(nurEins.umfasst(1, false));
    EXPECT_FALSE(nurEins.umfasst(2, false));
    EXPECT_TRUE(DruckPosInfoSeite::parse("leere").umfasst(3, true));
    EXPECT_FALSE(DruckPosInfoSeite::parse("leere").umfasst(3, false));
    EXPECT_TRUE(DruckPosInfoSeite::parse("unsinn").umfasst(4, false));
    // Lengths are read with a decimal comma, independent of the decimal point in C++.
    EXPECT_DOUBLE_EQ(DruckPosition::parse("0,1").getWert(), 0.1);
    // A percentage needs the reference length: 50% of 10 mm is 5 mm. Text without a number reads
    // as 0.
    EXPECT_DOUBLE_EQ(DruckPosition::parse("50%").inMillimeter(10), 5);
    EXPECT_DOUBLE_EQ(DruckPosition::parse("x").getWert(), 0);
}

// A second BaseObject type that is never added as a service, to ask for the wrong type.
struct AndererDienst : BaseObject {};

TEST(FormatStateTest, OffersAServiceOnlyAsTheTypeItIs) {
    FormatState state;
    state.addService("dienst", BaseIntrusivePtr<BaseObject>(new Gezaehlt));
    EXPECT_TRUE(state.getServiceAs<Gezaehlt>("dienst"));
    // The name exists but the type differs. The result must be null, just as for an unknown name,
    // and not a pointer of the wrong type.
    EXPECT_FALSE(state.getServiceAs<AndererDienst>("dienst"));
    EXPECT_FALSE(state.getServiceAs<Gezaehlt>("fehlt"));
}

TEST(PrintUtilTest, SplitsAndTrimsParts) {
    // The old entry shows that the output list is replaced, not extended.
    std::vector<std::string> parts{"alt"};
    // Blanks around a part are trimmed and the empty part between the two commas is dropped, so
    // four pieces become three.
    PrintUtil_splitStringX("a, b,,c ", ",", parts);
    EXPECT_EQ(parts, (std::vector<std::string>{"a", "b", "c"}));
}

} // namespace
} // namespace tarq::print2
