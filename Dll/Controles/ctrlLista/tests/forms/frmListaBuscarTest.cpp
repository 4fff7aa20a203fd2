#include "ListaFixture.h"
#include "frmListaBuscar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace ListaFixture;

namespace {

class Busqueda : public Lista {
protected:
    frmListaBuscar* dialogo() const { return lista->frmBuscar(); }
    QLineEdit* texto() const { return dialogo()->findChild<QLineEdit*>("txtBuscar"); }
    QComboBox* combo(int i) const { return qobject_cast<QComboBox*>(forms::findControl(dialogo(), "cboBuscar", i).widget()); }
    QPushButton* boton(int i) const { return qobject_cast<QPushButton*>(forms::findControl(dialogo(), "cmdBuscar", i).widget()); }
    // A user who opens the search with the list's button and then does the steps; the
    // window is ready when it waits for a request.
    std::unique_ptr<Usuario> usuario()
    {
        return std::make_unique<Usuario>(
            [this] { return dialogo() && dialogo()->isVisible() && dialogo()->Estado == frmListaBuscar::Esperando; });
    }
    void abrirYEsperar(Usuario& u)
    {
        lista->findChild<QToolButton*>("cmdBuscar")->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return u.terminado() && !dialogo(); }, 30000));
    }
    void escribir(const QString& t)
    {
        texto()->clear();
        QTest::keyClicks(texto(), t);
    }
};

}  // namespace

TEST_F(Busqueda, TheThreeMatchModesFindTheirRecordsInListOrder)
{
    lista->CargarDatos(true, true);
    const struct {
        int modo;
        const char* esperado;  // record numbers after find next, find first, then find next until the end
    } casos[] = {
        {0, "2 1 2 3 4 5 45 45"},  // any part: XaBy, " AB ", abc, " Abc", cab, ABLE
        {1, "2 2 2"},              // the whole field: " AB " only
        {2, "2 2 3 4 45 45"},      // the start: " AB ", abc, " Abc", ABLE
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo);
        QStringList hallados;
        auto u = usuario();
        const auto mirar = [&] { hallados << QString::number(lista->lngRegistroActual()); };
        u->luego([&] {
            escribir("  aB ");
            combo(0)->setCurrentText("Nombre");
            combo(1)->setCurrentIndex(c.modo);
            lista->SeleccionarFilaLista(nullptr, 1);
            emit lista->lsvLista()->itemClicked(lista->lsvLista()->topLevelItem(0), 0);
            boton(1)->click();  // find next: from after the first record
        });
        u->luego(mirar).luego([&] { boton(0)->click(); }).luego(mirar);
        for (int i = 0; i < QString(c.esperado).count(' ') - 1; ++i)
            u->luego([&] { boton(1)->click(); }).luego(mirar);
        u->luego([&] { boton(2)->click(); });
        abrirYEsperar(*u);
        EXPECT_EQ(hallados.join(' '), c.esperado);
    }
    // The last hit, on page 3, is shown there and selected; closing made it the current element.
    EXPECT_EQ(lista->txtPag()->text(), "3 / 4");
    EXPECT_EQ(seleccionada(), "D045");
    EXPECT_EQ(nif(lista->colElementoSeleccionado()), "D045");
    EXPECT_EQ(nif(lista->colElementoAnterior()), "D044");
    EXPECT_EQ(nif(lista->colElementoSiguiente()), "D046");
    EXPECT_TRUE(cajas->calls().empty());
}

