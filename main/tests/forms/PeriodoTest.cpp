/*
 * Runs the period dialog modally, for a new return and for the change of a stored one, and checks
 * its result fields, its boxes and the row in DECLARACION110. dialogo fills in the inputs, and
 * ejecutar plays scripted steps while exec blocks. Answers to boxes must be queued before that,
 * because the boxes come up inside a step. The result fields are read after exec returns, except
 * where a test needs the state between two presses.
 */
#include "PantallasDeclaracion.h"
#include "rtClock.h"

#include <QDateTime>

namespace {

class Periodo : public PantallasDeclaracion {
protected:
    // The dialog of a new return, or of the change of the given return.
    std::unique_ptr<F_PERIODO> dialogo(bool gran, std::int32_t contador = 0, const char* periodo = "")
    {
        // A counter of 0 means a new return. Otherwise the old period and exercise go in too, with
        // 2008 matching what declaracion stores; strPeriodo is thus both the old key going in and
        // the chosen code coming out.
        auto frm = std::make_unique<F_PERIODO>();
        frm->strNif = "12345678Z";
        frm->booGran_Empresa = gran;
        frm->strIdioma = "C";
        frm->booAlta = contador == 0;
        frm->lngContador = contador;
        if (contador != 0) {
            frm->strPeriodo = QString::fromLatin1(periodo);
            frm->lngEjercicio = 2008;
        }
        return frm;
    }
    // Shows the dialog modally and runs the steps on it; the boxes answered in order.
    static void ejecutar(F_PERIODO& frm, std::initializer_list<GuionDialogos::Paso> pasos)
    {
        // The script has to exist before exec, which does not return until a step closes the
        // dialog; a last step that leaves it open would hang the test.
        GuionDialogos guion(pasos);
        frm.exec();
        EXPECT_TRUE(guion.terminado());
    }
    QString fila(std::int32_t contador)
    {
        return valor(QString("SELECT EJERCICIO || '/' || PERIODO || '/' || MODELO FROM DECLARACION110 "
                             "WHERE CONTADOR = %1").arg(contador));
    }
};

QString elegido(QWidget* d, const char* combo) { return control<QComboBox>(d, combo)->currentText(); }

}  // namespace

// The month offered is the clock's own: 15 March 2008 gives Marzo and 31 December 2007 gives
// Abendua. The exercise does not follow the clock, since 2008 is the single entry in 2007 and 2011
// alike.
TEST_F(Periodo, UnaDeclaracionNuevaEmpiezaEnElMesAnteriorDelReloj)
{
    struct Caso {
        QDate hoy;
        const char* idioma;
        const char* periodo;
    } casos[] = {{QDate(2008, 3, 15), "C", "Marzo"}, {QDate(2011, 1, 2), "C", "Enero"}, {QDate(2007, 12, 31), "E", "Abendua"}};
    for (const Caso& c : casos) {
        // The clock is set before the dialog is built and lasts the whole iteration, so the form
        // sees this date whenever it reads it.
        rt::ScopedClock reloj(QDateTime(c.hoy, QTime(10, 0)));
        auto frm = dialogo(false);
        frm->strIdioma = c.idioma;
        QString periodo, ejercicio, titulo;
        int entradas = 0;
        ejecutar(*frm, {[&](QWidget* d) {
                     periodo = elegido(d, "CboPeriodo");
                     ejercicio = elegido(d, "CboEjercicio");
                     entradas = control<QComboBox>(d, "CboEjercicio")->count();
                     titulo = d->windowTitle();
                     pulsar(d, "Cmd", 1);
                 }});
        EXPECT_EQ(periodo, c.periodo) << c.hoy.toString().toStdString();
        EXPECT_EQ(ejercicio, "2008");
        EXPECT_EQ(entradas, 1);
        EXPECT_EQ(titulo, c.idioma[0] == 'C' ? "Periodo de la declaración" : "Aitorpenaren aldia");
        EXPECT_FALSE(frm->booAceptar);
        EXPECT_EQ(frm->lngEjercicio, 0);
        EXPECT_EQ(frm->strPeriodo, "");
    }
}

// A quarter for a large company and a month for a small one are questioned; No keeps
// the window open with the outputs cleared, Yes accepts. A new return writes nothing.
TEST_F(Periodo, LaPeriodicidadSeAvisaSegunElTamanoDelDeclarante)
{
    // The expected order numbers put the months first and the quarters after them: 2M is 2, 2T is
    // 12 + 2 = 14 and 4T is 12 + 4 = 16.
    struct Caso {
        bool gran;
        const char* periodo;
        int aviso;  // message "CLS" shown, 0 for none
        const char* codigo;
        int orden;
    } casos[] = {{true, "Segundo trimestre", 5, "2T", 14}, {false, "Febrero", 6, "2M", 2},
                 {true, "Febrero", 0, "2M", 2},            {false, "Cuarto trimestre", 0, "4T", 16}};
    for (const Caso& c : casos) {
        m_cajas->clear();
        auto frm = dialogo(c.gran);
        bool abiertoTrasNo = false;
        if (c.aviso) {
            // One answer for each press of Aceptar: the No meets the press made by elegirPeriodo,
            // the Yes the second press below.
            m_cajas->answer(rt::vbNo);
            m_cajas->answer(rt::vbYes);
        }
        ejecutar(*frm, {[&](QWidget* d) {
                     elegirPeriodo(d, c.periodo);
                     if (c.aviso) {
                         // This has to be read inside the step, because the second press fills the
                         // fields again before exec returns.
                         abiertoTrasNo = d->isVisible() && frm->booAceptar && frm->strPeriodo.isEmpty() &&
                                         frm->lngEjercicio == 0;
                         pulsar(d, "Cmd", 0);
                     }
                 }});
        EXPECT_EQ(frm->booAceptar, true) << c.periodo;
        EXPECT_EQ(frm->strPeriodo, c.codigo);
        EXPECT_EQ(frm->lngEjercicio, 2008);
        EXPECT_EQ(frm->lngOrden, c.orden);
        if (c.aviso) {
            EXPECT_TRUE(abiertoTrasNo) << c.periodo;
            ASSERT_EQ(m_cajas->calls().size(), 2u);
            EXPECT_EQ(m_cajas->calls()[0].prompt, RALVO_MAIN::strObtenerMensaje("CLS", c.aviso, "C"));
            EXPECT_EQ(m_cajas->calls()[0].style, rt::vbYesNo);
            EXPECT_EQ(m_cajas->calls()[0].title, "Periodo de la declaración");
        } else {
            EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
        }
    }
    EXPECT_EQ(filas("DECLARACION110"), 0);
}

