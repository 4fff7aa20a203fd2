// The record layouts delivered with the program database: they load without a message and
// build the data file of one return, its errors-file lines and its barcode payload.
#include "ClsFormato.h"
#include "clsProcesadorFicheros.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

// Builds a keyed collection: each value goes in under "K_" and its number, so {163, "110"} is
// found as K_163. Lookup is by key, which lets the callers list their pairs in any order. The text
// is decoded as UTF-8 so that accented letters arrive as one character each.
rt::CollectionPtr mac(std::initializer_list<std::pair<int, const char*>> valores)
{
    auto datos = rt::Collection::create();
    for (const auto& [contador, valor] : valores)
        datos->add(QString::fromUtf8(valor), QStringLiteral("K_") + QString::number(contador));
    return datos;
}

// Builds a collection without keys, where position is all that ties a value to its field. Callers
// must give the values in the order of the layout's fields, starting with the record type or first
// field.
rt::CollectionPtr col(std::initializer_list<QString> valores)
{
    auto datos = rt::Collection::create();
    for (const auto& valor : valores)
        datos->add(valor);
    return datos;
}

// Padding for the expected records, written as a count because a run of forty blanks can't be
// checked by eye.
QString blancos(int n) { return QString(n, u' '); }

// googletest makes a new fixture for each test, so no layouts or recorded messages pass from one
// test to another. The recorder is built with the fixture, before SetUp, and so also sees messages
// raised while the database is opened.
class FormatosPrograma : public ::testing::Test {
protected:
    // PROGRAM_DB has to be a string literal defined by the build, since QStringLiteral does not
    // take a run-time value.
    void SetUp() override { programa = dao::Engine::instance().openDatabase(QStringLiteral(PROGRAM_DB), false, true); }

    bool cargar(const char* tabla) { return procesador.booFormatos_Cargar(programa, QString::fromLatin1(tabla)); }
    // Lists the loaded layouts in collection order, which makes comparisons with it sensitive to
    // order as well as content. Positions run from 1 to count().
    QStringList nombres() const
    {
        QStringList lista;
        for (int i = 1; i <= procesador.colFormatos()->count(); ++i)
            lista << procesador.strNombreFormato(static_cast<std::int16_t>(i)).toString();
        return lista;
    }
    int longitud(const QString& tipo) const
    {
        return procesador.colFormatos()->object<ClsFormato>(tipo)->lnglongitud();
    }

    dao::DatabasePtr programa;
    clsProcesadorFicheros procesador;
    rt::ScopedMsgBoxRecorder cajas;
};

TEST_F(FormatosPrograma, TheThreeTablesLoadWithTheirLayoutsAndLengths)
{
    // The lengths stand in the same order as the types. They can be recounted from the records
    // further down: P00IM is 5 characters of type, 2 of box, 1 sign and 15 digits, 23 in all,
    // while P00N0 has 14 digits and so 22.
    const struct {
        const char* tabla;
        QStringList tipos;
        std::vector<int> longitudes;
    } casos[] = {
        {"QT_FORMATO_ENTRADA",
         {"P00IM", "P00N0", "P00P2", "R01", "R02", "R03", "R04", "R05", "R06"},
         {23, 22, 13, 17, 89, 93, 59, 58, 65}},
        {"QT_FORMATO_LOG", {"ERROR"}, {129}},
        {"QT_FORMATO_PDF", {"PDF110"}, {841}},
    };
    for (const auto& caso : casos) {
        ASSERT_TRUE(cargar(caso.tabla)) << caso.tabla;
        // The same processor loads all three tables in turn, so an exact match also proves that a
        // load replaces the layouts of the one before.
        EXPECT_EQ(nombres(), caso.tipos) << caso.tabla;
        for (int i = 0; i < caso.tipos.size(); ++i)
            EXPECT_EQ(longitud(caso.tipos[i]), caso.longitudes[static_cast<size_t>(i)]) << caso.tipos[i].toStdString();
    }
    // The recorder is not cleared inside the loop, so this one check covers the three loads.
    EXPECT_TRUE(cajas->calls().empty());
    // Works only after the loop's last turn, which leaves PDF110 loaded.
    EXPECT_EQ(procesador.lngNumFilasTabla(QStringLiteral("PDF110"), QStringLiteral("TABLA_PARTIDAS")), 42);
}

