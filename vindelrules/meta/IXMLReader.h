#pragma once

namespace vindelrules_39_0 {

// A reader of declarations in the data kind's own XML form. A module may hand
// one to its metadata, which then owns it; no module of this system has one.
class IXMLReader {
public:
    virtual ~IXMLReader() = default;
};

} // namespace vindelrules_39_0
