/*
 * Runs the builder on the program database's own format table instead of a made-up one. The
 * fixture creates the declaration's objects, sets a few values and gathers them all into one print
 * collection, which both tests share as their input. The first test checks that the format's
 * counters can be found in that collection. The second builds a zipped filing file from it,
 * unpacks it, parses it and computes its digest again from the bytes on disk.
 */
#include "FormatoPrueba.h"
#include "clsFormato_XML.h"
#include "clsCompresorZip.h"
#include "clsGestor_XML.h"
#include "clsZraMD5.h"
#include "clsgestorObjetos.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

const QStringList Objetos = {"DECLARANTE", "DEC110", "OTROS", "XMLIMP"};

// The program database's format and object definitions, with the print value collection
// of one declaration as the print program makes it.
class FormatoReal : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(carpeta.filePath("tmp"));
        // The environment is set before any builder exists, so the temporary files land inside the
        // test's own folder.
        qputenv("TMPDIR", carpeta.filePath("tmp").toUtf8());
        qputenv("KQ_WINDOWS_DIR", carpeta.filePath("tmp").toUtf8());
        programa = dao::Engine::instance().openDatabase(PROGRAM_DB, false, true);
        ASSERT_TRUE(objetos.booCargarGestorObjetos(programa, "QT_OBJETOS"));
        mac = rt::Collection::create();
        for (const QString& objeto : Objetos) {
            auto registro = rt::Collection::create();
            ASSERT_TRUE(objetos.booCrearObjeto(objeto, registro));
            registros[objeto] = registro;
        }
        // Values go into the records before the loop below copies them into mac; set later, they
        // would be missing from it. The name carries & and angle brackets so that the second test
        // exercises escaping with it.
        objetos.AsignarValor("DECLARANTE", "NIF", QStringLiteral("12345678Z"), registros["DECLARANTE"]);
        objetos.AsignarValor("XMLIMP", "XML_NOMBRE", QStringLiteral("TALLERES A&B <NORTE> SL"), registros["XMLIMP"]);
        objetos.AsignarValor("XMLIMP", "XML_MODELO", QStringLiteral("110"), registros["XMLIMP"]);
        for (const QString& objeto : Objetos)
            ASSERT_TRUE(objetos.booObtenerMAC_IMP(registros[objeto], objeto, mac));
    }
    // The variables belong to the whole process; left set, they would point later tests at a
    // deleted folder.
    void TearDown() override
    {
        qunsetenv("TMPDIR");
        qunsetenv("KQ_WINDOWS_DIR");
    }

    // Declared first and so destroyed last, after the objects that may still use files in it.
    QTemporaryDir carpeta;
    rt::ScopedMsgBoxRecorder cajas;
    dao::DatabasePtr programa;
    clsgestorObjetos objetos;
    QMap<QString, rt::CollectionPtr> registros;
    rt::CollectionPtr mac;
};

TEST_F(FormatoReal, EveryCounterIsAValueOfThePrintRecords)
{
    clsFormato_XML formato;
    ASSERT_TRUE(formato.booCargarFormato(programa, "QT_FORMATO_XML"));
    // A missing group stops the test, since the loop dereferences it; a missing counter is only
    // recorded, so one run lists all the fields at fault.
    for (const char* grupo : {"R0", "RI", "RP", "RC"}) {
        ASSERT_NE(formato.grupo(grupo), nullptr) << grupo;
        for (const auto& campo : *formato.grupo(grupo)) {
            // RC fields are filled by the builder itself (creation date, time and digest), so they
            // carry counter 0 and have no key in the print collection.
            if (QLatin1String(grupo) == QLatin1String("RC")) {
                EXPECT_EQ(campo->lngContador(), 0) << campo->strNombre().toStdString();
                continue;
            }
            EXPECT_TRUE(mac->contains("K_" + QString::number(campo->lngContador())))
                << grupo << " " << campo->strNombre().toStdString();
        }
    }
    // Tied to the table's content: adding or removing an RP row in the program database means
    // changing this number.
    EXPECT_EQ(formato.grupo("RP")->size(), 42u);
    QStringList rc;
    for (const auto& campo : *formato.grupo("RC"))
        rc << campo->strNombre();
    EXPECT_EQ(rc, QStringList({"FCREAC", "HCREAC", "HASH"}));
}

