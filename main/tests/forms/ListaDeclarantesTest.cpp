#include "CajasPrueba.h"
#include "Control.h"
#include "F_DECLARANTE.h"
#include "F_DECLARANTE_LISTA.h"
#include "F_NIF.h"
#include "Mdi.h"
#include "FormControls.h"
#include "RegistrosPrueba.h"
#include "clsGestorPantallas.h"
#include "clsGestorRed.h"
#include "ctrlLista.h"
#include "frmListaBuscar.h"
#include "daoEngine.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <optional>

namespace {

const QString NIF = QStringLiteral("12345678Z");

// The NIF of that number, with its check letter.
QString nifValido(int numero)
{
    return QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0')) + QLatin1Char("TRWAGMYFPDXBNJZSQVHLCKE"[numero % 23]);
}

template <class T>
T* ventanaAbierta()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<T*>(w); v && v->isVisible())
            return v;
    return nullptr;
}

class ListaDeclarantes : public RegistrosPrueba {
protected:
    void SetUp() override
    {
        RegistrosPrueba::SetUp();
        cargarPantallas();
        RALVO_MAIN::gobjGestorRed = copia();
    }
    void TearDown() override
    {
        if (m_lista)
            delete m_lista;
        m_otra.reset();
        RegistrosPrueba::TearDown();
    }
    // A copy of the program on the same working folder.
    std::shared_ptr<clsGestorRed> copia()
    {
        auto red = std::make_shared<clsGestorRed>(prog());
        EXPECT_TRUE(red->booInicializar(ProgramaPrueba::datos("_Usuarios")));
        red->strBD_RED = prog("RALVON07.MDB");
        EXPECT_TRUE(red->booConectarAccesoCompartido());
        return red;
    }
    void declarante(const char* nif, const char* nombre)
    {
        ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', '%2'); INSERT INTO DECLARANTES "
                                "(NIF, ACT_CLA, ACT_EPI) VALUES ('%1', '1', '4191');")
                     .arg(nif, nombre)
                     .toUtf8()
                     .constData());
    }
    void abrir(const char* idioma = "C")
    {
        m_lista = new F_DECLARANTE_LISTA;
        m_lista->strIdioma = idioma;
        m_lista->show();
    }
    bool habilitado(int i) { return forms::findControl(m_lista, "cmd", i).widget()->isEnabled(); }
    QString seleccionado()
    {
        const auto sel = m_lista->grdDeclarantes()->colElementoSeleccionado();
        return sel && sel->contains("C010_NIF") ? rt::CStr(sel->item("C010_NIF")) : QString();
    }
    QStringList bloqueos()
    {
        auto base = dao::Engine::instance().openDatabase(prog("RALVON07.MDB"), false, true);
        auto rs = base->openRecordset("SELECT VALOR FROM BLOQUEOS WHERE OBJETO = 'DECLARANTE' ORDER BY VALOR");
        QStringList lista;
        for (; !rs->eof(); rs->moveNext())
            lista << rs->field(0).text();
        return lista;
    }

    // Ten declarants named AAA to AAJ, in that order in the list.
    void diezDeclarantes()
    {
        for (char c = 'A'; c <= 'J'; ++c)
            declarante(nifValido(30000000 + c).toLatin1().constData(), QByteArray("AA").append(c).constData());
    }
    // The list shown and active, at that many rows a page, as the user meets it.
    void abrirActiva(int filasPagina)
    {
        m_lista = new F_DECLARANTE_LISTA;
        m_lista->grdDeclarantes()->setFilasPagina(filasPagina);
        m_lista->show();
        m_lista->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_lista));
    }
    QTreeWidget* vista() { return m_lista->grdDeclarantes()->lsvLista(); }
    QString fila(int i) { return vista()->topLevelItem(i)->text(0); }
    QString resaltado()
    {
        const auto filas = vista()->selectedItems();
        return filas.size() == 1 ? filas.first()->text(0) : QString::number(filas.size());
    }
    void tecla(Qt::Key k) { QTest::keyClick(vista(), k); }
    void clicFila(int i)
    {
        QTest::mouseClick(vista()->viewport(), Qt::LeftButton, {}, vista()->visualItemRect(vista()->topLevelItem(i)).center());
    }
    // A button's access key, pressed on the window as the user does (its button clicks a
    // moment later).
    void acceso(Qt::Key k) { QTest::keyClick(m_lista->windowHandle(), k, Qt::AltModifier); }
    // Presses and answers the window of type T that opens with `responder`, which gives
    // back what the window shows.
    template <class T>
    QString responderVentana(const std::function<void()>& pulsar, const std::function<QString(T*)>& responder)
    {
        std::optional<QString> leido;
        QTimer reloj;
        QObject::connect(&reloj, &QTimer::timeout, [&] {
            if (T* ventana = ventanaAbierta<T>(); ventana && !leido)
                leido = responder(ventana);
        });
        reloj.start(10);
        pulsar();
        EXPECT_TRUE(QTest::qWaitFor([&] { return leido.has_value(); }, 5000));
        return leido.value_or(QString());
    }
    QStringList declarantes()
    {
        auto rs = RALVO_MAIN::gobjBDEscritura->Dtb()->openRecordset(
            "SELECT D.NIF FROM DECLARANTES D JOIN PERSONAS P ON P.NIF = D.NIF ORDER BY D.NIF");
        QStringList nifs;
        for (; !rs->eof(); rs->moveNext())
            nifs << rs->field(0).text();
        return nifs;
    }

    QPointer<F_DECLARANTE_LISTA> m_lista;
    std::shared_ptr<clsGestorRed> m_otra;
};

