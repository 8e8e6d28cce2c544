#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Paths as lists of steps: the reader keeps the path of the current element this way and compares
// it, step by step, with the steps of each selection.
//
// Path texts are a small subset of XPath with a reading of their own: "/" separates steps, an
// empty step ("//") stands for any number of elements, "@name" is an attribute, "name[n]" the
// n-th element of that name among its siblings. A leading "/" changes nothing: "a/b" equals
// "/a/b".

namespace tarq::util::xml {

enum class XmlPathStepKind : int { Element = 0, Attribute = 1, Descendant = 2 };

struct XmlPathStep {
    // Local name; empty for a descendant step.
    std::string name;
    // 1-based position among same-named siblings, or -1 for any position.
    int index = -1;
    XmlPathStepKind kind = XmlPathStepKind::Element;
};

// Ordered so that the better of two results is the larger.
enum class XmlPathMatch : int {
    NoMatch = 0,
    // The current position lies inside something the pattern matches.
    Below = 1,
    Full = 2,
};

class XmlStepPath {
public:
    XmlStepPath() = default;
    // Reads a path text; an index that is not a decimal number makes toInt throw
    // boost::bad_lexical_cast.
    explicit XmlStepPath(const std::string& pathText);

    void push(const std::string& name, int index, XmlPathStepKind kind);
    void pop();
    bool isEmpty() const { return steps.empty(); }
    std::size_t size() const { return steps.size(); }
    const XmlPathStep& operator[](std::size_t i) const { return steps[i]; }

    // The steps of this path followed by those of the other.
    XmlStepPath operator+(const XmlStepPath& other) const;

    // Compares a pattern with a current path. Descendant steps are treated alike on both sides.
    static XmlPathMatch match(const XmlStepPath& pattern, const XmlStepPath& current);
    static bool matchesFully(const XmlStepPath& pattern, const XmlStepPath& current) {
        return match(pattern, current) == XmlPathMatch::Full;
    }

    // "/name[index]", "/@name" and "//" for the steps in order.
    std::string toString() const;

private:
    std::vector<XmlPathStep> steps;
};

} // namespace tarq::util::xml
