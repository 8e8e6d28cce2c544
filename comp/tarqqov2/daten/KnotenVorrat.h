#pragma once

#include <cstddef>
#include <memory>
#include <new>

#include "util/Sanitizer.h"

#if TARQ_MIT_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace tarq::qov2 {

// Freed blocks of one size, kept by each thread for its next allocation of that size. A block's
// value map makes and frees one node per value, hundreds for every declaration: taken from and
// given back to a list of the thread's own they cost a few instructions instead of the heap's
// search among its bins. A block given back on another thread than the one that took it goes to
// that thread's list. Each list keeps at most MAX_FREI blocks (the rest go back to the heap) and
// gives them all back when its thread ends; a block given back after that goes to the heap.
//
// Under AddressSanitizer the lists work as in the shipped build, and a kept block is poisoned
// from the moment it is given back until it is taken again: a read or write through a pointer to
// a freed node is reported as a use after poison. A kept block that is taken again is a live
// node again, so a stale pointer into it is not caught (the lists have no quarantine).
template <std::size_t Groesse> class KnotenVorrat {
public:
    static constexpr std::size_t MAX_FREI = 1024;

    static void* nimm() {
        Liste& liste = liste_;
        if (liste.kopf != nullptr) {
            Frei* const frei = liste.kopf;
            entgifte(frei);
            liste.kopf = frei->naechster;
            --liste.anzahl;
            return frei;
        }
        return ::operator new(Groesse);
    }

    static void gib(void* block) noexcept {
        Liste& liste = liste_;
        if (!liste.geschlossen && liste.anzahl < MAX_FREI) {
            if (!liste.angemeldet) {
                melde();
            }
            Frei* const frei = static_cast<Frei*>(block);
            frei->naechster = liste.kopf;
            vergifte(frei);
            liste.kopf = frei;
            ++liste.anzahl;
            return;
        }
        ::operator delete(block);
    }

    // The number of blocks the calling thread keeps (for tests).
    static std::size_t frei() noexcept { return liste_.anzahl; }

private:
    static_assert(Groesse >= sizeof(void*), "a kept block holds the link to the next one");

    struct Frei {
        Frei* naechster;
    };
    // Trivially destructible, so that it can still be read after the thread's objects are gone.
    struct Liste {
        Frei* kopf;
        std::size_t anzahl;
        bool angemeldet;
        bool geschlossen;
    };
    // Gives the blocks back when the thread ends and closes the list.
    struct Abschluss {
        ~Abschluss() {
            Liste& liste = liste_;
            liste.geschlossen = true;
            while (liste.kopf != nullptr) {
                Frei* const frei = liste.kopf;
                entgifte(frei);
                liste.kopf = frei->naechster;
                ::operator delete(frei);
            }
            liste.anzahl = 0;
        }
    };
    // Registers the list's end with the thread on its first kept block; an end that cannot be
    // registered leaves the list closed and every block to the heap.
    static void melde() noexcept {
        Liste& liste = liste_;
        liste.angemeldet = true;
        try {
            thread_local Abschluss abschluss;
            static_cast<void>(abschluss);
        } catch (...) {
            liste.geschlossen = true;
        }
    }

    // A kept block is poisoned whole, its link to the next one included: only the list's own
    // code, which unpoisons it first, reads it.
    static void vergifte([[maybe_unused]] Frei* frei) noexcept {
#if TARQ_MIT_ADDRESS_SANITIZER
        ASAN_POISON_MEMORY_REGION(frei, Groesse);
#endif
    }
    static void entgifte([[maybe_unused]] Frei* frei) noexcept {
#if TARQ_MIT_ADDRESS_SANITIZER
        ASAN_UNPOISON_MEMORY_REGION(frei, Groesse);
#endif
    }

    static thread_local constinit inline Liste liste_{nullptr, 0, false, false};
};

// The allocator of a block's value map: single nodes from the thread's KnotenVorrat, anything
// else from the heap. Stateless: every instance frees what any other allocated.
template <class T> struct KnotenAllokator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "nodes come from plain operator new");
    using value_type = T;

    KnotenAllokator() noexcept = default;
    template <class U> KnotenAllokator(const KnotenAllokator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n == 1) {
            return static_cast<T*>(KnotenVorrat<sizeof(T)>::nimm());
        }
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n == 1) {
            KnotenVorrat<sizeof(T)>::gib(p);
            return;
        }
        std::allocator<T>().deallocate(p, n);
    }

    template <class U> bool operator==(const KnotenAllokator<U>&) const noexcept { return true; }
};

} // namespace tarq::qov2