// While alive, the program has a return list to open, so that Returns is enabled.
struct ConListaDeclaraciones {
    ConListaDeclaraciones()
    {
        Mdi::setCreadorListaDeclaraciones([](const rt::CollectionPtr&, const QString&) -> QWidget* { return nullptr; });
    }
    ~ConListaDeclaraciones() { Mdi::setCreadorListaDeclaraciones({}); }
};

}  // namespace

TEST_F(ListaDeclarantes, VaciaSoloNuevoYSalir)
{
    abrir();
    EXPECT_EQ(m_lista->grdDeclarantes()->lngNumRegistros(), 0);
    EXPECT_TRUE(habilitado(0));
    EXPECT_TRUE(habilitado(4));
    for (int i : {1, 2, 3, 5, 6})
        EXPECT_FALSE(habilitado(i)) << i;
    m_lista->cmd_Click(1);  // as a double click on the empty list
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(forms::Control(forms::findControl(m_lista, "lblTitulo", 0)).caption(), "Lista de Declarantes");
    if (const QByteArray carpeta = qgetenv("KQ_CAPTURAS"); !carpeta.isEmpty()) {
        declarante("12345678Z", "ZUBIRI ETXEBERRIA JON");
        declarante("11111111H", "ARANA GOIKOETXEA ANE");
        m_lista->cmd_Click(4);
        abrir("E");
        m_lista->grab().save(QString::fromLocal8Bit(carpeta) + "/F_DECLARANTE_LISTA.png");
    }
}

// The program sets no window icon: the emblem beside the title is the shield, in the
// emblem's place, with its blue field in the middle.
TEST_F(ListaDeclarantes, ElEmblemaSeVeSinIconoDeVentana)
{
    ASSERT_TRUE(QApplication::windowIcon().isNull());
    abrir();
    auto* emblema = qobject_cast<QLabel*>(forms::findControl(m_lista, "imgEscudo").widget());
    ASSERT_TRUE(emblema);
    const QImage imagen = emblema->pixmap().toImage();
    ASSERT_FALSE(imagen.isNull());
    EXPECT_EQ(imagen.size(), emblema->size());
    const QColor centro = imagen.pixelColor(imagen.width() / 2, imagen.height() / 4);
    EXPECT_EQ(centro.alpha(), 255);
    EXPECT_GT(centro.blue(), centro.red());
}

