#pragma once

#include "comp/tarqqov2/reader/ErklHandler.h"

namespace tarq::qov2 {

// The handler of the NDS form: the Nutzdatenblock is the root, the fields stand in Vordruck
// elements that give their form instance, a Kz inside a Feld gives its Untersachbereich, and the
// TeleNummer of the Vorsatz is read.
class ErklNdsHandler : public ErklHandler {
public:
    using ErklHandler::ErklHandler;

    void endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) override;

protected:
    bool handleVorsatz(const XERCES_CPP_NAMESPACE::Attributes& attributes) override;
    bool handleFelder(const XERCES_CPP_NAMESPACE::Attributes& attributes) override;
    void readFeldAttributes(const XERCES_CPP_NAMESPACE::Attributes& attributes) override;
    void setVorsatzWert(const std::string& text) override;
    virtual void readVordruckAttributes(const XERCES_CPP_NAMESPACE::Attributes& attributes);
    virtual void readKzAttributes(const XERCES_CPP_NAMESPACE::Attributes& attributes);

private:
    ElementZustand vordruck_;
    ElementZustand kz_;
};

} // namespace tarq::qov2
