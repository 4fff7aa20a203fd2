/*
 * Checks the conversion of a data file and its definition tables into document, page and field
 * records, which go to a list, to a page image file or to XML. Each test writes the definitions
 * into its own temporary folder and runs with a fixed clock and recorded message boxes. The report
 * list is shared by successive conversions of a test, so it is reset where only the next one's
 * lines are to be checked.
 */
#include "B_FUN_IMAGEN_Informe.h"
#include "DefinicionesXrpPrueba.h"
#include "TemporalPrueba.h"
#include "clsConversorFormatos.h"
#include "rtClock.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ConversorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The "[ERR]" lines that the tests expect in the report depend on this switch. It is not
        // tied to the fixture, so TearDown has to turn it off or it would stay on for later tests.
        B_FUN_IMAGEN::EstablecerLogActivo(true);
        EscribirDefinicionesXrp(dir.path());
    }
    void TearDown() override { B_FUN_IMAGEN::EstablecerLogActivo(false); }
    QString ruta(const char* nombre) const { return dir.filePath(QString::fromLatin1(nombre)); }
    // With a list in registros the records go there and rim stays empty; with null they go to a
    // file whose path comes back in rim. falta can be true although the conversion succeeds.
    bool convertir(const QString& modelo, const QString& idioma, bool online, const rt::CollectionPtr& registros,
                   QString& rim, bool& falta)
    {
        return conversor.booXRP_to_RIM(ruta("DATOS.XRP"), ruta("DOCS.TXT"), ruta("PAGS.TXT"), ruta("CPOS.TXT"),
                                       ruta("FXML.TXT"), rim, "DA07", "V0100", modelo, idioma, online, registros,
                                       informe, falta);
    }
    static QStringList lineas(const rt::CollectionPtr& col)
    {
        QStringList l;
        for (const auto& v : *col)
            l << rt::CStr(v);
        return l;
    }
    // The report pointer may still be null, which counts here as no lines.
    QStringList lineasInforme() const { return informe ? lineas(informe) : QStringList(); }
    QTemporaryDir dir;
    // The document record carries the date and time, so a fixed clock is needed to compare it as
    // literal text.
    rt::ScopedClock reloj{QDateTime(QDate(2008, 5, 2), QTime(10, 31, 7))};
    rt::ScopedMsgBoxRecorder boxes;
    rt::CollectionPtr informe;
    clsConversorFormatos conversor;
};

TEST_F(ConversorTest, EveryPageBecomesItsRecordsWhenOnline)
{
    auto registros = rt::Collection::create();
    QString rim;
    bool falta = false;
    ASSERT_TRUE(convertir("110", "C", true, registros, rim, falta));
    EXPECT_TRUE(rim.isEmpty());
    EXPECT_TRUE(falta);
    // NUM_CAMPOS matches the field records that follow each page: 3, 0 and 1. The field that is
    // not found gets no record and is not counted.
    EXPECT_EQ(lineas(registros),
              (QStringList{
                  "DOC: CODIGO_APLICACION='DA07' VERSION_APLICACION='V0100' VERSION_LIBRERIA='1.0.0' TIPO_EJEMPLAR='' "
                  "REFERENCIA='' FECHA='2008/05/02' HORA='10:31:07'",
                  "PAG: COD_PAGINA='H110C1' PREIMPRESO_WMF='H110C1.WMF' NUM_CAMPOS='3' NUM_HOJA='1' DESCRIPCION='Hoja 1' "
                  "GRUPO='' ID_CONTENIDO='' ORIENTACION='V' ESPECIAL=''",
                  "CAM: PX='100' PY='200' VALOR='12345678Z   ' TIPO='TXT'",
                  "CAM: PX='100' PY='400' VALOR='    1234' TIPO='NUM'",
                  "CAM: PX='100' PY='600' VALOR='Pérez & <Cía' TIPO='TXT'",
                  "PAG: COD_PAGINA='H110C2' PREIMPRESO_WMF='H110C2.WMF' NUM_CAMPOS='0' NUM_HOJA='2' DESCRIPCION='Hoja 2' "
                  "GRUPO='' ID_CONTENIDO='' ORIENTACION='H' ESPECIAL=''",
                  "PAG: COD_PAGINA='H110C3' PREIMPRESO_WMF='H110C3.WMF' NUM_CAMPOS='1' NUM_HOJA='3' DESCRIPCION='Hoja 3' "
                  "GRUPO='' ID_CONTENIDO='' ORIENTACION='' ESPECIAL=''",
                  "CAM: PX='10' PY='10' VALOR='12345678Z   ' TIPO='TXT'",
              }));
    // The same text must appear in the message box and, with its prefix, in the report.
    const QString falto = "Campo de impresión no encontrado. Código Númerico del campo: 4. Código XML: 'FALTA'.";
    EXPECT_EQ(boxes->prompts(), QStringList{falto});
    EXPECT_EQ(lineasInforme(), QStringList{"[ERR]:[booObtenerValorXRP]:" + falto});
}

