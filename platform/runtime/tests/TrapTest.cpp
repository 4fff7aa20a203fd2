/*
 * Checks that trap and trapStep turn an exception into a message box and a fallback result, and
 * leave a successful step alone.
 */
#include "rtTrap.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace rt;

TEST(Trap, AFailedStepShowsItsBoxAndGivesTheEmptyValue)
{
    ScopedMsgBoxRecorder boxes;
    bool failed = false;
    // The lambda never returns, so it must state its int type for trap to give one back.
    EXPECT_EQ(trap(QStringLiteral("Valor PAN"), 0, []() -> int { rt::raise(err::Overflow); }, vbInformation, &failed), 0);
    EXPECT_TRUE(failed);
    EXPECT_EQ(trap(QStringLiteral("Otro"), 1, [] { return 7; }), 7);
    // An exception from outside the runtime is caught too, and its own message becomes the prompt.
    EXPECT_FALSE(trapStep(QStringLiteral("Paso"), [] { throw std::runtime_error("fuera"); }, vbCritical));
    EXPECT_TRUE(trapStep(QStringLiteral("Paso"), [] {}));
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_EQ(boxes->calls()[0].prompt, errorText(err::Overflow));
    EXPECT_EQ(boxes->calls()[0].title, "Valor PAN");
    EXPECT_EQ(boxes->calls()[0].icon(), vbInformation);
    EXPECT_EQ(boxes->calls()[1].prompt, "fuera");
    EXPECT_EQ(boxes->calls()[1].icon(), vbCritical);
}
