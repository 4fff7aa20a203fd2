#include "F_DECLARANTE.h"
#include "F_DECLARANTE_LISTA.h"
#include "F_NIF.h"
#include "PantallasDeclaracion.h"
#include "QtMsgBox.h"
#include "TabWalk.h"
#include "ZRG_FINI.h"
#include "clsGestorRed.h"
#include "clsDefinicionPantalla.h"
#include "clsInterfazPantalla.h"
#include "ctrlLista.h"
#include "daoEngine.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

using Lista = PantallasDeclaracion;

bool habilitado(QWidget* frm, int boton) { return control<QPushButton>(frm, "cmd", boton)->isEnabled(); }

void seleccionar(F_DECLARACION_LISTA* frm, int fila)
{
    auto* grid = control<forms::FlexGrid>(frm, "grdDeclaraciones");
    grid->setCurrentCell(fila - grid->fixedRows(), 0);
}

// A copy of the program on the working folder, as the start-up sets it up: its user slot
// in _Usuarios and its shared connection to the lock table of RALVON07.MDB.
std::shared_ptr<clsGestorRed> puesto(const QString& carpetaPrograma, const QString& usuarios)
{
    auto red = std::make_shared<clsGestorRed>(carpetaPrograma);
    EXPECT_TRUE(red->booInicializar(usuarios));
    red->strBD_RED = carpetaPrograma + "/RALVON07.MDB";
    EXPECT_TRUE(red->booConectarAccesoCompartido());
    return red;
}

void elegirDeclarante(F_DECLARANTE_LISTA* lista, const QString& nif)
{
    auto seleccion = rt::Collection::create();
    lista->grdDeclarantes()->InicializarColeccionSeleccion(seleccion);
    ctrlLista::ModificarCampoElementoSel(seleccion, "C010_NIF", nif);
    lista->grdDeclarantes()->Posicionar(seleccion);
}

QString iniOrden(const QString& ini)
{
    return ZRG_FINI::strLeerIni(ini, "Configuracion", "OrdenLstDeclaraciones", "<falta>");
}

// The ways a user answers a message box, through its window as the display delivers them.
enum class Respuesta { Intro, AltN, ClicNo, Esc };

// Answers the next message box that comes up with the answer given; keeps its prompt.
class Contestador {
public:
    explicit Contestador(Respuesta p_Respuesta)
    {
        QObject::connect(&m_reloj, &QTimer::timeout, [this, p_Respuesta] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caja || !caja->isVisible() || !caja->windowHandle()->isExposed())
                return;
            m_reloj.stop();
            m_strPregunta = caja->text();
            QWindow* ventana = caja->windowHandle();
            switch (p_Respuesta) {
            case Respuesta::Intro:
                QTest::keyClick(ventana, Qt::Key_Return);
                break;
            case Respuesta::AltN:
                QTest::keyClick(ventana, Qt::Key_N, Qt::AltModifier);
                break;
            case Respuesta::ClicNo: {
                QAbstractButton* no = caja->button(QMessageBox::No);
                QTest::mouseClick(ventana, Qt::LeftButton, {}, no->mapTo(caja, no->rect().center()));
                break;
            }
            case Respuesta::Esc:
                QTest::keyClick(ventana, Qt::Key_Escape);
                break;
            }
        });
        m_reloj.start(10);
    }
    QString strPregunta() const { return m_strPregunta; }

private:
    QTimer m_reloj;
    QString m_strPregunta;
};

}  // namespace

