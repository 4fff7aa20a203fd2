// A sound return through every stage that is built, with the flags of the parameter file.
#include "ImpresionPrueba.h"

#include "rtCodePage.h"

#include <QFile>

namespace {

using EjecucionPDF = ImpresionPrueba;

// The barcode's origin reads the parameter file's ZRA flag exactly: only "S".
TEST_F(EjecucionPDF, LaMarcaZRADelFicheroDeParametrosLlegaAlCodigoDeBarras)
{
    EscribirDatos(DeclaracionEjemplo());
    const struct {
        const char* linea;
        char origen;
    } casos[] = {{"ZRA=S", '1'}, {"ZRA=s", '2'}, {"ZRA=N", '2'}, {"IDIOMA=C", '2'}};
    for (const auto& c : casos) {
        EscribirParametros({c.linea, "IMPRESORA=LASER"});
        QFile::remove(programa + "/ZRAPDF.TXT");
        Ejecutar();
        QFile f(programa + "/ZRAPDF.TXT");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << Codigos().join(",").toStdString();
        const QByteArray registro = f.readAll();
        ASSERT_EQ(registro.size(), 843);
        EXPECT_EQ(registro.at(139), c.origen) << c.linea;
        EXPECT_EQ(Codigos(), QStringList({"094", "098", "209"})) << c.linea << cajas->prompts().join(" | ").toStdString();
    }
    // Every stage ran, the copies last.
    EXPECT_EQ(progreso->pasos.mid(0, 5), QStringList({"Comprobando el formato de los registros",
                                                      "Comprobando las condiciones de los registros",
                                                      "Cargando la declaración", "Validando la declaración",
                                                      "Generando el código de barras"}));
}

}  // namespace
