/*
 * Copies the block's values out of the print data at construction and answers field lookups from
 * that copy. getDataField scans it in iterator order, and createDataField joins one entry with
 * metadata asked of the print data at that moment. The print data must therefore outlive the
 * service.
 */
#include "hostprint/DataSetServiceTARQDataImpl.h"

#include "hostiface/IPrintDaten.h"
#include "hostiface/IPrintDatenIterator.h"
#include "hostiface/IPrintIdentifier.h"

namespace tarq::print2 {

const std::string& DataSetServiceTARQDataImpl::getDataSetServiceName() {
    static const std::string name = "DataSetServiceTARQData";
    return name;
}

DataSetServiceTARQDataImpl::DataSetServiceTARQDataImpl(plugin2::iface::IPrintDaten* printDaten_)
    : printDaten(printDaten_) {
    if (printDaten == nullptr) {
        return;
    }
    const std::unique_ptr<plugin2::iface::IPrintDatenIterator> iterator = printDaten->createIterator();
    // A null iterator counts as an empty block. The identifier and the value are both read before
    // next() moves on, so they belong to the same position.
    for (; iterator && iterator->hasNext(); iterator->next()) {
        const plugin2::iface::IPrintIdentifier& identifier = iterator->getIdentifier();
        // Keeps the identifier's address, which must stay valid after the iterator is gone; the
        // name is a copy.
        vorkommen.push_back({&identifier, identifier.getName(), identifier.getIndices(), identifier.getUsb(),
                             iterator->getWert()});
    }
}

DataSetServiceTARQDataImpl::~DataSetServiceTARQDataImpl() = default;

bool DataSetServiceTARQDataImpl::getDataField(const std::string& pathOrName,
                                              BaseIntrusivePtr<DataField>& field) const {
    for (const Vorkommen& value : vorkommen) {
        const auto slash = value.name.rfind('/');
        // For "/USt2A/Allg/3000901" the last slash is at 11, so "3000901" matches from position
        // 12; "Allg/3000901" matches neither way.
        const bool sameName =
            slash != std::string::npos && value.name.compare(slash + 1, std::string::npos, pathOrName) == 0;
        if (value.name == pathOrName || sameName) {
            // Looked-up fields get row 0, so hatMzi() is false for them. When nothing matches,
            // field keeps what it held.
            field = createDataField(value, 0);
            return true;
        }
    }
    return false;
}

BaseIntrusivePtr<DataItemDataField> DataSetServiceTARQDataImpl::createDataField(const Vorkommen& value,
                                                                                int mzi) const {
    DataField::Angaben angaben;
    angaben.kennung = value.name;
    angaben.wert = value.wert;
    angaben.indices = value.indices;
    angaben.usb = value.usb;
    angaben.mzi = mzi;
    // Without print data or identifier the metadata keeps its defaults: empty texts and -1 decimal
    // places.
    if (printDaten != nullptr && value.identifier != nullptr) {
        const plugin2::iface::IPrintIdentifier& identifier = *value.identifier;
        angaben.feldformat = printDaten->getFeldtyp(identifier);
        angaben.format = printDaten->getFormat(identifier);
        angaben.nachkommastellen = printDaten->getNachkommastellen(identifier);
        angaben.kennzahl = printDaten->getKennzahl(identifier);
        angaben.sachbereich = printDaten->getSachbereich(identifier);
        angaben.sonderdruck = printDaten->getSonderdruck(identifier);
        angaben.ersteSeiteFeld = printDaten->istErsteSeiteFeld(identifier);
    }
    return BaseIntrusivePtr<DataItemDataField>(new DataItemDataField(std::move(angaben), value.identifier));
}

} // namespace tarq::print2