// The change refused at the duplicate question writes nothing; accepted, the return
// takes the exercise, period and model of its new period, its full old key found.
TEST_F(Periodo, ElCambioPreguntaPorElDuplicadoYReescribeLaDeclaracion)
{
    const std::int32_t primera = declaracion("1T");
    // The 7 in PARTIDA01 marks this return, to show later that changing the period leaves its
    // amounts alone.
    const std::int32_t segunda = declaracion("2T", 7);
    auto frm = dialogo(false, segunda, "2T");
    QString preseleccion;
    m_cajas->answer(rt::vbNo);
    m_cajas->answer(rt::vbYes);
    ejecutar(*frm, {[&](QWidget* d) {
                 preseleccion = elegido(d, "CboPeriodo");
                 elegirPeriodo(d, "Primer trimestre");
                 // Checked between the two presses: the No has been given and the row must still
                 // hold its old period.
                 EXPECT_EQ(fila(segunda), "2008/2T/110");
                 pulsar(d, "Cmd", 0);
             }});
    EXPECT_EQ(preseleccion, "Segundo trimestre");
    EXPECT_EQ(m_cajas->prompts(), QStringList({RALVO_MAIN::strObtenerMensaje("CLS", 9, "C"),
                                               RALVO_MAIN::strObtenerMensaje("CLS", 9, "C")}));
    EXPECT_TRUE(frm->booAceptar);
    EXPECT_EQ(frm->strPeriodo, "1T");
    EXPECT_EQ(fila(segunda), "2008/1T/110");
    // After the Yes two returns share the same period, so the duplicate is a question to the user
    // and not a ban.
    EXPECT_EQ(fila(primera), "2008/1T/110");
    EXPECT_EQ(valor(QString("SELECT PARTIDA01 FROM DECLARACION110 WHERE CONTADOR = %1").arg(segunda)), "7");

    // Into a month: the model follows; the same period again asks nothing of itself.
    m_cajas->clear();
    // Marked as a large company so that choosing a month raises no question about periodicity. The
    // model goes from 110 for a quarter to 111 for a month.
    auto mensual = dialogo(true, segunda, "1T");
    ejecutar(*mensual, {[&](QWidget* d) { elegirPeriodo(d, "Diciembre"); }});
    EXPECT_EQ(fila(segunda), "2008/12M/111");
    // The return's own row already holds 12M, so this shows that it is not counted as its own
    // duplicate.
    auto igual = dialogo(true, segunda, "12M");
    ejecutar(*igual, {[&](QWidget* d) { pulsar(d, "Cmd", 0); }});
    EXPECT_TRUE(igual->booAceptar);
    EXPECT_EQ(igual->strPeriodo, "12M");
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// An old code the lists lack selects nothing, and accepting then is the click's
// failure box; a return removed meanwhile is told, and the window stays open.
TEST_F(Periodo, SinPeriodoElegidoOSinDeclaracionNoSeEscribeNada)
{
    const std::int32_t contador = declaracion("3T");
    // The stored code is 3T; the lower-case 3t matches no entry, so the combo stays at index -1.
    auto frm = dialogo(false, contador, "3t");
    ejecutar(*frm, {[&](QWidget* d) {
                 EXPECT_EQ(control<QComboBox>(d, "CboPeriodo")->currentIndex(), -1);
                 pulsar(d, "Cmd", 0);
                 EXPECT_TRUE(d->isVisible());
                 // The failed accept leaves the window open, so Cancel is needed for exec to
                 // return.
                 pulsar(d, "Cmd", 1);
             }});
    ASSERT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_EQ(m_cajas->calls()[0].title, "Cmd Click");
    EXPECT_FALSE(frm->booAceptar);
    EXPECT_EQ(fila(contador), "2008/3T/110");

    m_cajas->clear();
    // Just one return is stored, so the next counter has no row. A quarter for a small company
    // raises no periodicity question, which leaves message 10 as the only box.
    auto perdida = dialogo(false, contador + 1, "3T");
    bool abierto = false;
    ejecutar(*perdida, {[&](QWidget* d) {
                 elegirPeriodo(d, "Cuarto trimestre");
                 abierto = d->isVisible();
                 pulsar(d, "Cmd", 1);
             }});
    EXPECT_TRUE(abierto);
    EXPECT_EQ(m_cajas->prompts(), QStringList{RALVO_MAIN::strObtenerMensaje("CLS", 10, "C")});
    EXPECT_EQ(fila(contador), "2008/3T/110");
}
