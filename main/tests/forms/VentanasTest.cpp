/*
 * Runs the main window, its welcome screen and the consultation window against the program
 * database, and checks captions, menu states, language switching, closing and mail links. The
 * fixture fills the program-wide objects of RALVO_MAIN before each test, and the windows read
 * their texts through them, so a test that wants a different setup changes those objects before it
 * shows a window. Controls are looked up by name and index, handlers are called directly or
 * through mouse and key events, and message boxes are recorded so that tests can also check that
 * none appeared.
 */
#include "F_ATTCON.h"
#include "F_ESCUDO.h"
#include "Mdi.h"

#include "FormControls.h"
#include "ProgramaPrueba.h"
#include "ZRG_FINI.h"
#include "clsGestorMensajes.h"
#include "clsGestorPantallas.h"
#include "clsInterfazAlmacDAO36.h"
#include "rtMsgBox.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

QString caption(QWidget* form, const char* nombre, int indice = 0)
{
    return forms::findControl(form, QString::fromLatin1(nombre), indice).caption();
}

// Gives null when the control found is not a QLabel. The tests use the result without checking it,
// so a control that changes its widget type crashes them instead of failing an expectation.
QLabel* etiqueta(QWidget* form, const char* nombre, int indice)
{
    return qobject_cast<QLabel*>(forms::findControl(form, QString::fromLatin1(nombre), indice).widget());
}

// The screen manager and the messages loaded from the delivered program database.
class Ventanas : public ProgramaPrueba {
protected:
    // The reading connection has to be open before the screen manager loads its definitions from
    // it, while the message manager is given the path of the same database instead. A failed
    // ASSERT here makes GoogleTest skip the test body, but TearDown still runs.
    void SetUp() override
    {
        ProgramaPrueba::SetUp();
        RALVO_MAIN::gobjBDLectura = std::make_shared<clsInterfazAlmacDAO36>();
        ASSERT_TRUE(RALVO_MAIN::gobjBDLectura->booConectar(prog("RALVOR07.MDB"), false, true));
        RALVO_MAIN::gobjGestorPantallas = std::make_shared<clsGestorPantallas>();
        ASSERT_TRUE(RALVO_MAIN::gobjGestorPantallas->booCargarGestorPantallas(RALVO_MAIN::gobjBDLectura));
        RALVO_MAIN::gobjGestorMensajes = std::make_shared<clsGestorMensajes>();
        ASSERT_TRUE(RALVO_MAIN::gobjGestorMensajes->booInicializar(prog("RALVOR07.MDB"), "CON", "CON"));
    }
    // The window goes before the base class tears down the environment it was built on. Tests that
    // never made one leave the pointer null, and deleting null does nothing.
    void TearDown() override
    {
        delete m_mdi;
        ProgramaPrueba::TearDown();
    }
    // The main window, shown; its welcome screen is accepted as soon as it comes up.
    Mdi* mdi(const char* idioma = "C")
    {
        // The welcome screen is modal, so the test cannot accept it in line after Show. The timer
        // looks for it from within the event loop, and a tick that finds no F_ESCUDO as the active
        // modal widget does nothing.
        QObject::connect(&m_bienvenida, &QTimer::timeout, [] {
            if (auto* escudo = qobject_cast<F_ESCUDO*>(QApplication::activeModalWidget()))
                escudo->accept();
        });
        // Started before Show, so it is already ticking when the welcome screen comes up. It keeps
        // running for the rest of the test.
        m_bienvenida.start(5);
        m_mdi = new Mdi;
        // A closed window is only hidden, so tests can still ask isVisible() after closing it, and
        // TearDown stays the one that deletes it.
        m_mdi->setAttribute(Qt::WA_DeleteOnClose, false);
        m_mdi->strIdioma(QString::fromLatin1(idioma));
        m_mdi->Show();
        return m_mdi;
    }
    // Reads the saved language back from the INI file itself, not from the window. The last
    // argument is a text that matches no language code, so a missing entry cannot pass for a saved
    // one.
    QString idiomaIni() const
    {
        return ZRG_FINI::strLeerIni(prog("RALVO_2007.INI"), "Opciones", "Idioma", "<falta>");
    }

