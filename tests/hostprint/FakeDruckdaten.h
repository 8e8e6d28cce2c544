/*
 * Stands in for the host side of a print, so that the print framework can run without the host
 * library. A test fills FakePrintDaten with add and describe, and the framework then walks the
 * values through createIterator and asks for metadata by identifier. FakeRequest carries the
 * FakeSteuerfall with the preview switch. The other interface functions give fixed answers or do
 * nothing. Iterators and identifiers are borrowed from the data block, which must outlive them.
 */
#pragma once

// A hand-made data block for the print tests: the print data, the tax case and the request of
// one print, in memory.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hostiface/IPrintDaten.h"
#include "hostiface/IPrintDatenIterator.h"
#include "hostiface/IPrintIdentifier.h"
#include "hostiface/IProcessingRequest.h"
#include "hostiface/ISteuerfall.h"

namespace tarq::print2::test {

// A plain value holder for path, indices and usb. Two identifiers with the same content are still
// different to FakePrintDaten::getWert, which compares addresses.
class FakeIdentifier : public plugin2::iface::IPrintIdentifier {
public:
    FakeIdentifier(std::string name_, std::vector<int> indices_, int usb_ = -2)
        : name(std::move(name_)), indices(std::move(indices_)), usb(usb_) {}
    // IPrintIdentifier cannot be destroyed through the interface, so the owner has to hold the
    // concrete class, as the list in FakePrintDaten does.
    virtual ~FakeIdentifier() = default;
    const std::string& getName() const override { return name; }
    const std::vector<int>& getIndices() const override { return indices; }
    int getUsb() const override { return usb; }
    const std::string& getDefaultUsbName() const override {
        // Static because a reference is returned; the text must still exist after the call.
        static const std::string text = "DEFAULT";
        return text;
    }

private:
    std::string name;
    std::vector<int> indices;
    int usb;
};

// Metadata of one field of the fake block.
struct FakeFeld {
    // These initial values are also the answer for a path that was never described, see feld().
    std::string feldtyp = "String";
    std::string kennzahl;
    std::string sachbereich;
    std::string format;
    int nachkommastellen = -1;
};

// Keeps the values as a list in the order they were added and the metadata in a map by path. All
// rows of a repeated field therefore share one description.
class FakePrintDaten : public plugin2::iface::IPrintDaten {
public:
    // Values must be added in identifier order (path, usb, indices), as a block holds them.
    void add(const std::string& path, std::vector<int> indices, std::string wert, int usb = -2) {
        // Each identifier gets its own allocation, so its address stays the same when the vector
        // grows. The references handed out by the iterator and the address comparison in getWert
        // depend on that.
        werte.emplace_back(std::make_unique<FakeIdentifier>(path, std::move(indices), usb), std::move(wert));
    }
    // A second description of the same path replaces the first.
    void describe(const std::string& path, FakeFeld feld) { felder[path] = std::move(feld); }
    void setName(std::string name_) { name = std::move(name_); }

    std::string getWert(const plugin2::iface::IPrintIdentifier& id) const override {
        for (const auto& entry : werte) {
            // The match is by address: the caller must pass the very object it got from an
            // iterator of this block. A copy with the same path and indices finds nothing and gets
            // an empty text.
            if (entry.first.get() == &id) {
                return entry.second;
            }
        }
        return std::string();
    }
    std::unique_ptr<plugin2::iface::IPrintDatenIterator> createIterator() const override {
        // Every call starts a new walk from the first value; the caller owns the iterator, but not
        // the list behind it.
        return std::make_unique<Iterator>(werte);
    }
    std::string getPfadName(const plugin2::iface::IPrintIdentifier& id) const override {
        return id.getName();
    }
    std::string getKennzahl(const plugin2::iface::IPrintIdentifier& id) const override {
        return feld(id).kennzahl;
    }
    std::string getFeldtyp(const plugin2::iface::IPrintIdentifier& id) const override {
        return feld(id).feldtyp;
    }
    std::string getSachbereich(const plugin2::iface::IPrintIdentifier& id) const override {
        return feld(id).sachbereich;
    }
    // The display value is the stored value unchanged, so a test sees in the PDF exactly what it
    // passed to add.
    std::string getAnzeigewert(const std::string&, const std::string& wert) const override { return wert; }
    std::string getSonderdruck(const plugin2::iface::IPrintIdentifier&) const override {
        return std::string();
    }
    std::string getFormat(const plugin2::iface::IPrintIdentifier& id) const override {
        return feld(id).format;
    }
    int getNachkommastellen(const plugin2::iface::IPrintIdentifier& id) const override {
        return feld(id).nachkommastellen;
    }
    bool istErsteSeiteFeld(const plugin2::iface::IPrintIdentifier&) const override { return false; }
    bool pruefeFeld(const plugin2::iface::IPrintIdentifier&) const override { return false; }
    bool istFeldnameEindeutig() const override { return true; }
    // The tax case is not reachable from the data block; a test provides it through FakeRequest.
    plugin2::iface::ISteuerfall* getSteuerfall() const override { return nullptr; }
    plugin2::iface::IDefdaten* getDefdaten() const override { return nullptr; }
    plugin2::iface::INutzdatenblock* getNutzdatenblock() const override { return nullptr; }
    bool createPfadIterator(const std::string&,
                            std::shared_ptr<plugin2::iface::IPrintDatenIterator>&) const override {
        // The shared pointer is left untouched, so a caller must look at the result before using
        // it.
        return false;
    }
    bool existiertPfad(const std::string&) const override { return false; }
    bool findeFeldname(const std::string&, std::string&) const override { return false; }
    // Index 0 and count 1 go together: the block is the first and only one of its print.
    int getBlockIndex() const override { return 0; }
    int getBlockAnzahl() const override { return 1; }
    std::string getName() const override { return name; }
    // The status is dropped; no getter gives it back.
    void setStatus(bool) override {}

private:
    using Werte = std::vector<std::pair<std::unique_ptr<FakeIdentifier>, std::string>>;

