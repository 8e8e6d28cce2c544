#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XercesDefs.hpp>

// Conversions between the 16-bit character strings of Xerces-C (XMLCh) and the byte strings of
// the rest of the system, through a Xerces-C transcoder for a named encoding.
//
// Xerces-C is initialised and terminated by the host; every operation here assumes that
// XMLPlatformUtils::Initialize has run and Terminate has not. Nothing here keeps a transcoder
// beyond the lifetime of its holders.

namespace tarq::util::xml {

// Shared ownership of one Xerces-C transcoder: copies share it, the last one deletes it.
// A holder may be empty, for instance when Xerces-C refuses the encoding name.
class SharedTranscoder : public std::shared_ptr<XERCES_CPP_NAMESPACE::XMLTranscoder> {
public:
    // With the flag false the transcoder for "UTF-8", with true the one for the empty encoding
    // name "". Never throws; the holder stays empty when no transcoder can be made.
    explicit SharedTranscoder(bool emptyEncodingName = false);
    // Takes ownership of a transcoder that was made elsewhere (null gives an empty holder).
    explicit SharedTranscoder(XERCES_CPP_NAMESPACE::XMLTranscoder* adopted);

    XERCES_CPP_NAMESPACE::XMLTranscoder* get() const {
        return std::shared_ptr<XERCES_CPP_NAMESPACE::XMLTranscoder>::get();
    }
};

// Owns one zero-terminated XMLCh array from the Xerces-C memory manager and releases it once.
class XmlChBuffer {
public:
    XmlChBuffer() = default;
    explicit XmlChBuffer(XMLCh* adopted) : buffer(adopted) {}
    XmlChBuffer(XmlChBuffer&& other) noexcept : buffer(other.buffer) { other.buffer = nullptr; }
    XmlChBuffer& operator=(XmlChBuffer&& other) noexcept;
    XmlChBuffer(const XmlChBuffer&) = delete;
    XmlChBuffer& operator=(const XmlChBuffer&) = delete;
    ~XmlChBuffer();

    const XMLCh* get() const { return buffer; }

private:
    XMLCh* buffer = nullptr;
};

// What transcodeToString gives when Xerces-C reports a transcoding failure: an int, so that
// callers may pass the plain numbers 0, 1 and 2. Any value other than Replace and Throw behaves
// as Empty.
using TranscodeErrorMode = int;
// Each character below 128 as its byte, every other character as "?".
inline constexpr TranscodeErrorMode Replace = 0;
// std::runtime_error "Fehler beim Transkodieren von Unicode: "...
inline constexpr TranscodeErrorMode Throw = 1;
// The empty string.
inline constexpr TranscodeErrorMode Empty = 2;

// XMLCh text to bytes in the transcoder's encoding. A count of -1 means up to the terminating 0;
// counts below -1 are not allowed. The result ends at the first 0 byte of the transcoded text.
std::string transcodeToString(const XMLCh* text, int count, const SharedTranscoder& transcoder,
                              TranscodeErrorMode mode);
// The same for a zero-terminated text (a null pointer gives the empty string).
std::string transcodeToString(const XMLCh* text, const SharedTranscoder& transcoder, TranscodeErrorMode mode);

// Appends the UTF-8 form of count characters of text to target without a transcoder: the bytes
// transcodeToString gives with the UTF-8 transcoder. A text holding a 0 character or a
// surrogate without its partner is left to the transcoder, which truncates or reports it: for
// such a text nothing is appended and the answer is false.
bool appendUtf8(std::string& target, const XMLCh* text, std::size_t count);

// Bytes in the transcoder's encoding to a zero-terminated XMLCh buffer.
XmlChBuffer transcodeFromString(const std::string& text, const SharedTranscoder& transcoder);
XmlChBuffer transcodeFromString(const char* text, const SharedTranscoder& transcoder);

} // namespace tarq::util::xml
