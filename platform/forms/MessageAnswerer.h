#pragma once
// For test programs only: shows message boxes as the programs do (modal Qt boxes) and
// answers each one with a key sent to it straight, without running the event loop, so that
// the code that showed the box handles the answer before the window it came from is active
// again: as with a window manager, which activates that window late. (Offscreen the
// activation asked for as the box closes waits for the next round of the event loop.)
// The texts of the boxes answered are kept; the previous back end comes back at the end.
#include "QtMsgBox.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWindow>
#include <memory>

namespace forms {

class MessageAnswerer {
public:
    explicit MessageAnswerer(Qt::Key key = Qt::Key_Return) : m_key(key), m_previous(rt::msgBoxBackend())
    {
        QtMsgBox::install();
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start(10);
    }
    ~MessageAnswerer() { rt::setMsgBoxBackend(m_previous); }
    MessageAnswerer(const MessageAnswerer&) = delete;
    MessageAnswerer& operator=(const MessageAnswerer&) = delete;

    void setKey(Qt::Key key) { m_key = key; }
    QStringList texts() const { return m_texts; }
    void clear() { m_texts.clear(); }

private:
    void answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == m_answered || !box->windowHandle() || !box->windowHandle()->isExposed() ||
            !box->isActiveWindow())
            return;
        m_answered = box;
        m_texts << box->text();
        QKeyEvent press(QEvent::KeyPress, m_key, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
    }

    Qt::Key m_key;
    std::shared_ptr<rt::MsgBoxBackend> m_previous;
    QTimer m_timer;
    QPointer<QMessageBox> m_answered;
    QStringList m_texts;
};

}  // namespace forms
