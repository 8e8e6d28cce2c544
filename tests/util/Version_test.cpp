/*
 * Tests how a Version is read from text, printed and compared. The table of texts runs through
 * both the constructor and parse, which must agree; the other tests cover repeated reading,
 * numeric parts, ordering and the module's own version texts.
 */
#include "util/Version.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using tarq::util::Version;

namespace {

struct ReadCase {
    const char* text;
    // The full list after reading: padded with zeros to four parts, but longer if the text holds
    // more numbers.
    std::vector<std::int16_t> parts;
    // True when at least four numbers were really read. "1.2" is padded to four parts and still
    // not valid.
    bool valid;
    const char* asString;
};

const ReadCase READ_CASES[] = {
    {"2020, 10, 25, 4", {2020, 10, 25, 4}, true, "2020, 10, 25, 4"},
    {"33.0.0.0", {33, 0, 0, 0}, true, "33, 0, 0, 0"},
    {"1.2", {1, 2, 0, 0}, false, "1, 2, 0, 0"},
    {"", {0, 0, 0, 0}, false, ""},
    {"Ver. 33-2", {33, 2, 0, 0}, false, "33, 2, 0, 0"},
    // A number above 32767 ends the reading; the rest is ignored.
    {"1.40000.3.4", {1, 0, 0, 0}, false, "1, 0, 0, 0"},
    {"1.2.3.40000", {1, 2, 3, 0}, false, "1, 2, 3, 0"},
    {"32767.0.0.1", {32767, 0, 0, 1}, true, "32767, 0, 0, 1"},
    {"1.2.3.4.5", {1, 2, 3, 4, 5}, true, "1, 2, 3, 4"},
    {"..007,,1;;2  3x", {7, 1, 2, 3}, true, "7, 1, 2, 3"},
    {"0.0.0.0", {0, 0, 0, 0}, true, ""},
};

} // namespace

TEST(VersionTest, ReadsDigitRunsAsParts) {
    for (const auto& c : READ_CASES) {
        SCOPED_TRACE(c.text);
        Version version(c.text);
        EXPECT_EQ(c.parts, version.getParts());
        EXPECT_EQ(c.valid, version.isValid());
        EXPECT_EQ(c.asString, version.toString());
        EXPECT_EQ(c.valid, Version().parse(c.text));
    }
}

TEST(VersionTest, ReadingReplacesEarlierParts) {
    Version version("1.2.3.4.5.6");
    EXPECT_FALSE(version.parse("7.8"));
    // None of the six earlier parts survives; the list shrinks to the padded four.
    EXPECT_EQ((std::vector<std::int16_t>{7, 8, 0, 0}), version.getParts());
}

TEST(VersionTest, OtherConstructorsAndSetters) {
    EXPECT_EQ("", Version().toString());
    // Parts given as numbers do not make a version valid.
    EXPECT_FALSE(Version(1, 2, 3, 4).isValid());
    EXPECT_EQ("-1, 0, 0, 32767", Version(-1, 0, 0, 32767).toString());
    // The cast picks the text constructor; null reads like an empty text.
    EXPECT_EQ("", Version(static_cast<const char*>(nullptr)).toString());

    Version version;
    version.setPart1(33);
    version.setPart4(-2);
    EXPECT_EQ("33, 0, 0, -2", version.toString());

    std::ostringstream out;
    out << Version("2020, 10, 25, 4");
    EXPECT_EQ("2020, 10, 25, 4", out.str());
}

TEST(VersionTest, ComparesFirstFourPartsInOrder) {
    EXPECT_GT(Version("33, 2, 2, 0"), Version("33.0.0.0"));
    // A hyphen in a text separates parts and is no sign, so negative parts come in only as
    // numbers.
    EXPECT_EQ(Version("1.2.3.4"), Version("1-2-3-4"));
    // Equal versions can still differ in getParts, since a fifth part is not compared.
    EXPECT_EQ(Version("1.2.3.4.5"), Version("1.2.3.4"));
    EXPECT_LT(Version("1.2.3.4"), Version("1.3.0.0"));
    // Parts compare as signed numbers and the first difference decides: -1 is below 0, whatever
    // the nines behind it.
    EXPECT_LT(Version(-1, 9, 9, 9), Version(0, 0, 0, 0));
    EXPECT_EQ(1, Version("2.0.0.0").compare(Version("1.9.9.9")));
    EXPECT_EQ(-1, Version("1.9.9.9").compare(Version("2.0.0.0")));
    EXPECT_EQ(0, Version("1.1.1.1").compare(Version("1, 1, 1, 1")));
    EXPECT_TRUE(Version("1.1.1.1") <= Version("1.1.1.1"));
    EXPECT_TRUE(Version("1.1.1.1") >= Version("1.1.1.1"));
    EXPECT_FALSE(Version("1.1.1.2") <= Version("1.1.1.1"));
    EXPECT_TRUE(Version("1.1.1.2") != Version("1.1.1.1"));
}

TEST(VersionTest, ModuleVersionTexts) {
    EXPECT_EQ("33.0.0.0", tarq::util::getTarqMajorVersion());
    const auto product = tarq::util::createProductVersion();
    EXPECT_TRUE(product->isValid());
    EXPECT_EQ("33, 2, 2, 0", product->toString());
    EXPECT_EQ("2020, 10, 25, 4", tarq::util::createFileVersion()->toString());
}
