/*
 * Checks that erklElementVon maps the names listed in ErklElemente.def to their ErklElement values
 * and turns near misses away. The tests build their rows by expanding the ELEMENT entries of that
 * same .def file, so a name added there is covered without a change here. Input that is no listed
 * name must come back as ANDERES, including null, empty and very long text.
 */
#include "comp/tarqqov2/reader/ErklElemente.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tarq::qov2 {
namespace {

struct Zeile {
    std::u16string name;
    ErklElement element;
};

const std::vector<Zeile>& tabelle() {
    // Each ELEMENT(name) entry becomes a UTF-16 literal beside the enumerator of the same
    // spelling, so text and element can't drift apart.
    static const std::vector<Zeile> zeilen = {
#define ELEMENT(name) {u"" #name, ErklElement::name},
#include "comp/tarqqov2/reader/ErklElemente.def"
#undef ELEMENT
    };
    return zeilen;
}

ErklElement erkannt(const std::u16string& name) {
    return erklElementVon(name.c_str());
}

TEST(ErklElemente, EveryNameOfTheTableIsItsElement) {
    std::set<ErklElement> gesehen;
    for (const Zeile& zeile : tabelle()) {
        EXPECT_EQ(erkannt(zeile.name), zeile.element) << std::string(zeile.name.begin(), zeile.name.end());
        gesehen.insert(zeile.element);
    }
    // The set drops repeats, so equal sizes mean that no two rows share an element.
    EXPECT_EQ(gesehen.size(), tabelle().size());
    EXPECT_EQ(gesehen.count(ErklElement::ANDERES), 0U);
}

// Every text one step away from a name of the table is no element, unless it is itself a name of
// the table: a shorter or longer name, another case, a character beyond ASCII whose low byte is
// the name's character.
TEST(ErklElemente, NamesCloseToATableNameAreOther) {
    std::set<std::u16string> namen;
    for (const Zeile& zeile : tabelle()) {
        namen.insert(zeile.name);
    }
    for (const Zeile& zeile : tabelle()) {
        const std::u16string& name = zeile.name;
        std::vector<std::u16string> nachbarn = {name.substr(0, name.size() - 1), name + u"e", u"x" + name,
                                                name + u"\u00e4"};
        for (std::size_t i = 0; i < name.size(); ++i) {
            std::u16string gross = name;
            // Flipping bit 0x20 swaps the case of an ASCII letter: F (0x46) becomes f (0x66).
            gross[i] = static_cast<char16_t>(gross[i] ^ 0x20);
            nachbarn.push_back(gross);
            std::u16string breit = name;
            breit[i] = static_cast<char16_t>(breit[i] + 0x100);
            nachbarn.push_back(breit);
        }
        for (const std::u16string& nachbar : nachbarn) {
            if (namen.count(nachbar) == 0) {
                EXPECT_EQ(erkannt(nachbar), ErklElement::ANDERES)
                    << std::string(name.begin(), name.end()) << " neighbour of length " << nachbar.size();
            }
        }
    }
}

TEST(ErklElemente, NullEmptyAndLongNamesAreOther) {
    EXPECT_EQ(erklElementVon(nullptr), ErklElement::ANDERES);
    EXPECT_EQ(erkannt(u""), ErklElement::ANDERES);
    EXPECT_EQ(erkannt(u"SchluesselRueckuebermittlungen"), ErklElement::ANDERES);
    EXPECT_EQ(erkannt(std::u16string(4096, u'F')), ErklElement::ANDERES);
}

} // namespace
} // namespace tarq::qov2
