#pragma once

#include "vindelrules/identifiers/RtInternalIdentifier.h"

#include <set>
#include <string>

namespace vindelrules_39_0 {

class MetaDatenartVZApp;

// What a set of present field occurrences says about where fields become
// mandatory: the forms of their fields, the first index common to all of them
// (0 when they differ) and their USB (the last one other than -2, else -2).
class PflichtfeldKontext {
public:
    PflichtfeldKontext(const std::set<RtInternalIdentifier>& felder, const MetaDatenartVZApp& modul);

    bool istEinVordruck() const { return vordruckNamen_.size() == 1; }
    const std::set<std::string>& getVordruckNamen() const { return vordruckNamen_; }
    int getErsterIndex() const { return ersterIndex_; }
    int getUsb() const { return usb_; }

private:
    std::set<std::string> vordruckNamen_;
    int ersterIndex_ = 0;
    int usb_;
};

} // namespace vindelrules_39_0