// The data file of a return of 3T 2008 written record by record: each line has its
// layout's length, is recognised as its own type, and hands its fields to the print
// side's objects.
TEST_F(FormatosPrograma, DataFileOfAReturnRecordByRecord)
{
    ASSERT_TRUE(cargar("QT_FORMATO_ENTRADA"));
    // One set of values serves the six R records; each layout picks its own by number. Empty
    // values are given as well, and come out as blanks of the field's width.
    const auto valores = mac({{163, "110"},
                              {161, "2008"},
                              {162, "3T"},
                              {164, "C"},
                              {165, "N"},
                              {166, "N"},
                              {167, "N"},
                              {1, "12345678Z"},
                              {2, "GARCIA LOPEZ JUAN"},
                              {15, "1"},
                              {16, "6471"},
                              {14, "943000000"},
                              {17, "0021"},
                              {18, "0005"},
                              {19, "07"},
                              {20, "0001234567"},
                              {206, "Domiciliación bancaria: 0021-0005-07-0001234567"},
                              {205, ""},
                              {201, "DONOSTIA"},
                              {202, "15"},
                              {203, "Octubre"},
                              {204, "2008"},
                              {3, "CL"},
                              {4, "NAGUSIA"},
                              {5, "12"},
                              {6, ""},
                              {7, ""},
                              {8, "3"},
                              {9, "IZ"},
                              {10, "20001"},
                              {11, "DONOSTIA"},
                              {12, "GIPUZKOA"},
                              {13, "20"}});
    // Blanks fill each text up to its field. In R02 the 17 characters of the name and 43 blanks
    // make 60, and the whole record is 3 + 9 + 60 + 17 = 89, the length loaded for it.
    const std::pair<const char*, QString> registros[] = {
        {"R01", QStringLiteral("R0111020083T CNNN")},
        {"R02", QStringLiteral("R0212345678ZGARCIA LOPEZ JUAN") + blancos(43) + QStringLiteral("16471   943000000")},
        {"R03", QStringLiteral("R0300210005070001234567Domiciliación bancaria: 0021-0005-07-0001234567") +
                    blancos(23)},
        {"R04", QStringLiteral("R04") + blancos(10) + QStringLiteral("DONOSTIA") + blancos(22) +
                    QStringLiteral("15Octubre   2008")},
        {"R05", QStringLiteral("R05CLNAGUSIA") + blancos(33) + QStringLiteral("12       3 IZ")},
        {"R06", QStringLiteral("R0620001DONOSTIA") + blancos(22) + QStringLiteral("GIPUZKOA") + blancos(17) +
                    QStringLiteral("20")},
    };
    for (const auto& [tipo, esperado] : registros) {
        const QString registro = procesador.strGenerarRegistro(QString::fromLatin1(tipo), valores);
        EXPECT_EQ(registro, esperado) << tipo;
        // Lengths count characters and not bytes: the accented letter in R03 is one of its 93.
        EXPECT_EQ(registro.size(), longitud(QString::fromLatin1(tipo))) << tipo;
        // Recognition gets only the text, here in upper case, and must find the type from it.
        EXPECT_EQ(procesador.strFormato(registro.toUpper()), QString::fromLatin1(tipo));
    }

    // Box records in the order of the return's boxes: every count, the amounts not 0.
    QStringList cajasDeclaracion;
    // Boxes 1 to 11 go through the positional writer as type, box, sign and value. Box 1 holds 3
    // with a plus; the other ten hold 0 with a minus, which shows that the sign is written as
    // given even for zero.
    for (int partida = 1; partida <= 11; ++partida)
        cajasDeclaracion << procesador.strCOL_FTO(
            QStringLiteral("P00N0"), col({QStringLiteral("P00N0"), QString::number(partida),
                                          partida == 1 ? QStringLiteral("+") : QStringLiteral("-"),
                                          partida == 1 ? QStringLiteral("3") : QStringLiteral("0")}));
    // Amounts use P00IM and a fixed plus sign. The digits are passed without padding, and the
    // layout fills them with zeros to 15 places: "100000" becomes 000000000100000.
    const auto importe = [&](const char* partida, const char* centimos) {
        return procesador.strCOL_FTO(QStringLiteral("P00IM"),
                                     col({QStringLiteral("P00IM"), QString::fromLatin1(partida), QStringLiteral("+"),
                                          QString::fromLatin1(centimos)}));
    };
    cajasDeclaracion << importe("12", "100000") << importe("23", "15000")
                     << procesador.strCOL_FTO(QStringLiteral("P00N0"),
                                              col({QStringLiteral("P00N0"), QStringLiteral("34"), QStringLiteral("+"),
                                                   QStringLiteral("3")}))
                     << importe("35", "100000") << importe("36", "15000") << importe("39", "15000")
                     << procesador.strCOL_FTO(QStringLiteral("P00N0"),
                                              col({QStringLiteral("P00N0"), QStringLiteral("50"), QStringLiteral("-"),
                                                   QStringLiteral("0")}));
    // Eleven counts from the loop and seven records added after it. The test has to stop here on a
    // mismatch, because the indexes below would point at other boxes or past the end. Index 11 is
    // box 12, and index 17 is box 50.
    ASSERT_EQ(cajasDeclaracion.size(), 18);
    EXPECT_EQ(cajasDeclaracion[0], QStringLiteral("P00N001+00000000000003"));
    EXPECT_EQ(cajasDeclaracion[1], QStringLiteral("P00N002-00000000000000"));
    EXPECT_EQ(cajasDeclaracion[11], QStringLiteral("P00IM12+000000000100000"));
    EXPECT_EQ(cajasDeclaracion[12], QStringLiteral("P00IM23+000000000015000"));
    EXPECT_EQ(cajasDeclaracion[13], QStringLiteral("P00N034+00000000000003"));
    EXPECT_EQ(cajasDeclaracion[17], QStringLiteral("P00N050-00000000000000"));
    for (const auto& registro : cajasDeclaracion) {
        // The type is the first field of these records and five characters long, so the layout's
        // name can be cut from the record itself.
        const QString tipo = registro.left(5);
        EXPECT_EQ(registro.size(), longitud(tipo)) << registro.toStdString();
        EXPECT_EQ(procesador.strFormato(registro), tipo);
    }
    // Five values give a record with six parts: the plus sign is not among the values passed and
    // comes from the layout. The box 7 is zero-filled to 07.
    EXPECT_EQ(procesador.strCOL_FTO(QStringLiteral("P00P2"), col({QStringLiteral("P00P2"), QStringLiteral("7"),
                                                                 QStringLiteral("12"), QStringLiteral("."),
                                                                 QStringLiteral("50")})),
              QStringLiteral("P00P207+12.50"));
    EXPECT_TRUE(cajas->calls().empty());
    // Refused values are counted apart from the messages, so both are checked once all the records
    // are written.
    EXPECT_EQ(procesador.lngValoresRechazados(), 0);

    // The print side reads an R record by object and property.
    auto campos = rt::Collection::create();
    // No layout name is passed: the record's own text decides which fields it is split into.
    ASSERT_TRUE(procesador.booFTO_MAP(QStringLiteral("R0111020083T CNNN"), campos));
    ASSERT_EQ(campos->count(), 7);
    // Entries count from 1. Each is itself a collection, read by the keys OBJETO, PROPIEDAD and
    // VALOR; the sixth is one of the three N flags at the end of the record.
    auto aplazamiento = campos->item(6).as<rt::Collection>();
    EXPECT_EQ(aplazamiento->item(QStringLiteral("OBJETO")).toString(), QStringLiteral("OTROS"));
    EXPECT_EQ(aplazamiento->item(QStringLiteral("PROPIEDAD")).toString(), QStringLiteral("APLAZAM"));
    EXPECT_EQ(aplazamiento->item(QStringLiteral("VALOR")).toString(), QStringLiteral("N"));
}

