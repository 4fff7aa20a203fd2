// A print options dialog of a document closed without Accept: nothing is returned and
// the printing stops.
#include "EntornoDocumentos.h"
#include "RecordingPrinterDirectory.h"
#include "TestApplication.h"
#include "rtClock.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

using namespace PRINCIPAL;

class OpcionesImpresion : public EntornoDocumentos {
protected:
    void SetUp() override
    {
        EntornoDocumentos::SetUp();
        ASSERT_TRUE(m_windows.isValid());
        m_windowsAnterior = qgetenv("KQ_WINDOWS_DIR");
        qputenv("KQ_WINDOWS_DIR", m_windows.path().toUtf8());
        gCrearOpcionesImpresion = nullptr;
        ASSERT_TRUE(booInicializarSesion(false, "REQ", "C"));
    }
    void TearDown() override
    {
        qputenv("KQ_WINDOWS_DIR", m_windowsAnterior);
        gCrearOpcionesImpresion = nullptr;
        EntornoDocumentos::TearDown();
    }
    // Runs the action on the dialog once it is up, then closes what it leaves open.
    static void EnElDialogo(const std::function<void(QWidget*)>& accion)
    {
        QTimer::singleShot(0, [accion] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_TRUE(w);
            accion(w);
            if (w->isVisible())
                w->close();
        });
    }

    QTemporaryDir m_windows;
    QByteArray m_windowsAnterior;
    printer::ScopedRecordingPrinters m_impresoras{{"Laser", "PDF"}};
    rt::ScopedClock m_reloj{QDateTime(QDate(2008, 6, 15), QTime(10, 30))};
    QString strLocalidad, strFecha, strImpresora;
    std::int16_t intCopias = -1;
};

TEST_F(OpcionesImpresion, AClosedDialogPrintsNothing)
{
    EnElDialogo([](QWidget* w) { w->close(); });
    EXPECT_FALSE(booRecuperarDatosImpresion("E", strLocalidad, strFecha, strImpresora, intCopias));
    EXPECT_EQ(intCopias, -1);
}

}  // namespace
