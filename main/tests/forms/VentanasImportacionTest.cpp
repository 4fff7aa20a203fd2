// The two windows of the import of declarants: the browse window that takes only a
// database of the expected name, and the check list of the candidates.
#include "F_BUSCAR_BD.h"
#include "F_ELEGIR_DECLARANTES.h"
#include "GuionDialogos.h"
#include "RegistrosPrueba.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTest>

namespace {

class VentanasImportacion : public RegistrosPrueba {
protected:
    QString bd(const QString& nombre) const { return m_raiz.filePath("bd/" + nombre); }
    void crear(const QString& ruta)
    {
        QFile fichero(ruta);
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    }
    void esperar(const GuionDialogos& guion)
    {
        for (int i = 0; i < 200 && !guion.terminado(); ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(guion.terminado());
    }
    static rt::CollectionPtr candidatos()
    {
        auto col = rt::Collection::create();
        for (const auto& [nif, nombre] : {std::pair{"00000000T", "ALFA"}, {"12345678Z", "ZETA"}}) {
            auto fila = rt::Collection::create();
            fila->add(QString::fromLatin1(nif));
            fila->add(QString::fromLatin1(nombre));
            col->add(fila);
        }
        return col;
    }
};

// The previous year's window keeps its Spanish texts in Basque; only an existing file
// of the expected name, in any folder and case, is taken.
TEST_F(VentanasImportacion, ElAñoAnteriorEnEspañolYSoloConElNombreEsperado)
{
    ASSERT_TRUE(QDir(m_raiz.path()).mkpath("bd"));
    crear(bd("RALVOW07.MDB"));
    crear(bd("ralvow06.mdb"));
    F_BUSCAR_BD frm;
    frm.strIdioma = "E";
    frm.strAplicacion = "Modelo 110, 111";
    frm.strBDE = "C:\\ZRA\\MOD_110\\2006\\RALVOW06.MDB";
    QStringList textos;
    GuionDialogos guion{[&](QWidget* dlg) {
        textos << dlg->windowTitle() << control<QLabel>(dlg, "Lbl", 0)->text()
               << (control<QLabel>(dlg, "Lbl", 1)->isVisibleTo(dlg) ? "nota" : "sin nota");
        for (int i = 0; i < 3; ++i)
            textos << control<QAbstractButton>(dlg, "Cmd", i)->text();
        for (const QString& ruta : {bd("NOESTA.MDB"), bd("RALVOW07.MDB"), bd("ralvow06.mdb")}) {
            control<QLineEdit>(dlg, "Txt", 0)->setText(ruta);
            pulsar(dlg, "Cmd", 1);
        }
    }};
    frm.exec();
    esperar(guion);
    EXPECT_EQ(textos, QStringList({"Modelo 110, 111 - Recuperación de datos de la versión anterior.",
                                   "Indique la ubicación del archivo RALVOW06.MDB si desea importar los datos que "
                                   "tenía grabados en la versión anterior.",
                                   "nota", "Examinar", "&Aceptar", "&Cancelar"}));
    EXPECT_EQ(m_cajas->prompts(), QStringList({"No existe el fichero.", "Nombre de Fichero incorrecto. 'RALVOW06.MDB'"}));
    EXPECT_EQ(m_cajas->titles().value(1), "Modelo 110, 111 - Recuperación de datos de la versión anterior.");
    EXPECT_TRUE(frm.booAceptado);
    EXPECT_EQ(frm.strBDE, bd("ralvow06.mdb"));
}

// "Examinar" opens on the proposed file with the database filter, which lists the
// database files whatever the case of their extension; a cancelled dialog changes
// nothing and a chosen file replaces the path.
TEST_F(VentanasImportacion, ExaminarMuestraLasBasesEnCualquierCaso)
{
    ASSERT_TRUE(QDir(m_raiz.path()).mkpath("bd"));
    for (const char* nombre : {"SELMAW07.MDB", "otra.mdb", "notas.txt"})
        crear(bd(nombre));
    F_BUSCAR_BD frm;
    frm.strIdioma = "E";
    frm.booRecuperarAñoAnterior = false;
    frm.strTitulo = "Titulua";
    frm.strMensaje = "Mezua";
    frm.strFiltro = "Fitxategi guztiak (*.*)|*.*|Datu-baseko fitxategiak |*.mdb";
    frm.strBDE = QDir::toNativeSeparators(bd("SELMAW07.MDB"));
    QStringList textos, listados;
    QString filtro, trasCancelar;
    GuionDialogos guion{
        [&](QWidget* dlg) {
            textos << dlg->windowTitle() << control<QLabel>(dlg, "Lbl", 0)->text()
                   << (control<QLabel>(dlg, "Lbl", 1)->isVisibleTo(dlg) ? "nota" : "sin nota");
            for (int i = 0; i < 3; ++i)
                textos << control<QAbstractButton>(dlg, "Cmd", i)->text();
            control<QLineEdit>(dlg, "Txt", 0)->setText(bd("otra.mdb"));
            pulsar(dlg, "Cmd", 0);
            trasCancelar = control<QLineEdit>(dlg, "Txt", 0)->text();
            pulsar(dlg, "Cmd", 0);
            pulsar(dlg, "Cmd", 2);
        },
        [&](QWidget* dlg) {
            auto* dialogo = qobject_cast<QFileDialog*>(dlg);
            ASSERT_TRUE(dialogo);
            filtro = dialogo->selectedNameFilter();
            auto* vista = dialogo->findChild<QListView*>("listView");
            ASSERT_TRUE(vista);
            // The dialog lists the folder in a thread of its own: wait until it shows the
            // two databases (or give up much later, and the check below tells).
            const auto nombres = [vista] {
                QStringList vistos;
                for (int i = 0; i < vista->model()->rowCount(vista->rootIndex()); ++i)
                    vistos << vista->model()->index(i, 0, vista->rootIndex()).data().toString();
                vistos.sort();
                return vistos;
            };
            (void)QTest::qWaitFor([&] { return nombres() == QStringList({"SELMAW07.MDB", "otra.mdb"}); }, 60000);
            listados = nombres();
            dialogo->reject();
        },
        [&](QWidget* dlg) {
            auto* dialogo = qobject_cast<QFileDialog*>(dlg);
            ASSERT_TRUE(dialogo);
            dialogo->selectFile(bd("SELMAW07.MDB"));
            static_cast<QDialog*>(dialogo)->accept();
        }};
    frm.exec();
    esperar(guion);
    EXPECT_EQ(textos, QStringList({"Titulua", "Mezua", "sin nota", "&Bilatu", "&Onartu", "&Utzi"}));
    EXPECT_EQ(filtro, "Datu-baseko fitxategiak (*.mdb)");
    EXPECT_EQ(listados, QStringList({"SELMAW07.MDB", "otra.mdb"}));
    EXPECT_EQ(trasCancelar, bd("otra.mdb"));
    EXPECT_FALSE(frm.booAceptado) << "closed with Utzi";
    EXPECT_TRUE(m_cajas->calls().empty());
}

// The check list in Basque: the toggle button's captions, accepting with nothing ticked,
// and the list and buttons following the window's size.
TEST_F(VentanasImportacion, LaListaDeElegidosEnEuskeraYAlCambiarDeTamaño)
{
    F_ELEGIR_DECLARANTES frm;
    frm.strIdioma = "E";
    frm.colNifs = candidatos();
    QStringList textos;
    QSize lista, crecido;
    QPoint boton, movido;
    GuionDialogos guion{[&](QWidget* dlg) {
        for (int i = 0; i < 3; ++i)
            textos << control<QAbstractButton>(dlg, "Cmd", i)->text();
        auto* lst = control<QListWidget>(dlg, "LstElegir");
        lista = lst->size();
        boton = control<QWidget>(dlg, "Cmd", 2)->pos();
        dlg->resize(dlg->size() + QSize(120, 60));
        crecido = lst->size();
        movido = control<QWidget>(dlg, "Cmd", 2)->pos();
        pulsar(dlg, "Cmd", 2);
        textos << control<QAbstractButton>(dlg, "Cmd", 2)->text();
        pulsar(dlg, "Cmd", 0);
    }};
    frm.exec();
    esperar(guion);
    EXPECT_EQ(textos, QStringList({"&Onartu", "&Utzi", "&Denei marka kendu", "&Denak markatu"}));
    EXPECT_EQ(crecido, lista + QSize(120, 60));
    EXPECT_EQ(movido, boton + QPoint(120, 60));
    EXPECT_TRUE(frm.booAceptado);
    EXPECT_EQ(frm.colNifsSeleccionados->count(), 0);
}

}  // namespace