    // Walks the list by position. It has the same contract as the real interface user expects from
    // hasNext: getIdentifier and getWert may be called only while it returns true, because the
    // index is not checked.
    class Iterator : public plugin2::iface::IPrintDatenIterator {
    public:
        explicit Iterator(const Werte& werte_) : werte(werte_) {}
        bool hasNext() const override { return position < werte.size(); }
        void next() override { ++position; }
        const plugin2::iface::IPrintIdentifier& getIdentifier() const override {
            return *werte[position].first;
        }
        std::string getWert() const override { return werte[position].second; }

    private:
        // A reference to the list of the data block, not a copy; destroying the block while an
        // iterator is in use leaves this dangling.
        const Werte& werte;
        std::size_t position = 0;
    };

    // Returns a copy, since the fallback for an unknown path is a temporary. For example, a path
    // described with Kennzahl "81" answers "81" for each of its rows, whereas an undescribed path
    // answers with the type "String" and -1 decimal places.
    FakeFeld feld(const plugin2::iface::IPrintIdentifier& id) const {
        const auto found = felder.find(id.getName());
        return found != felder.end() ? found->second : FakeFeld();
    }

    Werte werte;
    std::map<std::string, FakeFeld> felder;
    std::string name;
};

// Gives fixed answers apart from the preview switch: printing is wanted, and the other yes/no
// questions are answered with false.
class FakeSteuerfall : public plugin2::iface::ISteuerfall {
public:
    // Public so that a test can set it directly; it must be set before the print starts to have an
    // effect.
    bool vorschau = false;

    const std::string& getDatenart() const override { return datenart; }
    const std::string& getUebermittlungszeitpunkt() const override { return leer; }
    const std::string& getHerstellerId() const override { return leer; }
    const std::string& getTestmerker() const override { return leer; }
    const std::string& getHashcode() const override { return leer; }
    const std::string& getVorgang() const override { return leer; }
    bool istAuthentifiziert() const override { return false; }
    // Both setters discard their argument, so nothing the print writes here can leak into another
    // check.
    void setEmpfaengerId(const std::string&) override {}
    void setEmpfaenger(const std::string&) override {}
    bool liefereFehler() const override { return false; }
    bool istDruckGewuenscht() const override { return true; }
    bool liefereErfolgsangabenA() const override { return false; }
    bool istOhneDokumenttyp() const override { return false; }
    bool liefereErfolgsangabenB() const override { return false; }
    bool liefereHinweise() const override { return false; }
    bool istVorschau() const override { return vorschau; }
    bool istErsteSeiteDruck() const override { return false; }
    const std::string& getPdfDateiname() const override { return leer; }
    const std::string& getFusstext() const override { return leer; }
    bool istTestfall() const override { return false; }

private:
    std::string datenart = "USt";
    // One member backs several getters, because they return references and a temporary would be
    // gone at once.
    std::string leer;
};

class FakeRequest : public plugin2::iface::IProcessingRequest {
public:
    // Public for the tests, and held by value: the pointer from getSteuerfall is valid as long as
    // the request lives.
    FakeSteuerfall steuerfall;

    const std::string& getXml() const override { return xml; }
    plugin2::iface::ISteuerfall* getSteuerfall() const override {
        // The getter is const in the interface yet gives out a pointer that allows changes. The
        // cast is well defined for changes only if the request object itself was not created
        // const.
        return const_cast<FakeSteuerfall*>(&steuerfall);
    }
    plugin2::iface::INutzdaten* getNutzdaten() const override { return nullptr; }
    // The data is taken over by value and destroyed with the parameter; getNutzdaten keeps
    // returning null afterwards.
    void setNutzdaten(std::unique_ptr<plugin2::iface::INutzdaten>) override {}
    void setNutzdatenBereich(const plugin2::iface::NutzdatenBereich&) override {}
    void setNdsXml(const std::string&) override {}

private:
    std::string xml;
};

} // namespace tarq::print2::test
