/*
 * Opens the backup report through its launcher on a prepared database and checks what it lists,
 * asks, saves and returns. The fixture copies the built user database, adds three declarants and
 * points the launcher at that copy, an archive file and an INI path. Showing the report blocks, so
 * `mostrar` queues a callback that runs while the form is up and then closes it. Tests register
 * the summary queries before that call and read the launcher's answer after it. Message boxes go
 * to a recorder, which supplies queued answers and keeps the calls for checking.
 */
#include "Controles.h"
#include "ClsLLamarInforme.h"
#include "F_INFORME_CS.h"
#include "ZRG_FINI.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Declarants of a copy of the built user database: three, with one, two and three
// returns whose results add up to 10, 9.5 and 1234.5.
const char* const Declarantes = R"(
INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'ARRIETA');
INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'BILBAO');
INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('33333333P', 'CAMPOS');
INSERT INTO DECLARANTES (NIF) VALUES ('11111111H');
INSERT INTO DECLARANTES (NIF) VALUES ('22222222J');
INSERT INTO DECLARANTES (NIF) VALUES ('33333333P');
INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, PARTIDA39) VALUES (1, '11111111H', 2008, '1T', 10);
INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, PARTIDA39) VALUES (2, '22222222J', 2008, '1T', 4.5);
INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, PARTIDA39) VALUES (3, '22222222J', 2008, '2T', 5);
INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, PARTIDA39) VALUES (4, '33333333P', 2008, '1T', 1000);
INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, PARTIDA39) VALUES (5, '33333333P', 2008, '2T', 200);
INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, PARTIDA39) VALUES (6, '33333333P', 2008, '3T', 34.5)
)";

// Builds the launcher's whole input for each test, so a test may change the database, the paths or
// the language before it calls `mostrar`. The temporary folder is declared first and is thus
// destroyed last, after the launcher and the recorder.
class InformeCopiaTest : public ::testing::Test {
protected:
    InformeCopiaTest()
    {
        bde = dir.filePath("extraida.MDB");
        QFile::copy(QStringLiteral(KQ_RALVOW07), bde);
        // QFile::copy() carries over the permissions of the source, which may be read-only, and
        // the inserts below need to write.
        QFile::setPermissions(bde, QFile::ReadOwner | QFile::WriteOwner);
        ejecutar(QString::fromLatin1(Declarantes));
        archivo = dir.filePath("Copia Seguridad 110 2008.ZRA");
        // An empty file is enough: the tests use the archive's path and date, while the data come
        // from the database in `bde`.
        QFile f(archivo);
        f.open(QIODevice::WriteOnly);
        // Only a path: the file is not created here, so the first opening finds no saved column
        // widths.
        ini = dir.filePath("RALVO_2007.INI");
        lanzador.strBDL = QStringLiteral(KQ_RALVOR07);
        lanzador.strConfiguracion = ini;
        lanzador.strRutaCs = archivo;
        lanzador.strBDE = bde;
    }

    // Splits at each semicolon, so a statement must not hold one inside a text value. Pieces with
    // nothing but white space, such as the one after a final semicolon, are skipped.
    void ejecutar(const QString& sql)
    {
        auto dtb = dao::Engine::instance().openDatabase(bde);
        for (const QString& sentencia : sql.split(';', Qt::SkipEmptyParts))
            if (!sentencia.trimmed().isEmpty())
                dtb->execute(sentencia);
    }

    // Shows the report; `accion` runs once it is up and leaves it closed.
    void mostrar(const std::function<void(F_INFORME_CS&)>& accion)
    {
        // Without this flag a form that never appeared would pass unnoticed, as none of the checks
        // inside `accion` would have run.
        bool visto = false;
        // Queued before the blocking call below, so it fires in the event loop of the report.
        // Locals can be captured by reference because `mostrar` is still running then.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* form = qobject_cast<F_INFORME_CS*>(w); form && form->isVisible()) {
                    visto = true;
                    accion(*form);
                    // Lets MostrarFormularioInforme() return when `accion` has not closed the
                    // form. An ASSERT that fails inside `accion` leaves only `accion`, so the form
                    // is closed in that case too.
                    form->close();
                }
        });
        lanzador.MostrarFormularioInforme();
        EXPECT_TRUE(visto);
    }

    // Takes the column counted from 0 and returns the rows in the order shown, so it serves for
    // checking a sort.
    static QStringList columna(F_INFORME_CS& form, int i)
    {
        auto* lista = control<QTreeWidget>(&form, "LtCS");
        QStringList textos;
        for (int r = 0; r < lista->topLevelItemCount(); ++r)
            textos << lista->topLevelItem(r)->text(i);
        return textos;
    }
    static QString texto(F_INFORME_CS& form, const char* nombre, int indice)
    {
        return control<QLabel>(&form, nombre, indice)->text();
    }
    // Here columns count from 1, unlike in `columna`: heading 4 is section 3, the amounts that
    // columna(form, 3) reads.
    static void pulsarCabecera(F_INFORME_CS& form, int i)
    {
        emit control<QTreeWidget>(&form, "LtCS")->header()->sectionClicked(i - 1);
    }

    QTemporaryDir dir;
    QString bde, archivo, ini;
    ClsLLamarInforme lanzador;
    rt::ScopedMsgBoxRecorder cajas;
};

