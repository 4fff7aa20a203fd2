/*
 * Exercises the whole builder: declarations are added one at a time, the file is generated, and
 * the result is compared on disk. GestorXML sets up the folders, a fixed clock and a small format,
 * and its helpers Declaracion and Generar keep the tests to what varies. FicheroFinal skips the
 * declarations and hands a ready body straight to the last step, which adds the control section,
 * the digest and the closing lines, and applies the size limit. Failures are told apart by the
 * return value, the error code and the recorded boxes.
 */
#include "AjustesCodificacion.h"
#include "FormatoPrueba.h"
#include "clsCompresorZip.h"
#include "clsGestor_XML.h"
#include "rtClock.h"
#include "rtMsgBox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QDateTime Instante(QDate(2008, 7, 20), QTime(9, 5, 7));

// The body of a filing file: what lies between the control section and the closing lines.
QByteArray Cuerpo(const QByteArray& fichero)
{
    // The body starts right after the line break of the RC end tag and stops before the break that
    // precedes the ENVIO end tag, which belongs to the closing lines.
    const QByteArray finRC("</RC>\r\n");
    const QByteArray cierre("\r\n</ENVIO>\r\n");
    const qsizetype inicio = fichero.indexOf(finRC) + finRC.size();
    return fichero.mid(inicio, fichero.size() - cierre.size() - inicio);
}

// The standard MD5 of the key block and the body, in upper-case hexadecimal.
QString MD5Estandar(const QByteArray& cuerpo)
{
    // Padding the key with spaces to 64 characters makes it fill one MD5 block, so the body begins
    // on a block boundary.
    const QByteArray bloque = AjustesCodificacion::strClaveMarcaPorDefecto.leftJustified(64, u' ').toLatin1();
    return QString::fromLatin1(QCryptographicHash::hash(bloque + cuerpo, QCryptographicHash::Md5).toHex().toUpper());
}

class GestorXML : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(carpeta.filePath("tmp"));
        QDir().mkpath(carpeta.filePath("windows"));
        qputenv("TMPDIR", carpeta.filePath("tmp").toUtf8());
        qputenv("KQ_WINDOWS_DIR", carpeta.filePath("windows").toUtf8());
        // Made only after the folders and variables are in place, since the builder writes its
        // temporary files there.
        gestor = NuevoGestor();
    }
    void TearDown() override
    {
        // The builder goes first, so that it removes its files while the variables still point to
        // this folder.
        gestor.reset();
        qunsetenv("TMPDIR");
        qunsetenv("KQ_WINDOWS_DIR");
    }

    // Tests call this again when they need a builder without declarations. The format database is
    // then written anew under the same name.
    std::unique_ptr<clsGestor_XML> NuevoGestor()
    {
        auto nuevo = std::make_unique<clsGestor_XML>();
        nuevo->setStrZRANET(carpeta.filePath("ZRANET.TXT"));
        EXPECT_TRUE(nuevo->booCargarFormato(
            prueba::BaseFormato(carpeta, {{1, "R0", "MODELO", 1},
                                          {2, "RI", "NIF", 2},
                                          {3, "RI", "NOMBRE", 4},
                                          {4, "RP", "C01", 3, "", "S", "S"},
                                          {5, "RC", "FCREAC", 0},
                                          {6, "RC", "HCREAC", 0},
                                          {7, "RC", "HASH", 0}}),
            "FORMATO"));
        return nuevo;
    }

    // The counters match the format above: 1 is MODELO, 2 NIF, 3 C01 and 4 NOMBRE. Without a path
    // in impresos the declaration has no page images.
    void Declaracion(const QString& nif, const QString& impresos = {}, const QString& nombre = "EMPRESA DE PRUEBAS SL")
    {
        gestor->AddDeclaracion(prueba::MAC({{1, "110"}, {2, nif}, {3, "100"}, {4, nombre}}), rt::Collection::create(),
                               prueba::Lista({"PDF110" + nif}), false, impresos);
    }

    QString Destino(const QString& nombre = "F.110") const { return carpeta.filePath(nombre); }

    // The count is what the caller announces and is not taken from the declarations added, so a
    // test can make the two disagree.
    bool Generar(int declaraciones, const QString& destino, bool comprimir = false)
    {
        return gestor->booGenerarFichero(destino, prueba::MAC({{1, "110"}}), false,
                                         static_cast<std::int16_t>(declaraciones), comprimir);
    }

    QTemporaryDir carpeta;
    rt::ScopedMsgBoxRecorder cajas;
    rt::ScopedClock reloj{Instante};
    std::unique_ptr<clsGestor_XML> gestor;
};

