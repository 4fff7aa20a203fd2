/*
 * Loads record layouts from a database and builds whole records with them, checking order,
 * lengths, positions and contents. The layouts are declared once in formatos(), turned by
 * esquema() into a script of tables and rows, and written to a temporary database that the fixture
 * creates anew for each test. A test first loads one definition table into the processor, then
 * asks for a record by its type, either from values keyed by counter or from a plain list in field
 * order. The fixture's recorder holds the message boxes of the whole test.
 */
#include "ClsFormato.h"
#include "clsProcesadorFicheros.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

// One field of a layout. Its place in the list gives its ORDEN, so inserting a field moves the
// ones after it and changes the expected lengths and positions below.
struct Campo {
    const char* nombre;
    const char* tipo;
    int longitud;
    // A number here ties the field to the value keyed K_ plus that number, while "TAB" marks a
    // table of repeated rows. Fields left at "0" get their value in another way: from the default,
    // from their place in a list, or by name inside a table row.
    const char* contador = "0";
    const char* valDef = "";
    // An "S" marks the field that identifies the record type; its default repeats the type code.
    const char* defineReg = "";
};

struct Formato {
    const char* tabla;
    const char* tipoReg;
    std::vector<Campo> campos;
};

// The layouts of the data file, the errors file and the barcode payload.
const std::vector<Formato>& formatos()
{
    // Built on the first call and shared afterwards. In the PDF110 layout the TAB field uses its
    // type as the number of rows and its length as the number of following fields that form a row:
    // 42 rows of PARTIDA (2) and VALOR (14) take 672 places.
    static const std::vector<Formato> lista = {
        {"QT_FORMATO_ENTRADA", "R01",
         {{"TIPO_REG", "TXT", 3, "0", "R01", "S"}, {"MODELO", "TXT", 3, "163"}, {"EJERCICIO", "NUM", 4, "161"},
          {"PERIODO", "TXT", 3, "162"}, {"IDIOMA", "TXT", 1, "164"}, {"DEUDA", "TXT", 1, "165"},
          {"APLAZAMIENTO", "TXT", 1, "166"}, {"COMPLEMENTARIA", "TXT", 1, "167"}}},
        {"QT_FORMATO_ENTRADA", "R02",
         {{"TIPO_REG", "TXT", 3, "0", "R02", "S"}, {"NIF", "TXT", 9, "1"}, {"NOMBRE", "TXT", 60, "2"},
          {"ACT_CLA", "TXT", 1, "15"}, {"ACT_EPI", "TXT", 7, "16"}, {"TELEFONO", "TXT", 9, "14"}}},
        {"QT_FORMATO_ENTRADA", "R03",
         {{"TIPO_REG", "TXT", 3, "0", "R03", "S"}, {"ENTIDAD", "TXT", 4, "17"}, {"SUCURSAL", "TXT", 4, "18"},
          {"DC", "TXT", 2, "19"}, {"CUENTA", "TXT", 10, "20"}, {"PIE_PAG", "TXT", 70, "206"}}},
        {"QT_FORMATO_ENTRADA", "R04",
         {{"TIPO_REG", "TXT", 3, "0", "R04", "S"}, {"REFERENCIA", "TXT", 10, "205"}, {"LOCALIDAD", "TXT", 30, "201"},
          {"DIA", "TXT", 2, "202"}, {"MES", "TXT", 10, "203"}, {"ANYO", "TXT", 4, "204"}}},
        {"QT_FORMATO_ENTRADA", "R05",
         {{"TIPO_REG", "TXT", 3, "0", "R05", "S"}, {"SIGLAS", "TXT", 2, "3"}, {"CALLE", "TXT", 40, "4"},
          {"PORTAL", "TXT", 5, "5"}, {"LETRA", "TXT", 2, "6"}, {"ESCALERA", "TXT", 2, "7"}, {"PISO", "TXT", 2, "8"},
          {"MANO", "TXT", 2, "9"}}},
        {"QT_FORMATO_ENTRADA", "R06",
         {{"TIPO_REG", "TXT", 3, "0", "R06", "S"}, {"CP", "TXT", 5, "10"}, {"MUNICIPIO", "TXT", 30, "11"},
          {"PROVINCIA", "TXT", 25, "12"}, {"PRO_COD", "NUM", 2, "13"}}},
        {"QT_FORMATO_ENTRADA", "P00IM",
         {{"TIPO_REG", "TXT", 5, "0", "P00IM", "S"}, {"PARTIDA", "NUM", 2}, {"SIGNO", "TXT", 1},
          {"IMPORTE", "NUM", 15}}},
        {"QT_FORMATO_ENTRADA", "P00N0",
         {{"TIPO_REG", "TXT", 5, "0", "P00N0", "S"}, {"PARTIDA", "NUM", 2}, {"SIGNO", "TXT", 1},
          {"NUMERO", "NUM", 14}}},
        {"QT_FORMATO_ENTRADA", "P00P2",
         {{"TIPO_REG", "TXT", 5, "0", "P00P2", "S"}, {"PARTIDA", "NUM", 2}, {"ENTERO", "NUM+-", 3},
          {"PUNTO", "TXT", 1, "0", "."}, {"DECIMALES", "NUM", 2}}},
        {"QT_FORMATO_LOG", "ERROR",
         {{"CORRELATIVO", "NUM", 5}, {"SEPARADOR1", "TXT", 1}, {"REFERENCIA", "TXT", 12}, {"SEPARADOR2", "TXT", 1},
          {"CODIGO", "TXT", 3}, {"SEPARADOR3", "TXT", 1}, {"TIPO_ERROR", "TXT", 5}, {"SEPARADOR4", "TXT", 1},
          {"DESCRIPCION_ERROR", "TXT", 100}}},
        {"QT_FORMATO_PDF", "PDF110",
         {{"TIPO_REG", "TXT", 6, "0", "PDF110", "S"}, {"MODELO", "TXT", 3, "163"}, {"EJERCICIO", "NUM", 4, "161"},
          {"PERIODO_PDF", "TXT", 2, "238"}, {"NIF", "TXT", 9, "1"}, {"NOMBRE", "TXT", 40, "2"},
          {"ACT_CLA", "TXT", 1, "15"}, {"ACT_EPI", "TXT", 7, "16"}, {"TELEFONO_PDF", "NUM", 9, "235"},
          {"SELLO", "TXT", 13, "168"}, {"PDF_TIPO_ENTRADA", "TXT", 1, "223"}, {"PDF_TIPO_OPERACION", "TXT", 1, "227"},
          {"PDF_FEC_INGRESO_8", "TXT", 8, "224"}, {"PDF_RESULTADO", "NUM+-", 14, "226"}, {"DOMIC", "TXT", 1, "241"},
          {"ENTIDAD", "TXT", 4, "17"}, {"SUCURSAL", "TXT", 4, "18"}, {"DC", "TXT", 2, "19"},
          {"CUENTA", "TXT", 10, "20"}, {"PDF_ORIGEN_PDF", "TXT", 1, "228"}, {"PDF_ORIGEN_GRAB", "TXT", 1, "229"},
          {"DAT_PDF", "TXT", 1, "230"}, {"LEID_PDF", "TXT", 1, "231"}, {"ETIQUETA", "TXT", 1, "232"},
          {"PDF_EJERCICIO_GF", "TXT", 2, "233"}, {"PDF_CAJA", "TXT", 8, "234"}, {"VERSION", "TXT", 15, "222"},
          {"TABLA_PARTIDAS", "42", 2, "TAB"}, {"PARTIDA", "NUM", 2}, {"VALOR", "NUM+-", 14}}},
    };
    return lista;
}

