// Keys and focus as the user meets them, through real key events on shown windows: Enter
// and Esc on buttons and boxes, one focused box at a time, the whole text selected on
// entry, a paste filtered as typing is, the focus after a validation message.
#include "CajasPrueba.h"
#include "F_DECLARACION_LISTA.h"
#include "F_DECLARANTE.h"
#include "F_DECLARANTE_LISTA.h"
#include "FocusReturn.h"
#include "FormControls.h"
#include "GuionDialogos.h"
#include "Mdi.h"
#include "RALVO_MAIN.h"
#include "RegistrosPrueba.h"
#include "TabWalk.h"
#include "clsDefinicionPantalla.h"
#include "clsGestorPantallas.h"
#include "ctlTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

constexpr std::int32_t Azul = 0xFF0000;

class TeclasYFoco : public RegistrosPrueba {
protected:
    void SetUp() override
    {
        RegistrosPrueba::SetUp();
        cargarPantallas();
        abrir();
    }
    void abrir()
    {
        m_form.reset();
        m_form = std::make_unique<F_DECLARANTE>();
        m_form->strIdioma = "C";
        m_form->show();
        m_form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    }
    // The form inside a main window, as the program opens it: closing it closes its
    // child window, and the focus goes back to the main window's controls.
    void abrirEnVentanaPrincipal()
    {
        forms::FocusReturn::install();
        m_form.reset();
        m_principal = std::make_unique<QMainWindow>();
        auto* area = new QMdiArea(m_principal.get());
        m_principal->setCentralWidget(area);
        m_principal->show();
        m_hija = new F_DECLARANTE;
        m_hija->strIdioma = "C";
        area->addSubWindow(m_hija)->show();  // the child window and its form go when it closes
        m_principal->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_principal.get()));
    }
    void TearDown() override
    {
        m_form.reset();
        m_principal.reset();
        RegistrosPrueba::TearDown();
    }
    F_DECLARANTE* form() { return m_hija ? m_hija.data() : m_form.get(); }
    ctlTextBox* caja(int i) { return control<ctlTextBox>(form(), "txt", i); }
    QLineEdit* interior(int i) { return qobject_cast<QLineEdit*>(caja(i)->focusProxy()); }
    QPushButton* boton(int i) { return control<QPushButton>(form(), "cmd", i); }
    QWidget* enfocado() { return QApplication::focusWidget(); }
    // The boxes that show the focus colours.
    QList<int> azules()
    {
        QList<int> cajas;
        for (int i : {0, 1, 13, 14, 16, 17, 18, 19})
            if (caja(i)->lngBackColor() == Azul)
                cajas << i;
        return cajas;
    }

    std::unique_ptr<QMainWindow> m_principal;
    QPointer<F_DECLARANTE> m_hija;
    std::unique_ptr<F_DECLARANTE> m_form;
};

}  // namespace

// "&Aceptar" pressed by its access key in the NIF box, typed last, does what a click does:
// the NIF is checked as its box is left, before anything is stored, and a closing form
// checks nothing more. A new NIF is stored with no box; the NIF of a declarant already
// there gives the same boxes as a click and stores nothing.
TEST_F(TeclasYFoco, LaTeclaDeAccesoDeAceptarDejaLaCajaAntesDeGuardar)
{
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'ARANA ANE'); INSERT INTO DECLARANTES "
             "(NIF, ACT_CLA, ACT_EPI) VALUES ('11111111H', '1', '4191');");
    const auto aceptar = [&](const char* nif, bool teclaDeAcceso) {
        abrirEnVentanaPrincipal();
        m_cajas->clear();
        interior(1)->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(enfocado(), QStringLiteral("ZUBIRI ETXEBERRIA JON"));
        QTest::keyClick(enfocado(), Qt::Key_Tab);  // the large-company box
        QTest::keyClick(enfocado(), Qt::Key_Tab);
        QTest::keyClicks(enfocado(), QStringLiteral("1"));
        QTest::keyClick(enfocado(), Qt::Key_Tab);
        QTest::keyClicks(enfocado(), QStringLiteral("4191"));
        QTest::keyClick(enfocado(), Qt::Key_Tab);
        QTest::mouseClick(interior(0), Qt::LeftButton, {}, interior(0)->rect().center());
        QTest::keyClicks(enfocado(), QString::fromLatin1(nif));
        if (teclaDeAcceso)
            QTest::keyClick(enfocado(), Qt::Key_A, Qt::AltModifier);
        else
            QTest::mouseClick(boton(0), Qt::LeftButton, {}, boton(0)->rect().center());
        QTest::qWait(300);  // a press shown on the button before it acts would end meanwhile
        return m_cajas->prompts().join('|') + QStringLiteral(" abierto=%1 ").arg(!m_hija.isNull()) +
               valor("SELECT group_concat(NIF) FROM (SELECT NIF FROM DECLARANTES ORDER BY NIF)");
    };
    EXPECT_EQ(aceptar("12345678Z", true), " abierto=0 11111111H,12345678Z");
    ejecutar("DELETE FROM DECLARANTES WHERE NIF = '12345678Z'; DELETE FROM PERSONAS WHERE NIF = '12345678Z';");
    const QString clic = aceptar("11111111H", false);
    EXPECT_TRUE(clic.startsWith("Ya existe un declarante con ese NIF.")) << clic.toStdString();
    EXPECT_TRUE(clic.endsWith(" abierto=1 11111111H")) << clic.toStdString();
    EXPECT_EQ(aceptar("11111111H", true), clic);
    EXPECT_EQ(enfocado(), interior(0));
}

