// The wizard's window: opening with its settings, the steps and their checks, closing,
// the counters panel and the preview grids.
#include "Asistente.h"
#include "Control.h"
#include "clsEntidad.h"
#include "rtMsgBox.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace prueba;

TEST(F_IMPORTAR, TheCharacterSetAndTheFormatComeFromTheSettingsWhenUsable)
{
    // The two settings as stored, and the list positions the window must show for them.
    struct Caso {
        QString juego, formato;
        int indiceJuego, indiceFormato;
    };
    // Settings in range are used: "1" selects the second entry. Beyond the list, negative, not
    // numeric or empty, they fall back to entry 0.
    for (const Caso& caso : {Caso{"1", "1", 1, 1}, Caso{"7", "9", 0, 0}, Caso{"x", "", 0, 0}, Caso{"", "-1", 0, 0}}) {
        rt::ScopedMsgBoxRecorder cajas;
        Asistente a;
        a.gestor = Gestor(a.carpeta, a.anfitrion);
        // Adds a second format, so that position 1 exists and "1" is a usable setting.
        a.gestor->booAgregarFormato(QStringLiteral("otro"), a.carpeta.strBD(), QStringLiteral("FTO_PRUEBA"),
                                    QStringLiteral("Otro"), false);
        // An empty value here leaves the setting unwritten, whereas the format below is stored
        // even when empty.
        if (!caso.juego.isEmpty())
            a.gestor->setStrParametroIni(QStringLiteral("Juego Caracteres"), caso.juego);
        a.gestor->setStrParametroIni(QStringLiteral("Formato Importacion"), caso.formato);
        a.Abrir();
        EXPECT_EQ(a.Control<QComboBox>(QStringLiteral("cboJuego"))->currentIndex(), caso.indiceJuego) << caso.juego.toStdString();
        EXPECT_EQ(a.Control<QComboBox>(QStringLiteral("cboFormato"))->currentIndex(), caso.indiceFormato);
        // Nothing was stored while the window opened; a later change is.
        EXPECT_EQ(a.gestor->strParametroIni(QStringLiteral("Juego Caracteres")), caso.juego);
        // One minus the index is the other of the first two entries. It has to differ, since a
        // combo box signals a change only when the index really changes.
        a.Control<QComboBox>(QStringLiteral("cboJuego"))->setCurrentIndex(1 - caso.indiceJuego);
        EXPECT_EQ(a.gestor->strParametroIni(QStringLiteral("Juego Caracteres")), QString::number(1 - caso.indiceJuego));
    }
}

TEST(F_IMPORTAR, OpensOnStepZeroWithItsTextsAndWithoutFormatsSelectsNothing)
{
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a;
    // The manager is built by hand because this test needs one to which no format was added.
    a.gestor = std::make_shared<clsGesImportacion>();
    a.gestor->booInicializar(a.carpeta.strBD());
    a.gestor->objAppImportacion = a.anfitrion;
    F_IMPORTAR& frm = a.Abrir({Pagador(QStringLiteral("P"))});
    // With these fixtures a text shows as its code in brackets, so the checks tell which message
    // was used whatever its wording.
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("[M_CAPTION]"));
    EXPECT_EQ(a.Control<QLabel>(QStringLiteral("lblMensajePasoTitulo"))->text(), QStringLiteral("[M_MSG_PASO_0_TITULO]"));
    EXPECT_TRUE(a.Control<QLabel>(QStringLiteral("lbl"), 1)->text().startsWith(QStringLiteral("[M_FTO] . .")));
    EXPECT_EQ(a.Boton(1)->text(), QStringLiteral("[M_SIGUIENTE]"));
    EXPECT_FALSE(a.Boton(0)->isEnabled());
    EXPECT_FALSE(a.Boton(3)->isVisible());
    EXPECT_TRUE(a.Control<QFrame>(QStringLiteral("Fra"), 0)->isVisible());
    EXPECT_FALSE(a.Control<QFrame>(QStringLiteral("Fra"), 1)->isVisible());
    EXPECT_EQ(a.Control<QComboBox>(QStringLiteral("cboFormato"))->count(), 0);
    EXPECT_EQ(a.Control<QLineEdit>(QStringLiteral("txt"), 0)->text(), a.carpeta.ruta(QStringLiteral("DATOS.TXT")));
    // The question keeps the texts of the last entity that has phrases.
    EXPECT_EQ(a.Control<QLabel>(QStringLiteral("lblFrase"), 0)->text(), QStringLiteral("Ya existen retenedores"));
    EXPECT_FALSE(a.Control<QLabel>(QStringLiteral("lblNotaPaso2"))->isVisibleTo(&frm));
    // The data file exists, so what holds the window on step 0 is the lack of a selected format.
    frm.cmd_Click(1);
    EXPECT_EQ(frm.intPaso(), 0);
    EXPECT_EQ(cajas->prompts(), QStringList{QStringLiteral("[M_SELECCIONAR_FORMATO]")});
    EXPECT_EQ(a.gestor->strParametroIni(QStringLiteral("Fichero")), a.carpeta.ruta(QStringLiteral("DATOS.TXT")));
}

