// Every runtime interface is implemented here, or in the shared test fakes it includes, by a
// trivial fake, so that a change of an interface that breaks its implementers fails this build first.
#include "tests/vindelrules/support/Fakes.h"
#include "vindelrules/interfaces/BedingungsErgebnis.h"
#include "vindelrules/interfaces/FormatPruefKontext.h"
#include "vindelrules/interfaces/IApplikationsBed.h"
#include "vindelrules/interfaces/IDaten.h"
#include "vindelrules/interfaces/IDatenIterator.h"
#include "vindelrules/interfaces/IErgebnis.h"
#include "vindelrules/interfaces/IFeldtypVordefiniert.h"
#include "vindelrules/interfaces/IFormatDefinition.h"
#include "vindelrules/interfaces/IIdentifier.h"
#include "vindelrules/interfaces/ILogger.h"
#include "vindelrules/interfaces/IMetaContainer.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/interfaces/IMetaDatenartVZApp.h"
#include "vindelrules/interfaces/IMetaEntity.h"
#include "vindelrules/interfaces/IMetaFeld.h"
#include "vindelrules/interfaces/IMetaRegel.h"
#include "vindelrules/interfaces/ITeilValidierungChecker.h"
#include "vindelrules/interfaces/IVRValidator.h"
#include "vindelrules/interfaces/IValidatorIntern.h"
#include "vindelrules/interfaces/Regelart.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/interfaces/SortInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace vindelrules_39_0;

