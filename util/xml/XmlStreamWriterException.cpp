#include "util/xml/XmlStreamWriterException.h"

namespace tarq::util::xml {

XmlStreamWriterException::XmlStreamWriterException(const std::string& message)
    : std::runtime_error(message) {}

XmlStreamWriterException::~XmlStreamWriterException() = default;

} // namespace tarq::util::xml