TEST(F_IMPORTAR, StepZeroNeedsAnExistingFileBeforeItStoresIt)
{
    struct Caso {
        QString fichero, mensaje;
    };
    for (const Caso& caso : {Caso{"   ", "[M_ERROR_FALTA_FICHERO]"}, Caso{"/no/existe.txt", "[M_ERROR_FICHERO_NO_ENCONTRADO]"}}) {
        rt::ScopedMsgBoxRecorder cajas;
        Asistente a;
        F_IMPORTAR& frm = a.Abrir();
        // Changed behind the open window, so the setting differs from the box; if a refused file
        // were stored, this value would be lost.
        a.gestor->setStrParametroIni(QStringLiteral("Fichero"), QStringLiteral("anterior"));
        a.Control<QLineEdit>(QStringLiteral("txt"), 0)->setText(caso.fichero);
        frm.cmd_Click(1);
        EXPECT_EQ(frm.intPaso(), 0);
        ASSERT_EQ(cajas->calls().size(), 1u);
        EXPECT_EQ(cajas->calls().front().prompt, caso.mensaje);
        EXPECT_EQ(cajas->calls().front().style, rt::vbInformation);
        EXPECT_EQ(cajas->calls().front().title, QStringLiteral("[M_CAPTION]"));
        EXPECT_EQ(a.gestor->strParametroIni(QStringLiteral("Fichero")), QStringLiteral("anterior"));
    }
}

TEST(F_IMPORTAR, TheFileDialogStoresAChosenFileAndACancelChangesNothing)
{
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a;
    F_IMPORTAR& frm = a.Abrir();
    QString filtro, carpeta;
    // Empty stands for a cancelled dialog, a path for a chosen file; the lambda returns whatever
    // it holds at that moment.
    std::optional<QString> respuesta;
    F_IMPORTAR::DialogoAbrir = [&](QWidget*, const QString& f, const QString& c) {
        filtro = f;
        carpeta = c;
        return respuesta;
    };
    const QString antes = a.gestor->strParametroIni(QStringLiteral("Fichero"));
    frm.cmdBuscar_Click();
    // Labels and patterns alternate, separated by bars.
    EXPECT_EQ(filtro, QStringLiteral("[M_TODOS]|*.*|[M_TEXTO]|*.txt"));
    // The dialog starts in the folder of the current data file.
    EXPECT_EQ(carpeta, a.carpeta.ruta(QString()) + u'/');
    EXPECT_EQ(a.gestor->strParametroIni(QStringLiteral("Fichero")), antes);
    respuesta = QStringLiteral("/datos/otro.txt");
    frm.cmdBuscar_Click();
    EXPECT_EQ(a.Control<QLineEdit>(QStringLiteral("txt"), 0)->text(), QStringLiteral("/datos/otro.txt"));
    EXPECT_EQ(a.gestor->strParametroIni(QStringLiteral("Fichero")), QStringLiteral("/datos/otro.txt"));
    // The hook is static and the lambda refers to local variables, so leaving it set would let a
    // later test call it after they are gone.
    F_IMPORTAR::DialogoAbrir = nullptr;
}

