/*
 * Tests the pick list of codes and descriptions, first as a window of its own and then through the
 * manager's modal call. The window takes its settings from public members, so each test fills them
 * before show(), then works the controls like a user and reads the result from the grid or from
 * booAceptar, strCodigo and strDescripcion. The helpers build the list and find the controls
 * inside the window. Widths set on the list and its columns are in twips, 15 to a pixel, while
 * Qt's sizes are in pixels.
 */
#include "F_LISTA.h"
#include "FlexGrid.h"
#include "clsGestorPantallas.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <array>
#include <functional>

namespace {
// Each triple becomes a record with the keys CODIGO, DES_CAS and DES_EUS, stored under "K_" and
// its code. The texts are copied into QStrings here, so pointers into temporaries are fine as
// arguments.
rt::CollectionPtr Lista(std::initializer_list<std::array<const char*, 3>> p_elementos)
{
    auto lista = rt::Collection::create();
    for (const auto& [codigo, cas, eus] : p_elementos) {
        auto elemento = rt::Collection::create();
        elemento->add(QString::fromUtf8(codigo), QStringLiteral("CODIGO"));
        elemento->add(QString::fromUtf8(cas), QStringLiteral("DES_CAS"));
        elemento->add(QString::fromUtf8(eus), QStringLiteral("DES_EUS"));
        lista->add(elemento, QStringLiteral("K_") + QString::fromUtf8(codigo));
    }
    return lista;
}

// The codes are out of order on purpose: sorted as text they would give 0, 10, 2, by value 0, 2,
// 10.
rt::CollectionPtr Secciones()
{
    return Lista({{"10", "Sección diez", "Hamargarren atala"},
                  {"2", "Actividades profesionales", "Lanbide-jarduerak"},
                  {"0", "Actividades agrarias", "Nekazaritza-jarduerak"}});
}

forms::FlexGrid* Rejilla(QWidget* p_Form) { return p_Form->findChild<forms::FlexGrid*>(QStringLiteral("grdLista")); }

// Several controls share an object name, so the index tells them apart. A widget without the
// property counts as index 0, and the result is null if none fits.
template <class W>
W* Elemento(QWidget* p_Form, const char* p_strNombre, int p_intIndice)
{
    for (W* w : p_Form->findChildren<W*>(QLatin1String(p_strNombre)))
        if (w->property("index").toInt() == p_intIndice)
            return w;
    return nullptr;
}

// Runs the step on the pick list once it is shown modally.
void CuandoSeMuestre(std::function<void(F_LISTA&)> p_Paso)
{
    // The timer fires only once an event loop runs, which is the one of the modal window. So this
    // must be called before the call that blocks, and the step has to close the window or that
    // call won't return.
    QTimer::singleShot(0, [p_Paso] {
        auto* lista = qobject_cast<F_LISTA*>(QApplication::activeModalWidget());
        ASSERT_NE(lista, nullptr);
        p_Paso(*lista);
    });
}
}  // namespace

TEST(F_LISTA, ShowsTheCodesAndDescriptionsInTheLanguage)
{
    F_LISTA lista;
    lista.strIdioma = QStringLiteral("E");
    // A blank caption gives way to the default text in the chosen language; the second one is used
    // as it is.
    lista.strDescripcionOption1 = QStringLiteral("   ");
    lista.strDescripcionOption2 = QStringLiteral("Izenaren arabera");
    lista.Lista = Secciones();
    lista.show();
    forms::FlexGrid* grid = Rejilla(&lista);
    ASSERT_EQ(grid->rows(), 3);
    // The rows keep the order of the list until an option is clicked, even though the first option
    // is already checked.
    EXPECT_EQ(grid->textMatrix(0, 0), "10");
    EXPECT_EQ(grid->textMatrix(1, 1), "Lanbide-jarduerak");
    EXPECT_NEAR(grid->colWidth(0), 1000, 15);  // to the nearest pixel
    EXPECT_NEAR(grid->colWidth(1), 3500, 15);  // short descriptions keep the least width
    EXPECT_EQ(lista.windowTitle(), " Orvanda");
    EXPECT_EQ(Elemento<QPushButton>(&lista, "cmd", 0)->text(), "&Onartu");
    EXPECT_EQ(Elemento<QRadioButton>(&lista, "opt", 0)->text(), "Ordenatu kodearen arabera");
    EXPECT_EQ(Elemento<QRadioButton>(&lista, "opt", 1)->text(), "Izenaren arabera");
    EXPECT_TRUE(Elemento<QRadioButton>(&lista, "opt", 0)->isChecked());
    // 5460 / 15 = 364 and 3540 / 15 = 236 pixels.
    EXPECT_EQ(lista.size(), QSize(364, 236));  // the designed 5460 by 3540 twips

    // By code: 0, 2, 10 (numbers by value); by description.
    Elemento<QRadioButton>(&lista, "opt", 0)->click();
    EXPECT_EQ(grid->textMatrix(0, 0), "0");
    EXPECT_EQ(grid->textMatrix(2, 0), "10");
    EXPECT_EQ(grid->rowSel(), 0);
    Elemento<QRadioButton>(&lista, "opt", 1)->click();
    EXPECT_EQ(grid->textMatrix(0, 1), "Hamargarren atala");

    // Accepting returns the row as it stands after sorting.
    grid->setRowSel(1);
    Elemento<QPushButton>(&lista, "cmd", 0)->click();
    EXPECT_TRUE(lista.booAceptar);
    EXPECT_EQ(lista.strCodigo, "2");
    EXPECT_EQ(lista.strDescripcion, "Lanbide-jarduerak");
}

