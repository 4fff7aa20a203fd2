/*
 * Drives the F_DECLARANTE window as a user would and checks the boxes, the messages and the stored
 * rows. Text is typed with escribir(), which also leaves the box, because the form tidies and
 * checks a value at that moment. Cmd_Click(0) accepts and Cmd_Click(1) cancels; the result is then
 * read from booAceptar, booActivo and DatosGrabados. A test that changes an existing declarant has
 * to put the record into Datos before abrir() shows the window.
 */
#include "CajasPrueba.h"
#include "Control.h"
#include "FlexGrid.h"
#include "FormControls.h"
#include "F_DECLARANTE.h"
#include "RegistrosPrueba.h"
#include "clsDeclarante.h"
#include "clsGestorPantallas.h"
#include "ctlTextBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

namespace {

class FormDeclarante : public RegistrosPrueba {
protected:
    void SetUp() override
    {
        RegistrosPrueba::SetUp();
        cargarPantallas();
        m_form = std::make_unique<F_DECLARANTE>();
    }
    // The form goes first, while everything the base fixture set up is still there.
    void TearDown() override
    {
        m_form.reset();
        RegistrosPrueba::TearDown();
    }
    // Gives null if the control is missing or of another type, and the callers use the result
    // unchecked, so a wrong index crashes the test.
    ctlTextBox* caja(int i) { return qobject_cast<ctlTextBox*>(forms::findControl(m_form.get(), "txt", i).widget()); }
    QString texto(int i) { return caja(i)->Text(); }
    // The user types into the box and leaves it.
    void escribir(int i, const QString& valor) { escribirCaja(caja(i), valor); }
    void abrir(const char* idioma = "C")
    {
        // Set before show(), so that the window opens in that language.
        m_form->strIdioma = idioma;
        m_form->show();
    }

    std::unique_ptr<F_DECLARANTE> m_form;
};

}  // namespace

TEST_F(FormDeclarante, UnDeclaranteNuevoSeTecleaSeCompruebaYSeGuarda)
{
    abrir();
    EXPECT_TRUE(m_form->booActivo);
    escribir(0, " 12345678z");
    EXPECT_EQ(texto(0), "12345678Z");
    escribir(1, "ZUBIRI ETXEBERRIA JON");
    escribir(13, "1");
    escribir(14, "4191");
    // The description follows from section 1 and heading 4191 together. The box is disabled
    // because the text is looked up, not typed.
    EXPECT_EQ(texto(15), "Industrias del pan y de la bollería");
    EXPECT_FALSE(caja(15)->Enabled());
    m_form->Cmd_Click(0);
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    EXPECT_TRUE(m_form->booAceptar);
    EXPECT_FALSE(m_form->booActivo);
    // A fatal check, since the next line dereferences it.
    ASSERT_TRUE(m_form->DatosGrabados);
    EXPECT_EQ(rt::CStr(m_form->DatosGrabados->item("DECLARANTE").as<rt::Collection>()->item("NIF")), "12345678Z");
    EXPECT_EQ(valor("SELECT NOMBRE || '/' || ACT_CLA || '/' || ACT_EPI FROM PERSONAS JOIN DECLARANTES USING (NIF)"),
              "ZUBIRI ETXEBERRIA JON/1/4191");
}

TEST_F(FormDeclarante, UnNifQueYaEsDeUnDeclaranteSeVacia)
{
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'YA'); INSERT INTO DECLARANTES (NIF) "
             "VALUES ('12345678Z');");
    abrir("E");
    escribir(0, "12345678z ");
    EXPECT_EQ(m_cajas->prompts(), QStringList{"IFZ hori duen aitortzaile bat badago."});
    EXPECT_EQ(m_cajas->titles(), QStringList{"Orvanda"});
    EXPECT_EQ(texto(0), "");
}

