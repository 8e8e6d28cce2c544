#pragma once

#include <string>
#include <vector>

#include "hostprint/BaseObject.h"
#include "hostprint/DataField.h"

// The print's access to the block: the plug-in's print data given to the print, the field that
// the running data is printing, and lookups of single fields. It reads the block's values once
// when the print starts, in the print data's identifier order; the field metadata (type, format,
// Kennzahl, Sachbereich) is asked of the print data whenever a data field is built.

namespace tarq::plugin2::iface {
class IPrintDaten;
class IPrintIdentifier;
} // namespace tarq::plugin2::iface

namespace tarq::print2 {

class DataSetServiceTARQDataImpl : public BaseObject {
public:
    // One value of the block.
    struct Vorkommen {
        const plugin2::iface::IPrintIdentifier* identifier = nullptr;
        std::string name;
        std::vector<int> indices;
        int usb = -2;
        std::string wert;
    };

    // The name under which the print state offers the service.
    static const std::string& getDataSetServiceName();

    // printDaten: not owned, may be null (then the block is empty).
    explicit DataSetServiceTARQDataImpl(plugin2::iface::IPrintDaten* printDaten);
    ~DataSetServiceTARQDataImpl() override;

    plugin2::iface::IPrintDaten* getPrintDaten() const { return printDaten; }

    // The field being printed; empty outside a field.
    BaseIntrusivePtr<DataField> getAktuellesDatenelement() const { return aktuellesDatenelement; }
    void setAktuellesDatenelement(BaseIntrusivePtr<DataField> field) {
        aktuellesDatenelement = std::move(field);
    }

    // The first value (identifier order) whose path is the text, or whose last path segment is
    // the text (a field name such as "3000901").
    bool getDataField(const std::string& pathOrName, BaseIntrusivePtr<DataField>& field) const;

    const std::vector<Vorkommen>& getVorkommen() const { return vorkommen; }
    // The data field of a value; mzi: its row in a repeated row group, 0 outside one.
    BaseIntrusivePtr<DataItemDataField> createDataField(const Vorkommen& value, int mzi) const;

private:
    plugin2::iface::IPrintDaten* printDaten;
    std::vector<Vorkommen> vorkommen;
    BaseIntrusivePtr<DataField> aktuellesDatenelement;
};

} // namespace tarq::print2
