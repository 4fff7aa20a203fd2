/*
 * Exercises the two header dialogs, of the requirement and of the rectification, against the test
 * database. Each fixture opens its kind of document and fills a document object with concepts, an
 * organ and sequence 1. The dialogs are shown without blocking, so a test picks entries and calls
 * the click handlers directly, then reads the stored row back with SQL. The lists form a cascade:
 * concept (0) decides the years (1), and both decide the periods (2). The clock must be fixed
 * before a dialog is initialised, because the year selected by default depends on it.
 */
#include "F_CAB_REC.h"
#include "F_CAB_REQ.h"
#include "SeccionPrueba.h"

namespace {

using namespace PRINCIPAL;

// The digits at the end pick the model when the document has several. In the built data 110 goes
// by quarters and 111 by months.
const QString Concepto110 = "Retenciones e ingresos a cuenta - Modelo 110";
const QString Concepto111 = "Retenciones e ingresos a cuenta - Modelo 111";

// Only the year matters to the expectations; the day and hour are arbitrary.
QDateTime Dia(int p_intAnyo) { return QDateTime(QDate(p_intAnyo, 3, 1), QTime(9, 0)); }

// Written as a template because both document classes have these members. The list is cleared
// first, so calling it again on the same document does not pile up concepts.
template <class Documento>
void Conceptos(Documento& p_doc, bool p_booVarios)
{
    p_doc.booVariosModelos = p_booVarios;
    p_doc.colConceptos->clear();
    p_doc.colConceptos->add(Concepto110);
    if (p_booVarios)
        p_doc.colConceptos->add(Concepto111);
    p_doc.strOrgano = "Departamento de Hacienda y Finanzas de Orvanda";
    // The rows the tests insert by hand use this same sequence, which is how they meet or collide
    // with the dialog's own.
    p_doc.setLngSecuencia(1);
}

class CabeceraRequerimiento : public SeccionPrueba {
protected:
    void SetUp() override
    {
        SeccionPrueba::SetUp();
        Abrir("REQ");
        Conceptos(m_doc, true);
    }
    // With p_booAlta true, accepting inserts a header; with false, the stored one is loaded and
    // accepting updates it. The window is made active because a focus check needs an active
    // window.
    void Mostrar(F_CAB_REQ& p_w, bool p_booAlta, const QString& p_strIdioma = "C", const QString& p_strModelo = "110/111")
    {
        p_w.Inicializar(m_doc, p_strIdioma, p_strModelo, p_booAlta);
        p_w.show();
        QApplication::setActiveWindow(&p_w);
    }
    clsRequerimiento m_doc;
};

TEST_F(CabeceraRequerimiento, TheCascadeOffersTheYearsAndPeriodsOfTheConceptsModel)
{
    // Gives model 110 a latest year with two kinds of period: one annual entry plus four quarters
    // make the five expected for 2009.
    Ejecutar("INSERT INTO MOD_EJ_PER (MODELO, EJERCICIO, TIPO_PER) VALUES ('110', 2009, 'A')");
    Ejecutar("INSERT INTO MOD_EJ_PER (MODELO, EJERCICIO, TIPO_PER) VALUES ('110', 2009, 'T')");
    // The clock's year is selected if the model has it; before the first year or after the last,
    // the latest is taken. So 2011 and 2001 both end at 2009.
    struct Caso {
        bool varios;         // several models: the model is the concept's digits
        const char* modelo;  // the model handed in
        int reloj;
        const char* anyo;
        int periodos;
        const char* periodo;
    } casos[] = {
        {true, "110/111", 2007, "2007", 4, "Primer trimestre"},
        {true, "110/111", 2005, "2005", 4, "Primer trimestre"},  // the earliest year
        {true, "110/111", 2011, "2009", 5, "Anual"},             // after the years; two kinds
        {true, "110/111", 2001, "2009", 5, "Anual"},
        {false, "110/111", 2007, "<ninguna>", 0, "<ninguna>"},  // MODELO = '110/111' has no row
        {false, "111", 2006, "2006", 12, "Enero"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + " " + std::to_string(c.reloj));
        Conceptos(m_doc, c.varios);
        const rt::ScopedClock reloj(Dia(c.reloj));
        // The recorder belongs to the fixture, so it is emptied on each pass to tie any message to
        // its own case.
        m_cajas->clear();
        F_CAB_REQ w;
        Mostrar(w, true, "C", c.modelo);
        EXPECT_EQ(Elegida(cbo(w, 0)), Concepto110);
        EXPECT_EQ(Elegida(cbo(w, 1)), c.anyo);
        EXPECT_EQ(cbo(w, 2)->count(), c.periodos);
        EXPECT_EQ(Elegida(cbo(w, 2)), c.periodo);
        // A header not stored yet: the organ handed in, locked.
        EXPECT_EQ(txt(w, 0)->Text(), m_doc.strOrgano);
        EXPECT_FALSE(txt(w, 0)->Enabled());
        EXPECT_TRUE(m_cajas->calls().empty()) << Cajas().toStdString();
    }
}

TEST_F(CabeceraRequerimiento, AStoredHeaderReopensWithItsConceptExerciseAndPeriod)
{
    const rt::ScopedClock reloj(Dia(2008));
    {
        F_CAB_REQ w;
        Mostrar(w, true);
        // Chosen from the top of the cascade down, since a new concept reloads the years and
        // periods below it.
        Elegir(cbo(w, 0), Concepto111);
        Elegir(cbo(w, 1), "2006");
        Elegir(cbo(w, 2), "Octubre");
        txt(w, 2)->Text("REQ 48/'08");
        // Leaving the number box must not disturb the period just chosen.
        w.txt_LostFocus(2);
        EXPECT_EQ(Elegida(cbo(w, 2)), "Octubre");
        w.cmd_Click(0);
        EXPECT_TRUE(w.booAceptar) << Cajas().toStdString();
        EXPECT_FALSE(w.isVisible());
    }
    // Months are numbered on from 6 for January, so October is stored as 6 + 9 = 15, along with
    // its text in the dialog's language.
    EXPECT_EQ(Leer("SELECT ORGANO || '|' || CONCEPTO || '|' || EJERCICIO || '|' || PERIODO || '|' || PER_DES || '|' "
                   "|| NUM_REQ FROM REQUERIMIENTO WHERE SECUENCIA = 1"),
              m_doc.strOrgano + "|" + Concepto111 + "|2006|15|Octubre|REQ 48/'08");

    // The stored organ stays although the document hands in another one.
    m_doc.strOrgano = "Otro";
    F_CAB_REQ w;
    Mostrar(w, false, "E");
    EXPECT_EQ(txt(w, 0)->Text(), "Departamento de Hacienda y Finanzas de Orvanda");
    EXPECT_EQ(txt(w, 2)->Text(), "REQ 48/'08");
    EXPECT_EQ(Elegida(cbo(w, 0)), Concepto111);
    EXPECT_EQ(Elegida(cbo(w, 1)), "2006");
    // The stored text says Octubre, yet the Basque entry is selected: the period is found by its
    // number 15, not by its description.
    EXPECT_EQ(Elegida(cbo(w, 2)), "Urria");
    EXPECT_EQ(w.strPeriodo(), "15");
    // An update of the stored header.
    Elegir(cbo(w, 2), "Azaroa");
    w.cmd_Click(0);
    EXPECT_TRUE(w.booAceptar) << Cajas().toStdString();
    // The update rewrites number and text together, so the description is now in Basque.
    EXPECT_EQ(Leer("SELECT PERIODO || PER_DES FROM REQUERIMIENTO"), "16Azaroa");
}

TEST_F(CabeceraRequerimiento, AMissingNumberOrAStoredHeaderInsertedAgainKeepsTheDialogOpen)
{
    F_CAB_REQ w;
    Mostrar(w, true);
    // Nothing was typed, so the required number is missing. The refusal names it, puts the focus
    // on its box and writes no row.
    w.cmd_Click(0);
    EXPECT_FALSE(w.booAceptar);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Cajas(), "Falta un dato obligatorio:\nNúmero de requerimiento");
    EXPECT_EQ(m_cajas->titles(), QStringList({"Contestación a Requerimiento"}));
    EXPECT_TRUE(Enfocado(txt(w, 2)));
    EXPECT_EQ(Leer("SELECT COUNT(*) FROM REQUERIMIENTO"), "0");