TEST_F(InformeCopiaTest, ListsTheSummaryAndAsksBeforeAccepting)
{
    lanzador.booAgregarConsultas(QStringLiteral("RESUMEN_DECLARANTES"));
    // Queued before the form opens, since the question comes up while the accept button is being
    // clicked.
    cajas->answer(rt::vbYes);
    mostrar([&](F_INFORME_CS& form) {
        EXPECT_EQ(form.windowTitle(), "Informe de la Copia de Seguridad");
        auto* lista = control<QTreeWidget>(&form, "LtCS");
        ASSERT_EQ(lista->columnCount(), 4);
        EXPECT_EQ(lista->headerItem()->text(1), "Declarante");
        EXPECT_EQ(lista->headerItem()->text(3), "Importe total");
        EXPECT_EQ(columna(form, 1), (QStringList{"ARRIETA", "BILBAO", "CAMPOS"}));
        // Counts are whole numbers; only the amount column shows decimals.
        EXPECT_EQ(columna(form, 2), (QStringList{"1", "2", "3"}));
        // The amounts are sums per declarant, with a decimal comma and a point for thousands: 4.5
        // + 5 gives "9,50" and 1000 + 200 + 34.5 gives "1.234,50".
        EXPECT_EQ(columna(form, 3), (QStringList{"10,00", "9,50", "1.234,50"}));
        EXPECT_EQ(texto(form, "Lbl", 4), "Nº Declarantes: 3");
        // The whole path where it fits the label, which a long temporary folder may not.
        auto* ruta = control<QLabel>(&form, "LblDato", 0);
        if (ruta->fontMetrics().horizontalAdvance(archivo) <= ruta->contentsRect().width())
            EXPECT_EQ(ruta->text(), archivo);
        // Holds whether or not the label had room for the whole path.
        EXPECT_EQ(ruta->toolTip(), archivo);
        EXPECT_FALSE(texto(form, "LblDato", 1).isEmpty());
        // No presenter query: its line is hidden, the list label and the list move up.
        EXPECT_FALSE(control<QLabel>(&form, "Lbl", 3)->isVisibleTo(&form));
        // Dividing by 15 turns the layout's units into pixels: the label is at 25, the list at 660
        // / 15 = 44, and its height is 215 + 19 = 234.
        EXPECT_EQ(control<QLabel>(&form, "Lbl", 2)->y(), 375 / 15);
        EXPECT_EQ(lista->y(), (375 + 285) / 15);
        EXPECT_EQ(lista->height(), 3225 / 15 + 285 / 15);
        // Leaves a picture of the form in the working directory; no check depends on it.
        const QImage imagen = form.grab().toImage();
        imagen.save(QDir::current().filePath("F_INFORME_CS.png"));
        // Accepting asks first; the queued Yes lets the form close with its answer, which the
        // launcher holds once `mostrar` returns.
        control<QPushButton>(&form, "Cmd", 0)->click();
    });
    EXPECT_TRUE(lanzador.booAceptar);
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_TRUE(cajas->prompts()[0].startsWith("Al restaurar la copia de seguridad perderá todos los datos"));
    EXPECT_EQ(cajas->titles()[0], "Informe de la Copia de Seguridad");
    EXPECT_EQ(cajas->calls()[0].buttons(), rt::vbYesNo);
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
}

