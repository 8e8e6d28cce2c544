/*
 * Checks that the exceptions keep the message and context given to them, when caught through their
 * base class as well as after copying. Rule code depends on several of them being
 * std::runtime_error.
 */
#include "vindelrules/common/VindelRulesExceptions.h"

#include <gtest/gtest.h>

using namespace vindelrules_39_0;

TEST(VindelRulesExceptions, CarryTheirMessagesAndContext) {
    try {
        // The last argument becomes both what() and getMeldung().
        throw ValidatorException("Erklaerung", "2020", "USt", "Regel fehlt");
    } catch (const VindelRulesException& e) {
        EXPECT_STREQ(e.what(), "Regel fehlt");
        EXPECT_EQ(e.getMeldung(), "Regel fehlt");
        EXPECT_EQ(e.getAnwendung(), "Erklaerung");
        EXPECT_EQ(e.getVersion(), "2020");
        EXPECT_EQ(e.getDatenart(), "USt");
    }

    const SchluesselNichtDefiniertException original("Dezimaltrenner", nullptr);
    // Throwing may copy an exception, so a copy must carry the message, key and entity pointer
    // too.
    const SchluesselNichtDefiniertException kopie = original;
    EXPECT_STREQ(kopie.what(),
                 "Unbekannter Schluessel 'Dezimaltrenner' beim Zugriff auf die Metadatenschnittstelle.");
    EXPECT_EQ(kopie.getSchluessel(), "Dezimaltrenner");
    EXPECT_EQ(kopie.getEntitaet(), nullptr);

    // The others are plain runtime errors that rule bodies report as evaluation errors.
    const std::runtime_error& division = DivisionByZero("In Class RationalNumber.");
    EXPECT_STREQ(division.what(), "In Class RationalNumber.");
    EXPECT_THROW(throw FormalUngueltigException("x"), std::runtime_error);
    EXPECT_THROW(throw UngueltigeDarstellungsInformationException("x"), std::runtime_error);
}
