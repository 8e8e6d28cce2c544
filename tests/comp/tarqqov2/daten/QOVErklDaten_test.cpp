/*
 * Checks the data blocks that map a whole identifier (path, indices and usb) to a text, and what
 * is built on them: iterators in key order, the Vorsatz items as ordinary fields, private
 * Kennnummern, a wrapper that refuses stores, and the list that owns blocks. Several tests compare
 * a block with a plain QOVWerte map or with keys made by hand, so that shortcuts for lookup and
 * insertion cannot change the result. The program also supplies the host's factory lookup, through
 * which a dump without a logger argument reaches hostLogger.
 */
#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "comp/tarqqov2/daten/QOVNutzdatenListe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestLogger.h"
#include "hostiface/HostFactories.h"
#include "tarq_50_2020/Meta_tarq_50_2020.h"

namespace {

// The host's logger (factory 8) of this test program.
TestLogger hostLogger;

tarq::plugin2::iface::IHostLogger* erzeugeLogger() {
    return &hostLogger;
}

} // namespace

namespace tarq::plugin2::iface {

// Defined here in place of a real host: the logger's id leads to erzeugeLogger, other ids to a
// null pointer. FactoryFunc is just the carrier type, so the pointer has to be cast back to its
// real signature before it is called.
FactoryFunc getFactoryFuncById(unsigned id) {
    return id == FACTORY_HOSTLOGGER ? reinterpret_cast<FactoryFunc>(&erzeugeLogger) : nullptr;
}

} // namespace tarq::plugin2::iface

