// The built program started as a process, as the main program starts it.
#include "EjecucionPrueba.h"

#include "clsMain.h"

#include <QFile>
#include <QFileInfo>

namespace {

using Proceso = EjecucionPrueba;

TEST_F(Proceso, ElProgramaEscribeLosErroresDejaLasCopiasYTerminaConError)
{
    // Copies left by an earlier run would satisfy the existence checks at the end, so they are
    // removed before the program starts.
    const QString carpeta = QFileInfo(QStringLiteral(KQM11007_EXE)).path();
    for (const char* copia : {"ZRAPAR.TXT", "ZRADAT.TXT", "ZRAERR.TXT"})
        QFile::remove(carpeta + "/" + copia);
    EscribirDatos(DeclaracionEjemplo(false));
    // A precondition on the fixture: without a space in parametros the test stops before the
    // program is run.
    ASSERT_TRUE(parametros.contains(u' '));

    QString salida;
    EXPECT_EQ(EjecutarPrograma(&salida), clsMain::ConErrores) << salida.toStdString();

    const auto r = LeerErrores();
    // Fatal on any other count, because r[0] to r[3] are indexed below and a shorter list would be
    // read past its end.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].codigo, "094");
    EXPECT_EQ(r[1].codigo, "125");
    EXPECT_EQ(r[1].correlativo, 1);
    EXPECT_EQ(r[2].codigo, "099");
    EXPECT_EQ(r[2].correlativo, 1);
    EXPECT_EQ(r[3].codigo, "210");
    EXPECT_EQ(r[3].referencia, "");
    for (const char* copia : {"ZRAPAR.TXT", "ZRADAT.TXT", "ZRAERR.TXT"})
        EXPECT_TRUE(QFile::exists(carpeta + "/" + copia)) << copia;
}

}  // namespace
