/*
 * Exercises regular expressions matched against whole UTF-8 subjects, and the process-wide cache
 * that hands out compiled ones. A Pattern is compiled from its text once and can then be asked
 * directly, with or without a list for group positions, or through a PatternMatcher that also
 * keeps the groups of its last match. The tests hold the routes against each other, so a change to
 * one of them shows up as a disagreement. PatternCache returns pointers to shared entries, which
 * several threads match on at the same time.
 */
#include "vindelrules/common/Pattern.h"
#include "vindelrules/common/PatternCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace vindelrules_39_0;

namespace {

TEST(Pattern, MatchesTheWholeSubjectOnly) {
    // The subject is a std::string so that the last case can carry a NUL byte inside its three
    // characters. For "a|ab" on "ab", the first alternative matches but leaves "b" over, so the
    // engine has to go on to the second one instead of reporting failure.
    const struct {
        const char* pattern;
        std::string subject;
        bool soll;
    } faelle[] = {
        {"[0-9]{3}", "1234", false},
        {"[0-9]{3}", "123", true},
        {"[0-9]{3}", "x123", false},
        {"[0-9]*", "", true},
        {"[0-9]+", "", false},
        {"ab", "abc", false},
        {"a|ab", "ab", true},
        // UTF mode counts characters, not bytes.
        {".", "\xC3\xA4", true},
        {"..", "\xC3\xA4", false},
        {"Gr..e",
         "Gr\xC3\xB6\xC3\x9F"
         "e",
         true},
        // A subject that is not valid UTF-8 never matches.
        {".", "\xFF", false},
        {".*", "ab\xC3", false},
        {"[^x]*", "a\xC3\x28", false},
        {"a.c", std::string("a\0c", 3), true},
    };
    for (const auto& fall : faelle) {
        const Pattern pattern(fall.pattern);
        EXPECT_EQ(pattern.fullMatch(fall.subject), fall.soll) << fall.pattern << " / " << fall.subject;
        // The matcher has to give the same answer as the direct call for every row.
        PatternMatcher matcher(pattern, fall.subject);
        EXPECT_EQ(matcher.fullMatch(), fall.soll) << fall.pattern << " / " << fall.subject;
    }
}

TEST(Pattern, TextThatDoesNotCompileThrows) {
    for (const std::string text : {"(", "[0-9", "\xFF", "a{2,1}"}) {
        try {
            Pattern pattern(text);
            ADD_FAILURE() << text << " compiled";
        } catch (const std::runtime_error& e) {
            // The message quotes the pattern text unchanged, even for the byte FF, which is not
            // valid UTF-8.
            EXPECT_EQ(std::string(e.what()), "Pattern " + text + " nicht valide");
        }
    }
}

TEST(Pattern, GroupsOfTheLastMatch) {
    const Pattern pattern("(a)|(b)");
    const std::string subject = "b";
    PatternMatcher matcher(pattern, subject);
    ASSERT_TRUE(matcher.fullMatch());
    // The count includes group 0, the whole match, so two brackets give 3. A group that took no
    // part and an index outside the range both read as empty text; callers cannot tell them apart
    // from a group that matched nothing.
    EXPECT_EQ(matcher.groupCount(), 3);
    EXPECT_EQ(matcher.group(0), "b");
    EXPECT_EQ(matcher.group(1), "");
    EXPECT_EQ(matcher.group(2), "b");
    EXPECT_EQ(matcher.group(5), "");
    EXPECT_EQ(matcher.group(-1), "");
    // A failed attempt changes nothing: the groups of the last match stay readable.
    EXPECT_FALSE(matcher.find());
    EXPECT_EQ(matcher.group(2), "b");
    EXPECT_EQ(matcher.group(1), "");

    const Pattern datum("([0-9]{2})\\.([0-9]{2})\\.([0-9]{4})");
    const std::string tag = "31.12.2020";
    PatternMatcher datumMatcher(datum, tag);
    ASSERT_TRUE(datumMatcher.fullMatch());
    EXPECT_EQ(datumMatcher.group(3), "2020");
    // A full match leaves nothing before or after it, so both ends are empty.
    EXPECT_EQ(datumMatcher.prefix(), "");
    EXPECT_EQ(datumMatcher.suffix(), "");

    // After a failed attempt no stale group is handed out.
    const std::string anders = "31.12.20";
    PatternMatcher fehlschlag(datum, anders);
    EXPECT_FALSE(fehlschlag.fullMatch());
    EXPECT_EQ(fehlschlag.group(1), "");
}

// fullMatch with groups answers what a matcher answers, for patterns with a group that takes no
// part, with more groups than the per-thread match data holds, and for lists shorter or longer
// than the pattern's groups.
TEST(Pattern, FullMatchWithGroupsAnswersAsTheMatcher) {
    // Forty one-letter groups: 40 letters match, 39 do not, which covers the large pattern with
    // both outcomes.
    std::string vierzigMal;
    for (int i = 0; i < 40; ++i)
        vierzigMal += "([a-z])";
    const struct {
        std::string pattern;
        std::string subject;
    } faelle[] = {
        {"(a)|(b)", "b"},
        {"(a)|(b)", "c"},
        {"([0-9]{2})(.)([0-9]{2})(.)([0-9]{4})", "31.12.2020"},
        {"([0-9]{2})(.)([0-9]{2})(.)([0-9]{4})", "31.12.20"},
        {"([0-9]{2})(.)([0-9]{2})", "31\xC3\xA4"
                                    "12"},
        {"(.)(.)", "a\xFF"},
        {vierzigMal, std::string(40, 'q')},
        {vierzigMal, std::string(39, 'q')},
    };
    for (const auto& fall : faelle) {
        const Pattern pattern(fall.pattern);
        PatternMatcher matcher(pattern, fall.subject);
        const bool soll = matcher.fullMatch();
        // gruppenAnzahl leaves out group 0, which groupCount includes. In the list, therefore,
        // index i stands for group i + 1.
        ASSERT_EQ(pattern.gruppenAnzahl(), matcher.groupCount() - 1) << fall.pattern;
        // Three list lengths: only the first group, exactly all groups, and three too many. For
        // "(a)|(b)" these are 1, 2 and 5.
        for (const std::size_t laenge : {std::size_t{1}, static_cast<std::size_t>(pattern.gruppenAnzahl()),
                                         static_cast<std::size_t>(pattern.gruppenAnzahl()) + 3}) {
            // The start value 7 marks entries as untouched, which the branch for failed matches
            // relies on.
            std::vector<PatternGruppe> gruppen(laenge, PatternGruppe{7, 7});
            ASSERT_EQ(pattern.fullMatch(fall.subject, gruppen), soll)
                << fall.pattern << " / " << fall.subject;
            for (std::size_t i = 0; i < laenge; ++i) {
                const PatternGruppe& g = gruppen[i];
                if (!soll) {
                    // Without a match the list stays as it was.
                    EXPECT_EQ(g.anfang, 7u);
                    continue;
                }
                // Positions are byte offsets into the subject, with ende exclusive. KEINE_POSITION
                // must be sorted out before substr, and becomes the empty text that group() gives
                // for a group without a part in the match.
                const std::string text = g.anfang == PatternGruppe::KEINE_POSITION
                                             ? std::string()
                                             : fall.subject.substr(g.anfang, g.ende - g.anfang);
                EXPECT_EQ(text, matcher.group(static_cast<int>(i) + 1)) << fall.pattern << " group " << i + 1;
                // Entries beyond the last group of the pattern have to be overwritten as well;
                // otherwise they would still hold 7 after a match.
                if (i >= static_cast<std::size_t>(pattern.gruppenAnzahl())) {
                    EXPECT_EQ(g.anfang, PatternGruppe::KEINE_POSITION);
                }
            }
        }
    }
}

TEST(Pattern, CopiesAreIndependentAndMovedFromPatternsMatchNothing) {
    // Held by pointer so that the source can be destroyed before the copies are used. A copy that
    // still leaned on the compiled state of the original would fail here.
    auto original = std::make_unique<Pattern>("[a-z]+");
    const Pattern kopie(*original);
    Pattern zugewiesen("x");
    zugewiesen = *original;
    original.reset();
    EXPECT_TRUE(kopie.fullMatch("abc"));
    EXPECT_TRUE(zugewiesen.fullMatch("abc"));
    EXPECT_EQ(kopie.getText(), "[a-z]+");

    Pattern quelle("[0-9]+");
    Pattern ziel(std::move(quelle));
    EXPECT_TRUE(ziel.fullMatch("42"));
    EXPECT_FALSE(quelle.fullMatch("42")); // NOLINT(bugprone-use-after-move): moved-from state is defined
    Pattern nochEins("y");
    nochEins = std::move(ziel);
    EXPECT_TRUE(nochEins.fullMatch("7"));
}

TEST(PatternCache, CompilesEachTextOnce) {
    // The same text must give the same pointer, not just an equal pattern.
    const Pattern* erster = PatternCache::get("[A-Z]{2}[0-9]+");
    EXPECT_EQ(PatternCache::get("[A-Z]{2}[0-9]+"), erster);
    EXPECT_TRUE(erster->fullMatch("DE123"));
    EXPECT_NE(PatternCache::get("[A-Z]{3}[0-9]+"), erster);

    // A text that does not compile must not leave an entry behind, and the second lookup has to
    // throw the same message again rather than return a null or half-built entry.
    const std::size_t vorher = PatternCache::anzahl();
    EXPECT_THROW(PatternCache::get("(unclosed"), std::runtime_error);
    EXPECT_EQ(PatternCache::anzahl(), vorher);
    try {
        PatternCache::get("(unclosed");
        ADD_FAILURE() << "second lookup did not throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Pattern (unclosed nicht valide");
    }
}

