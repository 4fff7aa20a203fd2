/*
 * Checks the record formats of ZRG_FOR_FIC, which describe fixed-width text lines.
 * colCargarFormatoTabla turns table rows into a format of record kinds and their fields. With a
 * kind from colRecuperarRegistro, strGenerarRegistro writes a line and colValoresRegistro cuts one
 * back into values, while booIdentificarRegistro finds the kind from the line alone. Other tests
 * build kinds by hand, damage the table, or copy byte ranges out of a file. Faults appear as
 * boxes, caught by the recorder, or as entries in informe.
 */
#include "B_FUN_IMAGEN_Informe.h"
#include "FormatoZraPrueba.h"
#include "TemporalPrueba.h"
#include "ZRG_FOR_FIC.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace ZRG_FOR_FIC;

class FormatoTest : public ::testing::Test {
protected:
    // Builds the table in F.MDB in the fixture folder and loads it; the damaged-table test opens
    // the same file again afterwards.
    rt::CollectionPtr formatoDe(const QString& filas)
    {
        auto dtb = dtbFormatoZra(dir.filePath("F.MDB"), filas);
        return colCargarFormatoTabla(dtb, "FORMATO_ZRA", "booCargarFormato", informe);
    }
    // The pairs are written key first, but the collection takes the value first and then the key.
    static rt::CollectionPtr valores(std::initializer_list<std::pair<const char*, const char*>> pares)
    {
        auto v = rt::Collection::create();
        for (const auto& [clave, valor] : pares)
            v->add(QString::fromUtf8(valor), QString::fromUtf8(clave));
        return v;
    }
    QTemporaryDir dir;
    rt::CollectionPtr informe;
    rt::ScopedMsgBoxRecorder boxes;
};

TEST_F(FormatoTest, FieldValuesAreFittedToTheirWidth)
{
    auto num = colNuevoCampo("n", "num", 5, "", false);
    auto txt = colNuevoCampo("t", "TXT", 4, "", false);
    auto libre = colNuevoCampo("l", "TXT", 0, "", false);
    struct Caso {
        rt::CollectionPtr campo;
        QString valor, esperado;
    } casos[] = {
        {num, "12.345,6", "23456"}, {num, "7", "00007"}, {num, "", "00000"}, {num, "-1 2", "00012"},
        {txt, "  ab ", "ab  "},    {txt, "abcdef", "abcd"}, {txt, "", "    "}, {libre, " largo texto ", "largo texto"},
    };
    // A NUM field keeps only digits, fills with zeros on the left and loses its left end when too
    // long: "12.345,6" becomes 123456 and then 23456. A TXT field is trimmed, filled with spaces
    // on the right and cut on the right. Width 0 trims only.
    for (const auto& c : casos)
        EXPECT_EQ(strValorCampo(c.campo, c.valor), c.esperado) << c.valor.toStdString();
    // Name and type are stored in upper case, whatever was passed.
    EXPECT_EQ(rt::CStr(num->item("CPO_NOM")), "N");
    EXPECT_EQ(rt::CStr(num->item("CPO_TIP")), "NUM");
}

