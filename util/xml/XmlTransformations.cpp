/*
 * Keeps a list of paths, each with its replacement function and the slices recorded for it.
 * Entries are only appended, so an entry's number stays its index. Clearing drops the slices
 * alone.
 */
#include "util/xml/XmlTransformations.h"

namespace tarq::util::xml {

namespace {

class StaticTransformationFunction : public ITransformationFunction {
public:
    explicit StaticTransformationFunction(const std::string& text) : text(text) {}
    std::string transform(const std::string&) override { return text; }

private:
    std::string text;
};

} // namespace

ITransformationFunction::~ITransformationFunction() = default;

XmlTransformations::XmlTransformations() = default;
XmlTransformations::~XmlTransformations() = default;

int XmlTransformations::addStatic(const std::string& path, const std::string& text) {
    // The entry stores only a raw pointer; owned keeps the object on the heap, so that pointer
    // survives growth of either vector.
    owned.push_back(std::make_unique<StaticTransformationFunction>(text));
    return add(path, owned.back().get());
}

int XmlTransformations::add(const std::string& path, ITransformationFunction* function) {
    entries.push_back(Entry{path, function, {}});
    // Numbers count from 0: the second entry added gets 2 - 1 = 1.
    return static_cast<int>(entries.size()) - 1;
}

std::vector<XmlSlice> XmlTransformations::getSlices(const std::string& path) const {
    // Equal paths are not merged by add; later duplicates are reachable only by number.
    for (const Entry& entry : entries) {
        if (entry.path == path) {
            return entry.slices;
        }
    }
    return {};
}

std::vector<XmlSlice> XmlTransformations::getSlices(int number) const {
    if (number < 0 || static_cast<std::size_t>(number) >= entries.size()) {
        return {};
    }
    return entries[static_cast<std::size_t>(number)].slices;
}

void XmlTransformations::clearSlices() {
    for (Entry& entry : entries) {
        entry.slices.clear();
    }
}

} // namespace tarq::util::xml
