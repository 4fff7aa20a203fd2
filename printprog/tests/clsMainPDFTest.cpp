// A sound return through every stage that is built, with the flags of the parameter file.
#include "EjecucionPrueba.h"

#include "rtCodePage.h"

#include <QFile>

namespace {

using EjecucionPDF = EjecucionPrueba;

// The barcode's origin reads the parameter file's ZRA flag exactly: only "S".
TEST_F(EjecucionPDF, LaMarcaZRADelFicheroDeParametrosLlegaAlCodigoDeBarras)
{
    EscribirDatos(DeclaracionEjemplo());
    const struct {
        const char* linea;
        char origen;
    } casos[] = {{"ZRA=S", '1'}, {"ZRA=s", '2'}, {"ZRA=N", '2'}, {"IDIOMA=C", '2'}};
    for (const auto& c : casos) {
        EscribirParametros({c.linea});
        QFile::remove(programa + "/ZRAPDF.TXT");
        Ejecutar();
        QFile f(programa + "/ZRAPDF.TXT");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << Codigos().join(",").toStdString();
        const QByteArray registro = f.readAll();
        ASSERT_EQ(registro.size(), 843);
        EXPECT_EQ(registro.at(139), c.origen) << c.linea;
    }
    // The stages up to the barcode ran; the copies are not built yet.
    EXPECT_EQ(progreso->pasos.mid(0, 5), QStringList({"Comprobando el formato de los registros",
                                                      "Comprobando las condiciones de los registros",
                                                      "Cargando la declaración", "Validando la declaración",
                                                      "Generando el código de barras"}));
    EXPECT_EQ(Codigos(), QStringList({"094", "999", "099", "210"}));
}

}  // namespace