// Tab in the grid goes on to the next control and Shift+Tab comes back to the grid.
TEST(F_LISTA, TabLeavesTheGridAndShiftTabComesBack)
{
    F_LISTA lista;
    lista.Lista = Secciones();
    lista.show();
    // Qt reports a focus widget only for the active window.
    QApplication::setActiveWindow(&lista);
    forms::FlexGrid* grid = Rejilla(&lista);
    grid->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grid, Qt::Key_Tab);
    QWidget* siguiente = QApplication::focusWidget();
    EXPECT_TRUE(siguiente && siguiente != grid && siguiente->window() == &lista);
    QTest::keyClick(siguiente, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), grid);
}

TEST(F_LISTA, AnEmptyListCanOnlyBeCancelled)
{
    F_LISTA lista;
    lista.Lista = rt::Collection::create();
    lista.booOrdenable = false;
    // 7500 twips are the 500 pixels expected below, measured with the window frame.
    lista.lngAncho = 7500;
    lista.show();
    EXPECT_FALSE(Elemento<QPushButton>(&lista, "cmd", 0)->isEnabled());
    EXPECT_FALSE(Rejilla(&lista)->isEnabled());
    EXPECT_FALSE(Elemento<QRadioButton>(&lista, "opt", 0)->isVisible());
    EXPECT_EQ(lista.frameGeometry().width(), 500);
    QTest::keyClick(&lista, Qt::Key_Escape);
    EXPECT_FALSE(lista.booAceptar);
    EXPECT_EQ(lista.strCodigo, "");
}

TEST(F_LISTA, TheWindowOpensWideEnoughForItsWidestDescriptionWithinTheScreen)
{
    const QString larga = QStringLiteral("Fabricación de productos metálicos, excepto maquinaria y equipo");
    F_LISTA lista;
    lista.Lista = Lista({{"1", larga.toUtf8().constData(), "Luzea"}});
    lista.show();
    forms::FlexGrid* grid = Rejilla(&lista);
    // The viewport's pixels are turned into twips to compare them with the column widths: both
    // columns must fit without scrolling sideways.
    EXPECT_GE(grid->viewport()->width() * 15, grid->colWidth(0) + grid->colWidth(1));
    EXPECT_GT(lista.width(), 5460 / 15);
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_NEAR(lista.frameGeometry().center().x(), pantalla.center().x(), 2);

    F_LISTA enorme;
    // 400 wide letters ask for more than the screen has, so here the screen sets the limit.
    enorme.Lista = Lista({{"1", QString(400, QLatin1Char('M')).toUtf8().constData(), "M"}});
    enorme.show();
    EXPECT_LE(enorme.frameGeometry().width(), pantalla.width());

    F_LISTA corta;
    corta.Lista = Secciones();
    corta.show();
    EXPECT_EQ(corta.width(), 5460 / 15);
}

TEST(F_LISTA, ALongDescriptionWidensItsColumnAndTheGridFollowsTheWindow)
{
    F_LISTA lista;
    lista.Lista = Lista({{"1", "Una descripción muy larga que no cabe en el ancho que la ventana da al principio",
                          "Deskribapen luzea"}});
    lista.show();
    forms::FlexGrid* grid = Rejilla(&lista);
    EXPECT_GT(grid->colWidth(1), 3500);
    const int ancho = grid->width();
    lista.resize(lista.width() + 100, lista.height() + 40);
    EXPECT_EQ(grid->width(), ancho + 100);
    // The button stands at 200 in the designed height and moves down with the lower edge, while
    // the grid takes up the extra width.
    EXPECT_EQ(Elemento<QPushButton>(&lista, "cmd", 1)->y(), 200 + 40);
}

TEST(ListaDescripciones, TheManagersPickListGivesTheChosenRow)
{
    rt::ScopedMsgBoxRecorder cajas;
    clsGestorPantallas pantallas;
    // Starting values that no row contains, so it shows that the call overwrites both, with the
    // chosen row or, on cancelling, with empty texts.
    QString codigo = QStringLiteral("antes");
    QString descripcion = QStringLiteral("antes");

    CuandoSeMuestre([](F_LISTA& lista) {
        EXPECT_EQ(lista.windowTitle(), " Orvanda");
        // Nothing has been sorted, so row 2 is the third record, code 0; the double click accepts
        // it.
        Rejilla(&lista)->setRowSel(2);
        emit Rejilla(&lista)->dblClick();
    });
    EXPECT_TRUE(pantallas.booDesplegarListaDescripciones(Secciones(), QStringLiteral("C"), codigo, descripcion,
                                                         QString(), 0, 0, true, QString(), QString()));
    EXPECT_EQ(codigo, "0");
    EXPECT_EQ(descripcion, "Actividades agrarias");

    // Cancelling returns false and clears the code and description left by the first call. The
    // title given is shown with a blank before it.
    CuandoSeMuestre([](F_LISTA& lista) {
        EXPECT_EQ(lista.windowTitle(), " Provincias");
        lista.reject();
    });
    EXPECT_FALSE(pantallas.booDesplegarListaDescripciones(Secciones(), QStringLiteral("C"), codigo, descripcion,
                                                          QStringLiteral("Provincias"), 0, 0, true, QString(),
                                                          QString()));
    EXPECT_EQ(codigo, "");
    EXPECT_EQ(descripcion, "");
    EXPECT_TRUE(cajas->calls().empty());
}