TEST(PatternCache, ConcurrentLookupsShareOneEntryPerText) {
    constexpr std::size_t THREADS = 8;
    constexpr std::size_t TEXTE = 50;
    // The outer vector has its full size before the threads start. Each thread appends only to its
    // own inner list, so the lists need no lock, and they are read only after the join.
    std::vector<std::vector<const Pattern*>> gefunden(THREADS);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < THREADS; ++t) {
        threads.emplace_back([t, &gefunden] {
            for (std::size_t i = 0; i < TEXTE; ++i) {
                const Pattern* p = PatternCache::get("nebenlaeufig" + std::to_string(i) + "[0-9]*");
                // Matching on a shared entry outside the lock.
                if (!p->fullMatch("nebenlaeufig" + std::to_string(i) + "123")) {
                    // A failed match is recorded as null instead of being reported in the thread.
                    // The checks after the join find it: directly for thread 0, and for the others
                    // because they then differ from thread 0.
                    p = nullptr;
                }
                gefunden[t].push_back(p);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (std::size_t i = 0; i < TEXTE; ++i) {
        ASSERT_NE(gefunden[0][i], nullptr);
        for (std::size_t t = 1; t < THREADS; ++t) {
            EXPECT_EQ(gefunden[t][i], gefunden[0][i]);
        }
    }
}

} // namespace
