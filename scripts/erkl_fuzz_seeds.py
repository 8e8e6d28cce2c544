#!/usr/bin/env python3
"""Writes the seed corpora of the declaration readers' fuzz targets from the module's field table:
per form one EDS and one NDS declaration with every field of the form (the rows of repeated
fields twice, a second form instance, some fields in an Untersachbereich), and a small one."""
import os
import re
import sys

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
felder = []
for zeile in open(os.path.join(root, "tarq_50_2020", "Felder.def"), encoding="utf-8"):
    m = re.match(r'FELD\(\d+, \w+, \w+, "([^"]+)", "/([^/"]+)/[^"]*", (\d+),', zeile)
    if m:
        felder.append((m.group(1), m.group(2), int(m.group(3))))

header = ('<NutzdatenHeader version="11"><NutzdatenTicket>T1</NutzdatenTicket><Empfaenger id="F">5133</Empfaenger>'
          '<Hersteller><ProduktName>P</ProduktName><ProduktVersion>1</ProduktVersion></Hersteller></NutzdatenHeader>')
vorsatz = ('<StNr>5133081508159</StNr><Zeitraum>2020</Zeitraum><Erstelldatum>20210315</Erstelldatum>'
           '<AbsName>A &amp; B</AbsName><AbsStr>S</AbsStr><AbsPlz>40213</AbsPlz><AbsOrt>D\u00fcsseldorf</AbsOrt>'
           '<Copyright>C</Copyright>')


def vorkommen(form):
    liste = []
    for nr, f, maxzeile in felder:
        if f != form:
            continue
        for index in range(1, min(maxzeile, 2) + 1):
            liste.append((nr, 1, index, -2))
    if liste:
        nr = liste[0][0]
        liste.append((nr, 2, 1, -2))
        liste.append((nr, 1, 1, 3))
    return liste


def eds(liste):
    direkt = "".join(f'<Feld nr="{nr}" lfdNr="{l}" index="{i}" wert="1"/>\n' for nr, l, i, u in liste if u == -2)
    usb = "".join(f'<Feld nr="{nr}" lfdNr="{l}" index="{i}" wert="1" alias="a"/>' for nr, l, i, u in liste if u != -2)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<Vindel xmlns="http://www.example.org/vindelxml/schema/v11">'
            '<TransferHeader version="11"><DatenArt>USt</DatenArt></TransferHeader><DatenTeil>\n<Nutzdatenblock>'
            + header + '<Nutzdaten><Jahressteuererklaerung version="2">'
            '<Vorsatz unterfallart="50" ordNrArt="S" vorgang="01">' + vorsatz +
            '<Rueckuebermittlung bescheid="nein"/></Vorsatz>\n' + direkt +
            (f'<Usb nr="3">{usb}</Usb>' if usb else '') +
            '</Jahressteuererklaerung></Nutzdaten></Nutzdatenblock>\n</DatenTeil></Vindel>\n')


def nds(liste):
    gruppen = {}
    for nr, l, i, u in liste:
        kz = "/>" if u == -2 else f'><Kz usb="{u}"/></Feld>'
        gruppen.setdefault((u, l), []).append(f'<Feld format="C" index="{i:02d}" nr="{nr}" wert="1"{kz}\n')
    vordrucke = "".join(f'<Vordruck lfdNr="{l}" name="X">\n' + "".join(z) + '</Vordruck>\n'
                        for (u, l), z in sorted(gruppen.items()))
    return ('<Nutzdatenblock>' + header + '<Nutzdaten><Jahressteuererklaerung version="1">'
            '<Vorsatz ordNrArt="S" unterfallart="50" vorgang="01">' + vorsatz + '<TeleNummer>T</TeleNummer>'
            '</Vorsatz>\n' + vordrucke + '</Jahressteuererklaerung></Nutzdaten></Nutzdatenblock>')


for form in ("ESt1A", "USt2A", "UN", "FV", "klein"):
    liste = vorkommen(form) if form != "klein" else [("3000901", 1, 1, -2), ("3300201", 1, 2, 5)]
    for name, text in (("erkl_eds", eds(liste)), ("erkl_nds", nds(liste))):
        ordner = os.path.join(root, "fuzz", "corpus", name)
        os.makedirs(ordner, exist_ok=True)
        with open(os.path.join(ordner, form + ".xml"), "w", encoding="utf-8") as datei:
            datei.write(text)
