/*
 * Tests the steps that enrich a block or the tax case before it is sent on: recipient, Telenummer,
 * order key, companion form and control data. Each step is built directly and run through process,
 * then the tests compare its return code with what it left in the block, the tax case, the result
 * object and the log. A failing step is expected to leave its targets unset, which the error tests
 * check next to the code.
 */
#include "ust/steps/Anreicherungen.h"

#include "StepTestbasis.h"
#include "util/Random.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace tarq::qov2::test {
namespace {

TEST_F(StepTest, RecipientOfficeIsStoredTrimmedAndNothingForBlanks) {
    QOVErklDaten& block = einBlock();
    // The step takes the getter to read from and the field to write to, so one class can serve
    // different pairs of source and target.
    AnreichernContent schritt(&QOVDaten::getEmpfaenger, feld("Bundesfinanzamtsnummer"));
    block.setEmpfaenger(" 9198\t");
    EXPECT_EQ(schritt.process(&steuerfall, &block, context, ergebnis), 0);
    EXPECT_EQ(block.getWert(feld("Bundesfinanzamtsnummer")), "9198");

    QOVErklDaten& leer = einBlock();
    // Blanks trim to nothing, and then the field must be missing altogether, not present with an
    // empty value.
    leer.setEmpfaenger("   ");
    schritt.process(&steuerfall, &leer, context, ergebnis);
    EXPECT_FALSE(leer.hasWert(feld("Bundesfinanzamtsnummer")));
}

TEST_F(StepTest, TelenummerAvoidsTheHostsExcludedTexts) {
    // Every character but "A" and "B" excluded, and "BB" too: only texts of A and B without BB.
    for (const char* c = util::Random::ALPHABET; *c != '\0'; ++c) {
        if (*c != 'A' && *c != 'B') {
            defdaten.sperrliste.insert(std::string(1, *c));
        }
    }
    // Of the eight texts of three letters from A and B, five remain: AAA, AAB, ABA, BAA and BAB.
    // Excluded texts count anywhere inside the Telenummer, not just as a whole.
    defdaten.sperrliste.insert("BB");
    AnreichernTeleNummer schritt(false);
    // The Telenummer is random, so a single run could avoid BB by chance; the repeats make a
    // missing check show up.
    for (int lauf = 0; lauf < 50; ++lauf) {
        QOVErklDaten& block = einBlock();
        EXPECT_EQ(schritt.process(&steuerfall, &block, context, ergebnis), 0);
        const std::string& telenummer = block.getTeleNummer();
        ASSERT_EQ(telenummer.size(), 3u);
        EXPECT_EQ(telenummer.find_first_not_of("AB"), std::string::npos) << telenummer;
        EXPECT_EQ(telenummer.find("BB"), std::string::npos) << telenummer;
        EXPECT_EQ(ergebnis.getTelenummer(), telenummer);
    }
    EXPECT_TRUE(log().hat(1, "Telenummer wird generiert"));
}

TEST_F(StepTest, TelenummerThatCannotBeMadeEndsWithAnErrorCode) {
    for (const char* c = util::Random::ALPHABET; *c != '\0'; ++c) {
        // With each character of the alphabet excluded no text is possible, so the step has to
        // give up with a code instead of trying forever.
        defdaten.sperrliste.insert(std::string(1, *c));
    }
    QOVErklDaten& block = einBlock();
    AnreichernTeleNummer schritt(false);
    EXPECT_EQ(schritt.process(&steuerfall, &block, context, ergebnis), 610001032);
    EXPECT_EQ(block.getTeleNummer(), "");
    EXPECT_EQ(ergebnis.getTelenummer(), "");
    ASSERT_FALSE(log().zeilen.empty());
    EXPECT_EQ(log().zeilen.back().level, 4);
    // rfind with position 0 can match just at the start, so this tests the beginning of the line
    // and leaves the reason behind it open.
    EXPECT_EQ(log().zeilen.back().text.rfind("Telenummer kann nicht generiert werden: ", 0), 0u);
}

TEST_F(StepTest, TelenummerGoesIntoItsFieldOnlyWhenAsked) {
    const QOVIdentifier feldTelenummer("/Vorsatz/TeleNummer", std::vector<int>{1, 1});
    QOVErklDaten& block = einBlock();
    // The flag controls the field alone; the Telenummer itself is set on the block in both cases.
    AnreichernTeleNummer(false).process(&steuerfall, &block, context, ergebnis);
    EXPECT_FALSE(block.hasWert(feldTelenummer));
    AnreichernTeleNummer(true).process(&steuerfall, &block, context, ergebnis);
    // Compared with the block's own Telenummer, as a random value cannot be written into the test.
    EXPECT_EQ(block.getWert(feldTelenummer), block.getTeleNummer());
}

// An order key of a fixed text.
class FesterOrdnungsbegriff : public IOrdnungsbegriff {
public:
    explicit FesterOrdnungsbegriff(std::string text) : text_(std::move(text)) {}
    std::string erzeugeOrdnungsmerkmal(plugin2::iface::ISteuerfall*, QOVErklDaten*,
                                       ProcessingContext&) override {
        return text_;
    }

private:
    std::string text_;
};

TEST_F(StepTest, OrderKeyReplacesTheTaxNumberOfANewFiling) {
    QOVErklDaten& block = einBlock();
    AnreichernOrdnungsbegriff schritt(std::make_unique<FesterOrdnungsbegriff>("9198TTYL45ABC"), false);
    // The block is not marked "O" yet, so the step succeeds without doing anything: the tax number
    // stays and no key is reported.
    EXPECT_EQ(schritt.process(&steuerfall, &block, context, ergebnis), 0);
    EXPECT_EQ(block.getStNr(), "9198012345678");
    EXPECT_EQ(ergebnis.getOrdnungsbegriff(), "");

    // "O" marks a new filing, and from here the same step replaces the tax number with the key and
    // reports it in the result.
    block.setOrdNrArt("O");
    EXPECT_EQ(schritt.process(&steuerfall, &block, context, ergebnis), 0);
    EXPECT_EQ(block.getStNr(), "9198TTYL45ABC");
    EXPECT_EQ(ergebnis.getOrdnungsbegriff(), "9198TTYL45ABC");
    EXPECT_TRUE(log().hat(2, "Neuaufnahme einer Erklaerungssteuer"));
}

TEST_F(StepTest, OrderKeyOfAnotherLengthIsRefused) {
    QOVErklDaten& block = einBlock();
    block.setOrdNrArt("O");
    // This key has 9 characters instead of 13. It is refused before anything is stored, so the tax
    // number stays and the result holds no key.
    AnreichernOrdnungsbegriff schritt(std::make_unique<FesterOrdnungsbegriff>("TTYL45ABC"), false);
    EXPECT_EQ(schritt.process(&steuerfall, &block, context, ergebnis), 610001032);
    EXPECT_TRUE(log().hat(4, "Ordnungsmerkmal ist nicht 13 Zeichen lang"));
    EXPECT_EQ(block.getStNr(), "9198012345678");
    EXPECT_EQ(ergebnis.getOrdnungsbegriff(), "");
}

TEST_F(StepTest, OrderKeyGoesIntoItsFieldWhenAsked) {
    QOVErklDaten& block = einBlock();
    block.setOrdNrArt("O");
    // With the flag set the key goes into the field /Vorsatz/Ordnungsbegriff and the tax number is
    // left alone, so the flag chooses between two targets and does not add one.
    AnreichernOrdnungsbegriff schritt(std::make_unique<FesterOrdnungsbegriff>("9198TTYL45ABC"), true);
    schritt.process(&steuerfall, &block, context, ergebnis);
    EXPECT_EQ(block.getWert(QOVIdentifier("/Vorsatz/Ordnungsbegriff", std::vector<int>{1, 1})),
              "9198TTYL45ABC");
    EXPECT_EQ(block.getStNr(), "9198012345678");
}

TEST_F(StepTest, CompanionFormReceivesTelenummerAndTheKeyInPiecesOfBytes) {
    QOVErklDaten& block = einBlock();
    block.setTeleNummer("7KX");
    block.setBescheid("ja");
    block.setArtRueckuebermittlung("INTERNET");
    block.setAdresseRueckuebermittlung(" Postfach ");
    // 999 + 999 + 502 = 2500 bytes. The different letters show that the cuts fall after byte 999
    // and byte 1998, and that the rest lands in the third field.
    block.setSchluesselRueckuebermittlung(std::string(999, 'a') + std::string(999, 'b') +
                                          std::string(502, 'c'));
    AnreichernESt1A schritt(&meta());
    EXPECT_EQ(schritt.process(&steuerfall, &block, context, ergebnis), 0);
    EXPECT_EQ(block.getWert(feld("0100070")), "7KX");
    EXPECT_EQ(block.getWert(feld("0100071")), "INTERNET");
    // The address keeps its blanks, unlike the recipient, which is trimmed.
    EXPECT_EQ(block.getWert(feld("0100072")), " Postfach ");
    EXPECT_EQ(block.getWert(feld("0100073")), std::string(999, 'a'));
    EXPECT_EQ(block.getWert(feld("0100074")), std::string(999, 'b'));
    EXPECT_EQ(block.getWert(feld("0100075")), std::string(502, 'c'));
    // The answer "ja" is written as 1; the next test shows "nein" as 2.
    EXPECT_EQ(block.getWert(feld("0100076")), "1");
}

TEST_F(StepTest, CompanionFormLeavesOutWhatIsMissing) {
    QOVErklDaten& block = einBlock();
    // With the record version "1" the field 0100076 is left out, although an answer is given.
    block.setVersionsnummerDatensatz("1");
    block.setBescheid("ja");
    block.setSchluesselRueckuebermittlung("MFkw");
    AnreichernESt1A schritt(&meta());
    schritt.process(&steuerfall, &block, context, ergebnis);
    // The Telenummer field is written even when empty.
    EXPECT_TRUE(block.hasWert(feld("0100070")));
    EXPECT_FALSE(block.hasWert(feld("0100071")));
    EXPECT_FALSE(block.hasWert(feld("0100072")));
    // A key that fits into one piece fills the first field, and the following ones are not
    // created.
    EXPECT_EQ(block.getWert(feld("0100073")), "MFkw");
    EXPECT_FALSE(block.hasWert(feld("0100074")));
    EXPECT_FALSE(block.hasWert(feld("0100076")));

    // Same block with another version: now the answer is written.
    block.setVersionsnummerDatensatz("2");
    block.setBescheid("nein");
    schritt.process(&steuerfall, &block, context, ergebnis);
    EXPECT_EQ(block.getWert(feld("0100076")), "2");
}

TEST_F(StepTest, RecipientOfTheTransferFromTheFirstBlock) {
    QOVErklDaten& block = einBlock();
    block.setEmpfaenger(" 9198 ");
    AnreichernEmpfaenger schritt;
    EXPECT_EQ(schritt.process(&request, context, ergebnis), 0);
    // For the kind of recipient that einBlock sets, the office number 9198 is turned into the code
    // BY and the id L.
    EXPECT_EQ(steuerfall.empfaenger, "BY");
    EXPECT_EQ(steuerfall.empfaengerId, "L");

    // Any other kind hands the Empfaenger on, trimmed like everywhere else.
    block.setEmpfaengerId("X");
    schritt.process(&request, context, ergebnis);
    EXPECT_EQ(steuerfall.empfaenger, "9198");
}

TEST_F(StepTest, RecipientOfAnEmptyListIsAnInternalError) {
    leereListe();
    AnreichernEmpfaenger schritt;
    // The tax case must be left without values, not with empty texts, so the optionals are checked
    // for has_value.
    EXPECT_EQ(schritt.process(&request, context, ergebnis), 610001032);
    EXPECT_TRUE(log().hat(4, "Es liegen keine Nutzdaten vor"));
    EXPECT_FALSE(steuerfall.empfaenger.has_value());
    EXPECT_FALSE(steuerfall.empfaengerId.has_value());
    // No list at all: the same.
    testhost::FakeRequest ohneListe;
    EXPECT_EQ(schritt.process(&ohneListe, context, ergebnis), 610001032);
}

TEST_F(StepTest, ControlDataGoesToTheTaxCase) {
    // The step gets a setter of the tax case and a fixed text, so it needs nothing from the block.
    AnreichernControlData schritt(&plugin2::iface::ISteuerfall::setEmpfaenger, "OP");
    EXPECT_EQ(schritt.process(&request, context, ergebnis), 0);
    EXPECT_EQ(steuerfall.empfaenger, "OP");
}

} // namespace
} // namespace tarq::qov2::test
