/*
 * Checks the index that tells whether a field's path is marked as inserted. It is compared with
 * the slower lookup schlageNach, which serves as the reference. The index recognises a path by the
 * shared text object, not by its characters, so callers have to pass the text that gemeinsamerPfad
 * returns.
 */
#include "ust/steps/EingefuegtIndex.h"

#include "StepTestbasis.h"

#include <gtest/gtest.h>

#include <string>

namespace tarq::qov2::test {
namespace {

using Antwort = EingefuegtIndex::Antwort;

// Turns the lookup's finding into an answer of the index. A null feld comes first, since
// eingefuegt says something just for a field that was found.
Antwort erwartet(const std::string& pfad) {
    const EingefuegtIndex::Befund befund = EingefuegtIndex::schlageNach(meta(), pfad);
    if (befund.feld == nullptr) {
        return Antwort::NICHT_ENTHALTEN;
    }
    return befund.eingefuegt ? Antwort::EINGEFUEGT : Antwort::NICHT_EINGEFUEGT;
}

// The index answers a field's shared path text as the lookup answers the path, and only that text:
// a text of its own with the same characters is left to the lookup.
TEST(EingefuegtIndexTest, AnswersTheSharedPathOfAFieldAsTheLookupDoes) {
    const EingefuegtIndex index(&meta());
    for (const char* name : {"3000901", "3000013", "0100070", "0100076", "Bundesfinanzamtsnummer"}) {
        SCOPED_TRACE(name);
        // A copy with its own characters: equal in content to the shared text, but another object,
        // and so unknown to the index.
        const std::string pfad = feld(name).getName();
        EXPECT_NE(erwartet(pfad), Antwort::NICHT_ENTHALTEN);
        EXPECT_EQ(index.finde(*QOVIdentifier::gemeinsamerPfad(pfad).text), erwartet(pfad));
        EXPECT_EQ(index.finde(pfad), Antwort::NICHT_ENTHALTEN);
    }
    // Fixed answers for one field of each kind, so the test does not rest on the comparison with
    // the lookup alone.
    EXPECT_EQ(index.finde(*QOVIdentifier::gemeinsamerPfad(feld("Bundesfinanzamtsnummer").getName()).text),
              Antwort::EINGEFUEGT);
    EXPECT_EQ(index.finde(*QOVIdentifier::gemeinsamerPfad(feld("3000901").getName()).text),
              Antwort::NICHT_EINGEFUEGT);
}

TEST(EingefuegtIndexTest, HoldsNoTextThatNamesNoField) {
    const EingefuegtIndex index(&meta());
    EXPECT_EQ(index.finde(*QOVIdentifier::gemeinsamerPfad("/USt2A/Unbekannt").text),
              Antwort::NICHT_ENTHALTEN);
    EXPECT_EQ(index.finde(std::string("3000901")), Antwort::NICHT_ENTHALTEN);

    // Without metadata the index can still be built and simply holds nothing, even for a field
    // that exists.
    const EingefuegtIndex ohneMeta(nullptr);
    EXPECT_EQ(ohneMeta.finde(*QOVIdentifier::gemeinsamerPfad(feld("3000901").getName()).text),
              Antwort::NICHT_ENTHALTEN);
}

} // namespace
} // namespace tarq::qov2::test
