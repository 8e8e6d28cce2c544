/*
 * Turns path texts into lists of steps, changes such lists at their end, compares two of them and
 * writes them back as text. The constructor cuts the text at slashes and readStep classifies each
 * piece, while push and pop change the list directly. The comparison takes a plain walk when
 * neither path has a descendant step and a table otherwise; both follow the same rules for names,
 * kinds and indexes.
 */
#include "util/xml/XmlStepPath.h"

#include <algorithm>

#include "util/Convert.h"

namespace tarq::util::xml {

namespace {

// The order of the checks matters: the "@" is looked at first, so brackets in an attribute token
// stay part of its name. "a[2]" gives the name "a" with index 2, and anything behind the closing
// bracket is dropped. Without a closing bracket the whole token is the name.
XmlPathStep readStep(const std::string& token) {
    if (token.empty()) {
        return XmlPathStep{std::string(), -1, XmlPathStepKind::Descendant};
    }
    if (token[0] == '@') {
        return XmlPathStep{token.substr(1), -1, XmlPathStepKind::Attribute};
    }
    const std::size_t open = token.find('[');
    if (open != std::string::npos) {
        const std::size_t close = token.find(']', open + 1);
        if (close != std::string::npos) {
            return XmlPathStep{token.substr(0, open), toInt(token.substr(open + 1, close - open - 1)),
                               XmlPathStepKind::Element};
        }
    }
    return XmlPathStep{token, -1, XmlPathStepKind::Element};
}

} // namespace

XmlStepPath::XmlStepPath(const std::string& pathText) {
    // Without this return the empty text would give one empty token and so a descendant step.
    if (pathText.empty() || pathText == "/") {
        return;
    }
    std::vector<std::string> tokens;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = pathText.find('/', start);
        if (slash == std::string::npos) {
            tokens.push_back(pathText.substr(start));
            break;
        }
        tokens.push_back(pathText.substr(start, slash - start));
        start = slash + 1;
        // A slash at the very end adds no empty token, so "a/" equals "a", while "a//" still ends
        // with a descendant step.
        if (start == pathText.size()) {
            break;
        }
    }
    // A leading slash leaves an empty first token, which must not become a descendant step. "//b"
    // splits into "", "" and "b"; skipping the first leaves a descendant step and b.
    const std::size_t first = pathText[0] == '/' ? 1 : 0;
    for (std::size_t i = first; i < tokens.size(); ++i) {
        steps.push_back(readStep(tokens[i]));
    }
}

void XmlStepPath::push(const std::string& name, int index, XmlPathStepKind kind) {
    steps.push_back(XmlPathStep{name, index, kind});
}

void XmlStepPath::pop() {
    if (!steps.empty()) {
        steps.pop_back();
    }
}

XmlStepPath XmlStepPath::operator+(const XmlStepPath& other) const {
    // The copy is what grows, so adding a path to itself never inserts a vector's own range into
    // it.
    XmlStepPath result(*this);
    result.steps.insert(result.steps.end(), other.steps.begin(), other.steps.end());
    return result;
}

XmlPathMatch XmlStepPath::match(const XmlStepPath& pattern, const XmlStepPath& current) {
    const std::vector<XmlPathStep>& p = pattern.steps;
    const std::vector<XmlPathStep>& c = current.steps;
    const std::size_t n = p.size();
    const std::size_t m = c.size();
    auto isDescendant = [](const XmlPathStep& step) { return step.kind == XmlPathStepKind::Descendant; };
    if (std::none_of(p.begin(), p.end(), isDescendant) && std::none_of(c.begin(), c.end(), isDescendant)) {
        // Without descendant steps the comparison is a single walk (the usual case).
        const std::size_t common = std::min(n, m);
        for (std::size_t k = 0; k < common; ++k) {
            // An index of -1 on either side fits every position: "a" matches a[3], but "a[2]" does
            // not.
            if ((p[k].index != -1 && c[k].index != -1 && p[k].index != c[k].index) ||
                p[k].name != c[k].name || p[k].kind != c[k].kind) {
                return XmlPathMatch::NoMatch;
            }
        }
        return n > m ? XmlPathMatch::NoMatch : n == m ? XmlPathMatch::Full : XmlPathMatch::Below;
    }
    // result(i, j) compares p[i..] with c[j..]. Descendant steps branch three ways; filling the
    // table from the back keeps the comparison at |p| * |c| steps however many there are.
    std::vector<XmlPathMatch> table((n + 1) * (m + 1), XmlPathMatch::NoMatch);
    auto at = [&](std::size_t i, std::size_t j) -> XmlPathMatch& { return table[i * (m + 1) + j]; };
    // Rows and columns run downwards because each cell needs its neighbours at i + 1 and j + 1.
    // The test before the decrement lets the unsigned counters reach 0 without wrapping.
    for (std::size_t i = n + 1; i-- > 0;) {
        for (std::size_t j = m + 1; j-- > 0;) {
            XmlPathMatch result;
            if (i == n) {
                result = j == m ? XmlPathMatch::Full : XmlPathMatch::Below;
            } else if (j == m) {
                // Pattern steps left over never match, not even a descendant step: "a//" does not
                // match "a", but fully matches "a/b".
                result = XmlPathMatch::NoMatch;
            } else if (p[i].kind == XmlPathStepKind::Descendant || c[j].kind == XmlPathStepKind::Descendant) {
                // For a descendant step in the pattern the three cells mean: take c[j] and go on,
                // take c[j] as the last one, or take nothing. The larger enum value wins. With
                // "//b" against "a/b", at(0, 0) gets Full from at(1, 1), where b meets b.
                result = std::max({at(i, j + 1), at(i + 1, j + 1), at(i + 1, j)});
            } else if (p[i].index != -1 && c[j].index != -1 && p[i].index != c[j].index) {
                result = XmlPathMatch::NoMatch;
            } else if (p[i].name != c[j].name || p[i].kind != c[j].kind) {
                result = XmlPathMatch::NoMatch;
            } else {
                result = at(i + 1, j + 1);
            }
            at(i, j) = result;
        }
    }
    return at(0, 0);
}

std::string XmlStepPath::toString() const {
    std::string text;
    for (const XmlPathStep& step : steps) {
        switch (step.kind) {
        case XmlPathStepKind::Attribute:
            text += "/@" + step.name;
            break;
        case XmlPathStepKind::Descendant:
            text += "//";
            break;
        case XmlPathStepKind::Element:
            text += "/" + step.name;
            if (step.index != -1) {
                // The call is qualified because the member toString hides the free function of
                // that name here.
                text += "[" + tarq::util::toString(step.index) + "]";
            }
            break;
        }
    }
    return text;
}

} // namespace tarq::util::xml
