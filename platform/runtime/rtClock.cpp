/*
 * Gives the local time, or one shared fixed instant while a guard holds it. Guards nest: each puts
 * back the instant it found, so they must end in reverse order.
 */
#include "rtClock.h"

namespace rt {

namespace {
QDateTime& fixedInstant()
{
    static QDateTime instant;  // invalid: the machine's clock runs
    return instant;
}
}  // namespace

QDateTime currentDateTime()
{
    return fixedInstant().isValid() ? fixedInstant() : QDateTime::currentDateTime();
}

double Timer()
{
    return currentDateTime().time().msecsSinceStartOfDay() / 1000.0;
}

ScopedClock::ScopedClock(const QDateTime& instant) : m_previous(fixedInstant())
{
    fixedInstant() = instant;
}

ScopedClock::~ScopedClock()
{
    fixedInstant() = m_previous;
}

}  // namespace rt
