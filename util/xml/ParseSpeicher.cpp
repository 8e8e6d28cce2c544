#include "util/xml/ParseSpeicher.h"

#include <algorithm>
#include <bit>
#include <new>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

XERCES_CPP_NAMESPACE_USE

namespace tarq::util::xml {

// In front of every block: its class (KLASSEN for a large block) and, for a large block, the bytes
// behind the head. Its size keeps the block behind it aligned for any type.
struct alignas(alignof(std::max_align_t)) ParseSpeicher::Kopf {
    std::size_t klasse;
    std::size_t bytes;
};

namespace {

// A returned small block holds the link to the next free one of its class.
struct FreierBlock {
    void* naechster;
};

} // namespace

ParseSpeicher::~ParseSpeicher() {
    gibFrei();
}

MemoryManager* ParseSpeicher::getExceptionMemoryManager() {
    return XMLPlatformUtils::fgMemoryManager;
}

void* ParseSpeicher::allocate(XMLSize_t size) {
    try {
        if (size > GROESSTE) {
            return grosser(size);
        }
        const std::size_t klasse =
            size <= KLEINSTE ? 0 : static_cast<std::size_t>(std::bit_width((size - 1) / KLEINSTE));
        if (frei_[klasse] != nullptr) {
            void* const block = frei_[klasse];
            frei_[klasse] = static_cast<FreierBlock*>(block)->naechster;
            return block;
        }
        return neuerKleiner(klasse);
    } catch (const std::bad_alloc&) {
        throw OutOfMemoryException();
    }
}

void* ParseSpeicher::neuerKleiner(std::size_t klasse) {
    const std::size_t bytes = sizeof(Kopf) + (KLEINSTE << klasse);
    if (static_cast<std::size_t>(ende_ - naechstes_) < bytes) {
        // The rest of the old chunk stays unused: it is smaller than the block asked for.
        char* const stueck = static_cast<char*>(::operator new(STUECK_BYTES));
        stuecke_.push_back(stueck);
        gehalten_ += STUECK_BYTES;
        naechstes_ = stueck;
        ende_ = stueck + STUECK_BYTES;
    }
    auto* const kopf = new (naechstes_) Kopf{klasse, 0};
    naechstes_ += bytes;
    return kopf + 1;
}

void* ParseSpeicher::grosser(std::size_t size) {
    // The smallest kept block that holds the request without wasting more than its size.
    auto passend = grosseFrei_.end();
    for (auto it = grosseFrei_.begin(); it != grosseFrei_.end(); ++it) {
        const std::size_t bytes = (*it)->bytes;
        if (bytes >= size && bytes / 2 <= size &&
            (passend == grosseFrei_.end() || bytes < (*passend)->bytes)) {
            passend = it;
        }
    }
    if (passend != grosseFrei_.end()) {
        Kopf* const kopf = *passend;
        grosseFrei_.erase(passend);
        gehalten_ -= sizeof(Kopf) + kopf->bytes;
        return kopf + 1;
    }
    if (size > static_cast<std::size_t>(-1) - sizeof(Kopf)) {
        throw std::bad_alloc();
    }
    auto* const kopf = new (::operator new(sizeof(Kopf) + size)) Kopf{KLASSEN, size};
    return kopf + 1;
}

void ParseSpeicher::deallocate(void* p) {
    if (p == nullptr) {
        return;
    }
    Kopf* const kopf = static_cast<Kopf*>(p) - 1;
    if (kopf->klasse < KLASSEN) {
        static_cast<FreierBlock*>(p)->naechster = frei_[kopf->klasse];
        frei_[kopf->klasse] = p;
        return;
    }
    if (grosseFrei_.size() < GROSSE_BEHALTEN) {
        grosseFrei_.push_back(kopf);
        gehalten_ += sizeof(Kopf) + kopf->bytes;
        return;
    }
    ::operator delete(kopf);
}

void ParseSpeicher::gibFrei() {
    for (void* const stueck : stuecke_) {
        ::operator delete(stueck);
    }
    stuecke_.clear();
    for (Kopf* const kopf : grosseFrei_) {
        ::operator delete(kopf);
    }
    grosseFrei_.clear();
    frei_.fill(nullptr);
    naechstes_ = nullptr;
    ende_ = nullptr;
    gehalten_ = 0;
}

namespace {

struct ThreadSpeicher {
    ParseSpeicher speicher;
    bool verliehen = false;
};

ThreadSpeicher& threadSpeicher() {
    thread_local ThreadSpeicher eigener;
    return eigener;
}

} // namespace

ParseSpeicher::Leihe::Leihe() {
    ThreadSpeicher& faden = threadSpeicher();
    eigener_ = faden.verliehen;
    if (eigener_) {
        speicher_ = new ParseSpeicher;
    } else {
        faden.verliehen = true;
        speicher_ = &faden.speicher;
    }
}

ParseSpeicher::Leihe::~Leihe() {
    if (eigener_) {
        delete speicher_;
        return;
    }
    if (speicher_->gehaltenBytes() > BEHALTEN_HOECHSTENS) {
        speicher_->gibFrei();
    }
    threadSpeicher().verliehen = false;
}

} // namespace tarq::util::xml
