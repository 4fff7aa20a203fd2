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
        EXPECT_FALSE(m_mdi) << "the main window stayed open after the test";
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
        // The toolkit lists its windows in no fixed order: a main window left up by an
        // earlier test would be taken for this one's at random.
        QList<Mdi*> visibles;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* mdi = qobject_cast<Mdi*>(w); mdi && mdi->isVisible())
                visibles << mdi;
        ASSERT_EQ(visibles.size(), 1) << "main windows up after the start";
        m_mdi = visibles.front();
        m_cajas->clear();
    }

    QPointer<Mdi> m_mdi;
    rt::ScopedMsgBoxRecorder m_cajas;
};