// In Basque each button of the list has an access key of its own.
TEST_F(ListaDeclarantes, EnEuskeraCadaBotonTieneSuTecla)
{
    abrir("E");
    QStringList teclas;
    for (int i = 0; i <= 6; ++i) {
        const QString texto = qobject_cast<QPushButton*>(forms::findControl(m_lista, "cmd", i).widget())->text();
        const qsizetype amp = texto.indexOf('&');
        ASSERT_GE(amp, 0) << texto.toStdString();
        const QString tecla = texto.mid(amp + 1, 1).toLower();
        EXPECT_FALSE(teclas.contains(tecla)) << texto.toStdString();
        teclas << tecla;
    }
}

TEST_F(ListaDeclarantes, NuevoGuardadoRecargaYSeleccionaElNuevo)
{
    declarante("11111111H", "ARANA GOIKOETXEA ANE");
    abrir();
    QTimer::singleShot(0, [&] {
        F_DECLARANTE* form = ventanaAbierta<F_DECLARANTE>();
        ASSERT_TRUE(form);
        auto caja = [&](int i) { return qobject_cast<ctlTextBox*>(forms::findControl(form, "txt", i).widget()); };
        escribirCaja(caja(0), "12345678z");
        escribirCaja(caja(1), "ZUBIRI ETXEBERRIA JON");
        escribirCaja(caja(13), "1");
        escribirCaja(caja(14), "4191");
        form->Cmd_Click(0);
    });
    m_lista->cmd_Click(0);
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(m_lista->grdDeclarantes()->lngNumRegistros(), 2);
    EXPECT_EQ(seleccionado(), NIF);
    EXPECT_TRUE(bloqueos().isEmpty());
}

