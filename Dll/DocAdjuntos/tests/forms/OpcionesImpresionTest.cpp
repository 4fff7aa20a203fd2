// The print options of a document asked through the documents' own dialog, which the
// opening of the environment installs.
#include "EntornoDocumentos.h"
#include "DisenoTwips.h"
#include "RecordingPrinterDirectory.h"
#include "TestApplication.h"
#include "rtClock.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

using namespace PRINCIPAL;

template <class T>
T* control(QWidget* w, const char* nombre, int indice = -1)
{
    return DisenoTwips::buscar<T>(w, QString::fromLatin1(nombre), indice);
}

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

TEST_F(OpcionesImpresion, AcceptedOptionsComeBackWithoutTheAdministrationCopies)
{
    bool booAdministracionVisible = true;
    EnElDialogo([&](QWidget* w) {
        booAdministracionVisible = control<QLineEdit>(w, "txt", 2)->isVisible();
        control<QLineEdit>(w, "txt", 0)->setText("Bilbao");
        control<QLineEdit>(w, "txt", 1)->setText("2");
        control<QComboBox>(w, "cboImpresoras")->setCurrentIndex(1);
        control<QPushButton>(w, "Cmd", 0)->click();
    });
    ASSERT_TRUE(booRecuperarDatosImpresion("C", strLocalidad, strFecha, strImpresora, intCopias))
        << m_cajas->prompts().join("|").toStdString();
    EXPECT_FALSE(booAdministracionVisible);
    EXPECT_EQ(strLocalidad, "BILBAO");
    EXPECT_EQ(strFecha, "15/06/2008");
    EXPECT_EQ(strImpresora, "PDF");
    EXPECT_EQ(intCopias, 2);
}

TEST_F(OpcionesImpresion, AClosedDialogPrintsNothing)
{
    EnElDialogo([](QWidget* w) { w->close(); });
    EXPECT_FALSE(booRecuperarDatosImpresion("E", strLocalidad, strFecha, strImpresora, intCopias));
    EXPECT_EQ(intCopias, -1);
}

}  // namespace
