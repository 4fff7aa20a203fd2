#pragma once
#include <QDateTime>

// The machine's clock as the original's Now, Date, Time and Timer read it (local time),
// or a fixed instant that a test sets.
namespace rt {

// The current local date and time, to the millisecond.
QDateTime currentDateTime();

// Seconds since midnight, with the milliseconds as fraction (the original's Timer).
double Timer();

// Stops the clock at `instant` for the lifetime of the guard and restores it after.
class ScopedClock {
public:
    explicit ScopedClock(const QDateTime& instant);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    QDateTime m_previous;
};

}  // namespace rt
