#include "B_FUN_IMAGEN_Informe.h"
#include "clsParserXML.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ParserXRPTest : public ::testing::Test {
protected:
    void SetUp() override { B_FUN_IMAGEN::EstablecerLogActivo(true); }
    void TearDown() override { B_FUN_IMAGEN::EstablecerLogActivo(false); }
    rt::CollectionPtr leer(const QString& texto)
    {
        const QString ruta = dir.filePath("DATOS.XRP");
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(rt::toCp1252(texto));
        f.close();
        return clsParserXML().colObtenerDatosXRP(ruta, informe);
    }
    static QString valor(const rt::CollectionPtr& campos, const QString& nombre)
    {
        return rt::CStr(campos->item(nombre).as<rt::Collection>()->item("VALOR"));
    }
    QTemporaryDir dir;
    rt::CollectionPtr informe;
    rt::ScopedMsgBoxRecorder boxes;
};

TEST_F(ParserXRPTest, FieldsAreReadWithTheirAttributesInFileOrder)
{
    auto campos = leer("<?xml version=\"1.0\"?>\r\n<DOC><fields>\r\n"
                       "  <FIELD NAME=\"NIF\" TIPO=texto><VALUE>12345678Z</VALUE></FIELD>\r\n"
                       "<FIELD NAME=nombre><VALUE> Pérez\r\n y\tCía </VALUE></FIELD>"
                       "<FIELD NAME='APOS'><VALUE>5'5 \"x\" &amp;</VALUE></FIELD>"
                       "<FIELD NAME=\"A B\"><VALUE>1</VALUE></FIELD>"
                       "<FIELD NAME = \"SINNOMBRE\"><VALUE>1</VALUE></FIELD>"
                       "<FIELD X=a=b NAME=\"C\"><VALUE></VALUE></FIELD>"
                       "<field name=\"MINUS\"><value>1</value></field>"
                       "<FIELD NAME=\"ABIERTO\"><VALUE>2</VALUE></FIELDS>"
                       "<FIELD NAME=\"DESPUES\"><VALUE>3</VALUE></FIELD>");
    ASSERT_TRUE(campos);
    ASSERT_EQ(campos->count(), 5);
    EXPECT_EQ(campos->keyAt(1), "NIF");
    EXPECT_EQ(valor(campos, "nif"), "12345678Z");
    auto propiedades = campos->item("NIF").as<rt::Collection>()->item("PROPIEDADES").as<rt::Collection>();
    ASSERT_EQ(propiedades->count(), 2);
    EXPECT_EQ(rt::CStr(propiedades->item("TIPO").as<rt::Collection>()->item("VALOR")), "TEXTO");
    EXPECT_EQ(valor(campos, "NOMBRE"), " Pérez yCía ");
    EXPECT_EQ(valor(campos, "'APOS'"), "5#5 #x# &amp;");
    // A quoted name with a blank inside is cut at the blank.
    EXPECT_EQ(campos->keyAt(4), "A");
    EXPECT_EQ(campos->keyAt(5), "C");
    EXPECT_EQ(valor(campos, "C"), "");
    EXPECT_FALSE(informe);
}

TEST_F(ParserXRPTest, EmptyMissingAndUnlistedFiles)
{
    auto vacio = leer("");
    ASSERT_TRUE(vacio);
    EXPECT_EQ(vacio->count(), 0);
    auto sinLista = leer("<FIELD NAME=\"NIF\"><VALUE>1</VALUE></FIELD>");
    ASSERT_TRUE(sinLista);
    EXPECT_EQ(sinLista->count(), 0);
    auto quoteless = leer("<FIELDS><FIELD NAME=NIF><VALUE>1</VALUE></FIELD>");
    EXPECT_EQ(quoteless->count(), 1);
    EXPECT_FALSE(informe);
    EXPECT_FALSE(clsParserXML().colObtenerDatosXRP(dir.filePath("NO.XRP"), informe));
    ASSERT_TRUE(informe);
    EXPECT_TRUE(rt::CStr(informe->item(1)).startsWith("[ERR]:[colObtenerDatosXRP]:[EJEC]:"));
}

TEST_F(ParserXRPTest, ADuplicateFieldKeepsTheFirstAndIsReported)
{
    auto campos = leer("<FIELDS><FIELD NAME=\"NIF\"><VALUE>1</VALUE></FIELD><FIELD NAME=\"nif\"><VALUE>2</VALUE></FIELD>"
                       "<FIELD NAME=\"X\" NAME=\"Y\"><VALUE>3</VALUE></FIELD></FIELDS>");
    ASSERT_EQ(campos->count(), 1);
    EXPECT_EQ(valor(campos, "NIF"), "1");
    ASSERT_TRUE(informe);
    ASSERT_EQ(informe->count(), 3);
    EXPECT_TRUE(rt::CStr(informe->item(1)).startsWith("[ERR]:[AgregarCampoXRP]:[EJEC]:"));
    EXPECT_EQ(rt::CStr(informe->item(2)), "[ERR]:[AgregarCampoXRP]:Campo duplicado en el XML: 'NIF' (se ignora).");
    EXPECT_TRUE(rt::CStr(informe->item(3)).startsWith("[ERR]:[AgregarCampoXRP]:[EJEC]:"));
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(ParserXRPTest, LargeFilesAreScannedAcrossBlocks)
{
    QString texto = QString(3000, u' ') + "<FIELDS>";
    for (int i = 1; i <= 300; ++i)
        texto += QStringLiteral("<FIELD NAME=\"F%1\"><VALUE>%2</VALUE></FIELD>\r\n").arg(i).arg(QString(i % 7, u'v'));
    auto campos = leer(texto + "</FIELDS>");
    ASSERT_EQ(campos->count(), 300);
    EXPECT_EQ(valor(campos, "F300"), QString(300 % 7, u'v'));
}

}  // namespace
