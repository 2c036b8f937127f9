// The library's reproducible pseudo-random generator (a subtractive generator of 55 values) and
// the unit-vector helper. Neither touches a scene, so both run on the caller's thread at any time.
#include <Dizivava.h>

#include <cmath>
#include <cstdint>

namespace {

struct RandomGenerator {
    static constexpr int size = 55;
    static constexpr std::uint32_t loadSeed = 161803398u;

    RandomGenerator() { seed(loadSeed); }

    void seed(std::uint32_t value) {
        for (std::uint32_t &entry : table) {
            entry = 0;
        }
        table[size - 1] = value;
        std::uint32_t k = 1, s = value;
        for (int i = 0; i < size - 1; ++i) {
            table[(21 * i) % size] = k;
            const std::uint32_t next = s - k;
            s = k;
            k = next;
        }
        for (int round = 0; round < 4; ++round) {
            for (int i = 0; i < size; ++i) {
                table[i] -= table[(i + 31) % size];
            }
        }
        first = 0;
        second = 31;
    }

    std::uint32_t next() {
        first = (first + 1) % size;
        second = (second + 1) % size;
        table[first] -= table[second];
        return table[first];
    }

    std::uint32_t table[size] = {};
    std::uint32_t first = 0;
    std::uint32_t second = 31;
};

// Seeded when the library is loaded; shared by all scenes and threads without a lock.
RandomGenerator generator;

} // namespace

extern "C" unsigned int randstd(unsigned int limit) {
    const std::uint32_t value = generator.next();
    // A limit of 0 leaves the value unreduced rather than dividing by zero.
    return limit == 0 ? value : value % limit;
}

extern "C" void srandstd(unsigned int seed) {
    generator.seed(seed);
}

extern "C" void smNormalize(float *vector) {
    if (vector == nullptr) {
        return;
    }
    const double x = vector[0], y = vector[1], z = vector[2];
    const double lengthSquared = x * x + y * y + z * z;
    if (lengthSquared == 0.0) {
        return; // the zero vector has no direction: it stays as it is
    }
    const float factor = static_cast<float>(1.0 / std::sqrt(lengthSquared));
    for (int i = 0; i < 3; ++i) {
        vector[i] *= factor;
    }
}
