/*
 * Builds the tree of paths by value: a parent stores copies, so a child needs its own children
 * before it is added.
 */
#include "util/xml/XmlPath.h"

namespace tarq::util::xml {

XmlPath::XmlPath() : limit(0) {}

XmlPath::XmlPath(const std::string& path, int limit) : path(path), limit(limit) {}

int XmlPath::addChild(const XmlPath& child) {
    children.push_back(child);
    return static_cast<int>(children.size()) - 1;
}

XmlQuery::XmlQuery() : XmlPath("/", -1) {}

XmlQuery::XmlQuery(const std::string& path) : XmlQuery() {
    addQuery(XmlPath(path, -1));
}

XmlQuery::XmlQuery(const XmlPath& selection) : XmlQuery() {
    addQuery(selection);
}

} // namespace tarq::util::xml
