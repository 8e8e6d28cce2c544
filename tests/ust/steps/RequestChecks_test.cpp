/*
 * Tests the checks that run on the whole request: a single block, unique tickets and PDF files
 * that can be written. Each check returns 0 or a code and explains a refusal in the log. The PDF
 * probe works on a real folder, where the tests prepare files and permissions and then look at
 * what the probe left behind. Switches on the fake host imitate conditions a real folder cannot
 * easily give, such as a missing file system object.
 */
#include "ust/steps/RequestChecks.h"

#include "StepTestbasis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace tarq::qov2::test {
namespace {

namespace fs = std::filesystem;

// Builds one valid block per ticket, in the given order. Duplicates and empty tickets are passed
// through, since the tests need them.
std::vector<std::unique_ptr<QOVErklDaten>> mitTickets(std::initializer_list<const char*> tickets) {
    std::vector<std::unique_ptr<QOVErklDaten>> liste;
    for (const char* ticket : tickets) {
        liste.push_back(gueltigerBlock(ticket));
    }
    return liste;
}

TEST_F(StepTest, OnlyOneBlockIsAllowed) {
    NoSammeldatenAllowed check;
    // No list has been set yet. This and the foreign list type below give the same code and log
    // line, hence the count of 2.
    EXPECT_EQ(check.process(&request, context, ergebnis), 610001017);
    request.setNutzdaten(std::make_unique<testhost::FremdeNutzdaten>());
    EXPECT_EQ(check.process(&request, context, ergebnis), 610001017);
    EXPECT_EQ(log().anzahl("Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor"), 2u);
    leereListe();
    EXPECT_EQ(check.process(&request, context, ergebnis), 610001032);
    EXPECT_TRUE(log().hat(4, "Interner Fehler: Es liegen keine Nutzdaten vor"));
    bloecke(mitTickets({"A"}));
    EXPECT_EQ(check.process(&request, context, ergebnis), 0);
    bloecke(mitTickets({"A", "B"}));
    EXPECT_EQ(check.process(&request, context, ergebnis), 610301110);
    EXPECT_TRUE(log().hat(4,
                          "Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht "
                          "erlaubt."));
    // The refusals are reported by code and log alone; none of them may be recorded as an error in
    // the result.
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 0u);
}

TEST_F(StepTest, TicketsMustBeUnique) {
    CheckNutzdatenTickets check;
    leereListe();
    EXPECT_EQ(check.process(&request, context, ergebnis), 610001032);
    // "A" and "a" are different tickets, so the comparison respects case.
    bloecke(mitTickets({"A", "B", "a"}));
    EXPECT_EQ(check.process(&request, context, ergebnis), 0);
    EXPECT_TRUE(log().hat(1, "NutzdatenTickets-Checks"));
    bloecke(mitTickets({"A", "B", "A"}));
    EXPECT_EQ(check.process(&request, context, ergebnis), 610001865);
    EXPECT_TRUE(log().hat(4, "Nutzdatenticket A kommt mehrfach vor"));
    // Empty tickets are no exception: two of them count as a duplicate.
    bloecke(mitTickets({"", ""}));
    EXPECT_EQ(check.process(&request, context, ergebnis), 610001865);
}

// The probe of the PDF files, in a folder of its own.
class PdfProbe : public StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        // The process id keeps test programs that run at the same time out of each other's folder.
        // Since an id can come back, leftovers under this name are removed first.
        ordner = fs::temp_directory_path() / ("ust_pdfprobe_" + std::to_string(::getpid()));
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        steuerfall.druck = true;
        steuerfall.pdfDateiname = (ordner / "ust.pdf").string();
    }
    void TearDown() override {
        // Gives the owner full rights on the folder again before deleting, as entries cannot be
        // removed from a folder without write permission.
        fs::permissions(ordner, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(ordner);
    }
    static void schreibe(const fs::path& datei, const std::string& text) { std::ofstream(datei) << text; }
    static std::string lies(const fs::path& datei) {
        std::ostringstream text;
        text << std::ifstream(datei).rdbuf();
        return text.str();
    }
    // Counts direct entries of the folder, and subfolders count as well.
    std::size_t anzahlDateien() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(ordner), fs::directory_iterator()));
    }

    fs::path ordner;
    CheckPrintWriteAccess check;
};

TEST_F(PdfProbe, NotRequestedLooksAtNothing) {
    steuerfall.druck = false;
    steuerfall.pdfDateiname = "";
    // The empty name and the missing factory would each cause trouble if the check went on, so 0
    // together with an empty log shows that it stops at the print flag.
    testhost::fakeHost().mitFileSystemFactory = false;
    EXPECT_EQ(check.process(&request, context, ergebnis), 0);
    EXPECT_TRUE(log().zeilen.empty());
}

TEST_F(PdfProbe, MissingFileIsCreatedAndRemovedAgain) {
    bloecke(mitTickets({"A"}));
    EXPECT_EQ(check.process(&request, context, ergebnis), 0);
    // The probe has to create the file to learn whether that is possible, and must leave the
    // folder as empty as it was.
    EXPECT_EQ(anzahlDateien(), 0u);
}

