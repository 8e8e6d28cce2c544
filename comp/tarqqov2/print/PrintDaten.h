#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comp/tarqqov2/daten/QOVDaten.h"
#include "comp/tarqqov2/daten/QOVIdentifier.h"
#include "hostiface/IDefdaten.h"
#include "hostiface/IPrintDaten.h"
#include "hostiface/ISteuerfall.h"
#include "vindelrules/interfaces/IMetaContainer.h"
#include "vindelrules/interfaces/IMetaDatenartVZApp.h"
#include "vindelrules/interfaces/IMetaFeld.h"
#include "vindelrules/interfaces/IVRValidator.h"

namespace tarq::qov2 {

// One block's data and field metadata for the host's print framework. The PDF creation loop
// builds one per block and keeps it for that block's turn; the module's print classes reach it
// through the framework's data-set service.
//
// Construction re-orders the rows of every container that the module metadata declares with
// index fields, by the value of its first index field (enumeration order, whole numbers or text),
// and replaces the block's values by the renumbered ones. The 2020 metadata declares no index
// field, so for this module nothing is re-ordered.
//
// Block, validator, tax case and reference data are borrowed and must outlive the print data.
// Without a validator nothing is sorted and every metadata query answers as for an unknown field.
class PrintDaten : public plugin2::iface::IPrintDaten {
public:
    PrintDaten(QOVDaten* block, int blockIndex, int blockAnzahl, vindelrules_39_0::IVRValidator* validator,
               plugin2::iface::ISteuerfall* steuerfall, std::string name,
               plugin2::iface::IDefdaten* defdaten);
    ~PrintDaten() override;
    PrintDaten(const PrintDaten&) = delete;
    PrintDaten& operator=(const PrintDaten&) = delete;

    std::string getWert(const plugin2::iface::IPrintIdentifier& identifier) const override;
    std::unique_ptr<plugin2::iface::IPrintDatenIterator> createIterator() const override;
    std::string getPfadName(const plugin2::iface::IPrintIdentifier& identifier) const override;
    // Empty while the status is set.
    std::string getKennzahl(const plugin2::iface::IPrintIdentifier& identifier) const override;
    std::string getFeldtyp(const plugin2::iface::IPrintIdentifier& identifier) const override;
    // Empty while the status is set.
    std::string getSachbereich(const plugin2::iface::IPrintIdentifier& identifier) const override;
    // The display text of the value; the value itself when it is none of the field's values.
    std::string getAnzeigewert(const std::string& feldname, const std::string& wert) const override;
    std::string getSonderdruck(const plugin2::iface::IPrintIdentifier& identifier) const override;
    // Empty when the field has no format text.
    std::string getFormat(const plugin2::iface::IPrintIdentifier& identifier) const override;
    // -1 when the field has no such value, 0 for a field the metadata does not hold.
    int getNachkommastellen(const plugin2::iface::IPrintIdentifier& identifier) const override;
    bool istErsteSeiteFeld(const plugin2::iface::IPrintIdentifier& identifier) const override;
    // Always false: the print checks no field.
    bool pruefeFeld(const plugin2::iface::IPrintIdentifier& identifier) const override;
    bool istFeldnameEindeutig() const override;
    plugin2::iface::ISteuerfall* getSteuerfall() const override { return steuerfall; }
    plugin2::iface::IDefdaten* getDefdaten() const override { return defdaten; }
    plugin2::iface::INutzdatenblock* getNutzdatenblock() const override { return block; }
    // The occurrence of the path with every index 1 (two indices when field names are unique,
    // else one per "/"); the iterator runs from there to the end of the block.
    bool createPfadIterator(const std::string& pfad,
                            std::shared_ptr<plugin2::iface::IPrintDatenIterator>& iterator) const override;
    bool existiertPfad(const std::string& pfad) const override;
    bool findeFeldname(const std::string& feldname, std::string& pfad) const override;
    int getBlockIndex() const override { return blockIndex; }
    int getBlockAnzahl() const override { return blockAnzahl; }
    std::string getName() const override { return name; }
    void setStatus(bool status_) override { status = status_; }

    // The field name of the occurrence, as the metadata queries use it.
    std::string getFeldname(const plugin2::iface::IPrintIdentifier& identifier) const;

private:
    // The row order of one container with index fields.
    struct ZeilenSortierung {
        std::string indexFeldPfad;
        int indexFeldTiefe = 0;
        int containerTiefe = 0;
        std::map<std::string, int> rang;
    };
    using Sortierungen = std::map<std::string, ZeilenSortierung>;
    using Anzeigetexte = std::map<std::string, std::map<std::string, std::string>>;

    // The field's metadata, or null after logging that the metadata does not hold it.
    const vindelrules_39_0::IMetaFeld* metaFeld(const std::string& feldname) const;
    const vindelrules_39_0::IMetaFeld* metaFeld(const plugin2::iface::IPrintIdentifier& identifier) const;
    std::string kennzahlOderSachbereich(const plugin2::iface::IPrintIdentifier& identifier,
                                        bool kennzahl) const;
    QOVIdentifier pfadIdentifier(const std::string& pfad) const;

    void sammleContainer(const std::string& pfad, Sortierungen& sortierungen,
                         Anzeigetexte& anzeigetexte) const;
    void sortiereZeilen(const Sortierungen& sortierungen, const Anzeigetexte& anzeigetexte);

    QOVDaten* block;
    int blockIndex;
    int blockAnzahl;
    vindelrules_39_0::IVRValidator* validator;
    plugin2::iface::ISteuerfall* steuerfall;
    plugin2::iface::IDefdaten* defdaten;
    std::string name;
    bool status = false;
    // For each renumbered occurrence the value of its row's index field.
    std::map<QOVIdentifier, std::string> indexWerte;
};

} // namespace tarq::qov2
