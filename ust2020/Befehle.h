#pragma once

#include "ust2020/Aufruf.h"

namespace tarq::ust2020 {

// The subcommands. Each sets up the stand-in host from the call, loads and registers the module,
// creates the service through the export the module registered for it and returns the exit
// status; a failure that ends the command leaves as std::runtime_error with one line. Xerces-C
// must be initialised.

// check FILE: read, process, the summary or the result document on stdout (with --pdf also a
// print of a completed check). print FILE: the same, then the print of what was read.
int pruefe(const Aufruf& aufruf);
// nds FILE [-o OUT]: read, write NDS, the text on stdout or into OUT.
int schreibeNds(const Aufruf& aufruf);
// info: versions, registrations and the processing information.
int zeigeInfo(const Aufruf& aufruf);
// select-lists [FIELD]: the select-list document on stdout.
int zeigeAuswahllisten(const Aufruf& aufruf);
// schema [NAME]: the schema id, the locations and the carried schemas, or one schema inflated.
int zeigeSchemas(const Aufruf& aufruf);

} // namespace tarq::ust2020