TEST_F(FormatoTest, TableRowsBuildKindsWithPositions)
{
    auto formato = formatoDe(QString::fromUtf8(FILAS_FORMATO_ZRA));
    ASSERT_TRUE(formato);
    auto registros = colRegistrosFormato(formato);
    ASSERT_EQ(registros->count(), 5);
    EXPECT_EQ(registros->keyAt(1), "CAW");
    EXPECT_EQ(registros->keyAt(5), "VR:");
    // The kind is found in spite of the lower case and the outer spaces.
    auto cf1 = colRecuperarRegistro(formato, " cf1 ");
    ASSERT_TRUE(cf1);
    EXPECT_EQ(rt::CLng(cf1->item("REG_LONGITUD")), 32);
    auto lonRim = colCamposRegistro(cf1)->item("LONG_RIM").as<rt::Collection>();
    // Positions count from 1 and include both ends. The marker CF1 takes 1 to 3 and 00002 takes 4
    // to 8, so the ten characters of LONG_RIM run from 9 to 18.
    EXPECT_EQ(rt::CLng(lonRim->item("POS_INI")), 9);
    EXPECT_EQ(rt::CLng(lonRim->item("POS_FIN")), 18);
    EXPECT_EQ(colCamposTipoRegistro(cf1)->count(), 1);

    const QString linea = strGenerarRegistro(cf1, valores({{"NUM_WMF", "2"}, {"LONG_RIM", "1234"}, {"NUM_RIM", "9"}, {"NUM_VARS", "0"}}));
    EXPECT_EQ(linea, "CF10000200000012340000000090000" "0");
    // Filled in beforehand to show that the argument changes on a match and, further down, keeps
    // its text without one.
    QString tipo = "sin cambio";
    ASSERT_TRUE(booIdentificarRegistro(formato, linea, tipo));
    EXPECT_EQ(tipo, "CF1");
    auto leidos = colValoresRegistro(linea, cf1);
    // Reading back does not undo the padding: 1234 returns with its leading zeros.
    EXPECT_EQ(rt::CStr(leidos->item("LONG_RIM")), "0000001234");
    EXPECT_EQ(rt::CStr(leidos->item("REG")), "CF1");

    // A width-0 field last in its kind takes the rest of the line; markers are
    // compared in their stored (upper) case.
    auto vr = colRecuperarRegistro(formato, "VR:");
    const QString variable = strGenerarRegistro(vr, valores({{"VARIABLE", "URL=ftp.ejemplo = x"}}));
    EXPECT_EQ(variable, "VR:URL=ftp.ejemplo = x");
    EXPECT_EQ(rt::CStr(colValoresRegistro(variable, vr)->item("VARIABLE")), "URL=ftp.ejemplo = x");
    tipo = "sin cambio";
    EXPECT_FALSE(booIdentificarRegistro(formato, "vr:URL=x", tipo));
    EXPECT_EQ(tipo, "sin cambio");
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(FormatoTest, ShortLinesGiveCutOrEmptyValues)
{
    auto registro = colNuevoRegistro("R");
    colNuevoCampo("A", "TXT", 3, "", false, registro);
    colNuevoCampo("B", "TXT", 5, "", false, registro);
    colNuevoCampo("C", "TXT", 4, "", false, registro);
    auto formato = colNuevoFormato("X");
    ASSERT_TRUE(booAgregarRegistro(formato, registro));
    // The kind was put together by hand, so this step is called here, after its fields are in and
    // before a line is read.
    ObtenerValoresCalculados(formato);
    // The line has 7 characters. A takes 1 to 3, B should take 4 to 8 but gets the four that are
    // left, and C starts at 9, past the end, so it is empty.
    auto v = colValoresRegistro("abcde f", registro);
    EXPECT_EQ(rt::CStr(v->item("A")), "abc");
    EXPECT_EQ(rt::CStr(v->item("B")), "de f");
    EXPECT_EQ(rt::CStr(v->item("C")), "");
    // A kind without kind-defining fields matches every line.
    QString tipo;
    EXPECT_TRUE(booIdentificarRegistro(formato, "", tipo));
    EXPECT_EQ(tipo, "R");
}

TEST_F(FormatoTest, LoadEdgeCasesOfTheTable)
{
    // Empty width, a lower-case "s " flag, a repeated field, and two kinds that both
    // match: the first in query order wins.
    auto formato = formatoDe(R"(
        INSERT INTO FORMATO_ZRA VALUES ('AAA', 1, 'M', 'TXT', '1', 'x', 's ');
        INSERT INTO FORMATO_ZRA VALUES ('AAA', 2, 'RESTO', 'TXT', '', '', '');
        INSERT INTO FORMATO_ZRA VALUES ('AAA', 3, 'resto', 'TXT', '4', '', '');
        INSERT INTO FORMATO_ZRA VALUES ('BBB', 1, 'M', 'TXT', '1,5', 'X', 'S');
    )");
    ASSERT_TRUE(formato);
    auto aaa = colRecuperarRegistro(formato, "AAA");
    // "resto" repeats RESTO in another case: it is refused with a box, the first definition with
    // its empty width stays, and the load still succeeds.
    ASSERT_EQ(colCamposRegistro(aaa)->count(), 2);
    EXPECT_EQ(rt::CLng(colCamposRegistro(aaa)->item("RESTO").as<rt::Collection>()->item("CPO_LON")), 0);
    // The flag "s " counts as S, so field M defines the kind.
    EXPECT_EQ(colCamposTipoRegistro(aaa)->count(), 1);
    ASSERT_EQ(boxes->titles(), QStringList{"booAgregarCampo"});
    QString tipo;
    // The marker "x" of AAA was stored as X, so the line fits AAA and BBB alike.
    ASSERT_TRUE(booIdentificarRegistro(formato, "X resto", tipo));
    EXPECT_EQ(tipo, "AAA");
    // RESTO starts at position 2 and takes the rest, " resto", which is trimmed.
    EXPECT_EQ(rt::CStr(colValoresRegistro("X resto", aaa)->item("RESTO")), "resto");
    // "1,5" reads as its leading number 1.
    EXPECT_EQ(rt::CLng(colCamposRegistro(colRecuperarRegistro(formato, "BBB"))->item(1).as<rt::Collection>()->item("CPO_LON")), 1);
}

TEST_F(FormatoTest, DamagedTablesFailTheLoad)
{
    // Switched on so that the failed load leaves an entry in informe. It is not tied to the
    // fixture, so it is switched off again below.
    B_FUN_IMAGEN::EstablecerLogActivo(true);
    // A first row without a kind, and a table lacking a column.
    EXPECT_FALSE(formatoDe("INSERT INTO FORMATO_ZRA VALUES ('', 1, 'M', 'TXT', '1', 'X', 'S');"));
    auto dtb = dao::Engine::instance().openDatabase(dir.filePath("F.MDB"), false, false);
    dtb->execute("ALTER TABLE FORMATO_ZRA DROP COLUMN DEFINE_REG");
    // Gives the row a kind, so that the dropped column is the only reason left for the failure.
    dtb->execute("UPDATE FORMATO_ZRA SET REGISTRO = 'AAA'");
    EXPECT_FALSE(colCargarFormatoTabla(dtb, "FORMATO_ZRA", "booCargarFormato", informe));
    B_FUN_IMAGEN::EstablecerLogActivo(false);
    ASSERT_TRUE(informe);
    ASSERT_EQ(informe->count(), 1);
    // The entry carries the name passed as third argument to the load.
    EXPECT_TRUE(rt::CStr(informe->item(1)).startsWith("[ERR]:[booCargarFormato]:")) << rt::CStr(informe->item(1)).toStdString();
    // No table at all: the query helper shows its own box.
    boxes->clear();
    EXPECT_FALSE(colCargarFormatoTabla(dtb, "NO_EXISTE", "booCargarFormato", informe));
    EXPECT_EQ(boxes->calls().size(), 1u);
}

TEST_F(FormatoTest, MissingValuesAndKindsAreShown)
{
    auto formato = formatoDe(QString::fromUtf8(FILAS_FORMATO_ZRA));
    auto def = colRecuperarRegistro(formato, "DEF");
    // A missing value does not stop the line: its field is filled with spaces to full width, and
    // each of the two absent fields shows one box.
    EXPECT_EQ(strGenerarRegistro(def, valores({{"TIPO", "IMP"}})), "DEFIMP          ");
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_EQ(boxes->titles().at(0), "strGenerarRegistro");
    EXPECT_EQ(boxes->prompts().at(1), "No se pudo recuperar el valor del campo 'SUBTIPO'.");
    boxes->clear();
    EXPECT_FALSE(colRecuperarRegistro(formato, "xyz"));
    // The message repeats the name as the caller wrote it, not in upper case.
    EXPECT_TRUE(boxes->prompts().at(0).startsWith("Error al recuperar el registro 'xyz' del formato. Error: "));
    boxes->clear();
    EXPECT_FALSE(colRegistrosFormato(rt::Collection::create()));
    // The missing field collection is reported before the values are needed, so null values do no
    // harm here.
    EXPECT_EQ(strGenerarRegistro(rt::Collection::create(), nullptr), "");
    EXPECT_EQ(boxes->prompts(), (QStringList{"No se encontró la colección de registros del formato.",
                                             "No se encontró la colección de campos del registro."}));
    // A second kind with the name DEF is refused.
    EXPECT_FALSE(booAgregarRegistro(formato, colNuevoRegistro("DEF")));
}

TEST_F(FormatoTest, ByteRangesAreCopiedInBlocks)
{
    // Redirects the temporary folder before the extractions below, which create their own target
    // files.
    TemporalPrueba temporal;
    QByteArray datos;
    // The pattern repeats every 251 bytes, a prime, so a block copied from a round offset too
    // early or too late does not look the same.
    for (int i = 0; i < 20000; ++i)
        datos += char(i % 251);
    const QString origen = dir.filePath("origen.bin");
    QFile f(origen);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
    f.close();
    // An uneven length, a round one and zero; zero must give an empty file, not a failure.
    for (qint64 longitud : {12345, 10000, 0}) {
        QString destino;
        // The start counts from 1, so 101 matches offset 100 in the check. With true at the end
        // destino receives the name of a new file; with false, as below, the bytes come back as
        // text.
        ASSERT_TRUE(booExtraerCadenadeFichero(origen, 101, longitud, destino, true));
        EXPECT_TRUE(QFileInfo(destino).fileName().startsWith("ZRA"));
        QFile d(destino);
        ASSERT_TRUE(d.open(QIODevice::ReadOnly));
        EXPECT_EQ(d.readAll(), datos.mid(100, longitud));
    }
    QString texto = "viejo";
    // Position 66 is offset 65, where the pattern holds 65, 66 and 67, the codes of A, B and C.
    ASSERT_TRUE(booExtraerCadenadeFichero(origen, 66, 3, texto, false));
    EXPECT_EQ(texto, QString::fromLatin1("ABC"));
    // A range past the end of the source (a damaged length) is refused with the box.
    QString destino;
    // Only 11 bytes are left from position 19990, so a request for 20 is refused instead of giving
    // a shorter file.
    EXPECT_FALSE(booExtraerCadenadeFichero(origen, 19990, 20, destino, true));
    EXPECT_FALSE(booExtraerCadenadeFichero(origen, 1, -1, destino, true));
    EXPECT_EQ(boxes->titles(), (QStringList{"booExtraerCadenadeFichero", "booExtraerCadenadeFichero"}));
}

}  // namespace

