// The print template 2020_50.xml against the names the module's print classes use and against the
// module's field table. The template is read with the print framework's own reader.

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hostprint/TemplateReader.h"
#include "tarq_50_2020/MetaTabellen_tarq_50_2020.h"

namespace {

using tarq::print2::TemplateNode;
using Texte = std::vector<std::string>;

// Parses the template once, on the first call, and keeps the tree in a function-local static for
// the rest of the run. The helpers below hand out references and raw pointers into this tree, so
// they stay valid in all tests; the tests must treat the tree as read-only, since they share it.
// If the reader throws, the static stays unset and the next call parses again.
const TemplateNode& vorlage() {
    static const std::unique_ptr<TemplateNode> root = [] {
        // Binary mode passes the bytes on unchanged. If the file cannot be opened, the string
        // stream stays empty and the reader is given an empty text.
        std::ifstream in(TARQ_DRUCKVORLAGE, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return tarq::print2::readTemplate(text.str());
    }();
    return *root;
}

// Returns the first child of that name. A missing child throws, so the caller always gets a valid
// reference; an ASSERT macro is not possible here because the function returns a value. GoogleTest
// reports the exception as a failure of the running test, with the missing element and its parent
// in the message.
const TemplateNode& kind(const TemplateNode& node, const std::string& name) {
    const TemplateNode* found = node.firstChildNamed(name);
    if (found == nullptr) {
        throw std::runtime_error("kein Element " + name + " unter " + node.getName());
    }
    return *found;
}

// Keeps the order of the nodes and any duplicates. Comparing the result with a literal list
// therefore checks number, order and values in one step.
Texte attribute(const std::vector<const TemplateNode*>& nodes, const std::string& name) {
    Texte result;
    for (const TemplateNode* node : nodes) {
        result.push_back(node->getAttribute(name));
    }
    return result;
}

// Depth-first walk in document order that also tests the start node itself and goes on below a
// match, so nested elements of the same name are found too. It appends to out without clearing it;
// the reference test relies on this to collect several element names in one list.
void alleNamens(const TemplateNode& node, const std::string& name, std::vector<const TemplateNode*>& out) {
    if (node.getName() == name) {
        out.push_back(&node);
    }
    for (const auto& child : node.getChildren()) {
        alleNamens(*child, name, out);
    }
}

// The same walk into a fresh list. The pointers refer to nodes of the tree passed in and live as
// long as that tree.
std::vector<const TemplateNode*> alle(const TemplateNode& node, const std::string& name) {
    std::vector<const TemplateNode*> out;
    alleNamens(node, name, out);
    return out;
}

// Looks at direct children and takes the first one with that varname. The marker returned for a
// missing variable differs from an empty string, so a comparison with an empty expected text still
// notices that the variable is absent.
std::string textvariable(const TemplateNode& node, const std::string& name) {
    for (const TemplateNode* variable : node.childrenNamed("textvariable")) {
        if (variable->getAttribute("varname") == name) {
            return variable->getAttribute("varstringwert");
        }
    }
    return "<fehlt>";
}

// A condition as "Class" followed by " name=value" for each parameter in document order.
std::string bedingung(const TemplateNode& node) {
    // The class comes first wherever its attribute stands in the element, but the parameters keep
    // their document order. An element with auswerten Bedingung_istFZDoderKEeU and negiert ja
    // gives "Bedingung_istFZDoderKEeU negiert=ja"; the expected strings of the condition test are
    // written in exactly this form.
    std::string text = node.getAttribute("auswerten");
    for (const auto& attribute : node.getAttributes()) {
        if (attribute.first != "auswerten") {
            text += " " + attribute.first + "=" + attribute.second;
        }
    }
    return text;
}

// Keyed by id, so iteration runs in alphabetical and not in document order, and a second template
// with the same id would replace the first without notice. The condition test therefore counts the
// elements separately, and the reference test checks that ids are unique.
std::map<std::string, const TemplateNode*> bedingteVorlagen() {
    std::map<std::string, const TemplateNode*> result;
    for (const TemplateNode* node : kind(vorlage(), "formatvorlagen").childrenNamed("bedingtevorlage")) {
        result[node->getAttribute("id")] = node;
    }
    return result;
}

// One string per alternative, in document order. Order is part of what is compared: two swapped
// conditions make a difference even though the set is the same. An alternative without a bedingung
// element throws through kind().
Texte bedingungen(const TemplateNode& bedingt) {
    Texte result;
    for (const TemplateNode* alternative : kind(bedingt, "alternativen").childrenNamed("alternative")) {
        result.push_back(bedingung(kind(*alternative, "bedingung")));
    }
    return result;
}

// Pins the outer shape of the template: root attributes with their order, then the sequence of the
// children. A new top-level section or another registered class has to be entered here as well.
TEST(Druckvorlage, RootAndTopLevelOrder) {
    const TemplateNode& root = vorlage();
    EXPECT_EQ(root.getName(), "tarqprint");
    EXPECT_EQ(root.getAttributes(),
              (std::vector<std::pair<std::string, std::string>>{{"template", "ust"},
                                                                {"vr-veranlagungszeitraum", "2020"},
                                                                {"vr-datenart", "50"},
                                                                {"vr-label", "2.2"}}));
    Texte namen;
    for (const auto& child : root.getChildren()) {
        namen.push_back(child->getName());
    }
    // Twelve registrations followed by the four sections, sixteen children in all. The names of
    // the twelve are checked in the next test.
    Texte erwartet(12, "registrierklasse");
    for (const char* name : {"konfigurationen", "fixierungen", "laufdaten", "formatvorlagen"}) {
        erwartet.push_back(name);
    }
    EXPECT_EQ(namen, erwartet);

    // The declaration line is checked on the raw file, not on the parsed tree. Because the whole
    // line is compared, a byte order mark in front of it or a carriage return at its end makes the
    // test fail.
    std::ifstream in(TARQ_DRUCKVORLAGE, std::ios::binary);
    std::string ersteZeile;
    std::getline(in, ersteZeile);
    EXPECT_EQ(ersteZeile, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
}

// The element names are what the drawing elements in formatvorlagen are looked up by, as the
// reference test near the end shows. Their order is fixed too.
TEST(Druckvorlage, RegisteredElementClassesInOrder) {
    const auto klassen = vorlage().childrenNamed("registrierklasse");
    EXPECT_EQ(attribute(klassen, "elementname"),
              (Texte{"HaruDruckText", "HaruDruckTextFrei", "HaruDruckZeile", "HaruLaufdatenbereich",
                     "HaruDruckRechteck", "HaruDruckLinie", "HaruDruckTrennlinie", "HaruErstelleDokument",
                     "HaruTabellenZeile", "HaruDruckSpalte", "HaruDruckSpalteDef",
                     "HaruDruckUStBearbeitungshinweis"}));
    for (const TemplateNode* klasse : klassen) {
        // The class name is derived, not listed: HaruDruckText must be registered with the class
        // XMLHaruDruckText. A registration that breaks this pattern fails here.
        EXPECT_EQ(klasse->getAttribute("klassenname"), "XML" + klasse->getAttribute("elementname"));
    }
}

// The two configurations differ in name and client alone; type, components and component variables
// are compared with the same expected values in both passes of the loop.
TEST(Druckvorlage, TwoConfigurationsWithTheSameThreeComponents) {
    const auto konfigurationen = kind(vorlage(), "konfigurationen").childrenNamed("konfiguration");
    // Stops the test on a wrong number, since the comparisons after it describe exactly two
    // configurations.
    ASSERT_EQ(konfigurationen.size(), 2u);
    EXPECT_EQ(attribute(konfigurationen, "name"), (Texte{"swhersteller", "server"}));
    EXPECT_EQ(attribute(konfigurationen, "klienten"), (Texte{"swhersteller", "server"}));
    EXPECT_EQ(attribute(konfigurationen, "typ"), (Texte{"pdf", "pdf"}));
    for (const TemplateNode* konfiguration : konfigurationen) {
        SCOPED_TRACE(konfiguration->getAttribute("name"));
        const auto komponenten = konfiguration->childrenNamed("komponente");
        EXPECT_EQ(attribute(komponenten, "name"),
                  (Texte{"FormatTemplateRenderer", "PropertyPublisherAttendant", "MainIteratorAttendant"}));
        // Name and class are separate things: the component called MainIteratorAttendant is
        // implemented by UStGenericIteratorAttendant. The list in benutzeKomponenten, checked
        // further down, uses the names and not the classes.
        EXPECT_EQ(attribute(komponenten, "klassenname"),
                  (Texte{"FormatTemplateRendererIndexed", "PropertyPublisherAttendant",
                         "UStGenericIteratorAttendant"}));
        ASSERT_EQ(komponenten.size(), 3u);
        // One inner list per component, so the result also shows which component a variable
        // belongs to. The empty third list states that MainIteratorAttendant has no variables; a
        // flat list could not tell that.
        std::vector<Texte> variablen;
        for (const TemplateNode* komponente : komponenten) {
            Texte paare;
            for (const TemplateNode* variable : komponente->childrenNamed("variable")) {
                paare.push_back(variable->getAttribute("varname") + "=" +
                                variable->getAttribute("varstringwert"));
            }
            variablen.push_back(paare);
        }
        EXPECT_EQ(variablen,
                  (std::vector<Texte>{{"benutzeKomponenten=PropertyPublisherAttendant,MainIteratorAttendant"},
                                      {"exportModus=MAPPING"},
                                      {}}));
    }
}

// Covers the single fixation class: the variables it exports, the variables it is given, and the
// fixed texts and field numbers among them.
TEST(Druckvorlage, FixationWithExportListAndClassVariables) {
    const TemplateNode& fixierungen = kind(vorlage(), "fixierungen");
    EXPECT_EQ(fixierungen.getAttribute("typ"), "PDF");
    const auto klassen = fixierungen.childrenNamed("fixierungsklasse");
    ASSERT_EQ(klassen.size(), 1u);
    EXPECT_EQ(klassen[0]->getAttribute("klassenname"), "UStVorbereitung");
    // The adjacent literals form one string, separated by commas without blanks. The attribute is
    // compared as a whole, so an added name, a changed order or a blank after a comma all fail.
    EXPECT_EQ(klassen[0]->getAttribute("exportvariablen"),
              "export.meta.programmversion,steuernummer_oder_ordnungsbegriff_seite1,"
              "steuernummer_oder_ordnungsbegriff_seite1_sb,steuernummer_oder_ordnungsbegriff_seite2ff,"
              "export.steuernamen,export.meta.telenummer,export.meta.copyright,"
              "export.meta.veranlagungszeitraum,export.meta.unterfallart,"
              "export.meta.veranlagungszeitraum.kurzform,export.meta.vorgang,export.meta.finanzamtname,"
              "export.block103031.beschreibung,export.schluesselbereich.herstellerid");

    const auto variablen = klassen[0]->childrenNamed("variable");
    EXPECT_EQ(attribute(variablen, "varname"),
              (Texte{"1030_lang", "1030_kurz", "1030_unterschriftlinie", "1031_lang", "1031_kurz",
                     "feldid.stpfl1.vorname", "feldid.stpfl1.nachname", "prefix.steuernummer",
                     "prefix.ordnungsbegriff", "prefix.programmversion",
                     "schluesselbereich.prefixFuerSteuerIds", "mitwirkung.telefon.feldid",
                     "mitwirkung.telefon.prefixWennNumerisch", "ordnungsbegriff.text.stb_erste_seite_druck",
                     "mitwirkung.berater", "block103031_beschreibung_zusatz"}));
    // The map serves the lookup by name further down. It would hide a repeated name, but the
    // ordered list just compared has already ruled that out.
    std::map<std::string, std::string> werte;
    for (const TemplateNode* variable : variablen) {
        werte[variable->getAttribute("varname")] = variable->getAttribute("varstringwert");
        // rfind with start position 0 is a test for the prefix. The two names beginning with 1031_
        // must carry QOV with the value 1; for the other fourteen the attribute has to read as
        // empty.
        EXPECT_EQ(variable->getAttribute("QOV"),
                  variable->getAttribute("varname").rfind("1031_", 0) == 0 ? "1" : "")
            << variable->getAttribute("varname");
        // Holds for all sixteen variables. For the six that are not in the table below, such as
        // 1030_lang or mitwirkung.berater, this is the only check of their text.
        EXPECT_FALSE(variable->getAttribute("varstringwert").empty()) << variable->getAttribute("varname");
    }
    // Exact values for ten of the sixteen variables. The blanks at the end of prefixes such as
    // "Steuernummer " belong to the value: the number is expected directly behind it, and without
    // the blank both would run together.
    const std::map<std::string, std::string> fest = {
        {"1030_unterschriftlinie", "Datum, eigenhändige Unterschrift des Unternehmers"},
        {"feldid.stpfl1.vorname", "3000902"},
        {"feldid.stpfl1.nachname", "3000901"},
        {"prefix.steuernummer", "Steuernummer "},
        {"prefix.ordnungsbegriff", "Ordnungsbegriff "},
        {"prefix.programmversion", "gedruckt mit VINDEL:"},
        {"schluesselbereich.prefixFuerSteuerIds", "ID: "},
        {"mitwirkung.telefon.feldid", "3002505"},
        {"mitwirkung.telefon.prefixWennNumerisch", "Telefon: "},
        {"ordnungsbegriff.text.stb_erste_seite_druck", "siehe Seite 2 ff."}};
    for (const auto& [name, wert] : fest) {
        // A name missing in the template makes operator[] insert an empty string. No expected
        // value in the table is empty, so that case shows up as a mismatch and does not pass
        // unnoticed.
        EXPECT_EQ(werte[name], wert) << name;
    }
}

// The ordered name list is complete, while exact texts are fixed for a part of the variables only.
// Changing another text, for example k_endeAusdruck, does not affect this test, but adding,
// removing or moving a variable does.
TEST(Druckvorlage, GlobalVariablesInOrder) {
    const auto variablen = kind(kind(vorlage(), "fixierungen"), "globalevariablen").childrenNamed("variable");
    EXPECT_EQ(attribute(variablen, "varname"), (Texte{"k_leer",
                                                      "layout.pdf.zeilenabstand.erstesFeldImBlock",
                                                      "k_druckmodus_hinweis",
                                                      "k_testfall_hinweis",
                                                      "k_spiegelstrich",
                                                      "k_nichtFA_hinweis",
                                                      "k_fuerFA_hinweis",
                                                      "k_endeAusdruck",
                                                      "k_leereSeiteHinweis",
                                                      "k_copyright",
                                                      "k_hinweis_min2seiten",
                                                      "k_datenuebermittlung",
                                                      "k_datenuebermittlung.2",
                                                      "k_veranlagungszeitraum_und_seite",
                                                      "k_finanzamtname",
                                                      "k_telenummer",
                                                      "k_eingangstempel",
                                                      "k_11",
                                                      "k_block103031.titel",
                                                      "k_block103031.titel.sig",
                                                      "k_mfv.texthinzufuegung.1",
                                                      "k_mfv.texthinzufuegung.2",
                                                      "k_block103031.titel1",
                                                      "k_block103031.titel2",
                                                      "k_block103031.titel3",
                                                      "k_block103031.titel4",
                                                      "k_stempelfeld_ueberschrift",
                                                      "k_freizeichnung",
                                                      "k_freizeichnung_unterschrift",
                                                      "k_freizeichnung_unterschriftenlinie",
                                                      "k_freizeichnung_oM_1",
                                                      "k_freizeichnung_oM_2",
                                                      "k_freizeichnung_oM_3",
                                                      "k_freizeichnung_oM_4",
                                                      "k_freizeichnung_oM_unterschriftenlinie",
                                                      "k_freizeichnung_oM_unterschrift",
                                                      "k_seite",
                                                      "k_ausfertigungsdatum",
                                                      "k_ust_kz121"}));
    std::map<std::string, std::string> werte;
    for (const TemplateNode* variable : variablen) {
        werte[variable->getAttribute("varname")] = variable->getAttribute("varstringwert");
    }
    // The doubled backslash in the source is one backslash in the template. Placeholders beginning
    // with haru thus stand there as \${haru.seitennummer}, while those beginning with export have
    // no backslash. The difference is part of the expected text and must survive edits;
    // k_veranlagungszeitraum_und_seite contains both kinds in one value.
    const std::map<std::string, std::string> fest = {
        {"k_leer", " "},
        {"layout.pdf.zeilenabstand.erstesFeldImBlock", "2"},
        {"k_druckmodus_hinweis", "${export.druckmodus.hinweis}"},
        {"k_testfall_hinweis", "*** Testfall ***"},
        {"k_nichtFA_hinweis", "Ausdruck - nicht für das Finanzamt -"},
        {"k_fuerFA_hinweis", "Ein Ausdruck ist für das Finanzamt bestimmt!"},
        {"k_copyright", "${export.meta.copyright} "},
        {"k_datenuebermittlung", "Datenübermittlung ${export.meta.datenuebermittlung.datum} "
                                 "${export.meta.datenuebermittlung.zeit} Uhr"},
        {"k_veranlagungszeitraum_und_seite",
         "${export.meta.veranlagungszeitraum} Seite \\${haru.seitennummer} von \\${haru.seitengesamt}"},
        {"k_finanzamtname", "Finanzamt ${export.meta.finanzamtname}"},
        {"k_telenummer", "Telenummer: ${export.meta.telenummer}"},
        {"k_seite", "Seite \\${haru.seitennummer} von \\${haru.seitengesamt}"},
        {"k_ausfertigungsdatum", "Datum der Ausfertigung: ${export.meta.ausfertigungsdatum}"},
        {"k_ust_kz121", "121"}};
    for (const auto& [name, wert] : fest) {
        EXPECT_EQ(werte[name], wert) << name;
    }
}

// Takes the outputs that are direct children of fixierungen, twenty in number, in their fixed
// order. Whether the names lead to existing templates is left to the reference test.
TEST(Druckvorlage, PageFrameOutputsInOrder) {
    const auto ausgaben = kind(vorlage(), "fixierungen").childrenNamed("ausgabe");
    EXPECT_EQ(attribute(ausgaben, "vorlageRef"), (Texte{"vorlage_nichtFA_hinweis",
                                                        "vorlage_komperkl_seite1_schluesselbereich",
                                                        "Datenuebermittlung_Eingangsstempel",
                                                        "Datenuebermittlung_Schluesselbereich",
                                                        "vorlage_telenummer",
                                                        "vorlage_seitenraender",
                                                        "vorlage_entwurfsmarkierung",
                                                        "vorlage_copyright_fusstext_version",
                                                        "vorlage_steuernummer_oder_ordnungsbegriff",
                                                        "vorlage_Testfall_hinweis",
                                                        "vorlage_kopfzeile_seitenzahlen",
                                                        "vorlage_leereSeiteHinweis",
                                                        "vorlage_unterschrift",
                                                        "vorlage_unterschriftlinie",
                                                        "vorlage_kopfzeile_links",
                                                        "vorlage_ust_seite1_eingangsstempel_kz121",
                                                        "vorlage_ust_hinweistexte_unten",
                                                        "vorlage_block1030_31",
                                                        "vorlage_block1040",
                                                        "vorlage_hashcode"}));
    // Collects the variables of all outputs, not just those of the two expected ones. The
    // comparison therefore also states that the other eighteen outputs have none.
    Texte mitSeiten;
    for (const TemplateNode* ausgabe : ausgaben) {
        for (const TemplateNode* variable : ausgabe->childrenNamed("variable")) {
            mitSeiten.push_back(ausgabe->getAttribute("vorlageRef") + " " +
                                variable->getAttribute("varname") + "=" +
                                variable->getAttribute("varstringwert"));
        }
    }
    EXPECT_EQ(mitSeiten,
              (Texte{"vorlage_telenummer druckbereich=1-", "vorlage_kopfzeile_links druckbereich=1-"}));

    // Searched at any depth below formatvorlagen, since the element sits inside a template.
    // Exactly one may exist, as it sets the margins; the size is asserted first because the next
    // check reads element 0.
    const auto bereich = alle(kind(vorlage(), "formatvorlagen"), "HaruLaufdatenbereich");
    ASSERT_EQ(bereich.size(), 1u);
    EXPECT_EQ(bereich[0]->getAttributes(),
              (std::vector<std::pair<std::string, std::string>>{{"randOben", "25"},
                                                                {"randUnten", "25"},
                                                                {"randLinks", "10"},
                                                                {"randRechts", "10"},
                                                                {"duplexVerschiebung", "15"}}));
}

// The level-2 blocks of the forms with the Kennzahlen (last path segments) of their fields.
struct Block2 {
    // Name of the form. It must equal the first segment of the field paths in the block, so USt2A
    // goes with paths beginning with /USt2A/.
    std::string vordruck;
    // Unique within one form only: 1010 occurs in USt2A, UN and FV. A block is identified by form
    // and name together.
    std::string name;
    // All fields below the block in document order, including those in deeper blocks and in
    // repeated rows. The numbers do not ascend, for instance 3001205 is followed by 3001201 in
    // block 1020, so the list must not be sorted.
    Texte kennzahlen;
};

// The expected form layout, written out by hand and not derived from the template, so that it can
// disagree with it. Its order is the document order of the blocks, because the test compares entry
// by entry. Anyone moving, adding or removing a field in the template changes this list and the
// totals at the end of the test.
const std::vector<Block2>& bloeckeEbene2() {
    static const std::vector<Block2> bloecke = {
        {"USt2A", "1010", {"3000601"}},
        {"USt2A", "1020", {"3000901", "3000902", "3001001", "3001101", "3001203", "3001204", "3001205",
                           "3001201", "3001403", "3001404", "3001202", "3001301", "3001402", "3001801",
                           "3001401", "3001501", "3002203", "3001701", "3002201", "3002202"}},
        {"USt2A", "1040", {"3002301", "3002401"}},
        {"USt2A", "1050", {"3003303", "3003304", "3003405", "3003406", "3003505", "3003506", "3004401",
                           "3004402", "3003703", "3003704", "3003803", "3003804", "3005001", "3005002",
                           "3005201", "3005301", "3005302", "3005003", "3005004", "3005701", "3005702",
                           "3005801", "3102901", "3102801", "3005901", "3006001"}},
        {"USt2A",
         "1060",
         {"3103301", "3103401", "3103501", "3103801", "3103901", "3103902", "3104001", "3104101", "3104201",
          "3104401", "3104501", "3104502", "3104601", "3104901", "3104902"}},
        {"USt2A",
         "1070",
         {"3100901", "3100902", "3100903", "3101301", "3101302", "3101303", "3101304", "3101401", "3101402",
          "3101501"}},
        {"USt2A", "1080", {"3102804", "3102805", "3102904"}},
        {"USt2A",
         "1090",
         {"3101801", "3101701", "3101702", "3102301", "3102302", "3102303", "3102304", "3102401"}},
        {"USt2A", "1100", {"3102205", "3102206", "3102307", "3102308", "3102503", "3102504", "3102601"}},
        {"USt2A",
         "1120",
         {"3105201", "3105301", "3105501", "3105601", "3105101", "3105102", "3105602", "3105702", "3105801",
          "3105901", "3106001"}},
        {"USt2A",
         "1130",
         {"3006201", "3006301", "3006401", "3006503", "3006502", "3006501", "3006601", "3006701", "3006801",
          "3006901"}},
        {"USt2A", "1140", {"3007301", "3007401", "3007402", "3007403", "3007404", "3007405", "3007406",
                           "3007601", "3008501", "3008601", "3007801", "3007802", "3007803", "3007901",
                           "3008001", "3008202", "3008401", "3008402", "3008701", "3008702", "3008801",
                           "3008802", "3008803", "3008804", "3008901", "3008902"}},
        {"USt2A",
         "1150",
         {"3009201", "3009401", "3009602", "3009501", "3009502", "3009801", "3009901", "3010001", "3010201",
          "3009701", "3010301", "3010401", "3010501", "3010601", "3010602", "3011101", "3011301", "3011401"}},
        {"UN",
         "1010",
         {"3201001", "3201002", "3200901", "3200902", "3200904", "3200905", "3201301", "3201401", "3201501",
          "3201601", "3201302", "3201303", "3201304", "3201402", "3201503", "3201504", "3201602", "3201502",
          "3201701"}},
        {"UN", "1020", {"3201101"}},
        {"UN", "1030", {"3201902", "3202002", "3202102"}},
        {"UN", "1040", {"3201901", "3202901", "3202902", "3202903", "3202904", "3202905"}},
        {"FV", "1010", {"3300201", "3300202", "3300203", "3300204", "3300301"}},
    };
    return bloecke;
}

// "/USt2A/Mitwirk/Bearb/3002501" gives "3002501". Without a slash rfind returns npos, adding 1
// wraps to 0, and the whole string comes back unchanged.
std::string letzterTeil(const std::string& pfad) {
    return pfad.substr(pfad.rfind('/') + 1);
}

// Reads the forms into the same structure as the expected list and compares the two position by
// position. Four forms are expected, three with fields and the empty Vorsatzdat.
TEST(Druckvorlage, FormsAndLevelTwoBlocksWithTheirFields) {
    const auto vordrucke = kind(vorlage(), "laufdaten").childrenNamed("vordruck");
    EXPECT_EQ(attribute(vordrucke, "name"), (Texte{"USt2A", "UN", "FV", "Vorsatzdat"}));
    EXPECT_EQ(attribute(vordrucke, "vorlageRef"), Texte(4, "neuerVordruck"));
    ASSERT_EQ(vordrucke.size(), 4u);
    EXPECT_TRUE(vordrucke[3]->getChildren().empty());

    std::vector<Block2> gefunden;
    std::map<std::string, std::size_t> felderJeVordruck;
    for (const TemplateNode* vordruck : vordrucke) {
        const auto kopf = vordruck->childrenNamed("block");
        // Vorsatzdat was checked to be empty above. It has to be skipped before the next
        // assertion, which demands exactly one level-1 block per form.
        if (vordruck->getAttribute("name") == "Vorsatzdat") {
            continue;
        }
        ASSERT_EQ(kopf.size(), 1u);
        EXPECT_EQ(kopf[0]->getAttribute("name"), "1");
        EXPECT_EQ(kopf[0]->getAttribute("vorlageRef"), "blockEbene_1");
        for (const TemplateNode* block : kopf[0]->childrenNamed("block")) {
            Block2 eintrag{vordruck->getAttribute("name"), block->getAttribute("name"), {}};
            // The search runs over all depths, so a field in a level-4 block is credited to the
            // level-2 block above it.
            for (const TemplateNode* feld : alle(*block, "feld")) {
                // The path and the position in the tree both name the form. This catches a field
                // that was placed under the wrong form but kept its path.
                EXPECT_EQ(feld->getAttribute("id").rfind("/" + eintrag.vordruck + "/", 0), 0u)
                    << feld->getAttribute("id");
                eintrag.kennzahlen.push_back(letzterTeil(feld->getAttribute("id")));
            }
            felderJeVordruck[eintrag.vordruck] += eintrag.kennzahlen.size();
            gefunden.push_back(eintrag);
        }
    }
    // Both lists are read with the same index in the loop, so different lengths must end the test
    // here; otherwise the loop could run past the end of the expected list.
    ASSERT_EQ(gefunden.size(), bloeckeEbene2().size());
    for (std::size_t i = 0; i < gefunden.size(); ++i) {
        SCOPED_TRACE(gefunden[i].vordruck + " " + gefunden[i].name);
        EXPECT_EQ(gefunden[i].vordruck, bloeckeEbene2()[i].vordruck);
        EXPECT_EQ(gefunden[i].name, bloeckeEbene2()[i].name);
        EXPECT_EQ(gefunden[i].kennzahlen, bloeckeEbene2()[i].kennzahlen);
    }
    // Sums to 191 fields, the same number the comparison with the field table expects at the end
    // of the file. The two totals have to be changed together.
    EXPECT_EQ(felderJeVordruck, (std::map<std::string, std::size_t>{{"USt2A", 157}, {"UN", 29}, {"FV", 5}}));
}

// Every block (and repeated block) is named after its parent plus three digits, draws the hook of
// its depth and carries a unique number.
void pruefeBlockbaum(const TemplateNode& node, const std::string& eltern, int tiefe,
                     std::set<std::string>& uids, int& tiefste) {
    // Works recursively: eltern is the name of the enclosing block, tiefe its level, 0 outside any
    // block. uids and tiefste are passed by reference and collect over the whole tree, which is
    // why the caller creates them once and reads tiefste after the walk.
    for (const auto& child : node.getChildren()) {
        const bool block = child->getName() == "block" || child->getName() == "mehrfachblock";
        // Other elements are walked through with parent and depth unchanged. Depth thus counts
        // nested blocks and not XML levels, and a block directly inside a vordruck is on level 1.
        if (!block) {
            pruefeBlockbaum(*child, eltern, tiefe, uids, tiefste);
            continue;
        }
        const std::string name = child->getAttribute("name");
        SCOPED_TRACE(name);
        const int ebene = tiefe + 1;
        tiefste = std::max(tiefste, ebene);
        if (ebene == 1) {
            EXPECT_EQ(name, "1");
        } else if (ebene == 2) {
            // Level 2 is checked for its length alone. Its names do not follow the rule of parent
            // plus three digits, as the parent is simply called 1.
            EXPECT_EQ(name.size(), 4u);
        } else {
            // From level 3 on the name grows by three characters and begins with the parent's
            // name: below 1010 a block may be called 1010010, but not 1020010.
            EXPECT_EQ(name.size(), eltern.size() + 3);
            EXPECT_EQ(name.rfind(eltern, 0), 0u);
        }
        EXPECT_EQ(child->getAttribute("vorlageRef"), "blockEbene_" + std::to_string(ebene));
        const std::string uid = child->getAttribute("uid");
        EXPECT_FALSE(uid.empty());
        // The search also returns npos for an empty string, so the check for a non-empty uid
        // before it is needed as well.
        EXPECT_EQ(uid.find_first_not_of("0123456789"), std::string::npos);
        // insert reports false for a value already seen. As the set is shared by the whole walk, a
        // uid may not recur even in another form.
        EXPECT_TRUE(uids.insert(uid).second) << "uid " << uid;
        // A repeated block keeps its heading in a differently named element than a plain block. In
        // both cases the first such child must refer to the heading template of the level, for
        // example blockEbene_3_ueberschrift.
        const auto kopf =
            child->childrenNamed(child->getName() == "block" ? "statischerinhalt" : "statischerinhaltmzi");
        // Guards the access to element 0. On failure the macro leaves just this call: the block's
        // subtree and its remaining siblings go unchecked, while the calls further up carry on.
        ASSERT_FALSE(kopf.empty());
        EXPECT_EQ(kopf[0]->getAttribute("vorlageRef"),
                  "blockEbene_" + std::to_string(ebene) + "_ueberschrift");
        // Below level 1 an empty parent name is handed down. It is not used for a comparison,
        // because level 2 checks the length only; from level 2 on the real name is passed.
        pruefeBlockbaum(*child, ebene == 1 ? std::string() : name, ebene, uids, tiefste);
    }
}

// Runs the block walk over all forms and then looks at the two repeating constructions of the
// template, one mzi and one mehrfachblock.
TEST(Druckvorlage, BlockNamesDepthsAndRepeatingGroups) {
    std::set<std::string> uids;
    int tiefste = 0;
    pruefeBlockbaum(kind(vorlage(), "laufdaten"), std::string(), 0, uids, tiefste);
    // The walk must reach level 4 and go no deeper. The template list further down has hooks up to
    // level 8, so the deeper ones are not used by the present forms.
    EXPECT_EQ(tiefste, 4);

    const auto mzis = alle(vorlage(), "mzi");
    ASSERT_EQ(mzis.size(), 1u);
    EXPECT_EQ(mzis[0]->getAttribute("max"), "99");
    // The attribute has to match the number of field children, which are the six listed just
    // below. Adding a field to the row means changing both.
    EXPECT_EQ(mzis[0]->getAttribute("felderanzahl"), "6");
    EXPECT_EQ(mzis[0]->getAttribute("vorlageRef"), "neuerMzi");
    Texte zeilenfelder;
    for (const TemplateNode* feld : mzis[0]->childrenNamed("feld")) {
        zeilenfelder.push_back(letzterTeil(feld->getAttribute("id")));
    }
    EXPECT_EQ(zeilenfelder, (Texte{"3007401", "3007402", "3007403", "3007404", "3007405", "3007406"}));

    const auto mehrfach = alle(vorlage(), "mehrfachblock");
    ASSERT_EQ(mehrfach.size(), 1u);
    // This block belongs to form FV and repeats four of its five fields; 3300301 lies outside the
    // repetition.
    EXPECT_EQ(mehrfach[0]->getAttribute("name"), "1010010");
    Texte wiederholt;
    for (const TemplateNode* feld : mehrfach[0]->childrenNamed("feld")) {
        wiederholt.push_back(letzterTeil(feld->getAttribute("id")));
    }
    EXPECT_EQ(wiederholt, (Texte{"3300201", "3300202", "3300203", "3300204"}));
    // The heading of each repetition is stored ready-made: index 1 carries "1. Unternehmer", index
    // 99 "99. Unternehmer". The position counts from 0 and the attribute wert from 1, hence the i
    // + 1 in both comparisons.
    const auto indizes = kind(*mehrfach[0], "statischerinhaltmzi").childrenNamed("index");
    ASSERT_EQ(indizes.size(), 99u);
    for (std::size_t i = 0; i < indizes.size(); ++i) {
        EXPECT_EQ(indizes[i]->getAttribute("wert"), std::to_string(i + 1));
        EXPECT_EQ(textvariable(*indizes[i], "block.text"), std::to_string(i + 1) + ". Unternehmer");
    }
}

// The triggers follow the forms and name the templates to be drawn after them, so their order is
// the order of the closing parts. The expected list has 1 + 8 + 13 = 22 entries.
TEST(Druckvorlage, TriggersInOrder) {
    const auto trigger = kind(vorlage(), "laufdaten").childrenNamed("vorlagentrigger");
    Texte erwartet = {"erzwingeSeitenumbruchBeiFZD"};
    // Eight numbered triggers, 0 to 7. Number 0 stands apart in the condition test: it depends on
    // the document type condition, while 1 to 7 each depend on a variable with their own number.
    for (int i = 0; i <= 7; ++i) {
        erwartet.push_back("block103031.beschreibung." + std::to_string(i));
    }
    for (const char* name :
         {"mitwirkung.ueberschrift", "mitwirkung.nachname", "mitwirkung.vorname", "mitwirkung.strasse",
          "mitwirkung.ort", "mitwirkung.freitext", "mitwirkung.telefon", "mitwirkung.bearbeiterk",
          "mitwirkung.mandantennummer", "mitwirkung.mitwirkung", "UStBearbeitungshinweis",
          "Datenuebermittlung_Ende", "Ende_des_Ausdrucks"}) {
        erwartet.push_back(name);
    }
    EXPECT_EQ(attribute(trigger, "vorlageRef"), erwartet);
    Texte namen;
    for (const TemplateNode* t : trigger) {
        // Asks for the presence of the attribute and not for its text, so a name that is present
        // but empty would also enter the list and fail the comparison. Three triggers carry a
        // name.
        if (t->findAttribute("name") != nullptr) {
            namen.push_back(t->getAttribute("vorlageRef") + "=" + t->getAttribute("name"));
        }
    }
    EXPECT_EQ(namen, (Texte{"UStBearbeitungshinweis=Bearbeitungshinweis",
                            "Datenuebermittlung_Ende=DatenuebermittlungsZeile",
                            "Ende_des_Ausdrucks=EndeDesAusdrucksZeile"}));
    // Nothing but the forms and the triggers, forms first.
    Texte folge;
    for (const auto& child : kind(vorlage(), "laufdaten").getChildren()) {
        folge.push_back(child->getName());
    }
    // Four forms and then 22 triggers, matching the length of the trigger list above. A trigger
    // between two forms or an element of another kind breaks the sequence.
    Texte erwarteteFolge(4, "vordruck");
    erwarteteFolge.insert(erwarteteFolge.end(), 22, "vorlagentrigger");
    EXPECT_EQ(folge, erwarteteFolge);
}

// Unconditional templates, which are the direct vorlage children of formatvorlagen. Those inside
// the alternatives of a conditional template are not counted here.
TEST(Druckvorlage, PlainTemplatesInOrderAndEmptyHooks) {
    const auto plain = kind(vorlage(), "formatvorlagen").childrenNamed("vorlage");
    Texte erwartet = {"vorlage_seitenraender",
                      "vorlage_entwurfsmarkierung",
                      "vorlage_copyright_fusstext_version",
                      "vorlage_leereSeiteHinweis",
                      "vorlage_steuernamen_kopfzeile",
                      "vorlage_ust_hinweistexte_unten",
                      "neuerMzi",
                      "neuerUntersachbereich",
                      "trennlinie",
                      "Ende_des_Ausdrucks",
                      "neuerVordruck",
                      "blockEbene_1",
                      "blockEbene_2",
                      "blockEbene_2_Seite2",
                      "blockEbene_3",
                      "blockEbene_3_Seite2"};
    for (int i = 4; i <= 8; ++i) {
        erwartet.push_back("blockEbene_" + std::to_string(i));
    }
    for (const char* id :
         {"aufzaehlungEbene_4", "blockEbene_1_ueberschrift", "blockEbene_1_neueSeite_ueberschrift",
          "blockEbene_1_ESt1A_ueberschrift", "blockEbene_1_GewSt1A_ueberschrift", "blockEbene_2_ueberschrift",
          "blockEbene_2_Seite2_ueberschrift", "blockEbene_3_ueberschrift",
          "blockEbene_3_Seite2_ueberschrift"}) {
        erwartet.push_back(id);
    }
    for (int i = 4; i <= 8; ++i) {
        erwartet.push_back("blockEbene_" + std::to_string(i) + "_ueberschrift");
    }
    for (const char* id : {"erlaeuternderText", "aufzaehlungspunktEbene_4", "spaltenformat_1",
                           "spaltenformat_1_xfeld_erklaerungsart", "spaltenformat_2", "spaltenformat_2_links",
                           "spaltenformat_2_xfeld", "spaltenformat_2_xfeld_fett", "spaltenformat_2_feld20",
                           "spaltenformat_2_ust", "spaltenformat_4", "spaltenformat_4_links", "leerzeile",
                           "vorlage_hashcode"}) {
        erwartet.push_back(id);
    }
    EXPECT_EQ(attribute(plain, "id"), erwartet);

    // Templates without content draw nothing themselves, but have to exist: forms, blocks and the
    // repeated row refer to names such as neuerVordruck, blockEbene_1 and neuerMzi, and the
    // reference test demands a target for each reference. Giving one of them content means taking
    // it out of this list.
    Texte leer;
    for (const TemplateNode* node : plain) {
        if (node->getChildren().empty()) {
            leer.push_back(node->getAttribute("id"));
        }
    }
    EXPECT_EQ(leer,
              (Texte{"neuerMzi", "neuerUntersachbereich", "neuerVordruck", "blockEbene_1", "blockEbene_2",
                     "blockEbene_2_Seite2", "blockEbene_3", "blockEbene_3_Seite2", "blockEbene_4",
                     "blockEbene_5", "blockEbene_6", "blockEbene_7", "blockEbene_8", "aufzaehlungEbene_4"}));
}

// Builds the expected conditions for each conditional template, compares them with the template
// and finally counts them by origin. Ids that share the same conditions are filled in by loops to
// keep the table short.
TEST(Druckvorlage, ConditionalTemplatesAndTheirConditions) {
    const std::string fzd = "Bedingung_istFZDoderKEeU";
    const std::string ke = "Bedingung_istFZDoderKEeU negiert=ja";
    // The two lambdas produce the text form of bedingung(), with the parameters in the order in
    // which the template writes them. Swapping varname and varstringwert in the template would
    // already fail.
    const auto gesetzt = [](const std::string& name) { return "Bedingung_istGesetzt varname=" + name; };
    const auto wert = [](const std::string& name, const std::string& w) {
        return "Bedingung_variablenWert varname=" + name + " varstringwert=" + w;
    };
    // Lists the conditions in the order of the alternatives, leaving out the closing
    // Bedingung_istWahr, which the loop below checks and removes. In spaltenformat_3_links the
    // test for a length above 400 comes before Bedingung_hatUSB.
    std::map<std::string, Texte> erwartet = {
        {"spaltenformat_3", {"Bedingung_hatUSB"}},
        {"spaltenformat_3_links",
         {"Bedingung_arithmetisch wert1=${feld.wert.laenge} operation=groesser wert2=400",
          "Bedingung_hatUSB"}},
        {"spaltenformat_2_4", {"Bedingung_hatMZI_1"}},
        {"spaltenformat_2_4_links", {"Bedingung_hatMZI_1"}},
        {"spaltenformat_5_7", {"Bedingung_hatKennzahl_istErstesFeld"}},
        {"spaltenformat_5_7_links", {"Bedingung_hatKennzahl_istErstesFeld"}},
        {"vorlage_nichtFA_hinweis", {"Bedingung_nichtFuerFABestimmt"}},
        {"Datenuebermittlung_Eingangsstempel", {fzd, "Bedingung_mitSendAuthVersendet"}},
        {"Datenuebermittlung_Schluesselbereich", {fzd, gesetzt("export.meta.datenuebermittlung.datum")}},
        {"vorlage_kopfzeile_seitenzahlen",
         {fzd, wert("export.meta.unterfallart", "10"), gesetzt("k_veranlagungszeitraum_und_seite")}},
        {"vorlage_unterschrift", {fzd, wert("export.steuerfall.istSigniert", "nein")}},
        {"vorlage_unterschriftlinie", {fzd, wert("export.steuerfall.istSigniert", "nein")}},
        {"vorlage_steuernummer_oder_ordnungsbegriff",
         {gesetzt("steuernummer_oder_ordnungsbegriff_seite2ff"), gesetzt("export.steuernummer")}},
        {"vorlage_Testfall_hinweis", {wert("export.steuerfall.istTestfall", "ja")}},
        {"vorlage_telenummer",
         {wert("export.steuerfall.istSigniert", "ja"), wert("export.druckmodus", "PREVIEW") + " negiert=ja"}},
        {"steuerberaterSeite2Absicherung", {gesetzt("export.min2seiten")}},
        {"Datenuebermittlung_Ende", {gesetzt("export.meta.datenuebermittlung.datum")}},
        {"UStBearbeitungshinweis", {wert("export.dokument.typ", "KE")}},
        {"mitwirkung.ueberschrift", {gesetzt("export.mitwirkung.ende")}},
        {"mitwirkung.telefon",
         {gesetzt("export.mitwirkung.aufbereiteteTelefonNr.ende"),
          gesetzt("export.mitwirkung.telefon.ende")}},
        {"mitwirkung.mitwirkung",
         {wert("export.dokument.typ", "FZD"), wert("export.dokument.typ", "FZDoMStB")}},
    };
    // From here on operator[] adds entries. An id listed in two places would overwrite the earlier
    // entry silently; the size check after the loops is what reveals it.
    for (const char* id : {"spaltenformat_2_3_5", "spaltenformat_2_3_5_links", "spaltenformat_2_4_6_est",
                           "spaltenformat_2_4_6_est_links", "spaltenformat_2_4_6_est_kz_links",
                           "spaltenformat_3_4_6", "spaltenformat_3_4_6_links"}) {
        erwartet[id] = {"Bedingung_hatKennzahl_istSachbereichswechsel",
                        "Bedingung_hatKennzahl_keinSachbereichswechsel"};
    }
    for (const char* id :
         {"spaltenformat_3_5", "spaltenformat_3_5_links", "spaltenformat_3_5_ust",
          "spaltenformat_3_5_ust_links", "spaltenformat_4_6_est", "spaltenformat_4_6_est_links",
          "spaltenformat_4_6_est_kz_links", "spaltenformat_5_7_kz_links"}) {
        erwartet[id] = {"Bedingung_hatMZI_1_istSachbereichswechsel"};
    }
    for (const char* id : {"spaltenformat_4_6", "spaltenformat_4_6_links"}) {
        erwartet[id] = {"Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel", "Bedingung_hatUSB",
                        "Bedingung_hatMZI_1_istSachbereichswechsel"};
    }
    for (const char* id :
         {"spaltenformat_3_5_7", "spaltenformat_3_5_7_links", "spaltenformat_3_5_7_kz_links"}) {
        erwartet[id] = {"Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel", "Bedingung_hatUSB_hatKennzahl",
                        "Bedingung_hatUSB", "Bedingung_hatKennzahl_istSachbereichswechsel",
                        "Bedingung_hatKennzahl_keinSachbereichswechsel"};
    }
    for (const char* id :
         {"Authentifizierungshinweis", "AuthentifizierungshinweisFortsetzung", "erzwingeSeitenumbruchBeiFZD",
          "block103031.beschreibung.0", "vorlage_kopfzeile_links"}) {
        erwartet[id] = {fzd};
    }
    for (const char* id :
         {"vorlage_komperkl_seite1_schluesselbereich", "vorlage_ust_seite1_eingangsstempel_kz121",
          "vorlage_block1030_31", "vorlage_block1040"}) {
        // The same condition class as in the group before, but negated, so these four page 1 parts
        // apply exactly where the condition of that group does not hold.
        erwartet[id] = {ke};
    }
    for (const char* name :
         {"nachname", "vorname", "strasse", "ort", "freitext", "bearbeiterk", "mandantennummer"}) {
        erwartet[std::string("mitwirkung.") + name] = {
            gesetzt(std::string("export.mitwirkung.") + name + ".ende")};
    }
    for (int i = 1; i <= 7; ++i) {
        const std::string nummer = std::to_string(i);
        erwartet["block103031.beschreibung." + nummer] = {
            gesetzt("export.block103031.beschreibung." + nummer)};
    }
    // 21 entries from the table and 43 from the loops. It checks the test's own data, before the
    // template is looked at.
    ASSERT_EQ(erwartet.size(), 64u);

    const auto bedingt = bedingteVorlagen();
    // Counts the elements and not the map, in which duplicates would vanish. Together with the
    // lookup of each id below and the unique ids of the reference test, this shows that template
    // and table contain the same 64 ids.
    EXPECT_EQ(kind(vorlage(), "formatvorlagen").childrenNamed("bedingtevorlage").size(), 64u);
    std::size_t spaltenformate = 0;
    std::size_t modul = 0;
    std::size_t host = 0;
    // Conditions provided by the print framework. Whatever is not in this set is counted as
    // belonging to the module, so a new framework condition has to be added here or it ends up in
    // the wrong total.
    const std::set<std::string> hostBedingungen = {"Bedingung_istWahr", "Bedingung_istGesetzt",
                                                   "Bedingung_variablenWert", "Bedingung_arithmetisch"};
    for (const auto& [id, node] : bedingt) {
        SCOPED_TRACE(id);
        spaltenformate += id.rfind("spaltenformat_", 0) == 0 ? 1u : 0u;
        Texte liste = bedingungen(*node);
        ASSERT_FALSE(liste.empty());
        // The last alternative must be the unconditional one, so there is a result when none of
        // the others applies.
        EXPECT_EQ(liste.back(), "Bedingung_istWahr");
        // Cuts the class name off at the first blank. Without parameters find returns npos and
        // substr keeps the whole string. The loop runs before the closing condition is removed, so
        // those 64 entries are included in the framework's count.
        for (const std::string& b : liste) {
            (hostBedingungen.count(b.substr(0, b.find(' '))) != 0 ? host : modul) += 1;
        }
        liste.pop_back();
        const auto soll = erwartet.find(id);
        // Must end the test on an unknown id, because the next line reads through the iterator.
        ASSERT_NE(soll, erwartet.end());
        EXPECT_EQ(liste, soll->second);
        for (const TemplateNode* alternative : kind(*node, "alternativen").childrenNamed("alternative")) {
            // The reference test takes the first vorlage of each alternative, so a second one
            // would escape it; here it is excluded.
            EXPECT_EQ(alternative->childrenNamed("vorlage").size(), 1u);
        }
    }
    EXPECT_EQ(spaltenformate, 26u);
    EXPECT_EQ(modul, 65u);
    // 97 framework conditions are the 64 closing ones plus 33 others. The 65 of the module are the
    // uses of its condition classes, not the number of different classes.
    EXPECT_EQ(host, 97u);
}

// Every template named anywhere exists, and every drawing element is one of the registered ones.
TEST(Druckvorlage, EveryReferenceResolvesAndEveryElementIsRegistered) {
    // Plain and conditional templates share one set of names, since a reference does not say which
    // kind it means. An id used in both groups fails at the insert.
    std::set<std::string> ids;
    for (const auto& child : kind(vorlage(), "formatvorlagen").getChildren()) {
        EXPECT_TRUE(ids.insert(child->getAttribute("id")).second) << child->getAttribute("id");
    }
    // Collects all referring nodes first and checks them in one loop. Outputs are searched in the
    // whole tree, the form elements below laufdaten only. An element of these kinds without
    // vorlageRef fails too, because its empty name is no id.
    std::vector<const TemplateNode*> verweise;
    alleNamens(vorlage(), "ausgabe", verweise);
    for (const char* name : {"vordruck", "block", "mehrfachblock", "statischerinhalt", "statischerinhaltmzi",
                             "feld", "mzi", "vorlagentrigger"}) {
        alleNamens(kind(vorlage(), "laufdaten"), name, verweise);
    }
    // The inner vorlage of an alternative may either refer to another template or hold its own
    // content, so only nodes that carry the attribute are added.
    for (const TemplateNode* node : alle(kind(vorlage(), "formatvorlagen"), "vorlage")) {
        if (node->findAttribute("vorlageRef") != nullptr) {
            verweise.push_back(node);
        }
    }
    for (const TemplateNode* node : verweise) {
        EXPECT_EQ(ids.count(node->getAttribute("vorlageRef")), 1u)
            << node->getName() << " (Zeile " << node->getLine() << ") -> "
            << node->getAttribute("vorlageRef");
    }

    std::set<std::string> registriert;
    for (const TemplateNode* klasse : vorlage().childrenNamed("registrierklasse")) {
        registriert.insert(klasse->getAttribute("elementname"));
    }
    // Gathers the places where drawing content can stand: the plain templates themselves and the
    // one vorlage inside each alternative. An alternative that merely refers elsewhere has no
    // children and adds nothing to the check.
    std::vector<const TemplateNode*> inhalte;
    for (const auto& child : kind(vorlage(), "formatvorlagen").getChildren()) {
        if (child->getName() == "vorlage") {
            inhalte.push_back(child.get());
        }
    }
    for (const TemplateNode* node : alle(kind(vorlage(), "formatvorlagen"), "alternative")) {
        inhalte.push_back(&kind(*node, "vorlage"));
    }
    std::size_t hinweisboxen = 0;
    for (const TemplateNode* inhalt : inhalte) {
        std::vector<const TemplateNode*> elemente;
        for (const auto& element : inhalt->getChildren()) {
            // Adds the element itself and any nested element of the same name; the inner loop then
            // adds the direct children, such as the columns of a table row. These are the elements
            // that must be registered.
            alleNamens(*element, element->getName(), elemente);
            for (const auto& zelle : element->getChildren()) {
                elemente.push_back(zelle.get());
            }
        }
        for (const TemplateNode* element : elemente) {
            EXPECT_EQ(registriert.count(element->getName()), 1u)
                << element->getName() << " (Zeile " << element->getLine() << ")";
            hinweisboxen += element->getName() == "HaruDruckUStBearbeitungshinweis" ? 1u : 0u;
        }
    }
    // Counted over the gathered template contents, whereas the search below covers the whole tree.
    // Both giving 1 means that the box exists once and stands inside a template.
    EXPECT_EQ(hinweisboxen, 1u);
    const auto box = alle(vorlage(), "HaruDruckUStBearbeitungshinweis");
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0]->getAttribute("xpos"), "13");
    EXPECT_EQ(box[0]->getAttribute("titel"), "Bearbeitungshinweis");
    // The same wording is looked for in the text of the printed PDF by the end-to-end test, so a
    // change here has to be made there as well.
    EXPECT_EQ(box[0]->getAttribute("vermerk"), "Kontrollzahl und/oder Datenerfassungsvermerk");
    EXPECT_EQ(box[0]->getAttribute("breitevermerk"), "50");
}

// The module's field table by path.
std::map<std::string, const vindelrules_39_0::MetaFeldDaten*> feldtabelle() {
    // The pointers lead into the module's own tables and nothing is copied. If a path occurred
    // twice, the later entry would win.
    std::map<std::string, const vindelrules_39_0::MetaFeldDaten*> result;
    // Two nested lists, both without a stored length: the outer one ends with a null pointer, each
    // table with an entry whose pfad is null. The end must be recognised before pfad is used as a
    // key, because a std::string cannot be built from a null pointer.
    for (const vindelrules_39_0::MetaFeldDaten* const* tabelle = tarq_50_2020::feldTabellen();
         *tabelle != nullptr; ++tabelle) {
        for (const vindelrules_39_0::MetaFeldDaten* feld = *tabelle; feld->pfad != nullptr; ++feld) {
            result[feld->pfad] = feld;
        }
    }
    return result;
}

// The column format that follows from a field's format type and its Kennzahl (the generator's rule).
std::string spaltenformat(const vindelrules_39_0::MetaFeldDaten& feld) {
    constexpr int zahl = 0;
    constexpr int datum = 2;
    constexpr int ja = 4;
    // The Kennzahl decides first and the type second. Type 4 with a Kennzahl gives
    // spaltenformat_5_7_links, and only without one spaltenformat_2_xfeld; exchanging the two
    // checks would change the result for such fields.
    if (feld.anzahlSbKz > 0) {
        return feld.formatTyp == zahl ? "spaltenformat_5_7" : "spaltenformat_5_7_links";
    }
    if (feld.formatTyp == ja) {
        return "spaltenformat_2_xfeld";
    }
    // Without a Kennzahl, types 0 and 2 get spaltenformat_3 and the remaining types the _links
    // form. With a Kennzahl, type 2 counts among the _links fields, so dates are treated
    // differently in the two branches.
    return feld.formatTyp == zahl || feld.formatTyp == datum ? "spaltenformat_3" : "spaltenformat_3_links";
}

// Takes each field of the forms to its entry in the module's table and compares line number,
// caption, column format and jaWert. The direction is from template to table: table entries
// without a template field are not reported.
TEST(Druckvorlage, FieldsAgreeWithTheFieldTable) {
    constexpr int jaNein = 5;
    const auto tabelle = feldtabelle();
    std::map<std::string, std::size_t> formate;
    std::set<std::string> pfade;
    std::size_t mitJaWert = 0;
    for (const TemplateNode* feld : alle(kind(vorlage(), "laufdaten"), "feld")) {
        const std::string pfad = feld->getAttribute("id");
        SCOPED_TRACE(pfad);
        // The paths must be unique over all forms, which also makes the size of the set below the
        // true number of fields.
        EXPECT_TRUE(pfade.insert(pfad).second);
        const auto found = tabelle.find(pfad);
        // A path unknown to the table ends the whole test, since the comparisons that follow need
        // its entry.
        ASSERT_NE(found, tabelle.end());
        const vindelrules_39_0::MetaFeldDaten& daten = *found->second;
        EXPECT_EQ(feld->getAttribute("zeilennummer"), daten.vordruckZeilennummer);
        EXPECT_EQ(textvariable(*feld, "feldtext"), daten.druckText);
        EXPECT_EQ(feld->getAttribute("vorlageRef"), spaltenformat(daten));
        EXPECT_EQ(feld->getAttribute("jaWert"), daten.formatTyp == jaNein ? "1" : "");
        // Counts by presence. A field with an empty jaWert would satisfy the comparison above,
        // because a missing attribute reads as empty too, but it would raise this count above the
        // one allowed.
        mitJaWert += feld->findAttribute("jaWert") != nullptr ? 1u : 0u;
        ++formate[feld->getAttribute("vorlageRef")];
    }
    EXPECT_EQ(pfade.size(), 191u);
    EXPECT_EQ(mitJaWert, 1u);
    // The counts add up to 191. They also catch a change that alters field table and template
    // alike, which the comparison field by field would accept.
    EXPECT_EQ(formate, (std::map<std::string, std::size_t>{{"spaltenformat_5_7", 77},
                                                           {"spaltenformat_3", 51},
                                                           {"spaltenformat_3_links", 41},
                                                           {"spaltenformat_5_7_links", 11},
                                                           {"spaltenformat_2_xfeld", 11}}));

    // The adviser rows after the forms carry the print texts of their fields.
    const std::map<std::string, std::string> mitwirkung = {
        {"mitwirkung.nachname", "/USt2A/Mitwirk/Bearb/3002501"},
        {"mitwirkung.vorname", "/USt2A/Mitwirk/Bearb/3002502"},
        {"mitwirkung.strasse", "/USt2A/Mitwirk/Adr/3002503"},
        {"mitwirkung.ort", "/USt2A/Mitwirk/Adr/3002504"},
        {"mitwirkung.freitext", "/USt2A/Mitwirk/Kontakt/3002508"},
        {"mitwirkung.telefon", "/USt2A/Mitwirk/Kontakt/3002505"},
        {"mitwirkung.bearbeiterk", "/USt2A/Mitwirk/Kanzlei/3002509"},
        {"mitwirkung.mandantennummer", "/USt2A/Mitwirk/Kanzlei/3002506"}};
    std::size_t gefunden = 0;
    for (const TemplateNode* trigger : kind(vorlage(), "laufdaten").childrenNamed("vorlagentrigger")) {
        // The triggers mitwirkung.ueberschrift and mitwirkung.mitwirkung are not in the map, as no
        // single field supplies their text, and are passed over along with all others that have no
        // entry.
        const auto eintrag = mitwirkung.find(trigger->getAttribute("vorlageRef"));
        if (eintrag != mitwirkung.end()) {
            // at() would throw for a path missing in the table; the assertion comes first and
            // names the path.
            ASSERT_EQ(tabelle.count(eintrag->second), 1u) << eintrag->second;
            EXPECT_EQ(textvariable(*trigger, "feldtext"), tabelle.at(eintrag->second)->druckText)
                << eintrag->first;
            ++gefunden;
        }
    }
    // Without this count a missing adviser trigger would go unnoticed, because the loop compares
    // only what it finds. All eight rows must have been seen.
    EXPECT_EQ(gefunden, mitwirkung.size());
}

} // namespace