    // A row with the same sequence appears while the dialog is open as a new header, so the next
    // insert collides and must leave that row as it was.
    Ejecutar("INSERT INTO REQUERIMIENTO (SECUENCIA, NUM_REQ) VALUES (1, 'ANTERIOR')");
    m_cajas->clear();
    txt(w, 2)->Text("NUEVO");
    w.cmd_Click(0);
    EXPECT_FALSE(w.booAceptar);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(m_cajas->titles(), QStringList({"ZRA"}));
    EXPECT_EQ(Leer("SELECT NUM_REQ FROM REQUERIMIENTO"), "ANTERIOR");

    // Emptied so that the last check proves Cancel shows no message of its own.
    m_cajas->clear();
    w.cmd_Click(1);
    EXPECT_FALSE(w.booAceptar);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(CabeceraRequerimiento, TheScreenShowsEveryCaptionInBothLanguages)
{
    for (const char* idioma : {"C", "E"}) {
        F_CAB_REQ w;
        Mostrar(w, true, idioma);
        EXPECT_TRUE(Marcadores(w).isEmpty()) << Marcadores(w).join("|").toStdString();
        EXPECT_EQ(w.windowTitle(), *idioma == 'E' ? "Agindeiaren datuak" : "Datos del requerimiento");
        // The design height is 3000 twips, converted to pixels with the same factor as the forms.
        EXPECT_EQ(w.height(), 3000 / forms::TwipsPerPixel);
        Capturar(w, QStringLiteral("F_CAB_REQ_") + idioma);
    }
}

class CabeceraRectificacion : public SeccionPrueba {
protected:
    void SetUp() override
    {
        SeccionPrueba::SetUp();
        Abrir("REC");
        Conceptos(m_doc, true);
    }
    // The model is fixed at 110/111 here; a test that needs another one calls Inicializar itself.
    void Mostrar(F_CAB_REC& p_w, bool p_booAlta, const QString& p_strIdioma = "C")
    {
        p_w.Inicializar(m_doc, p_strIdioma, "110/111", p_booAlta);
        p_w.show();
        QApplication::setActiveWindow(&p_w);
    }
    clsRectificacion m_doc;
};

// The row stays the same and only its taxpayer changes. Once loading fails, the dialog falls back
// on the defaults: the organ handed in, the first concept, the clock's year and the first quarter,
// all without a message.
TEST_F(CabeceraRectificacion, StoredValuesShowOnlyWhenTheWholeLetterLoaded)
{
    const rt::ScopedClock reloj(Dia(2007));
    // Period 8 is March, two months on from January's 6.
    Ejecutar("INSERT INTO RECTIFICACION (SECUENCIA, ORGANO, CONCEPTO, EJERCICIO, PERIODO) "
             "VALUES (1, 'Tribunal', 'Retenciones e ingresos a cuenta - Modelo 111', 2005, '8')");
    struct Caso {
        const char* nif;  // a stored taxpayer whose person row is missing fails the load
        const char* organo;
        const char* concepto;
        const char* anyo;
        const char* periodo;
    } casos[] = {
        {"", "Tribunal", "Retenciones e ingresos a cuenta - Modelo 111", "2005", "Marzo"},
        {"12345678Z", "Departamento de Hacienda y Finanzas de Orvanda", "Retenciones e ingresos a cuenta - Modelo 110",
         "2007", "Primer trimestre"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nif);
        Ejecutar(QStringLiteral("UPDATE RECTIFICACION SET CON_NIF = '%1'").arg(c.nif));
        F_CAB_REC w;
        Mostrar(w, false);
        EXPECT_EQ(txt(w, 0)->Text(), QString::fromUtf8(c.organo));
        EXPECT_FALSE(txt(w, 0)->Enabled());
        EXPECT_EQ(Elegida(cbo(w, 0)), c.concepto);
        EXPECT_EQ(Elegida(cbo(w, 1)), c.anyo);
        EXPECT_EQ(Elegida(cbo(w, 2)), c.periodo);
    }
    EXPECT_TRUE(m_cajas->calls().empty()) << Cajas().toStdString();
}

TEST_F(CabeceraRectificacion, ANewLetterIsStoredOnceAndADuplicateInsertKeepsTheDialogOpen)
{
    const rt::ScopedClock reloj(Dia(2008));
    F_CAB_REC w;
    Mostrar(w, true);
    EXPECT_EQ(txt(w, 0)->Text(), m_doc.strOrgano);
    w.cmd_Click(0);
    EXPECT_TRUE(w.booAceptar) << Cajas().toStdString();
    // The first quarter is stored as 2.
    EXPECT_EQ(Leer("SELECT CONCEPTO || '|' || EJERCICIO || '|' || PERIODO FROM RECTIFICACION"),
              Concepto110 + "|2008|2");

    // A second dialog over the same document is again opened as new, so its insert meets the row
    // just stored. The message comes in that dialog's language.
    F_CAB_REC otra;
    Mostrar(otra, true, "E");
    otra.cmd_Click(0);
    EXPECT_FALSE(otra.booAceptar);
    EXPECT_TRUE(otra.isVisible());
    EXPECT_EQ(m_cajas->titles(), QStringList({"ZRA"}));
    EXPECT_EQ(Cajas(), "Zenbaki hori duen agiri bat badago. Itxi agiria eta sortu berriro.");
}

TEST_F(CabeceraRectificacion, AModelWithoutYearsLeavesTheListsEmptyAndTheHeaderUnstored)
{
    // With this off, the model handed in is used as it stands instead of the digits of the
    // concept, so 999 finds no years.
    m_doc.booVariosModelos = false;
    F_CAB_REC w;
    w.Inicializar(m_doc, "C", "999", true);
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_EQ(cbo(w, 1)->count(), 0);
    EXPECT_EQ(cbo(w, 2)->count(), 0);
    w.cmd_Click(0);
    EXPECT_FALSE(w.booAceptar);
    // Two messages are expected for a single click, and their order is part of the check.
    EXPECT_TRUE(w.isVisible());
    // The exercise held is no number; the header's rules then find it missing, on its list.
    EXPECT_EQ(m_cajas->titles(), QStringList({"PAN->MEM", "Escrito de Rectificación"}));
    EXPECT_TRUE(m_cajas->prompts().last().endsWith("Ejercicio"));
    EXPECT_TRUE(Enfocado(cbo(w, 1)));
    EXPECT_EQ(Leer("SELECT COUNT(*) FROM RECTIFICACION"), "0");
}

TEST_F(CabeceraRectificacion, TheScreenShowsEveryCaptionInBothLanguages)
{
    for (const char* idioma : {"C", "E"}) {
        F_CAB_REC w;
        Mostrar(w, true, idioma);
        EXPECT_TRUE(Marcadores(w).isEmpty()) << Marcadores(w).join("|").toStdString();
        EXPECT_EQ(w.windowTitle(), *idioma == 'E' ? "Zuzenketaren datuak" : "Datos de la rectificación");
        Capturar(w, QStringLiteral("F_CAB_REC_") + idioma);
    }
    // Opening the dialogs, even for a new letter, must show no message.
    EXPECT_TRUE(m_cajas->calls().empty()) << Cajas().toStdString();
}

}  // namespace
