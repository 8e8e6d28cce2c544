#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "util/xml/XmlResultSet.h"

// The rewriting mode of the XML reader: for every element that a path matches, the content is
// replaced by what a function makes of it.

namespace tarq::util::xml {

class ITransformationFunction {
public:
    virtual ~ITransformationFunction();
    // The replacement for the element's content (its bytes exactly as they stand).
    virtual std::string transform(const std::string& content) = 0;
};

class XmlTransformations {
public:
    XmlTransformations();
    ~XmlTransformations();
    XmlTransformations(const XmlTransformations&) = delete;
    XmlTransformations& operator=(const XmlTransformations&) = delete;

    // Replaces the content by a fixed text; returns the entry's number.
    int addStatic(const std::string& path, const std::string& text);
    // The function is not owned; returns the entry's number.
    int add(const std::string& path, ITransformationFunction* function);

    // Where the replacements of an entry were put in the output; empty for an unknown path or
    // number. The first entry with an equal path counts.
    std::vector<XmlSlice> getSlices(const std::string& path) const;
    std::vector<XmlSlice> getSlices(int number) const;

    // For the reader.
    std::size_t size() const { return entries.size(); }
    const std::string& pathAt(std::size_t number) const { return entries[number].path; }
    ITransformationFunction& functionAt(std::size_t number) const { return *entries[number].function; }
    void addSlice(std::size_t number, const XmlSlice& slice) { entries[number].slices.push_back(slice); }
    void clearSlices();

private:
    struct Entry {
        std::string path;
        ITransformationFunction* function;
        std::vector<XmlSlice> slices;
    };
    std::vector<Entry> entries;
    std::vector<std::unique_ptr<ITransformationFunction>> owned;
};

} // namespace tarq::util::xml
