// The focus after a validation message, with real message boxes answered as a user does
// and the window activated again only once the form has handled the answer, as a window
// manager does it: the box the form names has the focus, never the button pressed.
#include "CajasPrueba.h"
#include "F_DECLARANTE.h"
#include "F_NIF.h"
#include "FocusReturn.h"
#include "MessageAnswerer.h"
#include "PantallasDeclaracion.h"
#include "clsModNifPrivada.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace {

class FocoTrasMensaje : public PantallasDeclaracion {
protected:
    void SetUp() override
    {
        PantallasDeclaracion::SetUp();
        forms::FocusReturn::install();
        ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'OTRO DECLARANTE');"
                 "INSERT INTO DECLARANTES (NIF) VALUES ('11111111H');");
    }
    void TearDown() override
    {
        cerrar();
        PantallasDeclaracion::TearDown();
    }
    void cerrar()
    {
        m_principal.reset();
        m_declaracion.reset();
        m_cambio.reset();
    }

    // A new declarant's form inside a main window, as the program opens it, with the
    // boxes filled in.
    QWidget* declarante(const char* idioma, const std::map<int, QString>& cajas)
    {
        cerrar();
        m_principal = std::make_unique<QMainWindow>();
        auto* area = new QMdiArea(m_principal.get());
        m_principal->setCentralWidget(area);
        m_principal->resize(900, 600);
        auto* form = new F_DECLARANTE;
        form->strIdioma = idioma;
        area->addSubWindow(form)->showMaximized();
        m_principal->show();
        m_principal->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_principal.get()));
        for (const auto& [i, valor] : cajas)
            escribirCaja(control<ctlTextBox>(form, "txt", i), valor);
        return form;
    }
    // The dialog that changes a declarant's NIF, up over the list, with the new NIF typed.
    QWidget* modificarNif(const char* idioma, const QString& nuevo)
    {
        cerrar();
        m_cambio = std::make_unique<clsModNifPrivada>();
        F_NIF& dialogo = *m_cambio->frmNif;
        dialogo.strNif = QStringLiteral("12345678Z");
        dialogo.strIdioma = idioma;
        dialogo.strMensajeDup = RALVO_MAIN::strObtenerMensaje("CLS", 3, idioma);
        dialogo.strTabla = "DECLARANTES";
        dialogo.strCampo = "NIF";
        dialogo.setWindowModality(Qt::ApplicationModal);
        dialogo.show();
        dialogo.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialogo));
        control<QLineEdit>(&dialogo, "txt", 0)->setText(nuevo);
        return &dialogo;
    }
    // A new return's form with the boxes filled in.
    QWidget* declaracion(const char* idioma, const std::map<int, QString>& cajas)
    {
        auto registro = rt::Collection::create();
        clsDeclaracion().booNueva(registro);
        poner("DEC110", registro, "EJERCICIO", std::int32_t(2008));
        poner("DEC110", registro, "PERIODO", "1T");
        cerrar();
        m_declaracion = std::make_unique<F_DECLARACION110>();
        m_declaracion->strIdioma = idioma;
        m_declaracion->booAlta = true;
        m_declaracion->Datos->add(m_declarante, "DECLARANTE");
        m_declaracion->Datos->add(registro, "DEC110");
        m_declaracion->show();
        m_declaracion->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_declaracion.get()));
        for (const auto& [i, valor] : cajas)
            escribir(m_declaracion.get(), i, valor);
        return m_declaracion.get();
    }

    std::unique_ptr<QMainWindow> m_principal;
    std::unique_ptr<F_DECLARACION110> m_declaracion;
    std::unique_ptr<clsModNifPrivada> m_cambio;
};

QWidget* interior(QWidget* form, int caja)
{
    QWidget* w = forms::findControl(form, "txt", caja).widget();
    return w->focusProxy() ? w->focusProxy() : w;
}

}  // namespace

// Every window that checks what was typed when its accepting button is pressed: the
// message answered by Enter or Esc, the box in error has the focus, in both languages.
TEST_F(FocoTrasMensaje, LaCajaQueNombraElMensajeTieneElFoco)
{
    const QString nombre = QStringLiteral("ZUBIRI ETXEBERRIA JON");
    const std::map<int, QString> cuenta{{1, nombre}, {13, "1"}, {14, "4191"}, {16, "2095"}, {17, "0000"},
                                        {18, "99"}, {19, "1234567890"}};
    struct Caso {
        const char* nombre;
        std::function<QWidget*(const char*)> abrir;
        const char* boton;  // the accepting button, pressed with the focus in the last box filled
        int ultima;         // the box that has the focus when the button is pressed
        int enError;        // the box the message names
    };
    const Caso casos[] = {
        {"NIF del declarante", [&](const char* i) { return declarante(i, {{0, "1234"}, {1, nombre}}); }, "cmd", 1, 0},
        {"DC de la cuenta",
         [&](const char* i) {
             auto cajas = cuenta;
             cajas[0] = "87654321X";
             return declarante(i, cajas);
         },
         "cmd", 19, 18},
        {"Nombre vacío", [&](const char* i) { return declarante(i, {{0, "87654321X"}}); }, "cmd", 0, 1},
        {"Modificar NIF incorrecto", [&](const char* i) { return modificarNif(i, "123"); }, "Cmd", 0, 0},
        {"Modificar NIF ya existente", [&](const char* i) { return modificarNif(i, "11111111H"); }, "Cmd", 0, 0},
        {"Retención sobre importe", [&](const char* i) { return declaracion(i, {{1, "3"}, {12, "1000"}, {23, "5000"}}); },
         "cmd", 23, 23},
    };
    forms::MessageAnswerer respuestas;
    for (const Caso& c : casos)
        for (const char* idioma : {"C", "E"})
            for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Escape}) {
                const std::string caso = std::string(c.nombre) + " " + idioma + (tecla == Qt::Key_Escape ? " Esc" : "");
                respuestas.clear();
                respuestas.setKey(tecla);
                QWidget* form = c.abrir(idioma);
                interior(form, c.ultima)->setFocus(Qt::TabFocusReason);
                auto* boton = control<QAbstractButton>(form, c.boton, 0);
                QTest::mouseClick(boton, Qt::LeftButton, {}, boton->rect().center());
                ASSERT_TRUE(QTest::qWaitFor([&] { return !respuestas.texts().isEmpty(); }, 3000)) << caso;
                ASSERT_TRUE(QTest::qWaitFor([&] { return form->window()->isActiveWindow(); }, 3000)) << caso;
                QTest::qWait(50);
                EXPECT_EQ(QApplication::focusWidget(), interior(form, c.enError))
                    << caso << ": " << respuestas.texts().join('|').toStdString();
                EXPECT_EQ(respuestas.texts().size(), 1) << caso;
            }
}
