// Loads the built module as a host does and checks what it registers.

#include "hostiface/IProcessingInfoService.h"
#include "hostiface/ISchemaResolverService.h"
#include "hostiface/ISelectListService.h"
#include "hostiface/IVindelDataProcessingService.h"
#include "hostiface/PluginExports.h"
#include "hoststub/StandIn.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>

namespace iface = tarq::plugin2::iface;
using tarq::hoststub::PluginRegistry;

namespace {

// Keeps one handle to the module for all tests and looks up each entry point by name, as nothing
// here links against the module. Every test creates its own registry, services and requests, so
// the loaded module is all they share.
class PluginExportsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        handle = dlopen(TARQ_UST2020_MODULE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
    }
    // Runs after the last test. Each test destroys its services before it ends, which matters
    // because their destructors lie in the module being unloaded.
    static void TearDownTestSuite() { dlclose(handle); }

    // dlsym knows no types, so F must be the exact function type of the export; a wrong one
    // compiles and fails only when called. An unknown name gives a null pointer, which callers
    // here invoke unchecked.
    template <typename F> static F resolve(const char* name) {
        return reinterpret_cast<F>(dlsym(handle, name));
    }

    static void* handle;
};

void* PluginExportsTest::handle = nullptr;

// The entries expected with every registration. Only the data processing service has one more,
// which the tests add to a copy of this map.
const iface::PluginInfo ohneVorlage = {{"Datenart", "50"},
                                       {"Label-Information", "2.2"},
                                       {"QOV Runtime-Version", "39_0"},
                                       {"Veranlagungszeitraum", "2020"}};

} // namespace

// The names are looked up one by one, so a missing export is reported by name. The last check
// takes the mangled name of tarq::ust::getVRValidator() and expects no result, which fails if the
// module is built with its internal symbols exported.
TEST_F(PluginExportsTest, AllSixExportsResolveByName) {
    for (const char* name :
         {iface::EXPORT_PLUGIN2_INITIALIZE, iface::EXPORT_DATAPROCESSING_SERVICE,
          iface::EXPORT_PROCESSINGINFORMATION_SERVICE, iface::EXPORT_SCHEMA_RESOLVER_SERVICE,
          iface::EXPORT_SELECTLIST_SERVICE, iface::EXPORT_GET_TYPES}) {
        EXPECT_NE(dlsym(handle, name), nullptr) << name;
    }
    // Nothing of the module's inside is visible.
    EXPECT_EQ(dlsym(handle, "_ZN4tarq3ust14getVRValidatorEv"), nullptr);
}

TEST_F(PluginExportsTest, RegistersSelectListProcessingInfoSchemaResolverThenDataProcessing) {
    PluginRegistry registry;
    // Initialising fills the registry through the pointer; everything below only reads what was
    // recorded there.
    ASSERT_TRUE(resolve<iface::PluginInitializeFunc>(iface::EXPORT_PLUGIN2_INITIALIZE)(&registry));

    EXPECT_EQ(registry.versionen, (std::vector<std::string>{"33, 2, 2, 0", "2020, 10, 25, 4", "33.0.0.0"}));
    // Must stay an ASSERT: the loops below index up to entry 3 and would run past the end of a
    // shorter list.
    ASSERT_EQ(registry.registrierungen.size(), 4u);
    // In the order of registration, which is part of what is checked and does not follow the type
    // numbers: 1, 4, 7, 2.
    const struct {
        int typ;
        const char* exportName;
    } erwartet[] = {{1, "tarq_plugin_get_selectlistservice_ust"},
                    {4, "tarq_plugin_get_processinginformation_service_ust"},
                    {7, "tarq_plugin_get_schema_resolver_service_ust"},
                    {2, "tarq_plugin_get_dataprocessing_service_ust"}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& r = registry.registrierungen[i];
        EXPECT_EQ(r.serviceType, erwartet[i].typ) << i;
        EXPECT_EQ(r.exportName, erwartet[i].exportName) << i;
        EXPECT_EQ(r.pluginName, "USt_2020") << i;
        // Every registered export name is one the module really exports.
        EXPECT_NE(dlsym(handle, r.exportName.c_str()), nullptr) << r.exportName;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(registry.registrierungen[i].info, ohneVorlage) << i;
    }
    // The whole map is compared, so the fourth registration must have the template entry and
    // nothing else beyond the common ones.
    iface::PluginInfo mitVorlage = ohneVorlage;
    mitVorlage["Druckvorlage-Information"] = "2020_50.xml*2.2";
    EXPECT_EQ(registry.registrierungen[3].info, mitVorlage);
}

