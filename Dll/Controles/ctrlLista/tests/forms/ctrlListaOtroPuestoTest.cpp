#include "ctrlLista.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

const char* const Programa = R"(
CREATE TABLE DefGListas (dgNombre TEXT COLLATE NOCASE, dgPosicion INTEGER, dgAlineacion TEXT COLLATE NOCASE,
  dgMaxLong INTEGER, dgAncho INTEGER, dgOrigenDato TEXT COLLATE NOCASE, dgTipoDato TEXT COLLATE NOCASE,
  dgTabla TEXT COLLATE NOCASE, dgClave TEXT COLLATE NOCASE, dgTextoCAS TEXT, dgTextoEUS TEXT);
INSERT INTO DefGListas VALUES ('LST01_ITEM', 1, 'I', 9, 1300, 'C010_NIF', 'TXT', 'DECLARANTES', 'X', 'NIF', 'IFZ');
INSERT INTO DefGListas VALUES ('LST01_ITEM', 2, 'I', 20, 2000, 'C020_NOMBRE', 'TXT', 'DECLARANTES', '', 'Nombre', 'Izena');
INSERT INTO DefGListas VALUES ('LST01_ITEM', 3, 'D', 4, 1000, 'C040_NUM_DECL', 'NE', 'DECLARANTES', '', 'Decl.', 'Aitor.');
)";

constexpr int Filas = 18;

// Declarant n: NIF "Dnnnn", named "DECL nnnn SL"; the list shows them in the order of their names.
QString nif(int n) { return QStringLiteral("D%1").arg(n, 4, 10, QLatin1Char('0')); }
QString nombre(int n) { return QStringLiteral("DECL %1 SL").arg(n, 4, 10, QLatin1Char('0')); }
int numero(const QString& nif) { return nif.mid(1).toInt(); }

