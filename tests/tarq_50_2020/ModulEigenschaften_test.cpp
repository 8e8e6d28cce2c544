/*
 * Checks modulEigenschaft, which answers a text key with a boost::any. The tests are grouped by
 * what the any holds: a std::string, a bool, a char or nothing. The type is asserted before the
 * value is unpacked, since a cast to another type would throw. The last test covers keys that the
 * function rejects.
 */
#include "tarq_50_2020/ModulEigenschaften.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace {

using tarq_50_2020::modulEigenschaft;

// Callers unpack the values with any_cast, so the exact type inside the any matters.
struct TextEigenschaft {
    const char* schluessel;
    const char* wert;
};

TEST(ModulEigenschaften, TexteSindStdStrings) {
    const TextEigenschaft faelle[] = {
        {"Datenart", "50"},
        {"LangName", "50"},
        {"Version", "2.2"},
        {"Anwendung", "tarq"},
        {"BranchUrsprung", ""},
        {"VRVersion", "39.0.0"},
        {"VRServletname", "generator version 9.0.0 (Build: 2020-09-24T13:24:57CEST)"},
        {"VZ", "2020"},
    };
    for (const auto& fall : faelle) {
        const boost::any wert = modulEigenschaft(fall.schluessel);
        // An any holding a const char* would fail here, even with the same text.
        ASSERT_EQ(wert.type(), typeid(std::string)) << fall.schluessel;
        EXPECT_EQ(boost::any_cast<std::string>(wert), fall.wert) << fall.schluessel;
    }
}

TEST(ModulEigenschaften, VRHostnameIstEinNeutralerText) {
    const boost::any wert = modulEigenschaft("VRHostname");
    ASSERT_EQ(wert.type(), typeid(std::string));
    // Only a non-empty text is required; its wording is left open.
    EXPECT_FALSE(boost::any_cast<std::string>(wert).empty());
}

TEST(ModulEigenschaften, SchalterSindBool) {
    const std::pair<const char*, bool> faelle[] = {
        {"VZbasiert", true},        {"Feldnamen_Eindeutig", true}, {"MitOberflaeche", false},
        {"Teilgenerierung", false}, {"Jahressteuer", true},
    };
    for (const auto& [schluessel, erwartet] : faelle) {
        const boost::any wert = modulEigenschaft(schluessel);
        ASSERT_EQ(wert.type(), typeid(bool)) << schluessel;
        EXPECT_EQ(boost::any_cast<bool>(wert), erwartet) << schluessel;
    }
}

TEST(ModulEigenschaften, DezimaltrennerIstEinZeichen) {
    const boost::any wert = modulEigenschaft("Dezimaltrenner");
    ASSERT_EQ(wert.type(), typeid(char));
    EXPECT_EQ(boost::any_cast<char>(wert), ',');
}

TEST(ModulEigenschaften, AppVersionUndMaxAnzahlUSBSindLeer) {
    // A known key without a value gives an empty any, whereas an unknown key throws.
    EXPECT_TRUE(modulEigenschaft("AppVersion").empty());
    EXPECT_TRUE(modulEigenschaft("MaxAnzahlUSB").empty());
}

TEST(ModulEigenschaften, UnbekannterSchluesselWirdAbgewiesen) {
    // Keys match exactly: lower case and a trailing blank are refused, and so are ContainerListe
    // and MetaFeld, which only the metadata object answers.
    for (const char* schluessel : {"", "vz", "ContainerListe", "MetaFeld", "Datenart "}) {
        try {
            modulEigenschaft(schluessel);
            ADD_FAILURE() << "no error for '" << schluessel << "'";
        } catch (const std::runtime_error& e) {
            // The umlauts are spelled as UTF-8 bytes, so the comparison does not depend on the
            // encoding of the source.
            EXPECT_STREQ(e.what(), "Der Schl\xC3\xBCssel wird nicht unterst\xC3\xBCtzt!");
        }
    }
}

} // namespace