TEST_F(GestorXML, BuildsTheFileByteForByteWithTheDigestOfItsBody)
{
    Declaracion("12345678Z");
    ASSERT_TRUE(Generar(1, Destino()));
    const QByteArray fichero = prueba::Bytes(Destino());
    const QByteArray cuerpo = Cuerpo(fichero);
    // MD5 ends its input with at least 9 more bytes, so a last block holding up to 55 still has
    // room for them. Changing a value in the fixture changes the body's length and can move it out
    // of this range.
    const int resto = cuerpo.size() % 64;
    ASSERT_TRUE(resto >= 1 && resto <= 55) << resto;  // where the keyed digest is the standard one
    const QByteArray esperado = "<ENVIO>\r\n<RC>\r\n<FCREAC>20080720</FCREAC>\r\n<HCREAC>090507</HCREAC>\r\n<HASH>" +
                                MD5Estandar(cuerpo).toLatin1() +
                                "</HASH>\r\n</RC>\r\n<R0>\r\n<MODELO>110</MODELO>\r\n</R0>\r\n<RD NUMERO='1'>\r\n"
                                "<DECLAR NAME='1'>\r\n<RI>\r\n<NIF>12345678Z</NIF>\r\n<NOMBRE>EMPRESA DE PRUEBAS SL</NOMBRE>\r\n"
                                "</RI>\r\n<RP>\r\n<CMP ID='C01' IMP='S' PRC='S'>100</CMP>\r\n</RP>\r\n</DECLAR>\r\n"
                                "</RD>\r\n<DATOS>\r\n<REG NAME='1'>\r\n<SUBREG ORDEN='1'>PDF11012345678Z</SUBREG>\r\n"
                                "</REG>\r\n</DATOS>\r\n<IMPRESOS>\r\n</IMPRESOS>\r\n</ENVIO>\r\n";
    EXPECT_EQ(fichero, esperado);
    // The network copy gets the same bytes as the target.
    EXPECT_EQ(prueba::Bytes(carpeta.filePath("ZRANET.TXT")), fichero);
    EXPECT_TRUE(cajas->calls().empty());
    gestor.reset();  // the builder's own temporary files go with it
    EXPECT_TRUE(QDir(carpeta.filePath("tmp")).isEmpty());
}

TEST_F(GestorXML, TwoBuildsDifferOnlyInTheirCreationDateAndTime)
{
    Declaracion("12345678Z");
    ASSERT_TRUE(Generar(1, Destino("uno.110")));
    // A new builder starts without declarations, so the second file also holds just one.
    gestor = NuevoGestor();
    Declaracion("12345678Z");
    {
        const rt::ScopedClock otroDia(QDateTime(QDate(2009, 1, 2), QTime(23, 59, 58)));
        ASSERT_TRUE(Generar(1, Destino("dos.110")));
    }
    QString uno = prueba::Texto(Destino("uno.110"));
    QString dos = prueba::Texto(Destino("dos.110"));
    EXPECT_TRUE(dos.contains("<FCREAC>20090102</FCREAC>\r\n<HCREAC>235958</HCREAC>"));
    const QRegularExpression fechaHora("<FCREAC>\\d{8}</FCREAC>\r\n<HCREAC>\\d{6}</HCREAC>");
    // With date and time cut out, even the HASH lines must agree, because the digest covers only
    // the body and the control section lies outside it.
    EXPECT_EQ(uno.replace(fechaHora, {}), dos.replace(fechaHora, {}));
}

