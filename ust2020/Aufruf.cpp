/*
 * Turns the argument list into a filled Aufruf and builds the help text from the same option
 * table. Each option is looked up in that table, whose row says whether a value is needed and
 * holds the function that stores it; everything else is collected as a free argument. After that
 * pass the first free argument selects the command, whose own row limits how many may follow.
 * Rules that join a command with options, such as those for -o and --force, come last because
 * options may stand before or after the command. A bad command line ends in AufrufFehler, so the
 * caller gets no half-filled result.
 */
#include "ust2020/Aufruf.h"

#include "hostiface/Ergebniscodes.h"

#include <charconv>
#include <filesystem>
#include <sstream>

namespace tarq::ust2020 {

namespace {

// One option of the command line: its name, the name of its value (null for a switch), its
// help text and what it sets.
struct Option {
    // Compared as a whole by findeOption, so abbreviated option names are not recognised.
    const char* name;
    // Also the placeholder shown in the help text. Null makes leseAufruf refuse "--name=value" and
    // leave the next argument alone.
    const char* wert;
    const char* text;
    // A plain function pointer, so the lambdas of the table cannot capture anything. A switch is
    // called with an empty string.
    void (*setze)(Aufruf& aufruf, const std::string& wert);
};

// Accepts the text only when the number uses up all of it: "3" gives 3, "3x" stops before the end
// and is refused, an empty text fails in from_chars, and "-1" is read but falls out of the range.
int leseLevel(const std::string& wert) {
    int level = -1;
    const auto [ende, fehler] = std::from_chars(wert.data(), wert.data() + wert.size(), level);
    if (fehler != std::errc() || ende != wert.data() + wert.size() || level < 0 || level > 5) {
        throw AufrufFehler("--log-level expects a number from 0 to 5, not '" + wert + "'");
    }
    return level;
}

// Every accepted word sets both flags, so a repeated --rules leaves nothing behind from the
// earlier one: errors followed by hints ends with hints alone.
void setzeRegelart(Aufruf& a, const std::string& wert) {
    if (wert == "errors") {
        a.steuerfall.fehlerGewuenscht = true;
        a.steuerfall.hinweiseGewuenscht = false;
    } else if (wert == "hints") {
        a.steuerfall.fehlerGewuenscht = false;
        a.steuerfall.hinweiseGewuenscht = true;
    } else if (wert == "both") {
        a.steuerfall.fehlerGewuenscht = true;
        a.steuerfall.hinweiseGewuenscht = true;
    } else {
        throw AufrufFehler("--rules expects errors, hints or both, not '" + wert + "'");
    }
}

// clang-format off
const Option optionen[] = {
    {"--rules", "errors|hints|both", "which findings are wanted and reported (default: both)", setzeRegelart},
    {"--procedure", "NAME", "procedure name of the tax case (default: USt)",
     [](Aufruf& a, const std::string& w) { a.steuerfall.datenart = w; }},
    {"--vorgang", "TEXT", "Vorgang of the tax case, e.g. send-NoSig",
     [](Aufruf& a, const std::string& w) { a.steuerfall.vorgang = w; }},
    {"--manufacturer-id", "DIGITS", "manufacturer id of the tax case",
     [](Aufruf& a, const std::string& w) { a.steuerfall.herstellerId = w; }},
    {"--test-marker", "TEXT", "test marker of the tax case",
     [](Aufruf& a, const std::string& w) { a.steuerfall.testmerker = w; }},
    {"--hash-code", "TEXT", "hash code of the tax case",
     [](Aufruf& a, const std::string& w) { a.steuerfall.hashcode = w; }},
    {"--transmission-time", "TEXT", "transmission time of the tax case",
     [](Aufruf& a, const std::string& w) { a.steuerfall.uebermittlungszeitpunkt = w; }},
    {"--footer", "TEXT", "footer text of the print",
     [](Aufruf& a, const std::string& w) { a.steuerfall.fusstext = w; }},
    {"--pdf", "PATTERN", "print requested: PDF file name (%t stands for the Nutzdatenticket)",
     [](Aufruf& a, const std::string& w) { a.steuerfall.pdfDateiname = w; a.steuerfall.druckGewuenscht = true; }},
    {"--authenticated", nullptr, "the sender is authenticated",
     [](Aufruf& a, const std::string&) { a.steuerfall.authentifiziert = true; }},
    {"--test-case", nullptr, "the request is a test case",
     [](Aufruf& a, const std::string&) { a.steuerfall.testfall = true; }},
    {"--test-date", "YYYYMMDDhhmmss", "test date of the check (needs --test-case); replaces the setting",
     [](Aufruf& a, const std::string& w) { a.testDatum = w; a.testDatumGesetzt = true; }},
    {"--preview", nullptr, "print as preview",
     [](Aufruf& a, const std::string&) { a.steuerfall.vorschau = true; }},
    {"--first-page-only", nullptr, "check and print the first page only",
     [](Aufruf& a, const std::string&) { a.steuerfall.ersteSeiteDruck = true; }},
    {"--success-a", nullptr, "the success element carries Telenummer and Ordnungsbegriff (A)",
     [](Aufruf& a, const std::string&) { a.steuerfall.erfolgsangabenA = true; }},
    {"--success-b", nullptr, "the success element carries Telenummer and Ordnungsbegriff (B)",
     [](Aufruf& a, const std::string&) { a.steuerfall.erfolgsangabenB = true; }},
    {"--without-document-type", nullptr, "the tax case has no document type",
     [](Aufruf& a, const std::string&) { a.steuerfall.ohneDokumenttyp = true; }},
    {"--settings", "FILE", "host settings, one key=value a line (keys: see README)",
     [](Aufruf& a, const std::string& w) { a.einstellungsDatei = w; }},
    {"--log-level", "0-5", "log lines from this level on (0 finest, 4 errors, 5 none; default 3)",
     [](Aufruf& a, const std::string& w) { a.logLevel = leseLevel(w); }},
    {"--log-file", "FILE", "write the log to FILE instead of stderr",
     [](Aufruf& a, const std::string& w) { a.logDatei = w; }},
    {"--xml", nullptr, "print the result document instead of the summary",
     [](Aufruf& a, const std::string&) { a.xml = true; }},
    {"-o", "OUT", "nds: write the NDS text into OUT, which is created and must not exist yet; print: the PDF file name (default FILE with the extension .pdf)",
     [](Aufruf& a, const std::string& w) { a.ausgabe = w; }},
    {"--force", nullptr, "nds -o: replace OUT when it is a regular file (keeping its mode)",
     [](Aufruf& a, const std::string&) { a.ersetzen = true; }},
    {"--module", "PATH", "the module to load (default: $UST2020_MODULE, else next to ust2020)",
     [](Aufruf& a, const std::string& w) { a.modul = w; }},
    {"--help", nullptr, "this text",
     [](Aufruf& a, const std::string&) { a.hilfe = true; }},
};
// clang-format on

const Option* findeOption(const std::string& name) {
    // The result points into the constant table and stays valid for the whole run; null means that
    // no row has this name.
    for (const Option& option : optionen) {
        if (name == option.name) {
            return &option;
        }
    }
    return nullptr;
}

// A long option ("--name" or "--name=value") or one of the short options of the table ("-o").
bool istOption(const std::string& argument) {
    // Everything that begins with "--" counts as an option, a bare "--" too, so that a mistyped
    // name is reported instead of being taken for a file. An unknown short form such as "-x" is a
    // free argument, and so is "-o=OUT", because the short form must be exactly two characters
    // long.
    return (argument.size() >= 2 && argument.compare(0, 2, "--") == 0) ||
           (argument.size() == 2 && argument[0] == '-' && findeOption(argument) != nullptr);
}

// A subcommand with the number of its free arguments.
struct Befehl {
    const char* name;
    // Both limits count the arguments after the command, not the command itself. A minimum of 1
    // also tells leseAufruf that the argument is a file.
    std::size_t mindestens;
    std::size_t hoechstens;
    // The complete error message for a wrong number of arguments.
    const char* aufruf;
};

// clang-format off
const Befehl befehle[] = {
    {"check", 1, 1, "check expects exactly one FILE"},
    {"print", 1, 1, "print expects exactly one FILE"},
    {"nds", 1, 1, "nds expects exactly one FILE"},
    {"info", 0, 0, "info takes no argument"},
    {"select-lists", 0, 1, "select-lists takes at most one FIELD"},
    {"schema", 0, 1, "schema takes at most one NAME"},
};
// clang-format on

} // namespace

// Options are applied in the order given to an Aufruf that starts with its defaults, so a later
// option overwrites an earlier one that sets the same field.
Aufruf leseAufruf(const std::vector<std::string>& argumente) {
    Aufruf aufruf;
    std::vector<std::string> frei;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& argument = argumente[i];
        if (!istOption(argument)) {
            // The order is kept: the first entry becomes the command, the second its file or name.
            frei.push_back(argument);
            continue;
        }
        // "--name=value" and "--name value" both work for options with a value.
        const auto gleich = argument.find('=');
        // Without "=" the position is npos and substr takes the whole argument. Only the first "="
        // separates, so "--footer=a=b" stores "a=b".
        const std::string name = argument.substr(0, gleich);
        const Option* option = findeOption(name);
        if (option == nullptr) {
            throw AufrufFehler("unknown option " + name + " (see --help)");
        }
        std::string wert;
        if (option->wert == nullptr) {
            if (gleich != std::string::npos) {
                throw AufrufFehler("the option " + name + " takes no value");
            }
        } else if (gleich != std::string::npos) {
            // May be empty: "--footer=" stores an empty text and does not reach for the next
            // argument.
            wert = argument.substr(gleich + 1);
        } else if (i + 1 < argumente.size()) {
            // The next argument is the value whatever it looks like, and the loop skips it:
            // "--footer --xml" makes "--xml" the footer text and does not switch on the XML
            // output.
            wert = argumente[++i];
        } else {
            throw AufrufFehler("the option " + name + " needs a value " + option->wert);
        }
        // Can raise AufrufFehler itself, as the functions for --log-level and --rules do for a bad
        // value.
        option->setze(aufruf, wert);
    }
    // Comes before the checks of the command, so --help works alone. A faulty option is still
    // reported, since the loop has already gone through all arguments.
    if (aufruf.hilfe) {
        return aufruf;
    }
    if (frei.empty()) {
        throw AufrufFehler("no command given (see --help)");
    }
    aufruf.befehl = frei[0];
    const Befehl* befehl = nullptr;
    for (const Befehl& b : befehle) {
        if (aufruf.befehl == b.name) {
            befehl = &b;
        }
    }
    if (befehl == nullptr) {
        throw AufrufFehler("unknown command " + aufruf.befehl + " (see --help)");
    }
    // The command itself is not counted: "check a.xml" gives 1, and "check" alone gives 0, which
    // is below its minimum.
    const std::size_t anzahl = frei.size() - 1;
    if (anzahl < befehl->mindestens || anzahl > befehl->hoechstens) {
        throw AufrufFehler(befehl->aufruf);
    }
    if (aufruf.befehl == "print") {
        // print always prints: into OUT, else beside FILE with the extension .pdf.
        if (aufruf.ersetzen) {
            throw AufrufFehler("--force belongs to the command nds");
        }
        aufruf.steuerfall.druckGewuenscht = true;
        // -o goes before --pdf, and the name made from FILE is used only when neither gave one.
        if (!aufruf.ausgabe.empty()) {
            aufruf.steuerfall.pdfDateiname = aufruf.ausgabe;
        } else if (aufruf.steuerfall.pdfDateiname.empty() && frei.size() == 2) {
            // Only the last extension is exchanged and the folder stays: "a/b.xml" becomes
            // "a/b.pdf", "b.old.xml" becomes "b.old.pdf". A name without an extension gets ".pdf"
            // appended.
            aufruf.steuerfall.pdfDateiname =
                std::filesystem::path(frei[1]).replace_extension(".pdf").string();
        }
        // The name has moved to the print settings; ausgabe is left for the NDS text alone.
        aufruf.ausgabe.clear();
    } else if (aufruf.befehl != "nds" && (!aufruf.ausgabe.empty() || aufruf.ersetzen)) {
        throw AufrufFehler("-o belongs to the commands nds and print, --force to nds");
    }
    // Only nds can arrive here with --force, as the branches above have refused it for the other
    // commands. An empty value for -o counts as no -o.
    if (aufruf.ersetzen && aufruf.ausgabe.empty()) {
        throw AufrufFehler("--force needs -o OUT");
    }
    // The minimum tells the two kinds of argument apart: check, print and nds require theirs,
    // which is a file, while select-lists and schema may go without theirs, which is a name. A
    // command with a required argument that is no file would need another test here.
    if (anzahl == 1) {
        (befehl->mindestens == 1 ? aufruf.datei : aufruf.name) = frei[1];
    }
    return aufruf;
}