TEST_F(FormDeclarante, SeccionYEpigrafeAlSalirDeSusCajas)
{
    // The steps build on each other: the section left by one is the one the next heading is
    // checked against.
    abrir("E");
    // Section 0 has no headings to look up: the heading becomes five zeros and the description is
    // opened for typing.
    escribir(13, "0");
    EXPECT_EQ(texto(14), "00000");
    EXPECT_TRUE(caja(15)->Enabled());
    escribir(13, "2");
    EXPECT_FALSE(caja(15)->Enabled());
    escribir(14, "4191");  // a heading of section 1
    EXPECT_EQ(texto(14), "");
    EXPECT_EQ(texto(15), "");
    escribir(13, "7");  // no such section
    EXPECT_EQ(texto(13), "");
    escribir(13, "1");
    escribir(14, "4191");
    EXPECT_EQ(texto(15), "Ogi- eta opil-industriak");
    // isVisibleTo asks about the button's own state relative to the form. The button is offered
    // with section 1 and hidden again with section 0.
    EXPECT_TRUE(forms::findControl(m_form.get(), "cmdL", 3).widget()->isVisibleTo(m_form.get()));
    escribir(13, "0");
    EXPECT_FALSE(forms::findControl(m_form.get(), "cmdL", 3).widget()->isVisibleTo(m_form.get()));
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// The user picks the row of the code in the pick list that the button opens.
TEST_F(FormDeclarante, LaListaDeSeccionesPoneSeisCerosQueAlSalirSonCinco)
{
    abrir();
    escribir(13, "1");
    escribir(14, "4191");
    // cmdL_Click does not return until the modal list is closed, so the choice has to be queued
    // beforehand; the timer fires inside the list's own event loop.
    QTimer::singleShot(0, [] {
        auto* lista = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(lista);
        auto* rejilla = qobject_cast<forms::FlexGrid*>(forms::findControl(lista, "grdLista").widget());
        for (int fila = 0; fila < rejilla->rows(); ++fila)
            if (rejilla->textMatrix(fila, 0) == "0") {
                // Row and end of selection are both set, so that exactly one row is selected.
                rejilla->setRow(fila);
                rejilla->setRowSel(fila);
            }
        qobject_cast<QPushButton*>(forms::findControl(lista, "cmd", 0).widget())->click();
    });
    m_form->cmdL_Click(4);
    EXPECT_EQ(texto(13), "0");
    // Picking from the list writes six zeros; only leaving the section box turns them into five,
    // as checked below.
    EXPECT_EQ(texto(14), "000000");
    EXPECT_EQ(texto(15), "");
    EXPECT_TRUE(caja(15)->Enabled());
    EXPECT_EQ(caja(13)->strCodigo(), "0");
    // The focus event is sent by hand to the inner widget that holds the focus for the box, so the
    // test does not depend on the window being active.
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja(13)->focusProxy(), &sale);
    EXPECT_EQ(texto(14), "00000");
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// A change keeps the stored properties that the form does not show (an imported address).
TEST_F(FormDeclarante, CambiarConservaLoQueNoSeMuestra)
{
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE, SIGLAS, CALLE, PORTAL, CP, MUNICIPIO, PRO_COD, PRO_DES) VALUES "
             "('12345678Z', 'ZUBIRI ETXEBERRIA JON', 'AV', 'NAGUSIA', '7', '20001', 'DONOSTIA', 20, 'GIPUZKOA');"
             "INSERT INTO DECLARANTES (NIF, ACT_CLA, ACT_EPI, GRAN_EMPRESA) VALUES ('12345678Z', '1', '4191', 'N');");
    clsDeclarante declarante;
    auto registro = rt::Collection::create();
    ASSERT_TRUE(declarante.booBAS_MEM(registro, "12345678Z"));
    m_form->Datos->add(registro, "DECLARANTE");
    abrir();
    // The NIF identifies the stored declarant, so it cannot be edited in a change.
    EXPECT_FALSE(caja(0)->Enabled());
    EXPECT_EQ(caja(0)->lngBackColor(), clsGestorPantallas::ColorDeshabilitado);
    EXPECT_EQ(texto(1), "ZUBIRI ETXEBERRIA JON");
    escribir(1, "ZUBIRI ETXEBERRIA MIREN");
    // With this variable set to a folder, a picture of the window is saved there; otherwise
    // nothing happens.
    if (const QByteArray carpeta = qgetenv("KQ_CAPTURAS"); !carpeta.isEmpty())
        m_form->grab().save(QString::fromLocal8Bit(carpeta) + "/F_DECLARANTE.png");
    m_form->Cmd_Click(0);
    EXPECT_TRUE(m_form->booAceptar) << m_cajas->prompts().join("|").toStdString();
    // The address is not on the form, so it survives only if the save starts from the loaded
    // record and not from the boxes alone.
    EXPECT_EQ(valor("SELECT NOMBRE || '/' || CALLE || '/' || PORTAL || '/' || PRO_COD FROM PERSONAS"),
              "ZUBIRI ETXEBERRIA MIREN/NAGUSIA/7/20");
}

TEST_F(FormDeclarante, UnOkFallidoDejaLaVentanaYCancelarNoGuarda)
{
    abrir();
    escribir(0, "123");
    m_form->Cmd_Click(0);
    // value(0) gives an empty string when no box appeared, so the check fails instead of reading
    // past the list.
    EXPECT_EQ(m_cajas->titles().value(0), "Orvanda");
    EXPECT_TRUE(m_form->booActivo);
    EXPECT_FALSE(m_form->DatosGrabados);
    // Cancelling closes the window even with the wrong NIF still typed, and leaves booAceptar
    // false and DatosGrabados empty.
    m_form->Cmd_Click(1);
    EXPECT_FALSE(m_form->booActivo);
    EXPECT_FALSE(m_form->booAceptar);
    EXPECT_FALSE(m_form->DatosGrabados);
    EXPECT_EQ(filas("PERSONAS"), 0);
}
