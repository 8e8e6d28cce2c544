#pragma once

#include "util/xml/XmlStreamWriter.h"

#include <map>
#include <string>
#include <vector>

namespace tarq::qov2 {

// Writes the select-list document "TarqGetAuswahlListen" of one call behind the caller's text:
// the XML declaration, the root with its default namespace, and one "AuswahlListe" per field in
// byte order of the Feldkennung ("Feldkennung", then one "ListenElement" per value). The lists
// are gathered first and written by schreibe(), which the caller calls once; nothing is ever
// written from the destructor, so a failure while writing reaches the caller.
class AuswahlListenWriter {
public:
    static constexpr const char* NAMESPACE = "http://www.example.org/TarqXML/1.0/TarqGetAuswahlListen";

    // xml must outlive the writer.
    explicit AuswahlListenWriter(std::string& xml);

    // Enters the field's list unless the field has one already (the first list stays).
    void add(const std::string& feldkennung, std::vector<std::string> werte);
    // Appends the document when at least one list was entered; answers whether it did.
    bool schreibe();

private:
    util::xml::XmlStreamWriter writer;
    std::map<std::string, std::vector<std::string>> listen;
};

} // namespace tarq::qov2