    // Becomes null by itself if the window is destroyed earlier, which keeps the delete in
    // TearDown from running twice on it.
    QPointer<Mdi> m_mdi;
    QTimer m_bienvenida;
    rt::ScopedMsgBoxRecorder m_cajas;
};

// The window is never shown here; only the language setter is tried. Blanks and case are ignored,
// and anything other than E ends as C.
TEST_F(Ventanas, IdiomaDeLaVentanaPrincipal)
{
    Mdi ventana;
    EXPECT_EQ(ventana.strIdioma(), "C");
    // The order matters: "EUS" comes right after "E", so getting "C" proves that an unknown value
    // resets the language and does not just leave the previous one.
    const std::pair<const char*, const char*> casos[] = {{" e ", "E"}, {"E", "E"}, {"EUS", "C"}, {"c", "C"}, {"", "C"}};
    for (const auto& [valor, guardado] : casos) {
        ventana.strIdioma(QString::fromLatin1(valor));
        EXPECT_EQ(ventana.strIdioma(), guardado) << valor;
    }
}

TEST_F(Ventanas, CaptionsMenusYCambioDeIdioma)
{
    Mdi* ventana = mdi();
    EXPECT_EQ(ventana->windowTitle(), "Orvanda - Modelos 110, 111 - 2008 (v1.0)");
    EXPECT_EQ(caption(ventana, "MnuDec", 1), "&Abrir");
    EXPECT_EQ(caption(ventana, "mnuAyCons"), "Atención a consultas");
    // Both actions are fetched once and asked again after the switch, so a language change has to
    // update the same QAction objects and not build new menu entries.
    auto* cas = qobject_cast<QAction*>(forms::findControl(ventana, "mnuIdCas", 0).object());
    auto* eus = qobject_cast<QAction*>(forms::findControl(ventana, "mnuIdEus", 0).object());
    EXPECT_TRUE(cas->isChecked());
    EXPECT_FALSE(eus->isChecked());
    // Items whose work the program does not have yet are shown disabled.
    for (const char* nombre : {"MnuImpresion", "mnuEscribir", "mnuContestacion", "mnuRecurso"})
        EXPECT_FALSE(forms::findControl(ventana, QString::fromLatin1(nombre), 0).enabled()) << nombre;
    for (const char* nombre : {"mnuHacerCS", "mnuRecuperarCS", "mnuImportarIVA", "mnuImportar190"})
        EXPECT_TRUE(forms::findControl(ventana, QString::fromLatin1(nombre), 0).enabled()) << nombre;
    EXPECT_TRUE(forms::findControl(ventana, "MnuDec", 3).enabled());
    EXPECT_TRUE(forms::findControl(ventana, "mnuAyCons", 0).enabled());

    ventana->mnuIdCas_Click();  // already Spanish: no caption changes, the INI is written
    EXPECT_EQ(ventana->windowTitle(), "Orvanda - Modelos 110, 111 - 2008 (v1.0)");
    EXPECT_EQ(idiomaIni(), "C");

    ventana->mnuIdEus_Click();
    EXPECT_EQ(ventana->strIdioma(), "E");
    EXPECT_EQ(ventana->windowTitle(), "Orvanda - 110, 111 ereduak - 2008 (v1.0)");
    EXPECT_EQ(caption(ventana, "MnuDec", 3), "I&rten");
    EXPECT_EQ(caption(ventana, "mnuIdioma"), "Hizkuntza");
    EXPECT_FALSE(cas->isChecked());
    EXPECT_TRUE(eus->isChecked());
    EXPECT_EQ(idiomaIni(), "E");

    ventana->mnuIdCas_Click();
    EXPECT_EQ(ventana->windowTitle(), "Orvanda - Modelos 110, 111 - 2008 (v1.0)");
    EXPECT_EQ(idiomaIni(), "C");
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

TEST_F(Ventanas, SinLaDefinicionMDILaCargaAvisaYElTituloLlevaLaVersion)
{
    // Must come before mdi(), because the definition is looked up while the window loads. Without
    // it the title falls back to a built-in caption, and the load gives one message box titled
    // "MDI:Load".
    RALVO_MAIN::gobjGestorPantallas->Definiciones->remove("MDI");
    Mdi* ventana = mdi();
    EXPECT_EQ(ventana->windowTitle(), "Orvanda - Modelo 110,111 - 2007_ (v1.0)");
    EXPECT_EQ(m_cajas->titles(), QStringList{"MDI:Load"});
    // A switch that cannot caption again leaves exactly one version after the caption.
    ventana->mnuIdEus_Click();
    EXPECT_EQ(ventana->windowTitle(), "Orvanda - Modelo 110,111 - 2007_ (v1.0)");
    // The language changes even though the captions could not be replaced.
    EXPECT_EQ(ventana->strIdioma(), "E");
}

TEST_F(Ventanas, NoSeCierraConUnaVentanaHijaAbierta)
{
    Mdi::setCreadorListaDeclarantes([](const rt::CollectionPtr& datos, const QString& idioma) {
        auto* lista = new QWidget;
        lista->setObjectName(QStringLiteral("F_DECLARANTE_LISTA"));
        lista->setProperty("idioma", idioma);
        lista->setProperty("declarante", datos->contains("DECLARANTE"));
        return lista;
    });
    Mdi* ventana = mdi("E");
    auto* area = ventana->findChild<QMdiArea*>();
    ventana->ListaDeclarantes(rt::Collection::create());
    ventana->ListaDeclarantes(rt::Collection::create());
    ASSERT_EQ(area->subWindowList().size(), 2);  // each call opens a further window
    QWidget* lista = area->subWindowList().first()->widget();
    EXPECT_EQ(lista->property("idioma").toString(), "E");
    // The collection handed to ListaDeclarantes was empty, so true here means that the window
    // itself added the "DECLARANTE" key before calling the creator.
    EXPECT_TRUE(lista->property("declarante").toBool());
    EXPECT_TRUE(area->subWindowList().last()->isMaximized());

    // With children open, both ways out are refused without a message: the window's own close and
    // entry 3 of the menu, the exit. The program-wide objects must survive the refusal.
    EXPECT_FALSE(ventana->close());
    ventana->MnuDec_Click(3);
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_TRUE(RALVO_MAIN::gobjGestorPantallas);
    EXPECT_TRUE(m_cajas->calls().empty());

    area->closeAllSubWindows();
    // Closed sub-windows may leave the area only once events are processed, so the exit is tried
    // again after the list is empty. The limit is 60000 ms, but the wait ends as soon as the
    // condition holds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return area->subWindowList().isEmpty(); }, 60000));
    ventana->MnuDec_Click(3);
    EXPECT_FALSE(ventana->isVisible());
    EXPECT_FALSE(RALVO_MAIN::gobjGestorPantallas);  // the program-wide objects are released
    // Takes the test's creator out again, since a static one would otherwise stay in place for
    // later tests.
    Mdi::setCreadorListaDeclarantes({});
}

// Does not use mdi(), whose timer could accept the welcome screen before its texts are read. This
// test's own timer collects them first and then accepts, counting each appearance.
TEST_F(Ventanas, LaBienvenidaSaleUnaSolaVezYConSusTextosEnLosDosIdiomas)
{
    int veces = 0;
    QStringList textos;
    QTimer reloj;
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        auto* escudo = qobject_cast<F_ESCUDO*>(QApplication::activeModalWidget());
        if (!escudo)
            return;
        ++veces;
        for (int i = 0; i < 4; ++i)
            textos << etiqueta(escudo, "lblMsg", i)->text();
        textos << etiqueta(escudo, "lblTitulo", 0)->text() << etiqueta(escudo, "lblTitulo", 1)->text();
        escudo->accept();
    });
    reloj.start(10);
    m_mdi = new Mdi;
    m_mdi->setAttribute(Qt::WA_DeleteOnClose, false);
    m_mdi->Show();
    // Each activation is a chance for the welcome screen to come up again. The 100 ms wait spans
    // about ten ticks of the 10 ms timer, so a second showing would be accepted and counted in
    // veces.
    for (int i = 0; i < 3; ++i) {
        QEvent activacion(QEvent::WindowActivate);
        QCoreApplication::sendEvent(m_mdi, &activacion);
        QTest::qWait(100);
    }
    EXPECT_EQ(veces, 1);
    // Four messages and two titles from a single showing make six. It is an ASSERT because the
    // lines below index the list.
    ASSERT_EQ(textos.size(), 6);
    EXPECT_EQ(textos[0], "Ongi etorri 2008ko ekitaldiko 110 eta 111 ereduen laguntza-programara.");
    // The second text of each language is compared with the initial value of a fresh F_ESCUDO, so
    // the main window is expected to leave those two as they are.
    EXPECT_EQ(textos[1], F_ESCUDO().strMsgEus2);
    EXPECT_EQ(textos[2], "Bienvenido al programa de ayuda de los modelos 110 y 111 del ejercicio 2008.");
    EXPECT_EQ(textos[3], F_ESCUDO().strMsgCas2);
    EXPECT_EQ(textos[4], "Orvanda - 110 - 111 ereduak");
    EXPECT_EQ(textos[5], "Orvanda - Modelos 110 - 111");
}

