#include "ust/service/UStDataProcessingService.h"

#include "comp/tarqqov2/ergebnis/XmlError.h"

#include "StepTestbasis.h"

#include <gtest/gtest.h>

#include <string>

namespace tarq::ust {
namespace {

using namespace qov2;
using namespace qov2::test;

const std::string EINGANG = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><TarqBearbeiteVorgang>"
                            "<FehlerRegelpruefung><Nutzdatenticket>T0</Nutzdatenticket>"
                            "<FachlicheFehlerId>1</FachlicheFehlerId></FehlerRegelpruefung>"
                            "</TarqBearbeiteVorgang>";

class ProcessOperation : public StepTest {
protected:
    int process(std::string& dokument, std::string& freitext) {
        return service.process(request, defdaten, lookup, dokument, freitext);
    }
    MetaValidator validator;
    UStDataProcessingService service{&validator, nullptr, 0, nullptr, new testhost::FakeHostContext};
};

TEST_F(ProcessOperation, ContinueCodeWritesTheDocumentWithTheIncomingRecordsFirst) {
    QOVErklDaten& block = einBlock();
    block.setCopyright("");
    std::string dokument = EINGANG;
    std::string freitext = "alt";
    EXPECT_EQ(process(dokument, freitext), 610001002);
    const std::size_t alt = dokument.find("<Nutzdatenticket>T0</Nutzdatenticket>");
    const std::size_t neu = dokument.find("<FachlicheFehlerId>6</FachlicheFehlerId>");
    ASSERT_NE(alt, std::string::npos) << dokument;
    ASSERT_NE(neu, std::string::npos) << dokument;
    EXPECT_LT(alt, neu);
    EXPECT_EQ(freitext, "");
}

// The documents of one thread are written in one buffer: a shorter one after a longer one ends
// where it ends, with nothing of the earlier one behind it.
TEST_F(ProcessOperation, ShorterDocumentAfterALongerOneHoldsNothingOfIt) {
    QOVErklDaten& block = einBlock();
    block.setCopyright("");
    std::string lang = EINGANG;
    std::string freitext;
    EXPECT_EQ(process(lang, freitext), 610001002);
    einBlock().setCopyright("");
    std::string kurz;
    EXPECT_EQ(process(kurz, freitext), 610001002);
    const std::string ende = "</TarqBearbeiteVorgang>";
    ASSERT_LT(kurz.size(), lang.size());
    EXPECT_EQ(kurz.find(ende), kurz.size() - ende.size()) << kurz;
    EXPECT_EQ(kurz.find("<Nutzdatenticket>T0</Nutzdatenticket>"), std::string::npos) << kurz;
    EXPECT_EQ(lang.substr(lang.size() - ende.size()), ende);
}

TEST_F(ProcessOperation, StoppingCodeLeavesTheDocumentAsItCame) {
    std::vector<std::unique_ptr<QOVErklDaten>> liste;
    liste.push_back(gueltigerBlock("A"));
    liste.push_back(gueltigerBlock("B"));
    bloecke(std::move(liste));
    std::string dokument = EINGANG;
    std::string freitext = "alt";
    EXPECT_EQ(process(dokument, freitext), 610301110);
    EXPECT_EQ(dokument, EINGANG);
    EXPECT_EQ(freitext, "");
}

TEST_F(ProcessOperation, UnreadableDocumentLeavesBothTextsAndRunsNoStep) {
    QOVErklDaten& block = einBlock();
    std::string dokument = "<TarqBearbeiteVorgang>";
    std::string freitext = "alt";
    EXPECT_THROW(process(dokument, freitext), XmlError);
    EXPECT_EQ(dokument, "<TarqBearbeiteVorgang>");
    EXPECT_EQ(freitext, "alt");
    EXPECT_EQ(block.getTeleNummer(), "");
}

TEST_F(ProcessOperation, EmptyDocumentIsWrittenFreshOnSuccess) {
    einBlock();
    steuerfall.erfolgB = true;
    std::string dokument;
    std::string freitext;
    EXPECT_EQ(process(dokument, freitext), 0);
    EXPECT_NE(dokument.find("<Erfolg>"), std::string::npos) << dokument;
    EXPECT_NE(dokument.find("<Telenummer>"), std::string::npos) << dokument;
}

} // namespace
} // namespace tarq::ust
