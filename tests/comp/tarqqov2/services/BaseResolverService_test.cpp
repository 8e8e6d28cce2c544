/*
 * Checks how BaseResolverService looks up a schema in a table of names and data functions. The
 * Resolver below supplies the table and stubs out the two location methods, so only resolveSchema
 * and the default id and variant are exercised. One table entry has a function that gives no data,
 * and one name occurs twice.
 */
#include "comp/tarqqov2/services/BaseResolverService.h"

#include <gtest/gtest.h>

namespace tarq::qov2 {
namespace {

const unsigned char erstesDaten[] = {1, 2, 3};
const unsigned char* erstes(int* size, int* compressedSize) {
    *size = 30;
    *compressedSize = 3;
    return erstesDaten;
}
const unsigned char* ohneDaten(int* size, int* compressedSize) {
    *size = 0;
    *compressedSize = 0;
    return nullptr;
}
// The order matters: the second "a.xsd" gives no data, so the lookup succeeds only if the first
// one answers.
const SchemaEintrag testTabelle[] = {{"a.xsd", erstes}, {"fehlt.xsd", ohneDaten}, {"a.xsd", ohneDaten}};

class Resolver : public BaseResolverService {
public:
    // The 3 is the number of entries in testTabelle and must change with it.
    Resolver() : BaseResolverService(nullptr, testTabelle, 3) {}
    bool getSchemaLocation(std::string&) override { return false; }
    bool getSecondarySchemaLocation(std::string&) override { return false; }
};

TEST(BaseResolverServiceTest, TheFirstEntryOfTheNameAnswers) {
    Resolver resolver;
    const unsigned char* daten = nullptr;
    int groesse = -1;
    int komprimiert = -1;
    ASSERT_TRUE(resolver.resolveSchema("a.xsd", &daten, &groesse, &komprimiert));
    EXPECT_EQ(daten, erstesDaten);
    EXPECT_EQ(groesse, 30);
    EXPECT_EQ(komprimiert, 3);
    EXPECT_EQ(resolver.getSchemaId(), "NN");
    EXPECT_EQ(resolver.getSchemaVariant(), "");
}

TEST(BaseResolverServiceTest, NoMatchSetsOnlyTheSizeToZero) {
    Resolver resolver;
    for (const char* name : {"A.xsd", "./a.xsd", "", "fehlt.xsd"}) {
        const unsigned char vorher = 0;
        // Points at a real object so that overwriting it, even with null, would be noticed.
        const unsigned char* daten = &vorher;
        int groesse = -1;
        int komprimiert = -1;
        EXPECT_FALSE(resolver.resolveSchema(name, &daten, &groesse, &komprimiert)) << name;
        EXPECT_EQ(daten, &vorher) << name;
        EXPECT_EQ(groesse, 0) << name;
        // For "fehlt.xsd" the data function itself writes 0 as compressed size, so the -1 shows
        // that this value does not reach the caller.
        EXPECT_EQ(komprimiert, -1) << name;
    }
}

} // namespace
} // namespace tarq::qov2
