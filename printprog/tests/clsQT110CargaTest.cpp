// Loading a declaration's records and the box checks.
#include "clsQT110Prueba.h"

#include "rtCurrency.h"

namespace {

using Carga = clsQT110Prueba;

// The records 158 and 125 both begin with this prefix. The text of a 158 follows it directly,
// while that of a 125 follows after a space.
const QString R125 = QStringLiteral("Error en los datos de la declaración:");

// Joins a box record from its kind of five characters, its box number of two digits and its value.
// For P00IM the value is a sign and 15 digits, the last two being decimals, so +000000000100000 is
// 1000.00.
QString Caja(const char* tipo, const char* caja, const QString& valor)
{
    return QString::fromLatin1(tipo) + caja + valor;
}

TEST_F(Carga, UnaDeclaracionSanaLlegaEnteraALosRegistrosDeObjetos)
{
    const auto registros = Registros(DeclaracionEjemplo());
    EXPECT_TRUE(CargarRegistros(registros));
    // The load takes each record out of the collection as it reads it, so an empty collection
    // means that it reached the end.
    EXPECT_EQ(registros->count(), 0);
    EXPECT_TRUE(errores->count() == 0);
    EXPECT_EQ(Valor("DECLARANTE", "NIF").toString(), "12345678Z");
    EXPECT_EQ(Valor("DECLARANTE", "NOMBRE").toString(), "GARCIA LOPEZ JUAN");
    EXPECT_EQ(Valor("DECLARANTE", "PRO_COD").longValue(), 20);
    EXPECT_EQ(Valor("DEC110", "EJERCICIO").longValue(), 2008);
    EXPECT_EQ(Valor("DEC110", "PERIODO").toString(), "3T");
    EXPECT_EQ(Valor("OTROS", "MODELO").toString(), "110");
    EXPECT_EQ(Valor("OTROS", "DEUDA").booleanValue(), false);
    EXPECT_EQ(Valor("DEC110", "PARTIDA01").longValue(), 3);
    EXPECT_EQ(Valor("DEC110", "PARTIDA12").currencyValue(), rt::Currency::fromLong(1000));
    // The raw value counts ten-thousandths: 1500000 is 150.00.
    EXPECT_EQ(Valor("DEC110", "PARTIDA23").currencyValue(), rt::Currency::fromRaw(1500000));
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join(" | ").toStdString();
}

// The last three characters of the R01 record are the marks for debt, deferral and complementary
// return, in that order. S and X in either case mean true; N, 0 and a blank mean false.
TEST_F(Carga, LasMarcasLogicasSonSOXEnCualquierLetra)
{
    const struct {
        const char* marcas;
        bool deuda, aplazamiento, complementaria;
    } casos[] = {{"xSs", true, true, true}, {"N0 ", false, false, false}, {"XnS", true, false, true}};
    for (const auto& c : casos) {
        // A new set of objects for each case keeps the marks of the previous one from showing
        // through.
        valores = Nueva();
        EXPECT_TRUE(CargarRegistros(Registros({QStringLiteral("R0111020083T C") + c.marcas})));
        EXPECT_EQ(Valor("OTROS", "DEUDA").booleanValue(), c.deuda) << c.marcas;
        EXPECT_EQ(Valor("OTROS", "APLAZAM").booleanValue(), c.aplazamiento) << c.marcas;
        EXPECT_EQ(Valor("OTROS", "COMPLEM").booleanValue(), c.complementaria) << c.marcas;
    }
}

TEST_F(Carga, UnaCasillaSinPropiedadParaLaCargaConEl158)
{
    const auto registros = Registros({Caja("P00IM", "12", "+000000000100000"), Caja("P00IM", "45", "+000000000100000"),
                                      Caja("P00IM", "23", "+000000000015000")});
    EXPECT_FALSE(CargarRegistros(registros));
    ASSERT_EQ(errores->count(), 1);
    EXPECT_EQ(Errores()[0].first, "158/GRV");
    EXPECT_EQ(Errores()[0].second, R125 + "No existe la casilla nº" + "45");
    // The unknown box 45 was already taken out when the load stopped, so only the record of box 23
    // is left. Box 12, read before it, keeps its value, and box 23 stays at zero.
    EXPECT_EQ(registros->count(), 1);
    EXPECT_EQ(Valor("DEC110", "PARTIDA12").currencyValue(), rt::Currency::fromLong(1000));
    EXPECT_EQ(Valor("DEC110", "PARTIDA23").currencyValue(), rt::Currency());
}

// The kind is checked after the value is stored. P00N0 has no decimals, so box 12 receives 3 and
// not 0.03, and the load then stops with the next record unread.
TEST_F(Carga, UnaCasillaDeOtroTipoSeGuardaYParaLaCargaTrasElla)
{
    const auto registros = Registros({Caja("P00N0", "12", "+00000000000003"), Caja("P00IM", "23", "+000000000015000")});
    EXPECT_FALSE(CargarRegistros(registros));
    EXPECT_EQ(registros->count(), 1);
    EXPECT_EQ(Valor("DEC110", "PARTIDA12").currencyValue(), rt::Currency::fromLong(3));
    ASSERT_EQ(errores->count(), 1);
    EXPECT_EQ(Errores()[0].first, "125/GRV");
    EXPECT_EQ(Errores()[0].second, R125 + " Tipo de registro incorrecto para la casilla nº12 P00N0");
}

// Box 12 holds 13 characters: eleven whole digits and two decimals, whatever the sign.
TEST_F(Carga, LosImportesSeMidenConElTopeDeSuPropiedadYLaCargaSigue)
{
    // Fifteen digits with two decimals: this one is 99999999999.99, the highest amount that fits,
    // and the next is 100000000000.00, one cent more.
    const QString tope = "00" + QString(13, u'9');
    const QString encima = "01" + QString(13, u'0');
    const auto registros = Registros({Caja("P00IM", "12", "+" + tope), Caja("P00IM", "13", "-" + tope),
                                      Caja("P00IM", "14", "+" + encima), Caja("P00IM", "15", "-" + encima),
                                      Caja("P00IM", "23", "+000000000015000")});
    // Amounts over the limit make the result false, but the load goes on: all five records are
    // consumed and box 23, the last, has its value.
    EXPECT_FALSE(CargarRegistros(registros));
    EXPECT_EQ(registros->count(), 0);
    EXPECT_EQ(Valor("DEC110", "PARTIDA12").currencyValue(), rt::Currency::fromRaw(99999999999 * 10000LL + 9900));
    // An amount over the limit is stored all the same, with its sign.
    EXPECT_EQ(Valor("DEC110", "PARTIDA15").currencyValue(), -rt::Currency::fromLong(100000000000LL));
    EXPECT_EQ(Valor("DEC110", "PARTIDA23").currencyValue(), rt::Currency::fromLong(150));
    const auto lista = Errores();
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].second, R125 + " Importe superior al permitido en la casilla nº14");
    EXPECT_EQ(lista[1].second, R125 + " Importe superior al permitido en la casilla nº15");
}

