/*
 * Builds exceptions with and without a code, from std::string and from C strings, and reads code
 * and text back. Copying, assigning and throwing must lose neither of them.
 */
#include "exception/TarqException.h"

#include <gtest/gtest.h>

#include <string>

using tarq::exception::TarqException;

TEST(TarqExceptionTest, CodeAndMessageFromEachConstructor) {
    const TarqException fromText(610001053, std::string("Pfad fehlt"));
    EXPECT_EQ(610001053, fromText.getCode());
    EXPECT_EQ("Pfad fehlt", fromText.getMessage());

    const TarqException fromChars(610001014, "kein Verzeichnis");
    EXPECT_EQ(610001014, fromChars.getCode());
    EXPECT_STREQ("kein Verzeichnis", fromChars.what());

    // Without a code the exception takes 610001001, the number of
    // Ergebniscode::ALLGEMEINER_FEHLER.
    const TarqException messageOnly(std::string("Fehler"));
    EXPECT_EQ(610001001, messageOnly.getCode());
    EXPECT_STREQ("Fehler", messageOnly.what());

    const TarqException charsOnly("Fehler");
    EXPECT_EQ(610001001, charsOnly.getCode());
}

TEST(TarqExceptionTest, NullMessageIsEmpty) {
    // A std::string must not be built from a null pointer, so the constructor has to turn null
    // into an empty text itself.
    const TarqException withCode(610001014, static_cast<const char*>(nullptr));
    EXPECT_EQ("", withCode.getMessage());
    const TarqException withoutCode(static_cast<const char*>(nullptr));
    EXPECT_STREQ("", withoutCode.what());
}

TEST(TarqExceptionTest, CopiesKeepCodeAndMessageAndCatchAsStdException) {
    TarqException copy("alt");
    copy = TarqException(610001053, "neu");
    try {
        throw TarqException(copy);
    } catch (const std::exception& e) {
        EXPECT_STREQ("neu", e.what());
        // The cast to a reference throws std::bad_cast if the caught object is not a
        // TarqException, so it also checks the thrown type.
        EXPECT_EQ(610001053, dynamic_cast<const TarqException&>(e).getCode());
    }
}
