/*
 * Drives the progress manager together with its real window and checks what the user would see:
 * captions, texts, bar, figure, and the answers to the cancel question. Message boxes go to a
 * recorder that gives the answers queued beforehand and keeps each call's prompt, title and style.
 * The fixture makes a fresh manager and recorder for each test; the last test makes its own,
 * because it has to watch the manager being destroyed.
 */
#include "ScreenFonts.h"
#include "TestApplication.h"
#include "TextFit.h"
#include "clsGestorProgreso.h"
#include "frmProgreso.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using KQM07_Progress::frmProgreso;

namespace {

rt::Currency cur(double v) { return rt::Currency::fromDouble(v); }

class GestorProgreso : public ::testing::Test {
protected:
    // Declared before the manager, so it is created first and destroyed last, and still records a
    // box shown while the manager closes its window.
    rt::ScopedMsgBoxRecorder cajas;
    clsGestorProgreso progreso;
};

TEST_F(GestorProgreso, TheWindowAsItIsCreatedAndShown)
{
    frmProgreso* frm = progreso.frm();
    ASSERT_NE(frm, nullptr);
    // The window is measured in whole pixels of 15 twips: 349 * 15 = 5235 and 148 * 15 = 2220.
    EXPECT_EQ(frm->width() * 15, 5235);
    EXPECT_EQ(frm->height() * 15, 2220);
    EXPECT_EQ(frm->cmdCancelar()->text(), "&Ezeztatu");
    EXPECT_EQ(frm->strMensajeCancelacion, "¿Está Vd. seguro que desea cancelar el proceso?");
    EXPECT_FALSE(progreso.booCancelado());
    // A value of 0 hides the bar and its figure rather than showing "0%".
    progreso.setCurProgreso(cur(0));
    EXPECT_TRUE(frm->lblProgreso()->isHidden());
    EXPECT_TRUE(frm->lblPorcentajeProgreso()->isHidden());
    EXPECT_EQ(progreso.curProgreso(), cur(0));

    for (const char* idioma : {" c ", "C"}) {
        progreso.setStrIdioma(idioma);
        EXPECT_EQ(frm->cmdCancelar()->text(), "&Cancelar");
    }
    for (const char* idioma : {"E", ""}) {
        progreso.setStrIdioma(idioma);
        EXPECT_EQ(frm->cmdCancelar()->text(), "&Ezeztatu");
    }
    progreso.setStrTituloProceso("Orvanda - 2008");
    progreso.setStrProcesoEnCurso("Cargando la declaración");
    progreso.setStrProcesoGeneral("1 / 3");
    progreso.Mostrar();
    EXPECT_TRUE(frm->isVisible());
    EXPECT_EQ(frm->windowTitle(), "Orvanda - 2008");
    EXPECT_EQ(frm->lblProceso()->text(), "Cargando la declaración");
    EXPECT_EQ(frm->lblProcesoGeneral()->text(), "1 / 3");
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(GestorProgreso, EveryTextShowsWholeInEitherLanguage)
{
    // The fonts must be in place before any text is measured, since the check depends on their
    // widths.
    forms::useInstalledScreenFonts();
    for (const char* idioma : {"C", "E"}) {
        progreso.setStrIdioma(idioma);
        progreso.setStrTituloProceso("Orvanda - 2008");
        progreso.setStrProcesoEnCurso("Cargando la declaración");
        progreso.setStrProcesoGeneral("1 / 3");
        progreso.setCurProgreso(cur(50));
        progreso.Mostrar();
        // Lets the pending layout and paint events run before the labels are measured.
        QCoreApplication::processEvents();
        const auto cortados = forms::unfitTexts(progreso.frm());
        EXPECT_TRUE(cortados.empty()) << idioma << ": " << forms::describe(cortados).toStdString();
        // With the environment variable set, a picture of the window is saved for each language;
        // without it nothing is written.
        if (const QString captura = qEnvironmentVariable("KQ_CAPTURAS"); !captura.isEmpty())
            progreso.frm()->grab().save(QDir(captura).filePath(QStringLiteral("frmProgreso_%1.png").arg(idioma)));
    }
}

TEST_F(GestorProgreso, TheBarAndItsFigureFollowTheValue)
{
    frmProgreso* frm = progreso.frm();
    QLabel* barra = frm->lblProgreso();
    QLabel* cifra = frm->lblPorcentajeProgreso();
    progreso.setCurProgreso(cur(3));
    // 3% of the full 4995 twips is 149.85.
    EXPECT_EQ(frm->curAnchoBarra(), cur(149.85));
    EXPECT_EQ(cifra->text(), "3%");
    EXPECT_EQ(cifra->x(), barra->x());
    EXPECT_FALSE(barra->isHidden());
    progreso.setCurProgreso(cur(50));
    EXPECT_EQ(cifra->text(), "50%");
    // Half of the 2497.5 twip bar is its middle, and 15 twips make a pixel, hence the division by
    // 30. Rounding to whole pixels may shift the centre, so one pixel of difference is allowed.
    EXPECT_NEAR(cifra->x() + cifra->width() / 2.0, barra->x() + 2497.5 / 30, 1.0);
    EXPECT_EQ(progreso.curProgreso(), cur(50));
    progreso.setCurProgreso(cur(250));
    EXPECT_EQ(cifra->text(), "100%");
    EXPECT_EQ(frm->curAnchoBarra(), cur(4995));
    // The bar keeps 33.3 but the value reads back as a whole number, 33.
    progreso.setCurProgreso(cur(33.3));
    EXPECT_EQ(progreso.curProgreso(), cur(33));
    // A figure shown again takes the place and size it took the first time.
    progreso.setCurProgreso(cur(50));
    const QRect primera = cifra->geometry();
    progreso.setCurProgreso(cur(3));
    progreso.setCurProgreso(cur(50));
    EXPECT_EQ(cifra->geometry(), primera);
    EXPECT_EQ(cifra->size(), cifra->sizeHint());
}

// A figure shown again, also after the figure's font changed, takes the size that fits
// its text, as the first time.
TEST_F(GestorProgreso, AFigureShownAgainFitsItsText)
{
    QLabel* cifra = progreso.frm()->lblPorcentajeProgreso();
    // The reference is a new label with the same text and font, sized by Qt itself, so a size
    // remembered wrongly by the manager shows up as a difference.
    const auto ajustada = [&](const QString& texto) {
        QLabel muestra(texto);
        muestra.setFont(cifra->font());
        muestra.adjustSize();
        return muestra.size();
    };
    // The repeated values make the manager show figures it has already measured. The second round
    // runs with the font doubled, where a size kept from the first round would be too small.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        for (const double valor : {15.0, 100.0, 15.0, 7.0, 100.0}) {
            progreso.setCurProgreso(cur(valor));
            EXPECT_EQ(cifra->size(), ajustada(cifra->text())) << cifra->text().toStdString();
        }
        QFont mayor = cifra->font();
        mayor.setPointSizeF(mayor.pointSizeF() * 2);
        cifra->setFont(mayor);
    }
}