// The declarant list of one workstation, and another workstation on the same user database,
// against a plain model of the declarants the database holds.
class ListaOtroPuesto : public ::testing::Test {
protected:
    // Each call a list of its own on databases of their own.
    void abrir(int declarantes)
    {
        ++abiertas;
        const QString programa = carpeta.filePath(QStringLiteral("RALVOR07-%1.MDB").arg(abiertas));
        dao::Engine::instance().createDatabase(programa, QString::fromUtf8(Programa));
        fichero = carpeta.filePath(QStringLiteral("RALVOW07-%1.MDB").arg(abiertas));
        modelo.clear();
        QString sql = "CREATE TABLE DECLARANTES (C010_NIF TEXT COLLATE NOCASE PRIMARY KEY,"
                      " C020_NOMBRE TEXT COLLATE NOCASE);\n";
        for (int n = 1; n <= declarantes; ++n) {
            sql += QStringLiteral("INSERT INTO DECLARANTES VALUES ('%1', '%2');\n").arg(nif(n), nombre(n));
            modelo.insert(n);
        }
        dao::Engine::instance().createDatabase(fichero, sql);
        otra = dao::Engine::instance().openDatabase(fichero);
        lista = std::make_unique<ctrlLista>();
        lista->setBDRead(dao::Engine::instance().openDatabase(programa, false, true));
        lista->setBDWrite(dao::Engine::instance().openDatabase(fichero));
        lista->setFilasPagina(Filas);
        lista->ConfigurarLista("LST01_ITEM");
        lista->setFicheroINI(carpeta.filePath("RALVO_2007.INI"));
        // As the program's list: a computed column, read by places, in the order of the names.
        lista->setStrSQLSelect("Select C010_NIF, C020_NOMBRE, (SELECT COUNT(*) FROM DECLARANTES R WHERE 0)"
                              " AS C040_NUM_DECL from DECLARANTES");
        lista->booEstablecerOrden("C020_NOMBRE", nullptr, "ASC");
        lista->CargarDatos(true, true);
        ASSERT_EQ(lista->lngNumRegistros(), declarantes) << cajas->prompts().join('|').toStdString();
        lista->show();
        lista->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(lista.get()));
    }
    void anadir(int n)
    {
        otra->execute(QStringLiteral("INSERT INTO DECLARANTES VALUES ('%1', '%2')").arg(nif(n), nombre(n)));
        modelo.insert(n);
    }
    void borrar(int n)
    {
        otra->execute(QStringLiteral("DELETE FROM DECLARANTES WHERE C010_NIF = '%1'").arg(nif(n)));
        modelo.erase(n);
    }
    void pulsar(const char* boton) { QTest::mouseClick(lista->findChild<QToolButton*>(boton), Qt::LeftButton); }
    void escribirPagina(int pagina)
    {
        lista->txtPag()->clear();
        QTest::keyClicks(lista->txtPag(), QString::number(pagina));
        QTest::keyClick(lista->txtPag(), Qt::Key_Return);
    }
    void clicFila(int i)
    {
        QTreeWidget* vista = lista->lsvLista();
        vista->scrollToItem(vista->topLevelItem(i));
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualItemRect(vista->topLevelItem(i)).center());
    }
    void posicionar(int n)
    {
        auto seleccion = rt::Collection::create();
        lista->InicializarColeccionSeleccion(seleccion);
        ctrlLista::ModificarCampoElementoSel(seleccion, "C010_NIF", nif(n));
        lista->Posicionar(seleccion);
    }
    // As the host after its own changes: reloaded, then positioned on what the list reports.
    void recargar()
    {
        const rt::CollectionPtr seleccion = lista->colElementoSeleccionado();
        lista->CargarDatos(true, true);
        lista->Posicionar(seleccion);
    }
    QStringList filas() const
    {
        QStringList nifs;
        for (int i = 0; i < lista->lsvLista()->topLevelItemCount(); ++i)
            nifs << lista->lsvLista()->topLevelItem(i)->text(0);
        return nifs;
    }
    // The one row highlighted; "" for none or several.
    QString resaltada() const
    {
        const auto filas = lista->lsvLista()->selectedItems();
        return filas.size() == 1 ? filas.first()->text(0) : QString();
    }
    QString actual()
    {
        const rt::CollectionPtr col = lista->colElementoSeleccionado();
        return col && col->contains("C010_NIF") ? col->item("C010_NIF").toString() : QString();
    }
    int paginasModelo() const { return std::max((int(modelo.size()) + Filas - 1) / Filas, 1); }
    QStringList paginaModelo(int p) const
    {
        QStringList nifs;
        int i = 0;
        for (int n : modelo)
            if (++i > (p - 1) * Filas && i <= p * Filas)
                nifs << nif(n);
        return nifs;
    }
    // The page shown, the pager and the count line agree with the model.
    void comprobarPagina()
    {
        const int p = lista->lngPaginaActual();
        ASSERT_EQ(lista->lngNumRegistros(), int(modelo.size()));
        ASSERT_EQ(lista->lngNumPaginas(), paginasModelo());
        ASSERT_EQ(lista->findChildren<QLabel*>("lblNReg").at(1)->text(), QString::number(modelo.size()));
        if (lista->lngNumPaginas() > 1)
            ASSERT_EQ(lista->txtPag()->text(), QStringLiteral("%1 / %2").arg(p).arg(paginasModelo()));
        // One page holds two rows more when they are all there is.
        ASSERT_EQ(filas(), int(modelo.size()) <= Filas + 2 ? paginaModelo(1) + paginaModelo(2) : paginaModelo(p));
    }
    // The count, the count line and the page count are of one reading.
    void comprobarUnaLectura()
    {
        const int registros = lista->lngNumRegistros();
        ASSERT_EQ(lista->findChildren<QLabel*>("lblNReg").at(1)->text(), QString::number(registros));
        ASSERT_EQ(lista->lngNumPaginas(), registros <= Filas + 2 ? 1 : (registros + Filas - 1) / Filas);
    }
    // The current record's neighbours, where the model has them.
    void comprobarVecinos()
    {
        const auto it = modelo.find(numero(actual()));
        ASSERT_NE(it, modelo.end());
        const auto nifDe = [](const rt::CollectionPtr& col) { return col ? col->item("C010_NIF").toString() : QString(); };
        ASSERT_EQ(nifDe(lista->colElementoSiguiente()), std::next(it) == modelo.end() ? QString() : nif(*std::next(it)));
        ASSERT_EQ(nifDe(lista->colElementoAnterior()), it == modelo.begin() ? QString() : nif(*std::prev(it)));
    }
    // Every declarant, reached by the next-page button from the first page.
    QStringList recorrer()
    {
        QStringList vistos;
        pulsar("cmdPrimero");
        for (int p = 1;; ++p) {
            vistos << filas();
            if (p >= lista->lngNumPaginas())
                break;
            pulsar("cmdSiguiente");
        }
        return vistos;
    }
    QStringList todosModelo() const
    {
        QStringList nifs;
        for (int n : modelo)
            nifs << nif(n);
        return nifs;
    }

    rt::ScopedMsgBoxRecorder cajas;
    QTemporaryDir carpeta;
    QString fichero;
    int abiertas = 0;
    dao::DatabasePtr otra;
    std::unique_ptr<ctrlLista> lista;
    std::set<int> modelo;
};

}  // namespace