// The window stays open over the list, whose host's commands the user may still press: each
// hit, shown highlighted, is the current record at once, not only once the window closes.
TEST_F(Busqueda, EachHitIsTheCurrentRecordWhileTheWindowStaysOpen)
{
    lista->CargarDatos(true, true);
    QStringList actuales;
    auto u = usuario();
    u->luego([&] {
        escribir("able");
        combo(0)->setCurrentText("Nombre");
        boton(0)->click();
    });
    u->luego([&] {
        actuales << seleccionada() << nif(lista->colElementoSeleccionado()) << nif(lista->colElementoSiguiente());
        boton(2)->click();
    });
    abrirYEsperar(*u);
    EXPECT_EQ(actuales.join(' ').toStdString(), "D045 D045 D046");
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(Busqueda, TheWindowOffersTheShownColumnsAndKeepsTheLastRequest)
{
    lista->CargarDatos(true, true);
    QStringList columnas, modos;
    bool activos[4] = {};
    auto u = usuario();
    u->luego([&] {
        // A first search: no text, the first offered column and "any part of the field".
        for (int i = 0; i < combo(0)->count(); ++i)
            columnas << combo(0)->itemText(i);
        for (int i = 0; i < combo(1)->count(); ++i)
            modos << combo(1)->itemText(i);
        EXPECT_EQ(caja(dialogo(), "txtBuscar"), "1095,180 3585x285");
        EXPECT_EQ(caja(dialogo(), "cboBuscar", 1), "1095,1005 2685x315");
        EXPECT_EQ(caja(dialogo(), "cmdBuscar", 2), "4755,1005 1530x315");
        EXPECT_EQ(caja(dialogo(), "lblBuscar", 1), "45,630 960x225");
        EXPECT_EQ(combo(0)->currentText(), "NIF");
        EXPECT_EQ(combo(1)->currentIndex(), 0);
        activos[0] = boton(0)->isEnabled() || boton(1)->isEnabled();
        QTest::keyClicks(texto(), "x");
        activos[1] = boton(0)->isEnabled() && boton(1)->isEnabled();
        escribir("   ");
        activos[2] = boton(0)->isEnabled() || boton(1)->isEnabled();
        escribir("  nOrTe ");
        activos[3] = boton(0)->isEnabled();
        // Two columns share a label: the first of them in definition order is searched,
        // though only the second is offered.
        combo(0)->setCurrentText("Municipio");
        combo(1)->setCurrentIndex(0);
        QTest::keyClick(texto(), Qt::Key_Return);  // the default button: find first
    });
    u->luego([&] {
        EXPECT_EQ(lista->lngRegistroActual(), 30);  // "NORTE" would be 31 in the shown column
        escribir("  com 5 ");
        combo(0)->setCurrentText("Nombre comercial");
        combo(1)->setCurrentIndex(1);
        boton(0)->click();
    });
    u->luego([&] {
        EXPECT_EQ(lista->lngRegistroActual(), 55);
        medirTextos(dialogo());
        capturar(dialogo(), "frmListaBuscar");
        boton(2)->click();
    });
    abrirYEsperar(*u);
    EXPECT_EQ(columnas, QStringList({"NIF", "Nombre", "Nombre comercial", "Importe", "Municipio"}));
    EXPECT_EQ(modos, QStringList({"Cualquier parte del campo", "Hacer coincidir todo el campo", "Comienzo del campo"}));
    EXPECT_FALSE(activos[0]);
    EXPECT_TRUE(activos[1]);
    EXPECT_FALSE(activos[2]);
    EXPECT_TRUE(activos[3]);

    // Opened again in Basque: the text as searched (trimmed, upper case), the column and the mode.
    lista->setIdioma("E");
    QString textoVisto, columnaVista, modoVisto, titulo, botones;
    auto otra = usuario();
    otra->luego([&] {
        textoVisto = texto()->text();
        columnaVista = combo(0)->currentText();
        modoVisto = combo(1)->currentText();
        titulo = dialogo()->windowTitle();
        for (int i = 0; i < 3; ++i)
            botones += boton(i)->text() + "|";
        for (int i = 0; i < 3; ++i)
            botones += qobject_cast<QLabel*>(forms::findControl(dialogo(), "lblBuscar", i).widget())->text() + "|";
        medirTextos(dialogo());
        capturar(dialogo(), "frmListaBuscar_E");
        dialogo()->close();  // closing the window ends the search as its close button does
    });
    abrirYEsperar(*otra);
    EXPECT_EQ(textoVisto, "COM 5");
    EXPECT_EQ(columnaVista, "Nombre comercial");
    EXPECT_EQ(modoVisto, "Eremu osoa bat etorri");
    EXPECT_EQ(titulo, "Bilatu");
    EXPECT_EQ(botones, "Bilatu &Lehenengoa|Bilatu &Hurrengoa|&Itxi|Bilatu|-n bilatu|Bat egin|");
    EXPECT_TRUE(cajas->calls().empty());
}

// Alt with a letter that is no access key types nothing into the text searched for; the
// access key of "Buscar Primero" then finds the record.
TEST_F(Busqueda, AltWithALetterThatIsNoAccessKeyTypesNothing)
{
    lista->CargarDatos(true, true);
    auto u = usuario();
    QString tecleado;
    int hallado = 0;
    u->luego([&] {
        escribir("D045");
        combo(0)->setCurrentText("NIF");
        combo(1)->setCurrentIndex(1);
        QTest::sendKeyEvent(QTest::Click, texto(), Qt::Key_P, QStringLiteral("p"), Qt::AltModifier);
        tecleado = texto()->text();
        QTest::sendKeyEvent(QTest::Click, texto(), Qt::Key_R, QStringLiteral("r"), Qt::AltModifier);
    });
    u->luego([&] {
        hallado = lista->lngRegistroActual();
        boton(2)->click();
    });
    abrirYEsperar(*u);
    EXPECT_EQ(tecleado, "D045");
    EXPECT_EQ(hallado, 45);
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join("|").toStdString();
}

// A record that another workstation deleted is stepped over without a box, and the hit is
// shown where it stands among the records as they are now.
TEST_F(Busqueda, ARecordDeletedMeanwhileIsSteppedOverAndTheHitFound)
{
    lista->CargarDatos(true, true);
    auto u = usuario();
    int hallado = 0;
    u->luego([&] {
        otraConexion("DELETE FROM DECLARANTES WHERE C010_NIF = 'D003'");
        escribir("abc");
        combo(0)->setCurrentText("Nombre");
        combo(1)->setCurrentIndex(1);
        boton(0)->click();
    });
    QString resaltado;
    u->luego([&] {
        hallado = lista->lngRegistroActual();
        resaltado = seleccionada();
        boton(2)->click();
    });
    abrirYEsperar(*u);
    // The hit, D004, where it stands once the records are read again without D003.
    EXPECT_EQ(hallado, 3);
    EXPECT_EQ(resaltado.toStdString(), "D004");
    EXPECT_EQ(nif(lista->colElementoSeleccionado()).toStdString(), "D004");
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join('|').toStdString();
}

TEST_F(Busqueda, TerminarOrTheHostClosingDuringTheWaitEndsTheSearch)
{
    lista->CargarDatos(true, true);
    auto u = usuario();
    u->luego([&] { lista->Terminar(); });
    abrirYEsperar(*u);
    EXPECT_EQ(lista->frmBuscar(), nullptr);
    EXPECT_TRUE(cajas->calls().empty());

    // A host window that is released when it closes, closed while the search waits.
    auto* ventana = new QWidget;
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<ctrlLista> otra = new ctrlLista(ventana);
    otra->setBDRead(dao::Engine::instance().openDatabase(carpeta.filePath("RALVOR07.MDB"), false, true));
    otra->setBDWrite(dao::Engine::instance().openDatabase(ficheroUsuario));
    otra->ConfigurarLista("LST01_ITEM");
    otra->setFicheroINI(carpeta.filePath("RALVO_2007.INI"));
    otra->CargarDatos(true, true);
    ventana->show();
    Usuario cierre([&] { return otra && otra->frmBuscar() && otra->frmBuscar()->Estado == frmListaBuscar::Esperando; });
    cierre.luego([&] { ventana->close(); });
    otra->findChild<QToolButton*>("cmdBuscar")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return otra.isNull(); }, 30000));
    EXPECT_TRUE(cajas->calls().empty());
}

