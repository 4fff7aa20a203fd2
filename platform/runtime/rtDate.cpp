/*
 * Converts between a serial held as a double and Qt's date and time types. The whole part counts
 * days from epoch(), and the fraction points away from zero on both sides of it, so reading takes
 * the day with trunc and the time with fabs. Time is kept to the second in both directions.
 */
#include "rtDate.h"

#include "rtClock.h"

#include <cmath>

namespace rt {

namespace {
const QDate& epoch()
{
    static const QDate day(1899, 12, 30);
    return day;
}
constexpr double SecondsPerDay = 86400.0;
}  // namespace

Date Date::fromQDate(const QDate& date)
{
    return Date(static_cast<double>(epoch().daysTo(date)));
}

Date Date::fromQDateTime(const QDateTime& dateTime)
{
    const double days = static_cast<double>(epoch().daysTo(dateTime.date()));
    const double time = dateTime.time().msecsSinceStartOfDay() / 1000 / SecondsPerDay;
    // Before the epoch the time is subtracted so that it stays in the fraction: 1899-12-29 06:00
    // is -1 - 0.25 = -1.25, which toQDate cuts to -1 and toQTime reads as 0.25.
    return Date(days < 0 ? days - time : days + time);
}

Date Date::fromParts(int year, int month, int day, int hour, int minute, int second)
{
    return fromQDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute, second)));
}

Date Date::now()
{
    const QDateTime current = currentDateTime();
    return fromQDateTime(QDateTime(current.date(), QTime(current.time().hour(), current.time().minute(),
                                                         current.time().second())));
}

Date Date::today()
{
    return fromQDate(currentDateTime().date());
}

QDate Date::toQDate() const
{
    // Checked before the cast, as a double beyond the range of qint64 has no defined conversion.
    if (!std::isfinite(m_serial) || std::fabs(m_serial) > 1e9)
        return {};
    return epoch().addDays(static_cast<qint64>(std::trunc(m_serial)));
}

QTime Date::toQTime() const
{
    if (!std::isfinite(m_serial))
        return QTime(0, 0);
    const double fraction = std::fabs(m_serial - std::trunc(m_serial));
    const auto seconds = static_cast<int>(std::llround(fraction * SecondsPerDay));
    // A fraction that rounds up to 86400 seconds stays at 23:59:59, because addSecs would wrap to
    // 00:00:00 of the same day.
    return seconds >= 86400 ? QTime(23, 59, 59) : QTime(0, 0).addSecs(seconds);
}

QDateTime Date::toQDateTime() const
{
    return QDateTime(toQDate(), toQTime());
}

bool Date::hasTime() const
{
    return toQTime() != QTime(0, 0);
}

QString Date::toString() const
{
    const QString date = toQDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QString time = toQTime().toString(QStringLiteral("HH:mm:ss"));
    if (!hasDate())
        return time;
    if (!hasTime())
        return date;
    return date + QLatin1Char(' ') + time;
}

}  // namespace rt
