/*
 * Runs tables of values through the verifiers for identification numbers, registration numbers,
 * keys and mail addresses and compares the returned code. 0 means valid; the other codes tell
 * length, form, content and check digit apart as far as the verifier does so. Many rows are built
 * to break a single rule, so that a changed code points to that rule. No reference data is passed,
 * so the verdict rests on the text alone.
 */
#include "vindelrules/verifiers/EMailVerifier.h"
#include "vindelrules/verifiers/FAMKASchluesselNumerischVerifier.h"
#include "vindelrules/verifiers/FAMKASchluesselVerifier.h"
#include "vindelrules/verifiers/IdNrVerifier.h"
#include "vindelrules/verifiers/RegistrierungsnummerVerifier.h"
#include "vindelrules/verifiers/VerfahrenskennungVerifier.h"

#include <gtest/gtest.h>

#include <string>

using namespace vindelrules_39_0;

namespace {

struct Fall {
    const char* wert;
    int id;
};

// Works through the interface shared by the verifiers. A failed row prints its value and the loop
// goes on, so one run shows all wrong rows.
void pruefeFaelle(const IFeldtypVordefiniert& verifier, std::initializer_list<Fall> faelle) {
    for (const Fall& f : faelle) {
        EXPECT_EQ(verifier.verify(f.wert, nullptr), f.id) << f.wert;
    }
}

} // namespace

TEST(IdNrVerifierTest, TaxIdentificationNumbers) {
    // The codes separate length (703), characters (701), the spread of digits (702), the check
    // digit (704) and test numbers (705). Among the first ten digits one digit must occur two or
    // three times, but not three times in a row. The last two rows fix an order: a number
    // beginning with 0 and a wrong check digit gives 704, and 705 appears only once the check
    // digit is right.
    pruefeFaelle(IdNrVerifier::getInstance(),
                 {
                     // The published example: MOD 11,10 of 8609574271 is 9; 7 occurs twice.
                     {"86095742719", 0},
                     // 9 occurs three times, but only twice in a row; check digit 9.
                     {"65929970489", 0},
                     {"86095742718", 704},
                     {"8609574271", 703},
                     {"860957427190", 703},
                     {"8609574271a", 701},
                     {"86095742 19", 701},
                     // Ten different digits.
                     {"12345678903", 702},
                     // One digit four times; two digits twice each.
                     {"11112345674", 702},
                     {"11223456781", 702},
                     // One digit three times in a row.
                     {"11123456784", 702},
                     // 0123456788: 8 twice, check digit 8; numbers beginning with 0
                     // are test numbers.
                     {"01234567888", 705},
                     {"01234567887", 704},
                 });
}

// MOD 11,10 starts with a product of 10. Each digit is added to it, the sum is taken modulo 10
// with 0 read as 10, then doubled modulo 11. After 12345678 the product is 3, after the 9 it is 4
// and after the 0 it is 8, so the check digit is 11 - 8 = 3. A leading 0 is refused as a matter of
// form (1202).
TEST(VerfahrenskennungVerifierTest, ProcedureIdentifiers) {
    // MOD 11,10 of 1234567890 is 3.
    pruefeFaelle(VerfahrenskennungVerifier::getInstance(), {
                                                               {"12345678903", 0},
                                                               {"12345678904", 1203},
                                                               {"02345678903", 1202},
                                                               {"1234567890a", 1202},
                                                               {"1234567890", 1201},
                                                               {"123456789031", 1201},
                                                           });
}

TEST(RegistrierungsnummerVerifierTest, RegistrationNumbers) {
    // After EU come three digits for the country, five for the serial number and the check digit.
    // The eight digits before it are weighted 8 down to 1. When the remainder is 10, its last
    // digit 0 is not accepted as check digit. Country number 001 is unknown and gives 1303.
    pruefeFaelle(RegistrierungsnummerVerifier::getInstance(),
                 {
                     // 276 (Germany): 8*2+7*7+6*6+1*1 = 102, 102 mod 11 = 3.
                     {"EU276000013", 0},
                     {"EU276000012", 1304},
                     // Weighted sum 109 leaves 10, which needs the check digit 1.
                     {"EU276000081", 0},
                     {"EU276000080", 1304},
                     {"EU001000006", 1303},
                     {"EU27600001", 1301},
                     {"eu276000013", 1302},
                     {"DE276000013", 1302},
                 });
}

TEST(FAMKASchluesselVerifierTest, KeysWithAndWithoutPrefix) {
    // MOD 11,10 of 12345678 is 8.
    pruefeFaelle(FAMKASchluesselVerifier::getInstance(), {
                                                             {"FK123456788", 0},
                                                             {"FK123456787", 1402},
                                                             {"fk123456788", 1401},
                                                             {"FK12345678", 1401},
                                                             {"123456788", 1401},
                                                         });
    // The same digits and check digit as above, but here the FK prefix itself breaks the form.
    pruefeFaelle(FAMKASchluesselNumerischVerifier::getInstance(), {
                                                                      {"123456788", 0},
                                                                      {"123456780", 1502},
                                                                      {"FK123456788", 1501},
                                                                      {"12345678", 1501},
                                                                  });
}

TEST(EMailVerifierTest, Addresses) {
    // One code covers every failure. The local part takes many special characters, while a domain
    // label may not begin or end with a hyphen or contain an underscore. A domain without a dot
    // passes, and the two bytes of a UTF-8 umlaut do not.
    pruefeFaelle(EMailVerifier::getInstance(), {
                                                   {"max.mustermann@example.com", 0},
                                                   {"a+b_c!#$%&'*/=?^`{|}~-@mail-server.example.de", 0},
                                                   {"x@localhost", 0},
                                                   {"max.mustermann@", 501},
                                                   {"@example.com", 501},
                                                   {"max@-example.com", 501},
                                                   {"max@example-.com", 501},
                                                   {"max mustermann@example.com", 501},
                                                   {"max@exa_mple.com", 501},
                                                   {"m\xC3\xBCller@example.com", 501},
                                                   {"", 501},
                                               });
}
