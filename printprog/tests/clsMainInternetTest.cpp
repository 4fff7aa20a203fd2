// Internet runs of the whole program: the filing file of the batch, the Internet sheet
// with its listing, and the runs that must not build a file.
#include "FicheroInternetPrueba.h"
#include "ImpresionPrueba.h"

#include "clsMain.h"

namespace {

// A NIF with its control letter.
QString Nif(int numero)
{
    // The letter's index is the number modulo 23: 12345678 leaves 14, which is Z, and 10000002
    // leaves 16, which is Q.
    static const char* letras = "TRWAGMYFPDXBNJZSQVHLCKE";
    return QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0')) + QLatin1Char(letras[numero % 23]);
}

QStringList Declaraciones(int cuantas)
{
    QStringList lineas;
    for (int i = 1; i <= cuantas; ++i) {
        QStringList una = DeclaracionEjemplo();
        // Each declaration gets a NIF of its own, so the tests can look for every one in the file
        // and in the listing. The first keeps the sample's.
        una[1].replace("12345678Z", i == 1 ? QString("12345678Z") : Nif(10000000 + i));
        lineas << una;
    }
    return lineas;
}

class Internet : public ImpresionPrueba {
protected:
    // Writes the data file and the parameters of one run and keeps the filing path in internet,
    // where the test looks for it afterwards. Zero declarations write a data file without lines;
    // extra adds parameters at the end.
    void Preparar(int declaraciones, const QString& nombre = "lote.110", const QStringList& extra = {})
    {
        internet = dir.filePath(nombre);
        EscribirDatos(declaraciones > 0 ? Declaraciones(declaraciones) : QStringList{});
        EscribirParametros(QStringList{"IMPRESORA=LASER", "FICHEROINTERNET=" + internet, "COPIASADMINISTRACION=1",
                                       "COPIASINTERESADO=2"} +
                           extra);
    }
    QString internet;
};

TEST_F(Internet, UnaDeclaracionDaElFicheroYLaHojaDeUnaPagina)
{
    Preparar(1);
    EXPECT_EQ(Ejecutar(), clsMain::Correcto) << Codigos().join(",").toStdString();
    EXPECT_EQ(Codigos(), QStringList({"094", "098", "209"}));
    const auto fichero = LeerFicheroInternet(internet, dir.filePath("fuera"));
    ASSERT_TRUE(fichero.leido);
    EXPECT_EQ(fichero.nifs, QStringList({"12345678Z"}));
    EXPECT_TRUE(fichero.hashCorrecto);
    // The declarant copy of the Internet pages goes into the file; the only printed job is the sheet.
    const auto trabajos = Trabajos(*Laser());
    ASSERT_EQ(trabajos.size(), 1u);
    EXPECT_EQ(trabajos[0].paginas, 1);
    EXPECT_EQ(trabajos[0].codigosBarras, 0);
    const QString texto = trabajos[0].textos.join(" ");
    EXPECT_TRUE(texto.contains(internet)) << texto.toStdString();
    EXPECT_TRUE(texto.contains("12345678Z"));
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join(" | ").toStdString();
    // No page-image file of the batch is left in the temporary folder.
    EXPECT_TRUE(QDir(dir.filePath("tmp")).entryList({"ZRI*"}, QDir::Files).isEmpty());
}

TEST_F(Internet, VariasDeclaracionesDanLaHojaYElListadoConSusAnexos)
{
    // The listing needs one page for 3 declarations and two for 32, so with the sheet in front the
    // job has 2 and 3 pages.
    const struct {
        int declaraciones;
        int paginas;  // the sheet, then the listing's pages
    } casos[] = {{3, 2}, {32, 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.declaraciones);
        // Each case records its own printers, so the count of jobs does not include the case
        // before.
        printer::ScopedRecordingPrinters laser({"LASER"});
        Preparar(c.declaraciones);
        EXPECT_EQ(Ejecutar(), clsMain::Correcto) << Codigos().join(",").toStdString();
        // A folder per case keeps what was read from the first filing file away from the second.
        const auto fichero = LeerFicheroInternet(internet, dir.filePath(QString("fuera%1").arg(c.declaraciones)));
        ASSERT_TRUE(fichero.leido);
        EXPECT_EQ(fichero.nifs.size(), c.declaraciones);
        EXPECT_TRUE(fichero.hashCorrecto);
        const auto trabajos = Trabajos(*laser.printer("LASER"));
        ASSERT_EQ(trabajos.size(), 1u);
        EXPECT_EQ(trabajos[0].paginas, c.paginas);
        const QStringList& textos = trabajos[0].textos;
        for (int i = 1; i <= c.declaraciones; ++i) {
            const QString nif = i == 1 ? QString("12345678Z") : Nif(10000000 + i);
            EXPECT_TRUE(textos.contains(nif)) << nif.toStdString();
            // The list is searched for a whole text, not a part of one, so the padding matters:
            // number 1 is three blanks and the digit. The total below is three wide, as in " 32".
            EXPECT_TRUE(textos.contains(QString::number(i).rightJustified(4))) << i;
        }
        EXPECT_TRUE(textos.contains(QString::number(c.declaraciones).rightJustified(3)));
        EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join(" | ").toStdString();
    }
}

TEST_F(Internet, LaHojaSePrevisualizaConXEnMayusculaOMinuscula)
{
    for (const char* valor : {"X", "x"}) {
        printer::ScopedRecordingPrinters laser({"LASER"});
        // The preview record belongs to the fixture and outlives one pass, so it is cleared before
        // each run; otherwise the second pass would count two previews.
        preview = {};
        preview.imprimir = false;
        Preparar(1, "lote.110", {QString("PREVISUALIZAR=") + valor});
        EXPECT_EQ(Ejecutar(), clsMain::Correcto);
        EXPECT_EQ(preview.mostradas, 1) << valor;
        EXPECT_EQ(preview.referencia, "----------");
        // The preview was shown but printing was declined, so no document may reach the printer.
        EXPECT_EQ(laser.printer("LASER")->documentsEnded(), 0);
    }
}

TEST_F(Internet, LotesQueNoDanFichero)
{
    // Both batches end with 210. The one with the wrong extension still gets the 098 of a normal
    // run, while the empty one reports 005 in its place.
    const struct {
        const char* caso;
        int declaraciones;
        const char* nombre;
        QStringList codigos;
    } casos[] = {
        {"extensión de otro modelo", 1, "lote.111", {"094", "098", "208", "210"}},
        {"fichero de datos vacío", 0, "vacio.110", {"094", "005", "210"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        printer::ScopedRecordingPrinters laser({"LASER"});
        Preparar(c.declaraciones, c.nombre);
        EXPECT_EQ(Ejecutar(), clsMain::ConErrores);
        EXPECT_EQ(Codigos(), c.codigos);
        // Each case has its own file name, so a file found here could only come from this run.
        EXPECT_FALSE(QFile::exists(internet));
        EXPECT_EQ(laser.printer("LASER")->documentsEnded(), 0);
    }
}

}  // namespace
