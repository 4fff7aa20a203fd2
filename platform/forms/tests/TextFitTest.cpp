/*
 * Builds windows with controls too small for their texts beside others that are large enough, and
 * compares the names that forms::unfitTexts reports with the expected list. The first test uses
 * fixed pixel sizes and covers many kinds of control; the second derives its heights from the
 * font's metrics, to test the limit within a few pixels. The font mapping is installed before any
 * widget is made, since the widths depend on it.
 */
#include "TextFit.h"

#include "ScreenFonts.h"
#include "TestApplication.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtMath>
#include <gtest/gtest.h>

namespace {

// Keeps the order of the findings and any repeats, so the comparisons check these too.
QStringList controls(const std::vector<forms::UnfitText>& unfit)
{
    QStringList names;
    for (const auto& t : unfit)
        names << t.control;
    return names;
}

// The window owns the new widget. Combo boxes and tables have no setText, so for them the call is
// left out at compile time and a text passed here would be ignored.
template <class T>
T* place(QWidget* window, const char* name, QRect r, const QString& text = {})
{
    auto* w = new T(window);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(r);
    if constexpr (!std::is_same_v<T, QComboBox> && !std::is_same_v<T, QTableWidget>)
        w->setText(text);
    return w;
}

TEST(TextFit, CutCaptionsHeadingsEntriesAndValuesAreFoundAndWholeOnesAreNot)
{
    forms::useInstalledScreenFonts();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Ventana"));
    window.resize(400, 300);
    window.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    place<QLabel>(&window, "lblCorta", {0, 0, 30, 20}, QStringLiteral("Entidad Sucursal"));
    place<QLabel>(&window, "lblBien", {0, 20, 200, 20}, QStringLiteral("Entidad"));
    place<QLabel>(&window, "lblBaja", {0, 40, 200, 5}, QStringLiteral("Entidad"));
    // It starts at 370 in a window 400 wide, so only 30 of its 200 pixels can show.
    place<QLabel>(&window, "lblFuera", {370, 60, 200, 20}, QStringLiteral("Destino"));
    // Far wider than its label, yet expected to go unreported.
    place<QLabel>(&window, "lblLarguisima", {0, 80, 100, 20}, QString(120, QLatin1Char('M')));
    auto* wrapped = place<QLabel>(&window, "lblVarias", {0, 100, 100, 60}, QStringLiteral("una dos tres cuatro"));
    wrapped->setWordWrap(true);
    place<QPushButton>(&window, "cmdCorto", {0, 160, 40, 25}, QStringLiteral("&Cambiar Forma de Pago"));
    // The button ends at 285 + 25 = 310, ten pixels below the window's bottom edge.
    place<QPushButton>(&window, "cmdSalir", {100, 285, 80, 25}, QStringLiteral("&Salir"));
    place<QCheckBox>(&window, "chkBien", {0, 190, 150, 20}, QStringLiteral("&Sí"));
    auto* combo = place<QComboBox>(&window, "cboCorto", {200, 0, 60, 22});
    // The current item is "No", which fits; the box is reported for the longer item, which is not
    // showing.
    combo->addItems({QStringLiteral("No"), QStringLiteral("Primer trimestre de 2008")});
    auto* grid = place<QTableWidget>(&window, "grdLista", {200, 40, 150, 100});
    grid->setColumnCount(2);
    grid->setHorizontalHeaderLabels({QStringLiteral("NIF"), QStringLiteral("Apellidos y nombre")});
    grid->setColumnWidth(0, 50);
    grid->setColumnWidth(1, 40);
    // The box is left empty: the callback given to unfitTexts supplies the widest value it has to
    // hold.
    auto* amount = place<QLineEdit>(&window, "txtImporte", {200, 150, 60, 20});
    place<QLineEdit>(&window, "txtOtro", {200, 180, 60, 20});
    auto* picture = place<QLabel>(&window, "imgSobre", {300, 250, 40, 40});
    QPixmap square(32, 32);
    square.fill(Qt::red);
    picture->setPixmap(square);
    // Scaled, the picture fills its whole 40 × 40 label and so meets lblPregunta between x 330 and
    // 340.
    picture->setScaledContents(true);
    place<QLabel>(&window, "lblPregunta", {330, 260, 60, 20}, QStringLiteral("¿Desea?"));
    auto* apart = place<QLabel>(&window, "imgAparte", {300, 200, 40, 40});
    apart->setPixmap(square.scaled(16, 16));
    // Unscaled in the top left corner, the picture covers only 300 to 316 across and 200 to 216
    // down. The caption at 320, 220 overlaps the label but not the picture, and is not reported.
    apart->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place<QLabel>(&window, "lblAparte", {320, 220, 60, 20}, QStringLiteral("Aparte"));
    window.show();

    // The empty text returned for any other box leaves it unreported.
    const auto unfit = forms::unfitTexts(&window, [&](const QLineEdit* box) {
        return box == amount ? QStringLiteral("99.999.999.999,99") : QString();
    });
    EXPECT_EQ(controls(unfit), (QStringList{"lblCorta", "lblBaja (height)", "lblFuera", "cmdCorto", "cmdSalir (cut)", "cboCorto",
                                            "grdLista column 1", "txtImporte",
                                            "lblPregunta (under imgSobre)"}))
        << forms::describe(unfit).toStdString();
}

}  // namespace