// A form that closes checks none of its boxes: Esc in a NIF of a declarant already there
// cancels without telling that the NIF exists, whether a form stays below or not.
TEST_F(TeclasYFoco, CerrarConEscNoCompruebaLaCajaQueTeniaElFoco)
{
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'ARANA ANE'); INSERT INTO DECLARANTES "
             "(NIF, ACT_CLA, ACT_EPI) VALUES ('11111111H', '1', '4191');");
    for (bool otraDebajo : {false, true}) {
        abrirEnVentanaPrincipal();
        if (otraDebajo)
            m_principal->findChild<QMdiArea*>()->addSubWindow(new QLineEdit)->show();
        m_hija->setFocus();
        m_cajas->clear();
        QTest::mouseClick(interior(0), Qt::LeftButton, {}, interior(0)->rect().center());
        QTest::keyClicks(enfocado(), QStringLiteral("11111111H"));
        QTest::keyClick(enfocado(), Qt::Key_Escape);
        QTest::qWait(50);
        EXPECT_TRUE(m_hija.isNull()) << otraDebajo;
        EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    }
}

TEST_F(TeclasYFoco, EnterYEscEnLosBotonesYLasCajasDelDeclarante)
{
    struct Caso {
        const char* donde;
        Qt::Key tecla;
        bool cierra;
        const char* foco;  // where the focus is afterwards when the form stays open
    };
    const Caso casos[] = {
        {"Cancelar", Qt::Key_Return, true, ""},   // presses the button, never moves into the name
        {"Cancelar", Qt::Key_Space, true, ""},
        {"Nif", Qt::Key_Escape, true, ""},         // Esc presses Cancelar from any control
        {"Nombre", Qt::Key_Escape, true, ""},
        {"Nif", Qt::Key_Return, false, "Nombre"},  // in a box Enter acts as Tab
        {"Aceptar", Qt::Key_Return, false, "Nif"},  // the missing NIF is named: the focus goes there
    };
    for (const Caso& c : casos) {
        abrir();
        caja(1)->Text(QStringLiteral("ZUBIRI ETXEBERRIA JON"));
        const std::map<std::string, QWidget*> controles{
            {"Cancelar", boton(1)}, {"Aceptar", boton(0)}, {"Nif", interior(0)}, {"Nombre", interior(1)}};
        controles.at(c.donde)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(enfocado(), c.tecla);
        const std::string caso = std::string(c.donde) + " " + std::to_string(c.tecla);
        EXPECT_EQ(!m_form->booActivo, c.cierra) << caso;
        EXPECT_FALSE(m_form->DatosGrabados) << caso;
        if (!c.cierra) {
            EXPECT_EQ(enfocado(), controles.at(c.foco)) << caso;
            // Whatever the box holds is selected, so a Space types over it as a whole.
            EXPECT_EQ(qobject_cast<QLineEdit*>(enfocado())->selectedText(),
                      qobject_cast<QLineEdit*>(enfocado())->text())
                << caso;
        }
        EXPECT_EQ(caja(1)->Text(), "ZUBIRI ETXEBERRIA JON") << caso;
        m_cajas->clear();
    }
}

// Tab moves on from every control of the declarant form, and Shift+Tab comes back.
TEST_F(TeclasYFoco, TabSaleDeCadaControl)
{
    EXPECT_EQ(forms::tabTraps(m_form.get()).join(" ").toStdString(), "");
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// The box with the focus when the window opens shows it; the colours follow the focus
// from box to box, also when the focus moved while a message box was up.
TEST_F(TeclasYFoco, UnaSolaCajaMuestraElFoco)
{
    EXPECT_EQ(enfocado(), interior(0));
    EXPECT_EQ(azules(), QList<int>{0});
    QTest::keyClick(enfocado(), Qt::Key_Tab);
    EXPECT_EQ(azules(), QList<int>{1});

    QWidget aviso;  // another window takes the activation, as a message box does
    aviso.show();
    aviso.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&aviso));
    EXPECT_EQ(azules(), QList<int>{1});
    caja(13)->setFocus();  // the form moves its focus meanwhile
    aviso.hide();
    m_form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    EXPECT_EQ(enfocado(), interior(13));
    EXPECT_EQ(azules(), QList<int>{13});
}