TEST_F(Lista, UnDeclaranteSinDeclaracionesSoloPermiteNuevaOrdenarYSalir)
{
    F_DECLARACION_LISTA* frm = lista();
    ASSERT_TRUE(frm);
    EXPECT_EQ(control<QLabel>(frm, "lblDat", 0)->text(), " ZUBIRI S.L.");
    EXPECT_EQ(control<QLabel>(frm, "lblTitulo", 0)->text(), "Lista de declaraciones");
    EXPECT_EQ(control<QPushButton>(frm, "cmd", 3)->text(), "Modificar &Periodo");
    for (int boton : {1, 2, 3})
        EXPECT_FALSE(habilitado(frm, boton)) << boton;
    for (int boton : {0, 4, 5})
        EXPECT_TRUE(habilitado(frm, boton)) << boton;
    // Modify with no row does nothing at all.
    frm->cmd_Click(1);
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// New: the period first, then the form; boxes 34-36 and 39 follow a box that is left
// changed, and nothing is worked out again when a box is left unchanged. The stored
// return is listed, selected, with its model and result.
TEST_F(Lista, UnaDeclaracionTrimestralSeIntroduceYSeListaConSuResultado)
{
    F_DECLARACION_LISTA* frm = lista();
    QStringList cabecera, totales;
    bool enfocada = false;
    GuionDialogos guion({[](QWidget* d) { elegirPeriodo(d, "Segundo trimestre"); }});
    alAbrirDeclaracion([&](F_DECLARACION110* f) {
        for (int i : {1, 2, 4, 6, 8})
            cabecera << texto(f, "Lbl", i);
        enfocada = f->focusWidget() == control<ctlTextBox>(f, "txt", 1)->focusProxy();
        control<QLabel>(f, "Lbl", 24)->setText("sin calcular");
        escribir(f, 2, "00");  // the same value, typed: a change
        totales << texto(f, "Lbl", 24);
        control<QLabel>(f, "Lbl", 24)->setText("sin calcular");
        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason), sale(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(control<ctlTextBox>(f, "txt", 3)->focusProxy(), &entra);
        QApplication::sendEvent(control<ctlTextBox>(f, "txt", 3)->focusProxy(), &sale);
        totales << texto(f, "Lbl", 24);
        escribir(f, 1, "3");
        escribir(f, 12, "1000");
        escribir(f, 23, "150,5");
        escribir(f, 34, "10");
        totales << texto(f, "Lbl", 24) << texto(f, "Lbl", 25) << texto(f, "Lbl", 26) << texto(f, "Lbl", 27);
        pulsar(f, "cmd", 0);
    });
    frm->cmd_Click(0);
    EXPECT_TRUE(guion.terminado());
    EXPECT_EQ(cabecera, QStringList({"12345678Z", "ZUBIRI S.L.", "Segundo trimestre", "1/4/2008", "30/6/2008"}));
    EXPECT_TRUE(enfocada);
    EXPECT_EQ(totales, QStringList({"0", "sin calcular", "3", "1000,00", "150,50", "160,50"}));
    EXPECT_EQ(valor("SELECT CONTADOR || '/' || NIF || '/' || PERIODO || '/' || MODELO || '/' || PARTIDA39 || '/' || "
                    "IDIOMA FROM DECLARACION110"),
              "1/12345678Z/2T/110/160.5/C");
    EXPECT_EQ(filasGrid(frm), QStringList{"1|2T|Segundo trimestre|110|160,50|"});
    EXPECT_EQ(seleccionada(frm), "1");
    for (int boton : {1, 2, 3})
        EXPECT_TRUE(habilitado(frm, boton)) << boton;
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// "&Aceptar" pressed by its access key with the focus still in the amount typed last
// leaves that box first, as a click does: the stored return holds the amount and the
// totals that follow from it, and the list shows them.
TEST_F(Lista, LaTeclaDeAccesoDeAceptarGuardaElImporteTecleadoAlFinalConSusTotales)
{
    F_DECLARACION_LISTA* frm = lista();
    GuionDialogos guion({[](QWidget* d) { elegirPeriodo(d, "Segundo trimestre"); }});
    QString mostrado;
    alAbrirDeclaracion([&](F_DECLARACION110* f) {
        escribir(f, 1, "3");
        escribir(f, 12, "1000");
        escribir(f, 34, "10");
        QWidget* retenciones = control<ctlTextBox>(f, "txt", 23)->focusProxy();
        QTest::mouseClick(retenciones, Qt::LeftButton, {}, retenciones->rect().center());
        QTest::keyClicks(retenciones, "150,5");
        QTest::keyClick(retenciones, Qt::Key_A, Qt::AltModifier);
        mostrado = texto(f, "Lbl", 27);
    });
    frm->cmd_Click(0);
    EXPECT_TRUE(guion.terminado());
    EXPECT_EQ(mostrado, "160,50");
    EXPECT_EQ(valor("SELECT PARTIDA23 || '/' || PARTIDA39 FROM DECLARACION110"), "150.5/160.5");
    EXPECT_EQ(filasGrid(frm), QStringList{"1|2T|Segundo trimestre|110|160,50|"});
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// A monthly return of a large company is a form 111; the Basque list shows the Basque
// description in column 6 and hides the Spanish column 5.
TEST_F(Lista, UnaDeclaracionMensualEsDelModelo111YEnEuskeraSeVeSuColumna)
{
    auto gran = declarante("B95000000", "LANTEGI HANDIA S.A.", "S");
    F_DECLARACION_LISTA* frm = lista("E", gran);
    auto* grid = control<forms::FlexGrid>(frm, "grdDeclaraciones");
    EXPECT_EQ(grid->colWidth(4), 0);
    EXPECT_GT(grid->colWidth(5), 1980);
    {
        GuionDialogos guion({[](QWidget* d) { elegirPeriodo(d, "Martxoa"); }});
        alAbrirDeclaracion([&](F_DECLARACION110* f) {
            escribir(f, 1, "2");
            escribir(f, 12, "500");
            escribir(f, 23, "75");
            pulsar(f, "cmd", 0);
        });
        frm->cmd_Click(0);
        EXPECT_TRUE(guion.terminado());
    }
    EXPECT_EQ(filasGrid(frm), QStringList{"1|3M|Martxoa|111|75,00|"});
    EXPECT_EQ(valor("SELECT MODELO || '/' || IDIOMA FROM DECLARACION110"), "111/E");

    // The Spanish list of the same declarant shows the Spanish column instead.
    delete m_mdi;
    F_DECLARACION_LISTA* castellano = lista("C", gran);
    auto* rejilla = control<forms::FlexGrid>(castellano, "grdDeclaraciones");
    EXPECT_GT(rejilla->colWidth(4), 1980);
    EXPECT_EQ(rejilla->colWidth(5), 0);
    EXPECT_EQ(filasGrid(castellano), QStringList{"1|3M|Marzo|111|75,00|"});
}

TEST_F(Lista, CancelarElPeriodoNoAbreNadaYCancelarElFormularioNoGuarda)
{
    declaracion("1T", 4);
    declaracion("3T", 5);
    F_DECLARACION_LISTA* frm = lista();
    seleccionar(frm, 2);
    GuionDialogos nada({[](QWidget* d) { pulsar(d, "Cmd", 1); }});
    frm->cmd_Click(0);
    EXPECT_TRUE(nada.terminado());
    EXPECT_EQ(seleccionada(frm), "2");  // not reloaded

    QString cargado;
    bool aceptado = true;
    alAbrirDeclaracion([&](F_DECLARACION110* f) {
        cargado = texto(f, "txt", 1);
        escribir(f, 1, "9");
        pulsar(f, "cmd", 1);
        aceptado = f->booAceptado;
    });
    frm->cmd_Click(1);
    EXPECT_EQ(cargado, "5");
    EXPECT_FALSE(aceptado);
    EXPECT_EQ(valor("SELECT PARTIDA01 FROM DECLARACION110 WHERE CONTADOR = 2"), "5");
    EXPECT_EQ(seleccionada(frm), "2");
    EXPECT_EQ(filasGrid(frm).size(), 2);
}

// Tab in the grid goes on to "Nueva" and Shift+Tab comes back, the arrows move from row to
// row inside it, and Tab walks every control of the list.
TEST_F(Lista, ElTabuladorSaleDelGridHaciaLosBotonesYVuelve)
{
    declaracion("1T");
    declaracion("2T");
    F_DECLARACION_LISTA* frm = lista();
    ASSERT_TRUE(frm);
    m_mdi->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_mdi));
    auto* grid = control<forms::FlexGrid>(frm, "grdDeclaraciones");
    seleccionar(frm, 1);
    grid->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->row(), 2);
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>(frm, "cmd", 0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(forms::tabTraps(frm).join(" ").toStdString(), "");
}

TEST_F(Lista, BorrarPreguntaYSoloConSiBorra)
{
    declaracion("1T");
    declaracion("2T");
    F_DECLARACION_LISTA* frm = lista();
    seleccionar(frm, 1);
    m_cajas->answer(rt::vbNo);
    frm->cmd_Click(2);
    EXPECT_EQ(filasGrid(frm).size(), 2);
    ASSERT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_EQ(m_cajas->calls()[0].prompt, RALVO_MAIN::strObtenerMensaje("PAN", 1, "C"));
    EXPECT_EQ(m_cajas->calls()[0].title, RALVO_MAIN::strObtenerMensaje("PAN", 11, "C"));
    EXPECT_EQ(m_cajas->calls()[0].style, rt::vbYesNo | rt::vbQuestion);
    m_cajas->answer(rt::vbYes);
    frm->cmd_Click(2);
    EXPECT_EQ(filasGrid(frm), QStringList{"2|2T|Segundo trimestre|110|0,00|"});
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(CONTADOR) FROM DECLARACION110"), "2");
}

// The order chosen is written to the program INI and opens every later list; the
// return selected before sorting stays selected; an order other than 1 or 2 leaves the
// rows as the query gives them.
TEST_F(Lista, ElOrdenSeGuardaEnElIniYLoTomaLaListaSiguiente)
{
    ejecutar("INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, MODELO) VALUES (9, '12345678Z', 2008, '10M', '111');"
             "INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, MODELO) VALUES (5, '12345678Z', 2008, '1M', '111');"
             "INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, MODELO) VALUES (2, '12345678Z', 2008, '2T', '110');");
    auto contadores = [](F_DECLARACION_LISTA* f) {
        QStringList c;
        for (const QString& fila : filasGrid(f))
            c << fila.section('|', 0, 0);
        return c.join(",");
    };
    F_DECLARACION_LISTA* frm = lista();
    EXPECT_EQ(contadores(frm), "5,9,2");  // no key yet: by period
    EXPECT_EQ(iniOrden(RALVO_MAIN::gstrFicheroINI), "<falta>");
    seleccionar(frm, 2);
    frm->cmd_Click(5);
    auto* codigo = frm->findChild<QAction*>("mnuOrdenar");
    ASSERT_TRUE(codigo);
    EXPECT_EQ(codigo->text(), "Código");
    codigo->trigger();
    EXPECT_EQ(contadores(frm), "2,5,9");
    EXPECT_EQ(seleccionada(frm), "9");
    EXPECT_EQ(iniOrden(RALVO_MAIN::gstrFicheroINI), "1");
    EXPECT_EQ(contadores(lista()), "2,5,9");

    ZRG_FINI::EscribirIni(RALVO_MAIN::gstrFicheroINI, "Configuracion", "OrdenLstDeclaraciones", "7");
    EXPECT_EQ(contadores(lista()), "9,5,2");  // the query's order: the codes as text
}

// The period change goes between two reopenings of the user database and the list then
// reads the return's new period from the reopened one.
TEST_F(Lista, ModificarPeriodoReescribeLaDeclaracionYLaVuelveASeleccionar)
{
    declaracion("1T");
    declaracion("2T");
    F_DECLARACION_LISTA* frm = lista();
    seleccionar(frm, 2);
    const dao::DatabasePtr abierta = RALVO_MAIN::gobjBDEscritura->Dtb();  // as any open list holds it
    QString preseleccion;
    GuionDialogos guion({[&](QWidget* d) {
        preseleccion = control<QComboBox>(d, "CboPeriodo")->currentText();
        elegirPeriodo(d, "Tercer trimestre");
    }});
    frm->cmd_Click(3);
    EXPECT_TRUE(guion.terminado());
    EXPECT_EQ(preseleccion, "Segundo trimestre");
    EXPECT_EQ(filasGrid(frm), QStringList({"1|1T|Primer trimestre|110|0,00|", "2|3T|Tercer trimestre|110|0,00|"}));
    EXPECT_EQ(seleccionada(frm), "2");
    EXPECT_EQ(RALVO_MAIN::gobjBDEscritura->Dtb(), abierta);
    EXPECT_TRUE(abierta->isOpen());
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// Without the user database the dialog is skipped after "PAN" 6, and when it cannot be
// opened again the program ends: its windows close and its objects are released.
TEST_F(Lista, SinBaseDeDatosDeUsuarioElProgramaTermina)
{
    declaracion("1T");
    F_DECLARACION_LISTA* frm = lista();
    seleccionar(frm, 1);
    const QString pan6 = RALVO_MAIN::strObtenerMensaje("PAN", 6, "C");
    RALVO_MAIN::gstrCarpetaTrabajo = ProgramaPrueba::datos("no existe");
    frm->cmd_Click(3);  // the two failed openings' Retry/Cancel boxes are cancelled
    QCoreApplication::processEvents();
    ASSERT_EQ(m_cajas->calls().size(), 3u) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(m_cajas->calls()[1].prompt, pan6);
    EXPECT_EQ(m_cajas->calls()[1].title, "Lista de declaraciones");
    EXPECT_EQ(m_cajas->calls()[0].buttons(), rt::vbRetryCancel);
    ASSERT_TRUE(m_mdi);
    EXPECT_FALSE(m_mdi->isVisible());
    EXPECT_TRUE(m_mdi->findChild<QMdiArea*>()->subWindowList().isEmpty());
    EXPECT_FALSE(RALVO_MAIN::gobjBDEscritura);
    EXPECT_EQ(directo("SELECT PERIODO FROM DECLARACION110"), "1T");
}

// Exit hands back to a new declarant list, with this workstation's declarant locks
// released, and closes the return list.
TEST_F(Lista, SalirVuelveALaListaDeDeclarantesSinBloqueos)
{
    RALVO_MAIN::gobjGestorRed = std::make_shared<clsGestorRed>(prog());
    ASSERT_TRUE(RALVO_MAIN::gobjGestorRed->booInicializar(ProgramaPrueba::datos("_Usuarios")));
    RALVO_MAIN::gobjGestorRed->strBD_RED = prog("RALVON07.MDB");
    ASSERT_TRUE(RALVO_MAIN::gobjGestorRed->booConectarAccesoCompartido());
    ASSERT_TRUE(RALVO_MAIN::gobjGestorRed->booBloquear("DECLARANTE", "12345678Z"));
    auto bloqueos = [&] {
        auto base = dao::Engine::instance().openDatabase(prog("RALVON07.MDB"), false, true);
        auto rs = base->openRecordset("SELECT COUNT(*) FROM BLOQUEOS");
        return rs->field(0).text();
    };
    ASSERT_EQ(bloqueos(), "1");
    QString nifRecibido;
    Mdi::setCreadorListaDeclarantes([&](const rt::CollectionPtr& d, const QString&) -> QWidget* {
        nifRecibido = rt::CStr(d->item("DECLARANTE").as<rt::Collection>()->item("NIF"));
        return new QWidget;
    });
    QPointer<F_DECLARACION_LISTA> frm = lista();
    frm->cmd_Click(4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(nifRecibido, "12345678Z");
    EXPECT_EQ(bloqueos(), "0");
    EXPECT_FALSE(frm && frm->isVisible());
    EXPECT_EQ(m_mdi->findChild<QMdiArea*>()->subWindowList().size(), 1);
}

// Two declarant lists on one workstation (Declarante > Abrir twice): the return list that
// one of them opened keeps its declarant locked whatever the other lists' commands release,
// so the other workstation is refused; this workstation's lists neither delete that
// declarant nor change its NIF, nor delete one whose form is open, until the window closes.
TEST_F(Lista, LaListaDeDeclaracionesMantieneSuBloqueoFrenteALasOtrasListas)
{
    const QString X = "12345678Z", Y = "11111111H";
    declaracion("1T", 4);
    declarante(Y.toLatin1().constData(), "ARANA S.L.", "N");
    RALVO_MAIN::gobjGestorRed = puesto(prog(), ProgramaPrueba::datos("_Usuarios"));
    auto bloqueos = [&] {
        auto base = dao::Engine::instance().openDatabase(prog("RALVON07.MDB"), false, true);
        QStringList filas;
        for (auto rs = base->openRecordset("SELECT VALOR FROM BLOQUEOS ORDER BY VALOR"); !rs->eof(); rs->moveNext())
            filas << rs->field(0).text();
        return filas;
    };
    auto filasDe = [&](const char* tabla) {
        return directo(QString("SELECT COUNT(*) FROM %1 WHERE NIF = '%2'").arg(tabla, X).toUtf8().constData());
    };
    mdi()->MnuDec_Click(1);
    QPointer<F_DECLARANTE_LISTA> vieja = m_mdi->findChild<F_DECLARANTE_LISTA*>();
    m_mdi->MnuDec_Click(1);
    QPointer<F_DECLARANTE_LISTA> nueva;
    for (auto* l : m_mdi->findChildren<F_DECLARANTE_LISTA*>())
        if (l != vieja)
            nueva = l;
    ASSERT_TRUE(vieja && nueva);
    elegirDeclarante(nueva, X);
    nueva->cmd_Click(3);
    const auto listas = m_mdi->findChildren<F_DECLARACION_LISTA*>();
    ASSERT_EQ(listas.size(), 1);
    QPointer<F_DECLARACION_LISTA> declaraciones = listas.first();
    ASSERT_EQ(bloqueos(), QStringList{X});

    // The older list changes another declarant, while a third list tries to delete it.
    m_mdi->MnuDec_Click(1);
    QPointer<F_DECLARANTE_LISTA> tercera;
    for (auto* l : m_mdi->findChildren<F_DECLARANTE_LISTA*>())
        if (l != vieja && l != nueva)
            tercera = l;
    ASSERT_TRUE(tercera);
    EXPECT_EQ(bloqueos(), QStringList{X});
    elegirDeclarante(vieja, Y);
    elegirDeclarante(tercera, Y);
    QStringList durante;
    QTimer formulario;
    QObject::connect(&formulario, &QTimer::timeout, [&] {
        auto* form = m_mdi->findChild<F_DECLARANTE*>();
        if (!form || !form->booActivo)
            return;
        formulario.stop();
        durante = bloqueos();
        tercera->cmd_Click(2);
        form->Cmd_Click(1);
    });
    formulario.start(5);
    vieja->cmd_Click(1);
    EXPECT_EQ(durante, QStringList({Y, X}));
    EXPECT_EQ(bloqueos(), QStringList{X});
    EXPECT_EQ(directo("SELECT COUNT(*) FROM DECLARANTES WHERE NIF = '11111111H'"), "1");  // kept

    // Delete and Modify NIF of the declarant whose return list is open: refused.
    elegirDeclarante(vieja, X);
    vieja->cmd_Click(2);
    bool dialogoNif = false;
    GuionDialogos guion({[&](QWidget* d) {
        dialogoNif = true;
        if (auto* nif = qobject_cast<F_NIF*>(d))
            nif->Cmd_Click(1);
    }});
    vieja->cmd_Click(5);
    EXPECT_FALSE(dialogoNif);
    const QString bloqueado = "Otro usuario está modificando este declarante.";
    EXPECT_EQ(m_cajas->prompts(), QStringList({bloqueado, bloqueado, bloqueado}));
    EXPECT_EQ(filasDe("DECLARANTES"), "1");
    EXPECT_EQ(filasDe("DECLARACION110"), "1");
    EXPECT_EQ(bloqueos(), QStringList{X});

    // The other workstation is refused as well.
    auto otro = puesto(prog(), ProgramaPrueba::datos("_Usuarios"));
    EXPECT_FALSE(otro->booBloquear("DECLARANTE", X));
    otro->Finalizar();

    // Once the return list has closed, the lock is gone and the declarant can go.
    m_cajas->clear();
    declaraciones->cmd_Click(4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(declaraciones);
    EXPECT_TRUE(bloqueos().isEmpty());
    ASSERT_TRUE(vieja);
    elegirDeclarante(vieja, X);
    vieja->cmd_Click(2);
    EXPECT_EQ(m_cajas->prompts(), QStringList{"¿Desea borrar el declarante seleccionado y sus declaraciones?"});
    EXPECT_EQ(filasDe("DECLARANTES"), "0");
    EXPECT_EQ(filasDe("DECLARACION110"), "0");
    EXPECT_TRUE(bloqueos().isEmpty());
}

// Two return lists of one declarant, the second in Basque. While the first one's form has
// a return open, the second's Modify brings that form to the front instead of opening
// another, and the second refuses to delete it (in its own language); the form then
// stores what was typed in it. Once the form has closed, the second list deletes the return.
TEST_F(Lista, UnaDeclaracionAbiertaEnUnFormularioNoSeBorraNiSeAbreDosVeces)
{
    declaracion("1T", 4);
    F_DECLARACION_LISTA* primera = lista();
    m_mdi->strIdioma("E");
    F_DECLARACION_LISTA* segunda = lista();
    ASSERT_TRUE(primera && segunda && primera != segunda);
    seleccionar(primera, 1);
    seleccionar(segunda, 1);
    auto* area = m_mdi->findChild<QMdiArea*>();
    auto formularios = [] {
        int n = 0;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* f = qobject_cast<F_DECLARACION110*>(w); f && f->booActivo)
                ++n;
        return n;
    };
    QStringList cajas;
    QString borradas, enFrente;
    int abiertos = 0;
    bool otroFormulario = false, sigueAbierto = false;
    alAbrirDeclaracion([&](F_DECLARACION110* f) {
        escribir(f, 1, "7");
        escribir(f, 12, "1000");
        escribir(f, 23, "150");
        // A second form, were one to open, is cancelled so that the list's wait ends.
        alAbrirDeclaracion([&, f](F_DECLARACION110* otro) {
            if (otro == f)
                return;
            otroFormulario = true;
            pulsar(otro, "cmd", 1);
        });
        area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(segunda->parentWidget()));
        segunda->cmd_Click(1);
        QCoreApplication::processEvents();
        abiertos = formularios();
        enFrente = area->activeSubWindow() && area->activeSubWindow()->widget() == f ? "el formulario" : "otra";
        m_cajas->answer(rt::vbYes);
        segunda->cmd_Click(2);
        cajas = m_cajas->prompts();
        borradas = directo("SELECT COUNT(*) FROM DECLARACION110");
        sigueAbierto = f->booActivo;
        m_cajas->clear();
        pulsar(f, "cmd", 0);
        if (f->booActivo)  // not stored: cancelled, so that the first list's wait ends
            pulsar(f, "cmd", 1);
    });
    primera->cmd_Click(1);
    EXPECT_EQ(cajas, QStringList{"Aitorpena beste leiho batean irekita dago."});
    EXPECT_EQ(borradas, "1");
    EXPECT_TRUE(sigueAbierto);
    EXPECT_FALSE(otroFormulario);
    EXPECT_EQ(abiertos, 1);
    EXPECT_EQ(enFrente, "el formulario");
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();  // no "ya no existe"
    EXPECT_EQ(directo("SELECT PARTIDA01 || '/' || PARTIDA23 FROM DECLARACION110"), "7/150");

    m_cajas->answer(rt::vbYes);
    segunda->cmd_Click(2);
    EXPECT_EQ(m_cajas->prompts(), QStringList{"Hautatutako aitorpena ezabatu nahi duzu?"});
    EXPECT_EQ(directo("SELECT COUNT(*) FROM DECLARACION110"), "0");
}

// Every control the screen rows name exists on its window, in both languages, and the
// interfaces bind every box of the return.
TEST_F(Lista, LasPantallasDanSusTextosEnLosDosIdiomas)
{
    F_DECLARACION_LISTA lista;
    F_PERIODO periodo;
    F_DECLARACION110 declaracion;
    const std::pair<QWidget*, const char*> ventanas[] = {
        {&lista, "F_DECLARACIONES_LISTA"}, {&periodo, "F_PERIODO"}, {&declaracion, "F_DECLARACION110"}};
    for (const char* idioma : {"C", "E"})
        for (const auto& [ventana, pantalla] : ventanas) {
            const auto definicion = RALVO_MAIN::gobjGestorPantallas->Definiciones->item(pantalla)
                                        .as<clsDefinicionPantalla>();
            ASSERT_TRUE(definicion) << pantalla;
            EXPECT_TRUE(definicion->booInicializarPantalla(ventana, idioma, false)) << pantalla << idioma;
        }
    EXPECT_EQ(control<QPushButton>(&lista, "cmd", 4)->text(), "I&rten");
    EXPECT_EQ(lista.findChild<QAction*>("mnuOrdenar")->text(), "Kodea");
    EXPECT_EQ(periodo.windowTitle(), "Aitorpenaren aldia");
    EXPECT_EQ(control<QLabel>(&declaracion, "Lbl", 30)->text(), "Sartu beharreko zorra");
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();

    const auto interfaz = RALVO_MAIN::gobjGestorPantallas->Interfaces->item("F_DECLARACION110").as<clsInterfazPantalla>();
    for (int casilla = 1; casilla <= 52; ++casilla) {
        if (casilla > 39 && casilla < 50)
            continue;
        forms::Control caja;
        EXPECT_TRUE(interfaz->booObtenerControl(&declaracion, "DEC110", QString("PARTIDA%1").arg(casilla, 2, 10, QChar('0')),
                                                caja))
            << casilla;
    }
}

// As a user goes: the declarant menu's list, its Returns button, then a new return
// stored and listed with its result; the pictures go to KQ_CAPTURAS when it is set.
TEST_F(Lista, DesdeElMenuDeDeclarantesSeLlegaAUnaDeclaracionGuardada)
{
    RALVO_MAIN::gobjGestorRed = std::make_shared<clsGestorRed>(prog());
    ASSERT_TRUE(RALVO_MAIN::gobjGestorRed->booInicializar(ProgramaPrueba::datos("_Usuarios")));
    RALVO_MAIN::gobjGestorRed->strBD_RED = prog("RALVON07.MDB");
    ASSERT_TRUE(RALVO_MAIN::gobjGestorRed->booConectarAccesoCompartido());
    const QString capturas = qEnvironmentVariable("KQ_CAPTURAS");
    mdi()->MnuDec_Click(1);
    auto* declarantes = m_mdi->findChild<F_DECLARANTE_LISTA*>();
    ASSERT_TRUE(declarantes);
    declarantes->cmd_Click(3);
    auto listas = m_mdi->findChildren<F_DECLARACION_LISTA*>();
    ASSERT_EQ(listas.size(), 1);
    F_DECLARACION_LISTA* frm = listas.first();
    GuionDialogos guion({[&](QWidget* d) {
        control<QComboBox>(d, "CboPeriodo")->setCurrentIndex(12);
        if (!capturas.isEmpty())
            d->grab().save(capturas + "/F_PERIODO.png");
        pulsar(d, "Cmd", 0);
    }});
    alAbrirDeclaracion([&](F_DECLARACION110* f) {
        escribir(f, 1, "2");
        escribir(f, 12, "2400");
        escribir(f, 23, "360");
        if (!capturas.isEmpty())
            m_mdi->grab().save(capturas + "/F_DECLARACION110.png");
        pulsar(f, "cmd", 0);
    });
    frm->cmd_Click(0);
    EXPECT_TRUE(guion.terminado());
    EXPECT_EQ(filasGrid(frm), QStringList{"1|1T|Primer trimestre|110|360,00|"});
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(frm->parentWidget())->isMaximized());
    if (!capturas.isEmpty())
        m_mdi->grab().save(capturas + "/F_DECLARACION_LISTA.png");
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// The return form closed with Esc (its Cancel): the list below takes the focus back at
// once, so its access keys work, and the main window's title names it, in Basque.
TEST_F(Lista, TrasCerrarLaDeclaracionLaListaTieneElFocoYDaNombreAlTitulo)
{
    declaracion("1T", 4);
    F_DECLARACION_LISTA* frm = lista("E");
    m_mdi->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_mdi));
    seleccionar(frm, 1);
    QString titulo;
    alAbrirDeclaracion([&](F_DECLARACION110* f) {
        titulo = m_mdi->windowTitle();
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_TRUE(f->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    frm->cmd_Click(1);
    EXPECT_TRUE(titulo.endsWith(" - [Aitorpena]")) << titulo.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }, 2000));
    EXPECT_TRUE(frm->isAncestorOf(QApplication::focusWidget()));
    QTest::qWait(10);
    EXPECT_TRUE(m_mdi->windowTitle().startsWith("Orvanda - 110, 111 ereduak")) << m_mdi->windowTitle().toStdString();
    EXPECT_TRUE(m_mdi->windowTitle().endsWith(" - [Aitorpenen zerrenda]")) << m_mdi->windowTitle().toStdString();
}

