#pragma once

#include "vindelrules/formats/FormatDefinitionDaten.h"

#include <cstdint>

namespace vindelrules_39_0 {

// The generated tables from which a rule module's metadata is built. A rule
// module keeps them as constant data. Texts are zero-terminated and copied
// byte for byte (a null text counts as empty unless a field says otherwise);
// a list is a count followed by a pointer to that many entries (the pointer may
// be null when the count is 0); a flag counts as false only when it is 0.

// One Sachbereich/Kennzahl entry of a field.
struct SbKzDaten {
    // Taken in order by the field's index levels that allow two or more
    // occurrences.
    std::int32_t indizes[5];
    const char* sachbereich;
    const char* kennzahl;
};

// One field; a table ends with a record whose pfad is null.
struct MetaFeldDaten {
    std::int32_t interneNr; // position in the module's field table
    std::int32_t anzahlVordruckPflicht;
    const std::uint32_t* vordruckPflicht;
    std::int32_t anzahlPflicht;
    const std::uint32_t* pflicht;
    const char* uniqueName; // Kennzahl or element name
    const char* pfad;       // absolute path, segments separated by "/"
    std::int32_t maxZeile;
    std::int32_t pflichtfeld; // not 0: on the module's list of mandatory fields
    std::int32_t formatTyp;   // FormatTyp code
    const FormatDefinitionDaten* formatDaten;
    const char* formatKennzeichen;
    const char* sonderdruck;
    const char* eingefuegtKennzeichen;
    std::uint8_t ersteSeiteFeld;
    const char* vordruckZeilennummer;
    std::uint8_t globalesFeld;
    std::uint8_t transientField;
    const char* druckText;
    const char* oberflaechenText;
    std::uint8_t explicitlyMandatory;
    const char* indexFieldRequired4SbKzQuery; // may be null (stores an empty text)
    std::uint8_t indexField;
    std::int32_t anzahlSbKzRepetition1;
    const std::int32_t* sbKzRepetition1; // null: "SbKzRepetition1" stays unset
    std::int32_t anzahlSbKz;
    const SbKzDaten* sbKz;
};

// One key of a sort group; a list ends with an entry whose feldname is null.
struct SortFeldDaten {
    const char* feldname;
    std::int32_t sortOrder;
};

// One sort group; the table ends with an entry whose gruppe is null.
struct SortInfoDaten {
    const char* gruppe;
    const SortFeldDaten* felder;
};

// The module descriptor.
struct MetaDatenartVZAppDaten {
    const char* vrVersion;
    char dezimaltrenner;
    std::uint8_t zweiteDatenartKennung;         // keeps the source-data-kind keys in the key set
    std::uint8_t quelldatenart;                 // the data kind is a source data kind
    const char* const* applikationsBedingungen; // null-terminated, may be null
    const SortInfoDaten* sortInfo;              // may be null
    const char* datenart;
    const char* langName;
    std::int32_t vz;                     // 0: none
    std::int32_t vzFuerDatumsErgaenzung; // year whose 1 January completes dates
    const char* appVersion;
    const char* anwendung;
    const char* version;
    const char* branchUrsprung;
    std::uint8_t vzBasiert;
    std::int32_t maxAnzahlUSB; // -1: none
    const char* vrServletname;
    const char* vrHostname;
    std::uint8_t feldnamenEindeutig;
    std::uint8_t teilgenerierung;
    std::uint8_t mitOberflaeche;
    std::uint8_t jahressteuer;
    std::uint8_t vXMLRootGroupLevelAsRoot;
    const char* vXMLRootElementName;
    const char* vXMLSchemaSpecificationVersion;
    const char* dvlNamespace;
    const char* anhaengeVersion;
    const char* anhaengeNamespace;
};

// One container; the table ends with a record whose pfad is null. A path with a
// single segment is a form.
struct MetaContainerDaten {
    const char* pfad;
    std::int32_t maxIndex;        // 0: none
    const char* indexFelder;      // comma-separated names; empty: none
    std::int32_t maxUSB;          // -1: none
    const char* usbIndexFeldPfad; // forms only; empty: none
};

// A field referenced by a rule.
struct MetaRefFeldDaten {
    std::int32_t interneNr;
    const char* indizes; // decimal integers separated by ","
    std::int32_t usb;
    const char* semantischerWert;                // empty: none
    const MetaRefFeldDaten* semantischeReferenz; // gives the semantic index instead; may be null
};

// One rule; a table ends with a record whose pfad is null.
struct MetaRegelDaten {
    const char* name;
    const char* pfad; // the part before the last "/" is the rule's container
    const char* fehlercode;
    const char* fehlertext;
    const char* regelart;
    std::int32_t anzahlRefFelder;
    const MetaRefFeldDaten* refFelder;
    const char* fehlerfeld;
};

} // namespace vindelrules_39_0
