#include "util/xml/SaxSafety.h"

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DeclHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLUni.hpp>

XERCES_CPP_NAMESPACE_USE

namespace tarq::util::xml {

namespace {

// Only read by the parsers (the limit is fixed at construction), so one instance serves every
// parser of every thread. It holds no Xerces-C resource and may outlive XMLPlatformUtils.
class LimitedSecurityManager : public SecurityManager {
public:
    LimitedSecurityManager() { setEntityExpansionLimit(maxEntityExpansions); }
};

LimitedSecurityManager& securityManager() {
    static LimitedSecurityManager manager;
    return manager;
}

// Refuses every entity declaration. An expansion limit bounds the count of expansions, not their
// size: one large internal entity referenced a hundred times inside an attribute value would
// still cost a hundred times the document. The documents of this system declare no entities,
// so a declaration ends the parse as a fatal error. Stateless, so one instance serves all.
class EntityDeclarationRefuser : public DeclHandler {
public:
    void elementDecl(const XMLCh* const, const XMLCh* const) override {}
    void attributeDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const, const XMLCh* const,
                       const XMLCh* const) override {}
    void internalEntityDecl(const XMLCh* const, const XMLCh* const) override { refuse(); }
    void externalEntityDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const) override { refuse(); }

private:
    [[noreturn]] static void refuse() {
        static const XMLCh message[] = u"Entitaetsdeklarationen sind nicht erlaubt";
        throw SAXParseException(message, nullptr, nullptr, 0, 0);
    }
};

EntityDeclarationRefuser& entityDeclarationRefuser() {
    static EntityDeclarationRefuser refuser;
    return refuser;
}

} // namespace

void applySafeSaxFeatures(SAX2XMLReader& reader) {
    reader.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    reader.setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    reader.setProperty(XMLUni::fgXercesSecurityManager, &securityManager());
    reader.setDeclarationHandler(&entityDeclarationRefuser());
}

std::unique_ptr<SAX2XMLReader> createDeclarationReader(MemoryManager& speicher) {
    std::unique_ptr<SAX2XMLReader> reader(XMLReaderFactory::createXMLReader(&speicher, nullptr));
    reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    reader->setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
    reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    reader->setFeature(XMLUni::fgXercesSchema, false);
    reader->setFeature(XMLUni::fgXercesLoadSchema, false);
    applySafeSaxFeatures(*reader);
    return reader;
}

} // namespace tarq::util::xml