TEST_F(FormatoReal, AFilingFileOfTheRealFormatIsZippedAndReadsBack)
{
    const QString imagen = carpeta.filePath("tmp/ZRI1.tmp");
    // Both pages have GRUPO 110, so they share one REG and the DOC line is written once: 1 DOC, 2
    // PAG and 2 CAM give the 5 page records counted below. A second REG would repeat the DOC line
    // and give 6.
    prueba::Escribir(imagen, "DOC: APLICACION='ZRA' COPIA='C'\r\nPAG: NUM_HOJA='1' GRUPO='110'\r\n"
                             "CAM: PX='100' PY='200' VALOR='TALLERES A&B' TIPO='TXT'\r\n"
                             "PAG: NUM_HOJA='2' GRUPO='110'\r\nCAM: PX='100' PY='300' VALOR='1.000,00' TIPO='IMP'\r\n");
    auto cabecera = rt::Collection::create();
    // The header values travel in a collection of their own, under the same keys as in mac.
    for (int contador = 301; contador <= 305; ++contador)
        cabecera->add(mac->item("K_" + QString::number(contador)), "K_" + QString::number(contador));
    clsGestor_XML gestor;
    gestor.setStrZRANET(carpeta.filePath("ZRANET.TXT"));
    gestor.setLngMaxDeclaraciones(101);
    gestor.setLngMaxTamaño(2000000);
    ASSERT_TRUE(gestor.booCargarFormato(programa, "QT_FORMATO_XML"));
    gestor.AddDeclaracion(mac, rt::Collection::create(), prueba::Lista({"PDF110 12345678Z"}), false, imagen);
    const QString destino = carpeta.filePath("Zerbinet/12345678Z.110");
    QDir().mkpath(carpeta.filePath("Zerbinet"));
    ASSERT_TRUE(gestor.booGenerarFichero(destino, cabecera, false, 1, true));
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join(" | ").toStdString();

    clsCompresorZip zip;
    QDir().mkpath(carpeta.filePath("fuera"));
    ASSERT_TRUE(zip.booDescomprimir(destino, carpeta.filePath("fuera")));
    ASSERT_EQ(zip.colFiles()->count(), 1);
    // The entry takes the target's name with the dot turned into an underscore and .tmp added.
    EXPECT_EQ(zip.colFiles()->item(1).toString(), "12345678Z_110.tmp");
    const QByteArray fichero = prueba::Bytes(zip.strArchivo(1));
    EXPECT_EQ(fichero, prueba::Bytes(carpeta.filePath("ZRANET.TXT")));

    // The bytes are decoded first, so the reader works on text and needs no encoding declaration
    // in the file.
    QXmlStreamReader lector(rt::fromCp1252(fichero));
    QString hash;
    QString nombre;
    int subregistros = 0;
    while (!lector.atEnd()) {
        if (lector.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (lector.name() == u"HASH")
            hash = lector.readElementText();
        else if (lector.name() == u"NOMBRE")
            nombre = lector.readElementText();
        else if (lector.name() == u"SUBREG")
            ++subregistros;
    }
    ASSERT_FALSE(lector.hasError()) << lector.errorString().toStdString();
    EXPECT_EQ(nombre, "TALLERES A&B <NORTE> SL");
    EXPECT_EQ(subregistros, 1 + 5);  // the barcode record, then DOC and each page with its value

    // The digest covers what follows the RC end tag and its line break (5 + 2 = 7 bytes) up to the
    // 12 bytes of the closing lines. The line break before the ENVIO end tag is therefore left out
    // of it.
    const qsizetype inicio = fichero.indexOf("</RC>\r\n") + 7;
    const QString cuerpo = carpeta.filePath("cuerpo.txt");
    prueba::Escribir(cuerpo, fichero.mid(inicio, fichero.size() - inicio - QByteArray("\r\n</ENVIO>\r\n").size()));
    clsZraMD5 md5;
    ASSERT_TRUE(md5.booCodificarFichero(cuerpo));
    md5.DestruirFicheroTemporal();
    EXPECT_EQ(hash, md5.strMD5());
    // A successful build deletes the page-image file at once, while the builder is still alive.
    EXPECT_FALSE(QFileInfo::exists(imagen));
}

}  // namespace