TEST_F(GestorXML, WithoutDeclarationsTheDataSectionIsFollowedByAnEmptyLine)
{
    ASSERT_TRUE(Generar(0, Destino()));
    // Without an IMPRESOS section the body ends in its own line break, and the closing lines bring
    // another, hence the empty line.
    EXPECT_TRUE(prueba::Bytes(Destino()).endsWith("<RD NUMERO='0'>\r\n</RD>\r\n<DATOS>\r\n</DATOS>\r\n\r\n</ENVIO>\r\n"));
}

TEST_F(GestorXML, ValuesReadBackAsTheirOwnText)
{
    const QString nombre = "A&B <HERMANOS> O'DONNELL & CIA";
    Declaracion("X<1>&", {}, nombre);
    ASSERT_TRUE(Generar(1, Destino()));
    QXmlStreamReader lector(prueba::Texto(Destino()));
    QStringList leidos;
    while (!lector.atEnd()) {
        if (lector.readNext() == QXmlStreamReader::StartElement &&
            (lector.name() == u"NIF" || lector.name() == u"NOMBRE"))
            leidos << lector.readElementText();
    }
    EXPECT_FALSE(lector.hasError()) << lector.errorString().toStdString();
    EXPECT_EQ(leidos, QStringList({"X<1>&", nombre}));
}

// The limit is inclusive: 101 declarations pass and 102 are refused before any target file is
// made.
TEST_F(GestorXML, DeclarationsAboveTheLimitGiveE1AndNoFile)
{
    gestor->setLngMaxDeclaraciones(101);
    gestor->setLngMaxTamaño(2000000);
    for (int i = 0; i < 101; ++i)
        Declaracion(QString::number(i));
    ASSERT_TRUE(Generar(101, Destino()));

    gestor = NuevoGestor();
    gestor->setLngMaxDeclaraciones(101);
    for (int i = 0; i < 102; ++i)
        Declaracion(QString::number(i));
    EXPECT_FALSE(Generar(102, Destino("otro.110")));
    EXPECT_EQ(gestor->strCodigoError(), "E1");
    EXPECT_FALSE(QFileInfo::exists(Destino("otro.110")));
}

TEST_F(GestorXML, PageImageFilesThatDoNotMatchTheDeclarationsGiveE3)
{
    QStringList impresos;
    for (int i = 1; i <= 3; ++i) {
        impresos << carpeta.filePath(QStringLiteral("imagen%1.txt").arg(i));
        prueba::Escribir(impresos.back(), "DOC: APLICACION='ZRA'\r\n");
        Declaracion(QString::number(i), impresos.back());
    }
    // Three declarations with images are added but four are announced. RD still shows the 3 really
    // added, and the file is left on disk without its IMPRESOS section, so its existence alone
    // does not mean success.
    EXPECT_FALSE(Generar(4, Destino()));
    EXPECT_EQ(gestor->strCodigoError(), "E3");
    const QByteArray fichero = prueba::Bytes(Destino());
    EXPECT_TRUE(fichero.contains("<RD NUMERO='3'>"));
    EXPECT_TRUE(fichero.endsWith("</DATOS>\r\n\r\n</ENVIO>\r\n"));
    EXPECT_FALSE(fichero.contains("IMPRESOS"));
    // After this failure the image files outlive the build and go only when the builder is
    // destroyed.
    EXPECT_TRUE(QFileInfo::exists(impresos[0]));
    gestor.reset();
    for (const QString& ruta : impresos)
        EXPECT_FALSE(QFileInfo::exists(ruta));
}

