/*
 * Exercises the dialog that identifies the act appealed against: its kind, organ, number, amount,
 * concept, year and period. The fixture stores an empty appeal row first, and the tests change
 * that row with SQL before opening the dialog to set up what it should find. They then work the
 * controls, call the handlers directly and compare the controls or the row. Concept, year and
 * period are lists 0, 1 and 2, each reloaded when one above it changes. Where no stored year
 * settles the matter, the clock has to be fixed before the dialog is initialised.
 */
#include "F_IDENTIFICACION.h"
#include "SeccionPrueba.h"
#include "TabWalk.h"
#include "clsRecurso.h"

namespace {

using namespace PRINCIPAL;

const QString Concepto110 = "Retenciones e ingresos a cuenta - Modelo 110";
const QString Concepto111 = "Retenciones e ingresos a cuenta - Modelo 111";
// The whole list in its expected order. The first quarter is stored as 2, the second as 3 and the
// third as 4.
const QStringList Trimestres = {"Primer trimestre", "Segundo trimestre", "Tercer trimestre", "Cuarto trimestre"};

// Only the year counts, as the default year is taken from it.
QDateTime Dia(int p_intAnyo) { return QDateTime(QDate(p_intAnyo, 6, 15), QTime(10, 0)); }

class Identificacion : public SeccionPrueba {
protected:
    void SetUp() override
    {
        SeccionPrueba::SetUp();
        Abrir("REP");
        // The persons dialog has stored the appeal's row.
        Ejecutar("INSERT INTO RECURSO (SECUENCIA) VALUES (1)");
        // The same sequence as the row inserted above, so the dialog loads and updates that row.
        m_doc.setLngSecuencia(1);
        m_doc.setBooPrimeraVez(false);
        m_doc.booVariosModelos = true;
        m_doc.colConceptos->add(Concepto110);
        // Two concepts with different digits, so that a change of concept changes the model and
        // with it the lists.
        m_doc.colConceptos->add(Concepto111);
    }
    // The window is shown but not made active; tests that depend on the focus activate it
    // themselves.
    void Mostrar(F_IDENTIFICACION& p_w, const QString& p_strIdioma = "C", const QString& p_strModelo = "110/111")
    {
        p_w.Inicializar(m_doc, p_strIdioma, p_strModelo, false);
        p_w.show();
    }
    // Ticks exactly the act kinds given.
    static void Marcar(F_IDENTIFICACION& p_w, std::initializer_list<int> p_casillas)
    {
        // Boxes left out of the list are unticked too, so successive calls in one test do not add
        // up.
        for (int i = 0; i < 7; ++i)
            chk(p_w, i)->setChecked(std::find(p_casillas.begin(), p_casillas.end(), i) != p_casillas.end());
    }