TEST(F_IMPORTAR, StepTwoAsksOnlyWhenRecordsArePresentAndClosingAsksOnStepsOneAndTwo)
{
    for (const bool existen : {false, true}) {
        rt::ScopedMsgBoxRecorder cajas;
        Asistente a;
        a.anfitrion->validar = [&](const rt::CollectionPtr&, const QString&, QString&, QString&, bool&, bool& existe,
                                   const rt::CollectionPtr&) {
            existe = existen;
            return true;
        };
        a.gestor = Gestor(a.carpeta, a.anfitrion);
        // Switches the first answer off for good: opt0 stays disabled below even when records
        // exist.
        a.gestor->BooHabilitarOpt0 = false;
        F_IMPORTAR& frm = a.Procesar({Pagador(QStringLiteral("P"))});
        cajas->answer(rt::vbNo);
        // On step 1 closing asks first, and the No both refuses the close and leaves booActivo
        // set.
        EXPECT_FALSE(frm.close());
        EXPECT_TRUE(frm.booActivo);
        EXPECT_EQ(cajas->prompts().last(), QStringLiteral("[M_CONFIRMAR]"));
        EXPECT_EQ(cajas->calls().back().style, rt::vbQuestion | rt::vbYesNo);
        frm.cmd_Click(1);
        ASSERT_EQ(frm.intPaso(), 2);
        EXPECT_TRUE(a.Boton(0)->isEnabled());
        EXPECT_EQ(a.Boton(1)->text(), QStringLiteral("[M_IMPORTAR]"));
        auto* opt0 = a.Control<QRadioButton>(QStringLiteral("opt"), 0);
        auto* opt1 = a.Control<QRadioButton>(QStringLiteral("opt"), 1);
        EXPECT_FALSE(opt0->isEnabled());
        // The second answer can be picked only when the host reported records; otherwise there is
        // nothing to replace and step 2 has no question to put.
        EXPECT_EQ(opt1->isEnabled(), existen);
        EXPECT_EQ(a.Control<QLabel>(QStringLiteral("lblFrase"), 0)->isEnabled(), existen);
        cajas->clear();
        if (existen) {
            // Going on without an answer gives the message and stays on step 2.
            frm.cmd_Click(1);
            EXPECT_EQ(frm.intPaso(), 2);
            EXPECT_EQ(cajas->prompts(), QStringList{QStringLiteral("[M_ERROR_SELECCION]")});
            // Phrase 1 belongs to the disabled answer, so clicking it selects nothing; phrase 3
            // selects opt1.
            frm.lblFrase_Click(1);
            EXPECT_FALSE(opt0->isChecked() || opt1->isChecked());
            frm.lblFrase_Click(3);
            EXPECT_TRUE(opt1->isChecked());
            // Back to step 1 shows the results again without processing the file anew.
            frm.cmd_Click(0);
            EXPECT_EQ(frm.intPaso(), 1);
            // Still the single validation from the first pass over the file's one record.
            EXPECT_EQ(a.anfitrion->validaciones.size(), 1u);
            frm.cmd_Click(1);
            // Entering step 2 again clears the earlier answer, so it has to be picked once more
            // before importing.
            EXPECT_FALSE(opt1->isChecked());
            frm.lblFrase_Click(3);
        }
        frm.cmd_Click(1);
        EXPECT_EQ(frm.intPaso(), 3);
        ASSERT_EQ(a.anfitrion->importaciones.size(), 1u);
        // Choosing opt1 reaches the host as a replacement; with no existing records the import
        // runs without one.
        EXPECT_EQ(a.anfitrion->importaciones[0].booSustituir, existen);
        // On step 3 the close goes through, and booActivo drops to false.
        EXPECT_TRUE(frm.close());
        EXPECT_FALSE(frm.booActivo);
    }
}

TEST(F_IMPORTAR, ThePanelSharesTheFrameAmongTheEntityRows)
{
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a;
    a.Procesar({});
    // Places are compared in twips, the unit of the design, so the sums below can use its numbers
    // directly.
    const auto lugar = [&](const QString& nombre, int i) { return DisenoTwips::geometria(a.Control<QWidget>(nombre, i)); };
    // Two entities: free 5655 - 630 - 345 - 60 = 4620, 2280 a row, pitch 2310.
    EXPECT_EQ(lugar(QStringLiteral("shaRectangulo"), 0).height(), 2280);
    // The grid takes the whole growth of its row: 2280 less the design height of 1455 is 825,
    // added to the grid's own 1215.
    EXPECT_EQ(lugar(QStringLiteral("GrdEntidad"), 0).height(), 1215 + 825);
    EXPECT_EQ(lugar(QStringLiteral("lblEntidad"), 1).top(), 630 + 2310);
    EXPECT_EQ(lugar(QStringLiteral("GrdEntidad"), 1).top(), 840 + 2310);
    // Index 99 is the row for records of no entity. It follows the last entity at 630 + 4620 =
    // 5250, and with its 345 and the margin of 60 it ends at 5655, the height of the frame.
    EXPECT_EQ(lugar(QStringLiteral("shaRectangulo"), 99).top(), 630 + 2 * 2310);
    EXPECT_EQ(lugar(QStringLiteral("lblRechazados"), 99).top(), lugar(QStringLiteral("lblEntidad"), 99).top());
    EXPECT_EQ(a.Texto(QStringLiteral("lblEntidad"), 1), QStringLiteral("Perceptores"));
    EXPECT_EQ(a.Texto(QStringLiteral("lblCorrectos"), 1), QStringLiteral("0"));
}

