/*
 * Checks the host interfaces partly at compile time and partly with small implementations. The
 * static assertions fix which interfaces may be deleted through a base pointer. One iterator and
 * one identifier class then implement the interfaces of the rules runtime and the print framework
 * together, and the test shows that both views work on the same objects. The remaining tests
 * supply their own getFactoryFuncById and fetch factories through hostFactory, once for an id that
 * is offered and twice for ids that are not.
 */
#include "hostiface/HostContext.h"
#include "hostiface/HostFactories.h"
#include "hostiface/IDefdaten.h"
#include "hostiface/IEinstellungen.h"
#include "hostiface/IFehlertextLookup.h"
#include "hostiface/IFileSystemObject.h"
#include "hostiface/IHersteller.h"
#include "hostiface/IHostLogger.h"
#include "hostiface/INutzdaten.h"
#include "hostiface/INutzdatenblock.h"
#include "hostiface/IPdfErstellung.h"
#include "hostiface/IPluginRegistry.h"
#include "hostiface/IPrintDaten.h"
#include "hostiface/IPrintDatenIterator.h"
#include "hostiface/IPrintIdentifier.h"
#include "hostiface/IProcessingInfoService.h"
#include "hostiface/IProcessingRequest.h"
#include "hostiface/IProgress.h"
#include "hostiface/ISchemaResolverService.h"
#include "hostiface/ISchluesselPruefer.h"
#include "hostiface/ISelectListService.h"
#include "hostiface/ISteuerfall.h"
#include "hostiface/IVindelDataProcessingService.h"
#include "hostiface/PluginExports.h"

#include "vindelrules/interfaces/IDatenIterator.h"
#include "vindelrules/interfaces/IIdentifier.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace iface = tarq::plugin2::iface;