TEST_F(ListaDeclarantes, ModificarFijaSuBloqueoMientrasElFormularioEstaAbierto)
{
    declarante("12345678Z", "ZUBIRI ETXEBERRIA JON");
    abrir();
    QStringList durante;
    QTimer::singleShot(0, [&] {
        F_DECLARANTE* form = ventanaAbierta<F_DECLARANTE>();
        ASSERT_TRUE(form);
        // Another command releasing this workstation's locks leaves the pinned one, and
        // the list takes no action while the form is up.
        RALVO_MAIN::gobjGestorRed->Desbloquear("DECLARANTE", "");
        durante = bloqueos();
        m_lista->cmd_Click(2);
        EXPECT_TRUE(m_cajas->calls().empty());
        form->Cmd_Click(1);
    });
    m_lista->cmd_Click(1);
    EXPECT_EQ(durante, QStringList{NIF});
    EXPECT_TRUE(bloqueos().isEmpty());
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

TEST_F(ListaDeclarantes, ModificarUnoBorradoOBloqueadoPorOtroPuesto)
{
    declarante("12345678Z", "ZUBIRI ETXEBERRIA JON");
    declarante("11111111H", "ARANA GOIKOETXEA ANE");
    abrir();
    m_lista->grdDeclarantes()->Posicionar(nullptr);
    ASSERT_EQ(seleccionado(), "11111111H");  // sorted by name

    m_otra = copia();
    ASSERT_TRUE(m_otra->booBloquear("DECLARANTE", "11111111H"));
    ASSERT_TRUE(RALVO_MAIN::gobjGestorRed->booBloquear("DECLARANTE", "00000000T"));
    m_lista->cmd_Click(1);
    EXPECT_EQ(m_cajas->prompts(), QStringList{"Otro usuario está modificando este declarante."});
    EXPECT_EQ(m_cajas->titles(), QStringList{"Lista de Declarantes"});
    EXPECT_EQ(bloqueos(), QStringList({"00000000T", "11111111H"}));  // this workstation's own lock stays
    EXPECT_FALSE(ventanaAbierta<F_DECLARANTE>());

    m_cajas->clear();
    ejecutar("PRAGMA foreign_keys = ON; DELETE FROM PERSONAS WHERE NIF = '11111111H'");
    m_lista->cmd_Click(1);
    EXPECT_EQ(m_cajas->prompts(), QStringList{"El declarante ya no existe en la base de datos."});
    EXPECT_EQ(m_lista->grdDeclarantes()->lngNumRegistros(), 1);
}

TEST_F(ListaDeclarantes, BorrarPreguntaYConNoNoBorra)
{
    declarante("12345678Z", "ZUBIRI ETXEBERRIA JON");
    ejecutar("INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO) VALUES (1, '12345678Z', 2008, '1T')");
    abrir("E");
    m_cajas->answer(rt::vbNo);
    m_lista->cmd_Click(2);
    EXPECT_EQ(m_cajas->titles(), QStringList{"Aitortzailea ezabatu"});
    EXPECT_EQ(m_cajas->calls()[0].style, rt::vbYesNo | rt::vbQuestion);
    EXPECT_EQ(filas("DECLARANTES"), 1);
    EXPECT_TRUE(bloqueos().isEmpty());
    m_cajas->answer(rt::vbYes);
    m_lista->cmd_Click(2);
    EXPECT_EQ(filas("DECLARANTES"), 0);
    EXPECT_EQ(filas("DECLARACION110"), 0);
    EXPECT_EQ(m_lista->grdDeclarantes()->lngNumRegistros(), 0);
    EXPECT_FALSE(habilitado(1));
    EXPECT_TRUE(bloqueos().isEmpty());
}

TEST_F(ListaDeclarantes, ModificarNifConAccesoExclusivo)
{
    declarante("12345678Z", "ZUBIRI ETXEBERRIA JON");
    abrir();
    QTimer::singleShot(0, [&] {
        F_NIF* dialogo = ventanaAbierta<F_NIF>();
        ASSERT_TRUE(dialogo);
        qobject_cast<QLineEdit*>(forms::findControl(dialogo, "txt", 0).widget())->setText("87654321X");
        dialogo->Cmd_Click(0);
    });
    m_lista->cmd_Click(5);
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(seleccionado(), "87654321X");
    EXPECT_EQ(valor("SELECT NIF FROM DECLARANTES"), "87654321X");

    // Another copy connected: no exclusive access, and the list stays as it was.
    m_otra = copia();
    m_lista->cmd_Click(5);
    EXPECT_EQ(m_cajas->prompts().size(), 1);
    EXPECT_EQ(m_cajas->titles(), QStringList{"Lista de Declarantes"});
    EXPECT_FALSE(ventanaAbierta<F_NIF>());
}

TEST_F(ListaDeclarantes, DeclaracionesCierraLaListaYMantieneElBloqueo)
{
    declarante("12345678Z", "ZUBIRI ETXEBERRIA JON");
    abrir();
    m_lista->cmd_Click(3);
    EXPECT_EQ(bloqueos(), QStringList{NIF});
    EXPECT_FALSE(m_lista && m_lista->isVisible());
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// A list open while the user database is opened again (a backup, restore or period
// change) reads the database the storage interface holds now.
TEST_F(ListaDeclarantes, LaListaSigueALaBaseDeDatosReabierta)
{
    declarante("12345678Z", "ZUBIRI ETXEBERRIA JON");
    abrir();
    ASSERT_EQ(m_lista->grdDeclarantes()->lngNumRegistros(), 1);
    const QString otra = ProgramaPrueba::datos("RALVOW07.MDB");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KQ_CARPETA_PROGRAMA "/RALVOW07.MDB"), otra));
    ASSERT_TRUE(RALVO_MAIN::gobjBDEscritura->booConectar(otra, false, false));
    m_lista->cmd_Click(1);  // the declarant is not in the database opened now
    EXPECT_EQ(m_cajas->prompts(), QStringList{"El declarante ya no existe en la base de datos."});
    EXPECT_EQ(m_lista->grdDeclarantes()->lngNumRegistros(), 0);
    EXPECT_EQ(m_lista->grdDeclarantes()->BDWrite(), RALVO_MAIN::gobjBDEscritura->Dtb());
}