// The program ending while the search waits (its event loops told to quit) ends the search
// instead of leaving the wait spinning.
TEST_F(Busqueda, TheProgramEndingDuringTheWaitEndsTheSearch)
{
    lista->CargarDatos(true, true);
    auto u = usuario();
    u->luego([] { QCoreApplication::exit(0); });
    QTimer::singleShot(0, lista, [this] { lista->findChild<QToolButton*>("cmdBuscar")->click(); });
    QCoreApplication::exec();
    EXPECT_TRUE(u->terminado());
    EXPECT_EQ(lista->frmBuscar(), nullptr);
    EXPECT_TRUE(cajas->calls().empty());
}

// A host whose row handler ends the list while a hit is being shown: the close that Terminar
// asks for is kept, so the search ends without the user having to close its window again.
TEST_F(Busqueda, TerminarFromTheHostDuringASearchEndsIt)
{
    lista->CargarDatos(true, true);
    bool armado = false;
    QObject::connect(lista, &ctrlLista::BeforeShow, lista, [&](rt::CollectionPtr, QString&) {
        if (armado) {
            armado = false;
            lista->Terminar();
        }
    });
    Usuario u([this] { return !dialogo() || dialogo()->Estado == frmListaBuscar::Esperando; });
    bool seguiaAbierta = false;
    u.luego([&] {
        escribir("com 5");
        combo(0)->setCurrentText("Nombre comercial");
        combo(1)->setCurrentIndex(1);
        armado = true;
        boton(0)->click();  // record 55, on another page: its rows are shown again
    });
    u.luego([&] {
        seguiaAbierta = dialogo() != nullptr;
        if (dialogo())
            boton(2)->click();
    });
    abrirYEsperar(u);
    EXPECT_FALSE(armado);
    EXPECT_FALSE(seguiaAbierta);
    EXPECT_TRUE(cajas->calls().empty());
}

