#pragma once

#include <map>
#include <string>

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "hostiface/HostContext.h"
#include "hostiface/IProcessingRequest.h"
#include "util/xml/XmlStreamWriter.h"
#include "vindelrules/interfaces/IMetaDatenartVZApp.h"

namespace tarq::qov2 {

// Forms by name that steer the Vordruck groups of the NDS text: a form mapped to an empty text is
// left out, one mapped to a text is written under that text, every other under its own name.
using VordruckNamen = std::map<std::string, std::string>;

// Writes the single block of the request as NDS text (UTF-8, no XML declaration, no namespace
// declaration) and hands it to the request with setNdsXml. The Jahressteuererklaerung is written
// with the version "1" and without the return-transmission data of the Vorsatz: that is the form
// stored NDS texts and their readers have.
//
// Answers Ergebniscode::OK; Ergebniscode::ALLGEMEINER_FEHLER when the request holds no
// QOVNutzdatenListe or not exactly one block; Ergebniscode::NDS_SCHREIBFEHLER when writing the
// Jahressteuererklaerung fails (a field without metadata or without "TransientField", an identifier
// without two indices, an Erstelldatum without a number, a form the metadata does not list). On a
// failure the request receives nothing; every failure is logged at level 4.
int writeNdsXml(plugin2::iface::HostContext* context, plugin2::iface::IProcessingRequest* request,
                const vindelrules_39_0::IMetaDatenartVZApp* meta, const VordruckNamen& vordruckNamen);

// The NutzdatenHeader of the block: version, ticket, Empfaenger with its id, Hersteller and
// DatenLieferant when given, the Zusatz with the Info texts when there are some.
void writeNutzdatenHeader(plugin2::iface::HostContext* context, const QOVErklDaten* block,
                          util::xml::XmlStreamWriter& writer);

} // namespace tarq::qov2