// The list's sort and search buttons open their windows over the declarants; the pictures
// go to KQ_CAPTURAS, or to "capturas" in the test's folder.
TEST_F(ListaDeclarantes, OrdenarYBuscarDesdeLosBotonesDeLaLista)
{
    declarante("12345678Z", "ZUBIRI ETXEBERRIA JON");
    declarante("11111111H", "ARANA GOIKOETXEA ANE");
    abrir();
    ctrlLista* grd = m_lista->grdDeclarantes();
    const QString carpeta = qEnvironmentVariable("KQ_CAPTURAS", QStringLiteral("capturas"));
    QDir().mkpath(carpeta);
    const auto boton = [](QWidget* ventana, const char* nombre, int indice) {
        qobject_cast<QAbstractButton*>(forms::findControl(ventana, nombre, indice).widget())->click();
    };
    EXPECT_EQ(grd->lsvLista()->topLevelItem(0)->text(0), "11111111H");  // by name

    QString ventanaOrden;
    QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_TRUE(d);
        ventanaOrden = d->objectName();
        d->grab().save(carpeta + "/frmListaOrdenar.png");
        boton(d, "cmdOrden", 3);
        d->findChild<QTreeWidget*>("lvCampos")->findItems("NIF", Qt::MatchExactly).first()->setSelected(true);
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            menu->actions()[2]->trigger();  // "Descendente"
            menu->close();
        });
        boton(d, "cmdOrden", 1);
        boton(d, "cmdOrdenar", 0);
    });
    grd->findChild<QToolButton*>("cmdOrden")->click();
    EXPECT_EQ(ventanaOrden, "frmListaOrdenar");
    EXPECT_EQ(grd->lsvLista()->topLevelItem(0)->text(0), "12345678Z");

    int paso = 0;
    QTimer usuario;
    QObject::connect(&usuario, &QTimer::timeout, [&] {
        frmListaBuscar* b = grd->frmBuscar();
        if (!b || b->Estado != frmListaBuscar::Esperando)
            return;
        if (paso == 0) {
            b->findChild<QLineEdit*>("txtBuscar")->setText("arana");
            qobject_cast<QComboBox*>(forms::findControl(b, "cboBuscar", 0).widget())->setCurrentIndex(1);
            boton(b, "cmdBuscar", 0);
        } else if (paso == 1) {
            b->grab().save(carpeta + "/frmListaBuscar.png");
            boton(b, "cmdBuscar", 2);
        }
        ++paso;
    });
    usuario.start(20);
    grd->findChild<QToolButton*>("cmdBuscar")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return paso >= 2 && !grd->frmBuscar(); }, 60000));
    EXPECT_EQ(seleccionado(), "11111111H");
    m_lista->grab().save(carpeta + "/F_DECLARANTE_LISTA_busqueda.png");
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// Each command of the list acts on the declarant shown highlighted, however the user moved
// there: the first row as the list opens, a click and Down, the keys alone, or the next
// page and Down; the commands by their access keys, the moves by the mouse and the keys.
TEST_F(ListaDeclarantes, LasOrdenesActuanSobreElDeclaranteResaltado)
{
    ConListaDeclaraciones conLista;
    diezDeclarantes();  // three a page in the list below
    const struct {
        const char* camino;
        std::function<QString()> mover;  // the declarant it leads to, read off the rows
    } caminos[] = {
        {"al abrir", [&] { return fila(0); }},
        {"clic y abajo", [&] {
             clicFila(0);
             tecla(Qt::Key_Down);
             return fila(1);
         }},
        {"abajo, abajo", [&] {
             tecla(Qt::Key_Down);
             tecla(Qt::Key_Down);
             return fila(2);
         }},
        {"siguiente pagina y abajo", [&] {
             QTest::mouseClick(m_lista->grdDeclarantes()->findChild<QToolButton*>("cmdSiguiente"), Qt::LeftButton);
             tecla(Qt::Key_Down);
             return fila(1);
         }},
    };
    int cambiosNif = 0;
    const struct {
        const char* orden;
        std::function<QString()> actuar;  // the declarant it acted on
    } ordenes[] = {
        {"Borrar", [&] {
             const QStringList antes = declarantes();
             m_cajas->answer(rt::vbYes);
             acceso(Qt::Key_B);
             EXPECT_TRUE(QTest::qWaitFor([&] { return !m_cajas->calls().empty(); }, 5000));
             QStringList borrados = antes;
             for (const QString& nif : declarantes())
                 borrados.removeOne(nif);
             return borrados.join(',');
         }},
        {"Modificar", [&] {
             return responderVentana<F_DECLARANTE>([&] { acceso(Qt::Key_M); }, [](F_DECLARANTE* form) {
                 const QString nif = qobject_cast<ctlTextBox*>(forms::findControl(form, "txt", 0).widget())->Text();
                 form->Cmd_Click(1);
                 return nif;
             });
         }},
        {"Modificar NIF", [&] {
             // In Spanish "Nuevo" has the same access key: the key takes the focus from one
             // button to the other, and the space bar presses the one that has it.
             QWidget* boton = forms::findControl(m_lista, "cmd", 5).widget();
             const auto pulsar = [&] {
                 for (int i = 0; i < 2 && QApplication::focusWidget() != boton; ++i)
                     acceso(Qt::Key_N);
                 QTest::keyClick(boton, Qt::Key_Space);
             };
             const QStringList antes = declarantes();
             const QString nuevo = nifValido(20000000 + ++cambiosNif);
             responderVentana<F_NIF>(pulsar, [&](F_NIF* dialogo) {
                 qobject_cast<QLineEdit*>(forms::findControl(dialogo, "txt", 0).widget())->setText(nuevo);
                 dialogo->Cmd_Click(0);
                 if (dialogo->isVisible())  // refused: said in a box
                     dialogo->Cmd_Click(1);
                 return nuevo;
             });
             EXPECT_TRUE(declarantes().contains(nuevo)) << m_cajas->prompts().join('|').toStdString();
             QStringList cambiados = antes;
             for (const QString& nif : declarantes())
                 cambiados.removeOne(nif);
             return cambiados.join(',');
         }},
        {"Declaraciones", [&] {
             acceso(Qt::Key_D);
             EXPECT_TRUE(QTest::qWaitFor([&] { return !m_lista || !m_lista->isVisible(); }, 5000));
             return bloqueos().join(',');  // the declarant stays locked for its returns
         }},
    };
    for (const auto& o : ordenes) {
        for (const auto& c : caminos) {
            abrirActiva(3);
            const QString esperado = c.mover();
            EXPECT_EQ(resaltado().toStdString(), esperado.toStdString()) << o.orden << ", " << c.camino;
            EXPECT_EQ(o.actuar().toStdString(), esperado.toStdString()) << o.orden << ", " << c.camino;
            delete m_lista;
            RALVO_MAIN::gobjGestorRed->Desbloquear("DECLARANTE", "");
            m_cajas->clear();
        }
    }
}

