#pragma once
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <compare>

namespace rt {

// The original's date: days since 1899-12-30, the fraction being the time of day.
// Before that day the whole part counts backwards and the fraction is still the time.
class Date {
public:
    constexpr Date() = default;
    constexpr explicit Date(double serial) : m_serial(serial) {}
    static Date fromQDate(const QDate& date);
    static Date fromQDateTime(const QDateTime& dateTime);
    static Date fromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static Date now();    // the clock's date and time to the second (rtClock.h)
    static Date today();  // the clock's date without time

    constexpr double serial() const { return m_serial; }
    QDate toQDate() const;  // invalid for a serial that is no number or far out of range
    QTime toQTime() const;
    QDateTime toQDateTime() const;
    bool hasTime() const;
    bool hasDate() const { return static_cast<long long>(m_serial) != 0; }

    int year() const { return toQDate().year(); }
    int month() const { return toQDate().month(); }
    int day() const { return toQDate().day(); }

    // "dd/mm/yyyy", "hh:mm:ss" or both, as the Spanish regional settings show a date;
    // a value without a day (0 to 1) shows its time only, "00:00:00" included.
    QString toString() const;

    constexpr auto operator<=>(const Date&) const = default;

private:
    double m_serial = 0.0;
};

}  // namespace rt