// A path longer than its box shows its beginning and its file's name, the middle left
// out; the whole path is the tool tip, and the file's date is still read from it.
TEST_F(InformeCopiaTest, ALongPathShowsBothEndsAndWholeInItsToolTip)
{
    const QString carpeta = dir.filePath(QStringLiteral("Copias de seguridad de las declaraciones/ejercicio 2008/segundo trimestre"));
    QDir().mkpath(carpeta);
    archivo = carpeta + QStringLiteral("/Copia Seguridad 110 2008.ZRA");
    // The temporary object creates the file and closes it at the end of the statement. The file
    // has to exist for its date to be shown.
    QFile(archivo).open(QIODevice::WriteOnly);
    lanzador.strRutaCs = archivo;
    lanzador.booAgregarConsultas(QStringLiteral("RESUMEN_DECLARANTES"));
    cajas->answer(rt::vbYes);
    mostrar([&](F_INFORME_CS& form) {
        auto* ruta = control<QLabel>(&form, "LblDato", 0);
        EXPECT_EQ(ruta->toolTip(), archivo);
        EXPECT_NE(ruta->text(), archivo);
        // section() takes the part before the ellipsis character, which must be an unaltered
        // beginning of the path.
        EXPECT_TRUE(archivo.startsWith(ruta->text().section(QChar(0x2026), 0, 0))) << ruta->text().toStdString();
        EXPECT_TRUE(ruta->text().endsWith(QStringLiteral("2008.ZRA"))) << ruta->text().toStdString();
        // Measured with the label's own font, so the check holds whatever font the machine
        // provides.
        EXPECT_LE(ruta->fontMetrics().horizontalAdvance(ruta->text()), ruta->contentsRect().width());
        EXPECT_FALSE(texto(form, "LblDato", 1).isEmpty());
    });
}

TEST_F(InformeCopiaTest, HeadingClicksSortAscendingDescendingAscending)
{
    lanzador.booAgregarConsultas(QStringLiteral("RESUMEN_DECLARANTES"));
    mostrar([&](F_INFORME_CS& form) {
        pulsarCabecera(form, 4);
        // The order is by value. Compared as text, "1.234,50" would come first and "9,50" last,
        // which is what the descending order looks like.
        EXPECT_EQ(columna(form, 3), (QStringList{"9,50", "10,00", "1.234,50"}));
        pulsarCabecera(form, 4);
        EXPECT_EQ(columna(form, 3), (QStringList{"1.234,50", "10,00", "9,50"}));
        pulsarCabecera(form, 4);
        EXPECT_EQ(columna(form, 3), (QStringList{"9,50", "10,00", "1.234,50"}));
        // Another column sorts ascending; as text the name order is by code.
        pulsarCabecera(form, 2);
        // The rows were in the order BILBAO, ARRIETA, CAMPOS after the last sort by amount, so
        // this click really has to move them.
        EXPECT_EQ(columna(form, 1), (QStringList{"ARRIETA", "BILBAO", "CAMPOS"}));
        pulsarCabecera(form, 2);
        EXPECT_EQ(columna(form, 1), (QStringList{"CAMPOS", "BILBAO", "ARRIETA"}));
    });
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join('\n').toStdString();
}

TEST_F(InformeCopiaTest, NoCancelCloseBoxAndEscapeGiveFalse)
{
    lanzador.booAgregarConsultas(QStringLiteral("RESUMEN_DECLARANTES"));
    // One answer for four openings: only the accept button asks, and the count at the end confirms
    // that the other ways of closing do not.
    cajas->answer(rt::vbNo);
    mostrar([&](F_INFORME_CS& form) { control<QPushButton>(&form, "Cmd", 0)->click(); });
    EXPECT_FALSE(lanzador.booAceptar);
    mostrar([&](F_INFORME_CS& form) { control<QPushButton>(&form, "Cmd", 1)->click(); });
    EXPECT_FALSE(lanzador.booAceptar);
    // The action does nothing, so the form is ended by the close() in `mostrar`, which acts as the
    // close box.
    mostrar([](F_INFORME_CS&) {});
    EXPECT_FALSE(lanzador.booAceptar);
    mostrar([](F_INFORME_CS& form) { QTest::keyClick(&form, Qt::Key_Escape); });
    EXPECT_FALSE(lanzador.booAceptar);
    EXPECT_EQ(cajas->calls().size(), 1u);
}

TEST_F(InformeCopiaTest, EmptySummaryAndPresenterLine)
{
    // Without persons the summary has no rows, although the declarants are still there. The new
    // view gives the presenter query one fixed row.
    ejecutar("DELETE FROM PERSONAS; CREATE VIEW RESUMEN_PRESENTADOR AS SELECT 'B00000000' AS NIF, 'GESTORIA' AS NOMBRE");
    lanzador.booAgregarConsultas(QStringLiteral("RESUMEN_DECLARANTES"));
    lanzador.booAgregarConsultas(QStringLiteral("RESUMEN_PRESENTADOR"));
    lanzador.strIdioma = QStringLiteral("E");
    mostrar([&](F_INFORME_CS& form) {
        EXPECT_EQ(form.windowTitle(), "Segurtasun-kopiaren txostena");
        EXPECT_EQ(control<QPushButton>(&form, "Cmd", 1)->text(), "&Utzi");
        EXPECT_EQ(control<QTreeWidget>(&form, "LtCS")->headerItem()->text(1), "Aitortzailea");
        EXPECT_EQ(columna(form, 0), QStringList{});
        EXPECT_EQ(texto(form, "Lbl", 4), "Aitortzaileen kop.: 0");
        // The presenter's number and name are joined with two spaces.
        EXPECT_EQ(texto(form, "LblDato", 2), "B00000000  GESTORIA");
        EXPECT_TRUE(control<QLabel>(&form, "Lbl", 3)->isVisibleTo(&form));
        // With the presenter line visible the list keeps its place at 990 / 15 = 66, lower than
        // the 44 it has when the line is hidden.
        EXPECT_EQ(control<QTreeWidget>(&form, "LtCS")->y(), 990 / 15);
    });
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join('\n').toStdString();
}

