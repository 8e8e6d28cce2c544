/*
 * Converts text between XMLCh arrays and byte strings, through a Xerces-C transcoder that callers
 * hold in a SharedTranscoder. transcodeToString turns a failure into a replacement text, an
 * exception or an empty string, depending on its mode. appendUtf8 needs no transcoder: it encodes
 * UTF-8 itself and answers false for texts it leaves to the caller. In the other direction
 * transcodeFromString hands its array over in an XmlChBuffer, which releases it to the
 * process-wide Xerces-C memory manager it was allocated from.
 */
#include "util/xml/Transcoding.h"

#include <cstring>
#include <stdexcept>
#include <vector>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

#include "util/Convert.h"

XERCES_CPP_NAMESPACE_USE

namespace tarq::util::xml {

namespace {

// Returns a transcoder that the caller must take over, or null when the service reports a code
// other than Ok or memory runs out. Nothing is owned here while the pointer is raw, so the
// constructor below passes it straight to the shared_ptr.
XMLTranscoder* makeTranscoder(const char* encodingName) {
    XMLTranscoder* transcoder = nullptr;
    try {
        XMLTransService::Codes result = XMLTransService::Ok;
        transcoder = XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            encodingName, result, 4096, XMLPlatformUtils::fgMemoryManager);
        if (result != XMLTransService::Ok) {
            delete transcoder;
            transcoder = nullptr;
        }
    } catch (const OutOfMemoryException&) {
        transcoder = nullptr;
    }
    return transcoder;
}

std::size_t countCharacters(const XMLCh* text) {
    std::size_t count = 0;
    if (text != nullptr) {
        while (text[count] != 0) {
            ++count;
        }
    }
    return count;
}

// The fallback of the Replace mode: ASCII characters as they are, everything else as "?".
std::string replaceNonAscii(const XMLCh* text, std::size_t count) {
    std::string result;
    result.reserve(count);
    // Works on single code units, so a surrogate pair becomes two question marks.
    for (std::size_t i = 0; i < count; ++i) {
        result.push_back(text[i] < 128 ? static_cast<char>(text[i]) : '?');
    }
    return result;
}

} // namespace

SharedTranscoder::SharedTranscoder(bool emptyEncodingName)
    : SharedTranscoder(makeTranscoder(emptyEncodingName ? "" : "UTF-8")) {}

SharedTranscoder::SharedTranscoder(XMLTranscoder* adopted) : std::shared_ptr<XMLTranscoder>(adopted) {}

XmlChBuffer& XmlChBuffer::operator=(XmlChBuffer&& other) noexcept {
    // Without this check a self-assignment would release the array and then keep nothing. The old
    // array goes first because the pointer to it is overwritten next.
    if (this != &other) {
        if (buffer != nullptr) {
            XMLString::release(&buffer, XMLPlatformUtils::fgMemoryManager);
        }
        buffer = other.buffer;
        other.buffer = nullptr;
    }
    return *this;
}

XmlChBuffer::~XmlChBuffer() {
    if (buffer != nullptr) {
        XMLString::release(&buffer, XMLPlatformUtils::fgMemoryManager);
    }
}

std::string transcodeToString(const XMLCh* text, int count, const SharedTranscoder& transcoder,
                              TranscodeErrorMode mode) {
    // The order matters: text[0] is read only for a count of -1 and after the null check. A null
    // text gives the empty string even with a count that would be refused below.
    if (text == nullptr || count == 0 || (count == -1 && text[0] == 0)) {
        return std::string();
    }
    if (count < -1) {
        throw std::invalid_argument("transcodeToString: negative character count");
    }
    try {
        if (count == -1) {
            TranscodeToStr bytes(text, transcoder.get(), XMLPlatformUtils::fgMemoryManager);
            return std::string(reinterpret_cast<const char*>(bytes.str()));
        }
        TranscodeToStr bytes(text, static_cast<XMLSize_t>(count), transcoder.get(),
                             XMLPlatformUtils::fgMemoryManager);
        return std::string(reinterpret_cast<const char*>(bytes.str()));
    } catch (const OutOfMemoryException&) {
        // Running out of memory gives the empty string in every mode, Throw included; only an
        // XMLException reaches the switch on the mode.
        return std::string();
    } catch (const XMLException& e) {
        switch (mode) {
        case Replace:
            return replaceNonAscii(text,
                                   count == -1 ? countCharacters(text) : static_cast<std::size_t>(count));
        case Throw:
            // The parser's message is itself XMLCh text. Transcoding it with Empty ends the
            // recursion: if that fails too, the quotes stay empty and the error code is still
            // reported.
            throw std::runtime_error("Fehler beim Transkodieren von Unicode: \"" +
                                     transcodeToString(e.getMessage(), -1, transcoder, Empty) +
                                     "\" Fehlercode: " + toString(static_cast<int>(e.getCode())));
        default:
            return std::string();
        }
    }
}

