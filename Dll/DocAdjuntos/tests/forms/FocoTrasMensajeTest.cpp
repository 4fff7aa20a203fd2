// The focus after a validation message in the documents' dialogs, with real message boxes
// answered as a user does and the window activated again only once the dialog has handled
// the answer, as a window manager does it: the box in error has the focus, never the
// button pressed.
#include "DialogoPrueba.h"
#include "F_CAB_REQ.h"
#include "F_IMPRESORA_DA.h"
#include "F_PERSONAS.h"
#include "MessageAnswerer.h"
#include "RecordingPrinterDirectory.h"
#include "SeccionPrueba.h"
#include "clsRequerimiento.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class FocoTrasMensaje : public SeccionPrueba {
protected:
    void SetUp() override
    {
        SeccionPrueba::SetUp();
        Abrir("REQ");
        m_doc.booVariosModelos = true;  // the model of the concept: its years and periods
        m_doc.colConceptos->add(QStringLiteral("Retenciones e ingresos a cuenta - Modelo 110"));
        m_doc.strOrgano = QStringLiteral("Departamento de Hacienda y Finanzas de Orvanda");
        m_doc.setLngSecuencia(1);
        m_anterior = qgetenv("KQ_WINDOWS_DIR");
        qputenv("KQ_WINDOWS_DIR", m_windows.path().toUtf8());  // ZRA.INI of the print options
    }
    void TearDown() override
    {
        qputenv("KQ_WINDOWS_DIR", m_anterior);
        SeccionPrueba::TearDown();
    }

    // Presses the accepting button with a click in the shown window and waits for the
    // message and for the window to be active again; the control with the focus then.
    QWidget* aceptar(QWidget* p_w, const char* p_strBoton, const std::string& p_caso)
    {
        m_respuestas.clear();
        auto* boton = Control<QPushButton>(*p_w, p_strBoton, 0);
        QTest::mouseClick(boton, Qt::LeftButton, {}, boton->rect().center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !m_respuestas.texts().isEmpty(); }, 3000)) << p_caso;
        EXPECT_TRUE(QTest::qWaitFor([&] { return p_w->isActiveWindow(); }, 3000)) << p_caso;
        QTest::qWait(50);
        EXPECT_EQ(m_respuestas.texts().size(), 1) << p_caso;
        return QApplication::focusWidget();
    }
    static void mostrar(QWidget& p_w)
    {
        p_w.show();
        p_w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&p_w));
    }

    clsRequerimiento m_doc;
    forms::MessageAnswerer m_respuestas;
    QTemporaryDir m_windows;
    QByteArray m_anterior;
    printer::ScopedRecordingPrinters m_impresoras{{"Laser", "PDF"}};
    rt::ScopedClock m_reloj{QDateTime(QDate(2008, 6, 15), QTime(10, 30))};
};

}  // namespace

// The persons of an answer without the taxpayer's NIF, a requirement's header without its
// number, the print options without the place: in both languages, the message answered by
// Enter or Esc, the box in error has the focus.
TEST_F(FocoTrasMensaje, LaCajaQueNombraElMensajeTieneElFoco)
{
    for (const char* idioma : {"C", "E"})
        for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Escape}) {
            const std::string caso = std::string(idioma) + (tecla == Qt::Key_Escape ? " Esc" : "");
            m_respuestas.setKey(tecla);
            {
                F_PERSONAS w;
                w.Inicializar(m_doc, "CONTESTACION", idioma, false, "PERSONA_CONTRIBUYENTE_REQ",
                              "PERSONA_REPRESENTANTE_REQ", "CONTESTACION_REQUERIMIENTO", "F_REQ_PERSONAS", "CONT_CON_",
                              "CONT_REP_", false, rt::Collection::create(), rt::Collection::create());
                mostrar(w);
                for (const auto& [i, texto] : {std::pair{5, "ANE ETXEBERRIA"}, {6, "KALE NAGUSIA"}, {9, "48001"},
                                               {10, "BILBO"}, {11, "BIZKAIA"}})
                    txt(w, i)->Text(QString::fromLatin1(texto));
                txt(w, 11)->setFocus();
                EXPECT_EQ(aceptar(&w, "cmd", "Personas " + caso), txt(w, 4)->focusProxy())
                    << caso << " " << m_respuestas.texts().join('|').toStdString();
            }
            {
                F_CAB_REQ w;
                w.Inicializar(m_doc, idioma, "110/111", true);
                mostrar(w);
                txt(w, 2)->Text(QString());
                cbo(w, 2)->setFocus();
                QWidget* foco = aceptar(&w, "cmd", "Requerimiento " + caso);
                EXPECT_TRUE(foco && txt(w, 2)->isAncestorOf(foco))
                    << caso << " " << m_respuestas.texts().join('|').toStdString();
            }
            F_IMPRESORA_DA opciones;
            opciones.strIdioma = idioma;
            DialogoPrueba::mostrar(opciones, [&](QWidget* w) {
                auto* lugar = Control<QLineEdit>(*w, "txt", 0);
                lugar->setText(QString());
                Control<QLineEdit>(*w, "txt", 1)->setFocus();
                EXPECT_EQ(aceptar(w, "Cmd", "Opciones " + caso), lugar)
                    << caso << " " << m_respuestas.texts().join('|').toStdString();
            });
        }
}