TEST_F(GestorXML, TheDataSectionListsEachDeclarationsRecords)
{
    gestor->AddDeclaracion(prueba::MAC({{1, "110"}, {2, "A"}, {3, "1"}, {4, "N"}}), nullptr,
                           prueba::Lista({"uno", "dos"}), false, {});
    // An empty record list still gets its numbered REG, and an image path of spaces counts as no
    // image, so the build succeeds with an empty IMPRESOS section.
    gestor->AddDeclaracion(prueba::MAC({{1, "110"}, {2, "B"}, {3, "1"}, {4, "N"}}), nullptr, prueba::Lista({}), false,
                           "  ");
    ASSERT_TRUE(Generar(2, Destino()));
    EXPECT_TRUE(prueba::Bytes(Destino()).contains(
        "<DATOS>\r\n<REG NAME='1'>\r\n<SUBREG ORDEN='1'>uno</SUBREG>\r\n<SUBREG ORDEN='2'>dos</SUBREG>\r\n</REG>\r\n"
        "<REG NAME='2'>\r\n</REG>\r\n</DATOS>\r\n<IMPRESOS>\r\n</IMPRESOS>\r\n</ENVIO>\r\n"));
}

TEST_F(GestorXML, AnUnexpectedErrorInTheBuildIsShownAndFailsIt)
{
    // A barcode record that is no text: its DATOS line cannot be written.
    auto pdf = rt::Collection::create();
    pdf->add(rt::Variant(rt::Null));
    gestor->AddDeclaracion(prueba::MAC({{1, "110"}, {2, "A"}, {3, "1"}, {4, "N"}}), nullptr, pdf, false, {});
    EXPECT_FALSE(Generar(1, Destino()));
    EXPECT_EQ(cajas->titles(), QStringList{"Generar fichero"});
    // The build went on to its end: the file is there, without the broken section's end.
    EXPECT_FALSE(prueba::Bytes(Destino()).contains("</DATOS>"));
    EXPECT_TRUE(prueba::Bytes(Destino()).endsWith("</ENVIO>\r\n"));
}

TEST_F(GestorXML, StoredValuesAreReadBackByPosition)
{
    // Asking before anything is added gives null and a message, not an exception. Positions count
    // from 1, so 2 is declaration B.
    EXPECT_EQ(gestor->colObtenerMAC_RP(false, 1), nullptr);
    EXPECT_EQ(cajas->prompts(), QStringList({"No se ha agregado ningún MAC_RP al objeto"}));
    Declaracion("A");
    Declaracion("B");
    const auto segundo = gestor->colObtenerMAC_RP(false, 2);
    ASSERT_NE(segundo, nullptr);
    EXPECT_EQ(segundo->item("K_2").toString(), "B");
    cajas->clear();
    EXPECT_EQ(gestor->colObtenerMAC_RP(true, 0), nullptr);
    EXPECT_EQ(cajas->prompts(), QStringList({"No se encuentra el MAC_RC número 1. (Número de MAC_RP cargados= 0 )."}));
}

TEST_F(GestorXML, ThePSectionComesFromTheChosenGroup)
{
    // The setter changes which format group feeds the section but not its tags. A group the format
    // lacks leaves the section empty and is reported, and the build still succeeds.
    gestor->setStrNomRegistroP("RP110");
    Declaracion("A");
    ASSERT_TRUE(Generar(1, Destino()));
    EXPECT_TRUE(prueba::Bytes(Destino()).contains("</RI>\r\n<RP>\r\n</RP>\r\n"));
    EXPECT_EQ(cajas->titles(), QStringList({"Generar sección"}));  // the fixture has no group RP110
}

class FicheroFinal : public GestorXML {
protected:
    // The size of the file built from a body of `longitud` bytes.
    qint64 Tamaño(qint64 longitud, const QString& destino)
    {
        // The body's content does not matter for the size; the result goes into a member because
        // the return value is already taken by the file size.
        const QString cuerpo = carpeta.filePath("cuerpo.txt");
        prueba::Escribir(cuerpo, QByteArray(longitud, 'x'));
        resultado = gestor->booCrearFicNet(cuerpo, destino, false);
        return QFileInfo(destino).size();
    }
    bool resultado = false;
};

