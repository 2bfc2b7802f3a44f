#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

// The generator's own random numbers (splitmix64), so the catalogs come out the same on
// every platform and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // A stream of its own for a name: the same name always gives the same numbers.
    static Random forName(std::uint64_t seed, const QByteArray& name) {
        std::uint64_t hash = 1469598103934665603ULL; // FNV-1a
        for (const char c : name) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ULL;
        }
        return Random(seed ^ hash);
    }

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 <= result < bound.
    int below(int bound) { return bound <= 1 ? 0 : int(next() % std::uint64_t(bound)); }
    // low <= result <= high.
    int between(int low, int high) { return low + below(high - low + 1); }
    // True with the chance of perMille in a thousand.
    bool chance(int perMille) { return below(1000) < perMille; }
    // An index drawn by the weights.
    int weighted(const std::vector<int>& weights) {
        int total = 0;
        for (int w : weights)
            total += w;
        int pick = below(total);
        for (int i = 0; i < int(weights.size()); ++i) {
            if (pick < weights[i])
                return i;
            pick -= weights[i];
        }
        return int(weights.size()) - 1;
    }

private:
    std::uint64_t state_;
};