// The steps of the reports, each after another workstation's change: the row highlighted is
// the current record, and the pages and the count are those of the declarants there are.
TEST_F(ListaOtroPuesto, TheIssuesStepsEndOnTheHighlightedDeclarantAndTheDeclarantsThereAre)
{
    abrir(42);
    // A row deleted above the one clicked, then the page read again by the first-page button.
    borrar(3);
    clicFila(3);  // D0004, as the page shows it
    pulsar("cmdPrimero");
    EXPECT_EQ(resaltada(), nif(4));
    EXPECT_EQ(actual(), nif(4));
    comprobarPagina();

    // Two declarants that sort first: the last page shows the last declarants.
    otra->execute("INSERT INTO DECLARANTES VALUES ('A0001', 'AAA NUEVO 1 SL'), ('A0002', 'AAA NUEVO 2 SL')");
    pulsar("cmdUltimo");
    EXPECT_EQ(lista->lngNumRegistros(), 43);
    EXPECT_EQ(filas().mid(filas().size() - 2), QStringList({nif(41), nif(42)}));
    auto seleccion = rt::Collection::create();
    ctrlLista::ModificarCampoElementoSel(seleccion, "C010_NIF", nif(42));
    lista->Posicionar(seleccion);
    EXPECT_EQ(resaltada(), nif(42));
    EXPECT_EQ(actual(), nif(42));

    // Deletions elsewhere: no empty last page.
    otra->execute("DELETE FROM DECLARANTES WHERE C010_NIF IN ('A0001', 'A0002', 'D0020', 'D0030', 'D0021')");
    pulsar("cmdPrimero");
    pulsar("cmdUltimo");
    EXPECT_EQ(lista->txtPag()->text(), "3 / 3");
    EXPECT_EQ(filas().size(), 38 - 36);

    // Borrar here after additions elsewhere: the declarant that followed the deleted one.
    posicionar(10);
    otra->execute("INSERT INTO DECLARANTES VALUES ('A0003', 'AAA NUEVO 3 SL')");
    lista->BDWrite()->execute("DELETE FROM DECLARANTES WHERE C010_NIF = 'D0010'");
    lista->CargarDatos(true, true);
    lista->Posicionar(lista->colElementoSeleccionado());
    EXPECT_EQ(resaltada(), nif(11));
    EXPECT_EQ(actual(), nif(11));

    // Declarants added elsewhere that make a page more: the last-page button reaches it.
    for (int n = 100; n < 120; ++n)
        anadir(n);
    pulsar("cmdUltimo");
    EXPECT_EQ(filas().last(), nif(119));
    EXPECT_EQ(lista->lngPaginaActual(), lista->lngNumPaginas());
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join('|').toStdString();
}

// Borrar here after the declarant that followed the deleted one was deleted elsewhere, with and
// without the page read again between: the nearest one after it that is still there.
TEST_F(ListaOtroPuesto, BorrarTakesTheNearestFollowerStillThere)
{
    for (const bool leerPagina : {false, true}) {
        SCOPED_TRACE(leerPagina ? "page read again" : "page as read");
        abrir(42);
        posicionar(10);
        borrar(11);
        if (leerPagina)
            pulsar("cmdPrimero");
        lista->BDWrite()->execute("DELETE FROM DECLARANTES WHERE C010_NIF = 'D0010'");
        lista->CargarDatos(true, true);
        lista->Posicionar(lista->colElementoSeleccionado());
        EXPECT_EQ(resaltada(), nif(12));
        EXPECT_EQ(actual(), nif(12));
    }
    // Every declarant deleted elsewhere, then a page turned to: the empty list has no current record.
    otra->execute("DELETE FROM DECLARANTES");
    pulsar("cmdSiguiente");
    EXPECT_EQ(lista->lngNumRegistros(), 0);
    EXPECT_EQ(lista->lsvLista()->topLevelItemCount(), 0);
    EXPECT_EQ(actual(), QString());
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join('|').toStdString();
}

