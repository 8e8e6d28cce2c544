#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace vindelrules_39_0 {

// The indices of an occurrence: a sequence of ints that keeps up to
// inlineKapazitaet of them in the object itself and goes to the heap only
// beyond that. Occurrences have one to three indices, so building, copying and
// moving an identifier allocates nothing for them. Equality and order are
// those of std::vector<int> (element by element, then the shorter first). A
// sequence moved from is empty.
class IndexFolge {
public:
    using value_type = int;
    using size_type = std::size_t;
    using const_iterator = const int*;
    using iterator = const int*;

    static constexpr std::size_t inlineKapazitaet = 4;

    IndexFolge() noexcept : groesse_(0), kapazitaet_(inlineKapazitaet) {}
    IndexFolge(const int* von, const int* bis) : groesse_(0), kapazitaet_(inlineKapazitaet) {
        const auto anzahl = static_cast<std::size_t>(bis - von);
        if (anzahl > inlineKapazitaet) {
            wachse(anzahl);
            std::copy(von, bis, speicher_.heap_);
        } else {
            std::copy(von, bis, speicher_.inline_);
        }
        groesse_ = static_cast<std::uint32_t>(anzahl);
    }
    explicit IndexFolge(std::span<const int> werte) : IndexFolge(werte.data(), werte.data() + werte.size()) {}
    // Implicit, so that holders of a vector (IIdentifier::getIndices()) hand it
    // over without building another vector.
    IndexFolge(const std::vector<int>& werte) : IndexFolge(werte.data(), werte.data() + werte.size()) {}
    IndexFolge(std::initializer_list<int> werte) : IndexFolge(werte.begin(), werte.end()) {}

    IndexFolge(const IndexFolge& andere) : IndexFolge(andere.begin(), andere.end()) {}
    // The object's room is taken over as it is: the inline values or the heap block.
    IndexFolge(IndexFolge&& andere) noexcept
        : groesse_(andere.groesse_), kapazitaet_(andere.kapazitaet_), speicher_(andere.speicher_) {
        andere.groesse_ = 0;
        andere.kapazitaet_ = inlineKapazitaet;
    }
    IndexFolge& operator=(const IndexFolge& andere);
    IndexFolge& operator=(IndexFolge&& andere) noexcept {
        if (this != &andere) {
            if (!istInline())
                delete[] speicher_.heap_;
            groesse_ = andere.groesse_;
            kapazitaet_ = andere.kapazitaet_;
            speicher_ = andere.speicher_;
            andere.groesse_ = 0;
            andere.kapazitaet_ = inlineKapazitaet;
        }
        return *this;
    }
    ~IndexFolge() {
        if (!istInline())
            delete[] speicher_.heap_;
    }

    explicit operator std::vector<int>() const { return std::vector<int>(begin(), end()); }

    std::size_t size() const { return groesse_; }
    bool empty() const { return groesse_ == 0; }
    const int* data() const { return istInline() ? speicher_.inline_ : speicher_.heap_; }
    int* data() { return istInline() ? speicher_.inline_ : speicher_.heap_; }
    const int* begin() const { return data(); }
    const int* end() const { return data() + groesse_; }
    const int& operator[](std::size_t i) const { return data()[i]; }
    int& operator[](std::size_t i) { return data()[i]; }
    // As operator[], except that a position outside throws out_of_range.
    int& at(std::size_t i);
    const int& front() const { return data()[0]; }
    const int& back() const { return data()[groesse_ - 1]; }

    void push_back(int wert) {
        if (groesse_ == kapazitaet_)
            wachse(groesse_ + 1);
        data()[groesse_++] = wert;
    }
    void pop_back() { --groesse_; }
    void reserve(std::size_t anzahl) {
        if (anzahl > kapazitaet_)
            wachse(anzahl);
    }

    friend bool operator==(const IndexFolge& a, const IndexFolge& b) {
        if (a.groesse_ != b.groesse_)
            return false;
        for (std::size_t i = 0; i < a.groesse_; ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }
    friend std::strong_ordering operator<=>(const IndexFolge& a, const IndexFolge& b);

private:
    bool istInline() const { return kapazitaet_ <= inlineKapazitaet; }
    // Room for at least mindestens ints, the present ones kept.
    void wachse(std::size_t mindestens);

    std::uint32_t groesse_;
    std::uint32_t kapazitaet_;
    // The values while they fit, else the heap block; zeroed at first, so that a
    // move copies no unset byte.
    union Speicher {
        int inline_[inlineKapazitaet];
        int* heap_;
    };
    Speicher speicher_{};
};

} // namespace vindelrules_39_0
