// The built program started as the filing bridge starts it, printing on the virtual
// printer "PDF": the copies of the worked return read back from the PDF, with the
// barcode decoded from the rendered first page; and an Internet run with its filing
// file and its sheet.
#include "EjecucionPrueba.h"
#include "FicheroInternetPrueba.h"

#include "ServidorQueCuenta.h"
#include "StormDcl.h"
#include "ZxingReader.h"
#include "clsMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <iostream>

namespace {

bool hayHerramienta(const char* nombre)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(nombre)).isEmpty();
}

class ProcesoImpresion : public EjecucionPrueba {
protected:
    void SetUp() override
    {
        EjecucionPrueba::SetUp();
        if (!hayHerramienta("pdftotext") || !hayHerramienta("pdftoppm"))
            GTEST_SKIP() << "pdftotext and pdftoppm (poppler-utils) are not installed";
        carpetaPdf = dir.filePath("pdf");
        QDir().mkpath(carpetaPdf);
    }
    QStringList Pdfs() const
    {
        QStringList rutas;
        for (const QString& f : QDir(carpetaPdf).entryList({"*.pdf"}, QDir::Files, QDir::Name))
            rutas << QDir(carpetaPdf).filePath(f);
        return rutas;
    }
    // With KQ_CAPTURAS set, the PDF is also copied into that folder to be looked at.
    static QString Texto(const QString& pdf)
    {
        static int copias = 0;
        if (const QString capturas = qEnvironmentVariable("KQ_CAPTURAS"); !capturas.isEmpty())
            QFile::copy(pdf, QDir(capturas).filePath(QStringLiteral("%1-%2").arg(++copias).arg(QFileInfo(pdf).fileName())));
        QProcess p;
        p.start("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The first page rendered to a PNG picture.
    QString PrimeraPagina(const QString& pdf) const
    {
        const QString base = dir.filePath("pagina");
        QProcess p;
        p.start("pdftoppm", {"-f", "1", "-l", "1", "-r", "300", "-gray", "-png", "-singlefile", pdf, base});
        p.waitForFinished(120000);
        return base + ".png";
    }
    QString carpetaPdf;
};

// The print program asks the print server for its printers once a run, not once a return:
// a run of three returns reaches the server as often as a run of one.
TEST_F(ProcesoImpresion, LaListaDeImpresorasSePideUnaVezPorEjecucionYNoPorDeclaracion)
{
    ServidorQueCuenta servidor(dir.filePath("cuenta.sock"));
    ASSERT_TRUE(servidor.escucha());
    EscribirParametros({"IMPRESORA=PDF", "COPIASADMINISTRACION=1", "COPIASINTERESADO=1", "SOLO_UN_DOC=X"});
    std::vector<int> conexiones;
    for (int declaraciones : {1, 3}) {
        QStringList lineas;
        for (int i = 0; i < declaraciones; ++i)
            lineas << DeclaracionEjemplo();
        EscribirDatos(lineas);
        const int antes = servidor.conexiones();
        QString salida;
        ASSERT_EQ(EjecutarPrograma(&salida), clsMain::Correcto) << salida.toStdString();
        conexiones.push_back(servidor.conexiones() - antes);
    }
    EXPECT_EQ(Pdfs().size(), 4);
    EXPECT_GT(conexiones[0], 0);
    EXPECT_EQ(conexiones[1], conexiones[0]) << "a run of one return: " << conexiones[0];
}

TEST_F(ProcesoImpresion, LasCopiasSeLeenDelPdfYElCodigoDeBarrasSeDescodifica)
{
    EscribirDatos(DeclaracionEjemplo());
    EscribirParametros({"IMPRESORA=PDF", "COPIASADMINISTRACION=1", "COPIASINTERESADO=1", "SOLO_UN_DOC=X"});
    QString salida;
    ASSERT_EQ(EjecutarPrograma(&salida), clsMain::Correcto) << salida.toStdString();
    const QStringList codigos = Codigos();
    ASSERT_GE(codigos.size(), 2);
    EXPECT_EQ(codigos.mid(codigos.size() - 2), QStringList({"098", "209"}));

    const QStringList pdfs = Pdfs();
    ASSERT_EQ(pdfs.size(), 1) << pdfs.join(",").toStdString();
    const QString texto = Texto(pdfs[0]);
    const QStringList paginas = texto.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(paginas.size(), 2) << texto.toStdString();
    EXPECT_TRUE(paginas[0].contains("Ejemplar para la Administración")) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[1].contains("Ejemplar para el interesado")) << paginas[1].toStdString();
    for (const QString& pagina : paginas) {
        EXPECT_TRUE(pagina.contains("12345678Z"));
        EXPECT_TRUE(pagina.contains("GARCIA LOPEZ JUAN"));
        EXPECT_TRUE(pagina.contains("1.000,00")) << pagina.toStdString();
        EXPECT_TRUE(pagina.contains("150,00"));
    }

    if (!hayHerramienta("ZXingReader"))
        GTEST_SKIP() << "ZXingReader is not installed";
    const QByteArray simbolo = zxing::decodePdf417(PrimeraPagina(pdfs[0]));
    ASSERT_FALSE(simbolo.isEmpty());
    QByteArray claro;
    ASSERT_EQ(storm::explode(simbolo, claro), 0u);
    const QByteArray registro = claro.mid(100);
    EXPECT_TRUE(registro.startsWith("PDF1101102008")) << registro.left(40).toStdString();
    EXPECT_TRUE(registro.contains("12345678Z"));
}

TEST_F(ProcesoImpresion, PorInternetEscribeElFicheroDePresentacionYImprimeLaHoja)
{
    const QString internet = dir.filePath("12345678Z.110");
    EscribirDatos(DeclaracionEjemplo());
    EscribirParametros({"IMPRESORA=PDF", "FICHEROINTERNET=" + internet});
    QString salida;
    ASSERT_EQ(EjecutarPrograma(&salida), clsMain::Correcto) << salida.toStdString();
    EXPECT_EQ(Codigos(), QStringList({"094", "098", "209"}));

    const auto fichero = LeerFicheroInternet(internet, dir.filePath("fuera"));
    ASSERT_TRUE(fichero.leido);
    EXPECT_EQ(fichero.nifs, QStringList({"12345678Z"}));
    EXPECT_TRUE(fichero.hashCorrecto);

    // Only the sheet is printed, and it names the file.
    const QStringList pdfs = Pdfs();
    ASSERT_EQ(pdfs.size(), 1) << pdfs.join(",").toStdString();
    const QString texto = Texto(pdfs[0]);
    EXPECT_EQ(texto.split(u'\f', Qt::SkipEmptyParts).size(), 1);
    EXPECT_TRUE(texto.contains("12345678Z.110")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("GARCIA LOPEZ JUAN"));
}

// Several returns filed by Internet, in both languages: the sheet of the batch, the listing
// and its continuation page each carry a caption for the values they print.
TEST_F(ProcesoImpresion, LasHojasDeInternetRotulanSusValoresEnLosDosIdiomas)
{
    static const char* letras = "TRWAGMYFPDXBNJZSQVHLCKE";
    QStringList lineas;
    for (int i = 1; i <= 40; ++i) {
        QStringList una = DeclaracionEjemplo();
        const int numero = 10000000 + i;
        una[1].replace("12345678Z", QStringLiteral("%1").arg(numero) + QLatin1Char(letras[numero % 23]));
        lineas << una;
    }
    const struct {
        bool euskera;
        QStringList hoja, listado, continuacion;
    } casos[] = {
        {false,
         {"Hoja de presentación por Internet", "Modelo", "Ejercicio", "Periodo", "Fichero", "Fecha del fichero",
          "Tamaño del fichero (bytes)", "Número de declaraciones", "Sello de la hoja", "Versión del programa"},
         {"Relación de declaraciones presentadas", "Nº orden", "NIF", "Forma de pago", "Resultado", "Tipo"},
         {"Relación de declaraciones (continuación)", "Modelo", "Ejercicio", "Periodo"}},
        {true,
         {"Interneteko aurkezpen-orria", "Eredua", "Ekitaldia", "Aldia", "Fitxategia", "Fitxategiaren data",
          "Fitxategiaren tamaina (byteak)", "Aitorpen kopurua", "Orriaren zigilua", "Programaren bertsioa"},
         {"Aurkeztutako aitorpenen zerrenda", "Zk.", "IFZ", "Ordainbidea", "Emaitza", "Emaitza mota"},
         {"Aitorpenen zerrenda (jarraipena)", "Eredua", "Ekitaldia", "Aldia"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.euskera ? "E" : "C");
        for (const QString& pdf : Pdfs())
            QFile::remove(pdf);
        EscribirDatos(lineas);
        EscribirParametros({"IMPRESORA=PDF", "FICHEROINTERNET=" + dir.filePath("lote.110"),
                            QStringLiteral("IDIOMA=") + (c.euskera ? "E" : "C")});
        QString salida;
        ASSERT_EQ(EjecutarPrograma(&salida), clsMain::Correcto) << salida.toStdString();
        const QStringList pdfs = Pdfs();
        ASSERT_EQ(pdfs.size(), 1) << pdfs.join(",").toStdString();
        const QStringList paginas = Texto(pdfs[0]).split(u'\f', Qt::SkipEmptyParts);
        ASSERT_EQ(paginas.size(), 3);
        const QStringList* rotulos[] = {&c.hoja, &c.listado, &c.continuacion};
        for (int i = 0; i < 3; ++i)
            for (const QString& rotulo : *rotulos[i])
                EXPECT_TRUE(paginas[i].contains(rotulo)) << i << " " << rotulo.toStdString() << "\n"
                                                         << paginas[i].toStdString();
    }
}

// Not a timed test: the whole program on 100 returns, one administration copy each, to set
// beside the time the PDF back end alone needs for 100 pages of form 110.
TEST_F(ProcesoImpresion, BenchmarkCienDeclaracionesEnPdf)
{
    QStringList lineas;
    for (int i = 0; i < 100; ++i)
        lineas << DeclaracionEjemplo();
    EscribirDatos(lineas);
    EscribirParametros({"IMPRESORA=PDF", "COPIASADMINISTRACION=1", "COPIASINTERESADO=0", "SOLO_UN_DOC=N"});
    QElapsedTimer reloj;
    reloj.start();
    QString salida;
    ASSERT_EQ(EjecutarPrograma(&salida), clsMain::Correcto) << salida.toStdString();
    const qint64 ms = reloj.elapsed();
    RecordProperty("milliseconds", static_cast<int>(ms));
    std::cout << "100 returns printed to PDF by the print program: " << ms << " ms\n";
    EXPECT_EQ(Pdfs().size(), 100);
}

}  // namespace