TEST_F(Ventanas, EscudoSinMiembrosMuestraLosTextosIniciales)
{
    F_ESCUDO escudo;
    escudo.show();
    EXPECT_EQ(etiqueta(&escudo, "lblTitulo", 0)->text(), "Ereduaren Descripzioa - XXX");
    EXPECT_EQ(etiqueta(&escudo, "lblTitulo", 1)->text(), "Descripción Modelo - XXX");
    EXPECT_TRUE(etiqueta(&escudo, "lblMsg", 0)->text().startsWith("Programa hau"));
    EXPECT_TRUE(etiqueta(&escudo, "lblMsg", 1)->text().startsWith("Oharra:"));
    EXPECT_TRUE(etiqueta(&escudo, "lblMsg", 2)->text().startsWith("Este programa ha sido elaborado"));
    EXPECT_TRUE(etiqueta(&escudo, "lblMsg", 3)->text().startsWith("Conviene señalar"));
    // Neither Escape nor close() hides the window, while Return does.
    QTest::keyClick(&escudo, Qt::Key_Escape);
    escudo.close();
    EXPECT_TRUE(escudo.isVisible());  // only its button closes it
    QTest::keyClick(&escudo, Qt::Key_Return);
    EXPECT_FALSE(escudo.isVisible());
}

