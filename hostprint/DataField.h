#pragma once

#include <string>
#include <vector>

#include "hostprint/BaseObject.h"
#include "hostprint/SimplyTypedMap.h"

// One field occurrence of the printed block as the print classes see it: its value and the
// metadata that the plug-in's print data answers for it. The data-set service builds one for
// the field that the running data is printing and for every field a class looks up.

namespace tarq::plugin2::iface {
class IPrintIdentifier;
}

namespace tarq::print2 {

class DataField : public BaseObject {
public:
    // What the data-set service fills in.
    struct Angaben {
        std::string kennung;       // the field's path, e.g. "/USt2A/Allg/3000901"
        std::string wert;          // the stored value text
        std::string feldformat;    // the field type of the metadata, e.g. "Zahl", "JaNein"
        std::string format;        // the number or date format text of the metadata
        int nachkommastellen = -1; // -1: not given
        std::string kennzahl;      // empty: none
        std::string sachbereich;   // empty: none
        std::string sonderdruck;
        bool ersteSeiteFeld = false;
        int mzi = 0; // row of a repeated row group, 0: not in one
        std::vector<int> indices;
        int usb = -2; // Untersachbereich, -2: none
    };

    explicit DataField(Angaben angaben, const plugin2::iface::IPrintIdentifier* identifier = nullptr);
    ~DataField() override;

    const std::string& getKennung() const { return angaben.kennung; }
    const std::string& getValue() const { return angaben.wert; }
    const std::string& getFeldformat() const { return angaben.feldformat; }
    const std::string& getFormat() const { return angaben.format; }
    int getNachkommastellen() const { return angaben.nachkommastellen; }
    // The date pattern of a date field ("TT.MM.JJJJ", "MM", ...): the metadata's format text of
    // a field whose type is a date, else empty.
    std::string getDatumsformat() const;
    // The predefined type ("Steuernummer", "IBAN", ...) when the field type is one, else empty.
    std::string getVordefinierterTyp() const;
    bool hatKennzahl() const { return !angaben.kennzahl.empty(); }
    const std::string& getKennzahl() const { return angaben.kennzahl; }
    bool hatSachbereich() const { return !angaben.sachbereich.empty(); }
    const std::string& getSachbereich() const { return angaben.sachbereich; }
    bool hatMzi() const { return angaben.mzi > 0; }
    int getMzi() const { return angaben.mzi; }
    const std::string& getSonderdruck() const { return angaben.sonderdruck; }
    bool istErsteSeiteFeld() const { return angaben.ersteSeiteFeld; }
    const std::vector<int>& getIndices() const { return angaben.indices; }
    // The plug-in's identifier of the occurrence (owned by the print data); null for a field
    // that the block does not hold.
    const plugin2::iface::IPrintIdentifier* getIdentifier() const { return identifier; }

    std::string dump() const override;

protected:
    const Angaben& getAngaben() const { return angaben; }

private:
    Angaben angaben;
    const plugin2::iface::IPrintIdentifier* identifier;
};

// One named, typed property of a data item.
class DataItemProperty {
public:
    static constexpr int TYPE_TEXT = 1;
    static constexpr int TYPE_INT = 2;
    static constexpr int TYPE_UNSIGNED = 3;

    DataItemProperty(std::string name_, SimplyTypedMap::Wert wert_)
        : name(std::move(name_)), wert(std::move(wert_)) {}

    const std::string& getName() const { return name; }
    int getType() const { return static_cast<int>(wert.index()) + 1; }
    const std::string& getStringValue() const { return std::get<std::string>(wert); }
    int getIntValue() const { return std::get<int>(wert); }
    unsigned getUnsignedValue() const { return std::get<unsigned>(wert); }
    const SimplyTypedMap::Wert& getValue() const { return wert; }

private:
    std::string name;
    SimplyTypedMap::Wert wert;
};

class DataItemProperties : public BaseObject {
public:
    explicit DataItemProperties(std::vector<DataItemProperty> properties_)
        : properties(std::move(properties_)) {}

    std::vector<DataItemProperty>::const_iterator begin() const { return properties.begin(); }
    std::vector<DataItemProperty>::const_iterator end() const { return properties.end(); }
    std::size_t size() const { return properties.size(); }
    const DataItemProperty* find(const std::string& name) const;

private:
    std::vector<DataItemProperty> properties;
};

// A field of the running data with its property set and its Untersachbereich.
class DataItemDataField : public DataField {
public:
    explicit DataItemDataField(Angaben angaben, const plugin2::iface::IPrintIdentifier* identifier = nullptr);
    ~DataItemDataField() override;

    bool hatUntersachbereich() const { return getAngaben().usb != -2; }
    int getUntersachbereich() const { return getAngaben().usb; }
    // Built on first use from the field's values (names: DataItemSetTARQData2).
    BaseIntrusivePtr<DataItemProperties> getProperties() const;
    // Adds a property of the plug-in's own (replacing one of the same name).
    void setProperty(const std::string& name, const SimplyTypedMap::Wert& wert);

private:
    std::vector<DataItemProperty> extraProperties;
    mutable BaseIntrusivePtr<DataItemProperties> properties;
};

} // namespace tarq::print2