// NOCASE makes text comparisons in the queries ignore case. LONGITUD and CONTADOR are text
// columns, so the numbers are inserted in quotes and the load has to convert them.
QString esquema()
{
    QString sql;
    for (const char* tabla : {"QT_FORMATO_ENTRADA", "QT_FORMATO_LOG", "QT_FORMATO_PDF"})
        sql += QStringLiteral(
                   "CREATE TABLE %1 (TIPO_REG TEXT COLLATE NOCASE, ORDEN INTEGER, NOMBRE TEXT COLLATE NOCASE, "
                   "TIPO_DATO TEXT COLLATE NOCASE, LONGITUD TEXT COLLATE NOCASE, VAL_DEF TEXT COLLATE NOCASE, "
                   "DESCRIPCION TEXT COLLATE NOCASE, OBJETO TEXT COLLATE NOCASE, PROPIEDAD TEXT COLLATE NOCASE, "
                   "TIPO_VISOR TEXT COLLATE NOCASE, CONTADOR TEXT COLLATE NOCASE, DEFINE_REG TEXT COLLATE NOCASE, "
                   "OBLIGATORIO TEXT COLLATE NOCASE);\n")
                   .arg(QString::fromLatin1(tabla));
    // Rows written last layout first and last field first: the load orders them.
    for (auto formato = formatos().rbegin(); formato != formatos().rend(); ++formato)
        for (int orden = static_cast<int>(formato->campos.size()); orden >= 1; --orden) {
            // ORDEN counts from 1 while the vector counts from 0.
            const Campo& c = formato->campos[orden - 1];
            // The insert names no columns, so its values must follow the order of the CREATE TABLE
            // above. An arg call fills the lowest-numbered markers still left, so the chain must
            // supply values in marker order; %4 appears twice and both places receive the field
            // name.
            sql += QStringLiteral("INSERT INTO %1 VALUES ('%2', %3, '%4', '%5', '%6', '%7', 'Campo %4', NULL, NULL, "
                                  "NULL, '%8', '%9', NULL);\n")
                       .arg(QString::fromLatin1(formato->tabla), QString::fromLatin1(formato->tipoReg))
                       .arg(orden)
                       .arg(QString::fromLatin1(c.nombre), QString::fromLatin1(c.tipo))
                       .arg(c.longitud)
                       .arg(QString::fromLatin1(c.valDef), QString::fromLatin1(c.contador),
                            QString::fromLatin1(c.defineReg));
        }
    return sql;
}

