#pragma once

#include <string>
#include <vector>

// What a caller wants of a document that the XML reader walks: a small tree of path texts.
// An XmlQuery holds the selections; a selection (XmlPath) names the elements or attributes whose
// values are wanted and may hold columns, paths relative to the selection. A child's position in
// its parent's list is its number, by which the result set addresses its results.

namespace tarq::util::xml {

class XmlPath {
public:
    // Empty path, limit 0, no children.
    XmlPath();
    // limit: the largest number of matches whose values are recorded; -1 for no limit.
    XmlPath(const std::string& path, int limit);

    // Appends a copy of the child; returns its number (0, 1, 2, ... in the order of the calls).
    int addChild(const XmlPath& child);
    // The same for a selection under a root XmlPath() (or an XmlQuery); returns its number.
    int addQuery(const XmlPath& selection) { return addChild(selection); }

    std::string getPath() const { return path; }
    int getLimit() const { return limit; }
    const std::vector<XmlPath>& getChildren() const { return children; }

private:
    std::string path;
    int limit;
    std::vector<XmlPath> children;
};

// The root of a query: path "/", no limit; its children are the selections. The reader takes
// any XmlPath as root: its own path and limit are not used.
class XmlQuery : public XmlPath {
public:
    XmlQuery();
    // One selection with this path and no limit.
    explicit XmlQuery(const std::string& path);
    explicit XmlQuery(const XmlPath& selection);
};

} // namespace tarq::util::xml
