// The error tree window opened by the tree's MostrarVentana: its nodes, pictures, printer
// list and printing, on recording printers and on the virtual printer "PDF".
#include "DialogosPrueba.h"
#include "ImagenesPresentacion.h"
#include "PdfPrueba.h"
#include "RecordingPrinterDirectory.h"
#include "clsArbolErrores.h"
#include "clsGesMSG.h"
#include "clsGrupoErrores.h"
#include "daoEngine.h"
#include "rtClock.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <functional>

using DialogosPrueba::control;

namespace {

// Builds the message store in memory, so these tests need no database. A code listed in faltan
// gets no entry, and looking it up then fails as it would with an incomplete table.
std::shared_ptr<clsGesMSG> mensajes(const QString& idioma = "C", const QStringList& faltan = {})
{
    auto objMensajes = std::make_shared<clsGesMSG>();
    objMensajes->strIdioma = idioma;
    const std::pair<const char*, const char*> textos[] = {
        {"M_LISTA_ERRORES", "Lista de errores"}, {"M_SALIR", "&Salir"},      {"M_CARGA_ERRORES", "Cargando errores"},
        {"M_CANCELAR", "&Cancelar"},              {"M_ESPERE", "Espere..."}, {"M_GENERANDO_INFORME", "Generando"}};
    for (const auto& [codigo, texto] : textos) {
        if (faltan.contains(codigo))
            continue;
        // Each code holds a small collection keyed by language. The "E" text is the "C" one plus "
        // (eu)", so a test can tell which language was used: mensajes("E") gives the listing the
        // heading "Lista de errores (eu)".
        auto par = rt::Collection::create();
        par->add(QString::fromUtf8(texto), "C");
        par->add(QString::fromUtf8(texto) + " (eu)", "E");
        objMensajes->colMensajes->add(par, codigo);
    }
    return objMensajes;
}

// Compares the drawn 16x16 pixels, as QIcon has no equality operator. The null check keeps a node
// without a picture from matching an icon that also draws nothing.
bool mismaImagen(const QIcon& a, const QIcon& b)
{
    return !a.isNull() && a.pixmap(16, 16).toImage() == b.pixmap(16, 16).toImage();
}

// Each test gets its own tree, box recorder and pair of recording printers. Members are destroyed
// in reverse order, so the tree goes first, while both recorders are still in place.
class ErrorTreeWindow : public ::testing::Test {
protected:
    // Shows the tree and runs the action on its window once the window is up (not while it
    // loads); returns whether a window was shown at all.
    bool mostrar(const std::function<void(QWidget*)>& accion, bool eliminar = true,
                 std::shared_ptr<clsGesMSG> objMensajes = mensajes())
    {
        bool visto = false;
        QTimer reloj;
        reloj.setInterval(5);
        // The call to MostrarVentana does not return until the window closes, so the action has to
        // run from a timer served by the window's own event loop. The timer polls because the
        // window may not be visible yet at the first ticks.
        QObject::connect(&reloj, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() != "F_ARBOL_ERRORES" || !w->isVisible() || visto)
                    continue;
                // Set before the action runs: an action that processes events lets the timer fire
                // again, and the same window would otherwise be handled twice.
                visto = true;
                // The pointer turns null if the action destroys the window. If the window is still
                // up, the exit button, "cmd" with index 4, is clicked so that MostrarVentana can
                // return. A failed ASSERT inside an action leaves just the lambda, so this closing
                // still happens.
                QPointer<QWidget> ventana = w;
                accion(w);
                if (ventana && ventana->isVisible())
                    control<QPushButton>(ventana, "cmd", 4)->click();
            }
        });
        reloj.start();
        arbol.MostrarVentana(objMensajes, eliminar);
        return visto;
    }

    static QTreeWidget* nodos(QWidget* ventana) { return control<QTreeWidget>(ventana, "Arbol"); }

    rt::ScopedMsgBoxRecorder boxes;
    // The order matters to the tests that choose by position: "Laser" is index 0 of the printer
    // list and "Oficina" index 1.
    printer::ScopedRecordingPrinters impresoras{{"Laser", "Oficina"}};
    clsArbolErrores arbol;
};

