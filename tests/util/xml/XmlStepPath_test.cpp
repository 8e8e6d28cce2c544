/*
 * Checks how path texts become steps, how steps are written back, and how a pattern is matched
 * against the path of the current element. Patterns are parsed from text, while current paths are
 * pushed step by step with concrete indexes; match then tells whether the pattern ends exactly
 * there, ends at an ancestor, or does not fit. The last test covers the tree of queries,
 * selections and columns, whose children are numbered in the order they are added.
 */
#include "util/xml/XmlPath.h"
#include "util/xml/XmlStepPath.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

using namespace tarq::util::xml;

namespace {

// Builds element steps only; a test that needs an attribute at the end pushes it afterwards.
XmlStepPath current(std::initializer_list<std::pair<const char*, int>> elements) {
    XmlStepPath path;
    for (const auto& [name, index] : elements) {
        path.push(name, index, XmlPathStepKind::Element);
    }
    return path;
}

TEST(XmlStepPathTest, Grammar) {
    struct Case {
        const char* text;
        const char* written;
    };
    // Writing back normalises and need not repeat the input. A descendant step is written as "//"
    // and the next step brings its own slash, so "//b" becomes "///b". Text after a closing
    // bracket is dropped, an unclosed bracket stays in the name, and index -1 means no index and
    // is not written.
    const Case cases[] = {
        {"/", ""},
        {"", ""},
        {"a/b", "/a/b"},
        {"/a/b", "/a/b"},
        {"/a/b/", "/a/b"},
        {"/a//b/", "/a///b"},
        {"//b", "///b"},
        {"/a[2]/@id", "/a[2]/@id"},
        {"/a[2", "/a[2"},
        {"/a[2]b", "/a[2]"},
        {"/@a[1]", "/@a[1]"},
        {"/a[-1]", "/a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.written, XmlStepPath(c.text).toString()) << c.text;
    }
    const XmlStepPath indexed("/a[2]/@id");
    ASSERT_EQ(2u, indexed.size());
    EXPECT_EQ(XmlPathStepKind::Element, indexed[0].kind);
    EXPECT_EQ(2, indexed[0].index);
    EXPECT_EQ(XmlPathStepKind::Attribute, indexed[1].kind);
    EXPECT_EQ("id", indexed[1].name);
    const XmlStepPath unclosed("/a[2");
    EXPECT_EQ("a[2", unclosed[0].name);
    EXPECT_EQ(-1, unclosed[0].index);
    EXPECT_EQ(XmlPathStepKind::Descendant, XmlStepPath("//b")[0].kind);

    // A closed bracket must hold a number; the conversion error reaches the caller unchanged.
    EXPECT_THROW(XmlStepPath("/a[x]"), boost::bad_lexical_cast);
    EXPECT_THROW(XmlStepPath("/a[]"), boost::bad_lexical_cast);
}

TEST(XmlStepPathTest, Match) {
    struct Case {
        const char* pattern;
        XmlStepPath current;
        XmlPathMatch expected;
    };
    // Full needs the pattern to use up the whole current path, Below leaves steps over. A
    // descendant step before a name may skip nothing, as "//b" fits b itself, but at the end it
    // needs at least one step, so "/a//" does not fit a. In "//b//d" against /a/b/c/d/e the steps
    // a and c are skipped and e is left over: Below. Index 0 is compared like any other, only -1
    // fits every position.
    const Case cases[] = {
        {"//b", current({{"b", 1}}), XmlPathMatch::Full},
        {"//b", current({{"a", 1}, {"b", 1}}), XmlPathMatch::Full},
        {"//b", current({{"a", 1}, {"c", 1}, {"b", 3}}), XmlPathMatch::Full},
        {"//b", current({{"a", 1}, {"c", 1}}), XmlPathMatch::NoMatch},
        {"/a//", current({{"a", 1}, {"b", 1}}), XmlPathMatch::Full},
        {"/a//", current({{"a", 1}, {"b", 1}, {"c", 1}}), XmlPathMatch::Full},
        {"/a//", current({{"a", 1}}), XmlPathMatch::NoMatch},
        {"/a[1]/b", current({{"a", 1}, {"b", 1}, {"c", 1}}), XmlPathMatch::Below},
        {"/a[1]/b", current({{"a", 1}}), XmlPathMatch::NoMatch},
        {"/a[1]/b", current({{"a", 2}, {"b", 1}}), XmlPathMatch::NoMatch},
        {"/a[0]", current({{"a", 1}}), XmlPathMatch::NoMatch},
        {"/a[-1]", current({{"a", 5}}), XmlPathMatch::Full},
        {"/A", current({{"a", 1}}), XmlPathMatch::NoMatch},
        {"/", current({{"a", 1}}), XmlPathMatch::Below},
        {"//b//d", current({{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}, {"e", 1}}), XmlPathMatch::Below},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, XmlStepPath::match(XmlStepPath(c.pattern), c.current))
            << c.pattern << " against " << c.current.toString();
    }
    // An attribute step matches only an attribute of that name.
    XmlStepPath attribute = current({{"a", 1}});
    attribute.push("id", -1, XmlPathStepKind::Attribute);
    EXPECT_TRUE(XmlStepPath::matchesFully(XmlStepPath("/a/@id"), attribute));
    EXPECT_FALSE(XmlStepPath::matchesFully(XmlStepPath("/a/id"), attribute));
}

TEST(XmlStepPathTest, ManyDescendantStepsOnDeepPathStayFast) {
    // Each descendant step branches three ways; without sharing the sub-results this would take
    // far longer than the test's time-out.
    XmlStepPath deep;
    for (int i = 0; i < 400; ++i) {
        deep.push("e", 1, XmlPathStepKind::Element);
    }
    // No step is named x, so no early success ends the search. Placing eight e steps on 400 levels
    // allows about 10^16 choices, whereas 18 pattern steps times 400 levels are only some 7,200
    // pairs to solve once each.
    EXPECT_EQ(XmlPathMatch::NoMatch, XmlStepPath::match(XmlStepPath("//e//e//e//e//e//e//e//e//x"), deep));
}

TEST(XmlStepPathTest, ConcatenationAndPushPop) {
    XmlStepPath path = XmlStepPath("/a") + XmlStepPath("b[3]");
    EXPECT_EQ("/a/b[3]", path.toString());
    path.pop();
    path.pop();
    EXPECT_TRUE(path.isEmpty());
    // Popping an empty path does nothing.
    path.pop();
    EXPECT_TRUE(path.isEmpty());
}

TEST(XmlPathTest, NumbersAndDefaults) {
    XmlPath selection("/r/s", -1);
    // The returned number is the child's position, counted from 0.
    EXPECT_EQ(0, selection.addChild(XmlPath("x", -1)));
    EXPECT_EQ(1, selection.addChild(XmlPath("y", 2)));
    EXPECT_EQ(2, selection.addChild(XmlPath("@z", -1)));
    XmlQuery query;
    EXPECT_EQ("/", query.getPath());
    EXPECT_EQ(-1, query.getLimit());
    EXPECT_EQ(0, query.addQuery(selection));
    EXPECT_EQ(1, query.addQuery(XmlPath("/r/t", -1)));
    // Added after the selection was handed to the query, so the query must still count three
    // children.
    selection.addChild(XmlPath("late", -1));
    // The query holds its own deep copy.
    ASSERT_EQ(3u, query.getChildren()[0].getChildren().size());
    EXPECT_EQ(2, query.getChildren()[0].getChildren()[1].getLimit());
    // The defaults differ: a bare path has an empty text and limit 0, a bare query "/" and limit
    // -1.
    const XmlPath empty;
    EXPECT_EQ("", empty.getPath());
    EXPECT_EQ(0, empty.getLimit());
    // A path given to the query's constructor becomes its first child, with limit -1.
    EXPECT_EQ(1u, XmlQuery("/a").getChildren().size());
    EXPECT_EQ(-1, XmlQuery("/a").getChildren()[0].getLimit());
}

} // namespace