namespace {

// Objects that somebody deletes through the interface need a virtual destructor.
static_assert(std::has_virtual_destructor_v<iface::HostContext>);
// The context has to keep at least one pure virtual function, so that nobody can create a bare
// HostContext.
static_assert(std::is_abstract_v<iface::HostContext>);
// Deleting a derived object through a base without a virtual destructor is undefined behaviour;
// these lines turn such a change into a build error. A new interface that is deleted by its users
// belongs in this list.
static_assert(std::has_virtual_destructor_v<iface::IPluginRegistry>);
static_assert(std::has_virtual_destructor_v<iface::IProcessingRequest>);
static_assert(std::has_virtual_destructor_v<iface::ISteuerfall>);
static_assert(std::has_virtual_destructor_v<iface::IDefdaten>);
static_assert(std::has_virtual_destructor_v<iface::IFehlertextLookup>);
static_assert(std::has_virtual_destructor_v<iface::IPdfErstellung>);
static_assert(std::has_virtual_destructor_v<iface::IVindelDataProcessingService>);
static_assert(std::has_virtual_destructor_v<iface::IProcessingInfoService>);
static_assert(std::has_virtual_destructor_v<iface::ISelectListService>);
static_assert(std::has_virtual_destructor_v<iface::ISchemaResolverService>);
static_assert(std::has_virtual_destructor_v<iface::INutzdaten>);
static_assert(std::has_virtual_destructor_v<iface::INutzdatenblock>);
static_assert(std::has_virtual_destructor_v<iface::IPrintDaten>);
static_assert(std::has_virtual_destructor_v<iface::IPrintDatenIterator>);
static_assert(std::has_virtual_destructor_v<iface::IEinstellungen>);
static_assert(std::has_virtual_destructor_v<iface::IFileSystemObject>);
static_assert(std::has_virtual_destructor_v<iface::IProgress>);
static_assert(std::has_virtual_destructor_v<iface::ISchluesselPruefer>);
static_assert(std::has_virtual_destructor_v<iface::IHersteller>);
static_assert(std::has_virtual_destructor_v<iface::IHostLogger>);
// Print identifiers are always borrowed: deleting one through the interface must not compile.
static_assert(!std::is_destructible_v<iface::IPrintIdentifier>);

// One occurrence class for the rules runtime and the print framework, as the data model has it.
class Identifier : public vindelrules_39_0::IIdentifier, public iface::IPrintIdentifier {
public:
    Identifier(std::string name, std::vector<int> indices)
        : name_(std::move(name)), indices_(std::move(indices)) {}
    // This one override satisfies the getName of both bases, because their signatures agree; the
    // same goes for getIndices, getUsb and getDefaultUsbName.
    const std::string& getName() const override { return name_; }
    const std::vector<int>& getIndices() const override { return indices_; }
    int getUsb() const override { return -2; }
    // The copy is allocated with new and belongs to the caller.
    vindelrules_39_0::IIdentifier* clone() const override { return new Identifier(*this); }
    const std::string& getDefaultUsbName() const override {
        // The function returns a reference, so the text has to outlive the call; a local without
        // static would dangle.
        static const std::string name = "DEFAULT";
        return name;
    }

private:
    std::string name_;
    std::vector<int> indices_;
};

using Werte = std::map<std::string, std::pair<Identifier, std::string>>;

// One iterator class for both, with one covariant getIdentifier.
class Iterator : public vindelrules_39_0::IDatenIterator, public iface::IPrintDatenIterator {
public:
    // The iterator only borrows the map: the map must outlive it, and the entry it stands on must
    // not be erased.
    explicit Iterator(const Werte& werte) : position_(werte.begin()), end_(werte.end()) {}
    bool hasNext() const override { return position_ != end_; }
    // Stepping past the end is undefined, so hasNext must have returned true before next,
    // getIdentifier or getWert is called.
    void next() override { ++position_; }
    // Identifier derives from both identifier interfaces, so this return type is a valid covariant
    // override for both base functions. With either interface as the return type, the override for
    // the other base would not compile.
    const Identifier& getIdentifier() const override { return position_->second.first; }
    std::string getWert() const override { return position_->second.second; }

private:
    Werte::const_iterator position_;
    Werte::const_iterator end_;
};

TEST(HostInterfaces, OneIteratorServesRuntimeAndPrintFramework) {
    Werte werte;
    werte.emplace("/USt2A/Allg/Fiskalvertr", std::pair{Identifier("/USt2A/Allg/Fiskalvertr", {1, 1}), "X"});
    Iterator iterator(werte);
    // Both references name the same iterator object and so share one position.
    iface::IPrintDatenIterator& print = iterator;
    vindelrules_39_0::IDatenIterator& runtime = iterator;

    ASSERT_TRUE(print.hasNext());
    const iface::IPrintIdentifier& printIdentifier = print.getIdentifier();
    const vindelrules_39_0::IIdentifier& runtimeIdentifier = runtime.getIdentifier();
    // The two interfaces are separate base parts of one Identifier and may have different
    // addresses. Each comparison therefore converts the object to the matching interface first.
    EXPECT_EQ(&printIdentifier, static_cast<const iface::IPrintIdentifier*>(&iterator.getIdentifier()));
    EXPECT_EQ(&runtimeIdentifier,
              static_cast<const vindelrules_39_0::IIdentifier*>(&iterator.getIdentifier()));
    EXPECT_EQ(printIdentifier.getName(), "/USt2A/Allg/Fiskalvertr");
    EXPECT_EQ(printIdentifier.getIndices(), (std::vector<int>{1, 1}));
    EXPECT_EQ(printIdentifier.getDefaultUsbName(), "DEFAULT");
    EXPECT_EQ(print.getWert(), "X");
    // Advancing through the print view must also move the runtime view: the map has one entry, so
    // after one step the other view reports the end.
    print.next();
    EXPECT_FALSE(runtime.hasNext());
}

class Logger : public iface::IHostLogger {
public:
    // Records the call instead of writing it out, so that a test can compare level and text.
    void log(int level, const std::string& text) override { zeilen.emplace_back(level, text); }
    std::vector<std::pair<int, std::string>> zeilen;
};

Logger& testLogger() {
    // One logger serves the whole test program. The factory hands out its address and the test
    // reads the recorded lines from the same object.
    static Logger logger;
    return logger;
}

// The signature has to fit HostLoggerFactoryFunc, because the function is called through that
// type. The returned pointer is borrowed; deleting it would destroy a static object.
iface::IHostLogger* createLogger() {
    return &testLogger();
}

} // namespace

// The stand-in of the host library's lookup for this test: only the logger is offered.
iface::FactoryFunc iface::getFactoryFuncById(unsigned id) {
    if (id == FACTORY_HOSTLOGGER) {
        // A function pointer may be cast to another function pointer type and back, but it must be
        // called through its real type. The generic FactoryFunc is therefore just a carrier here.
        return reinterpret_cast<FactoryFunc>(&createLogger);
    }
    // The tests for the progress and settings factories rely on this null.
    return nullptr;
}

namespace {

TEST(HostInterfaces, FactoryOfAnIdComesBackInItsOwnType) {
    // The declared type on the left is part of the test: the line compiles only if hostFactory
    // yields something that converts to the logger's own factory type.
    iface::HostLoggerFactoryFunc factory = iface::hostFactory<iface::FACTORY_HOSTLOGGER>();
    ASSERT_NE(factory, nullptr);
    factory()->log(2, "Beginne PDF-Erstellung");
    // The lines pile up in the shared logger, so the count of one holds only as long as nothing
    // else has logged before this test.
    ASSERT_EQ(testLogger().zeilen.size(), 1u);
    EXPECT_EQ(testLogger().zeilen[0], (std::pair<int, std::string>{2, "Beginne PDF-Erstellung"}));
}

TEST(HostInterfaces, FactoryThatTheHostDoesNotOfferIsNull) {
    // The null has to survive the conversion to the typed pointer, since a caller recognises a
    // missing factory by it.
    EXPECT_EQ(iface::hostFactory<iface::FACTORY_PROGRESS>(), nullptr);
    EXPECT_EQ(iface::hostFactory<iface::FACTORY_EINSTELLUNGEN>(), nullptr);
}

} // namespace
