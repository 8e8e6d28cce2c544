/*
 * Three values that change from run to run are hashed into one 32-bit seed, and integers and short
 * texts are then drawn from the engine it starts. Each draw advances that one engine, so with a
 * fixed seed the results depend on the order and kind of the calls. Texts are built by drawing,
 * cutting out the excluded words and drawing again until nothing is cut.
 */
#include "util/Random.h"

#include "digest/MD5.h"
#include "util/PlatformClock.h"
#include "util/StringUtil.h"
#include "util/TarqDate.h"

#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>

namespace tarq::util {

namespace {

// How often a text of full length may be cut by the excluded texts before drawing gives up: a
// set of excluded texts that leaves nothing usable would otherwise keep it drawing for ever.
constexpr int MAX_ROUNDS = 100000;

template <typename Int> void feedLittleEndian(tarq::digest::MD5& md5, Int value) {
    using Unsigned = std::make_unsigned_t<Int>;
    // The shifts run on the unsigned form, so the bytes fed to the digest do not depend on the
    // machine's byte order: 0x01020304 goes in as 04 03 02 01.
    const auto bits = static_cast<Unsigned>(value);
    unsigned char bytes[sizeof(Int)];
    for (std::size_t i = 0; i < sizeof(Int); ++i) {
        bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    }
    md5.update(bytes, 0, static_cast<int>(sizeof bytes));
}

std::uint32_t timeAndProcessSeed() {
    tarq::digest::MD5 md5;
    feedLittleEndian<std::int64_t>(md5, TarqDate().getMilliseconds());
    feedLittleEndian<std::int32_t>(md5, PlatformClock::processId());
    feedLittleEndian<std::int32_t>(md5, PlatformClock::processorClock());
    const std::uint8_t* digest = md5.digest();
    return static_cast<std::uint32_t>(digest[0]) | (static_cast<std::uint32_t>(digest[1]) << 8) |
           (static_cast<std::uint32_t>(digest[2]) << 16) | (static_cast<std::uint32_t>(digest[3]) << 24);
}

} // namespace

Random::Random() : engine(timeAndProcessSeed()) {}

Random::Random(std::uint32_t seed) : engine(seed) {}

int Random::nextInt(int min, int max) {
    if (min >= max) {
        throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
    // Both bounds of the distribution are inclusive, hence max - 1. The check above also keeps
    // that subtraction from overflowing, since a max above min cannot be the smallest int.
    return std::uniform_int_distribution<int>(min, max - 1)(engine);
}

int Random::nextInt() {
    return std::uniform_int_distribution<int>(0, std::numeric_limits<int>::max())(engine);
}

std::string Random::randomString(int length, const std::set<std::string>& excluded) {
    if (length < 1) {
        throw std::invalid_argument("Zufallstext der Laenge " + std::to_string(length) + " angefordert");
    }
    const std::size_t wanted = static_cast<std::size_t>(length);
    const int last = static_cast<int>(std::strlen(ALPHABET)) - 1;
    std::uniform_int_distribution<int> draw(0, last);
    std::string text;
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        // Only the missing characters are drawn; what survived the last round stays in front.
        while (text.size() < wanted) {
            text.push_back(ALPHABET[draw(engine)]);
        }
        for (const std::string& word : excluded) {
            text = removeAll(text, word);
        }
        // Removal can only shorten, so a full length here proves that no word was cut in this
        // round. With "AB" excluded and length 3, "AB7" shrinks to "7" and two more characters are
        // drawn.
        if (text.size() == wanted) {
            return text;
        }
    }
    throw std::runtime_error("Zufallstext der Laenge " + std::to_string(length) +
                             " kann nicht erzeugt werden: die ausgeschlossenen Texte lassen keinen zu");
}

std::string Random::randomString(int length) {
    return randomString(length, {});
}

} // namespace tarq::util
