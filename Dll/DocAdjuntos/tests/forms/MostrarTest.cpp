/*
 * Checks how requirements, rectifications and appeals bring up their window, with a recorder in
 * place of the real one. Showing a document opens the environment, takes the next number from the
 * document's own table, hands document, persons, language and model to the window, runs it
 * modally, releases it and closes the environment. The recorder is gone by the time the call
 * returns, so it writes into a Visto owned by the fixture, which the tests then read. Database
 * changes have to be made before the document is shown.
 */
#include "EntornoDocumentos.h"
#include "IVentanaDocumentoAux.h"
#include "clsRecurso.h"
#include "clsRectificacion.h"
#include "clsRequerimiento.h"
#include "daoDatabase.h"
#include "daoEngine.h"

#include <QStringList>

namespace {

using namespace PRINCIPAL;

// What the document window was handed and whether the environment was open meanwhile.
struct Visto {
    QStringList pasos;
    // Starts at -1 to tell a window that was never initialized from the number 0, which a document
    // gets when its number query fails.
    std::int32_t lngSecuencia = -1;
    int contribuyente = -1, representante = -1;
    QString idioma, modelo;
    bool booEntornoAbierto = false;
};

// The document owns the window through the unique_ptr the factory returns, so the recorder keeps
// no results itself and only refers to the fixture's Visto.
struct VentanaGrabadora : IVentanaDocumentoAux {
    explicit VentanaGrabadora(Visto& p_visto) : visto(p_visto) {}
    // Noting the destruction as a step shows that the window is released before the call that
    // showed it returns.
    ~VentanaGrabadora() override { visto.pasos << "liberada"; }
    void Inicializar(clsDocumentoAdjunto& doc, const rt::CollectionPtr& con, const rt::CollectionPtr& rep,
                     const QString& idioma, const QString& modelo) override
    {
        visto.pasos << "Inicializar";
        visto.lngSecuencia = doc.lngSecuencia();
        visto.contribuyente = con->count();
        visto.representante = rep->count();
        visto.idioma = idioma;
        visto.modelo = modelo;
    }
    void MostrarModal() override
    {
        visto.pasos << "modal";
        // Read while the window is up, the only moment at which the tests can see the environment
        // open; afterwards they expect the globals to be empty.
        visto.booEntornoAbierto = goAlmacen && goImpresion && goPantallas;
    }
    Visto& visto;
};

class Mostrar : public EntornoDocumentos {
protected:
    void SetUp() override
    {
        EntornoDocumentos::SetUp();
        // The three document types share this factory. It captures the fixture, so TearDown has to
        // clear it from each of them before the fixture is gone.
        clsRequerimiento::gCrearVentana = [this] { return std::make_unique<VentanaGrabadora>(m_visto); };
        clsRectificacion::gCrearVentana = clsRequerimiento::gCrearVentana;
        clsRecurso::gCrearVentana = clsRequerimiento::gCrearVentana;
    }
    void TearDown() override
    {
        clsRequerimiento::gCrearVentana = nullptr;
        clsRectificacion::gCrearVentana = nullptr;
        clsRecurso::gCrearVentana = nullptr;
        EntornoDocumentos::TearDown();
    }
    // Works through a connection of its own and closes it before returning, so the change is in
    // place and the connection gone when the document opens its environment.
    void EjecutarEnCopia(const QString& p_strSQL)
    {
        auto db = dao::Engine::instance().openDatabase(strBaseDatos(), false, false);
        db->execute(p_strSQL);
        db->close();
    }
    Visto m_visto;
};

TEST_F(Mostrar, TheFirstDocumentGetsNumberOneAndTheWindowRunsInsideTheEnvironment)
{
    clsRequerimiento documento;
    documento.MostrarRequerimiento("Euskara", "110/111", false);
    // The exact list also rules out a second window or a repeated step.
    EXPECT_EQ(m_visto.pasos, QStringList({"Inicializar", "modal", "liberada"}));
    EXPECT_EQ(m_visto.lngSecuencia, 1);
    // The full language name is cut down to its one-letter code before it reaches the window.
    EXPECT_EQ(m_visto.idioma, "E");
    EXPECT_EQ(m_visto.modelo, "110/111");
    EXPECT_TRUE(m_visto.booEntornoAbierto);
    // No person was assigned, so both collections arrive empty, but they do arrive.
    EXPECT_EQ(m_visto.contribuyente, 0);
    EXPECT_EQ(m_visto.representante, 0);
    EXPECT_FALSE(goAlmacen || goImpresion);
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(Mostrar, TheNextNumberFollowsTheHighestStoredOne)
{
    EjecutarEnCopia("INSERT INTO RECTIFICACION (SECUENCIA, ORGANO) VALUES (41, 'Ogasuna')");
    clsRectificacion carta;
    // False as first argument assigns to the taxpayer; true, as in the appeal's test, to the
    // representative.
    carta.AsignarNIF(false, "12345678Z");
    carta.AsignarNombre(false, "Ane Etxeberria");
    carta.MostrarRectificacion("C", "110/111", true);
    EXPECT_EQ(m_visto.lngSecuencia, 42);
    // Two assigned values give a collection of 12: assigning any field creates the whole set, and
    // the rest stay blank.
    EXPECT_EQ(m_visto.contribuyente, 12);
    EXPECT_EQ(m_visto.representante, 0);
    EXPECT_EQ(rt::CStr(carta.colContribuyente()->item("NOM")), "Ane Etxeberria");
}

TEST_F(Mostrar, AFailingNumberQueryShowsTheDocumentWithNumberZero)
{
    EjecutarEnCopia("DROP TABLE REQUERIMIENTO");
    clsRequerimiento documento;
    documento.MostrarRequerimiento("C", "110/111", false);
    // Without its table the query gives no highest number, and the document falls back to 0
    // instead of stopping. The window still goes through its three steps.
    EXPECT_EQ(m_visto.lngSecuencia, 0);
    EXPECT_EQ(m_visto.pasos.size(), 3);
}

TEST_F(Mostrar, AnEnvironmentThatCannotOpenShowsNoWindow)
{
    ASSERT_TRUE(QFile::remove(m_carpeta.filePath("_DA/DA07.MDB")));
    // The answer is set beforehand, because the message box about the database comes up inside the
    // call below.
    m_cajas->answer(rt::vbCancel);
    clsRequerimiento documento;
    documento.MostrarRequerimiento("C", "110/111", false);
    // Not even "liberada" is recorded, so no window was created.
    EXPECT_TRUE(m_visto.pasos.isEmpty());
    EXPECT_EQ(m_cajas->titles(), QStringList({"Base de Datos"}));
    EXPECT_FALSE(goAlmacen);
}

TEST_F(Mostrar, WithoutItsWindowTheDocumentReportsItAndClosesTheEnvironment)
{
    clsRequerimiento::gCrearVentana = nullptr;
    clsRequerimiento documento;
    documento.MostrarRequerimiento("C", "110/111", false);
    EXPECT_EQ(m_cajas->titles(), QStringList({"Mostrar Requerimiento"}));
    // The missing window must not leave the environment open behind it.
    EXPECT_FALSE(goAlmacen || goImpresion);
}

TEST_F(Mostrar, TheAppealIsNumberedOverItsOwnTableAndGetsThePersonsHandedOver)
{
    clsRecurso recurso;
    recurso.MostrarRecurso("C", "110/111", false);
    EXPECT_EQ(m_visto.pasos, QStringList({"Inicializar", "modal", "liberada"}));
    EXPECT_EQ(m_visto.lngSecuencia, 1);
    EXPECT_TRUE(m_visto.booEntornoAbierto);
    EXPECT_EQ(m_visto.contribuyente, 0);
    EXPECT_EQ(m_visto.representante, 0);

    EjecutarEnCopia("INSERT INTO RECURSO (SECUENCIA, ORGANO) VALUES (9, 'Ogasuna')");
    EjecutarEnCopia("INSERT INTO REQUERIMIENTO (SECUENCIA, ORGANO) VALUES (30, 'Ogasuna')");
    // The steps would otherwise add up over both calls. Assigning to the member keeps the
    // recorder's reference valid, as the object stays the same.
    m_visto = {};
    clsRecurso otro;
    otro.AsignarNIF(true, "00000000T");
    otro.MostrarRecurso("E", "110/111", true);
    // 9 + 1 = 10: the 30 stored among the requirements has no influence on the appeals' numbers.
    EXPECT_EQ(m_visto.lngSecuencia, 10);
    EXPECT_EQ(m_visto.idioma, "E");
    EXPECT_EQ(m_visto.contribuyente, 0);
    EXPECT_EQ(m_visto.representante, 12);
    EXPECT_EQ(rt::CStr(otro.colRepresentante()->item("EMAIL")), "");
    EXPECT_FALSE(goAlmacen || goImpresion);
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(Mostrar, AnAppealWithoutItsNumberQueryOrWindowStillClosesTheEnvironment)
{
    EjecutarEnCopia("DROP TABLE RECURSO");
    clsRecurso recurso;
    recurso.MostrarRecurso("C", "110/111", false);
    EXPECT_EQ(m_visto.lngSecuencia, 0);
    EXPECT_EQ(m_visto.pasos.size(), 3);
    clsRecurso::gCrearVentana = nullptr;
    m_cajas->clear();
    recurso.MostrarRecurso("C", "110/111", false);
    // The table is still missing, so the number query can leave a message of its own first; only
    // the last title is compared.
    EXPECT_EQ(m_cajas->titles().last(), "Mostrar Recurso");
    EXPECT_FALSE(goAlmacen || goImpresion);
}

}  // namespace
