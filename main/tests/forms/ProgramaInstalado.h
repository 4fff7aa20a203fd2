#pragma once
// The started program on a local installation that has already run once.
#include "GuionDialogos.h"
#include "Mdi.h"
#include "ProgramaPrueba.h"
#include "ZRG_FINI.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QMdiArea>
#include <QPointer>
#include <QTest>

class ProgramaInstalado : public ProgramaPrueba {
protected:
    void TearDown() override
    {
        // The main window refuses to close while it holds a form: one left open would stay
        // up, with the program's objects, beside the next test's window.
        if (m_mdi) {
            if (auto* area = m_mdi->findChild<QMdiArea*>())
                area->closeAllSubWindows();
            m_mdi->close();
        }
        QTest::qWait(10);
        ProgramaPrueba::TearDown();
    }
    // The INI says the local installation has run; the data folder holds the user and
    // network databases.
    void InstalarLocal()
    {
        const QString ini = prog(QStringLiteral("RALVO_2007.INI"));
        ZRG_FINI::EscribirIni(ini, QStringLiteral("Instalacion"), QStringLiteral("PrimeraVez"), QStringLiteral("N"));
        ZRG_FINI::EscribirIni(ini, QStringLiteral("Instalacion"), QStringLiteral("TipoInstalacion"),
                              QStringLiteral("LOCAL"));
        for (const char* bd : {"RALVOW07.MDB", "RALVON07.MDB"})
            ASSERT_TRUE(QFile::copy(prog(QString::fromLatin1(bd)), datos(QString::fromLatin1(bd))));
    }
    // Starts the program through its welcome screen; m_mdi is its main window.
    void Arrancar()
    {
        GuionDialogos guion{[](QWidget* escudo) { pulsar(escudo, "cmdAceptar"); }};
        RALVO_MAIN::Main();
        ASSERT_TRUE(QTest::qWaitFor([&] { return guion.terminado(); }, 60000));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* mdi = qobject_cast<Mdi*>(w); mdi && mdi->isVisible())
                m_mdi = mdi;
        ASSERT_TRUE(m_mdi);
        m_cajas->clear();
    }

    QPointer<Mdi> m_mdi;
    rt::ScopedMsgBoxRecorder m_cajas;
};
