#include "rtClock.h"
#include "rtConvert.h"
#include "rtDate.h"
#include "rtRandom.h"

#include <gtest/gtest.h>

using namespace rt;

// First in this file: the sequence of a run that never reseeds is always the same.
TEST(Random, UnseededSequenceIsTheSameInEveryRun)
{
    EXPECT_FLOAT_EQ(Rnd(), 0.7055475f);
    EXPECT_FLOAT_EQ(Rnd(), 0.5334240f);
    EXPECT_FLOAT_EQ(Rnd(0), 0.5334240f);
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