TEST_F(Ventanas, AtencionAConsultasTomaSusTextosYJuntaLasFilas)
{
    F_ATTCON consultas;
    // Set before show(), and the Basque title below depends on it.
    consultas.strIdioma = "E";
    consultas.show();
    EXPECT_EQ(consultas.windowTitle(), "Kontsulten arreta");
    EXPECT_EQ(etiqueta(&consultas, "Lbl", 4)->text(), "Zergari buruzko kontsultak: Orvandako Ogasuna");
    EXPECT_EQ(etiqueta(&consultas, "LblDat", 2)->text(), "900 110 111");
    for (int i = 0; i < 12; ++i)
        EXPECT_NE(etiqueta(&consultas, "Lbl", i)->text(), "#") << i;
    for (int i = 0; i < 8; ++i)
        EXPECT_NE(etiqueta(&consultas, "LblDat", i)->text(), "#") << i;
    // Each block keeps one timetable line; the telephone and e-mail rows close up.
    for (const auto& [viernes, lunes, telefono, correo] :
         {std::array<int, 4>{1, 0, 2, 3}, std::array<int, 4>{5, 4, 6, 7}}) {
        // The arrays hold LblDat indexes in the order hidden row, timetable row, telephone,
        // e-mail: 1, 0, 2, 3 for the first block and 5, 4, 6, 7 for the second.
        EXPECT_FALSE(etiqueta(&consultas, "LblDat", viernes)->isVisible());
        const int paso = etiqueta(&consultas, "LblDat", telefono)->y() - etiqueta(&consultas, "LblDat", lunes)->y();
        EXPECT_GT(paso, 0);
        // Equal steps prove that no gap is left where the hidden row was: in the first block, row
        // 3 must lie as far below row 2 as row 2 lies below row 0.
        EXPECT_EQ(etiqueta(&consultas, "LblDat", correo)->y() - etiqueta(&consultas, "LblDat", telefono)->y(), paso);
    }
    EXPECT_FALSE(etiqueta(&consultas, "Lbl", 6)->isVisible());
    EXPECT_FALSE(etiqueta(&consultas, "Lbl", 8)->isVisible());
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

TEST_F(Ventanas, LosEnlacesDeCorreoAbrenUnMensajeNuevo)
{
    QList<QUrl> abiertas;
    // Replaces the opening of links with a list, so no mail program starts and the test can count
    // and read the addresses.
    F_ATTCON::setAbridorUrl([&](const QUrl& url) { abiertas << url; });
    F_ATTCON consultas;
    consultas.show();
    // Only the left button follows a link.
    QTest::mouseClick(etiqueta(&consultas, "LblDat", 7), Qt::RightButton);
    QTest::mouseClick(etiqueta(&consultas, "LblDat", 7), Qt::MiddleButton);
    EXPECT_TRUE(abiertas.isEmpty());
    QTest::mouseClick(etiqueta(&consultas, "LblDat", 7), Qt::LeftButton);
    ASSERT_EQ(abiertas.size(), 1);
    EXPECT_EQ(abiertas[0].toString(), "mailto:soporte@norvel.example");  // the remark after the blank goes
    // A text with an @ is cut at the first blank, which drops a remark such as "(mañanas)". One
    // without an @ is kept whole, and its blanks come out as %20 in the encoded form compared
    // below.
    const std::pair<const char*, const char*> casos[] = {
        {"ayuda@orvanda.example", "mailto:ayuda@orvanda.example"},
        {"ayuda sin arroba", "mailto:ayuda%20sin%20arroba"},
        {"ayuda@orvanda.example  (mañanas)", "mailto:ayuda@orvanda.example"},
    };
    for (const auto& [texto, url] : casos) {
        // Emptied on each pass, so the size of 1 counts only the click of this case.
        abiertas.clear();
        etiqueta(&consultas, "LblDat", 3)->setText(QString::fromUtf8(texto));
        consultas.LblDat_Click(3);
        ASSERT_EQ(abiertas.size(), 1) << texto;
        EXPECT_EQ(abiertas[0].toString(QUrl::FullyEncoded), url);
    }
    abiertas.clear();
    // A label holding nothing but blanks opens no message at all, not even one without an address.
    etiqueta(&consultas, "LblDat", 3)->setText("   ");
    consultas.LblDat_Click(3);
    consultas.LblDat_Click(2);  // not a link
    EXPECT_TRUE(abiertas.isEmpty());
    // The opener set above holds a reference to the local list, so it is replaced by one that does
    // nothing before the list goes out of scope.
    F_ATTCON::setAbridorUrl([](const QUrl&) {});
}

}  // namespace
