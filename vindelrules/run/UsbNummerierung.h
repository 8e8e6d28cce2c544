#pragma once

#include "vindelrules/identifiers/RtInternalIdentifier.h"

#include <map>
#include <set>
#include <string>

namespace vindelrules_39_0 {

class IMetaDataValidierung;

// Renumbers the Untersachbereiche of a run: rules see dense internal numbers
// 1, 2, 3, ... while findings name the numbers the declaration delivered. With
// USB index fields, a USB is identified by its index field's value within its
// top container and form instance; without, by its delivered number.
class UsbNummerierung {
public:
    // The metadata is borrowed; whether the module lists USB index fields is fixed here.
    explicit UsbNummerierung(const IMetaDataValidierung* metaDaten);

    // For every accepted value of a field that lies in a USB. With USB index
    // fields only the values of those fields count; a value that is not a whole
    // number of the int range throws ValidatorException naming field and value.
    void merkeUsbIndexWert(const RtInternalIdentifier& vorkommen, const std::string& wert);
    // The internal number of the occurrence's delivered USB (0 and -2 unchanged).
    int interneNummer(const RtInternalIdentifier& vorkommen);
    // The delivered number of the occurrence's internal USB (0 and -2 unchanged; 1 when unknown).
    int externeNummer(const RtInternalIdentifier& vorkommen) const;
    // The decimal text of the external number of an internal number; "0" when unknown.
    std::string nummernText(int intern) const;
    // An internal number had to be given to a USB without a known index value.
    bool fehltUsbIndexWert() const { return usbIndexWertFehlt_; }
    bool mitUsbIndexFeldern() const { return mitUsbIndexFeldern_; }

    // Inserts each occurrence with its USB replaced by interneNummer.
    void ersetzeDurchInterneNummern(const std::set<RtInternalIdentifier>& ein,
                                    std::set<RtInternalIdentifier>& aus);

    // Internal number to external number.
    const std::map<int, int>& getExterneNummern() const { return externVonIntern_; }
    const std::map<int, int>& getInterneNummern() const { return internVonExtern_; }

private:
    std::string schluessel(const RtInternalIdentifier& vorkommen, bool ersterIndexMindestensEins) const;
    void registriere(const std::string& schluessel, int geliefert, int nummer);
    bool liegtInUsb(const std::string& name) const;

    std::map<std::string, std::map<int, int>> intern_;
    std::map<std::string, std::map<int, int>> geliefert_;
    std::map<int, int> externVonIntern_;
    std::map<int, int> internVonExtern_;
    int zaehler_ = 0;
    bool mitUsbIndexFeldern_;
    bool usbIndexWertFehlt_ = false;
    const IMetaDataValidierung* metaDaten_;
};

} // namespace vindelrules_39_0
