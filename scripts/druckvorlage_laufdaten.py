#!/usr/bin/env python3
"""Writes the running data (<laufdaten>) of the print template 2020_50.xml from the module's field
table, so that the template and the table cannot drift apart.

What comes from the field table (tarq_50_2020/Felder.def, FeldTexte.def, SbKz.def, Formate.def):
every field's full path, its form line number (VordruckZeilennummer), its caption (DruckText) and
its column format, which follows from the field's format type and whether it has a Kennzahl.
What is ours and written below: the order of the fields, the blocks they stand in and the
block headings.

    scripts/druckvorlage_laufdaten.py            rewrites the <laufdaten> part of the template
    scripts/druckvorlage_laufdaten.py --check    exits with 1 when the template differs
"""
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TABELLEN = os.path.join(ROOT, "tarq_50_2020")
VORLAGE = os.path.join(ROOT, "comp", "tarqqov2", "print", "vorlage", "2020_50.xml")


def c_text(literal):
    """The text of a C string literal's content (the tables escape only quote and backslash)."""
    return re.sub(r'\\(.)', r'\1', literal)


def lies_feldtabelle():
    formate = {}
    for zeile in open(os.path.join(TABELLEN, "Formate.def"), encoding="utf-8"):
        m = re.match(r'FORMAT_(\w+)\((F\d+),', zeile)
        if m:
            formate[m.group(2)] = m.group(1)
    kennzahlen = {}
    for zeile in open(os.path.join(TABELLEN, "SbKz.def"), encoding="utf-8"):
        m = re.match(r'SBKZ\((\d+),.*"(\d+)"\)\s*$', zeile)
        if m:
            kennzahlen[int(m.group(1))] = m.group(2)
    texte = {}
    for zeile in open(os.path.join(TABELLEN, "FeldTexte.def"), encoding="utf-8"):
        m = re.match(r'FELDTEXT\((\d+), "((?:[^"\\]|\\.)*)", "((?:[^"\\]|\\.)*)"\)', zeile)
        if m:
            texte[int(m.group(1))] = c_text(m.group(2))
    felder = {}
    for zeile in open(os.path.join(TABELLEN, "Felder.def"), encoding="utf-8"):
        m = re.match(r'FELD\((\d+), \w+, \w+, "([^"]*)", "([^"]*)", (\d+), \d, (F\d+), "[^"]*", "[^"]*", '
                     r'"[^"]*", \d, "([^"]*)",', zeile)
        if m:
            nr = int(m.group(1))
            felder[m.group(2)] = {
                "pfad": m.group(3),
                "format": formate[m.group(5)],
                "zeile": m.group(6),
                "text": texte[nr],
                "kennzahl": nr in kennzahlen,
            }
    return felder


def spaltenformat(feld):
    """The column format of a field: with a Kennzahl the value stands in the Kennzahl column
    (numbers right-aligned, everything else left-aligned); without one yes-fields get a check box,
    numbers and dates a right-aligned value column, texts a wide left-aligned one."""
    if feld["kennzahl"]:
        return "spaltenformat_5_7" if feld["format"] == "ZAHL" else "spaltenformat_5_7_links"
    if feld["format"] == "JA":
        return "spaltenformat_2_xfeld"
    if feld["format"] in ("ZAHL", "DATUM"):
        return "spaltenformat_3"
    return "spaltenformat_3_links"