TEST_F(ErrorTreeWindow, AnEmptyTreeShowsNothingAndEmptyGroupsGiveAnEmptyWindow)
{
    EXPECT_FALSE(mostrar([](QWidget*) {}));

    // B hangs from A and neither has an error. Shown with eliminar true, both disappear from the
    // window and from colErrores, A included, since a subgroup without errors does not count as
    // content.
    arbol.AgregarGrupo("A", "A", "", true, "GRUPO");
    arbol.AgregarGrupo("B", "B", "A", true, "GRUPO");
    // Starts at -1 so that the 0 expected below can come only from an action that really ran.
    int cuantos = -1;
    EXPECT_TRUE(mostrar([&](QWidget* v) { cuantos = nodos(v)->topLevelItemCount(); }));
    EXPECT_EQ(cuantos, 0);
    EXPECT_EQ(arbol.colErrores->count(), 0);
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
}

TEST_F(ErrorTreeWindow, GroupsAndErrorsBecomeNodesWithTheirPictures)
{
    // The arguments are the text, the group's own key, the parent's key (empty for a top-level
    // group), whether the node starts expanded, and the kind that selects the picture.
    arbol.AgregarGrupo("J12345678 Urkiola", "K_1", "", true, "INFORMATIVO");
    // The arguments after the key are description, field and value, joined as "field: description
    // 'value'". Parts that are empty drop out together with their punctuation, so a field alone
    // gives "Nombre:" and a value alone "'solo valor'".
    arbol.booAgregarError("K_1", "Falta el dato", "NIF", "J1");
    arbol.booAgregarError("K_1", "", "Nombre", "");
    arbol.booAgregarError("K_1", "", "", "");  // nothing to show: no node
    arbol.booAgregarError("K_1", "", "", "solo valor");
    arbol.AgregarGrupo("Plegado", "K_2", "", false, "ERROR");
    arbol.booAgregarError("K_2", "Importe negativo", "", "");
    arbol.AgregarGrupo("Otro", "K_3", "", true, "GRUPO");
    arbol.booAgregarError("K_3", "e", "", "");
    // Added after K_2 and K_3, of no known kind: under K_1, after its errors, picture 2.
    arbol.AgregarGrupo("Subgrupo", "K_4", "K_1", true, "RARO");
    arbol.booAgregarError("K_4", "e4", "", "");
    // Forgets whatever was recorded while the tree was built, so the check after the window speaks
    // of the showing alone.
    boxes->clear();

    mostrar([&](QWidget* v) {
        EXPECT_EQ(v->windowTitle(), "Lista de errores");
        EXPECT_EQ(control<QPushButton>(v, "cmd", 4)->text(), "&Salir");
        QTreeWidget* t = nodos(v);
        ASSERT_EQ(t->topLevelItemCount(), 3);
        QTreeWidgetItem* raiz = t->topLevelItem(0);
        EXPECT_EQ(raiz->text(0), "J12345678 Urkiola");
        EXPECT_TRUE(raiz->isExpanded());
        EXPECT_TRUE(mismaImagen(raiz->icon(0), ImagenesPresentacion::Informativo()));
        // Three errors with something to show plus the subgroup K_4; the fully blank error has no
        // node.
        ASSERT_EQ(raiz->childCount(), 4);
        EXPECT_EQ(raiz->child(0)->text(0), "NIF: Falta el dato 'J1'");
        EXPECT_EQ(raiz->child(1)->text(0), "Nombre:");
        EXPECT_EQ(raiz->child(2)->text(0), "'solo valor'");
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(mismaImagen(raiz->child(i)->icon(0), ImagenesPresentacion::Error()));
        QTreeWidgetItem* sub = raiz->child(3);
        EXPECT_EQ(sub->text(0), "Subgrupo");
        EXPECT_TRUE(mismaImagen(sub->icon(0), ImagenesPresentacion::Grupo()));
        ASSERT_EQ(sub->childCount(), 1);
        QTreeWidgetItem* plegado = t->topLevelItem(1);
        EXPECT_FALSE(plegado->isExpanded());
        EXPECT_TRUE(mismaImagen(plegado->icon(0), ImagenesPresentacion::Error()));
        EXPECT_TRUE(mismaImagen(t->topLevelItem(2)->icon(0), ImagenesPresentacion::Grupo()));
        DialogosPrueba::capturar(v, "F_ARBOL_ERRORES");
    });
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
    // Showing neither empties the tree nor resets its count.
    EXPECT_EQ(arbol.colErrores->count(), 4);
    // The blank error counts although it has no node: four in K_1 and one each in K_2, K_3 and K_4
    // make 7. colErrores counts groups, hence its 4.
    EXPECT_EQ(arbol.lngNumErrores, 7);
}