namespace tarq::qov2 {
namespace {

using Zeilen = std::vector<std::pair<int, std::string>>;

// Shared by the tests below. No usb is given, so it is the default -2.
const QOVIdentifier fiskalvertreter("/USt2A/Allg/Fiskalvertr/3001801", {1, 1});

TEST(QOVDatenTest, StoresValuesByTheWholeOccurrence) {
    QOVErklDaten daten;
    daten.addWert(fiskalvertreter, "1");
    EXPECT_EQ(daten.getWert(fiskalvertreter), "1");
    // Same path, but another usb here and another second index on the next line: these are
    // different keys, and a key without a value reads as an empty text.
    EXPECT_EQ(daten.getWert(QOVIdentifier(fiskalvertreter.getName(), {1, 1}, 3)), "");
    EXPECT_EQ(daten.getWert(QOVIdentifier(fiskalvertreter.getName(), {1, 2})), "");

    // addWert replaces an existing value, whereas insertWert leaves it alone and reports false;
    // the same path under {2, 1} is free and is accepted.
    daten.addWert(fiskalvertreter, "2");
    EXPECT_EQ(daten.getWert(fiskalvertreter), "2");
    EXPECT_FALSE(daten.insertWert(fiskalvertreter, "3"));
    EXPECT_EQ(daten.getWert(fiskalvertreter), "2");
    EXPECT_TRUE(daten.insertWert(QOVIdentifier(fiskalvertreter.getName(), {2, 1}), "4"));
    EXPECT_TRUE(daten.hasWert(QOVIdentifier(fiskalvertreter.getName(), {2, 1})));
}

TEST(QOVDatenTest, IteratesInIdentifierOrder) {
    QOVErklDaten daten;
    const std::unique_ptr<vindelrules_39_0::IDatenIterator> leer(daten.createIterator());
    EXPECT_FALSE(leer->hasNext());

    daten.setStNr("5133081508159");
    // The fields go in against their sort order. Row 2 has to come out before row 10, which a
    // comparison of the indices as text would reverse.
    daten.addWert(QOVIdentifier("/USt2A/a", {1, 10}), "c");
    daten.addWert(QOVIdentifier("/USt2A/a", {1, 2}), "b");
    daten.addWert(QOVIdentifier("/FV/a", {1, 1}), "a");
    std::vector<std::string> werte;
    const std::unique_ptr<vindelrules_39_0::IDatenIterator> iterator(daten.createIterator());
    for (; iterator->hasNext(); iterator->next()) {
        werte.push_back(iterator->getIdentifier().getName() + "=" + iterator->getWert());
    }
    EXPECT_EQ(werte, (std::vector<std::string>{"/FV/a=a", "/USt2A/a=b", "/USt2A/a=c",
                                               "/Vorsatzdat/Vorsatzdaten/StNr=5133081508159"}));
    const std::unique_ptr<tarq::plugin2::iface::IPrintDatenIterator> druck(daten.createPrintIterator());
    ASSERT_TRUE(druck->hasNext());
    EXPECT_EQ(druck->getIdentifier().getName(), "/FV/a");
}

// The key a block's iterator hands out answers its value without a search: only in the block
// whose map holds it, and always the value stored now.
TEST(QOVDatenTest, AKeyOfTheBlockAnswersOnlyInItsOwnBlock) {
    // The iterator dies when the lambda returns, so the reference must point to the key in the
    // block's map. It stays usable as long as that entry exists.
    const auto ersterSchluessel = [](const QOVDaten& block) -> const vindelrules_39_0::IIdentifier& {
        const std::unique_ptr<vindelrules_39_0::IDatenIterator> iterator(block.createIterator());
        return iterator->getIdentifier();
    };
    QOVErklDaten a;
    a.addWert(fiskalvertreter, "1");
    const vindelrules_39_0::IIdentifier& schluesselA = ersterSchluessel(a);
    EXPECT_EQ(a.getWert(schluesselA), "1");
    // Replacing the value must keep the stored key in place, otherwise schluesselA would dangle;
    // reading through it gives the new "2".
    a.addWert(fiskalvertreter, "2");
    EXPECT_EQ(a.getWert(schluesselA), "2");

    QOVErklDaten b(a);
    b.addWert(fiskalvertreter, "3");
    const vindelrules_39_0::IIdentifier& schluesselB = ersterSchluessel(b);
    // Block b holds an equal key with another value. Asked with b's key, a has to fall back to a
    // search and answer its own "2", not the "3" stored beside that key.
    EXPECT_EQ(a.getWert(schluesselB), "2");
    EXPECT_EQ(b.getWert(schluesselA), "3");
    const QOVIdentifier kopie(static_cast<const QOVIdentifier&>(schluesselA));
    EXPECT_EQ(b.getWert(kopie), "3");
    // bewegt is itself a copy, so the move takes nothing from the key inside a. Neither a copied
    // nor a moved key lies in a map, so both must be found by their content.
    QOVIdentifier bewegt(static_cast<const QOVIdentifier&>(schluesselA));
    const QOVIdentifier ziel(std::move(bewegt));
    EXPECT_EQ(b.getWert(ziel), "3");

    QOVErklDaten c;
    EXPECT_EQ(c.getWert(schluesselA), "");
    c.setWerte(a.getWerte());
    const vindelrules_39_0::IIdentifier& schluesselC = ersterSchluessel(c);
    // After setWerte the two blocks are independent: the change to "5" in a must not reach c,
    // which keeps the "2" it was given.
    a.addWert(fiskalvertreter, "5");
    EXPECT_EQ(c.getWert(schluesselC), "2");
    EXPECT_EQ(a.getWert(schluesselC), "5");
    EXPECT_EQ(a.getWert(schluesselA), "5");

    QOVErklDaten d;
    EXPECT_TRUE(d.insertWert(QOVIdentifier(fiskalvertreter), "6"));
    // This key goes in as an interface reference, the one before as a QOVIdentifier; keys stored
    // either way must answer through the iterator.
    EXPECT_TRUE(d.insertWert(
        static_cast<const vindelrules_39_0::IIdentifier&>(QOVIdentifier(fiskalvertreter.getName(), {2, 1})),
        "7"));
    std::vector<std::string> werte;
    const std::unique_ptr<vindelrules_39_0::IDatenIterator> iterator(d.createIterator());
    for (; iterator->hasNext(); iterator->next()) {
        werte.push_back(d.getWert(iterator->getIdentifier()) + "/" + a.getWert(iterator->getIdentifier()));
    }
    // a has no entry under {2, 1}, so the second line ends in an empty text: "7/".
    EXPECT_EQ(werte, (std::vector<std::string>{"6/5", "7/"}));
}

// The reader's insertWert places a key behind the one it placed before when it belongs there:
// in any order of keys, after a copy of the block and after setWerte, a block holds and refuses
// what a map filled by search would.
TEST(QOVDatenTest, TakenKeysAreStoredAndRefusedAsBySearchInEveryOrder) {
    // The sequence rises, falls back and repeats itself. Positions 4, 6 and 10 (counted from 0)
    // are duplicates and must be refused, which leaves nine of the twelve keys; /USt2A/d comes
    // with usb 2 before it comes without one, although it sorts the other way.
    const std::vector<QOVIdentifier> folge = {
        QOVIdentifier("/USt2A/b", {1, 1}), QOVIdentifier("/USt2A/b", {1, 2}),
        QOVIdentifier("/USt2A/c", {1, 1}), QOVIdentifier("/USt2A/a", {1, 1}),
        QOVIdentifier("/USt2A/b", {1, 2}), QOVIdentifier("/USt2A/b", {1, 3}),
        QOVIdentifier("/USt2A/c", {1, 1}), QOVIdentifier("/USt2A/d", {1, 1}, 2),
        QOVIdentifier("/USt2A/d", {1, 1}), QOVIdentifier("/FV/a", {1, 1}),
        QOVIdentifier("/USt2A/a", {1, 1}), QOVIdentifier("/Z/a", {1, 1})};
    QOVWerte erwartet;
    QOVErklDaten block;
    for (std::size_t i = 0; i < folge.size(); ++i) {
        const std::string wert = std::to_string(i);
        // The plain map serves as the model: emplace reports in second whether the key was new,
        // and insertWert must agree at each step. The value is the position, so the final
        // comparison also shows that the first value stays: /USt2A/b with {1, 2} keeps "1", not
        // "4".
        EXPECT_EQ(block.insertWert(QOVIdentifier(folge[i]), wert), erwartet.emplace(folge[i], wert).second)
            << i;
    }
    EXPECT_EQ(block.getWerte(), erwartet);

    QOVErklDaten kopie(block);
    // Inserting into the copy must work on the copy's own map; the original still has to equal the
    // model afterwards.
    EXPECT_TRUE(kopie.insertWert(QOVIdentifier("/USt2A/b", {1, 4}), "k"));
    EXPECT_FALSE(kopie.insertWert(QOVIdentifier("/USt2A/b", {1, 1}), "x"));
    EXPECT_EQ(block.getWerte(), erwartet);
    // setWerte exchanges the whole content, so a place remembered from earlier inserts no longer
    // counts. The next keys test the three cases against the new map: behind m, equal to m, and
    // before m.
    block.setWerte(QOVWerte{{QOVIdentifier("/USt2A/m", {1, 1}), "m"}});
    EXPECT_TRUE(block.insertWert(QOVIdentifier("/USt2A/n", {1, 1}), "n"));
    EXPECT_FALSE(block.insertWert(QOVIdentifier("/USt2A/m", {1, 1}), "x"));
    EXPECT_TRUE(block.insertWert(QOVIdentifier("/USt2A/l", {1, 1}), "l"));
    EXPECT_EQ(block.getWerte(), (QOVWerte{{QOVIdentifier("/USt2A/l", {1, 1}), "l"},
                                          {QOVIdentifier("/USt2A/m", {1, 1}), "m"},
                                          {QOVIdentifier("/USt2A/n", {1, 1}), "n"}}));
    for (const auto& [schluessel, wert] : kopie.getWerte()) {
        EXPECT_EQ(kopie.getWert(schluessel), wert) << schluessel.getName();
    }
}

TEST(QOVErklDatenTest, VorsatzItemsAreFieldsOfTheBlock) {
    QOVErklDaten daten;
    EXPECT_EQ(daten.getStNr(), "");
    daten.setStNr("5133081508159");
    daten.setUnterfallart("50");
    EXPECT_EQ(daten.getWert(QOVIdentifier("/Vorsatzdat/Vorsatzdaten/StNr", {1, 1})), "5133081508159");
    EXPECT_EQ(daten.getWert(QOVIdentifier("/Vorsatzdat/Vorsatzdaten/unterfallart", {1, 1})), "50");
    EXPECT_EQ(daten.getStNr(), "5133081508159");
    // The short name is made of the last path segment and the indices, without the levels above.
    EXPECT_EQ(daten.getPfadName(QOVIdentifier("/USt2A/Allg/Fiskalvertr", {1, 1})), "Fiskalvertr/1.1");
}

// Every Vorsatz item's getter and setter use the key of that very item, whichever way the key is
// made: the value a setter stores is the one under the item's path, a value stored under the path
// is the one the getter reads, and the items sort among other fields by their path text.
TEST(QOVErklDatenTest, VorsatzItemsUseTheKeyOfTheirPath) {
    struct VorsatzZeile {
        const char* element;
        void (QOVErklDaten::*setze)(const std::string&);
        std::string (QOVErklDaten::*lies)() const;
    };
    // The .def file is expanded into one row per item, pairing the element name with its setter
    // and getter, so an item added there is tested without a change here.
    const VorsatzZeile zeilen[] = {
#define VORSATZ_FELD(name, element) {element, &QOVErklDaten::set##name, &QOVErklDaten::get##name},
#include "comp/tarqqov2/daten/VorsatzFelder.def"
    };
    // alle collects every item next to two ordinary fields that sort before and behind
    // /Vorsatzdat, so the order is checked across the borders as well.
    QOVErklDaten alle;
    alle.addWert(QOVIdentifier("/USt2A/a", {1, 1}), "a");
    alle.addWert(QOVIdentifier("/Z/a", {1, 1}), "z");
    std::vector<std::string> erwartet = {"/USt2A/a", "/Z/a"};
    for (const VorsatzZeile& zeile : zeilen) {
        const std::string pfad = std::string("/Vorsatzdat/Vorsatzdaten/") + zeile.element;
        QOVErklDaten daten;
        (daten.*zeile.setze)("gesetzt");
        EXPECT_EQ(daten.getWert(QOVIdentifier(pfad, {1, 1})), "gesetzt") << pfad;
        daten.addWert(QOVIdentifier(pfad, {1, 1}), "ersetzt");
        EXPECT_EQ((daten.*zeile.lies)(), "ersetzt") << pfad;
        // One entry after two stores proves that the setter and the path use the same key; two
        // keys would have left two entries.
        EXPECT_EQ(daten.getWerte().size(), 1u) << pfad;

        (alle.*zeile.setze)(zeile.element);
        erwartet.push_back(pfad);
    }
    // Sorting the plain texts gives the expected key order, because all these keys have the same
    // indices and no usb.
    std::sort(erwartet.begin(), erwartet.end());
    std::vector<std::string> pfade;
    for (const auto& [schluessel, wert] : alle.getWerte()) {
        pfade.push_back(schluessel.getName());
        EXPECT_EQ(alle.getWert(QOVIdentifier(schluessel.getName(), {1, 1})), wert) << schluessel.getName();
    }
    EXPECT_EQ(pfade, erwartet);
}

TEST(QOVErklDatenTest, ASecondKennnummerIsRefusedAndTheFirstStays) {
    QOVErklDaten daten;
    daten.addPrivateKennnummer(fiskalvertreter, "K1");
    try {
        daten.addPrivateKennnummer(fiskalvertreter, "K2");
        // Reached just when the second call does not throw.
        FAIL();
    } catch (const PrivateKennnummerFehler& e) {
        EXPECT_STREQ(
            e.what(),
            "Unter /USt2A/Allg/Fiskalvertr/3001801 ist bereits eine private Kennnummer hinterlegt worden");
    }
    EXPECT_EQ(daten.getPrivateKennnummer(fiskalvertreter), "K1");
    EXPECT_EQ(daten.getPrivateKennnummer(QOVIdentifier(fiskalvertreter.getName(), {2, 1})), "");

    // Unlike a second Kennnummer, a second entry for the same identifier raises no exception here;
    // the first one, "x", simply stays.
    daten.addUngueltigerUsb(fiskalvertreter, "x");
    daten.addUngueltigerUsb(fiskalvertreter, "y");
    ASSERT_EQ(daten.getUngueltigeUsbs().size(), 1u);
    EXPECT_EQ(daten.getUngueltigeUsbs().begin()->second, "x");
}

TEST(QOVErklDatenTest, WrapperShowsContextsAndRefusesStores) {
    QOVErklDaten daten;
    daten.addWert(fiskalvertreter, "1");
    daten.addPrivateKennnummer(fiskalvertreter, "K1");
    daten.setNutzdatenTicket("T1");
    const QOVErklDatenWrapper wrapper(daten, tarq_50_2020::getMeta_tarq_50_2020());
    // The block holds no value under the context path itself, yet the wrapper answers "x" for it.
    // A field without a value, as two lines below, still reads as empty.
    EXPECT_EQ(wrapper.getWert(QOVIdentifier("/USt2A/Allg/Fiskalvertr", {1, 1})), "x");
    EXPECT_EQ(wrapper.getWert(fiskalvertreter), "1");
    EXPECT_EQ(wrapper.getWert(QOVIdentifier("/USt2A/Allg/Fiskalvertr/3000901", {1, 1})), "");
    EXPECT_EQ(wrapper.getPrivateKennnummer(fiskalvertreter), "K1");
    EXPECT_EQ(wrapper.getNutzdatenTicket(), "T1");
    EXPECT_EQ(wrapper.getGewrapptenPfadName(fiskalvertreter), "3001801/1.1");

    QOVErklDatenWrapper schreibend(daten, tarq_50_2020::getMeta_tarq_50_2020());
    try {
        // The setter ends in addWert, which is why the message names that method and not setStNr.
        schreibend.setStNr("1");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Die Methode 'addWert()' wird vom QOVErklDatenWrapper nicht unterstuetzt");
    }
    EXPECT_EQ(daten.getStNr(), "");
}

TEST(QOVNutzdatenListeTest, OwnsItsBlocksAndDumpsThem) {
    QOVNutzdatenListe liste;
    auto block = std::make_unique<QOVErklDaten>();
    block->addWert(QOVIdentifier("/USt2A/a", {1, 2}), "geheim");
    liste.add(std::move(block));
    EXPECT_EQ(liste.size(), 1u);
    // Positions count from 0, so with one block 1 is already past the end.
    EXPECT_THROW(liste.at(1), std::out_of_range);

    TestLogger logger;
    liste.dump(&logger);
    // The dump names path, indices and usb, but the stored value "geheim" must not appear in it.
    EXPECT_EQ(logger.zeilen,
              (Zeilen{{2, "QOVNutzdatenListe  Nutzdatenliste mit 1 Nutzdatensaetzen:"},
                      {1, "QOVNutzdatenListe  - 1. Nutzdatensatz:"},
                      {2, "QOVErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten"},
                      {1, "QOVDaten  Nutzdaten mit 1 Feldern."},
                      {1, "QOVDaten  /USt2A/a (1, 2), Usb: -2, Index Lieferung: DEFAULT"}}));
    // A null logger is accepted and must not be dereferenced.
    liste.dump(nullptr);

    // hostLogger lives as long as the program, so lines from earlier use have to go before the
    // comparison. The call through the interface passes no logger and must write the same lines to
    // the host's one.
    hostLogger.zeilen.clear();
    static_cast<const tarq::plugin2::iface::INutzdaten&>(liste).dump();
    EXPECT_EQ(hostLogger.zeilen, logger.zeilen);
}

} // namespace
} // namespace tarq::qov2
