#pragma once

#include <memory>
#include <string>

namespace tarq::plugin2::iface {

class IDefdaten;
class INutzdatenblock;
class IPrintDatenIterator;
class IPrintIdentifier;
class ISteuerfall;

// One block's data and field metadata as the print framework reads them while it lays out the PDF.
// The module creates it per block and keeps it; the framework borrows it during erstellePdf.
// Identifiers passed in are those the block's iterators hand out.
class IPrintDaten {
public:
    virtual ~IPrintDaten() = default;
    // The value of the occurrence, empty when there is none.
    virtual std::string getWert(const IPrintIdentifier& identifier) const = 0;
    // A new iterator over all values in identifier order; the caller owns it.
    virtual std::unique_ptr<IPrintDatenIterator> createIterator() const = 0;
    virtual std::string getPfadName(const IPrintIdentifier& identifier) const = 0;
    virtual std::string getKennzahl(const IPrintIdentifier& identifier) const = 0;
    virtual std::string getFeldtyp(const IPrintIdentifier& identifier) const = 0;
    virtual std::string getSachbereich(const IPrintIdentifier& identifier) const = 0;
    // The display text of an enumeration value of the field.
    virtual std::string getAnzeigewert(const std::string& feldname, const std::string& wert) const = 0;
    virtual std::string getSonderdruck(const IPrintIdentifier& identifier) const = 0;
    virtual std::string getFormat(const IPrintIdentifier& identifier) const = 0;
    virtual int getNachkommastellen(const IPrintIdentifier& identifier) const = 0;
    virtual bool istErsteSeiteFeld(const IPrintIdentifier& identifier) const = 0;
    virtual bool pruefeFeld(const IPrintIdentifier& identifier) const = 0;
    virtual bool istFeldnameEindeutig() const = 0;
    // Borrowed from the request.
    virtual ISteuerfall* getSteuerfall() const = 0;
    // Borrowed from the print call.
    virtual IDefdaten* getDefdaten() const = 0;
    // Borrowed from the block list.
    virtual INutzdatenblock* getNutzdatenblock() const = 0;
    // On true, iterator holds a new iterator from the first occurrence of pfad to the end of the
    // block; on false it is left unchanged.
    virtual bool createPfadIterator(const std::string& pfad,
                                    std::shared_ptr<IPrintDatenIterator>& iterator) const = 0;
    virtual bool existiertPfad(const std::string& pfad) const = 0;
    // On true, pfad holds the path of the field; on false it is left unchanged.
    virtual bool findeFeldname(const std::string& feldname, std::string& pfad) const = 0;
    virtual int getBlockIndex() const = 0;
    virtual int getBlockAnzahl() const = 0;
    // The block's PDF file name.
    virtual std::string getName() const = 0;
    virtual void setStatus(bool status) = 0;
};

} // namespace tarq::plugin2::iface