TEST_F(ErrorTreeWindow, AtMost1000GroupsAreShown)
{
    // These groups have no errors, so the window is shown with eliminar false; with true they
    // would be removed and the limit never reached. Of the 1001, the one left out is the last
    // added, and no box announces it.
    for (int i = 1; i <= 1001; ++i)
        arbol.AgregarGrupo(QString("G%1").arg(i), QString("K_%1").arg(i), "", false, "INFORMATIVO");
    int cuantos = 0;
    QString ultimo;
    mostrar([&](QWidget* v) {
        cuantos = nodos(v)->topLevelItemCount();
        ultimo = nodos(v)->topLevelItem(cuantos - 1)->text(0);
    }, false);
    EXPECT_EQ(cuantos, 1000);
    EXPECT_EQ(ultimo, "G1000");
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(ErrorTreeWindow, AGroupWithoutItsParentGetsNoNodeAndEachOfItsStepsShowsABox)
{
    arbol.AgregarGrupo("Bien", "K_1", "", true, "INFORMATIVO");
    arbol.booAgregarError("K_1", "e1", "", "");
    // No group has the key "NADIE", so the node cannot be placed when the window loads. The load
    // goes on after each failed step, and "Bien" still appears.
    arbol.AgregarGrupo("Huérfano", "K_2", "NADIE", true, "ERROR");
    arbol.booAgregarError("K_2", "e2", "", "");
    arbol.booAgregarError("K_2", "e3", "", "");
    arbol.booAgregarError("K_2", "", "", "");
    boxes->clear();
    int cuantos = 0;
    mostrar([&](QWidget* v) { cuantos = nodos(v)->topLevelItemCount(); }, false);
    EXPECT_EQ(cuantos, 1);
    // The node, its expanded state, its picture and its two errors with a text.
    EXPECT_EQ(boxes->titles(), QStringList(5, "Form Load"));
    EXPECT_EQ(boxes->calls()[0].icon(), rt::vbInformation);
}

// The parameter pairs a language code with the expected window title and exit button text, in that
// order.
class ErrorTreeWindowDefinitions : public ErrorTreeWindow,
                                   public ::testing::WithParamInterface<std::pair<const char*, QStringList>> {};

TEST_P(ErrorTreeWindowDefinitions, TakesItsTextsFromTheProgramDatabase)
{
    // Unlike mensajes(), this reads the real table. The table name and the language are set before
    // booCargar, and a failed load ends the test at once.
    auto objMensajes = std::make_shared<clsGesMSG>();
    objMensajes->strTabla = "PRESENTACION_MENSAJES";
    objMensajes->strIdioma = GetParam().first;
    ASSERT_TRUE(objMensajes->booCargar(dao::Engine::instance().openDatabase(PROGRAM_DB, false, true)));
    arbol.AgregarGrupo("J12345678 Urkiola", "K_1", "", true, "INFORMATIVO");
    arbol.booAgregarError("K_1", "Falta el dato", "NIF", "");
    QStringList vistos;
    mostrar([&](QWidget* v) { vistos << v->windowTitle() << control<QPushButton>(v, "cmd", 4)->text(); }, true,
            objMensajes);
    EXPECT_EQ(vistos, GetParam().second);
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ErrorTreeWindowDefinitions,
                         ::testing::Values(std::pair<const char*, QStringList>{"C", {"Lista de errores", "&Salir"}},
                                           std::pair<const char*, QStringList>{"E", {"Akatsen zerrenda", "&Irten"}}));

TEST_F(ErrorTreeWindow, ThePrinterListSelectsTheCurrentPrinterAndIsEmptyWithoutPrinters)
{
    arbol.AgregarGrupo("G", "K_1", "", true, "GRUPO");
    arbol.booAgregarError("K_1", "e", "", "");
    // The name is given with spaces around it and in capitals, yet it finds "Oficina", and the
    // list shows the printer's own spelling.
    printer::setCurrentPrinter(printer::openPrinter(" OFICINA "));
    mostrar([&](QWidget* v) {
        auto* cbo = control<QComboBox>(v, "cboImpresoras");
        ASSERT_EQ(cbo->count(), 2);
        EXPECT_EQ(cbo->currentText(), "Oficina");
        EXPECT_TRUE(control<QPushButton>(v, "cmdImprimir")->isEnabled());
    });

    // Replaces the fixture's printers with none until the test ends. The same tree is then shown a
    // second time.
    printer::ScopedRecordingPrinters ninguna({});
    mostrar([&](QWidget* v) {
        EXPECT_EQ(control<QComboBox>(v, "cboImpresoras")->count(), 0);
        EXPECT_FALSE(control<QPushButton>(v, "cmdImprimir")->isEnabled());
        // Clicking a disabled button does nothing in Qt, so no printing is tried and no box may
        // appear.
        control<QPushButton>(v, "cmdImprimir")->click();
    });
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
}

TEST_F(ErrorTreeWindow, AMissingCaptionTextGivesTheMessageBoxAndAnEmptyCaption)
{
    arbol.AgregarGrupo("G", "K_1", "", true, "GRUPO");
    arbol.booAgregarError("K_1", "e", "", "");
    // A starting text that no caption has, so an empty title proves that the window was seen. The
    // missing text costs one box and does not stop the load.
    QString titulo = "<sin ver>";
    mostrar([&](QWidget* v) { titulo = v->windowTitle(); }, false, mensajes("C", {"M_LISTA_ERRORES"}));
    EXPECT_EQ(titulo, "");
    EXPECT_EQ(boxes->prompts(), QStringList{"No se pudo encontrar el mensaje 'M_LISTA_ERRORES' en el idioma 'C'."});
}

TEST_F(ErrorTreeWindow, PrintsTheListingOnThePrinterChosenWhichStaysCurrent)
{
    // Freezes the clock, as the listing's header carries the date and time and is compared
    // literally.
    rt::ScopedClock reloj(QDateTime(QDate(2008, 12, 26), QTime(17, 30, 0)));
    arbol.strModelo("111");
    arbol.AgregarGrupo("J12345678 Urkiola", "K_1", "", true, "INFORMATIVO");
    arbol.booAgregarError("K_1", "Falta el dato", "NIF", "");
    arbol.AgregarGrupo("B12345674 Garai", "K_2", "", true, "INFORMATIVO");
    arbol.booAgregarError("K_2", "Importe negativo", "PARTIDA39", "-5");
    // Set to landscape on purpose: the portrait found in each recorded text must then come from
    // the printing itself.
    impresoras.printer("Oficina")->setOrientation(printer::Landscape);
    mostrar([&](QWidget* v) {
        control<QComboBox>(v, "cboImpresoras")->setCurrentIndex(1);
        control<QPushButton>(v, "cmdImprimir")->click();
        EXPECT_TRUE(v->isVisible());  // the window stays open
    }, true, mensajes("E"));
    const auto oficina = impresoras.printer("Oficina");
    EXPECT_EQ(&printer::currentPrinter(), oficina.get());
    EXPECT_TRUE(impresoras.printer("Laser")->texts().empty());
    QStringList textos;
    for (const auto& t : oficina->texts()) {
        textos << t.text;
        EXPECT_EQ(t.orientation, printer::Portrait);
    }
    // Eight header lines, then five of body: two group lines, their two errors and a blank line
    // between the groups.
    ASSERT_EQ(textos.size(), 8 + 5);
    EXPECT_EQ(textos[2], rt::Space(90) + "  Data 26/12/2008");
    // The hour starts in the same column as the date, page and model lines: 5 spaces, the title
    // padded to 70 and 15 more spaces add up to 90.
    EXPECT_EQ(textos[3], rt::Space(5) + QString("Lista de errores (eu)").leftJustified(70) + rt::Space(15) + " Ordua 17:30:00");
    EXPECT_EQ(textos[4], rt::Space(90) + " Orria 1/1");
    EXPECT_EQ(textos[5], rt::Space(90) + "Eredua 111");
    EXPECT_EQ(textos.mid(8), QStringList({"J12345678 Urkiola", "  NIF: Falta el dato", " ", "B12345674 Garai",
                                          "  PARTIDA39: Importe negativo '-5'"}));
    EXPECT_EQ(oficina->documentsEnded(), 1);
}

TEST_F(ErrorTreeWindow, ResizingKeepsTheControlsAtTheirDistancesFromTheEdges)
{
    arbol.AgregarGrupo("G", "K_1", "", true, "GRUPO");
    arbol.booAgregarError("K_1", "e", "", "");
    mostrar([&](QWidget* v) {
        // The window grows by 40 by 20 pixels, and the expected values are in twips, at 15 to the
        // pixel: 600 and 300. The tree takes both as size, the buttons only move, and the printer
        // list widens and moves down.
        v->setFixedSize(v->width() + 40, v->height() + 20);
        QCoreApplication::processEvents();
        EXPECT_EQ(DisenoTwips::geometria(nodos(v)), QRect(150, 240, 8205 + 600, 5235 + 300));
        EXPECT_EQ(DisenoTwips::geometria(control<QWidget>(v, "cmd", 4)), QRect(7470 + 600, 6060 + 300, 1125, 465));
        EXPECT_EQ(DisenoTwips::geometria(control<QWidget>(v, "cmdImprimir")), QRect(7920 + 600, 5520 + 300, 435, 345));
        EXPECT_EQ(DisenoTwips::geometria(control<QWidget>(v, "cboImpresoras")), QRect(150, 5550 + 300, 7695 + 600, 315));
    });
}

TEST_F(ErrorTreeWindow, TheListingOnThePdfPrinterReadsBackWithItsHeaderPagesAndWrappedLines)
{
    if (!PdfPrueba::hayPdftotext())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    PdfPrueba::ImpresoraPdf pdf;
    rt::ScopedClock reloj(QDateTime(QDate(2008, 12, 26), QTime(17, 30, 0)));
    arbol.strModelo("110");
    // Long enough to need a second printed line, but not a third.
    const QString descripcion =
        "El importe de las retenciones no coincide con el resultado de aplicar el tipo a la base de las "
        "percepciones dinerarias declaradas en la partida correspondiente";
    for (int i = 1; i <= 30; ++i) {
        const QString clave = QString("K_%1").arg(i);
        arbol.AgregarGrupo(QString("J%1 Declarante %2").arg(10000000 + i).arg(i), clave, "", true, "INFORMATIVO");
        arbol.booAgregarError(clave, descripcion, "PARTIDA05", "");
        arbol.booAgregarError(clave, "Falta el dato", "NIF", "");
    }
    QString fichero;
    mostrar([&](QWidget* v) {
        control<QPushButton>(v, "cmdImprimir")->click();
        fichero = printer::currentPrinter().outputFile();
        // Courier New prints in its metric twin and reads back under its own name.
        EXPECT_EQ(printer::currentPrinter().fontName(), "Courier New");
    });
    ASSERT_FALSE(fichero.isEmpty());
    const QString texto = PdfPrueba::texto(fichero);
    // The tool ends each page with a form feed; skipping empty parts avoids a false page after the
    // last one.
    const QStringList paginas = texto.split(u'\f', Qt::SkipEmptyParts);
    // 30 groups of a group line, a wrapped error and a short one, a blank between groups: 149 lines.
    ASSERT_GE(paginas.size(), 2) << texto.toStdString();
    for (const char* etiqueta : {"Fecha 26/12/2008", "Hora 17:30:00", "Modelo 110", "Lista de errores"})
        EXPECT_TRUE(paginas[0].contains(QString::fromUtf8(etiqueta))) << etiqueta << "\n" << texto.toStdString();
    EXPECT_TRUE(paginas[0].contains(QString::fromUtf8("Página 1/2"))) << texto.toStdString();
    EXPECT_TRUE(paginas[1].contains(QString::fromUtf8("Página 2/2"))) << texto.toStdString();
    // The wrapped error continues under the text after "PARTIDA05: ".
    const QString primera = "  PARTIDA05: " + descripcion.left(rt::InStrRev(descripcion.left(97), " ") - 1);
    // The prefix "  PARTIDA05: " takes 13 columns, leaving 97 of 110 for the description. The last
    // space within those 97 characters is the 95th, so the first line keeps 94 and ends in "de
    // las". The next one starts with "percepciones" behind 13 spaces.
    EXPECT_TRUE(texto.contains(primera)) << texto.toStdString();
    EXPECT_TRUE(texto.contains("\n" + rt::Space(13) + "percepciones")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("J10000030 Declarante 30"));
}

}  // namespace
