#include "rtClock.h"
#include "rtConvert.h"
#include "rtDate.h"
#include "rtRandom.h"

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

using namespace rt;

// The sequence of a run that never reseeds is always the same. Other tests of this
// program move the sequence on, so the numbers are drawn in a fresh run of it.
TEST(Random, UnseededSequenceIsTheSameInEveryRun)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const float primero = Rnd();
            const float segundo = Rnd();
            const float ultimo = Rnd(0);
            std::fprintf(stderr, "%.7f %.7f %.7f\n", primero, segundo, ultimo);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "0\\.7055475 0\\.5334240 0\\.5334240");
}

TEST(Random, NegativeArgumentRestartsTheSequence)
{
    EXPECT_FLOAT_EQ(Rnd(-1), 0.2240070f);
    const float next = Rnd();
    EXPECT_FLOAT_EQ(Rnd(-1), 0.2240070f);
    EXPECT_FLOAT_EQ(Rnd(), next);
    Randomize(12345.0);
    for (int i = 0; i < 1000; ++i) {
        const float r = Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(Clock, FixedInstantForTests)
{
    const QDateTime instant(QDate(2008, 12, 21), QTime(17, 5, 9, 250));
    {
        ScopedClock clock(instant);
        EXPECT_EQ(currentDateTime(), instant);
        EXPECT_DOUBLE_EQ(Timer(), 17 * 3600 + 5 * 60 + 9.25);
        EXPECT_EQ(CStr(Date::now()), "21/12/2008 17:05:09");
        EXPECT_EQ(CStr(Date::today()), "21/12/2008");
        EXPECT_EQ(CDate("5/6").toQDate(), QDate(2008, 6, 5));
    }
    EXPECT_NE(currentDateTime().date().year(), 2008);
}
