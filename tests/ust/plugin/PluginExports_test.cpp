// Loads the built module as a host does and checks what it registers.

#include "hostiface/IVindelDataProcessingService.h"
#include "hostiface/PluginExports.h"
#include "hoststub/StandIn.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace iface = tarq::plugin2::iface;
using tarq::hoststub::PluginRegistry;

namespace {

class PluginExportsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        handle = dlopen(TARQ_UST2020_MODULE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
    }
    static void TearDownTestSuite() { dlclose(handle); }

    template <typename F> static F resolve(const char* name) {
        return reinterpret_cast<F>(dlsym(handle, name));
    }

    static void* handle;
};

void* PluginExportsTest::handle = nullptr;

const iface::PluginInfo ohneVorlage = {{"Datenart", "50"},
                                       {"Label-Information", "2.2"},
                                       {"QOV Runtime-Version", "39_0"},
                                       {"Veranlagungszeitraum", "2020"}};

} // namespace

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
    ASSERT_TRUE(resolve<iface::PluginInitializeFunc>(iface::EXPORT_PLUGIN2_INITIALIZE)(&registry));

    EXPECT_EQ(registry.versionen, (std::vector<std::string>{"33, 2, 2, 0", "2020, 10, 25, 4", "33.0.0.0"}));
    ASSERT_EQ(registry.registrierungen.size(), 4u);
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
    iface::PluginInfo mitVorlage = ohneVorlage;
    mitVorlage["Druckvorlage-Information"] = "2020_50.xml*2.2";
    EXPECT_EQ(registry.registrierungen[3].info, mitVorlage);
}

TEST_F(PluginExportsTest, InitialisingTwiceRegistersTwiceWithFreshMaps) {
    PluginRegistry registry;
    auto init = resolve<iface::PluginInitializeFunc>(iface::EXPORT_PLUGIN2_INITIALIZE);
    ASSERT_TRUE(init(&registry));
    ASSERT_TRUE(init(&registry));
    ASSERT_EQ(registry.registrierungen.size(), 8u);
    // The second round starts again without the template entry.
    EXPECT_EQ(registry.registrierungen[4].serviceType, 1);
    EXPECT_EQ(registry.registrierungen[4].info, ohneVorlage);
    EXPECT_EQ(registry.registrierungen[7].info.count("Druckvorlage-Information"), 1u);
}

TEST_F(PluginExportsTest, GetTypesAppendsOnlyDataProcessing) {
    std::vector<int> typen{5, 9};
    resolve<iface::GetTypesFunc>(iface::EXPORT_GET_TYPES)(typen);
    EXPECT_EQ(typen, (std::vector<int>{5, 9, 2}));
}

TEST_F(PluginExportsTest, DataProcessingServiceKeepsAndDeletesItsContext) {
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
    delete service;
    EXPECT_EQ(geloescht, 1);
}

TEST_F(PluginExportsTest, ServicesNotYetBuiltAreNullAndTakeTheirContext) {
    struct ZaehlenderContext : iface::HostContext {
        explicit ZaehlenderContext(int& z) : geloescht(z) {}
        ~ZaehlenderContext() override { ++geloescht; }
        int& geloescht;
    };
    int geloescht = 0;
    EXPECT_EQ(resolve<iface::ProcessingInformationServiceFunc>(iface::EXPORT_PROCESSINGINFORMATION_SERVICE)(
                  new ZaehlenderContext(geloescht)),
              nullptr);
    EXPECT_EQ(resolve<iface::SchemaResolverServiceFunc>(iface::EXPORT_SCHEMA_RESOLVER_SERVICE)(
                  new ZaehlenderContext(geloescht)),
              nullptr);
    EXPECT_EQ(resolve<iface::SelectListServiceFunc>(iface::EXPORT_SELECTLIST_SERVICE)(
                  new ZaehlenderContext(geloescht)),
              nullptr);
    EXPECT_EQ(geloescht, 3);
}

TEST_F(PluginExportsTest, ReadingHandsTheBlockListToTheRequestOnlyOnSuccess) {
    iface::IVindelDataProcessingService* service = resolve<iface::DataProcessingServiceFunc>(
        iface::EXPORT_DATAPROCESSING_SERVICE)(new tarq::hoststub::StubHostContext);
    tarq::hoststub::ProcessingRequest kaputt("<Vindel>");
    EXPECT_EQ(service->readEds(kaputt, 0), 610301006);
    EXPECT_EQ(kaputt.getNutzdaten(), nullptr);
    tarq::hoststub::ProcessingRequest nds(
        "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>1</NutzdatenTicket>"
        "<Empfaenger id=\"F\">9198</Empfaenger></NutzdatenHeader></Nutzdatenblock>");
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
    EXPECT_EQ(service->writeNds(request, 0, 0), 610001001);
    // Processing without a preceding read meets no block list: an inconsistent state, and no
    // result document is written. (An empty incoming document needs no parser, which this
    // program does not initialise.)
    std::string ergebnis;
    std::string freitext = "alt";
    EXPECT_EQ(service->process(request, defdaten, fehlertexte, ergebnis, freitext), 610001017);
    EXPECT_EQ(ergebnis, "");
    EXPECT_EQ(freitext, "");
    delete service;
}