    clsRecurso m_doc;
};

TEST_F(Identificacion, TheOrganHandedInFillsAnEmptyBoxAndLocksItAStoredOneStays)
{
    // The organ handed in decides the lock alone: the second case is locked although it shows the
    // stored organ. An organ of blanks counts as none, so the fourth stays editable.
    struct Caso {
        const char* organo;    // handed in by the main program
        const char* guardado;  // stored in the appeal
        const char* mostrado;
        bool editable;
    } casos[] = {
        {"Ogasuna", "", "Ogasuna", false},
        {"Ogasuna", "Tribunal Económico", "Tribunal Económico", false},
        {"", "", "", true},
        {"  ", "Diputación", "Diputación", true},
    };
    for (const Caso& c : casos) {
        // Written before the dialog is built, which reads the row when it is initialised.
        Ejecutar(QStringLiteral("UPDATE RECURSO SET ORGANO = '%1'").arg(QString::fromUtf8(c.guardado)));
        m_doc.strOrgano = QString::fromUtf8(c.organo);
        F_IDENTIFICACION w;
        Mostrar(w);
        EXPECT_EQ(txt(w, 0)->Text(), QString::fromUtf8(c.mostrado)) << c.organo << "/" << c.guardado;
        EXPECT_EQ(txt(w, 0)->Enabled(), c.editable) << c.organo << "/" << c.guardado;
    }
    EXPECT_TRUE(m_cajas->calls().empty()) << Cajas().toStdString();
}

TEST_F(Identificacion, TheYearIsTheStoredOneTheCurrentOneOrTheLatestAndThePeriodTheStoredOrTheFirst)
{
    // Model 130 gets one year with one kind of period, and model 140 one year with two, to cover
    // the shortest list and a mixed one.
    Ejecutar("INSERT INTO MOD_EJ_PER (MODELO, EJERCICIO, TIPO_PER) VALUES ('130', 2006, 'A')");
    Ejecutar("INSERT INTO MOD_EJ_PER (MODELO, EJERCICIO, TIPO_PER) VALUES ('140', 2007, 'A')");
    Ejecutar("INSERT INTO MOD_EJ_PER (MODELO, EJERCICIO, TIPO_PER) VALUES ('140', 2007, 'T')");
    // The stored year wins if it is offered, then the clock's, then the latest. Model 130 shows
    // the full fall: 2005 is not offered, nor is 2008, so 2006 is selected. A stored period 9 is a
    // month (January is 6), so among quarters it gives way to the first entry.
    struct Caso {
        const char* modelo;  // without several models, the model of the lists
        int reloj;
        const char* ejercicio;  // stored
        const char* periodo;    // stored ORDEN
        const char* anyo;       // selected
        QStringList periodos;
        const char* elegido;
    } casos[] = {
        {"", 2007, "0", "", "2007", Trimestres, "Primer trimestre"},
        {"", 2005, "0", "", "2005", Trimestres, "Primer trimestre"},    // the earliest year offered
        {"", 2012, "0", "", "2008", Trimestres, "Primer trimestre"},    // after the years: the latest
        {"", 2003, "0", "", "2008", Trimestres, "Primer trimestre"},    // before them: the latest too
        {"", 2007, "2006", "4", "2006", Trimestres, "Tercer trimestre"},  // the stored year and period
        {"", 2007, "2006", "9", "2006", Trimestres, "Primer trimestre"},  // a period of another kind
        {"130", 2008, "2005", "", "2006", {"Anual"}, "Anual"},          // one year, one period
        {"140", 2008, "0", "", "2007", QStringList{"Anual"} + Trimestres, "Anual"},  // two kinds, kind by kind
        {"999", 2008, "0", "", "<ninguna>", {}, "<ninguna>"},           // no row for the model
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + " " + std::to_string(c.reloj) + " " + c.ejercicio);
        // A year of 0 stands for none stored; the column is numeric, so the value goes in without
        // quotes.
        Ejecutar(QStringLiteral("UPDATE RECURSO SET CONCEPTO = '%1', EJERCICIO = %2, PERIODO = '%3'")
                     .arg(Concepto110, c.ejercicio, c.periodo));
        // An empty model in the case means several models, where the concept's digits, here 110,
        // choose the lists.
        m_doc.booVariosModelos = *c.modelo == 0;
        const rt::ScopedClock reloj(Dia(c.reloj));
        F_IDENTIFICACION w;
        Mostrar(w, "C", *c.modelo ? QString::fromLatin1(c.modelo) : QStringLiteral("110/111"));
        EXPECT_EQ(Elegida(cbo(w, 0)), Concepto110);
        EXPECT_EQ(Elegida(cbo(w, 1)), c.anyo);
        EXPECT_EQ(Entradas(cbo(w, 2)), c.periodos);
        EXPECT_EQ(Elegida(cbo(w, 2)), c.elegido);
        // With no entry selected there is no number to compare, as happens for model 999.
        if (cbo(w, 2)->currentIndex() >= 0) {
            EXPECT_EQ(w.strPeriodo(), QString::number(cbo(w, 2)->currentData().toInt()));
        }
    }
    EXPECT_TRUE(m_cajas->calls().empty()) << Cajas().toStdString();
}

TEST_F(Identificacion, ANewConceptReloadsYearsAndPeriodsANewYearOnlyThePeriods)
{
    // A year that only model 111 has, so that the reload of the years after a change of concept
    // can be seen.
    Ejecutar("INSERT INTO MOD_EJ_PER (MODELO, EJERCICIO, TIPO_PER) VALUES ('111', 2004, 'M')");
    const rt::ScopedClock reloj(Dia(2006));
    F_IDENTIFICACION w;
    Mostrar(w);
    EXPECT_EQ(Entradas(cbo(w, 0)), QStringList({Concepto110, Concepto111}));
    EXPECT_EQ(Entradas(cbo(w, 1)), QStringList({"2005", "2006", "2007", "2008"}));
    Elegir(cbo(w, 2), "Tercer trimestre");
    EXPECT_EQ(w.strPeriodo(), "4");

    // Another year keeps the quarter chosen.
    Elegir(cbo(w, 1), "2008");
    // The new year has the same kind of period, so the stored number 4 still finds its quarter
    // after the reload.
    EXPECT_EQ(w.strEjercicio(), "2008");
    EXPECT_EQ(Entradas(cbo(w, 2)), Trimestres);
    EXPECT_EQ(Elegida(cbo(w, 2)), "Tercer trimestre");

    // The monthly model keeps the year, and the first month replaces the quarter.
    Elegir(cbo(w, 0), Concepto111);
    EXPECT_EQ(w.strConcepto(), Concepto111);
    EXPECT_EQ(Entradas(cbo(w, 1)), QStringList({"2004", "2005", "2006", "2007", "2008"}));
    // The year survives the change of concept because the new model offers it too; the quarter has
    // no counterpart among the months and January takes its place.
    EXPECT_EQ(Elegida(cbo(w, 1)), "2008");
    EXPECT_EQ(cbo(w, 2)->count(), 12);
    EXPECT_EQ(Elegida(cbo(w, 2)), "Enero");
    EXPECT_EQ(w.strPeriodo(), "6");

    // Choosing the entry already chosen reloads nothing.
    Elegir(cbo(w, 2), "Marzo");
    Elegir(cbo(w, 1), "2008");
    EXPECT_EQ(Elegida(cbo(w, 2)), "Marzo");
    EXPECT_TRUE(m_cajas->calls().empty()) << Cajas().toStdString();
}

