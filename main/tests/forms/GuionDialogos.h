#pragma once
// For the dialog tests: a script with one step for each modal dialog that comes up, in
// order; each dialog counts once, and one already up when the script starts not at all.
// A dialog the script did not expect fails the test and ends the program, since the
// code under test might otherwise wait for it forever.
#include "FormControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <vector>

class GuionDialogos {
public:
    using Paso = std::function<void(QWidget*)>;

    GuionDialogos(std::initializer_list<Paso> pasos) : m_pasos(pasos)
    {
        m_vistos.emplace_back(QApplication::activeModalWidget());
        QObject::connect(&m_reloj, &QTimer::timeout, [this] { Mirar(); });
        m_reloj.start(5);
    }
    bool terminado() const { return m_pasos.empty(); }

private:
    void Mirar()
    {
        QWidget* dialogo = QApplication::activeModalWidget();
        if (!dialogo || !dialogo->isVisible() ||
            std::any_of(m_vistos.begin(), m_vistos.end(), [&](const auto& visto) { return visto == dialogo; }))
            return;
        m_vistos.emplace_back(dialogo);
        if (m_pasos.empty()) {
            std::cerr << "Unexpected dialog " << dialogo->objectName().toStdString() << std::endl;
            std::abort();
        }
        Paso paso = m_pasos.front();
        m_pasos.pop_front();
        // Run outside this timer's slot, so that a dialog the step opens is seen too.
        QTimer::singleShot(0, dialogo, [paso, dialogo] { paso(dialogo); });
    }

    std::deque<Paso> m_pasos;
    QTimer m_reloj;
    std::vector<QPointer<QWidget>> m_vistos;  // a deleted dialog's entry turns null
};

// The control of the form, as the widget it is.
template <class T>
T* control(QWidget* form, const QString& nombre, int indice = -1)
{
    return qobject_cast<T*>(forms::findControl(form, nombre, indice).widget());
}

inline void pulsar(QWidget* form, const QString& nombre, int indice = -1)
{
    control<QAbstractButton>(form, nombre, indice)->click();
}