TEST_F(PluginExportsTest, InitialisingTwiceRegistersTwiceWithFreshMaps) {
    PluginRegistry registry;
    auto init = resolve<iface::PluginInitializeFunc>(iface::EXPORT_PLUGIN2_INITIALIZE);
    ASSERT_TRUE(init(&registry));
    ASSERT_TRUE(init(&registry));
    // Entries 0 to 3 come from the first call and 4 to 7 from the second, so entry 4 repeats the
    // select list service and entry 7 data processing.
    ASSERT_EQ(registry.registrierungen.size(), 8u);
    // The second round starts again without the template entry.
    EXPECT_EQ(registry.registrierungen[4].serviceType, 1);
    // Would fail if the module kept one map between calls, since the template entry added for the
    // last service of the first round would still be in it.
    EXPECT_EQ(registry.registrierungen[4].info, ohneVorlage);
    EXPECT_EQ(registry.registrierungen[7].info.count("Druckvorlage-Information"), 1u);
}

TEST_F(PluginExportsTest, GetTypesAppendsOnlyDataProcessing) {
    // The values already present show that the function appends: clearing the vector first would
    // lose 5 and 9. The 2 it adds is the type under which data processing is registered; the types
    // 1, 4 and 7 are not reported.
    std::vector<int> typen{5, 9};
    resolve<iface::GetTypesFunc>(iface::EXPORT_GET_TYPES)(typen);
    EXPECT_EQ(typen, (std::vector<int>{5, 9, 2}));
}

TEST_F(PluginExportsTest, DataProcessingServiceKeepsAndDeletesItsContext) {
    // Counts its own destructions in a variable of the test, since the object itself can no longer
    // be asked once it is deleted.
    struct ZaehlenderContext : iface::HostContext {
        explicit ZaehlenderContext(int& z) : geloescht(z) {}
        ~ZaehlenderContext() override { ++geloescht; }
        int& geloescht;
    };
    int geloescht = 0;
    auto* context = new ZaehlenderContext(geloescht);
    iface::IVindelDataProcessingService* service =
        resolve<iface::DataProcessingServiceFunc>(iface::EXPORT_DATAPROCESSING_SERVICE)(context);
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->getContext(), context);
    EXPECT_EQ(service->getHostContext(), context);
    // Deleted by hand so that the counter can be read afterwards. Exactly 1 means that the service
    // neither leaks its context nor deletes it twice.
    delete service;
    EXPECT_EQ(geloescht, 1);
}

TEST_F(PluginExportsTest, EveryServiceKeepsAndDeletesItsContext) {
    struct ZaehlenderContext : iface::HostContext {
        explicit ZaehlenderContext(int& z) : geloescht(z) {}
        ~ZaehlenderContext() override { ++geloescht; }
        int& geloescht;
    };
    // Declared before the services, so it is destroyed after them. The contexts write to it from
    // their destructors, even when the ASSERT below leaves the test early.
    int geloescht = 0;
    auto* info = new ZaehlenderContext(geloescht);
    auto* schema = new ZaehlenderContext(geloescht);
    auto* auswahl = new ZaehlenderContext(geloescht);
    std::unique_ptr<iface::IProcessingInfoService> infoService(
        resolve<iface::ProcessingInformationServiceFunc>(iface::EXPORT_PROCESSINGINFORMATION_SERVICE)(info));
    std::unique_ptr<iface::ISchemaResolverService> schemaService(
        resolve<iface::SchemaResolverServiceFunc>(iface::EXPORT_SCHEMA_RESOLVER_SERVICE)(schema));
    std::unique_ptr<iface::ISelectListService> auswahlService(
        resolve<iface::SelectListServiceFunc>(iface::EXPORT_SELECTLIST_SERVICE)(auswahl));
    ASSERT_TRUE(infoService && schemaService && auswahlService);
    EXPECT_EQ(infoService->getHostContext(), info);
    EXPECT_EQ(schemaService->getHostContext(), schema);
    EXPECT_EQ(auswahlService->getContext(), auswahl);
    // Resetting here, not at the end of the scope, lets the count be checked. Three services with
    // one context each must give 3.
    infoService.reset();
    schemaService.reset();
    auswahlService.reset();
    EXPECT_EQ(geloescht, 3);
}