// Builds the input of strMAC_FTO: {163, "110"} is stored as "110" under the key K_163, matching
// the field whose counter is 163.
rt::CollectionPtr mac(std::initializer_list<std::pair<int, const char*>> valores)
{
    auto datos = rt::Collection::create();
    for (const auto& [contador, valor] : valores)
        datos->add(QString::fromUtf8(valor), QStringLiteral("K_") + QString::number(contador));
    return datos;
}

// Builds the input of strCOL_FTO: the values have no key, so their position decides which field
// they fill, and the record type comes first where the layout has such a field.
rt::CollectionPtr col(std::initializer_list<const char*> valores)
{
    auto datos = rt::Collection::create();
    for (const char* valor : valores)
        datos->add(QString::fromUtf8(valor));
    return datos;
}

// Members are destroyed in reverse order, so the processor and the database reference go before
// the temporary folder that holds the file. The recorder is in place before SetUp runs and
// therefore also catches boxes raised while the database is prepared.
class FormatosBaseDatos : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString fichero = carpeta.filePath(QStringLiteral("RALVOR07.MDB"));
        dao::Engine::instance().createDatabase(fichero, esquema());
        programa = dao::Engine::instance().openDatabase(fichero, false, true);
    }
    QStringList nombres() const
    {
        QStringList lista;
        // Layout positions start at 1, hence the inclusive upper bound.
        for (int i = 1; i <= procesador.colFormatos()->count(); ++i)
            lista << procesador.strNombreFormato(static_cast<std::int16_t>(i)).toString();
        return lista;
    }
    // The result of the lookup is used at once, so the type must belong to the table loaded last.
    int longitud(const char* tipo) const
    {
        return procesador.colFormatos()->object<ClsFormato>(QString::fromLatin1(tipo))->lnglongitud();
    }

    QTemporaryDir carpeta;
    dao::DatabasePtr programa;
    clsProcesadorFicheros procesador;
    rt::ScopedMsgBoxRecorder cajas;
};