TEST_F(InformeCopiaTest, MissingSummaryRegistrationAndRepeatedName)
{
    EXPECT_TRUE(lanzador.booAgregarConsultas(QStringLiteral("RESUMEN_PRESENTADOR")));
    // A name already registered is refused: the call returns false and shows a box, and the first
    // registration remains.
    EXPECT_FALSE(lanzador.booAgregarConsultas(QStringLiteral("RESUMEN_PRESENTADOR")));
    EXPECT_EQ(cajas->titles(), QStringList{"Agregar Consultas"});
    // Drops the box of the repeated name, so that the count below covers only those raised by
    // opening the report.
    cajas->clear();
    mostrar([&](F_INFORME_CS& form) {
        // Without the declarants' summary the form still opens but stays blank, even the path that
        // the launcher had been given.
        EXPECT_EQ(texto(form, "LblDato", 0), "");
        EXPECT_EQ(texto(form, "LblDato", 1), "");
        EXPECT_EQ(columna(form, 0), QStringList{});
    });
    ASSERT_EQ(cajas->calls().size(), 2u);
    EXPECT_EQ(cajas->titles()[0], "Consulta Base Datos");
    EXPECT_EQ(cajas->prompts()[1], "Falta la Consulta RESUMEN_DECLARANTES en la base de Datos");
    EXPECT_EQ(cajas->calls()[1].style, rt::vbOKOnly);
}

TEST_F(InformeCopiaTest, ColumnWidthsAreKeptBetweenOpenings)
{
    lanzador.booAgregarConsultas(QStringLiteral("RESUMEN_DECLARANTES"));
    mostrar([&](F_INFORME_CS& form) {
        auto* cabecera = control<QTreeWidget>(&form, "LtCS")->header();
        // The default width is 2900 / 15 = 193 in whole pixels.
        EXPECT_EQ(cabecera->sectionSize(1), 2900 / 15);
        cabecera->resizeSection(1, 150);
    });
    EXPECT_EQ(ZRG_FINI::strLeerIni(ini, "LtCS - Configuracion", "Columnas", ""), "4");
    // Saved columns count from 1 and widths are stored in units of 1/15 pixel: section 1 is
    // "Columna2" and 150 * 15 = 2250.
    EXPECT_EQ(ZRG_FINI::strLeerIni(ini, "LtCS - Columna2", "Ancho", ""), "2250");
    // A second opening with the same INI path must take the saved width instead of the default
    // 193.
    mostrar([&](F_INFORME_CS& form) {
        EXPECT_EQ(control<QTreeWidget>(&form, "LtCS")->header()->sectionSize(1), 150);
    });
}

TEST_F(InformeCopiaTest, ASummaryThatNeverEndsIsStoppedAndTheReportStillOpens)
{
    // An archive of another version may bring its own summary; one that would run for
    // ever ends at the step limit with the query's boxes, and the user still chooses.
    ejecutar("DROP VIEW RESUMEN_DECLARANTES;"
             "CREATE VIEW RESUMEN_DECLARANTES AS WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c) "
             "SELECT printf('%09d', n) AS NIF, 'X' AS NOMBRE, 0 AS NUM_DECLARACIONES, 0 AS IMPORTE_TOTAL FROM c");
    // Creating the view only stored the recursive query. It starts to run when the report reads it
    // under the usual name.
    lanzador.booAgregarConsultas(QStringLiteral("RESUMEN_DECLARANTES"));
    QElapsedTimer reloj;
    reloj.start();
    // The list stays empty: rows produced before the query was stopped are not shown.
    mostrar([&](F_INFORME_CS& form) { EXPECT_TRUE(columna(form, 1).isEmpty()); });
    EXPECT_LT(reloj.elapsed(), 60000);  // never ending, it would hang the test
    EXPECT_FALSE(lanzador.booAceptar);
    EXPECT_TRUE(cajas->prompts().join('\n').contains("Consulta demasiado compleja."))
        << cajas->prompts().join('\n').toStdString();
}

}  // namespace
