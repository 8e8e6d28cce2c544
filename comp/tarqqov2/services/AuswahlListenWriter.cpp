/*
 * Gathers the lists in a sorted map, then writes them in one pass as a single document into the
 * caller's string.
 */
#include "comp/tarqqov2/services/AuswahlListenWriter.h"

namespace tarq::qov2 {

AuswahlListenWriter::AuswahlListenWriter(std::string& xml) : writer(&xml, "UTF-8", true) {
    writer.setDefaultNamespace(NAMESPACE);
}

void AuswahlListenWriter::add(const std::string& feldkennung, std::vector<std::string> werte) {
    // emplace keeps an existing entry: adding "A" with "1", then "A" with "2", leaves "1".
    listen.emplace(feldkennung, std::move(werte));
}

bool AuswahlListenWriter::schreibe() {
    // Tested before the XML declaration, which would otherwise be written without any list.
    if (listen.empty()) {
        return false;
    }
    writer.writeStartDocument();
    writer.writeStartElement(NAMESPACE, "TarqGetAuswahlListen");
    for (const auto& [feldkennung, werte] : listen) {
        writer.writeStartElement(NAMESPACE, "AuswahlListe");
        writer.writeTextElement(NAMESPACE, "Feldkennung", feldkennung);
        for (const std::string& wert : werte) {
            writer.writeTextElement(NAMESPACE, "ListenElement", wert);
        }
        writer.writeEndElement();
    }
    writer.writeEndDocument();
    return true;
}

} // namespace tarq::qov2