TEST_F(Identificacion, AStoredConceptWithTheDigitsOfAnOfferedOneSelectsThatConcept)
{
    // The text differs from any offered concept and has blanks around it; only the digits 111 link
    // them. The clock is left alone because the stored year is offered.
    Ejecutar("UPDATE RECURSO SET CONCEPTO = ' Modelo 111 ', EJERCICIO = 2006, PERIODO = '8'");
    F_IDENTIFICACION w;
    Mostrar(w);
    EXPECT_EQ(Elegida(cbo(w, 0)), Concepto111);
    // The dialog gives back the offered concept's full text, not the short one that was stored.
    EXPECT_EQ(w.strConcepto(), Concepto111);
    EXPECT_EQ(Elegida(cbo(w, 1)), "2006");
    EXPECT_EQ(Elegida(cbo(w, 2)), "Marzo");
    EXPECT_TRUE(m_cajas->calls().empty()) << Cajas().toStdString();
}

TEST_F(Identificacion, WithoutConceptsTheListsStayEmpty)
{
    // Undoes what the fixture added. With no concept there is no model to look up, so all three
    // lists stay empty, and no message is shown.
    m_doc.colConceptos->clear();
    F_IDENTIFICACION w;
    Mostrar(w);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cbo(w, i)->count(), 0) << i;
    EXPECT_TRUE(m_cajas->calls().empty()) << Cajas().toStdString();
}

TEST_F(Identificacion, OneActKindIsStoredAndShownAgainWhenTheDialogOpensOnTheSameAppeal)
{
    const rt::ScopedClock reloj(Dia(2007));
    m_doc.strOrgano = "Ogasuna";
    {
        F_IDENTIFICACION w;
        Mostrar(w);
        txt(w, 1)->Text("LIQ-2007/15");
        txt(w, 4)->Text("1234,5");
        // The handler is called directly, as a change of text in code moves no focus. It completes
        // the amount to two decimals.
        w.txt_LostFocus(4);
        EXPECT_EQ(txt(w, 4)->Text(), "1234,50");
        Elegir(cbo(w, 2), "Segundo trimestre");
        struct Caso {
            std::initializer_list<int> casillas;
            bool guardado;
        } casos[] = {{{}, false}, {{1, 3}, false}, {{2}, true}};
        // The accepted case has to come last, since it hides the window the refused ones keep
        // open: no kind and two kinds are refused, one is stored.
        for (const Caso& c : casos) {
            m_cajas->clear();
            Marcar(w, c.casillas);
            w.cmd_Click(0);
            EXPECT_EQ(w.booAceptar, c.guardado);
            EXPECT_EQ(w.isVisible(), !c.guardado);
            EXPECT_EQ(m_cajas->calls().size(), c.guardado ? 0u : 1u) << Cajas().toStdString();
            if (!c.guardado) {
                EXPECT_TRUE(Cajas().startsWith("Debe marcar un solo tipo de acto recurrido")) << Cajas().toStdString();
            }
        }
    }
    // The row starts with S for seizures, box 2, and N for box 1, which was ticked in the refused
    // try and must not linger. The second quarter is 3, and the amount typed with a comma is
    // stored as the number 1234.5.
    EXPECT_EQ(Leer("SELECT EMBARGOS || PROV_APRE || ORGANO || '|' || NUM_ACTO || '|' || CONCEPTO || '|' || "
                   "EJERCICIO || '|' || PERIODO || '|' || PER_DES || '|' || IMP_ACTO FROM RECURSO"),
              "SNOgasuna|LIQ-2007/15|" + Concepto110 + "|2007|3|Segundo trimestre|1234.5");

    // Another organ is handed in to show that the stored one prevails when the appeal is opened
    // again.
    m_doc.strOrgano = "Otro órgano";
    F_IDENTIFICACION w;
    Mostrar(w, "E");
    EXPECT_TRUE(chk(w, 2)->isChecked());
    EXPECT_FALSE(chk(w, 1)->isChecked());
    EXPECT_EQ(txt(w, 0)->Text(), "Ogasuna");
    EXPECT_EQ(txt(w, 1)->Text(), "LIQ-2007/15");
    EXPECT_EQ(txt(w, 4)->Text(), "1234,50");
    EXPECT_EQ(Elegida(cbo(w, 1)), "2007");
    // Stored from the Spanish dialog and found in the Basque one, so the selection rests on the
    // number 3 and not on the text.
    EXPECT_EQ(Elegida(cbo(w, 2)), "Bigarren hiruhilekoa");
    EXPECT_TRUE(m_cajas->calls().empty()) << Cajas().toStdString();
}

