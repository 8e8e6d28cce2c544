/*
 * Checks the unpacking of a zlib-compressed schema by compressing a small document and handing it
 * back with right or wrong sizes. The plain case must return the same bytes; in the table-driven
 * cases one thing is wrong at a time, and each must end in an exception.
 */
#include "ust2020/Schemadaten.h"

#include <gtest/gtest.h>

#include <vector>

#include <zlib.h>

namespace tarq::ust2020 {
namespace {

// The document has 71 bytes, three of them ISO-8859-1 letters above 0x7F, which must come through
// without conversion.
const std::string dokument =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<xs:schema>\xE4\xF6\xFC</xs:schema>\n";

std::vector<unsigned char> komprimiert(const std::string& text) {
    // laenge goes in as the capacity and comes back as the bytes used, so the buffer is cut to it
    // afterwards.
    uLongf laenge = compressBound(static_cast<uLong>(text.size()));
    std::vector<unsigned char> daten(laenge);
    EXPECT_EQ(compress2(daten.data(), &laenge, reinterpret_cast<const Bytef*>(text.data()),
                        static_cast<uLong>(text.size()), Z_BEST_COMPRESSION),
              Z_OK);
    daten.resize(laenge);
    return daten;
}

TEST(SchemadatenTest, InflatesToExactlyTheGivenSize) {
    const auto daten = komprimiert(dokument);
    EXPECT_EQ(entpackeSchema(daten.data(), static_cast<int>(dokument.size()), static_cast<int>(daten.size())),
              dokument);
}

// Each case changes the sizes or the bytes the module hands out; none gives a document.
struct Fall {
    const char* name;
    // Added to the true size, so 1 claims 72 bytes and -1 claims 70; the special value -1000 makes
    // the claimed size 0.
    int groesseDazu;
    // Added to the compressed size; -4 withholds exactly the checksum that ends a zlib stream.
    int komprimiertDazu;
    bool beschaedigt;
    bool ohneDaten;
};

// GoogleTest finds this function by argument-dependent lookup and prints the name instead of the
// raw bytes of the struct.
void PrintTo(const Fall& fall, std::ostream* out) {
    *out << fall.name;
}

class SchemadatenFehlerTest : public ::testing::TestWithParam<Fall> {};

TEST_P(SchemadatenFehlerTest, IsAnErrorNeverAnEmptyOrShortenedSchema) {
    auto daten = komprimiert(dokument);
    const Fall& fall = GetParam();
    if (fall.beschaedigt) {
        daten[daten.size() / 2] ^= 0x55;
    }
    const int groesse = fall.groesseDazu == -1000 ? 0 : static_cast<int>(dokument.size()) + fall.groesseDazu;
    const int komprimiertGroesse = static_cast<int>(daten.size()) + fall.komprimiertDazu;
    EXPECT_THROW(entpackeSchema(fall.ohneDaten ? nullptr : daten.data(), groesse, komprimiertGroesse),
                 std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(Faelle, SchemadatenFehlerTest,
                         ::testing::Values(Fall{"GroesseEinByteZuGross", 1, 0, false, false},
                                           Fall{"GroesseEinByteZuKlein", -1, 0, false, false},
                                           Fall{"GroesseNull", -1000, 0, false, false},
                                           Fall{"StromAbgeschnitten", 0, -4, false, false},
                                           Fall{"StromBeschaedigt", 0, 0, true, false},
                                           Fall{"OhneDaten", 0, 0, false, true}),
                         [](const auto& fall) { return std::string(fall.param.name); });

} // namespace
} // namespace tarq::ust2020
