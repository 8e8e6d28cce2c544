#pragma once

// What the tests of the print classes share: a hand-made block behind a small IPrintDaten, the
// host's reference data with answers chosen by the test, a print state with the data-set
// service, and a recording host logger.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "comp/tarqqov2/daten/QOVIdentifier.h"
#include "hostiface/HostFactories.h"
#include "hostiface/IDefdaten.h"
#include "hostiface/IHostLogger.h"
#include "hostiface/IPrintDaten.h"
#include "hostiface/IPrintDatenIterator.h"
#include "hostprint/DataField.h"
#include "hostprint/DataSetServiceTARQDataImpl.h"
#include "hostprint/FormatState.h"
#include "hostprint/PrintNames.h"
#include "hostprint/SimplyTypedMap.h"
#include "hoststub/StandIn.h"

namespace drucktest {

namespace iface = tarq::plugin2::iface;
namespace print2 = tarq::print2;

// Every line the code under test logs, with its level.
class Protokoll : public iface::IHostLogger {
public:
    void log(int level, const std::string& text) override { zeilen.emplace_back(level, text); }
    bool enthaelt(int level, const std::string& text) const {
        for (const auto& zeile : zeilen) {
            if (zeile.first == level && zeile.second == text) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::pair<int, std::string>> zeilen;
};

inline Protokoll& protokoll() {
    static Protokoll p;
    return p;
}

inline iface::IHostLogger* protokollFactory() {
    return &protokoll();
}

// The logger factory is looked up once per process, so it is installed before any test runs.
inline const bool protokollInstalliert = [] {
    tarq::hoststub::setzeFactory(iface::FACTORY_HOSTLOGGER,
                                 reinterpret_cast<iface::FactoryFunc>(&protokollFactory));
    return true;
}();

// Reference data whose answers the test sets.
class TestDefdaten : public iface::IDefdaten {
public:
    int steuernummerErgebnis = 0;
    std::string steuernummerAnzeige = "123/456/78901";
    int finanzamtErgebnis = 0;
    std::string finanzamtName1 = "Musterstadt";
    std::string finanzamtName2;

    int formatiereSteuernummer(const std::string&, std::string& formatiert) const override {
        formatiert = steuernummerAnzeige;
        return steuernummerErgebnis;
    }
    int getFinanzamtAdresse(const std::string&, std::string& name1, std::string& name2, std::string&,
                            std::string&, std::string&, int) const override {
        name1 = finanzamtName1;
        name2 = finanzamtName2;
        return finanzamtErgebnis;
    }
    bool istFinanzamtGueltig(int) const override { return true; }
    std::string getLandFuerPraefix(int) const override { return std::string(); }
    std::unique_ptr<iface::Formatierung> getFormatierung(int) const override {
        return std::make_unique<iface::Formatierung>();
    }
    std::unique_ptr<iface::Pruefziffernverfahren> getPruefziffernverfahren(int, int, int) const override {
        return std::make_unique<iface::Pruefziffernverfahren>();
    }
    void getListe(iface::Textpaarliste& liste, int) const override { liste.clear(); }
    bool istBundeslandGueltig(const std::string&) const override { return true; }
    const std::set<std::string>& getTelenummerSperrliste() const override { return sperrliste; }

private:
    std::set<std::string> sperrliste;
};

// Metadata of one field of the test block.
struct Feld {
    std::string feldtyp = "String";
    std::string format;
    int nachkommastellen = -1;
    std::string kennzahl;
    std::string sachbereich;
};

// The print data of one hand-made declaration block. Field names are unique, as in the module.
class TestPrintDaten : public iface::IPrintDaten {
public:
    tarq::qov2::QOVErklDaten block;
    tarq::hoststub::Steuerfall steuerfall;
    TestDefdaten defdaten;
    std::map<std::string, Feld> felder;
    std::map<std::string, std::string> anzeigewerte; // "path|value" -> display text
    bool status = false;
    bool mitSteuerfall = true;

    // A value at indices {1, 1} unless given.
    void setze(const std::string& pfad, const std::string& wert, std::vector<int> indices = {1, 1},
               int usb = -2) {
        block.addWert(tarq::qov2::QOVIdentifier(pfad, std::move(indices), usb), wert);
    }

    std::string getWert(const iface::IPrintIdentifier& id) const override {
        return block.getWert(tarq::qov2::QOVIdentifier(id.getName(), id.getIndices(), id.getUsb()));
    }
    std::unique_ptr<iface::IPrintDatenIterator> createIterator() const override {
        return std::unique_ptr<iface::IPrintDatenIterator>(block.createPrintIterator());
    }
    std::string getPfadName(const iface::IPrintIdentifier& id) const override { return id.getName(); }
    std::string getKennzahl(const iface::IPrintIdentifier& id) const override {
        return status ? std::string() : feld(id).kennzahl;
    }
    std::string getFeldtyp(const iface::IPrintIdentifier& id) const override { return feld(id).feldtyp; }
    std::string getSachbereich(const iface::IPrintIdentifier& id) const override {
        return status ? std::string() : feld(id).sachbereich;
    }
    std::string getAnzeigewert(const std::string& name, const std::string& wert) const override {
        const auto found = anzeigewerte.find(name + "|" + wert);
        return found != anzeigewerte.end() ? found->second : wert;
    }
    std::string getSonderdruck(const iface::IPrintIdentifier&) const override { return std::string(); }
    std::string getFormat(const iface::IPrintIdentifier& id) const override { return feld(id).format; }
    int getNachkommastellen(const iface::IPrintIdentifier& id) const override {
        return feld(id).nachkommastellen;
    }
    bool istErsteSeiteFeld(const iface::IPrintIdentifier&) const override { return false; }
    bool pruefeFeld(const iface::IPrintIdentifier&) const override { return false; }
    bool istFeldnameEindeutig() const override { return true; }
    iface::ISteuerfall* getSteuerfall() const override {
        return mitSteuerfall ? const_cast<tarq::hoststub::Steuerfall*>(&steuerfall) : nullptr;
    }
    iface::IDefdaten* getDefdaten() const override { return const_cast<TestDefdaten*>(&defdaten); }
    iface::INutzdatenblock* getNutzdatenblock() const override {
        return const_cast<tarq::qov2::QOVErklDaten*>(&block);
    }
    bool createPfadIterator(const std::string& pfad,
                            std::shared_ptr<iface::IPrintDatenIterator>& iterator) const override {
        const auto& werte = block.getWerte();
        const auto found = werte.find(tarq::qov2::QOVIdentifier(pfad, std::vector<int>{1, 1}));
        if (found == werte.end()) {
            return false;
        }
        auto it = std::shared_ptr<iface::IPrintDatenIterator>(block.createPrintIterator());
        while (it->hasNext() && !(it->getIdentifier().getName() == pfad)) {
            it->next();
        }
        iterator = it;
        return true;
    }
    bool existiertPfad(const std::string& pfad) const override {
        return block.hasWert(tarq::qov2::QOVIdentifier(pfad, std::vector<int>{1, 1}));
    }
    bool findeFeldname(const std::string& name, std::string& pfad) const override {
        for (const auto& [id, wert] : block.getWerte()) {
            if (tarq::qov2::getLetztesSegment(id) == name) {
                pfad = id.getName();
                return true;
            }
        }
        return false;
    }
    int getBlockIndex() const override { return 0; }
    int getBlockAnzahl() const override { return 1; }
    std::string getName() const override { return "test.pdf"; }
    void setStatus(bool s) override { status = s; }

private:
    Feld feld(const iface::IPrintIdentifier& id) const {
        const auto found = felder.find(id.getName());
        return found != felder.end() ? found->second : Feld();
    }
};

// A print state as the framework sets it up for one block: global variables and, once
// bereitstellen has run, the data-set service over the print data.
class Druckzustand {
public:
    print2::BaseIntrusivePtr<print2::FormatState> state{new print2::FormatState()};
    print2::BaseIntrusivePtr<print2::DataSetServiceTARQDataImpl> service;

    // Offers the data-set service over the print data (read now, as the framework does).
    void bereitstellen(iface::IPrintDaten* printDaten) {
        service = print2::BaseIntrusivePtr<print2::DataSetServiceTARQDataImpl>(
            new print2::DataSetServiceTARQDataImpl(printDaten));
        state->addService(print2::DataSetServiceTARQDataImpl::getDataSetServiceName(), service);
    }
    print2::FormatStateVariables& global() const {
        print2::BaseIntrusivePtr<print2::FormatStateVariables> store;
        state->getVariables(print2::FormatState::SCOPE_GLOBAL, store);
        return *store;
    }
    print2::FormatStateVariables& lokal() const {
        print2::BaseIntrusivePtr<print2::FormatStateVariables> store;
        state->getVariables(print2::FormatState::SCOPE_LOCAL, store);
        return *store;
    }
    // The data item of the block's value at the path (the first one), in a row group row mzi.
    print2::BaseIntrusivePtr<print2::DataItemDataField> datenelement(const std::string& pfad,
                                                                     int mzi = 0) const {
        for (const auto& vorkommen : service->getVorkommen()) {
            if (vorkommen.name == pfad) {
                return service->createDataField(vorkommen, mzi);
            }
        }
        return {};
    }
    std::string text(const print2::FormatStateVariables& store, const std::string& name) const {
        std::string value;
        store.getStringVariable(name, value);
        return value;
    }
};

// One run of a fixation on a hand-made declaration: the print data of a 2020 VAT declaration
// with a tax number, the global variables the framework sets before the fixation, and the class
// variables of the template's fixation element. The test changes what it needs, then calls
// bereitstellen (the data-set service reads the block then) and runs the fixation.
struct Fixierungslauf {
    TestPrintDaten printDaten;
    Druckzustand zustand;
    print2::SimplyTypedMap klassenVariablen;
    print2::SimplyTypedMap exportMap;

    Fixierungslauf() {
        printDaten.block.setZeitraum("2020");
        printDaten.block.setOrdNrArt("S");
        printDaten.block.setStNr("2181508150");
        printDaten.block.setUnterfallart("50");
        printDaten.block.setVorgang("01");
        printDaten.block.setEmpfaengerId("F");
        printDaten.block.setEmpfaenger("2181");
        printDaten.setze("/USt2A/Allg/Unternehmer/3000901", "Mustermann");
        printDaten.setze("/USt2A/Allg/Unternehmer/3000902", "Max");
        zustand.global().setStringVariable(print2::getPrintVersionVariable(), "33, 2, 2, 0");
        zustand.global().setIntVariable(print2::getTARQPRINT2_CONTEXT_PRINT_MODE(), print2::PRINT_MODE_LIVE);
        zustand.global().setStringVariable(print2::getOperatingModeVariable(), "2");
        const std::pair<const char*, const char*> vorlage[] = {
            {"1030_lang", "Lang 1030."},
            {"1030_kurz", "Kurz 1030."},
            {"1030_unterschriftlinie", "Datum, eigenhändige Unterschrift des Unternehmers"},
            {"1031_lang", "Satz eins. Satz zwei. Satz drei."},
            {"1031_kurz", "Kurz eins. Kurz zwei."},
            {"feldid.stpfl1.vorname", "3000902"},
            {"feldid.stpfl1.nachname", "3000901"},
            {"prefix.steuernummer", "Steuernummer "},
            {"prefix.ordnungsbegriff", "Ordnungsbegriff "},
            {"prefix.programmversion", "gedruckt mit VINDEL:"},
            {"schluesselbereich.prefixFuerSteuerIds", "ID: "},
            {"mitwirkung.telefon.feldid", "3002505"},
            {"mitwirkung.telefon.prefixWennNumerisch", "Telefon: "},
            {"ordnungsbegriff.text.stb_erste_seite_druck", "siehe Seite 2 ff."},
            {"mitwirkung.berater", "Ein Berater hat mitgewirkt."},
            {"block103031_beschreibung_zusatz", "Ohne Berater."},
        };
        for (const auto& [name, wert] : vorlage) {
            klassenVariablen.setStringVariable(name, wert);
        }
    }

    void bereitstellen() { zustand.bereitstellen(&printDaten); }

    bool gesetzt(const std::string& name) const { return exportMap.hasVariable(name); }
    // The exported text; "<unset>" when the variable was not written.
    std::string exportiert(const std::string& name) const {
        std::string value = "<unset>";
        exportMap.getStringVariable(name, value);
        return value;
    }
    std::string globalText(const std::string& name) const {
        std::string value = "<unset>";
        zustand.global().getStringVariable(name, value);
        return value;
    }
};

} // namespace drucktest
