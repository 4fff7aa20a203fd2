// The built program leaves the barcode payload of a printed return beside itself.
#include "EjecucionPrueba.h"

#include "rtCodePage.h"

#include <QFile>
#include <QFileInfo>

namespace {

using ProcesoPDF = EjecucionPrueba;

// The program runs as a real process, so its result is judged by the file it leaves in the folder
// of its executable.
TEST_F(ProcesoPDF, ElProgramaDejaElRegistroPDF110JuntoASi)
{
    const QString carpeta = QFileInfo(QStringLiteral(KQM11007_EXE)).path();
    // A file from an earlier run would let the open below succeed although this run wrote nothing.
    QFile::remove(carpeta + "/ZRAPDF.TXT");
    EscribirDatos(DeclaracionEjemplo());

    QString salida;
    EjecutarPrograma(&salida);

    QFile fichero(carpeta + "/ZRAPDF.TXT");
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly)) << Codigos().join(",").toStdString() << salida.toStdString();
    const QByteArray bytes = fichero.readAll();
    // One record of 841 characters plus CR and LF makes 843 bytes.
    ASSERT_EQ(bytes.size(), 843);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    const QString registro = rt::fromCp850(bytes.left(841));
    EXPECT_EQ(registro.mid(0, 6), "PDF110");
    EXPECT_EQ(registro.mid(6, 3), "110");
    EXPECT_EQ(registro.mid(9, 4), "2008");
    EXPECT_EQ(registro.mid(15, 9), "12345678Z");
    EXPECT_EQ(registro.mid(81, 4), "ZRA ");
}

}  // namespace
