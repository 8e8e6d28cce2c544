/*
 * Builds the print exceptions; the message goes to the standard base as well, so what() returns it
 * too.
 */
#include "hostprint/PrintException.h"

namespace tarq::print2 {

PrintException::PrintException(const std::string& message_, const std::string& sourcePath_, int line_)
    : std::runtime_error(message_), message(message_), sourcePath(sourcePath_), line(line_) {}

PrintException::~PrintException() = default;

IllegalStateException::~IllegalStateException() = default;

} // namespace tarq::print2
