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
// declaration) and hands it to the request with setNdsXml. Read back, the text gives the block's
// occurrences, values and header texts again (the private Kennnummern excepted, which the form
// has no place for), so that it is checked as the block was: the Jahressteuererklaerung carries
// the block's version ("2" when it has none), the Vorsatz the fields the block holds and its
// return-transmission request, and an occurrence with an unreadable Untersachbereich keeps its
// text. Writing a block read back from such a text gives the same text again.
//
// Answers Ergebniscode::OK; Ergebniscode::ALLGEMEINER_FEHLER when the request holds no
// QOVNutzdatenListe or not exactly one block; Ergebniscode::NDS_SCHREIBFEHLER when writing the
// Jahressteuererklaerung fails (a field whose path is not the PfadName of a known field, one
// without "TransientField", an identifier without two indices, an Erstelldatum that does not
// begin with a timestamp, a form the metadata does not list, a Vorsatz field the Vorsatz element
// cannot carry). On a failure the request receives nothing; every failure is logged at level 4.
int writeNdsXml(plugin2::iface::HostContext* context, plugin2::iface::IProcessingRequest* request,
                const vindelrules_39_0::IMetaDatenartVZApp* meta, const VordruckNamen& vordruckNamen);

// The NutzdatenHeader of the block: version, ticket, Empfaenger with its id, Hersteller and
// DatenLieferant when given, the Zusatz with the Info texts when there are some.
void writeNutzdatenHeader(plugin2::iface::HostContext* context, const QOVErklDaten* block,
                          util::xml::XmlStreamWriter& writer);

} // namespace tarq::qov2