namespace {

// The height a text needs is that of its letters: a wrapped label sized for two lines of
// the mapped dialog font holds them, the leading above the first line not counted; a line
// taller than its label fits while the letters it draws stay within the label; a leader
// of dots after a caption is meant to run out of its label.
TEST(TextFit, LabelsHoldTheirLettersNotTheFontsBlankSpace)
{
    forms::useInstalledScreenFonts();
    QWidget window;
    window.resize(400, 300);
    const QFontMetricsF dialogo(QApplication::font());
    // Two lines have one leading between them: with ascent 12, descent 3 and leading 1 the height
    // is 31, not the 32 of two full line spacings.
    const int dosLineas = qCeil(2 * (dialogo.ascent() + dialogo.descent()) + dialogo.leading());
    auto* dos = place<QLabel>(&window, "lblDos", {0, 0, 180, dosLineas}, QStringLiteral("Campos por los que se ordenará la lista"));
    dos->setWordWrap(true);
    // The same text two pixels short of that height has to be reported.
    auto* baja = place<QLabel>(&window, "lblBaja", {0, 40, 180, dosLineas - 2}, dos->text());
    baja->setWordWrap(true);
    const QFont grande = forms::screenFont(QStringLiteral("Arial"), 18);
    // Four pixels less than the font's height: enough for "Orvanda", which has nothing below the
    // baseline, but not for the tails of "Pagoy".
    const int letras = QFontMetrics(grande).height() - 4;
    place<QLabel>(&window, "lblSinRabos", {0, 80, 300, letras}, QStringLiteral("Orvanda"))->setFont(grande);
    place<QLabel>(&window, "lblConRabos", {0, 120, 300, letras}, QStringLiteral("Pagoy"))->setFont(grande);
    auto* arriba = place<QLabel>(&window, "lblArriba", {0, 160, 300, letras}, QStringLiteral("Orvanda"));
    arriba->setFont(grande);
    arriba->setWordWrap(true);
    // Aligned to the top, the line loses its missing pixels at the bottom, where this word draws
    // nothing.
    arriba->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    place<QLabel>(&window, "lblPuntos", {0, 200, 120, 20}, QStringLiteral("Formato") + QStringLiteral(" .").repeated(100));
    window.show();

    const auto unfit = forms::unfitTexts(&window);
    EXPECT_EQ(controls(unfit), (QStringList{"lblBaja (height)", "lblConRabos (height)"})) << forms::describe(unfit).toStdString();
}

}  // namespace
