/*
 * Drives the text editor dialog through its real window, with key presses, clicks and the
 * clipboard. A test sets the dialog's public fields, shows it with an action that runs while the
 * window is up, and reads the accepted flag and the text once the showing has returned. Checks
 * inside the action therefore see the editor's content, and those after it see what the caller
 * gets back. The two differ: the editor holds bare line feeds and apostrophes, the returned text
 * CR LF pairs and double quotes.
 */
#include "F_ALEG_DOCU.h"
#include "DialogoPrueba.h"
#include "DisenoTwips.h"
#include "TabWalk.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QPlainTextEdit* memo(QWidget* w) { return DisenoTwips::buscar<QPlainTextEdit>(w, "txtMemo", 0); }
// Both buttons share one name and differ by index: 0 accepts, 1 cancels.
QPushButton* boton(QWidget* w, int i) { return DisenoTwips::buscar<QPushButton>(w, "cmd", i); }

// The recorder is declared before the dialog, so it is in place when the dialog is built and is
// destroyed after it.
class EditorTexto : public ::testing::Test {
protected:
    void mostrar(const std::function<void(QWidget*)>& p_Accion) { DialogoPrueba::mostrar(frm, p_Accion); }

    rt::ScopedMsgBoxRecorder cajas;
    F_ALEG_DOCU frm;
};

TEST_F(EditorTexto, AcceptReturnsTheTextWithCrLfAndDoubleQuotes)
{
    // The fields have to be set before the showing, which is when the window takes its captions
    // and text from them.
    frm.booAlegacion = true;
    frm.strIdioma = "C";
    frm.strTexto = "Primera\r\nde l'empresa";
    mostrar([&](QWidget* w) {
        DialogoPrueba::capturar(w, "F_ALEG_DOCU_C");
        EXPECT_EQ(w->windowTitle(), "Alegaciones");
        EXPECT_EQ(boton(w, 0)->text(), "&Aceptar");
        EXPECT_EQ(boton(w, 1)->text(), "&Cancelar");
        // The line break is already a bare line feed here, but the apostrophe is still as given:
        // quotes change only on the way out.
        EXPECT_EQ(memo(w)->toPlainText(), "Primera\nde l'empresa");
        memo(w)->setFocus();
        memo(w)->moveCursor(QTextCursor::End);
        QTest::keyClick(memo(w), Qt::Key_Return);
        QTest::keyClicks(memo(w), "it's");
        boton(w, 0)->click();
        // Accept itself must hide the window; otherwise the helper would close it by the close box
        // and hide the failure.
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_TRUE(frm.booAceptar);
    // Both apostrophes, the one given and the one typed, come back as double quotes, and both line
    // breaks as CR LF.
    EXPECT_EQ(frm.strTexto, "Primera\r\nde l\"empresa\r\nit\"s");
    EXPECT_TRUE(cajas->calls().empty());
}

// Tab and Shift+Tab leave the text for the next and previous button, typing no tab into it.
TEST_F(EditorTexto, TabAndShiftTabMoveOnAndTypeNoTab)
{
    frm.strTexto = "Primera";
    mostrar([&](QWidget* w) {
        memo(w)->setFocus(Qt::TabFocusReason);
        memo(w)->moveCursor(QTextCursor::End);
        QTest::keyClick(memo(w), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), boton(w, 0));
        // Qt reports Shift+Tab as the Backtab key, so that key is sent together with the modifier.
        QTest::keyClick(boton(w, 0), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), memo(w));
        // The order is a ring of text, Accept and Cancel, so going back from the text wraps round
        // to Cancel.
        QTest::keyClick(memo(w), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), boton(w, 1));
        EXPECT_EQ(forms::tabTraps(w).join(" ").toStdString(), "");
        boton(w, 0)->click();
    });
    EXPECT_TRUE(frm.booAceptar);
    // The unchanged text proves that no tab character went in, since the cursor stood inside the
    // text at both key presses.
    EXPECT_EQ(frm.strTexto, "Primera");
}

TEST_F(EditorTexto, CancelOrTheCloseBoxKeepTheTextGiven)
{
    frm.strTexto = "l'original";
    // The second pass clicks nothing, so the helper closes the window by its close box. The same
    // dialog object serves both passes, so the first must leave the text intact for the second.
    for (bool booCancelar : {true, false}) {
        mostrar([&](QWidget* w) {
            memo(w)->setPlainText("otro");
            if (booCancelar)
                boton(w, 1)->click();
        });
        EXPECT_FALSE(frm.booAceptar);
        // The apostrophe survives: the change of quotes belongs to accepting only.
        EXPECT_EQ(frm.strTexto, "l'original");
    }
}

