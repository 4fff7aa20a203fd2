/*
 * Drives the suspension dialog of an appeal as a user would and judges it mainly by the RECURSO
 * row it leaves behind. The fixture opens the session, inserts the one row and gives its sequence
 * to the shared document, in that order. Each test then shows a dialog on that document, ticks
 * kinds, types an amount and presses a button. What was stored is read back with SQL, and the
 * messages are read from m_cajas, which is cleared wherever earlier messages would count again.
 */
#include "F_SOL_SUSPENSION.h"
#include "SeccionPrueba.h"
#include "clsRecurso.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace PRINCIPAL;

class Suspension : public SeccionPrueba {
protected:
    void SetUp() override
    {
        SeccionPrueba::SetUp();
        Abrir("REP");
        // The row starts with its other columns unset, so a test can tell "nothing stored" from
        // "stored with nothing ticked".
        Ejecutar("INSERT INTO RECURSO (SECUENCIA) VALUES (1)");
        m_doc.setLngSecuencia(1);
    }
    void Mostrar(F_SOL_SUSPENSION& p_w, const QString& p_strIdioma = "C")
    {
        p_w.Inicializar(m_doc, p_strIdioma, false);
        p_w.show();
        // Qt reports no focus widget while no window of the application is active, and several
        // tests type through the focus widget.
        QApplication::setActiveWindow(&p_w);
    }
    static void Marcar(F_SOL_SUSPENSION& p_w, std::initializer_list<int> p_casillas)
    {
        // All four boxes are set, not just the listed ones, so ticks loaded from an earlier save
        // are removed: {1, 3} leaves 0 and 2 unticked.
        for (int i = 0; i < 4; ++i)
            chk(p_w, i)->setChecked(std::find(p_casillas.begin(), p_casillas.end(), i) != p_casillas.end());
    }
    QString Guardado()
    {
        // In SQL a NULL operand makes the whole concatenation NULL, hence the IFNULL on each
        // column. An untouched row reads "|"; kinds 1 and 3 with 2500 read "NSNS|2500". There is
        // no WHERE, so the table must hold a single row.
        return Leer("SELECT IFNULL(DEPOSITO, '') || IFNULL(AVAL, '') || IFNULL(FIANZA, '') || IFNULL(SEGURO, '') || '|' "
                    "|| IFNULL(IMP_GARAN, '') FROM RECURSO");
    }

    clsRecurso m_doc;
};

TEST_F(Suspension, AKindTickedNeedsAnAmountEveryOtherRequestIsStored)
{
    // The cases share one row and run in order: the last, refused one must leave the "NNNN|300.75"
    // of the case before it. The rule works one way only, since an amount without a kind is
    // stored. The text "<sin cambios>" is never compared; a refusal is checked against the row
    // read beforehand.
    struct Caso {
        std::initializer_list<int> casillas;
        const char* importe;
        const char* caja;  // "" when stored
        const char* guardado;
    } casos[] = {
        {{}, "", "", "NNNN|"},
        {{0}, "0", "Ha marcado una garantía sin indicar su importe:\nImporte garantizado", "<sin cambios>"},
        {{1, 3}, "2500", "", "NSNS|2500"},
        {{}, "300,75", "", "NNNN|300.75"},
        {{2}, "cien", "El importe indicado no es un número:\nImporte garantizado", "<sin cambios>"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.importe);
        const QString antes = Guardado();
        m_cajas->clear();
        F_SOL_SUSPENSION w;
        Mostrar(w);
        Marcar(w, c.casillas);
        txt(w, 0)->Text(QString::fromUtf8(c.importe));
        w.cmd_Click(0);
        const bool booGuardado = *c.caja == 0;
        EXPECT_EQ(w.booAceptar, booGuardado);
        EXPECT_EQ(w.isVisible(), !booGuardado);
        EXPECT_EQ(Cajas(), QString::fromUtf8(c.caja));
        EXPECT_EQ(Guardado(), booGuardado ? QString::fromLatin1(c.guardado) : antes);
        if (!booGuardado) {
            EXPECT_TRUE(Enfocado(txt(w, 0)));
        }
    }
}

TEST_F(Suspension, AReopenedRequestShowsTheStoredKindsAndAmountInTheScreenFormat)
{
    {
        // This window is destroyed at the end of the block, so the checks below look at a new one
        // that had to load its values.
        F_SOL_SUSPENSION w;
        Mostrar(w);
        Marcar(w, {1, 3});
        txt(w, 0)->Text("1500,5");
        w.cmd_Click(0);
        ASSERT_TRUE(w.booAceptar) << Cajas().toStdString();
    }
    F_SOL_SUSPENSION w;
    Mostrar(w, "E");
    EXPECT_FALSE(chk(w, 0)->isChecked());
    EXPECT_TRUE(chk(w, 1)->isChecked());
    EXPECT_TRUE(chk(w, 3)->isChecked());
    EXPECT_EQ(txt(w, 0)->Text(), "1500,50");
    txt(w, 0)->Text("7");
    // The handler is called directly because the focus has not really moved; it turns "7" into
    // "7,00".
    w.txt_LostFocus(0);
    EXPECT_EQ(txt(w, 0)->Text(), "7,00");
    EXPECT_TRUE(m_cajas->calls().empty()) << Cajas().toStdString();
}

