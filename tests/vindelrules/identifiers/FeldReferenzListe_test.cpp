/*
 * Reads field references from text into identifiers, checks their index counts, replaces single
 * indices and validates field values against metadata. The value checks run against two fakes: a
 * module that resolves one path, and the field behind it, which logs what it was asked to check. A
 * helper turns the exception of a call into its text, so those tests compare messages.
 */
#include "vindelrules/identifiers/FeldReferenzListe.h"
#include "vindelrules/interfaces/IMetaDatenartVZApp.h"
#include "vindelrules/interfaces/IMetaFeld.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include <map>

namespace vindelrules_39_0 {
namespace {

TEST(FeldReferenzListe, ItemsWerdenZuIdentifiernOhneUSB) {
    const auto einzeln = leseFeldReferenz("/A/F[1,2]");
    EXPECT_EQ(einzeln->getName(), "/A/F");
    EXPECT_EQ(einzeln->getIndices(), (std::vector<int>{1, 2}));
    // The text has no place for a USB, so the parser sets -2.
    EXPECT_EQ(einzeln->getUsb(), -2);
    EXPECT_EQ(leseFeldReferenz("/A/F[-1,1]")->getIndices(), (std::vector<int>{-1, 1}));
    // The blank stays in the second entry, and lexical_cast does not read " 2" as an int.
    EXPECT_THROW(leseFeldReferenz("/A/F[1, 2]"), boost::bad_lexical_cast);
    EXPECT_THROW(leseFeldReferenz("/A/F"), std::invalid_argument);

    // The closing semicolon ends the last entry and does not open an empty third one.
    const auto liste = leseFeldReferenzListe("a[1];b[2];");
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[1]->getName(), "b");
    EXPECT_TRUE(leseFeldReferenzListe("").empty());
    // Blanks after a separator are not trimmed; they become part of the name.
    EXPECT_EQ(leseFeldReferenzListe("a[1]; b[2]")[1]->getName(), " b");

