#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include <xercesc/framework/MemoryManager.hpp>

namespace tarq::util::xml {

// The memory a SAX2 reader of Xerces-C works in for one parse: the reader, its scanner, its
// buffers, its element declarations and name pools ask it for blocks and give them back. A parse
// makes several hundred such requests and returns all of them when its reader is deleted; the
// general heap answers each one on its own and pays again for every return. This manager cuts
// blocks up to 2 KB out of chunks of its own and keeps a returned block on a free list of its size
// class for the next request; larger blocks come from the heap and, once returned, are kept for a
// later request of about their size. A manager that a thread keeps from parse to parse (see
// ParseSpeicher::Leihe) thus serves the next parse from the memory of the last.
//
// One parse at a time on one thread: no locks. The reader created with a manager must be deleted
// before the manager. The parser's own exceptions (XMLException) take their texts from the
// process-wide manager, but a SAXParseException that the reader hands to an error handler, and
// any copy of it, holds its texts in this manager: it must be handled, or its text copied, while
// the manager exists.
class ParseSpeicher final : public XERCES_CPP_NAMESPACE::MemoryManager {
public:
    ParseSpeicher() = default;
    ~ParseSpeicher() override;
    ParseSpeicher(const ParseSpeicher&) = delete;
    ParseSpeicher& operator=(const ParseSpeicher&) = delete;

    XERCES_CPP_NAMESPACE::MemoryManager* getExceptionMemoryManager() override;
    // Throws XERCES_CPP_NAMESPACE::OutOfMemoryException when the heap refuses, as the parser
    // expects of its manager.
    void* allocate(XMLSize_t size) override;
    void deallocate(void* p) override;

    // Bytes this manager holds from the heap: its chunks and the large blocks it keeps.
    std::size_t gehaltenBytes() const { return gehalten_; }
    // Gives every chunk and kept large block back to the heap. Only when no block is in use
    // (no reader created with this manager exists any more).
    void gibFrei();

    // The calling thread's manager for the duration of one parse: constructed before the reader
    // and destroyed after it. A thread keeps its manager, and the memory it holds, from parse to
    // parse; after a parse that left it holding more than BEHALTEN_HOECHSTENS, it gives that back.
    // A second Leihe on a thread whose manager is lent (a parse inside a parse) gets a manager of
    // its own for its duration.
    class Leihe {
    public:
        Leihe();
        ~Leihe();
        Leihe(const Leihe&) = delete;
        Leihe& operator=(const Leihe&) = delete;
        ParseSpeicher& speicher() { return *speicher_; }

    private:
        ParseSpeicher* speicher_;
        bool eigener_;
    };
    static constexpr std::size_t BEHALTEN_HOECHSTENS = std::size_t{4} << 20;

private:
    // Payload sizes of the classes: 16, 32, ..., 2048 bytes.
    static constexpr std::size_t KLASSEN = 8;
    static constexpr std::size_t KLEINSTE = 16;
    static constexpr std::size_t GROESSTE = KLEINSTE << (KLASSEN - 1);
    static constexpr std::size_t STUECK_BYTES = 32 * 1024;
    // Large blocks kept for reuse at most; more are given back to the heap at once.
    static constexpr std::size_t GROSSE_BEHALTEN = 4;

    struct Kopf;

    void* neuerKleiner(std::size_t klasse);
    void* grosser(std::size_t size);

    std::array<void*, KLASSEN> frei_{};
    std::vector<void*> stuecke_;
    char* naechstes_ = nullptr;
    char* ende_ = nullptr;
    // Returned large blocks, kept for reuse.
    std::vector<Kopf*> grosseFrei_;
    std::size_t gehalten_ = 0;
};

} // namespace tarq::util::xml
