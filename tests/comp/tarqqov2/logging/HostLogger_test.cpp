/*
 * Checks the log front end: how a line is put together from its parts, how a scope writes its
 * entry and exit lines, and how the host's logger is obtained. A recording logger is handed out by
 * a factory registered during static initialisation, and each test decides through one shared
 * pointer which recorder, if any, that factory answers.
 */
#include "comp/tarqqov2/logging/HostLogger.h"

#include "hostiface/HostFactories.h"
#include "hoststub/StandIn.h"

#include <gtest/gtest.h>

#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace iface = tarq::plugin2::iface;
using tarq::qov2::logZeile;
using tarq::qov2::TraceScope;

namespace {

class Aufzeichnung : public iface::IHostLogger {
public:
    void log(int level, const std::string& text) override { zeilen.emplace_back(level, text); }
    std::vector<std::pair<int, std::string>> zeilen;
};

// Read by the factory on every call. Null plays the part of a host without a logger.
Aufzeichnung* aktuell = nullptr;
iface::IHostLogger* aufzeichnungsFactory() {
    return aktuell;
}

// Each test gets a fresh recorder, and the pointer is cleared before that recorder is destroyed,
// so the factory never answers a dangling one.
class HostLoggerTest : public ::testing::Test {
protected:
    void SetUp() override { aktuell = &aufzeichnung; }
    void TearDown() override { aktuell = nullptr; }
    Aufzeichnung aufzeichnung;
};

// The factory is looked up once per process, so the recording factory is installed before the
// first log line of the program and answers null when a test wants no logger.
const bool installiert = [] {
    tarq::hoststub::setzeFactory(iface::FACTORY_HOSTLOGGER,
                                 reinterpret_cast<iface::FactoryFunc>(&aufzeichnungsFactory));
    return true;
}();

} // namespace

TEST_F(HostLoggerTest, LinesAreComposedInTheClassicLocale) {
    logZeile(2, "Es wurden ", 1234567, " Hinweise gefunden");
    ASSERT_EQ(aufzeichnung.zeilen.size(), 1u);
    EXPECT_EQ(aufzeichnung.zeilen[0], std::make_pair(2, std::string("Es wurden 1234567 Hinweise gefunden")));
}

// Lines of texts and whole numbers are put together without a stream; every line must read as the
// classic stream writes it, also when the program's global locale groups digits, and a null text
// is refused as the stream refuses it.
TEST_F(HostLoggerTest, LinesReadAsTheClassicStreamWritesThemWhateverTheirParts) {
    // Groups digits by three, so a stream using the global locale would write 1234567 as
    // 1.234.567.
    struct Gruppiert : std::numpunct<char> {
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale takes ownership of the facet, so the new needs no delete. The previous global
    // locale is kept because the setting is process-wide and would leak into later tests.
    const std::locale vorher = std::locale::global(std::locale(std::locale::classic(), new Gruppiert));
    const auto pruefe = [this](const auto&... teile) {
        std::ostringstream strom;
        // A new stream starts with the global locale, which groups digits at this point. Without
        // this line the expected text itself would be wrong.
        strom.imbue(std::locale::classic());
        (strom << ... << teile);
        aufzeichnung.zeilen.clear();
        logZeile(3, teile...);
        ASSERT_EQ(aufzeichnung.zeilen.size(), 1u) << strom.str();
        EXPECT_EQ(aufzeichnung.zeilen[0], std::make_pair(3, strom.str()));
    };
    const std::string text = "Feld";
    const char* zeiger = "Zeiger";
    char puffer[] = "Puffer";
    pruefe("Es wurden ", 1234567, " und ", -1, " Fehler gefunden");
    // The smallest value has no positive counterpart in its type, so a conversion that simply
    // negates it would overflow.
    pruefe(std::numeric_limits<long long>::min(), ' ', std::numeric_limits<unsigned long long>::max());
    pruefe(std::numeric_limits<int>::min(), short{-7}, std::size_t{0}, 42u, 9000000000L);
    pruefe(text, std::string_view("Sicht"), zeiger, puffer, std::string());
    // All three character types must come out as characters, not as their numeric codes.
    pruefe("Zeichen ", 'x', static_cast<unsigned char>('y'), static_cast<signed char>('z'));
    // Stream defaults apply: true reads 1, and six significant digits turn 12345678.0 into
    // 1.23457e+07.
    pruefe("Wahr ", true, ", Zahl ", 1.5, ", klein ", 1e-7, ", gross ", 12345678.0);
    const char* leer = nullptr;
    EXPECT_THROW(logZeile(1, "Text ", leer), std::ios_base::failure);
    // Reached also when the expectation above fails, because EXPECT_THROW does not leave the test.
    std::locale::global(vorher);
}

// The exit line comes from the destructor during unwinding, so it has to appear after the inner
// line and before the handler runs.
TEST_F(HostLoggerTest, TraceScopeWritesEntryAndExitAtItsLevelAlsoOnAnException) {
    try {
        TraceScope scope(2, "tarq::qov2::SelectListService::getSelectList");
        logZeile(1, "innen");
        throw std::runtime_error("raus");
    } catch (const std::runtime_error&) {
    }
    const std::vector<std::pair<int, std::string>> erwartet = {
        {2, "{{ Einstieg >>tarq::qov2::SelectListService::getSelectList<<"},
        {1, "innen"},
        {2, "}} Ausstieg >>tarq::qov2::SelectListService::getSelectList<<"}};
    EXPECT_EQ(aufzeichnung.zeilen, erwartet);
}

TEST_F(HostLoggerTest, WithoutAHostLoggerNothingIsWritten) {
    aktuell = nullptr;
    EXPECT_EQ(tarq::qov2::getLogger(), nullptr);
    {
        // The inner block ends the scope before the check, so its exit line is covered too.
        TraceScope scope(1, "leer");
        logZeile(4, "verloren");
    }
    EXPECT_TRUE(aufzeichnung.zeilen.empty());
}

// Only the factory may be remembered, not the logger it answers: a cached pointer would send the
// second line to the first recorder.
TEST_F(HostLoggerTest, TheLoggerIsFetchedAnewOnEveryCall) {
    Aufzeichnung andere;
    logZeile(1, "erste");
    aktuell = &andere;
    logZeile(1, "zweite");
    ASSERT_EQ(aufzeichnung.zeilen.size(), 1u);
    ASSERT_EQ(andere.zeilen.size(), 1u);
    EXPECT_EQ(andere.zeilen[0].second, "zweite");
}