# The outline of the forms. A level-2 block is (name, heading, children); a child is a Kennzahl,
# a deeper block (heading, children), ("mzi", [Kennzahlen]) for a row group, or ("mehrfach",
# heading pattern, [Kennzahlen]) for a block repeated per row. A deeper block is named after its
# parent followed by three digits, 010 for the first, 020 for the second ...
USt2A = [
    ("1010", "Berichtigte Erklärung", ["3000601"]),
    ("1020", "A. Allgemeine Angaben", [
        ("Unternehmen", [
            "3000901", "3000902", "3001001",
            ("Anschrift", ["3001101", "3001203", "3001204", "3001205", "3001201", "3001403", "3001404"]),
            ("Kontakt", ["3001202", "3001301"]),
        ]),
        ("Ansässigkeit und Fiskalvertretung", ["3001402", "3001801"]),
        ("Dauer der Unternehmereigenschaft (nur wenn nicht vom 1. Januar bis 31. Dezember 2020)",
         ["3001401", "3001501"]),
        ("Besteuerung der Entgelte", ["3002203"]),
        ("Verrechnung und Abtretung", ["3001701"]),
        ("Ergänzende Angaben zur Steuererklärung", ["3002201", "3002202"]),
    ]),
    ("1040", "B. Angaben zur Besteuerung der Kleinunternehmer (§ 19 Absatz 1 UStG)", ["3002301", "3002401"]),
    ("1050", "C. Steuerpflichtige Lieferungen, sonstige Leistungen und unentgeltliche Wertabgaben", [
        ("Umsätze zum allgemeinen Steuersatz",
         ["3003303", "3003304", "3003405", "3003406", "3003505", "3003506"]),
        ("Umsätze zum ermäßigten Steuersatz",
         ["3004401", "3004402", "3003703", "3003704", "3003803", "3003804"]),
        ("Umsätze zu anderen Steuersätzen", ["3005001", "3005002"]),
        ("Umsätze land- und forstwirtschaftlicher Betriebe (§ 24 UStG)",
         ["3005201", "3005301", "3005302", "3005003", "3005004", "3005701", "3005702", "3005801"]),
        ("Wechsel der Besteuerungsform", ["3102901", "3102801"]),
        ("Nachsteuer wegen Änderung des Steuersatzes", ["3005901"]),
        ("Summe", ["3006001"]),
    ]),
    ("1060", "D. Steuerfreie Lieferungen, sonstige Leistungen und unentgeltliche Wertabgaben", [
        ("Steuerfreie Umsätze mit Vorsteuerabzug", [
            ("Innergemeinschaftliche Lieferungen (§ 4 Nummer 1 Buchstabe b UStG)",
             ["3103301", "3103401", "3103501"]),
            ("Weitere steuerfreie Umsätze mit Vorsteuerabzug",
             ["3103801", "3103901", "3103902", "3104001", "3104101", "3104201"]),
        ]),
        ("Steuerfreie Umsätze ohne Vorsteuerabzug", [
            ("Umsätze nach § 4 Nummer 8 bis 28 UStG", ["3104401", "3104501", "3104502", "3104601"]),
            ("Weitere steuerfreie Umsätze ohne Vorsteuerabzug", ["3104901", "3104902"]),
        ]),
    ]),
    ("1070", "E. Innergemeinschaftliche Erwerbe", [
        ("Steuerfreie innergemeinschaftliche Erwerbe", ["3100901"]),
        ("Steuerpflichtige innergemeinschaftliche Erwerbe",
         ["3100902", "3100903", "3101301", "3101302", "3101303", "3101304", "3101401", "3101402"]),
        ("Summe", ["3101501"]),
    ]),
    ("1080", "F. Steuerschuldner bei Auslagerungen aus einem Umsatzsteuerlager (§ 13a Absatz 1 Nummer 6 UStG)",
     ["3102804", "3102805", "3102904"]),
    ("1090", "G. Innergemeinschaftliche Dreiecksgeschäfte (§ 25b UStG)", [
        ("Lieferungen des ersten Abnehmers", ["3101801"]),
        ("Steuer, die der letzte Abnehmer schuldet",
         ["3101701", "3101702", "3102301", "3102302", "3102303", "3102304"]),
        ("Summe", ["3102401"]),
    ]),
    ("1100", "H. Leistungsempfänger als Steuerschuldner (§ 13b UStG)",
     ["3102205", "3102206", "3102307", "3102308", "3102503", "3102504", "3102601"]),
    ("1120", "I. Ergänzende Angaben zu Umsätzen",
     ["3105201", "3105301", "3105501", "3105601", "3105101", "3105102", "3105602", "3105702", "3105801",
      "3105901", "3106001"]),
    ("1130", "J. Abziehbare Vorsteuerbeträge",
     ["3006201", "3006301", "3006401", "3006503", "3006502", "3006501", "3006601", "3006701", "3006801",
      "3006901"]),
    ("1140", "K. Berichtigung des Vorsteuerabzugs (§ 15a UStG)", [
        ("Erstmalige Verwendung von Grundstücken und Gebäuden",
         ["3007301", ("mzi", ["3007401", "3007402", "3007403", "3007404", "3007405", "3007406"])]),
        ("Die Verhältnisse haben sich geändert bei", ["3007601", "3008501", "3008601"]),
        ("Art der Änderung", [
            "3007801", "3007802", "3007803",
            ("Nutzungsänderung", ["3007901", "3008001", "3008202", "3008401", "3008402"]),
        ]),
        ("Vorsteuerberichtigungsbeträge",
         ["3008701", "3008702", "3008801", "3008802", "3008803", "3008804", "3008901", "3008902"]),
    ]),
    ("1150", "L. Berechnung der zu entrichtenden Umsatzsteuer", [
        "3009201", "3009401", "3009602", "3009501", "3009502", "3009801", "3009901", "3010001", "3010201",
        "3009701", "3010301", "3010401", "3010501", "3010601", "3010602",
        ("Verbleibende Umsatzsteuer", ["3011101", "3011301"]),
        ("Abschlusszahlung oder Erstattungsanspruch", ["3011401"]),
    ]),
]