std::string transcodeToString(const XMLCh* text, const SharedTranscoder& transcoder,
                              TranscodeErrorMode mode) {
    // A null text counts as 0 characters, which the other overload answers before it reads the
    // text.
    return transcodeToString(text, static_cast<int>(countCharacters(text)), transcoder, mode);
}

bool appendUtf8(std::string& target, const XMLCh* text, std::size_t count) {
    constexpr char32_t HIGH_FIRST = 0xD800;
    constexpr char32_t LOW_FIRST = 0xDC00;
    constexpr char32_t LOW_LAST = 0xDFFF;
    const auto isLow = [](char32_t c) { return c >= LOW_FIRST && c <= LOW_LAST; };
    // Most texts are ASCII without a 0: one byte per character, checked while it is copied. At
    // the first other character the target drops what was copied and the general way follows.
    {
        const std::size_t start = target.size();
        target.resize(start + count);
        char* out = target.data() + start;
        std::size_t ascii = 0;
        // One unsigned comparison tests for 1 to 0x7F: a 0 wraps round to the largest value and
        // fails, 0x7F becomes 0x7E and passes, 0x80 becomes 0x7F and fails.
        for (; ascii < count && text[ascii] - 1u < 0x7Fu; ++ascii) {
            out[ascii] = static_cast<char>(text[ascii]);
        }
        if (ascii == count) {
            return true;
        }
        // The old length is back before a check below can answer false, so a refused text leaves
        // target as it was.
        target.resize(start);
    }
    // The first pass sizes the result and finds the texts left to the transcoder, so that the
    // second one writes each byte once.
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t c = text[i];
        if (c < 0x80) {
            if (c == 0) {
                return false;
            }
            bytes += 1;
        } else if (c < 0x800) {
            bytes += 2;
        } else if (c < HIGH_FIRST || c > LOW_LAST) {
            // Units outside the surrogate range take three bytes. A high surrogate followed by a
            // low one takes four for both units, hence the extra step of i; any other surrogate
            // ends the pass with false.
            bytes += 3;
        } else if (c < LOW_FIRST && i + 1 < count && isLow(text[i + 1])) {
            bytes += 4;
            ++i;
        } else {
            return false;
        }
    }
    const std::size_t start = target.size();
    target.resize(start + bytes);
    char* out = target.data() + start;
    const auto put = [&out](char32_t byte) { *out++ = static_cast<char>(byte); };
    // Must split the ranges exactly as the first pass does, since put writes through a bare
    // pointer into the space counted there.
    for (std::size_t i = 0; i < count; ++i) {
        char32_t c = text[i];
        if (c < 0x80) {
            put(c);
        } else if (c < 0x800) {
            // The lead byte carries the upper bits, each following byte six more: 0xE9 becomes C3
            // A9, and in the three-byte branch 0x20AC becomes E2 82 AC.
            put(0xC0 | (c >> 6));
            put(0x80 | (c & 0x3F));
        } else if (c < HIGH_FIRST || c > LOW_LAST) {
            put(0xE0 | (c >> 12));
            put(0x80 | ((c >> 6) & 0x3F));
            put(0x80 | (c & 0x3F));
        } else {
            // Only complete pairs get here, so text[++i] stays inside the text. D83D DE00 gives
            // 0x10000 + 0xF400 + 0x200 = 0x1F600, written as F0 9F 98 80.
            c = 0x10000 + ((c - HIGH_FIRST) << 10) + (static_cast<char32_t>(text[++i]) - LOW_FIRST);
            put(0xF0 | (c >> 18));
            put(0x80 | ((c >> 12) & 0x3F));
            put(0x80 | ((c >> 6) & 0x3F));
            put(0x80 | (c & 0x3F));
        }
    }
    return true;
}

XmlChBuffer transcodeFromString(const std::string& text, const SharedTranscoder& transcoder) {
    const XMLSize_t length = text.size();
    // One character more than transcodeFrom may write, for the terminating 0.
    XmlChBuffer result(
        static_cast<XMLCh*>(XMLPlatformUtils::fgMemoryManager->allocate((length + 2) * sizeof(XMLCh))));
    XMLCh* buffer = const_cast<XMLCh*>(result.get());
    XMLSize_t written = 0;
    if (length > 0) {
        // transcodeFrom fills in one size per character it produces; the sizes are not used
        // afterwards.
        std::vector<unsigned char> charSizes(length + 2, 0);
        XMLSize_t bytesEaten = 0;
        written = transcoder.get()->transcodeFrom(reinterpret_cast<const XMLByte*>(text.data()), length,
                                                  buffer, length + 1, bytesEaten, charSizes.data());
    }
    // An empty text skips the transcoder and gets its 0 at index 0. For 3 bytes the array has 5
    // elements and at most 4 are written, so the 0 still fits.
    buffer[written] = 0;
    return result;
}

XmlChBuffer transcodeFromString(const char* text, const SharedTranscoder& transcoder) {
    return transcodeFromString(text == nullptr ? std::string() : std::string(text), transcoder);
}

} // namespace tarq::util::xml