namespace {

using FakeIdentifier = test::EinfachesFeld;

// Walks over exactly one element: hasNext is true until the first call of next. The identifier
// stays readable after that, since the position is only a flag.
class FakeIterator : public IDatenIterator {
public:
    explicit FakeIterator(const FakeIdentifier& id) : id_(id) {}
    bool hasNext() const override { return !done_; }
    void next() override { done_ = true; }
    const IIdentifier& getIdentifier() const override { return id_; }
    std::string getWert() const override { return "42"; }

private:
    // Refers to the identifier of the FakeDaten that made the iterator, so that object has to
    // outlive it.
    const FakeIdentifier& id_;
    bool done_ = false;
};

// Answers "42" for whatever identifier is asked and stores nothing. addWert is not overridden,
// which lets the test below reach the interface's own version.
class FakeDaten : public IDaten {
public:
    std::string getWert(const IIdentifier&) const override { return "42"; }
    std::string getPfadName(const IIdentifier& id) const override { return id.getName(); }
    // The caller owns the new iterator and must delete it; the test hands it to a unique_ptr at
    // once.
    IDatenIterator* createIterator() const override { return new FakeIterator(id_); }

private:
    FakeIdentifier id_{"F", {1}, ReservierterIndex::KEIN_USB};
};

// Counts only value errors.
class FakeErgebnis : public test::AufzeichnendesErgebnis {
public:
    // Other categories answer 0 even when findings of them were recorded.
    int getAnzahl(int kategorie) const override {
        return kategorie == KATEGORIE_WERT_FEHLER ? AufzeichnendesErgebnis::getAnzahl(kategorie) : 0;
    }
};

// Every level switched off.
class FakeLogger : public test::AufzeichnenderLogger {
public:
    FakeLogger() : AufzeichnenderLogger({false, false, false, false, false, false}) {}
};

// Holds for every field and never looks at its arguments, so null data or a null logger would do
// as well.
class FakeBedingung : public IApplikationsBed {
public:
    bool istErfuellt(const IDaten*, const IIdentifier&, const IdentifierMenge&, const IdentifierMenge&,
                     ILogger*) const override {
        return true;
    }
};

// Implements what the three metadata interfaces have in common. It takes the interface as a
// template parameter because each fake must derive from a different one; getWertParams is left to
// the derived classes.
template <typename Base> class FakeEntity : public Base {
public:
    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getName() const override { return name_; }
    // The result is a reference, so the empty value has to be a member rather than a temporary. It
    // stays valid as long as the fake does.
    const boost::any& getWert(const std::string&) const override { return leer_; }

private:
    std::set<std::string> schluessel_{"Name"};
    std::string name_ = "Fake";
    boost::any leer_;
};

class FakeMetaApp : public FakeEntity<IMetaDatenartVZApp> {
public:
    // Parameters are ignored; the caller gets a copy of the empty value.
    boost::any getWertParams(const std::string& s, const MetaParameter&) const override { return getWert(s); }
    bool istZusammengesetzt() const override { return false; }
};

class FakeMetaFeld : public FakeEntity<IMetaFeld> {
public:
    // Every index list and attribute gets the same empty string, returned by reference to the
    // member below.
    const std::string& getKennzahl(const std::vector<long>&, const std::string&) const override {
        return leer_;
    }
    boost::any getWertParams(const std::string& s, const MetaParameter&) const override { return getWert(s); }
    const std::string& getSachbereich(const std::vector<long>&, const std::string&) const override {
        return leer_;
    }
    std::string transformiereWert(const std::string& wert, const Darstellungseinstellungen*, bool,
                                  const IDefdatenSteuernummer*) const override {
        return wert;
    }

private:
    // Hides the boost::any of the same name in FakeEntity. The inherited getWert still uses the
    // base's member, so both are needed.
    std::string leer_;
};

class FakeMetaRegel : public FakeEntity<IMetaRegel> {
public:
    boost::any getWertParams(const std::string& s, const MetaParameter&) const override { return getWert(s); }
};

// Keeps the allowed characters and answers {1, 99} as every maximum index.
class FakeMetaDataValidierung : public test::NeutraleMetaDaten {
public:
    FakeMetaDataValidierung() { maxIndices = {1, 99}; }
    void setErlaubteZeichen(const ErlaubteZeichenMenge& z) override {
        // A caller may pass in a reference to this very set; assigning it to itself is skipped.
        if (&z != &erlaubteZeichen)
            erlaubteZeichen = z;
    }
    // Points to a member that stays empty, so the result is never null and the caller must not
    // delete it.
    const std::vector<const IMetaFeld*>* getIndexFelder(const std::string&) const override {
        return &felder_;
    }

private:
    std::vector<const IMetaFeld*> felder_;
};

class FakeFormat : public IFormatDefinition {
public:
    // An empty value gives 1, any other 0; the context's other fields and the metadata are not
    // read.
    int pruefe(const FormatPruefKontext& k, const IMetaDataValidierung*) const override {
        return k.wert.empty() ? 1 : 0;
    }
    const boost::any& getWert(const std::string&) const override { return keinWert; }
    std::string nullWert(const IMetaDataValidierung*, const Darstellungseinstellungen&) const override {
        return "";
    }
    int getTyp() const override { return FormatTyp::STRING; }
    // Equal and greater both give 0, so the result only tells whether a sorts before b: "a"
    // against "b" gives -1, "b" against "a" gives 0.
    int vergleiche(const std::string& a, const std::string& b) const override {
        return a.compare(b) < 0 ? -1 : 0;
    }
};

// Rejects only the empty value, with the number 101. convert hands the value back without a
// message, while convertBack adds one, so that both forms of KonvertierungsErgebnis are built.
class FakeVerifier : public IFeldtypVordefiniert {
public:
    int verify(const std::string& wert, const IDefdatenSteuernummer*) const override {
        return wert.empty() ? 101 : 0;
    }
    KonvertierungsErgebnis convert(const std::string& wert, const IDefdatenSteuernummer*) const override {
        return KonvertierungsErgebnis(wert);
    }
    KonvertierungsErgebnis convertBack(const std::string& wert, const IDefdatenSteuernummer*) const override {
        return KonvertierungsErgebnis(wert, "keine Rueckwandlung");
    }
};

class FakeValidator : public IVRValidator {
public:
    void checkAll(IDaten*, const ApplikationsBedingungen&, IErgebnis*, const ValidierungsModus&,
                  ILogger*) override {}
    void check(IDaten*, const GeaenderteFelder&, const ApplikationsBedingungen&, IErgebnis*,
               const ValidierungsModus&, ILogger*) override {}
    const IMetaDatenartVZApp& getMeta() override { return meta_; }
    // Wraps a std::string and not a literal: any_cast needs the exact type, and a stored const
    // char* would make the cast in the test throw.
    boost::any getInfo(const std::string&) const override { return std::string("2.2"); }

private:
    FakeMetaApp meta_;
};

// Empty bodies suffice here, since override already makes the compiler compare each signature with
// the interface.
class FakeRegeln : public IValidatorIntern {
public:
    void vorbereiten(MainValidatorController&) override {}
    void pruefeAlleRegeln(MainValidatorController&, const ValidierungsModus&) override {}
    void pruefeTeilvalidierung(MainValidatorController&, const ValidierungsModus&,
                               const TeilvalidierungsAusloeser&) override {}
};

class FakeChecker : public ITeilValidierungChecker {
public:
    void check(MainValidatorController&, int, const std::vector<long>&) override {}
};

} // namespace

