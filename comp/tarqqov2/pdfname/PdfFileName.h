#pragma once

#include <string>

namespace tarq::qov2::PrintUtils {

// The PDF file name of one data block from the tax case's name pattern ("%t" stands for the
// Nutzdatenticket), with "\" as separator. With one block the pattern is the name. With several
// blocks every "%t" becomes the ticket, or, without "%t", "_" and the ticket go between stem and
// extension. The pattern may name a folder; the ticket comes from the declaration and may not:
// a ticket with a path separator, ".." or a control character gives the empty name, which
// callers treat as "no name can be made".
std::string getPdfFileName(const std::string& muster, const std::string& nutzdatenticket,
                           bool mehrereBloecke);

// Whether the ticket may become part of a file name.
bool istTicketFuerDateinamen(const std::string& nutzdatenticket);

} // namespace tarq::qov2::PrintUtils