TEST_F(Carga, UnValorDeOtraLongitudDaUnAvisoYSeGuarda)
{
    // The value has 15 characters where P00IM expects 16. The decimals are counted from the right,
    // so the amount is still 1000.00, and the warning does not make the load fail.
    EXPECT_TRUE(CargarRegistros(Registros({Caja("P00IM", "12", "+00000000100000")})));
    const auto lista = Errores();
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].first, "213/AVI");
    EXPECT_EQ(lista[0].second, "Longitud incorrecta del valor de la casilla 12 (P00IM-16)");
    EXPECT_EQ(Valor("DEC110", "PARTIDA12").currencyValue(), rt::Currency::fromLong(1000));
}

// An unknown or empty record is consumed without an error, and the box after it is loaded as
// usual.
TEST_F(Carga, LosRegistrosQueNoSonRniPSePasanPorAlto)
{
    const auto registros = Registros({"XYZ NADA", "", Caja("P00IM", "12", "+000000000100000")});
    EXPECT_TRUE(CargarRegistros(registros));
    EXPECT_EQ(registros->count(), 0);
    EXPECT_EQ(Valor("DEC110", "PARTIDA12").currencyValue(), rt::Currency::fromLong(1000));
}

TEST_F(Carga, LaTablaDeLongitudesPorTipoDeCasilla)
{
    const struct {
        const char* tipo;
        int longitud;
    } reglas[] = {{"P00IM", 16}, {"P00N0", 15}, {"P00P2", 6}, {"P00P3", 7}, {"P00D2", 14},
                  {"P00D3", 15}, {"P00MR", 1},  {"P00EP", 7}, {"P00TX", 40}, {"P00FE", 10}};
    for (const auto& r : reglas) {
        // Each kind is measured one character short, exact and one over. A mismatch leaves one
        // warning with the kind and its expected length, yet the check still returns true.
        for (int delta : {-1, 0, 1}) {
            errores->clear();
            EXPECT_TRUE(Longitud(QString(r.longitud + delta, u'0'), r.tipo));
            if (delta == 0) {
                EXPECT_EQ(errores->count(), 0) << r.tipo;
            } else {
                ASSERT_EQ(errores->count(), 1) << r.tipo << delta;
                EXPECT_EQ(Errores()[0].first, "213/AVI");
                EXPECT_EQ(Errores()[0].second, QStringLiteral("Longitud incorrecta del valor de la casilla 12 (%1-%2)")
                                                   .arg(r.tipo)
                                                   .arg(r.longitud));
            }
        }
    }
    // A kind outside the table has no length rule.
    errores->clear();
    EXPECT_TRUE(Longitud("12345", "P00ZZ"));
    EXPECT_EQ(errores->count(), 0);
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(Carga, ElTipoYElTopeDeUnaCasilla)
{
    QStringList lista;
    EXPECT_TRUE(Tipo("P00IM", "P00IM", lista));
    EXPECT_FALSE(Tipo("P00N0", "P00IM", lista));
    // The check adds its text to the list without the 125 prefix, which appears only once the load
    // has written the error.
    EXPECT_EQ(lista, QStringList({"Tipo de registro incorrecto para la casilla nº07 P00N0"}));
    lista.clear();
    // Only P00IM is measured against the limit: this larger amount passes as P00N0. The kind is
    // compared without regard to case or outer blanks, as the next call shows.
    EXPECT_TRUE(Topes("PARTIDA12", "+9999999999999.99", "P00N0", lista));
    EXPECT_TRUE(Topes("PARTIDA12", "+99999999999.99", " p00im ", lista));
    EXPECT_FALSE(Topes("PARTIDA12", "+100000000000.00", "P00IM", lista));
    EXPECT_EQ(lista, QStringList({"Importe superior al permitido en la casilla nº07"}));
    EXPECT_TRUE(cajas->calls().empty());
}

// A property of fewer than three characters holds no amount: the check fails with its box.
TEST_F(Carga, UnaPropiedadDeImporteDeMenosDeTresCaracteresFallaConSuCaja)
{
    // Two characters would be taken up by the decimals, leaving no whole digit.
    Cargar(CopiaConCambio("UPDATE QT_OBJETOS SET NUM = 2 WHERE CAMPO = 'PARTIDA12'"));
    QStringList lista;
    EXPECT_FALSE(Topes("PARTIDA12", "+1.00", "P00IM", lista));
    // The failure is told in a box and not in the list, which is kept for amounts over the limit.
    EXPECT_TRUE(lista.isEmpty());
    ASSERT_EQ(cajas->titles(), QStringList({"Validar Topes Importes"}));
    EXPECT_FALSE(CargarRegistros(Registros({Caja("P00IM", "12", "+000000000000100")})));
    // The load fails, but the value had already been stored: 100 with two decimals is 1.
    EXPECT_EQ(Valor("DEC110", "PARTIDA12").currencyValue(), rt::Currency::fromLong(1));
}

TEST_F(Carga, ElPuntoDecimalDeLosImportes)
{
    // The point goes in before the last two digits and leading zeros stay, so the text grows by
    // one character. Two digits alone give .12, with nothing before the point.
    EXPECT_EQ(d.strConvertirValorFIC("P00IM", "0000000000012345"), "00000000000123.45");
    EXPECT_EQ(d.strConvertirValorFIC(" p00im ", "12"), ".12");
    EXPECT_EQ(d.strConvertirValorFIC("P00N0", "0000000000012345"), "0000000000012345");
    EXPECT_TRUE(cajas->calls().empty());
    // One digit cannot be split into two decimals: a box appears and the value comes back
    // unchanged.
    EXPECT_EQ(d.strConvertirValorFIC("P00IM", "5"), "5");
    EXPECT_EQ(cajas->titles(), QStringList({"Convertir valor FIC"}));
}

}  // namespace