TEST_F(Identificacion, AnAmountThatIsNoNumberOrAMissingOrganKeepsTheDialogOpen)
{
    F_IDENTIFICACION w;
    Mostrar(w);
    // One kind is ticked so that the refusal can only come from the amount.
    Marcar(w, {0});
    txt(w, 0)->Text("Ogasuna");
    txt(w, 4)->Text("doce");
    w.cmd_Click(0);
    EXPECT_FALSE(w.booAceptar);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(m_cajas->titles(), QStringList({"Recurso de Reposición"}));
    EXPECT_EQ(Cajas(), "El importe indicado no es un número:\nImporte del acto");

    // Leaving another box keeps the amount as typed, and the refusal with it.
    m_cajas->clear();
    // The focus handler must leave a text it cannot read as a number alone, without complaint; the
    // refusal is left to Accept.
    w.txt_LostFocus(1);
    EXPECT_EQ(txt(w, 4)->Text(), "doce");
    EXPECT_TRUE(m_cajas->calls().empty()) << Cajas().toStdString();

    m_cajas->clear();
    // An empty amount is no error: the only message that follows is the one for the missing organ.
    txt(w, 4)->Text("");
    txt(w, 0)->Text("");
    w.cmd_Click(0);
    EXPECT_FALSE(w.booAceptar);
    EXPECT_EQ(Cajas(), "Falta un dato obligatorio:\nÓrgano que dictó el acto");
    // The fixture's row was inserted with its sequence alone, so unset columns are null and need
    // IFNULL to compare as empty.
    EXPECT_EQ(Leer("SELECT IFNULL(ORGANO, '') FROM RECURSO"), "");

    // Esc is no Cancel: the dialog stays.
    QApplication::setActiveWindow(&w);
    // The key goes to whichever widget has the focus, so the window must be active and a box
    // focused first, or there would be none to send it to.
    txt(w, 1)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());

    m_cajas->clear();
    w.cmd_Click(1);
    EXPECT_FALSE(w.booAceptar);
    EXPECT_FALSE(w.isVisible());
    // The list already had a concept selected, yet Cancel must leave the row without one.
    EXPECT_EQ(Leer("SELECT IFNULL(CONCEPTO, '') FROM RECURSO"), "");
    EXPECT_TRUE(m_cajas->calls().empty()) << Cajas().toStdString();
}

// Tab moves on from every control of the dialog, and Shift+Tab comes back.
TEST_F(Identificacion, TabMovesOnFromEveryControl)
{
    F_IDENTIFICACION w;
    Mostrar(w);
    w.activateWindow();
    // Asserted because the focus walk that follows means nothing in a window that is not active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Joined into one text so that a failure prints what was found.
    EXPECT_EQ(forms::tabTraps(&w).join(" ").toStdString(), "");
    EXPECT_TRUE(m_cajas->calls().empty()) << Cajas().toStdString();
}

TEST_F(Identificacion, TheScreenShowsEveryCaptionInBothLanguages)
{
    for (const char* idioma : {"C", "E"}) {
        m_doc.strOrgano = "Departamento de Hacienda y Finanzas de Orvanda";
        F_IDENTIFICACION w;
        Mostrar(w, idioma);
        // The entries still found are printed on failure, separated by bars.
        EXPECT_TRUE(Marcadores(w).isEmpty()) << Marcadores(w).join("|").toStdString();
        EXPECT_EQ(w.windowTitle(), *idioma == 'E' ? "Errekurritutako egintzaren identifikazioa"
                                                  : "Identificación del acto recurrido");
        Capturar(w, QStringLiteral("F_IDENTIFICACION_") + idioma);
    }
    EXPECT_TRUE(m_cajas->calls().empty()) << Cajas().toStdString();
}

}  // namespace