UN = [
    ("1010", "A. Allgemeine Angaben", [
        ("Bankverbindung", ["3201001", "3201002", "3200901", "3200902", "3200904", "3200905"]),
        ("Bevollmächtigter und Empfangsbevollmächtigter",
         ["3201301", "3201401", "3201501", "3201601", "3201302", "3201303", "3201304", "3201402", "3201503",
          "3201504", "3201602", "3201502", "3201701"]),
    ]),
    ("1020", "B. Vorsteuer-Vergütungsverfahren", ["3201101"]),
    ("1030", "C. Anrechenbare Beträge", ["3201902", "3202002", "3202102"]),
    ("1040", "D. Ergänzende Angaben zu Umsätzen", [
        ("Im Inland steuerpflichtige Umsätze", ["3201901"]),
        ("Im Inland steuerpflichtige Umsätze, die nicht in dieser Erklärung erklärt werden", [
            ("Sonstige Leistungen auf elektronischem Weg im besonderen Besteuerungsverfahren",
             ["3202901", "3202902", "3202903", "3202904", "3202905"]),
        ]),
    ]),
]

FV = [
    ("1010", "Aufstellung aller vertretenen Unternehmer", [
        ("mehrfach", "{}. Unternehmer", ["3300201", "3300202", "3300203", "3300204"]),
        "3300301",
    ]),
]

FORMULARE = [
    ("USt2A", "Umsatzsteuererklärung 2020", USt2A),
    ("UN", "Anlage UN zur Umsatzsteuererklärung 2020 - Angaben der im Ausland ansässigen Unternehmer", UN),
    ("FV", "Anlage FV zur Umsatzsteuererklärung 2020 - Aufstellung der vom Fiskalvertreter vertretenen "
           "Unternehmer", FV),
    ("Vorsatzdat", None, None),
]

# The adviser data that the print adds after the forms (document types with an end section): the
# trigger, the field whose print text is the caption, and the trigger's name where it has one.
TRIGGER = (
    [("erzwingeSeitenumbruchBeiFZD", None, None)]
    + [("block103031.beschreibung.%d" % i, None, None) for i in range(8)]
    + [
        ("mitwirkung.ueberschrift", None, None),
        ("mitwirkung.nachname", "3002501", None),
        ("mitwirkung.vorname", "3002502", None),
        ("mitwirkung.strasse", "3002503", None),
        ("mitwirkung.ort", "3002504", None),
        ("mitwirkung.freitext", "3002508", None),
        ("mitwirkung.telefon", "3002505", None),
        ("mitwirkung.bearbeiterk", "3002509", None),
        ("mitwirkung.mandantennummer", "3002506", None),
        ("mitwirkung.mitwirkung", None, None),
        ("UStBearbeitungshinweis", None, "Bearbeitungshinweis"),
        ("Datenuebermittlung_Ende", None, "DatenuebermittlungsZeile"),
        ("Ende_des_Ausdrucks", None, "EndeDesAusdrucksZeile"),
    ]
)