// A window handed no columns says so in its boxes and still hands back the request.
TEST_F(Busqueda, AWindowWithoutColumnsShowsItsBoxes)
{
    frmListaBuscar d;
    d.strTextoBusqueda = "abc";
    d.show();
    EXPECT_EQ(d.Estado, frmListaBuscar::Esperando);
    d.cmdBuscar_Click(0);
    EXPECT_EQ(d.Estado, frmListaBuscar::BuscarPrimero);
    EXPECT_EQ(d.intIndexCampo, 0);
    ASSERT_EQ(cajas->prompts().size(), 3u);
    EXPECT_TRUE(cajas->prompts()[0].endsWith("en frmListaBuscar.Form_Load.\r\n"));
    EXPECT_TRUE(cajas->prompts()[2].endsWith("en frmListaBuscar.intIndiceCampo.\r\n"));
}

// A list of one page whose first row another workstation deleted: a search shows each
// declarant once, and the one found is highlighted and current; whether the records are
// read by their keys (the deleted one is said once as it is met) or by their places.
TEST_F(Busqueda, AHitAfterAnotherWorkstationDeletedAnEarlierRowShowsEachRowOnce)
{
    otraConexion("DELETE FROM DECLARANTES WHERE C010_NIF > 'D013'");
    const struct {
        const char* lectura;
        const char* select;
        const char* borrado;
        const char* anadido;  // a declarant added after the rows, so that the count stays
        const char* filas;
        int cajas;
    } casos[] = {
        {"by keys", "", "D001", nullptr, "D002 D003 D004 D005 D006 D007 D008 D009 D010 D011 D012 D013", 0},
        {"by places",
         "Select C010_NIF, C020_NOMBRE, C025_COMERCIAL, C030_IMPORTE, C040_ZONA, C050_MUNICIPIO, C060_CODIGO,"
         " (C070_NOTA || '') AS C070_NOTA from DECLARANTES",
         "D002", nullptr, "D003 D004 D005 D006 D007 D008 D009 D010 D011 D012 D013", 0},
        {"by keys, one deleted and one added", "", "D003", "D999",
         "D004 D005 D006 D007 D008 D009 D010 D011 D012 D013 D999", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lectura);
        lista->setStrSQLSelect(c.select);
        lista->CargarDatos(true, true);
        cajas->clear();
        auto u = usuario();
        QStringList vistos;
        u->luego([&] {
            otraConexion(QStringLiteral("DELETE FROM DECLARANTES WHERE C010_NIF = '%1'").arg(c.borrado));
            if (c.anadido)
                otraConexion(QStringLiteral("INSERT INTO DECLARANTES (C010_NIF) VALUES ('%1')").arg(c.anadido));
            escribir("d008");
            combo(0)->setCurrentText("NIF");
            combo(1)->setCurrentIndex(1);
            boton(0)->click();
        });
        u->luego([&] {
            for (int i = 0; i < lista->lsvLista()->topLevelItemCount(); ++i)
                vistos << lista->lsvLista()->topLevelItem(i)->text(0);
            boton(2)->click();
        });
        abrirYEsperar(*u);
        EXPECT_EQ(vistos.join(' ').toStdString(), c.filas);
        EXPECT_EQ(seleccionada().toStdString(), "D008");
        EXPECT_EQ(nif(lista->colElementoSeleccionado()).toStdString(), "D008");
        EXPECT_EQ(int(cajas->calls().size()), c.cajas) << cajas->prompts().join('|').toStdString();
    }
}