// A seeded random schedule of another workstation's additions and deletions (above, among and
// below the rows shown) mixed with this list's page moves, clicks, keys, Posicionar, reloads
// and deletions of its own, checked after every step against the model: one row highlighted,
// the current record; the page, the pager and the count of the declarants there are; every
// declarant reached by the pages.
TEST_F(ListaOtroPuesto, EveryStepOfARandomScheduleKeepsTheHighlightTheCurrentRecordAndThePagesWhole)
{
    for (const quint32 semilla : {3u, 11u, 80u, 1234u}) {
        SCOPED_TRACE("seed " + std::to_string(semilla));
        abrir(42);
        QRandomGenerator azar(semilla);
        bool alDia = true;  // nothing changed elsewhere since the list last read its page
        for (int paso = 0; paso < 250; ++paso) {
            SCOPED_TRACE("step " + std::to_string(paso));
            const QString antes = resaltada();
            const int accion = int(azar.bounded(11));
            SCOPED_TRACE("action " + std::to_string(accion));
            switch (accion) {
            case 0:
            case 1:
                for (int k = int(azar.bounded(1, 4)); k > 0; --k) {
                    const int n = int(azar.bounded(1, 120));
                    if (modelo.count(n) && modelo.size() > 2)
                        borrar(n);
                    else if (!modelo.count(n))
                        anadir(n);
                }
                alDia = false;
                // Asking for the current record reads nothing again: the count and the pages
                // stay those of the list's reading.
                lista->colElementoSeleccionado();
                lista->lngRegistroActual();
                comprobarUnaLectura();
                continue;
            case 2: {
                const int boton = int(azar.bounded(4));
                const char* botones[] = {"cmdPrimero", "cmdAnterior", "cmdSiguiente", "cmdUltimo"};
                pulsar(botones[boton]);
                if (boton == 0 || boton == 3)
                    ASSERT_EQ(lista->lngPaginaActual(), boton == 0 ? 1 : paginasModelo());
                break;
            }
            case 3:
                escribirPagina(int(azar.bounded(1, lista->lngNumPaginas() + 2)));
                break;
            case 4:
                clicFila(int(azar.bounded(quint32(lista->lsvLista()->topLevelItemCount()))));
                break;
            case 5:
                QTest::keyClick(lista->lsvLista(), azar.bounded(2) ? Qt::Key_Down : Qt::Key_Up);
                break;
            case 6: {
                const int n = int(azar.bounded(1, 120));
                posicionar(n);
                if (modelo.count(n))
                    ASSERT_EQ(resaltada(), nif(n));
                else if (modelo.count(numero(antes)))
                    ASSERT_EQ(resaltada(), antes);
                break;
            }
            case 7:
                recargar();
                break;
            case 8: {  // this workstation's Borrar: the declarant that followed it becomes current
                const QString borrado = actual();
                if (!modelo.count(numero(borrado)))
                    break;
                // As the list last read them, when nothing changed elsewhere since.
                const auto despues = modelo.upper_bound(numero(borrado));
                const auto previo = modelo.lower_bound(numero(borrado));
                const QString esperado = despues != modelo.end()    ? nif(*despues)
                                         : previo != modelo.begin() ? nif(*std::prev(previo))
                                                                    : QString();
                lista->BDWrite()->execute("DELETE FROM DECLARANTES WHERE C010_NIF = '" + borrado + "'");
                modelo.erase(numero(borrado));
                lista->CargarDatos(true, true);
                lista->Posicionar(lista->colElementoSeleccionado());
                if (alDia)
                    ASSERT_EQ(resaltada(), esperado) << borrado.toStdString();
                break;
            }
            case 9: {  // a double click reaches the host, on the row the mouse is on
                const int fila = int(azar.bounded(quint32(lista->lsvLista()->topLevelItemCount())));
                const QString bajoElRaton = lista->lsvLista()->topLevelItem(fila)->text(0);
                QSignalSpy dobles(lista.get(), &ctrlLista::DblClick);
                QTreeWidget* vista = lista->lsvLista();
                // As the mouse gives it: a press and a release, then the second press and its release.
                vista->scrollToItem(vista->topLevelItem(fila));
                const QPoint centro = vista->visualItemRect(vista->topLevelItem(fila)).center();
                QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, centro);
                QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, centro);
                QTest::mouseRelease(vista->viewport(), Qt::LeftButton, {}, centro);
                ASSERT_EQ(dobles.count(), 1);
                ASSERT_EQ(actual(), bajoElRaton);
                break;
            }
            default:
                ASSERT_EQ(recorrer(), todosModelo());
                break;
            }
            // The row highlighted is the current record, whatever happened.
            comprobarUnaLectura();
            ASSERT_FALSE(resaltada().isEmpty());
            ASSERT_EQ(resaltada(), actual());
            // A click or a key reads nothing again: the page stays as read till the next step
            // that reads.
            const bool soloFila = accion == 4 || accion == 5 || accion == 9;
            if (!soloFila || alDia) {
                comprobarPagina();
                alDia = true;
                comprobarVecinos();
            }
        }
        ASSERT_EQ(recorrer(), todosModelo());
        EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join('|').toStdString();
    }
}
