#pragma once
// For test programs only: runs an action inside whatever event loop is running (a modal
// dialog's, a wait that pumps messages) once a condition holds, such as a window being
// up, instead of after a guessed delay that a busy machine may overrun.
#include <QObject>
#include <QTimer>
#include <functional>

namespace forms {

inline void whenReady(std::function<bool()> ready, std::function<void()> action, int checkEveryMs = 10)
{
    auto* timer = new QTimer;
    timer->setInterval(checkEveryMs);
    QObject::connect(timer, &QTimer::timeout, [timer, ready = std::move(ready), action = std::move(action)] {
        if (!ready())
            return;
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start();
}

}  // namespace forms