TEST_F(EditorTexto, AnEmptyTextComesBackEmpty)
{
    mostrar([&](QWidget* w) { boton(w, 0)->click(); });
    EXPECT_TRUE(frm.booAceptar);
    EXPECT_EQ(frm.strTexto, "");
}

TEST_F(EditorTexto, CaptionsFollowTheTextAndTheLanguage)
{
    struct Caso {
        bool booAlegacion;
        const char* idioma;
        const char* titulo;
        const char* aceptar;
    };
    // The last case has an unknown language: only E gives the Basque captions, anything else the
    // Spanish ones.
    const Caso casos[] = {{true, "E", "Alegazioak", "&Onartu"},
                          {false, "E", "Agiria", "&Onartu"},
                          {false, "C", "Documentación", "&Aceptar"},
                          {true, "X", "Alegaciones", "&Aceptar"}};
    for (const Caso& c : casos) {
        frm.booAlegacion = c.booAlegacion;
        // The two flags are kept opposite, and set again on each pass because the dialog object is
        // reused and would keep the earlier values.
        frm.booDocumentacion = !c.booAlegacion;
        frm.strIdioma = c.idioma;
        mostrar([&](QWidget* w) {
            if (QString(c.idioma) == "E" && !c.booAlegacion)
                DialogoPrueba::capturar(w, "F_ALEG_DOCU_E");
            EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.titulo)) << c.idioma;
            EXPECT_EQ(boton(w, 0)->text(), c.aceptar);
            EXPECT_EQ(boton(w, 1)->text(), QString(c.idioma) == "E" ? "&Ezeztatu" : "&Cancelar");
        });
    }
}

TEST_F(EditorTexto, TypingStopsAtTheLimitCountingLineBreaksAsTwo)
{
    mostrar([&](QWidget* w) {
        // Three places are left. Return takes two of them, b takes the last, and c and d are
        // refused.
        memo(w)->setPlainText(QString(F_ALEG_DOCU::LongitudMaxima - 3, 'a'));
        memo(w)->setFocus();
        memo(w)->moveCursor(QTextCursor::End);
        QTest::keyClick(memo(w), Qt::Key_Return);
        QTest::keyClicks(memo(w), "bcd");
        EXPECT_EQ(memo(w)->toPlainText(), QString(F_ALEG_DOCU::LongitudMaxima - 3, 'a') + "\nb");
        boton(w, 0)->click();
    });
    // The returned text reaches the limit exactly, because the line break now really is two
    // characters.
    EXPECT_EQ(frm.strTexto.size(), F_ALEG_DOCU::LongitudMaxima);
}

// A NUL character typed or pasted never gets into the text: the rest of it does, with the
// cursor after what was pasted.
TEST_F(EditorTexto, ANulTypedOrPastedIsDropped)
{
    // Built from a character so that the string has length one; a literal holding just a NUL would
    // give an empty string.
    const QString strNulo(QChar(0));
    mostrar([&](QWidget* w) {
        memo(w)->setPlainText("ab");
        memo(w)->setFocus();
        memo(w)->moveCursor(QTextCursor::End);
        // Made by hand so that the event carries the NUL as its text, which is what would be
        // inserted.
        QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_At, Qt::ControlModifier, strNulo);
        QApplication::sendEvent(memo(w), &pulsada);
        QApplication::clipboard()->setText("c" + strNulo + "d" + strNulo + strNulo + "\ne");
        QTest::keyClick(memo(w), Qt::Key_V, Qt::ControlModifier);
        // The f must land after the e, which shows where the paste left the cursor.
        QTest::keyClicks(memo(w), "f");
        EXPECT_EQ(memo(w)->toPlainText(), "abcd\nef");
        boton(w, 0)->click();
    });
    EXPECT_EQ(frm.strTexto, "abcd\r\nef");
}

TEST_F(EditorTexto, AStoredTextOverTheLimitIsKeptWholeAndOnlyTypingIsRefused)
{
    // Bare line feeds count one character stored but two in the editor.
    const QString strDado = QString(F_ALEG_DOCU::LongitudMaxima - 10, 'a') + QString(20, '\n');
    frm.strTexto = strDado;
    mostrar([&](QWidget* w) {
        memo(w)->setFocus();
        memo(w)->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo(w), "b");
        EXPECT_EQ(memo(w)->toPlainText(), strDado);
        // Deleting is allowed while over the limit. It removes one break, which leaves the count
        // 28 over, so the c that follows is still refused.
        QTest::keyClick(memo(w), Qt::Key_Backspace);
        QTest::keyClicks(memo(w), "c");
        EXPECT_EQ(memo(w)->toPlainText(), strDado.left(strDado.size() - 1));
        boton(w, 0)->click();
    });
    EXPECT_TRUE(frm.booAceptar);
}

}  // namespace