TEST_F(FicheroFinal, TheSizeLimitHoldsToTheByte)
{
    // A generous limit first, so that the measuring run is not refused itself.
    gestor->setLngMaxTamaño(1000000);
    const qint64 base = Tamaño(100, Destino());
    gestor->setLngMaxTamaño(10000);
    // Everything around the body has a fixed length, 133 bytes with this format. A body of 100
    // thus gives base = 233, and 100 + 10000 - 233 = 9867 bytes fill the limit exactly. One byte
    // more gives E2 and the target is removed.
    EXPECT_EQ(Tamaño(100 + 10000 - base, Destino()), 10000);
    EXPECT_TRUE(resultado);
    EXPECT_EQ(gestor->strCodigoError(), "");
    Tamaño(100 + 10001 - base, Destino());
    EXPECT_FALSE(resultado);
    EXPECT_EQ(gestor->strCodigoError(), "E2");
    EXPECT_FALSE(QFileInfo::exists(Destino()));
    EXPECT_EQ(QFileInfo(carpeta.filePath("ZRANET.TXT")).size(), 10001);  // the network copy stays
}

TEST_F(FicheroFinal, TheLimitAppliesToTheZippedFile)
{
    gestor->setLngMaxTamaño(2000000);
    const QString cuerpo = carpeta.filePath("cuerpo.txt");
    // With the 133 bytes around it the plain file has 2000033 bytes, just over the limit. The
    // repeated letter packs to far less, so the zipped build passes and the plain one below gets
    // E2.
    prueba::Escribir(cuerpo, QByteArray(1999900, 'x'));
    for (const QString& nombre : {QStringLiteral("F.110"), QStringLiteral("SINEXT")}) {
        ASSERT_TRUE(gestor->booCrearFicNet(cuerpo, Destino(nombre), true)) << nombre.toStdString();
        EXPECT_LT(QFileInfo(Destino(nombre)).size(), 100000);
        clsCompresorZip zip;
        QDir().mkpath(carpeta.filePath("fuera"));
        ASSERT_TRUE(zip.booDescomprimir(Destino(nombre), carpeta.filePath("fuera")));
        ASSERT_EQ(zip.colFiles()->count(), 1);
        // A target without an extension keeps the underscore with nothing after it.
        EXPECT_EQ(zip.colFiles()->item(1).toString(), nombre == "F.110" ? "F_110.tmp" : "SINEXT_.tmp");
        EXPECT_EQ(prueba::Bytes(zip.strArchivo(1)), prueba::Bytes(carpeta.filePath("ZRANET.TXT")));
    }
    EXPECT_FALSE(gestor->booCrearFicNet(cuerpo, Destino("G.110"), false));
    EXPECT_EQ(gestor->strCodigoError(), "E2");
    EXPECT_FALSE(QFileInfo::exists(Destino("G.110")));
    EXPECT_TRUE(QDir(carpeta.filePath("tmp")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size() <= 1);
}

TEST_F(FicheroFinal, ALeftoverIntermediateFileNeverJoinsTheFile)
{
    // This is the intermediate name that a build of F.110 uses. The new content must replace the
    // old file, not be appended to it.
    prueba::Escribir(carpeta.filePath("tmp/F_110.tmp"), "resto de una generación interrumpida\r\n");
    Tamaño(10, Destino());
    EXPECT_TRUE(resultado);
    EXPECT_TRUE(prueba::Bytes(Destino()).startsWith("<ENVIO>\r\n<RC>\r\n"));
}

TEST_F(FicheroFinal, AMissingBodyFailsOnItsDigest)
{
    // The digest is computed before the target is written, so a body that cannot be read leaves no
    // file behind.
    EXPECT_FALSE(gestor->booCrearFicNet(carpeta.filePath("no_existe.txt"), Destino(), false));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, "Error al generar el MD5");
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbCritical);
    EXPECT_FALSE(QFileInfo::exists(Destino()));
}

TEST_F(FicheroFinal, ATargetThatCannotBeWrittenFailsWithoutALimitCode)
{
    // The folder does not exist. Codes stand for limits and mismatches only, so here the caller
    // has just the false result and the box to go by.
    Tamaño(10, carpeta.filePath("no/existe/F.110"));
    EXPECT_FALSE(resultado);
    EXPECT_EQ(gestor->strCodigoError(), "");
    EXPECT_EQ(cajas->titles(), QStringList({"Crear fichero"}));
}

}  // namespace