TEST_F(PluginExportsTest, TheProcessingInformationAnswersTheProceduresTable) {
    std::unique_ptr<iface::IProcessingInfoService> service(resolve<iface::ProcessingInformationServiceFunc>(
        iface::EXPORT_PROCESSINGINFORMATION_SERVICE)(new tarq::hoststub::StubHostContext));
    // The answers are strings, also for yes and no, so they are compared as the texts true and
    // false.
    const std::pair<const char*, const char*> tabelle[] = {{"isBetaVersion", "false"},
                                                           {"verfahren", "VindelErklaerung"},
                                                           {"datenArt", "USt"},
                                                           {"allowNonAuthenticatedTransmission", "false"},
                                                           {"allowAuthenticatedTransmission", "true"},
                                                           {"allowPrinting", "true"},
                                                           {"allowFirstPagePrinting", "false"},
                                                           {"forcePrintForSendNoSig", "true"},
                                                           {"transformNutzdaten", "true"},
                                                           {"validateXmlFull", "true"},
                                                           {"allowTransportSchluessel", "false"}};
    for (const auto& [key, wert] : tabelle) {
        // A fresh string for each key, so that an answer left over from the previous key cannot
        // satisfy the comparison.
        std::string antwort;
        EXPECT_TRUE(service->getProperty(key, antwort)) << key;
        EXPECT_EQ(antwort, wert) << key;
    }
    // The host cannot change an answer.
    service->setProperty("allowPrinting", "false");
    std::string antwort;
    // Asked again after the attempt to set it to false; the table above already showed true, so an
    // accepted change would be visible here.
    service->getProperty("allowPrinting", antwort);
    EXPECT_EQ(antwort, "true");
}

TEST_F(PluginExportsTest, TheSelectListsOfTheModuleAreEmptyAndTheSchemasAreCarried) {
    std::unique_ptr<iface::ISelectListService> auswahl(resolve<iface::SelectListServiceFunc>(
        iface::EXPORT_SELECTLIST_SERVICE)(new tarq::hoststub::StubHostContext));
    for (const char* feld : {"", "3000601"}) {
        std::string xml;
        // The code is the same whether or not a field number is given, and the output string stays
        // untouched or empty.
        EXPECT_EQ(auswahl->getSelectList(feld, xml), 610001008) << feld;
        EXPECT_EQ(xml, "") << feld;
    }
    std::unique_ptr<iface::ISchemaResolverService> schema(resolve<iface::SchemaResolverServiceFunc>(
        iface::EXPORT_SCHEMA_RESOLVER_SERVICE)(new tarq::hoststub::StubHostContext));
    EXPECT_EQ(schema->getSchemaId(), "000002");
    for (const char* name : {"vindel11_eds_000002_extern.xsd", "eds_000002_11.xsd"}) {
        // Reset for every name, so a call that reports success without filling its outputs fails
        // both checks below: the pointer would be null, and 0 is not greater than 0.
        const unsigned char* daten = nullptr;
        int groesse = 0;
        int komprimiert = 0;
        EXPECT_TRUE(schema->resolveSchema(name, &daten, &groesse, &komprimiert)) << name;
        EXPECT_NE(daten, nullptr);
        EXPECT_GT(groesse, komprimiert);
    }
}