def attr(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


class Schreiber:
    def __init__(self, felder):
        self.felder = felder
        self.zeilen = []
        self.uid = 0

    def zeile(self, tiefe, text):
        self.zeilen.append("  " * tiefe + text)

    def naechste_uid(self):
        self.uid += 1
        return self.uid

    def ueberschrift(self, tiefe, ebene, text):
        self.zeile(tiefe, '<statischerinhalt vorlageRef="blockEbene_%d_ueberschrift">' % ebene)
        self.zeile(tiefe + 1, '<textvariable varname="block.text" varstringwert="%s"/>' % attr(text))
        self.zeile(tiefe, "</statischerinhalt>")

    def feld(self, tiefe, kennzahl, formular):
        feld = self.felder[kennzahl]
        if not feld["pfad"].startswith("/" + formular + "/"):
            raise SystemExit("Feld %s gehoert nicht zum Vordruck %s" % (kennzahl, formular))
        ja = ' jaWert="1"' if feld["format"] == "JANEIN" else ""
        self.zeile(tiefe, '<feld id="%s" zeilennummer="%s" vorlageRef="%s"%s>'
                   % (feld["pfad"], feld["zeile"], spaltenformat(feld), ja))
        self.zeile(tiefe + 1, '<textvariable varname="feldtext" varstringwert="%s"/>' % attr(feld["text"]))
        self.zeile(tiefe, "</feld>")

    def kinder(self, tiefe, ebene, name, kinder, formular):
        nummer = 0
        for kind in kinder:
            if isinstance(kind, str):
                self.feld(tiefe, kind, formular)
            elif kind[0] == "mzi":
                self.zeile(tiefe, '<mzi max="99" felderanzahl="%d" vorlageRef="neuerMzi">' % len(kind[1]))
                for kennzahl in kind[1]:
                    self.feld(tiefe + 1, kennzahl, formular)
                self.zeile(tiefe, "</mzi>")
            elif kind[0] == "mehrfach":
                nummer += 1
                unter = "%s%03d" % (name, 10 * nummer)
                self.zeile(tiefe, '<mehrfachblock name="%s" uid="%d" vorlageRef="blockEbene_%d">'
                           % (unter, self.naechste_uid(), ebene + 1))
                self.zeile(tiefe + 1, '<statischerinhaltmzi vorlageRef="blockEbene_%d_ueberschrift">' % (ebene + 1))
                for wert in range(1, 100):
                    self.zeile(tiefe + 2, '<index wert="%d">' % wert)
                    self.zeile(tiefe + 3, '<textvariable varname="block.text" varstringwert="%s"/>'
                               % attr(kind[1].format(wert)))
                    self.zeile(tiefe + 2, "</index>")
                self.zeile(tiefe + 1, "</statischerinhaltmzi>")
                for kennzahl in kind[2]:
                    self.feld(tiefe + 1, kennzahl, formular)
                self.zeile(tiefe, "</mehrfachblock>")
            else:
                nummer += 1
                self.block(tiefe, ebene + 1, "%s%03d" % (name, 10 * nummer), kind[0], kind[1], formular)

    def block(self, tiefe, ebene, name, ueberschrift, kinder, formular):
        self.zeile(tiefe, '<block name="%s" uid="%d" vorlageRef="blockEbene_%d">' % (name, self.naechste_uid(), ebene))
        self.ueberschrift(tiefe + 1, ebene, ueberschrift)
        self.kinder(tiefe + 1, ebene, name, kinder, formular)
        self.zeile(tiefe, "</block>")

    def laufdaten(self):
        self.zeile(1, "<laufdaten>")
        for formular, titel, bloecke in FORMULARE:
            if bloecke is None:
                self.zeile(2, '<vordruck name="%s" vorlageRef="neuerVordruck"/>' % formular)
                continue
            self.zeile(2, '<vordruck name="%s" vorlageRef="neuerVordruck">' % formular)
            self.zeile(3, '<block name="1" uid="%d" vorlageRef="blockEbene_1">' % self.naechste_uid())
            self.ueberschrift(4, 1, titel)
            for name, ueberschrift, kinder in bloecke:
                self.block(4, 2, name, ueberschrift, kinder, formular)
            self.zeile(3, "</block>")
            self.zeile(2, "</vordruck>")
        for vorlage, kennzahl, name in TRIGGER:
            name_attr = ' name="%s"' % name if name else ""
            if kennzahl is None:
                self.zeile(2, '<vorlagentrigger vorlageRef="%s"%s/>' % (vorlage, name_attr))
            else:
                self.zeile(2, '<vorlagentrigger vorlageRef="%s"%s>' % (vorlage, name_attr))
                self.zeile(3, '<textvariable varname="feldtext" varstringwert="%s"/>'
                           % attr(self.felder[kennzahl]["text"]))
                self.zeile(2, "</vorlagentrigger>")
        self.zeile(1, "</laufdaten>")
        return "\n".join(self.zeilen) + "\n"


def main():
    pruefen = sys.argv[1:] == ["--check"]
    if sys.argv[1:] and not pruefen:
        sys.stderr.write("usage: druckvorlage_laufdaten.py [--check]\n")
        return 2
    neu = Schreiber(lies_feldtabelle()).laufdaten()
    with open(VORLAGE, encoding="utf-8", newline="") as f:
        text = f.read()
    anfang = text.find("  <laufdaten>")
    ende = text.find("  </laufdaten>\n")
    if anfang < 0 or ende < 0:
        sys.stderr.write("%s: no <laufdaten> part found\n" % VORLAGE)
        return 2
    ergebnis = text[:anfang] + neu + text[ende + len("  </laufdaten>\n"):]
    if pruefen:
        if ergebnis != text:
            sys.stderr.write("%s: the running data differ from the field table; run %s\n"
                             % (VORLAGE, os.path.basename(sys.argv[0])))
            return 1
        return 0
    if ergebnis != text:
        with open(VORLAGE, "w", encoding="utf-8", newline="") as f:
            f.write(ergebnis)
    return 0


if __name__ == "__main__":
    sys.exit(main())
