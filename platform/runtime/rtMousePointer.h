#pragma once
#include <functional>

// The screen's mouse pointer (Screen.MousePointer): the run time keeps the shape the
// program set, and a back end shows it. Without a back end (batch programs, tests) the
// shape is only kept.
namespace rt {

enum MousePointerShape : int { vbDefault = 0, vbHourglass = 11 };

int mousePointer();
void setMousePointer(int shape);

using MousePointerBackend = std::function<void(int shape)>;
void setMousePointerBackend(MousePointerBackend backend);

// Shows the hourglass for its lifetime and then puts back the shape it found.
class ScopedHourglass {
public:
    ScopedHourglass() : m_previous(mousePointer()) { setMousePointer(vbHourglass); }
    ~ScopedHourglass() { setMousePointer(m_previous); }
    ScopedHourglass(const ScopedHourglass&) = delete;
    ScopedHourglass& operator=(const ScopedHourglass&) = delete;

private:
    int m_previous;
};

}  // namespace rt
