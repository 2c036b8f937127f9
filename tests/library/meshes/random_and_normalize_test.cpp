// The reproducible random sequence and the unit-vector helper.
#include <Dizivava.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

std::vector<unsigned> draw(unsigned limit, int count) {
    std::vector<unsigned> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(randstd(limit));
    }
    return values;
}

} // namespace

// Runs first in this program (ctest also runs it alone): nothing has drawn a number yet.
TEST(RandomSequence, StartsFromTheFixedSeedWhenTheLibraryIsLoaded) {
    EXPECT_EQ(draw(1000, 8), (std::vector<unsigned>{868, 232, 688, 672, 24, 918, 671, 431}));
}

TEST(RandomSequence, RestartsFromEachSeed) {
    srandstd(161803398);
    EXPECT_EQ(draw(1000, 8), (std::vector<unsigned>{868, 232, 688, 672, 24, 918, 671, 431}));
    srandstd(1);
    EXPECT_EQ(draw(100, 8), (std::vector<unsigned>{82, 35, 96, 43, 98, 59, 29, 64}));
    srandstd(0);
    EXPECT_EQ(draw(100, 8), (std::vector<unsigned>{64, 14, 64, 82, 28, 60, 11, 21}));
}

// The limit only reduces each value: the sequence itself goes on whatever the limits.
TEST(RandomSequence, LimitsReduceTheSameValues) {
    srandstd(161803398);
    EXPECT_EQ(draw(4294967295u, 3), (std::vector<unsigned>{3961126868u, 2014058232u, 3086482688u}));
    srandstd(161803398);
    EXPECT_EQ(randstd(1000), 868u);
    EXPECT_EQ(randstd(7), 2014058232u % 7);
    EXPECT_EQ(randstd(1), 0u);
}

// A limit of 0 would divide by zero: the value comes unreduced and the sequence goes on.
TEST(RandomSequence, LimitZeroGivesTheUnreducedValue) {
    srandstd(161803398);
    EXPECT_EQ(randstd(0), 3961126868u);
    EXPECT_EQ(randstd(1000), 232u);
}

TEST(Normalize, ScalesToUnitLength) {
    float v[3] = {3, 0, 4};
    smNormalize(v);
    EXPECT_FLOAT_EQ(v[0], 0.6f);
    EXPECT_EQ(v[1], 0.0f);
    EXPECT_FLOAT_EQ(v[2], 0.8f);
    float w[3] = {-2, 1e-3f, 7};
    smNormalize(w);
    EXPECT_NEAR(std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]), 1.0f, 1e-6f);
}

// The zero vector has no direction: it is left as it is rather than made not-a-number; a null
// pointer is ignored.
TEST(Normalize, LeavesTheZeroVectorAndIgnoresNull) {
    float zero[3] = {0, 0, 0};
    smNormalize(zero);
    EXPECT_EQ(zero[0], 0.0f);
    EXPECT_EQ(zero[1], 0.0f);
    EXPECT_EQ(zero[2], 0.0f);
    smNormalize(nullptr);
}
