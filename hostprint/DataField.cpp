/*
 * Turns the stored values of one field occurrence into the views that print classes ask for.
 * DataField derives the date pattern and the predefined type from those values on each call.
 * DataItemDataField builds a list of named properties from the same values on first use and keeps
 * it; setProperty drops the kept list, so the next getProperties rebuilds it with the plug-in's
 * own entries laid over the built-in ones.
 */
#include "hostprint/DataField.h"

#include <algorithm>
#include <array>

#include "hostprint/PrintNames.h"

namespace tarq::print2 {

namespace {

// Field types that name a predefined type rather than a format of their own.
constexpr std::array<const char*, 11> vordefinierteTypen = {
    "EMail",        "IDNr",           "IBAN",    "BIC",        "Steuernummer", "Bundesfinanzamtsnummer",
    "Länderkürzel", "Laenderkuerzel", "UStIdNr", "DATUM_MMJJ", "DATUM_TTMMJJ"};

} // namespace

DataField::DataField(Angaben angaben_, const plugin2::iface::IPrintIdentifier* identifier_)
    : angaben(std::move(angaben_)), identifier(identifier_) {}

DataField::~DataField() = default;

// A case-sensitive prefix test: every field type that starts with "Datum" counts as a date, while
// the predefined "DATUM_MMJJ" does not and gives empty text.
std::string DataField::getDatumsformat() const {
    return angaben.feldformat.compare(0, 5, "Datum") == 0 ? angaben.format : std::string();
}

std::string DataField::getVordefinierterTyp() const {
    // Compares the whole text, so a type that merely contains a listed name is not predefined.
    const bool predefined = std::any_of(vordefinierteTypen.begin(), vordefinierteTypen.end(),
                                        [this](const char* typ) { return angaben.feldformat == typ; });
    return predefined ? angaben.feldformat : std::string();
}

std::string DataField::dump() const {
    return "DataField " + angaben.kennung + " = \"" + angaben.wert + "\"";
}

// The result points into this list, so the caller must keep the DataItemProperties object alive
// while using it.
const DataItemProperty* DataItemProperties::find(const std::string& name) const {
    for (const DataItemProperty& property : properties) {
        if (property.getName() == name) {
            return &property;
        }
    }
    return nullptr;
}

DataItemDataField::DataItemDataField(Angaben angaben_, const plugin2::iface::IPrintIdentifier* identifier_)
    : DataField(std::move(angaben_), identifier_) {}

DataItemDataField::~DataItemDataField() = default;

void DataItemDataField::setProperty(const std::string& name, const SimplyTypedMap::Wert& wert) {
    // Removing the old entry first keeps names unique in extraProperties, so the last value set
    // wins.
    extraProperties.erase(std::remove_if(extraProperties.begin(), extraProperties.end(),
                                         [&name](const DataItemProperty& p) { return p.getName() == name; }),
                          extraProperties.end());
    extraProperties.emplace_back(name, wert);
    // Drops only this object's reference: a list handed out earlier stays valid but does not show
    // the new property.
    properties.reset();
}

BaseIntrusivePtr<DataItemProperties> DataItemDataField::getProperties() const {
    if (properties) {
        return properties;
    }
    using P = DataItemSetTARQData2;
    const Angaben& a = getAngaben();
    std::vector<DataItemProperty> list;
    list.emplace_back(P::getPropertyFeldkennung(), a.kennung);
    if (!a.kennzahl.empty()) {
        list.emplace_back(P::getPropertyKennzahl(), a.kennzahl);
    }
    // The first index is given twice: indices {3, 1} yield 3 here, and 3 and 1 again below under
    // the index names numbered 1 and 2.
    if (!a.indices.empty()) {
        list.emplace_back(P::getPropertyLfdnr_vordruck(), a.indices.front());
    }
    if (a.mzi > 0) {
        list.emplace_back(P::getPropertyMzi(), a.mzi);
    }
    if (!a.sachbereich.empty()) {
        list.emplace_back(P::getPropertySachbereich(), a.sachbereich);
    }
    list.emplace_back(P::getPropertySonderdruck(), a.sonderdruck);
    // Only -2 means none, so -1 and 0 are passed on as values.
    if (a.usb != -2) {
        list.emplace_back(P::getPropertyUntersachbereich(), a.usb);
    }
    list.emplace_back(P::getPropertyWert(), a.wert);
    // Counts bytes, not characters; the cast selects the unsigned alternative, which getType
    // reports as TYPE_UNSIGNED.
    list.emplace_back(P::getPropertyWertlaenge(), static_cast<unsigned>(a.wert.size()));
    list.emplace_back(P::getPropertyFormat(), a.format);
    list.emplace_back(P::getPropertyAnzahlnachkommastellen(), a.nachkommastellen);
    for (std::size_t i = 0; i < a.indices.size(); ++i) {
        list.emplace_back(P::getPropertyIndex() + std::to_string(i + 1), a.indices[i]);
    }
    list.emplace_back(P::getPropertyFeldformat(), a.feldformat);
    list.emplace_back(P::getPropertyErste_seite_feld(), a.ersteSeiteFeld ? 1 : 0);
    for (const DataItemProperty& extra : extraProperties) {
        auto same = std::find_if(list.begin(), list.end(), [&extra](const DataItemProperty& p) {
            return p.getName() == extra.getName();
        });
        // An extra property replaces a built-in one at its place in the list; one with a new name
        // goes to the end.
        if (same != list.end()) {
            *same = extra;
        } else {
            list.push_back(extra);
        }
    }
    properties = BaseIntrusivePtr<DataItemProperties>(new DataItemProperties(std::move(list)));
    return properties;
}

} // namespace tarq::print2
