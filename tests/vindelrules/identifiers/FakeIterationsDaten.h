/*
 * Answers the questions that interval and index-space code asks about dimensions, rows and
 * semantic values from plain public fields, so a test can dictate the outcome. The data fake owns
 * its dimension table and hands it out by reference, so tuples put into that member are what later
 * prefix lookups scan. Fields are read anew at each call, and a change takes effect at once.
 */
#pragma once

#include "vindelrules/identifiers/IDimensionTable.h"
#include "vindelrules/identifiers/IIterationsDaten.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace iteration_test {

using namespace vindelrules_39_0;

// A prefix table over a fixed list of tuples; counts its lookups.
class FakeDimensionTable : public IDimensionTable {
public:
    std::vector<std::vector<long>> tupel;
    int anfragen = 0;

    // A position of 0 or more lets the entry just after it be -4 and match any value: for the
    // tuple {1, 2, 3}, the prefix {1, -4} is found with position 0 but not with -1. An empty
    // prefix matches as soon as there is one tuple.
    bool containsPrefix(const std::vector<long>& praefix, int position) override {
        ++anfragen;
        for (const std::vector<long>& t : tupel) {
            if (t.size() < praefix.size())
                continue;
            bool passt = true;
            for (std::size_t i = 0; i < praefix.size() && passt; ++i)
                passt = praefix[i] == t[i] ||
                        (position >= 0 && static_cast<int>(i) == position + 1 && praefix[i] == -4);
            if (passt)
                return true;
        }
        return false;
    }
};

// The data side of intervals and index spaces with settable answers.
class FakeIterationsDaten : public IIterationsDaten {
public:
    std::vector<int> maxWert{0, 1, 1};
    int maxZeile = 0;
    FakeDimensionTable tabelle;
    std::vector<std::string> werte;
    std::map<std::string, std::set<RtInternalIdentifier>> relevante;
    std::set<RtInternalIdentifier> nichtAuswertbar;

    // A negative dimension becomes a huge number in the cast, so it also gets the fallback 1.
    int getMaxWert(int dimension) const override {
        return static_cast<std::size_t>(dimension) < maxWert.size()
                   ? maxWert[static_cast<std::size_t>(dimension)]
                   : 1;
    }
    int getMaxZeile() const override { return maxZeile; }
    IDimensionTable& getDimensionTable() override { return tabelle; }
    std::vector<std::string> semantischeWerte(const std::vector<std::string>&,
                                              const std::vector<long>&) const override {
        return werte;
    }
    // Null says the name has no entry, which differs from a pointer to an empty set.
    const std::set<RtInternalIdentifier>* relevanteVorkommen(const std::string& name) const override {
        const auto it = relevante.find(name);
        return it == relevante.end() ? nullptr : &it->second;
    }
    bool istAuswertbarSemantisch(const RtInternalIdentifier& vorkommen, bool) const override {
        return nichtAuswertbar.count(vorkommen) == 0;
    }
};

} // namespace iteration_test