// Calls go through references or pointers to the interfaces where possible, so that overriding,
// default arguments and virtual destructors are used as real callers use them.
TEST(Interfaces, FakesOfEveryInterfaceCanBeBuiltAndUsedThroughTheirBases) {
    FakeDaten daten;
    std::unique_ptr<IDatenIterator> it(static_cast<const IDaten&>(daten).createIterator());
    ASSERT_TRUE(it->hasNext());
    // The clone is owned by the test and independent of the iterator, which is why it can serve as
    // the field in all the calls that follow.
    std::unique_ptr<IIdentifier> kopie(it->getIdentifier().clone());
    EXPECT_EQ(kopie->getName(), "F");
    EXPECT_EQ(kopie->getUsb(), -2);
    it->next();
    EXPECT_FALSE(it->hasNext());

    // The interface's own addWert ignores the call.
    IDaten& d = daten;
    d.addWert(*kopie, "7");
    // Still "42" and not the "7" just passed to addWert.
    EXPECT_EQ(d.getWert(*kopie), "42");

    FakeErgebnis ergebnis;
    IErgebnis& e = ergebnis;
    e.addFehler(std::string(REGEL_FORMALE_PRUEFUNG), "id", *kopie, "Text", KATEGORIE_WERT_FEHLER, {}, {}, {});
    // FakeErgebnis answers 0 for other categories, so this also shows that KATEGORIE_WERT_FEHLER
    // is 1.
    EXPECT_EQ(e.getAnzahl(1), 1);

    FakeLogger logger;
    FakeBedingung bedingung;
    // The map holds a plain pointer to the local condition, which must therefore live longer than
    // the map's use.
    ApplikationsBedingungen bedingungen{{"B", &bedingung}};
    EXPECT_TRUE(bedingungen.at("B")->istErfuellt(&daten, *kopie, {}, {}, &logger));

    FakeMetaDataValidierung meta;
    // One of the codes lies above 255, so the set's elements must be wider than a byte.
    meta.setErlaubteZeichen(ErlaubteZeichenMenge{0x41, 0x20AC});
    EXPECT_EQ(meta.getErlaubteZeichen().count(0x20AC), 1u);
    FakeMetaFeld feld;
    FakeMetaRegel regel;
    // Only the type's name is needed for this to compile; nothing is called through the null
    // pointer.
    IMetaContainer* container = nullptr;
    (void)container;
    EXPECT_EQ(meta.getMaxIndices(feld).back(), 99);
    EXPECT_TRUE(regel.getWertParams("Name", {}).empty());

    FakeFormat format;
    FormatPruefKontext kontext;
    // The context borrows both objects; they stay with the test. Its wert is left unset and is
    // empty, hence the 1 from pruefe.
    kontext.identifier = kopie.get();
    kontext.ergebnis = &ergebnis;
    EXPECT_EQ(format.pruefe(kontext, &meta), 1);
    EXPECT_TRUE(format.getWert("Unbekannt").empty());
    // The base conversion keeps the value.
    EXPECT_EQ(format.konvertiere("1,5", nullptr, true, nullptr), "1,5");

    FakeVerifier verifier;
    const IFeldtypVordefiniert& v = verifier;
    EXPECT_EQ(v.verify("", nullptr), 101);
    EXPECT_TRUE(v.convert("x", nullptr).meldung.empty());
    EXPECT_EQ(v.convertBack("x", nullptr).meldung, "keine Rueckwandlung");

    FakeValidator validator;
    // The cast to std::string throws if the stored type is another one, so this checks the type
    // along with the text.
    EXPECT_EQ(boost::any_cast<std::string>(validator.getInfo("Version")), "2.2");
    EXPECT_FALSE(validator.getMeta().istZusammengesetzt());
    FakeRegeln regeln;
    FakeChecker checker;
    (void)regeln;
    (void)checker;
}

TEST(Interfaces, SharedRecordsAndConstants) {
    // A verifier's number is kept as the error id, with the result 1 and the origin marked.
    // endgueltig does the reverse: it keeps the result and has no error id.
    const PruefErgebnis ausVerifier = PruefErgebnis::vonVerifier(705);
    EXPECT_EQ(ausVerifier.fehlerId, 705);
    EXPECT_EQ(ausVerifier.ergebnis, 1);
    EXPECT_TRUE(ausVerifier.vomVerifier);
    const PruefErgebnis endgueltig = PruefErgebnis::endgueltig(2);
    EXPECT_EQ(endgueltig.fehlerId, 0);
    EXPECT_EQ(endgueltig.ergebnis, 2);
    EXPECT_FALSE(endgueltig.vomVerifier);

    // Any non-zero order sorts descending; the int is kept as given.
    EXPECT_EQ(SortOrder(7).wert(), 7);
    EXPECT_EQ(SortOrder(SortOrder_def::ABSTEIGEND).wert(), 1);

    // These numbers are checked at compile time, so a changed constant stops the build instead of
    // failing a test run.
    static_assert(Bedingung::ERFUELLT == 0 && Bedingung::ERFUELLT_UNSICHER == 1 &&
                  Bedingung::NICHT_ERFUELLT == 2);
    static_assert(Regelart::FEHLER == 0 && Regelart::HINWEIS == 1 && Regelart::ALLE == 2);
    static_assert(ReservierterIndex::KEIN_USB == -2 && ReservierterIndex::SEMANTISCH == -4 &&
                  ReservierterIndex::UNBESTIMMT == -5 && ReservierterIndex::SEMANTISCH_ITERIEREN == -6 &&
                  ReservierterIndex::AKTUELL == -1);
    // The text form has to agree with the number -6 asserted above; nothing else here ties the two
    // together.
    EXPECT_EQ(ReservierterIndex::SEMANTISCH_ITERIEREN_TEXT, "-6");
}