TEST_F(ConversorTest, LanguageChoosesColumnsAndBilingualSuffix)
{
    // Silences the box for the missing field, so that the final check can demand no boxes at all.
    conversor.setBooOmitirMsgCampoNoEncontrado(true);
    struct Caso {
        const char *idioma, *descripcion, *nombre;
    } casos[] = {{"E", "1. orria", "Pérez eta   "}, {"e", "Hoja 1", "Pérez eta   "}, {"", "Hoja 1", "Pérez & <Cía"}};
    // The description column is chosen only by an upper case "E", while the bilingual name is cut
    // at "eta" for "e" as well. The cut name is filled with spaces to the same 12 characters.
    for (const auto& c : casos) {
        auto registros = rt::Collection::create();
        QString rim;
        bool falta = false;
        ASSERT_TRUE(convertir("110", c.idioma, false, registros, rim, falta));
        // Offline only the first page is converted.
        ASSERT_EQ(registros->count(), 5) << c.idioma;
        // Items count from 1: the document is 1, the page 2 and its three fields 3 to 5.
        EXPECT_TRUE(rt::CStr(registros->item(2)).contains(QStringLiteral("DESCRIPCION='%1'").arg(c.descripcion)));
        EXPECT_EQ(rt::CStr(registros->item(5)), QStringLiteral("CAM: PX='100' PY='600' VALOR='%1' TIPO='TXT'").arg(c.nombre));
    }
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(ConversorTest, BadDefinitionsFailWithTheirLines)
{
    QString rim;
    bool falta = false;
    // A counter written 012 is not found for 12; the conversion still succeeds.
    auto registros = rt::Collection::create();
    conversor.setBooOmitirMsgCampoNoEncontrado(true);
    ASSERT_TRUE(convertir("111", "C", true, registros, rim, falta));
    EXPECT_TRUE(falta);
    EXPECT_EQ(lineasInforme(),
              QStringList{"[ERR]:[booObtenerValorXRP]:Campo de impresión no encontrado. Código Númerico del campo: 12."});

    // Without this the lines of the previous conversion would be counted too.
    informe.reset();
    ASSERT_FALSE(convertir("112", "C", true, rt::Collection::create(), rim, falta));
    ASSERT_EQ(lineasInforme().size(), 2);
    EXPECT_TRUE(lineasInforme()[0].startsWith("[ERR]:[booXRP_to_RIM]:[EJEC]:"));
    EXPECT_EQ(lineasInforme()[1], "[ERR]:[booXRP_to_RIM]:No se pudo recuperar los campos de la página 'SINCAMPOS'.");

    informe.reset();
    // One extra row that starts with 110 makes the whole load fail, and the report says how many
    // documents had been read.
    EscribirFicheroPrueba(ruta("DOCS.TXT"), QString::fromLatin1(TABLA_DOCS) + "110;OTRO\r\n");
    ASSERT_FALSE(convertir("110", "C", true, rt::Collection::create(), rim, falta));
    EXPECT_EQ(lineasInforme(),
              QStringList{"[ERR]:[booXRP_to_RIM]:Error en la carga del fichero de documentos: Se cargaron 2 documentos."});

    // The loader's own line is added even with the log off.
    informe.reset();
    B_FUN_IMAGEN::EstablecerLogActivo(false);
    // DOCS.TXT still has the extra row from the step above, yet with the log off the report holds
    // only the loader's line, without the "[ERR]" prefix.
    QFile::remove(ruta("CPOS.TXT"));
    ASSERT_FALSE(convertir("111", "C", true, rt::Collection::create(), rim, falta));
    EXPECT_EQ(lineasInforme(), QStringList{"colCargarFicheroGenerico: No se encuentra el archivo '" + ruta("CPOS.TXT") + "'."});
}

TEST_F(ConversorTest, RecordsGoToAPageImageFileWithoutAList)
{
    TemporalPrueba temporal;
    conversor.setBooOmitirMsgCampoNoEncontrado(true);
    QString rim;
    bool falta = false;
    ASSERT_TRUE(convertir("110", "C", false, nullptr, rim, falta));
    EXPECT_TRUE(QFileInfo(rim).fileName().startsWith("ZRA"));
    QFile f(rim);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> l = f.readAll().split('\n');
    // Five records, each ended by CRLF, leave an empty sixth piece after the last LF. Splitting at
    // LF alone also explains the "\r" at the end of the field line below.
    ASSERT_EQ(l.size(), 6);
    EXPECT_TRUE(l[0].startsWith("DOC: CODIGO_APLICACION='DA07'"));
    EXPECT_TRUE(l[4].endsWith("TIPO='TXT'\r"));
}

TEST_F(ConversorTest, XmlFormOfTheRecords)
{
    conversor.setBooOmitirMsgCampoNoEncontrado(true);
    bool falta = false;
    const QString xml = ruta("SALIDA.XML");
    // This call takes the folder of the definition tables instead of each path. Model 111 gives
    // one page without fields, so the whole file is two SUBREG entries, numbered from 1.
    ASSERT_TRUE(conversor.booGenerarXML_RIM(ruta("DATOS.XRP"), dir.path(), xml, "DA07", "V0100", "111", "C", informe, falta));
    QFile f(xml);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = rt::fromCp1252(f.readAll());
    EXPECT_TRUE(texto.startsWith("<IMPRESOS>\r\n<REG NAME='1'>\r\n<SUBREG ORDEN='1'>DOC: CODIGO_APLICACION='DA07'"));
    EXPECT_TRUE(texto.endsWith("<SUBREG ORDEN='2'>PAG: COD_PAGINA='H111' PREIMPRESO_WMF='H111.WMF' NUM_CAMPOS='0' "
                               "NUM_HOJA='1' DESCRIPCION='Hoja' GRUPO='' ID_CONTENIDO='' ORIENTACION='V' ESPECIAL=''"
                               "</SUBREG>\r\n</REG>\r\n</IMPRESOS>\r\n"));

    // A value holding "<" or "&" goes into the XML as it stands.
    ASSERT_TRUE(conversor.booGenerarXML_RIM(ruta("DATOS.XRP"), dir.path(), xml, "DA07", "V0100", "110", "C", informe, falta));
    // A QFile that is already open cannot be opened again, and the file has been written anew
    // since it was read.
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(rt::fromCp1252(f.readAll()).contains("<SUBREG ORDEN='5'>CAM: PX='100' PY='600' VALOR='Pérez & <Cía' TIPO='TXT'</SUBREG>"));

    // Missing inputs are all reported and nothing is converted.
    informe.reset();
    QFile::remove(ruta("PAGS.TXT"));
    QFile::remove(ruta("FXML.TXT"));
    // The earlier conversions left this file; it must go first, or the last check could not show
    // that nothing was written.
    QFile::remove(xml);
    EXPECT_FALSE(conversor.booGenerarXML_RIM(ruta("DATOS.XRP"), dir.path(), xml, "DA07", "V0100", "110", "C", informe, falta));
    EXPECT_EQ(lineasInforme(), (QStringList{"No se encuentra: " + ruta("PAGS.TXT"), "No se encuentra: " + ruta("FXML.TXT")}));
    EXPECT_FALSE(QFile::exists(xml));
}

}  // namespace