// Two declarant lists open and the front one leaves for its return list, with the older
// list behind it. However the return's delete question is answered, the return list stays
// the child in front with the keys: its own Alt+B asks about a return again, never about
// the declarant of the list behind.
TEST_F(Lista, TrasUnaCajaDeMensajeLaListaDeDelanteSigueConLasTeclas)
{
    RALVO_MAIN::gobjGestorRed = std::make_shared<clsGestorRed>(prog());
    ASSERT_TRUE(RALVO_MAIN::gobjGestorRed->booInicializar(ProgramaPrueba::datos("_Usuarios")));
    RALVO_MAIN::gobjGestorRed->strBD_RED = prog("RALVON07.MDB");
    ASSERT_TRUE(RALVO_MAIN::gobjGestorRed->booConectarAccesoCompartido());
    const auto anterior = rt::msgBoxBackend();
    rt::setMsgBoxBackend(std::make_shared<forms::QtMsgBox>());
    const QString borrarDeclaracion = RALVO_MAIN::strObtenerMensaje("PAN", 1, "C");
    for (Respuesta respuesta : {Respuesta::Intro, Respuesta::AltN, Respuesta::ClicNo, Respuesta::Esc}) {
        const int caso = static_cast<int>(respuesta);
        declaracion("1T");
        mdi();
        m_mdi->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_mdi));
        auto* area = m_mdi->findChild<QMdiArea*>();
        m_mdi->MnuDec_Click(1);
        m_mdi->MnuDec_Click(1);
        ASSERT_EQ(area->subWindowList().size(), 2);
        QWidget* delante = area->activeSubWindow()->widget();
        auto* declaraciones = control<QPushButton>(delante, "cmd", 3);
        QTest::mouseClick(declaraciones, Qt::LeftButton, {}, declaraciones->rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return area->subWindowList().size() == 2; }, 2000));
        auto* frm = m_mdi->findChild<F_DECLARACION_LISTA*>();
        ASSERT_TRUE(frm);
        ASSERT_EQ(area->activeSubWindow()->widget(), frm);
        seleccionar(frm, 1);
        {
            Contestador contestador(respuesta);
            QTest::keyClick(m_mdi->windowHandle(), Qt::Key_B, Qt::AltModifier);
            EXPECT_EQ(contestador.strPregunta(), borrarDeclaracion) << caso;
        }
        EXPECT_EQ(valor("SELECT COUNT(*) FROM DECLARACION110"), respuesta == Respuesta::Intro ? "0" : "1") << caso;
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }, 2000)) << caso;
        QTest::qWait(50);
        EXPECT_EQ(area->activeSubWindow() ? area->activeSubWindow()->widget() : nullptr, frm) << caso;
        // Back at Delete, which had the focus; with the return deleted it is disabled.
        if (respuesta == Respuesta::Intro)
            EXPECT_TRUE(frm->isAncestorOf(QApplication::focusWidget())) << caso;
        else
            EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>(frm, "cmd", 2)) << caso;
        EXPECT_TRUE(m_mdi->windowTitle().endsWith(" - [Lista de declaraciones]")) << m_mdi->windowTitle().toStdString();
        if (respuesta != Respuesta::Intro) {
            Contestador otra(Respuesta::Esc);
            QTest::keyClick(m_mdi->windowHandle(), Qt::Key_B, Qt::AltModifier);
            EXPECT_EQ(otra.strPregunta(), borrarDeclaracion) << caso;
        }
        area->closeAllSubWindows();
        delete m_mdi;
        ejecutar("DELETE FROM DECLARACION110;");
    }
    rt::setMsgBoxBackend(anterior);
}