TEST_F(PluginExportsTest, WritingNdsNeedsTheBlockOfARead) {
    std::unique_ptr<iface::IVindelDataProcessingService> service(resolve<iface::DataProcessingServiceFunc>(
        iface::EXPORT_DATAPROCESSING_SERVICE)(new tarq::hoststub::StubHostContext));
    tarq::hoststub::ProcessingRequest ohneLesen("<Vindel/>");
    // This request was never read and so has no block to write; the call answers with an error
    // code and leaves no text behind.
    EXPECT_EQ(service->writeNds(ohneLesen, 0, 0), 610001001);
    EXPECT_EQ(ohneLesen.ndsXml, "");

    tarq::hoststub::ProcessingRequest nds(
        "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>1</NutzdatenTicket>"
        "<Empfaenger id=\"F\">9198</Empfaenger></NutzdatenHeader><Nutzdaten><Jahressteuererklaerung "
        "version=\"2\"><Vorsatz><Erstelldatum>20210101</Erstelldatum></Vorsatz><Vordruck lfdNr=\"1\">"
        "<Feld nr=\"3000601\" index=\"1\" wert=\"1\"/></Vordruck></Jahressteuererklaerung></Nutzdaten>"
        "</Nutzdatenblock>");
    // Reading first gives the request the block that writeNds needs. Both are ASSERTs because the
    // text checks below mean nothing without a written document.
    ASSERT_EQ(service->readNds(nds, 0), 0);
    ASSERT_EQ(service->writeNds(nds, 0, 0), 0);
    // Pins the exact form of the output, including CRLF and tabs. The input has neither the form
    // name nor a format, and its index is 1; the writer adds name USt2A and format J and pads the
    // index to 01.
    EXPECT_NE(
        nds.ndsXml.find("<Vordruck lfdNr=\"1\" name=\"USt2A\">\r\n\t\t\t\t<Feld format=\"J\" index=\"01\" "
                        "nr=\"3000601\" wert=\"1\"/>"),
        std::string::npos)
        << nds.ndsXml;
    // The Vorsatz items are in the Vorsatz element only.
    EXPECT_EQ(nds.ndsXml.find("name=\"Vorsatzdat\""), std::string::npos);
    EXPECT_NE(nds.ndsXml.find("<Erstelldatum>20210101</Erstelldatum>"), std::string::npos);
}

TEST_F(PluginExportsTest, ReadingHandsTheBlockListToTheRequestOnlyOnSuccess) {
    iface::IVindelDataProcessingService* service = resolve<iface::DataProcessingServiceFunc>(
        iface::EXPORT_DATAPROCESSING_SERVICE)(new tarq::hoststub::StubHostContext);
    tarq::hoststub::ProcessingRequest kaputt("<Vindel>");
    // The element is never closed, so the text is not well-formed XML, and the request must be
    // left without a block list.
    EXPECT_EQ(service->readEds(kaputt, 0), 610301006);
    EXPECT_EQ(kaputt.getNutzdaten(), nullptr);
    tarq::hoststub::ProcessingRequest nds(
        "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>1</NutzdatenTicket>"
        "<Empfaenger id=\"F\">9198</Empfaenger></NutzdatenHeader></Nutzdatenblock>");
    // A block with a header but no Nutzdaten still counts as a successful read and yields a block
    // list.
    EXPECT_EQ(service->readNds(nds, 0), 0);
    EXPECT_NE(nds.getNutzdaten(), nullptr);
    delete service;
}

TEST_F(PluginExportsTest, OperationsWithoutABlockListReportFailureNotSuccess) {
    iface::IVindelDataProcessingService* service = resolve<iface::DataProcessingServiceFunc>(
        iface::EXPORT_DATAPROCESSING_SERVICE)(new tarq::hoststub::StubHostContext);
    tarq::hoststub::ProcessingRequest request("<Vindel/>");
    tarq::hoststub::Defdaten defdaten;
    tarq::hoststub::FehlertextLookup fehlertexte;
    // The same missing block list gives different codes: 610001001 from writeNds, 610001017 from
    // process. A caller cannot test for one value.
    EXPECT_EQ(service->writeNds(request, 0, 0), 610001001);
    // Processing without a preceding read meets no block list: an inconsistent state, and no
    // result document is written. (An empty incoming document needs no parser, which this
    // program does not initialise.)
    std::string ergebnis;
    // Starts with some text so that the check below proves process clears it even when it fails;
    // an empty start would pass without that.
    std::string freitext = "alt";
    EXPECT_EQ(service->process(request, defdaten, fehlertexte, ergebnis, freitext), 610001017);
    EXPECT_EQ(ergebnis, "");
    EXPECT_EQ(freitext, "");
    delete service;
}