TEST_F(PdfProbe, SeveralBlocksProbeOneFileEach) {
    bloecke(mitTickets({"A", "B"}));
    EXPECT_EQ(check.process(&request, context, ergebnis), 0);
    // The first block's file could still be created, so the refusal has to come from the second
    // one; the log line names it.
    schreibe(ordner / "ust_B.pdf", "alt");
    fs::permissions(ordner / "ust_B.pdf", fs::perms::owner_read);
    EXPECT_EQ(check.process(&request, context, ergebnis), 610501004);
    EXPECT_TRUE(log().hat(4, "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " +
                                 util::Path((ordner / "ust_B.pdf").string()).string()));
}

TEST_F(PdfProbe, ExistingWritableFileStaysAsItIs) {
    bloecke(mitTickets({"A"}));
    schreibe(ordner / "ust.pdf", "Inhalt");
    EXPECT_EQ(check.process(&request, context, ergebnis), 0);
    // Unchanged content shows that the probe does not truncate a file when it opens it for
    // writing.
    EXPECT_EQ(lies(ordner / "ust.pdf"), "Inhalt");
}

TEST_F(PdfProbe, ReadOnlyFileIsNotWritableAndStaysUnchanged) {
    bloecke(mitTickets({"A"}));
    schreibe(ordner / "ust.pdf", "Inhalt");
    fs::permissions(ordner / "ust.pdf", fs::perms::owner_read);
    EXPECT_EQ(check.process(&request, context, ergebnis), 610501004);
    EXPECT_EQ(lies(ordner / "ust.pdf"), "Inhalt");
    // The probe may remove just what it created itself, so a refused file must not show up among
    // the removed ones.
    EXPECT_TRUE(testhost::fakeHost().entfernteDateien.empty());
}

// A file that appears between the existence test and the probe is never taken for the probe.
TEST_F(PdfProbe, FileThatAppearedMeanwhileIsNeitherOverwrittenNorRemoved) {
    bloecke(mitTickets({"A"}));
    schreibe(ordner / "ust.pdf", "fremd");
    // The fake host reports the file as missing although it is on disk. The probe then tries to
    // create it, and this must fail for an existing name; otherwise "fremd" would be overwritten,
    // or deleted in the clean-up. The log says "angelegt" and not "beschrieben", so the path of
    // creation was taken.
    testhost::fakeHost().dateienScheinenFehlend = true;
    EXPECT_EQ(check.process(&request, context, ergebnis), 610501004);
    EXPECT_EQ(lies(ordner / "ust.pdf"), "fremd");
    EXPECT_TRUE(log().hat(4, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: " +
                                 util::Path((ordner / "ust.pdf").string()).string()));
}

TEST_F(PdfProbe, FolderThatDoesNotExistCannotTakeTheFile) {
    bloecke(mitTickets({"A"}));
    // The file is missing like in the plain case, but its parent folder is missing too, and the
    // probe must not create that.
    steuerfall.pdfDateiname = (ordner / "fehlt" / "ust.pdf").string();
    EXPECT_EQ(check.process(&request, context, ergebnis), 610501004);
}

// A ticket that would lead out of the folder gives no name: stopped before any file is touched.
TEST_F(PdfProbe, NameThatCannotBeMadeStopsBeforeAnyFile) {
    fs::create_directories(ordner / "sub");
    // The ticket takes the place of %t. The first ticket ".." is refused, while "B" alone would
    // give a usable name, so the names have to be settled before the first file is probed.
    steuerfall.pdfDateiname = (ordner / "sub" / "%t.pdf").string();
    bloecke(mitTickets({"..", "B"}));
    EXPECT_EQ(check.process(&request, context, ergebnis), 610001032);
    EXPECT_TRUE(log().hat(4, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden"));
    // The one entry is the folder "sub" itself.
    EXPECT_EQ(anzahlDateien(), 1u);
    EXPECT_TRUE(fs::is_empty(ordner / "sub"));
}

TEST_F(PdfProbe, HostWithoutFileSystemObjects) {
    bloecke(mitTickets({"A"}));
    // Here the factory exists but yields no object; further down the factory is missing as well.
    // Both end with the same code, and the log line tells them apart.
    testhost::fakeHost().mitFileSystemObjekt = false;
    EXPECT_EQ(check.process(&request, context, ergebnis), 610001032);
    EXPECT_TRUE(log().hat(4, "Dateisystemobjekt kann nicht instanziiert werden"));
    testhost::fakeHost().mitFileSystemFactory = false;
    EXPECT_EQ(check.process(&request, context, ergebnis), 610001032);
    EXPECT_TRUE(log().hat(4, "Factory fuer Dateisystemobjekt kann nicht instanziiert werden"));
}

TEST_F(PdfProbe, ForeignBlockList) {
    // A list of a foreign type gives the same code as in the check for a single block.
    request.setNutzdaten(std::make_unique<testhost::FremdeNutzdaten>());
    EXPECT_EQ(check.process(&request, context, ergebnis), 610001017);
}

} // namespace
} // namespace tarq::qov2::test