// The rows were inserted backwards, so the ascending type names and the field positions prove that
// the load does the sorting. A record's length is the sum of its fields: P00P2 is 5 + 2 + 3 + 1 +
// 2 = 13.
TEST_F(FormatosBaseDatos, DataFileLayoutsLoadInTypeOrderWithTheirLengths)
{
    ASSERT_TRUE(procesador.booFormatos_Cargar(programa, QStringLiteral("QT_FORMATO_ENTRADA")));
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_EQ(nombres(), (QStringList{"P00IM", "P00N0", "P00P2", "R01", "R02", "R03", "R04", "R05", "R06"}));
    const std::pair<const char*, int> longitudes[] = {{"P00IM", 23}, {"P00N0", 22}, {"P00P2", 13},
                                                      {"R01", 17},   {"R02", 89},   {"R03", 93},
                                                      {"R04", 59},   {"R05", 58},   {"R06", 65}};
    for (const auto& [tipo, largo] : longitudes)
        EXPECT_EQ(longitud(tipo), largo) << tipo;
    auto r02 = procesador.colFormatos()->object<ClsFormato>(QStringLiteral("R02"));
    auto nombre = r02->colCampos()->object<ClsCampo>(QStringLiteral("NOMBRE"));
    // Positions count from 1: TIPO_REG and NIF take 3 + 9 = 12 places, so NOMBRE starts at 13. The
    // final position is the start plus the length, 13 + 60 = 73, which is one past its last
    // character.
    EXPECT_EQ(nombre->lngPosicionInicial(), 13);
    EXPECT_EQ(nombre->lngPosicionFinal(), 73);
    EXPECT_EQ(nombre->strCampoDescripcion(), QStringLiteral("Campo NOMBRE"));
    EXPECT_TRUE(r02->colCampos()->object<ClsCampo>(QStringLiteral("TIPO_REG"))->booDefineTipo());
}

// Text is padded with blanks on the right and numbers with zeros on the left. In R01, TIPO_REG has
// no keyed value and falls back to its default, and "3T" is widened to "3T " before the language
// letter.
TEST_F(FormatosBaseDatos, DataFileRecordsOfAReturn)
{
    ASSERT_TRUE(procesador.booFormatos_Cargar(programa, QStringLiteral("QT_FORMATO_ENTRADA")));
    EXPECT_EQ(procesador.strMAC_FTO(QStringLiteral("R01"), mac({{163, "110"},
                                                                {161, "2008"},
                                                                {162, "3T"},
                                                                {164, "C"},
                                                                {165, "N"},
                                                                {166, "N"},
                                                                {167, "N"}})),
              QStringLiteral("R0111020083T CNNN"));
    EXPECT_EQ(procesador.strMAC_FTO(QStringLiteral("R06"), mac({{10, "20001"}, {11, "DONOSTIA"}, {12, "GIPUZKOA"},
                                                                {13, "20"}})),
              QStringLiteral("R0620001DONOSTIA") + QString(22, u' ') + QStringLiteral("GIPUZKOA") +
                  QString(17, u' ') + QStringLiteral("20"));
    // From a list, the type is passed explicitly as the first value; "1" fills the two places of
    // PARTIDA as "01" and "3" the fourteen of NUMERO.
    EXPECT_EQ(procesador.strCOL_FTO(QStringLiteral("P00N0"), col({"P00N0", "1", "+", "3"})),
              QStringLiteral("P00N001+00000000000003"));
    EXPECT_EQ(procesador.strCOL_FTO(QStringLiteral("P00IM"), col({"P00IM", "12", "+", "100000"})),
              QStringLiteral("P00IM12+000000000100000"));
    EXPECT_EQ(procesador.strCOL_FTO(QStringLiteral("P00P2"), col({"P00P2", "7", "+12", ".", "50"})),
              QStringLiteral("P00P207+12.50"));
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_EQ(procesador.lngValoresRechazados(), 0);
}

// The amount has 16 digits for a field of 15. It is replaced by zeros rather than cut, so the
// record keeps its 23 places, and the processor's counter goes up along with the single box.
TEST_F(FormatosBaseDatos, AmountTooLargeForItsFieldIsWrittenAsZerosAndCounted)
{
    ASSERT_TRUE(procesador.booFormatos_Cargar(programa, QStringLiteral("QT_FORMATO_ENTRADA")));
    EXPECT_EQ(procesador.strCOL_FTO(QStringLiteral("P00IM"), col({"P00IM", "12", "+", "1234567890123456"})),
              QStringLiteral("P00IM12+000000000000000"));
    EXPECT_EQ(procesador.lngValoresRechazados(), 1);
    EXPECT_EQ(cajas->titles(), QStringList{"Formatear Valor Fichero"});
}