TEST_F(FormatosPrograma, ErrorsFileLineIsReadBackByItsType)
{
    ASSERT_TRUE(cargar("QT_FORMATO_LOG"));
    EXPECT_EQ(procesador.lngLongitudCampo(QStringLiteral("ERROR"), QString(), QStringLiteral("DESCRIPCION_ERROR")), 100);
    // The type column is five wide: "GRAVE" and "-----" fill it, "GRV" leaves two blanks, hence
    // the trimmed() on reading back. The empty values in the list are the one-character gaps
    // between columns, giving 5+1+12+1+3+1+5+1+100 = 129.
    for (const char* tipo : {"GRV", "-----", "GRAVE"}) {
        const QString linea = procesador.strCOL_FTO(
            QStringLiteral("ERROR"), col({QStringLiteral("1"), QString(), QStringLiteral("REF0000001"), QString(),
                                          QStringLiteral("094"), QString(), QString::fromLatin1(tipo), QString(),
                                          QStringLiteral("Falta el NIF del declarante")}));
        ASSERT_EQ(linea.size(), 129);
        EXPECT_TRUE(linea.startsWith(QStringLiteral("00001 REF0000001   094 "))) << linea.toStdString();
        EXPECT_EQ(procesador.strFTO_ExtraerCampo(linea, QStringLiteral("TIPO_ERROR"), QString(), 0).trimmed(),
                  QString::fromLatin1(tipo));
    }
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(FormatosPrograma, BarcodePayloadOfTheReturn)
{
    ASSERT_TRUE(cargar("QT_FORMATO_PDF"));
    // Here the period is "3" and not "3T" as in the data file, and the signed amount 226 is passed
    // as plain text with its minus.
    auto datos = mac({{163, "110"},      {161, "2008"},     {238, "3"},        {1, "12345678Z"},
                      {2, "GARCIA LOPEZ JUAN"}, {15, "1"}, {16, "6471"},       {235, "943000000"},
                      {168, "ABCDEFGHIJKLM"}, {223, "D"},   {227, "1"},        {224, "20081015"},
                      {226, "-15000"},   {241, "N"},        {17, ""},          {18, ""},
                      {19, ""},          {20, ""},          {228, "1"},        {229, "1"},
                      {230, "1"},        {231, "0"},        {232, "0"},        {233, "08"},
                      {234, ""},         {222, "1.0.0"}});
    auto partidas = rt::Collection::create();
    // Only three of the table's 42 rows are supplied. Each row is a collection with PARTIDA and
    // VALOR, stored under "K_" and its box number.
    for (const auto& [partida, valor] : {std::pair{"1", "3"}, std::pair{"12", "100000"}, std::pair{"39", "-15000"}}) {
        auto fila = rt::Collection::create();
        fila->add(QString::fromLatin1(partida), QStringLiteral("PARTIDA"));
        fila->add(QString::fromLatin1(valor), QStringLiteral("VALOR"));
        partidas->add(fila, QStringLiteral("K_") + QString::fromLatin1(partida));
    }
    // The rows travel inside the main collection under the group's name, the same one the row
    // count is asked by in the first test.
    datos->add(partidas, QStringLiteral("TABLA_PARTIDAS"));
    const QString registro = procesador.strMAC_FTO(QStringLiteral("PDF110"), datos);
    ASSERT_EQ(registro.size(), 841);
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_EQ(registro.left(24), QStringLiteral("PDF11011020083 12345678Z"));
    // The sign takes the first place and zeros fill the other thirteen: -15000 gives
    // -0000000015000.
    EXPECT_EQ(registro.mid(104, 14), QStringLiteral("-0000000015000"));
    // The table starts at offset 169 with 16 characters a row: 2 of box, 1 sign, 13 digits. Three
    // rows make these 48 characters, and 169 + 42 * 16 = 841 is the whole record.
    EXPECT_EQ(registro.mid(169, 48),
              QStringLiteral("01+000000000000312+000000010000039-0000000015000"));
    // Rows without data are still written, as box 00 and a zero amount, which keeps the record at
    // its fixed length.
    EXPECT_EQ(registro.right(16), QStringLiteral("00+0000000000000"));
}

}  // namespace