namespace {

// Takes the rows from the program's own database, opened read-only, and not from the rows of the
// tests above.
TEST(FormatoProgramaTest, TheDeliveredRowsDescribeEveryHeaderKind)
{
    rt::ScopedMsgBoxRecorder boxes;
    rt::CollectionPtr informe;
    auto dtb = dao::Engine::instance().openDatabase(PROGRAM_DB, false, true);
    auto formato = ZRG_FOR_FIC::colCargarFormatoTabla(dtb, "FORMATO_ZRA", "booCargarFormato", informe);
    ASSERT_TRUE(formato);
    for (const char* tipo : {"DEF", "CF1", "CF2", "CAW", "VR:"}) {
        auto registro = ZRG_FOR_FIC::colRecuperarRegistro(formato, tipo);
        ASSERT_TRUE(registro) << tipo;
        // With no values given, the line carries little more than its marker, and that must be
        // enough to find the kind again. The recorder takes the boxes for the missing values.
        const QString linea = ZRG_FOR_FIC::strGenerarRegistro(registro, rt::Collection::create());
        QString leido;
        ASSERT_TRUE(ZRG_FOR_FIC::booIdentificarRegistro(formato, linea, leido));
        EXPECT_EQ(leido, tipo);
    }
    // Still null, as the load had nothing to report.
    EXPECT_FALSE(informe);
}

}  // namespace