// The option lines come from the table, so a new row appears here by itself; the usage lines and
// the descriptions of the commands are fixed text and have to be kept in step by hand.
std::string hilfeText() {
    std::ostringstream text;
    text << "Usage: ust2020 [OPTIONS] check FILE\n"
            "       ust2020 [OPTIONS] print FILE [-o OUT.pdf]\n"
            "       ust2020 [OPTIONS] nds FILE [-o OUT [--force]]\n"
            "       ust2020 [OPTIONS] info\n"
            "       ust2020 [OPTIONS] select-lists [FIELD]\n"
            "       ust2020 [OPTIONS] schema [NAME]\n"
            "\n"
            "check: checks a 2020 VAT declaration (EDS or NDS XML, told apart by the root element)\n"
            "with the USt 2020 module and prints the findings. It ends with the line\n"
            "'result code: N' on stderr, N the module's code; with --pdf a completed check is also\n"
            "printed.\n"
            "print: reads the declaration, checks it as far as possible and prints it into a PDF (one\n"
            "per data block; %t in OUT.pdf stands for the Nutzdatenticket). Ends with\n"
            "'result code: N' on stderr, N the code of the print.\n"
            "Exit status: 0 success or hints only, 1 errors found, 2 any other code or a usage error.\n"
            "\n"
            "nds: reads the declaration (EDS or NDS) and writes it as NDS text to stdout or into OUT;\n"
            "OUT is created and never overwritten unless --force is given; --force replaces a regular\n"
            "file only, keeping its mode and owner, and a symbolic link as OUT is refused. Ends with\n"
            "'result code: N' on stderr; exit status 0 when written, else 2.\n"
            "info: the module's versions, registrations and processing information.\n"
            "select-lists: the select-list document of FIELD (all fields without FIELD) on stdout;\n"
            "exit status 0 with lists, 1 when there are none ("
         << Ergebniscode::KEINE_AUSWAHLLISTEN
         << "), else 2.\n"
            "schema: the schema id and locations and the schemas the module carries; with NAME the\n"
            "inflated schema document (ISO-8859-1) on stdout.\n"
            "\n"
            "Options:\n";
    for (const Option& option : optionen) {
        std::string kopf = std::string("  ") + option.name;
        if (option.wert != nullptr) {
            kopf += std::string(" ") + option.wert;
        }
        text << kopf;
        // The help texts start at column 38: "  --xml" has 7 characters and gets 31 blanks. A
        // longer head gets one blank, which also keeps the unsigned subtraction from wrapping
        // around.
        text << std::string(kopf.size() < 38 ? 38 - kopf.size() : 1, ' ') << option.text << "\n";
    }
    return text.str();
}

} // namespace tarq::ust2020