TEST_F(Suspension, CancelStoresNothingEnterMovesOnAndEscDoesNotClose)
{
    F_SOL_SUSPENSION w;
    Mostrar(w);
    txt(w, 0)->setFocus();
    QApplication::processEvents();
    QWidget* antes = QApplication::focusWidget();
    QTest::keyClick(antes, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_NE(QApplication::focusWidget(), antes);
    Marcar(w, {0});
    txt(w, 0)->Text("10");
    // Neither button is a cancel button: Esc keeps the dialog and its entries.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(chk(w, 0)->isChecked());
    // Enter on the focused Cancel button presses it.
    auto* cancelar = Control<QPushButton>(w, "cmd", 1);
    cancelar->setFocus();
    QTest::keyClick(cancelar, Qt::Key_Return);
    EXPECT_FALSE(w.booAceptar);
    EXPECT_FALSE(w.isVisible());
    // "|" proves that no save took place, since accepting even an empty dialog would have written
    // "NNNN|".
    EXPECT_EQ(Guardado(), "|");
}

TEST_F(Suspension, APastedAmountThatIsNoNumberStaysAsTypedWhenTheUserMovesOnAndIsRefused)
{
    // Letters never get in (a paste is filtered as typing is), but digits and commas can
    // still make a text that is no number.
    // The user leaves the box by Enter, by Tab, or by clicking Accept.
    for (const int tecla : {int(Qt::Key_Return), int(Qt::Key_Tab), 0}) {
        SCOPED_TRACE(tecla);
        m_cajas->clear();
        F_SOL_SUSPENSION w;
        Mostrar(w);
        Marcar(w, {0});
        txt(w, 0)->setFocus();
        // The text goes into the inner line edit that holds the focus, not through the wrapper's
        // Text, so the box handles it as user input.
        qobject_cast<QLineEdit*>(QApplication::focusWidget())->insert("1,2,3");
        if (tecla != 0) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla));
            EXPECT_EQ(txt(w, 0)->Text(), "1,2,3");
            EXPECT_TRUE(m_cajas->calls().empty()) << Cajas().toStdString();
        }
        QTest::mouseClick(Control<QPushButton>(w, "cmd", 0), Qt::LeftButton);
        EXPECT_FALSE(w.booAceptar);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(txt(w, 0)->Text(), "1,2,3");
        EXPECT_EQ(Cajas(), "El importe indicado no es un número:\nImporte garantizado");
        EXPECT_EQ(Guardado(), "|");
        // Once mended, leaving the box shows the amount in its format again.
        txt(w, 0)->setFocus();
        // setText replaces the whole content; another insert would only add to "1,2,3".
        qobject_cast<QLineEdit*>(QApplication::focusWidget())->setText("12,5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(txt(w, 0)->Text(), "12,50");
    }
}

TEST_F(Suspension, WithoutItsConnectionTheRequestIsNotStoredAndTheDialogStaysOpen)
{
    // The connection is removed and the session reopened, so the dialog works without it. The row
    // from SetUp has to outlive this, as the last check still reads "|".
    Ejecutar("DELETE FROM INTERFACES_BAS WHERE CONEXION = 'RECURSO_SOLICITUD'");
    PRINCIPAL::TerminarSesion();
    Abrir("REP");
    F_SOL_SUSPENSION w;
    Mostrar(w);
    // Loading the appeal reads through its connections too.
    EXPECT_EQ(m_cajas->titles(), QStringList({"Generar SQL"}));
    // The message from loading has the same title as the one expected from saving, so it must go
    // first or the second check would see two.
    m_cajas->clear();
    Marcar(w, {1});
    txt(w, 0)->Text("100");
    w.cmd_Click(0);
    EXPECT_FALSE(w.booAceptar);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(m_cajas->titles(), QStringList({"Generar SQL"}));
    EXPECT_TRUE(chk(w, 1)->isChecked());
    EXPECT_EQ(Guardado(), "|");
}

TEST_F(Suspension, TheScreenShowsEveryCaptionInBothLanguages)
{
    for (const char* idioma : {"C", "E"}) {
        F_SOL_SUSPENSION w;
        Mostrar(w, idioma);
        EXPECT_TRUE(Marcadores(w).isEmpty()) << Marcadores(w).join("|").toStdString();
        EXPECT_EQ(w.windowTitle(), *idioma == 'E' ? "Etendura-eskaera" : "Solicitud de suspensión");
        Capturar(w, QStringLiteral("F_SOL_SUSPENSION_") + idioma);
    }
    EXPECT_TRUE(m_cajas->calls().empty()) << Cajas().toStdString();
}

}  // namespace