TEST_F(GestorProgreso, CancellingAsksAndTheUsersCloseIsToldApart)
{
    frmProgreso* frm = progreso.frm();
    progreso.setStrTituloProceso("Impresión");
    progreso.setStrMensajeCancelacion("¿Desea cancelar el proceso?");
    progreso.Mostrar();
    // The answer is queued before the click because click() runs the question to its end before it
    // returns.
    cajas->answer(rt::vbNo);
    frm->cmdCancelar()->click();
    EXPECT_FALSE(progreso.booCancelado());
    EXPECT_TRUE(frm->isVisible());
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, "¿Desea cancelar el proceso?");
    EXPECT_EQ(cajas->calls()[0].title, "Impresión");
    EXPECT_EQ(cajas->calls()[0].style, rt::vbYesNo | rt::vbQuestion);

    cajas->answer(rt::vbNo);
    frm->close();  // the system's close command
    EXPECT_TRUE(frm->isVisible());
    EXPECT_FALSE(progreso.booCancelado());

    cajas->answer(rt::vbYes);
    frm->cmdCancelar()->click();
    EXPECT_TRUE(progreso.booCancelado());
    // Confirming on the button sets the flag but leaves the window up; only the confirmed close
    // below hides it.
    EXPECT_TRUE(frm->isVisible());
    cajas->answer(rt::vbYes);
    frm->close();
    EXPECT_FALSE(frm->isVisible());
    // Two refusals and two confirmations: each attempt asked exactly once, even after the flag was
    // already set.
    EXPECT_EQ(cajas->calls().size(), 4u);
}

TEST(GestorProgresoCierre, TheProgramsCloseAsksNothing)
{
    rt::ScopedMsgBoxRecorder cajas;
    {
        // The inner block ends the manager's life while the recorder still lives, so a question
        // asked by its destructor would be counted.
        clsGestorProgreso progreso;
        progreso.Mostrar();
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
    }
    // Destroying the manager must also take back the hourglass pointer that Mostrar set for the
    // whole application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(cajas->calls().empty());
}

}  // namespace
