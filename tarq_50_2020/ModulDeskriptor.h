#pragma once

#include "vindelrules/meta/MetaTabellen.h"

#include <cstdint>

namespace tarq_50_2020 {

// The generated description of the module (data kind "50", tax year 2020), one member per
// descriptor field in the order the runtime's descriptor record stores them. The two list
// fields of that record (names of application conditions, sort information) are empty lists
// for this module and are supplied by the metadata adapter. The module metadata and the
// module property function read the same constant, so both answer alike; deskriptorDatenVon
// is the one place that turns a descriptor into the runtime's record.
struct ModulDeskriptor {
    const char* vrVersion;                     // runtime version
    char dezimaltrenner;                       // decimal separator
    unsigned char datenartFlags[2];            // second data-type flag, source-data-type flag
    const char* datenart;                      // "Datenart"
    const char* langName;                      // "LangName"
    int steuerjahr;                            // "VZ"; 0 means none
    int jahrDatumsErgaenzung;                  // "VZFuerDatumsErgaenzung": 1 January of this year
    const char* appVersion;                    // empty: no "AppVersion"
    const char* anwendung;                     // "Anwendung", also part of the entity name
    const char* version;                       // "Version"
    const char* branchUrsprung;                // "BranchUrsprung"
    int vzBasiert;                             // "VZbasiert", used as bool
    int maxAnzahlUsb;                          // "MaxAnzahlUSB"; -1 means none
    const char* vrServletname;                 // generator text
    const char* vrHostname;                    // generator host
    unsigned char feldnamenEindeutig;          // "Feldnamen_Eindeutig"
    unsigned char teilgenerierung;             // "Teilgenerierung"
    unsigned char mitOberflaeche;              // "MitOberflaeche"
    unsigned char jahressteuer;                // "Jahressteuer"
    unsigned char rootGroupLevelAsRoot;        // "vXMLRootGroupLevelAsRoot"
    const char* xmlRootElementName;            // "vXMLRootElementName"
    const char* xmlSchemaSpecificationVersion; // "vXMLSchemaSpecificationVersion"
    const char* dvlNamespace;                  // "DVLNamespace"
    const char* anhaengeVersion;               // "AnhaengeVersion"
    const char* anhaengeNamespace;             // "AnhaengeNamespace"
};

inline constexpr ModulDeskriptor modulDeskriptor{
    .vrVersion = "39.0.0",
    .dezimaltrenner = ',',
    .datenartFlags = {0, 0},
    .datenart = "50",
    .langName = "50",
    .steuerjahr = 2020,
    .jahrDatumsErgaenzung = 2020,
    .appVersion = "",
    .anwendung = "tarq",
    .version = "2.2",
    .branchUrsprung = "",
    .vzBasiert = 1,
    .maxAnzahlUsb = -1,
    .vrServletname = "generator version 9.0.0 (Build: 2020-09-24T13:24:57CEST)",
    // The generator's host name is not a property of the module; a neutral text stands for it.
    .vrHostname = "generator",
    .feldnamenEindeutig = 1,
    .teilgenerierung = 0,
    .mitOberflaeche = 0,
    .jahressteuer = 1,
    .rootGroupLevelAsRoot = 0,
    .xmlRootElementName = "",
    .xmlSchemaSpecificationVersion = "",
    .dvlNamespace = "",
    .anhaengeVersion = "1",
    .anhaengeNamespace = "http://www.example.org/vindel/anhaenge/simple/v1",
};

// The runtime's descriptor record of a descriptor, with the two lists the descriptor does not
// hold (null-terminated; either may be null). "VZbasiert" becomes 1 for any non-zero value.
constexpr vindelrules_39_0::MetaDatenartVZAppDaten
deskriptorDatenVon(const ModulDeskriptor& d, const char* const* applikationsBedingungen,
                   const vindelrules_39_0::SortInfoDaten* sortInfo) {
    return vindelrules_39_0::MetaDatenartVZAppDaten{
        .vrVersion = d.vrVersion,
        .dezimaltrenner = d.dezimaltrenner,
        .zweiteDatenartKennung = d.datenartFlags[0],
        .quelldatenart = d.datenartFlags[1],
        .applikationsBedingungen = applikationsBedingungen,
        .sortInfo = sortInfo,
        .datenart = d.datenart,
        .langName = d.langName,
        .vz = d.steuerjahr,
        .vzFuerDatumsErgaenzung = d.jahrDatumsErgaenzung,
        .appVersion = d.appVersion,
        .anwendung = d.anwendung,
        .version = d.version,
        .branchUrsprung = d.branchUrsprung,
        .vzBasiert = static_cast<std::uint8_t>(d.vzBasiert != 0),
        .maxAnzahlUSB = d.maxAnzahlUsb,
        .vrServletname = d.vrServletname,
        .vrHostname = d.vrHostname,
        .feldnamenEindeutig = d.feldnamenEindeutig,
        .teilgenerierung = d.teilgenerierung,
        .mitOberflaeche = d.mitOberflaeche,
        .jahressteuer = d.jahressteuer,
        .vXMLRootGroupLevelAsRoot = d.rootGroupLevelAsRoot,
        .vXMLRootElementName = d.xmlRootElementName,
        .vXMLSchemaSpecificationVersion = d.xmlSchemaSpecificationVersion,
        .dvlNamespace = d.dvlNamespace,
        .anhaengeVersion = d.anhaengeVersion,
        .anhaengeNamespace = d.anhaengeNamespace,
    };
}

} // namespace tarq_50_2020