TEST(F_IMPORTAR, ManyEntitiesKeepTheDesignHeightRowUnderRow)
{
    QString sql = SqlDefiniciones();
    // Adds four entities to the fixture's two, which makes six rows.
    for (int i = 3; i <= 6; ++i)
        sql += FilaEntidad(i, QStringLiteral("E%1").arg(i), QStringLiteral("E%1").arg(i), QStringLiteral("X"),
                           QStringLiteral("Plural %1").arg(i), QStringLiteral("-"));
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a(sql);
    a.Procesar({});
    // Shared out, 4620 among six would leave 770 a row, less than the design's 1455. The design
    // height therefore wins, with a pitch of 1455 + 30 = 1485.
    EXPECT_EQ(DisenoTwips::geometria(a.Control<QWidget>(QStringLiteral("shaRectangulo"), 0)).height(), 1455);
    // The sixth row starts at 8055, below the frame's height of 5655: the rows run on instead of
    // shrinking.
    EXPECT_EQ(DisenoTwips::geometria(a.Control<QWidget>(QStringLiteral("lblEntidad"), 5)).top(), 630 + 5 * 1485);
    EXPECT_EQ(a.Texto(QStringLiteral("lblEntidad"), 5), QStringLiteral("Plural 6"));
}

TEST(F_IMPORTAR, TheGridsShowTheFieldsOfTheLayoutAndTheStoredRecords)
{
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a;
    // The first payer has an empty name, which Pagador pads to ten blanks, and the recipient's NIF
    // is "H".
    a.Procesar({Pagador(QStringLiteral("P1"), QString()), Pagador(QStringLiteral("P2")), Perceptor(QStringLiteral("H"))});
    forms::FlexGrid* r = a.Grid(0);
    forms::FlexGrid* h = a.Grid(1);
    // Payer: TIPO, NIF, NOMBRE shown; the columns beyond the last field hidden.
    EXPECT_EQ(r->textMatrix(0, 1), QStringLiteral("NIF"));
    EXPECT_NEAR(r->colWidth(0), 500, forms::TwipsPerPixel);  // the grid keeps whole pixels
    EXPECT_GT(r->colWidth(2), 600);
    EXPECT_EQ(r->colWidth(3), 0);
    // Alignment 1 is left and 7, used for the amount, is right.
    EXPECT_EQ(r->colAlignment(1), 1);
    // Recipient: the hidden field and the filler get no width; the amount is right-aligned.
    EXPECT_EQ(h->colWidth(1), 0);
    EXPECT_EQ(h->colWidth(3), 0);
    EXPECT_EQ(h->colAlignment(2), 7);
    // A column of no width still holds its text, so column numbers keep matching the order of the
    // fields.
    EXPECT_EQ(h->textMatrix(1, 1), QStringLiteral("H        "));
    // The first record took the blank row; a blank first field stays in its place.
    EXPECT_EQ(r->rows(), 3);
    EXPECT_EQ(r->textMatrix(1, 1), QStringLiteral("P1       "));
    EXPECT_EQ(r->textMatrix(1, 2), QString(10, u' '));
    EXPECT_EQ(r->textMatrix(2, 1), QStringLiteral("P2       "));
    EXPECT_EQ(h->rows(), 2);
}

TEST(F_IMPORTAR, APreviewGridHoldsAtMost500Records)
{
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a;
    QStringList lineas;
    // The NIFs run from N0 to N501, two records more than a grid takes.
    for (int i = 0; i < 502; ++i)
        lineas << Pagador(QStringLiteral("N%1").arg(i));
    F_IMPORTAR& frm = a.Procesar(lineas);
    // The heading row plus 500 records. The counters and the collected data are not limited and
    // reach 502.
    EXPECT_EQ(a.Grid(0)->rows(), 501);
    EXPECT_EQ(a.Fila(0), QStringLiteral("502/502/0/0"));
    EXPECT_EQ(frm.colDatos()->count(), 502);
}

TEST(F_IMPORTAR, FieldsHiddenByTheirViewerTypeOrAFailedListAreNotShown)
{
    // Neither shown nor given a manager: the answer depends on the field alone.
    F_IMPORTAR frm;
    const auto campo = [](const QString& visor) {
        auto c = rt::Collection::create();
        // Twelve empty entries put the viewer type in thirteenth place, where booCampoMostrable
        // looks for it.
        for (int i = 1; i <= 12; ++i)
            c->add(QString());
        c->add(visor);
        return c;
    };
    EXPECT_TRUE(frm.booCampoMostrable(campo(QString())));
    EXPECT_TRUE(frm.booCampoMostrable(campo(QStringLiteral("IMPORTACION"))));
    EXPECT_FALSE(frm.booCampoMostrable(campo(QStringLiteral("FILLER"))));
    EXPECT_FALSE(frm.booCampoMostrable(campo(QStringLiteral("IMPORTACION_OCULTO"))));
    // An empty collection has no thirteenth entry to read, and the field counts as not shown.
    EXPECT_FALSE(frm.booCampoMostrable(rt::Collection::create()));
}