// A declarant highlighted by a page turn and deleted meanwhile by another workstation is
// never swapped for the one now at its place: Borrar finds it gone and deletes no other.
TEST_F(ListaDeclarantes, TrasPasarPaginaNoSeBorraOtroQueElResaltado)
{
    diezDeclarantes();
    abrirActiva(3);
    QTest::mouseClick(m_lista->grdDeclarantes()->findChild<QToolButton*>("cmdSiguiente"), Qt::LeftButton);
    const QString elegido = resaltado();
    ASSERT_EQ(elegido.toStdString(), fila(0).toStdString());
    ejecutar(QStringLiteral("DELETE FROM DECLARANTES WHERE NIF = '%1'").arg(elegido).toLatin1().constData());
    const QStringList antes = declarantes();
    m_cajas->answer(rt::vbYes);
    acceso(Qt::Key_B);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_cajas->calls().empty(); }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(declarantes().join(',').toStdString(), antes.join(',').toStdString())
        << m_cajas->prompts().join('|').toStdString();
}

// A list read again (after a restore) keeps the declarant chosen, on its page, when it is
// still there; else the row it shows highlighted is still the one the commands act on.
TEST_F(ListaDeclarantes, AlRecargarSigueResaltadoElDeclaranteElegido)
{
    diezDeclarantes();
    abrirActiva(3);
    QTest::mouseClick(m_lista->grdDeclarantes()->findChild<QToolButton*>("cmdSiguiente"), Qt::LeftButton);
    tecla(Qt::Key_Down);
    const QString elegido = fila(1);
    m_lista->RecargarDatos();
    EXPECT_EQ(resaltado().toStdString(), elegido.toStdString());
    EXPECT_EQ(seleccionado().toStdString(), elegido.toStdString());
    ejecutar(QStringLiteral("DELETE FROM DECLARANTES WHERE NIF = '%1'").arg(elegido).toLatin1().constData());
    m_lista->RecargarDatos();
    EXPECT_EQ(resaltado().toStdString(), seleccionado().toStdString());
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// Another workstation deletes the declarant that sorts first, before the rows shown: the
// commands act on the declarant of the row then clicked, on the first page and on a later one.
TEST_F(ListaDeclarantes, TrasBorrarOtroPuestoUnoAnteriorLasOrdenesActuanSobreElResaltado)
{
    diezDeclarantes();
    const struct {
        const char* orden;
        std::function<QString()> actuar;  // the declarant it acted on
    } ordenes[] = {
        {"Modificar", [&] {
             return responderVentana<F_DECLARANTE>([&] { acceso(Qt::Key_M); }, [](F_DECLARANTE* form) {
                 const QString nif = qobject_cast<ctlTextBox*>(forms::findControl(form, "txt", 0).widget())->Text();
                 form->Cmd_Click(1);
                 return nif;
             });
         }},
        {"Borrar", [&] {
             QStringList borrados = declarantes();
             m_cajas->answer(rt::vbYes);
             acceso(Qt::Key_B);
             EXPECT_TRUE(QTest::qWaitFor([&] { return !m_cajas->calls().empty(); }, 5000));
             for (const QString& nif : declarantes())
                 borrados.removeOne(nif);
             return borrados.join(',');
         }},
    };
    for (const bool segundaPagina : {false, true}) {
        for (const auto& o : ordenes) {
            SCOPED_TRACE(std::string(o.orden) + (segundaPagina ? ", segunda pagina" : ", primera pagina"));
            abrirActiva(3);
            if (segundaPagina)
                QTest::mouseClick(m_lista->grdDeclarantes()->findChild<QToolButton*>("cmdSiguiente"), Qt::LeftButton);
            const QString elegido = fila(2);
            ejecutar(QStringLiteral("DELETE FROM DECLARANTES WHERE NIF = '%1'").arg(declarantes().first()).toLatin1().constData());
            clicFila(2);
            EXPECT_EQ(o.actuar().toStdString(), elegido.toStdString());
            delete m_lista;
            RALVO_MAIN::gobjGestorRed->Desbloquear("DECLARANTE", "");
            m_cajas->clear();
        }
    }
}
