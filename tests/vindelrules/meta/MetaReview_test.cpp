#include "TestModul.h"

#include "vindelrules/identifiers/RtExternalIdentifier.h"
#include "vindelrules/interfaces/IIdentifier.h"
#include "vindelrules/meta/IXMLReader.h"
#include "vindelrules/meta/IXMLWriter.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include <gtest/gtest.h>

namespace vindelrules_39_0 {
namespace {

using testmodul::baue;
using testmodul::deskriptor;

// A null pointer among the present fields is bad input like an unknown field:
// the answer is the empty value, not a crash.
TEST(MetaReviewPflichtFelder, NullIdentifierGibtLeereAntwort) {
    const auto modul = baue();
    const RtExternalIdentifier vorhanden("1001", {1, 1}, -2);
    IdentifierMenge menge{&vorhanden, nullptr};
    EXPECT_TRUE(modul->getWertParams("PflichtFelder", {menge}).empty());
}

// The completion year is a 32-bit value: one the calendar cannot hold fails
// the construction instead of being folded onto another year.
TEST(MetaReviewDatumsErgaenzung, JahrAusserhalbDesKalendersScheitert) {
    for (const std::int32_t jahr : {2020 + 65536, -65536 + 2020, 0, 10000}) {
        auto d = deskriptor();
        d.vzFuerDatumsErgaenzung = jahr;
        EXPECT_THROW(baue(d), std::out_of_range) << jahr;
    }
    auto d = deskriptor();
    d.vzFuerDatumsErgaenzung = 9999;
    EXPECT_EQ(boost::any_cast<boost::posix_time::ptime>(baue(d)->getWert("VZFuerDatumsErgaenzung")),
              boost::posix_time::ptime(boost::gregorian::date(9999, 1, 1)));
}

struct ZaehlenderReader : IXMLReader {
    explicit ZaehlenderReader(int& geloescht) : geloescht_(geloescht) {}
    ~ZaehlenderReader() override { ++geloescht_; }
    int& geloescht_;
};

struct ZaehlenderWriter : IXMLWriter {
    explicit ZaehlenderWriter(int& geloescht) : geloescht_(geloescht) {}
    ~ZaehlenderWriter() override { ++geloescht_; }
    int& geloescht_;
};

// Handing the owned reader or writer over a second time keeps it alive; it is
// deleted once, with the module. A new one replaces (and deletes) the old one.
TEST(MetaReviewXML, ErneutGesetzterReaderUndWriterBleibenAmLeben) {
    int readerGeloescht = 0;
    int writerGeloescht = 0;
    {
        auto modul = baue();
        auto* reader = new ZaehlenderReader(readerGeloescht);
        auto* writer = new ZaehlenderWriter(writerGeloescht);
        modul->setXMLReader(reader);
        modul->setXMLReader(reader);
        modul->setXMLWriter(writer);
        modul->setXMLWriter(writer);
        EXPECT_EQ(readerGeloescht, 0);
        EXPECT_EQ(writerGeloescht, 0);
        EXPECT_EQ(boost::any_cast<IXMLReader*>(modul->getWert("XMLReader")), reader);
        EXPECT_EQ(boost::any_cast<IXMLWriter*>(modul->getWert("XMLWriter")), writer);

        modul->setXMLReader(new ZaehlenderReader(readerGeloescht));
        EXPECT_EQ(readerGeloescht, 1);
    }
    EXPECT_EQ(readerGeloescht, 2);
    EXPECT_EQ(writerGeloescht, 1);
}

// A path that the generated tables name twice is refused with a clear error;
// keeping the second object would delete the first while the indexes and the
// container tree still point to it.
TEST(MetaReviewTabellen, DoppelterPfadWirdAbgelehnt) {
    const MetaContainerDaten container[] = {
        {"/F1", 1, "", -1, ""}, {"/F1/Allg", 0, "", -1, ""}, {nullptr, -1, nullptr, -1, nullptr}};
    const MetaContainerDaten doppelteContainer[] = {{"/F1", 1, "", -1, ""},
                                                    {"/F1/Allg", 0, "", -1, ""},
                                                    {"/F1", 1, "", -1, ""},
                                                    {nullptr, -1, nullptr, -1, nullptr}};
    const MetaFeldDaten felder[] = {testmodul::feld(0, "A", "/F1/Allg/A", 1, 1, &testmodul::TEXT),
                                    testmodul::feld(1, "B", "/F1/Allg/A", 1, 1, &testmodul::TEXT),
                                    MetaFeldDaten{}};
    const MetaFeldDaten* const feldTabellen[] = {felder, nullptr};
    const MetaFeldDaten* const ersteFelder[] = {felder + 1, nullptr};
    const MetaRegelDaten regeln[] = {{"R1", "/F1/R1", "E1", "", "0", 0, nullptr, ""},
                                     {"R2", "/F1/R1", "E2", "", "0", 0, nullptr, ""},
                                     {nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
    const MetaRegelDaten* const regelTabellen[] = {regeln, nullptr};
    const MetaRegelDaten* const ersteRegel[] = {regeln + 1, nullptr};
    const auto d = deskriptor();

    EXPECT_THROW(MetaDatenartVZApp(d, nullptr, nullptr, doppelteContainer), std::runtime_error);
    EXPECT_THROW(MetaDatenartVZApp(d, feldTabellen, nullptr, container), std::runtime_error);
    EXPECT_THROW(MetaDatenartVZApp(d, nullptr, regelTabellen, container), std::runtime_error);

    const MetaDatenartVZApp einfach(d, ersteFelder, ersteRegel, container);
    EXPECT_EQ(einfach.getFeldZuNummer(1)->getPfadName(), "/F1/Allg/A");
    EXPECT_NE(einfach.getRegel("R2"), nullptr);
}

} // namespace
} // namespace vindelrules_39_0
