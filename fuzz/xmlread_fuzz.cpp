// Reads an arbitrary document from memory into result sets: in one call, progressively with a
// context and a stop path, and in the rewriting mode. Every value is cut and decoded, and every
// slice must lie inside the document.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <xercesc/util/PlatformUtils.hpp>

#include "util/xml/XmlReader.h"

using namespace tarq::util::xml;

namespace {

const char* documentBegin = nullptr;
const char* documentEnd = nullptr;

void checkInside(const XmlSlice& slice) {
    if (slice.length < 0 || slice.data < documentBegin || slice.data + slice.length > documentEnd) {
        std::abort();
    }
}

// Touches every byte of every slice, so that the sanitizer sees a slice outside the document.
std::size_t touch(const XmlResultSet& result) {
    std::size_t sum = 0;
    const std::vector<XmlResultEntry>& entries = result.getEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int number = static_cast<int>(i);
        for (const XmlSlice& slice : entries[i].values) {
            checkInside(slice);
            for (int k = 0; k < slice.length; ++k) {
                sum += static_cast<unsigned char>(slice.data[k]);
            }
        }
        for (const XmlSlice& slice : entries[i].elements) {
            checkInside(slice);
        }
        try {
            for (const std::string& value : result.getValues(number)) {
                sum += value.size();
            }
            sum += result.getValue(number).size();
        } catch (const XmlResultSet::ParseException&) {
        }
        for (const XmlResultSet& row : result.getRows(number)) {
            sum += touch(row);
        }
        const XmlResultSet first = result.getFirstRow(number);
        sum += static_cast<std::size_t>(first.getErrorCode());
    }
    return sum + result.getErrorMessage().size();
}

XmlQuery makeQuery() {
    XmlQuery query;
    XmlPath errors("/TarqBearbeiteVorgang[1]/FehlerRegelpruefung", -1);
    errors.addChild(XmlPath("Nutzdatenticket", -1));
    errors.addChild(XmlPath("Text", -1));
    errors.addChild(XmlPath("@id", -1));
    query.addQuery(errors);
    XmlPath any("//b", -1);
    any.addChild(XmlPath("c", 2));
    XmlPath nested("d", -1);
    nested.addChild(XmlPath("@x", -1));
    any.addChild(nested);
    query.addQuery(any);
    query.addQuery(XmlPath("/a/@id", 3));
    query.addQuery(XmlPath("/a[1]//", 5));
    query.addQuery(XmlPath("/", -1));
    return query;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The fuzzer plays the host: Xerces-C is initialised once and lives as long as the process.
    xercesc::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size > (1u << 20)) {
        return 0;
    }
    static const XmlQuery query = makeQuery();
    const char* data = reinterpret_cast<const char*>(bytes);
    const int length = static_cast<int>(size);
    documentBegin = data;
    documentEnd = data + size;
    volatile std::size_t sink = 0;

    XmlResultSet whole;
    readXml(whole, data, length, query, std::string(), nullptr, std::string());
    sink = sink + touch(whole);

    XmlReaderContext context;
    for (int read = 0; read < 32 && context.isMoreToParse(); ++read) {
        XmlResultSet part;
        readXml(part, data, length, query, "//b", &context, read % 2 == 0 ? "UTF-8" : "");
        sink = sink + touch(part);
        if (part.hasError()) {
            break;
        }
    }

    try {
        std::string output;
        transformXml(output, data, length, "//a", "<neu/>");
        sink = sink + output.size();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
