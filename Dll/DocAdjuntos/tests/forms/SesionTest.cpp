/*
 * Opens and closes the documents session and checks which global managers exist after each
 * outcome. The expectations show the order of creation: storage first, printing last, with a
 * failure leaving standing whatever was made before it. Message boxes are answered and counted
 * through m_cajas, so a test can also tell whether the user would have seen anything.
 */
#include "EntornoDocumentos.h"
#include "ClsProcesadorImpresion.h"
#include "TestApplication.h"
#include "clsGestorPantallas.h"

namespace {

using namespace PRINCIPAL;

class Sesion : public EntornoDocumentos {};

TEST_F(Sesion, OpensTheSixManagersOnTheDocumentsDatabase)
{
    ASSERT_TRUE(booInicializarSesion(false, "REQ", "C"));
    EXPECT_TRUE(goAlmacen && goMensajes && goPantallas && goObjetos && goConexiones && goImpresion);
    EXPECT_TRUE(goPantallas->Interfaces->contains("F_REQ_PERSONAS"));
    EXPECT_TRUE(goObjetos->Objetos->contains("CONTESTACION"));
    EXPECT_EQ(goImpresion->strDocumento(), "REQ");
    EXPECT_EQ(goImpresion->strCodigoAplicacion(), "DA07");
    EXPECT_FALSE(goImpresion->booDesarrollo());
    EXPECT_EQ(goMensajes->strMensaje("GRV", 1, "E"), "Nahitaezko datu bat falta da");
    EXPECT_TRUE(m_cajas->calls().empty());
    TerminarSesion();
    EXPECT_FALSE(goAlmacen || goMensajes || goPantallas || goObjetos || goConexiones || goImpresion);
}

TEST_F(Sesion, TheTestFlagMarksTheDocumentAsPrintedByADevelopmentBuild)
{
    ASSERT_TRUE(booInicializarSesion(true, "REC", "E"));
    EXPECT_TRUE(goImpresion->booDesarrollo());
}

TEST_F(Sesion, WithoutTheDatabaseNothingButTheStorageIsCreated)
{
    // With the database file gone the connection fails. The Cancel prepared next is the answer
    // that ends the retry loop of the "Base de Datos" box.
    ASSERT_TRUE(QFile::remove(m_carpeta.filePath("_DA/DA07.MDB")));
    m_cajas->answer(rt::vbCancel);
    EXPECT_FALSE(booInicializarSesion(false, "REQ", "C"));
    // The storage object exists before it tries to connect, so it outlives the failed opening
    // while the others are never reached.
    EXPECT_TRUE(goAlmacen);
    EXPECT_FALSE(goMensajes || goPantallas || goObjetos || goConexiones || goImpresion);
    EXPECT_EQ(m_cajas->titles(), QStringList({"Base de Datos"}));
}

TEST_F(Sesion, AFailedPrintStartFailsTheOpeningAfterTheOtherFive)
{
    // Without the _WMF folder only the print start fails. All six managers remain, so the caller
    // still has to close the session.
    ASSERT_TRUE(QDir(m_carpeta.filePath("_DA/_WMF")).removeRecursively());
    EXPECT_FALSE(booInicializarSesion(false, "REP", "C"));
    EXPECT_TRUE(goAlmacen && goMensajes && goPantallas && goObjetos && goConexiones && goImpresion);
    EXPECT_FALSE(m_cajas->calls().empty());
    TerminarSesion();
    EXPECT_FALSE(goImpresion || goAlmacen);
}

TEST_F(Sesion, OpeningTwiceReplacesEveryManager)
{
    ASSERT_TRUE(booInicializarSesion(false, "REQ", "C"));
    const auto almacen = goAlmacen;
    const auto pantallas = goPantallas;
    const auto impresion = goImpresion;
    ASSERT_TRUE(booInicializarSesion(false, "REC", "C"));
    EXPECT_NE(goAlmacen, almacen);
    EXPECT_NE(goPantallas, pantallas);
    EXPECT_NE(goImpresion, impresion);
    EXPECT_EQ(goImpresion->strDocumento(), "REC");
}

TEST_F(Sesion, ClosingWhatWasNeverOpenedShowsNothing)
{
    // The first call has no session to close, and the second shows that closing can be repeated.
    TerminarSesion();
    TerminarSesion();
    EXPECT_TRUE(m_cajas->calls().empty());
}

}  // namespace