TEST_F(FormatosBaseDatos, ErrorsFileRecordFromAList)
{
    ASSERT_TRUE(procesador.booFormatos_Cargar(programa, QStringLiteral("QT_FORMATO_LOG")));
    EXPECT_EQ(nombres(), QStringList{"ERROR"});
    // The layout is found although its type is asked for in lower case. The empty values fill the
    // separators, which come out as one blank each.
    const QString registro = procesador.strCOL_FTO(
        QStringLiteral("error"), col({"1", "", "REF0000001", "", "094", "", "GRV", "", "Falta el NIF del declarante"}));
    ASSERT_EQ(registro.size(), 129);
    // The eight fields before the description add up to 5 + 1 + 12 + 1 + 3 + 1 + 5 + 1 = 29
    // places, leaving 100 for the text.
    EXPECT_EQ(registro.left(29), QStringLiteral("00001 REF0000001   094 GRV   "));
    EXPECT_EQ(registro.mid(29).trimmed(), QStringLiteral("Falta el NIF del declarante"));
}

TEST_F(FormatosBaseDatos, BarcodePayloadWithItsTableOfBoxes)
{
    ASSERT_TRUE(procesador.booFormatos_Cargar(programa, QStringLiteral("QT_FORMATO_PDF")));
    // The fields before the table take 169 places and its 42 rows of 16 take 672, 841 in all.
    ASSERT_EQ(longitud("PDF110"), 841);
    auto datos = mac({{163, "110"}, {161, "2008"}, {238, "3"},  {1, "12345678Z"}, {2, "GARCIA LOPEZ JUAN"},
                      {15, "1"},    {16, "6471"},  {235, "943000000"}, {168, "ABCDEFGHIJKLM"}, {223, "D"},
                      {227, "1"},   {224, "20081015"}, {226, "15000"}, {241, "N"}, {17, ""}, {18, ""}, {19, ""},
                      {20, ""},     {228, "1"},    {229, "1"},   {230, "1"}, {231, "0"}, {232, "0"}, {233, "08"},
                      {234, ""},    {222, "1.0"}});
    // A table is passed as a list of rows, each a collection keyed by field name. It goes into the
    // data under the name of the TAB field, not under a K_ key.
    auto partidas = rt::Collection::create();
    for (const auto& [partida, valor] : {std::pair{"1", "3"}, std::pair{"12", "100000"}}) {
        auto fila = rt::Collection::create();
        fila->add(QString::fromLatin1(partida), QStringLiteral("PARTIDA"));
        fila->add(QString::fromLatin1(valor), QStringLiteral("VALOR"));
        partidas->add(fila);
    }
    datos->add(partidas, QStringLiteral("TABLA_PARTIDAS"));
    const QString registro = procesador.strMAC_FTO(QStringLiteral("PDF110"), datos);
    ASSERT_EQ(registro.size(), 841);
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_EQ(registro.left(15), QStringLiteral("PDF11011020083 "));
    // PDF_RESULTADO follows 104 places of earlier fields and holds a sign and 13 digits.
    EXPECT_EQ(registro.mid(104, 14), QStringLiteral("+0000000015000"));
    // The table begins at offset 169, so these 32 characters are its two supplied rows, one
    // directly after the other.
    EXPECT_EQ(registro.mid(169, 32), QStringLiteral("01+000000000000312+0000000100000"));
    // Only two of the 42 rows were given; the rest are still written, with zeros in both fields,
    // so the payload length does not depend on the data.
    EXPECT_EQ(registro.right(16), QStringLiteral("00+0000000000000"));
}

// A failed load does not keep the earlier layouts: the first load succeeds only to show that the
// list ends up empty. The query helper reports its own error first, then the load adds a box with
// the table name and the SQL text.
TEST_F(FormatosBaseDatos, TableThatDoesNotExistFailsTheLoadAfterTheQueryMessage)
{
    ASSERT_TRUE(procesador.booFormatos_Cargar(programa, QStringLiteral("QT_FORMATO_ENTRADA")));
    EXPECT_FALSE(procesador.booFormatos_Cargar(programa, QStringLiteral("NO_EXISTE")));
    EXPECT_EQ(procesador.colFormatos()->count(), 0);
    ASSERT_EQ(cajas->calls().size(), 2u);
    EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("Consulta Base Datos"));
    EXPECT_TRUE(cajas->calls()[1].prompt.startsWith(QStringLiteral("Error al recuperar los formatos de la tabla "
                                                                   "'NO_EXISTE'.\r\nSELECT DISTINCT")));
}

}  // namespace