    // This variant fills a vector of the caller with internal identifiers by value, so there is
    // nothing to free.
    std::vector<RtInternalIdentifier> intern;
    leseFeldReferenzListeIntern("/A/B/F[1,2,1];/A/C/G[1,1]", intern);
    ASSERT_EQ(intern.size(), 2u);
    EXPECT_EQ(intern[0].getIndizes(), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(intern[1].getName(), "/A/C/G");
}

TEST(FeldReferenzListe, IndexAnzahl) {
    // The path has three segments. With the flag set two indices are enough; without it there must
    // be one per segment, so the same two indices fail below.
    EXPECT_NO_THROW(pruefeIndexAnzahl(RtInternalIdentifier("/A/B/F", {1, 1}, -2), true));
    EXPECT_NO_THROW(pruefeIndexAnzahl(RtInternalIdentifier("/A/B/F", {1, 1, 1}, -2), false));
    try {
        pruefeIndexAnzahl(RtInternalIdentifier("/A/B/F", {1, 1}, -2), false);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Anzahl der Indizes fuer Feld /A/B/F muss 3 sein.");
    }
}

TEST(FeldReferenzListe, SetzeIndex) {
    std::vector<IIdentifier*> ziel;
    // Position 1 counts from zero, so {1, 2} becomes {1, 7} while the USB stays 3. The result is a
    // heap object that belongs to the caller, hence the delete.
    setzeIndex({RtInternalIdentifier("F", {1, 2}, 3)}, 1, 7, ziel);
    ASSERT_EQ(ziel.size(), 1u);
    EXPECT_EQ(ziel[0]->getIndices(), (std::vector<int>{1, 7}));
    EXPECT_EQ(ziel[0]->getUsb(), 3);
    delete ziel[0];
    std::vector<IIdentifier*> nichts;
    // A lone index has no position 1. The target must still be empty after the throw, or the
    // caller would be left with objects to free.
    EXPECT_THROW(setzeIndex({RtInternalIdentifier("F", {1}, 3)}, 1, 7, nichts), std::out_of_range);
    EXPECT_TRUE(nichts.empty());
}

// A field whose check rejects the value "falsch" and records what it checked.
class PruefFeld : public IMetaFeld {
public:
    // Mutable because the check that fills it is a const method of the interface.
    mutable std::vector<std::string> geprueft;
    const std::set<std::string>& getSchluessel() const override { return schluessel; }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string&) const override { return leer; }
    const std::string& getKennzahl(const std::vector<long>&, const std::string&) const override {
        return name;
    }
    boost::any getWertParams(const std::string& s, const MetaParameter& p) const override {
        EXPECT_EQ(s, "Validierung");
        // The cast needs an exact std::string in the any; a char pointer would throw bad_any_cast.
        const auto wert = boost::any_cast<std::string>(p.at(0));
        geprueft.push_back(wert);
        if (wert == "falsch")
            throw std::runtime_error("Der Wert 'falsch' ist fuer das Feld 'F' nicht gueltig.");
        return true;
    }
    const std::string& getSachbereich(const std::vector<long>&, const std::string&) const override {
        return name;
    }
    std::string transformiereWert(const std::string& w, const Darstellungseinstellungen*, bool,
                                  const IDefdatenSteuernummer*) const override {
        return w;
    }
    std::set<std::string> schluessel;
    std::string name = "F";
    boost::any leer;
};

// Knows the single path /A/F. Its key expectations fail the test if the code under test asks for a
// different property.
class PruefModul : public IMetaDatenartVZApp {
public:
    PruefFeld feld;
    // False goes with one index per path segment, which is why /A/F needs 2 below.
    boost::any eindeutig = false;
    const std::set<std::string>& getSchluessel() const override { return feld.schluessel; }
    const std::string& getName() const override { return feld.name; }
    const boost::any& getWert(const std::string& s) const override {
        EXPECT_EQ(s, "Feldnamen_Eindeutig");
        return eindeutig;
    }
    boost::any getWertParams(const std::string& s, const MetaParameter& p) const override {
        EXPECT_EQ(s, "MetaFeld");
        // An any remembers the exact static type, so the pointer is widened to the interface
        // first. An unknown path yields an any holding a null pointer, not an empty any.
        const IMetaFeld* gefunden = boost::any_cast<std::string>(p.at(0)) == "/A/F" ? &feld : nullptr;
        return gefunden;
    }
    bool istZusammengesetzt() const override { return false; }
};

// Only runtime_error is turned into text; a logic_error such as out_of_range passes through and
// fails the test. The fixed text at the end makes a missing exception show up as a mismatch.
std::string meldung(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "keine Ausnahme";
}

TEST(FeldReferenzListe, FeldwerteWerdenDerReiheNachGeprueft) {
    PruefModul modul;
    EXPECT_EQ(meldung([&] {
                  pruefeFeldwert(RtInternalIdentifier("/B/G", {1, 1}, -2), modul, "1");
              }),
              "Feld /B/G unbekannt.");
    EXPECT_EQ(meldung([&] { pruefeFeldwert(RtInternalIdentifier("/A/F", {1}, -2), modul, "1"); }),
              "Anzahl der Indizes fuer Feld /A/F muss 2 sein.");
    EXPECT_EQ(meldung([&] {
                  pruefeFeldwert(RtInternalIdentifier("/A/F", {1, 1}, -2), modul, "falsch");
              }),
              "Der Wert 'falsch' ist fuer das Feld 'F' nicht gueltig.");

    // Ordered by the identifiers' own order: the blank value of the second entry
    // stops the check after the first.
    modul.feld.geprueft.clear();
    const FeldWerte werte{{RtInternalIdentifier("/A/F", {1, 1}, -2), "gut"},
                          {RtInternalIdentifier("/A/F", {1, 2}, -2), " \t"},
                          {RtInternalIdentifier("/A/F", {1, 3}, -2), "falsch"}};
    EXPECT_EQ(
        meldung([&] { pruefeFeldwerte(werte, modul); }),
        "Fuer das Feld /A/F wurde ein ungueltiger Wert uebergeben. Der Leerstring und nur aus Leerzeichen "
        "bestehende Werte sind nicht erlaubt.");
    // The blank value was refused without being handed to the field, which would have logged it,
    // and "falsch" was not reached.
    EXPECT_EQ(modul.feld.geprueft, (std::vector<std::string>{"gut"}));
}

} // namespace
} // namespace vindelrules_39_0
