// The public header: its mode values are the numbers the library acts on (the GLU constants),
// and C and C++ see the same records.
#include <Dizivava.h>

#include <GL/glu.h>
#include <gtest/gtest.h>

extern "C" size_t eventRecordSizeInC(void);
extern "C" size_t eventRecordPickedInC(void);
extern "C" size_t fontRecordSizeInC(void);

namespace {

TEST(PublicHeader, ModeValuesAreTheGluConstants) {
    EXPECT_EQ(VX_SMOOTH, GLU_SMOOTH);
    EXPECT_EQ(VX_FLAT, GLU_FLAT);
    EXPECT_EQ(VX_NONE, GLU_NONE);
    EXPECT_EQ(VX_POINT, GLU_POINT);
    EXPECT_EQ(VX_LINE, GLU_LINE);
    EXPECT_EQ(VX_FILL, GLU_FILL);
    EXPECT_EQ(VX_OUTSIDE, GLU_OUTSIDE);
    EXPECT_EQ(VX_INSIDE, GLU_INSIDE);
}

TEST(PublicHeader, CAndCppSeeTheSameRecords) {
    EXPECT_EQ(eventRecordSizeInC(), sizeof(EventRecord));
    EXPECT_EQ(eventRecordPickedInC(), offsetof(EventRecord, picked));
    EXPECT_EQ(fontRecordSizeInC(), sizeof(FontEXTInfo));
}

} // namespace
