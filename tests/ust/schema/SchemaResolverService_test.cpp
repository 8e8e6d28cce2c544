#include "ust/schema/SchemaResolverService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

#include <zlib.h>

#include "hostiface/HostFactories.h"

namespace {

// The schema-version setting of the test host; none: the setting is missing.
std::optional<int> schemaVersion;

// Settings of a host that knows at most one key, the schema version; the text and bool getters
// answer 1 for any key.
class TestEinstellungen : public tarq::plugin2::iface::IEinstellungen {
public:
    int getString(const std::string&, std::string&) const override { return 1; }
    // Reads schemaVersion at the moment of the call, so a test can change the version between two
    // calls on the same service. For another key or an empty schemaVersion, value stays untouched.
    int getInt(const std::string& key, int& value) const override {
        if (key != tarq::plugin2::iface::EINSTELLUNG_SCHEMAVERSION || !schemaVersion) {
            return 1;
        }
        value = *schemaVersion;
        return tarq::plugin2::iface::EINSTELLUNG_GEFUNDEN;
    }
    int getBool(const std::string&, bool&) const override { return 1; }
};

// Hands out one static object for the whole program, which a caller must not delete. The context
// is ignored, which is why the services here can be built with nullptr.
tarq::plugin2::iface::IEinstellungen* einstellungen(tarq::plugin2::iface::HostContext*) {
    static TestEinstellungen instanz;
    return &instanz;
}

} // namespace

namespace tarq::plugin2::iface {

// Takes the place of the host's factory lookup when the test is linked. The function pointer is
// cast to the general type, so the caller has to cast it back to its real signature before calling
// it. Any other id gives nullptr.
FactoryFunc getFactoryFuncById(unsigned id) {
    return id == FACTORY_EINSTELLUNGEN ? reinterpret_cast<FactoryFunc>(&einstellungen) : nullptr;
}

} // namespace tarq::plugin2::iface

namespace tarq::ust {
namespace {

// A file that cannot be opened gives an empty string and no error, so callers must check for that.
std::string datei(const std::string& name) {
    std::ifstream in(std::string(TARQ_SCHEMA_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SchemaResolverServiceTest : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { schemaVersion.reset(); }
    SchemaResolverService service{nullptr};
};

// What the host gets inflates with exactly the given size to the schema file the module carries.
TEST_P(SchemaResolverServiceTest, HandsOutTheCompressedSchemaWithBothSizes) {
    const unsigned char* daten = nullptr;
    int groesse = 0;
    int komprimiert = 0;
    // Stops on failure, because the pointer would still be null and the sizes 0 for the steps
    // below.
    ASSERT_TRUE(service.resolveSchema(GetParam(), &daten, &groesse, &komprimiert));
    const std::string original = datei(GetParam());
    ASSERT_FALSE(original.empty());
    EXPECT_EQ(groesse, static_cast<int>(original.size()));
    EXPECT_LT(komprimiert, groesse);

    std::string entpackt(static_cast<std::size_t>(groesse), '\0');
    // uncompress reads this as the room available and writes back the bytes produced. With exactly
    // groesse bytes of room, a schema larger than announced fails with Z_BUF_ERROR, and a smaller
    // one shows in the comparison of laenge.
    uLongf laenge = static_cast<uLongf>(groesse);
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(entpackt.data()), &laenge, daten,
                         static_cast<uLong>(komprimiert)),
              Z_OK);
    EXPECT_EQ(laenge, static_cast<uLongf>(groesse));
    EXPECT_EQ(entpackt, original);
}

// The generator is needed because gtest test names may hold just letters, digits and underscores,
// and must differ, while the parameters are file names with dots.
INSTANTIATE_TEST_SUITE_P(Schemas, SchemaResolverServiceTest,
                         ::testing::Values("vindel11_eds_000002_extern.xsd", "eds_000002_11.xsd"),
                         [](const auto& fall) {
                             return std::string(fall.param).find("extern") != std::string::npos
                                        ? "Umschlag"
                                        : "Erklaerung";
                         });

TEST(SchemaResolverServiceNamenTest, OtherCaseOrAPathFindsNothing) {
    SchemaResolverService service(nullptr);
    for (const char* name : {"EDS_000002_11.xsd", "./eds_000002_11.xsd", "eds_000002_11", ""}) {
        const unsigned char* daten = nullptr;
        // Both sizes start at -1 to tell "set to 0" from "not touched": on a miss the full size
        // becomes 0, while the compressed size keeps its -1.
        int groesse = -1;
        int komprimiert = -1;
        EXPECT_FALSE(service.resolveSchema(name, &daten, &groesse, &komprimiert)) << name;
        EXPECT_EQ(groesse, 0) << name;
        EXPECT_EQ(komprimiert, -1) << name;
        EXPECT_EQ(daten, nullptr) << name;
    }
}

TEST(SchemaResolverServiceOrtTest, OnlyVersionElevenHasALocation) {
    SchemaResolverService service(nullptr);
    // A null text means that no location is expected for this version; the first case stands for a
    // missing setting.
    const std::pair<std::optional<int>, const char*> faelle[] = {
        {std::nullopt, nullptr}, {8, nullptr}, {12, nullptr}, {11, "./vindel11_eds_000002_extern.xsd"}};
    for (const auto& [version, ort] : faelle) {
        schemaVersion = version;
        // The mark "vorher" shows that a refused call leaves the caller's text alone instead of
        // clearing it.
        std::string location = "vorher";
        EXPECT_EQ(service.getSchemaLocation(location), ort != nullptr) << version.value_or(-1);
        EXPECT_EQ(location, ort != nullptr ? ort : "vorher") << version.value_or(-1);
        std::string zweiter = "vorher";
        EXPECT_FALSE(service.getSecondarySchemaLocation(zweiter));
        EXPECT_EQ(zweiter, "vorher");
    }
    // A plain TEST has no TearDown of the fixture above, so the shared setting is cleared by hand.
    // The id and the variant are then read without any version set.
    schemaVersion.reset();
    EXPECT_EQ(service.getSchemaId(), "000002");
    EXPECT_EQ(service.getSchemaVariant(), "");
}

} // namespace
} // namespace tarq::ust