// Entering a box by Tab selects what it holds: a typed digit replaces the 0.
TEST_F(TeclasYFoco, EntrarConTabSeleccionaElContenido)
{
    caja(1)->Text(QStringLiteral("0"));
    interior(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(enfocado(), Qt::Key_Tab);
    ASSERT_EQ(enfocado(), interior(1));
    QTest::keyClicks(enfocado(), QStringLiteral("3"));
    EXPECT_EQ(caja(1)->Text(), "3");
}

// Entering a box by a click selects what it holds too, whatever the press and release.
TEST_F(TeclasYFoco, EntrarConUnClicSeleccionaElContenido)
{
    caja(1)->Text(QStringLiteral("ZUBIRI ETXEBERRIA JON"));
    caja(13)->Text(QStringLiteral("1"));
    for (int i : {1, 13, 1}) {
        const QPoint medio = interior(i)->rect().center();
        QTest::mousePress(interior(i), Qt::LeftButton, {}, medio);
        ASSERT_EQ(enfocado(), interior(i));
        QTest::mouseRelease(interior(i), Qt::LeftButton, {}, medio);
        EXPECT_EQ(interior(i)->selectedText(), interior(i)->text()) << i;
        EXPECT_EQ(azules(), QList<int>{i});
    }
    QTest::keyClicks(enfocado(), QStringLiteral("ARANA ANE"));
    EXPECT_EQ(caja(1)->Text(), "ARANA ANE");
    QTest::mouseClick(interior(13), Qt::LeftButton, {}, interior(13)->rect().center());
    QTest::keyClicks(enfocado(), QStringLiteral("2"));
    EXPECT_EQ(caja(13)->Text(), "2");
}

// What is pasted into the name is what could have been typed into it, and of a longer
// text its first characters up to the name's length.
TEST_F(TeclasYFoco, PegarEnElNombrePasaPorElFiltro)
{
    interior(1)->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText(QStringLiteral("O'BRIEN <X> \"Y\""));
    QTest::keyClick(enfocado(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(caja(1)->Text(), "OBRIEN X Y");

    const QString strLargo = QStringLiteral("ZUBIRI ETXEBERRIA GOIKOETXEA ARANA ").repeated(4).left(140);
    interior(1)->selectAll();
    QApplication::clipboard()->setText(strLargo);
    QTest::keyClick(enfocado(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(caja(1)->Text(), strLargo.left(60).trimmed());
    EXPECT_EQ(caja(1)->lngMaxLength(), 60);
}

// A validation message may name a property that this window shows in no control (an
// imported declarant's address): the focus stays, and no second box follows.
TEST_F(TeclasYFoco, EnfocarUnaPropiedadSinControlNoMuestraNada)
{
    interior(1)->setFocus(Qt::TabFocusReason);
    RALVO_MAIN::gobjGestorPantallas->Enfocar("DECLARANTE", "DOMICILIO", m_form.get(), "F_DECLARANTE");
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(enfocado(), interior(1));
    RALVO_MAIN::gobjGestorPantallas->Enfocar("DECLARANTE", "NIF", m_form.get(), "F_DECLARANTE");
    EXPECT_EQ(enfocado(), interior(0));
}

// The list windows open inside the main window: in Basque no two of their buttons share an
// access key, nor does one share it with a menu of the main window.
TEST_F(TeclasYFoco, LasTeclasDeAccesoEnEuskeraNoCoinciden)
{
    const auto accesos = [](QWidget* ventana, const char* pantalla) {
        const auto definicion =
            RALVO_MAIN::gobjGestorPantallas->Definiciones->item(pantalla).as<clsDefinicionPantalla>();
        EXPECT_TRUE(definicion->booInicializarPantalla(ventana, "E", false)) << pantalla;
        QStringList letras;
        const auto letra = [&](const QString& texto) {
            const qsizetype i = texto.indexOf(u'&');
            if (i >= 0 && i + 1 < texto.size())
                letras << texto.mid(i + 1, 1).toUpper();
        };
        for (QPushButton* boton : ventana->findChildren<QPushButton*>())
            letra(boton->text());
        if (auto* principal = qobject_cast<QMainWindow*>(ventana))
            for (QAction* menu : principal->menuBar()->actions())
                letra(menu->text());
        return letras;
    };
    Mdi principal;
    const QStringList menus = accesos(&principal, "MDI");
    EXPECT_EQ(menus.size(), 5);
    F_DECLARANTE_LISTA declarantes;
    F_DECLARACION_LISTA declaraciones;
    for (const auto& [ventana, pantalla] : {std::pair<QWidget*, const char*>{&declarantes, "F_DECLARANTE_LISTA"},
                                            {&declaraciones, "F_DECLARACIONES_LISTA"}}) {
        const QStringList letras = menus + accesos(ventana, pantalla);
        EXPECT_EQ(QSet<QString>(letras.begin(), letras.end()).size(), letras.size())
            << pantalla << " " << letras.join(' ').toStdString();
    }
}
