/*
 * Checks that the schemas compiled into the program equal the data files they stand for. Each
 * parameter is a file name that serves twice: as the key of the embedded schema and as the name of
 * the file read from TARQ_SCHEMA_DIR. The embedded bytes are uncompressed with zlib and compared
 * with the file, then the text's encoding is checked.
 */
#include "comp/tarqqov2/schema/EingebetteteSchemas.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include <zlib.h>

namespace tarq::qov2 {
namespace {

std::string datei(const std::string& name) {
    // Binary mode keeps line ends as they are, as the sizes are compared too. A file that cannot
    // be opened reads as an empty string, which the test rejects.
    std::ifstream in(std::string(TARQ_SCHEMA_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class EingebetteteSchemasTest : public ::testing::TestWithParam<const char*> {};

TEST_P(EingebetteteSchemasTest, UncompressesToTheDataFileWithItsSizes) {
    const EingebettetesSchema* schema = findeEingebettetesSchema(GetParam());
    ASSERT_NE(schema, nullptr);
    const std::string original = datei(GetParam());
    ASSERT_FALSE(original.empty());
    EXPECT_EQ(schema->groesse, original.size());

    std::string entpackt(schema->groesse, '\0');
    // Goes in as the room in the buffer and comes back as the number of bytes written.
    uLongf laenge = static_cast<uLongf>(entpackt.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(entpackt.data()), &laenge, schema->komprimiert,
                         static_cast<uLong>(schema->komprimiertGroesse)),
              Z_OK);
    EXPECT_EQ(laenge, schema->groesse);
    EXPECT_EQ(entpackt, original);
    EXPECT_LT(schema->komprimiertGroesse, schema->groesse);
    // ISO-8859-1 text: declared so, and its umlauts are single bytes.
    EXPECT_EQ(entpackt.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", 0), 0u);
    EXPECT_NE(entpackt.find("\xE4"), std::string::npos);
    // In UTF-8 an umlaut such as ä is the two bytes C3 A4, so a C3 would point to re-encoded text.
    EXPECT_EQ(entpackt.find("\xC3"), std::string::npos);
    EXPECT_NE(entpackt.find("/vindelxml/schema/v11\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Schemas, EingebetteteSchemasTest,
                         ::testing::Values("vindel11_eds_000002_extern.xsd", "eds_000002_11.xsd"),
                         [](const auto& fall) {
                             // Test names may hold only letters, digits and underscores, so the
                             // file names with their dots cannot be used.
                             return std::string(fall.param).find("extern") != std::string::npos
                                        ? "Umschlag"
                                        : "Erklaerung";
                         });

TEST(EingebetteteSchemasTest, UnknownNamesFindNothing) {
    EXPECT_EQ(findeEingebettetesSchema("th000011_extern.xsd"), nullptr);
}

} // namespace
} // namespace tarq::qov2
