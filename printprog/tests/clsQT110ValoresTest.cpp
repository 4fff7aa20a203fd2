// The computed print values and the version literals.
#include "clsQT110Prueba.h"

#include "FuncionesBasicas_Programa.h"
#include "rtClock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>

namespace {

// Starts from a declaration for the third quarter of 2008 with no bank account and no result; the
// tests add these with Banco and Resultado and then run the calculation.
class Valores : public clsQT110Prueba {
protected:
    void SetUp() override
    {
        clsQT110Prueba::SetUp();
        // The values are typed because they pass through AsignarValor; the year goes in as a
        // number and the rest as text.
        const struct {
            const char* objeto;
            const char* propiedad;
            rt::Variant valor;
        } iniciales[] = {
            {"DECLARANTE", "NIF", "12345678Z"},   {"DECLARANTE", "NOMBRE", "GARCIA LOPEZ JUAN"},
            {"DECLARANTE", "ACT_CLA", "1"},       {"DECLARANTE", "ACT_EPI", "6471"},
            {"DECLARANTE", "TELEFONO", "943000000"}, {"DECLARANTE", "LETRA", "A"},
            {"DECLARANTE", "PISO", "3"},          {"DECLARANTE", "MANO", "IZ"},
            {"DEC110", "EJERCICIO", std::int32_t(2008)}, {"DEC110", "PERIODO", "3T"},
            {"DEC110", "IDIOMA", "C"},            {"OTROS", "MODELO", "110"},
            {"OTROS", "DIA", "15"},               {"OTROS", "MES", "Octubre"},
            {"OTROS", "ANYO", "2008"},
        };
        for (const auto& v : iniciales)
            Asignar(v.objeto, v.propiedad, v.valor);
    }
    QString S(const char* objeto, const char* propiedad) { return Valor(objeto, propiedad).toString(); }
    // Takes the four parts of the account as typed, without padding, so that the tests can see
    // where the zeros are added.
    void Banco(const char* e, const char* s, const char* dc, const char* c)
    {
        Asignar("DECLARANTE", "ENTIDAD", e);
        Asignar("DECLARANTE", "SUCURSAL", s);
        Asignar("DECLARANTE", "DC", dc);
        Asignar("DECLARANTE", "CUENTA", c);
    }
    // The raw amount of a Currency counts ten-thousandths, so cents are multiplied by 100: 123456
    // cents become 12345600, which is 1.234,56.
    void Resultado(std::int64_t centimos) { Asignar("DEC110", "PARTIDA39", rt::Currency::fromRaw(centimos * 100)); }
    // Fixes the date behind the entry dates expected below, 20081015 and 081015.
    rt::ScopedClock reloj{QDateTime(QDate(2008, 10, 15), QTime(10, 30, 5))};
};

// A complete account is given on purpose: with no result there is nothing to charge, so the
// calculation must blank its four parts and leave DOMIC at 0.
TEST_F(Valores, SinResultadoImpreso)
{
    Banco("0021", "0005", "58", "0001234567");
    EXPECT_TRUE(Calcular(false));
    const std::pair<const char*, const char*> esperados[] = {
        {"PDF_TIPO_ENTRADA", "D"}, {"PDF_TIPO_OPERACION", "1"}, {"PDF_ORIGEN_GRAB", "1"}, {"PDF_ORIGEN_PDF", "2"},
        {"DAT_PDF", "P"},          {"LEID_PDF", "S"},           {"PDF_CAJA", ""},         {"DOMIC", "0"},
        {"PDF_FEC_INGRESO_8", "20081015"}, {"PDF_FEC_INGRESO_6", "081015"}, {"PDF_EJERCICIO_GF", "08"},
        {"IMP_FECHA", "15 Octubre 2008"},  {"IMP_LIT_PERIODO", "Tercer trimestre"}, {"PERIODO_PDF", "3"},
        {"ETIQUETA", "I"}, {"VERSION", "V1.0 2-2007"}, {"IMP_LIT_APLA_DEUDA", ""}, {"DEC_COMPLEMENTARIA", ""},
    };
    for (const auto& [propiedad, valor] : esperados)
        EXPECT_EQ(S("OTROS", propiedad), valor) << propiedad;
    for (const char* campo : {"ENTIDAD", "SUCURSAL", "DC", "CUENTA"})
        EXPECT_EQ(S("DECLARANTE", campo), "") << campo;
    EXPECT_EQ(S("XMLIMP", "XML_TIPO_RESULTADO"), "");
    EXPECT_EQ(S("XMLIMP", "XML_RESULTADO"), "");
    EXPECT_EQ(S("XMLIMP", "XML_ORIGEN"), "QVM11008");
    EXPECT_EQ(S("XMLIMP", "XML_VERSIONORIGEN"), "V0100");
    // The activity class and the heading are joined: "1" and "6471" give "16471".
    EXPECT_EQ(S("XMLIMP", "XML_EPIGRAFE"), "16471");
    EXPECT_EQ(S("XMLIMP", "XML_COD_PERIODO"), "3");
    EXPECT_EQ(S("XMLIMP", "XML_PERIODO"), "Tercer trimestre");
    // The telephone is text in the declarant's record and becomes a number for the barcode.
    EXPECT_EQ(Valor("OTROS", "TELEFONO_PDF").longValue(), 943000000);
    EXPECT_EQ(S("DEC110", "SELLO").left(4), "ZRA ");
    EXPECT_EQ(S("DEC110", "SELLO").size(), 13);
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join(" | ").toStdString();
}

// A negative result of -5,00 is handled like no result: the account is discarded and the amounts
// are written as "0,00". On the printed route, without a result, XML_RESULTADO stays empty
// instead.
TEST_F(Valores, SinResultadoPorInternetSeDescartaElBanco)
{
    Banco("0021", "0005", "58", "0001234567");
    Resultado(-500);
    EXPECT_TRUE(Calcular(true));
    EXPECT_EQ(S("OTROS", "PDF_TIPO_ENTRADA"), "D");
    // Here the pair is 2 and 3; with an amount to pay and a bank account it turns into 3 and 2.
    EXPECT_EQ(Valor("OTROS", "XML_RDO_XML").longValue(), 2);
    EXPECT_EQ(Valor("XMLIMP", "XML_FP").longValue(), 3);
    EXPECT_EQ(S("OTROS", "XML_IMP_TOT"), "0,00");
    EXPECT_EQ(S("XMLIMP", "XML_RESULTADO"), "0,00");
    EXPECT_EQ(S("XMLIMP", "XML_FORMA_PAGO"), "");
    EXPECT_EQ(S("OTROS", "DOMIC"), "0");
    EXPECT_EQ(S("DECLARANTE", "ENTIDAD"), "");
    EXPECT_EQ(S("OTROS", "PDF_CAJA"), "INTERNET");
    // Language "C" of the declaration is written as "B" in the filing data.
    EXPECT_EQ(S("XMLIMP", "XML_IDIOMA"), "B");
    // Letter, floor and hand of the address, joined with blanks.
    EXPECT_EQ(S("XMLIMP", "XML_ELEM"), "A 3 IZ");
    EXPECT_EQ(S("XMLIMP", "XML_SELLOHOJA"), S("DEC110", "SELLO"));
}

// A box 39 that cannot be read counts as a result to pay; the amount stays zero and the
// steps after it still write their values.
TEST_F(Valores, UnResultadoIlegibleCuentaComoAPagarYSigueElCalculo)
{
    Banco("95", "1", "5", "123");
    // The record is changed directly and not through AsignarValor, because the unreadable text has
    // to reach the calculation as it stands. The old value is removed first so that its key is
    // free.
    const auto dec110 = valores->item("DEC110").as<rt::Collection>();
    dec110->remove(QStringLiteral("PARTIDA39"));
    dec110->add(QStringLiteral("no es un importe"), QStringLiteral("PARTIDA39"));
    // The failure is reported in the return value and in a box, but it does not end the
    // calculation, as the values checked below show.
    EXPECT_FALSE(Calcular(true));
    EXPECT_EQ(Valor("OTROS", "XML_RDO_XML").longValue(), 3);
    EXPECT_EQ(Valor("XMLIMP", "XML_FP").longValue(), 2);
    EXPECT_EQ(S("XMLIMP", "XML_TIPO_RESULTADO"), "I");
    EXPECT_EQ(S("OTROS", "XML_IMP_TOT"), "0,00");
    EXPECT_EQ(S("OTROS", "DOMIC"), "1");
    EXPECT_EQ(S("XMLIMP", "XML_FORMA_PAGO"), "95-1-5-123");
    EXPECT_EQ(S("XMLIMP", "XML_VERSION").isEmpty(), false);
    ASSERT_FALSE(cajas->calls().empty());
    EXPECT_EQ(cajas->titles().first(), "Obtener Valores Calculados");
}

// The four parts are padded with zeros to 4, 4, 2 and 10 digits, so 95-1-5-123 becomes
// 0095-0001-05-0000000123 in the page footer. XML_FORMA_PAGO keeps the account as it was typed, so
// changing where the padding happens would alter one of the two.
TEST_F(Valores, ConResultadoYBancoPorInternet)
{
    Banco("95", "1", "5", "123");
    Resultado(123456);
    EXPECT_TRUE(Calcular(true));
    EXPECT_EQ(S("OTROS", "PDF_TIPO_ENTRADA"), "R");
    EXPECT_EQ(S("OTROS", "PDF_TIPO_OPERACION"), "3");
    EXPECT_EQ(Valor("OTROS", "XML_RDO_XML").longValue(), 3);
    EXPECT_EQ(Valor("XMLIMP", "XML_FP").longValue(), 2);
    EXPECT_EQ(S("XMLIMP", "XML_TIPO_RESULTADO"), "I");
    EXPECT_EQ(S("XMLIMP", "XML_RESULTADO"), "1.234,56");
    // Compared as an exact raw amount, which leaves no room for a rounding difference.
    EXPECT_EQ(Valor("OTROS", "PDF_RESULTADO").currencyValue(), rt::Currency::fromRaw(12345600));
    EXPECT_EQ(S("DECLARANTE", "ENTIDAD"), "0095");
    EXPECT_EQ(S("DECLARANTE", "SUCURSAL"), "0001");
    EXPECT_EQ(S("DECLARANTE", "DC"), "05");
    EXPECT_EQ(S("DECLARANTE", "CUENTA"), "0000000123");
    EXPECT_EQ(S("OTROS", "PIE_PAG"), "0095-0001-05-0000000123");
    EXPECT_EQ(S("XMLIMP", "XML_FORMA_PAGO"), "95-1-5-123");
    EXPECT_EQ(S("OTROS", "DOMIC"), "1");
}

// Without an account the payment form is the payment letter. The second calculation runs on the
// same job data with the deferral still set, so it also shows that the debt text takes precedence
// over the deferral text.
TEST_F(Valores, ConResultadoSinBancoYConAplazamientoODeuda)
{
    Resultado(100);
    Asignar("OTROS", "APLAZAM", true);
    EXPECT_TRUE(Calcular(true));
    EXPECT_EQ(Valor("XMLIMP", "XML_FP").longValue(), 1);
    EXPECT_EQ(S("XMLIMP", "XML_FORMA_PAGO"), "Carta de pago");
    EXPECT_EQ(S("OTROS", "PDF_TIPO_OPERACION"), "1");
    EXPECT_EQ(S("OTROS", "IMP_LIT_APLA_DEUDA"), "Solicitud de aplazamiento");
    Asignar("OTROS", "DEUDA", true);
    Asignar("OTROS", "COMPLEM", true);
    // Printed this time: an amount to pay without an account gives entry type "F", where the
    // Internet filing with an account gives "R".
    EXPECT_TRUE(Calcular(false));
    EXPECT_EQ(S("OTROS", "IMP_LIT_APLA_DEUDA"), "Reconocimiento de deuda");
    EXPECT_EQ(S("OTROS", "DEC_COMPLEMENTARIA"), QStringLiteral("Declaración complementaria"));
    EXPECT_EQ(S("OTROS", "PDF_TIPO_ENTRADA"), "F");
}

// Leading zeros are ignored, so "01T" is the first quarter. Model 110 codes the quarter as a digit
// and 111 the month as a letter. A period outside the table gives a line of dashes, with code "0"
// for 110 and an empty code for 111.
TEST_F(Valores, LiteralYCodigoDelPeriodo)
{
    const struct {
        const char* modelo;
        const char* periodo;
        QString literal;
        const char* codigo;
    } casos[] = {
        {"110", "3T", "Tercer trimestre", "3"}, {"110", "01T", "Primer trimestre", "1"},
        {"110", "0A", "----------------", "0"}, {"111", "12M", "Diciembre", "D"},
        {"111", "01M", "Enero", "E"},           {"111", "0A", "----------------", ""},
    };
    for (const auto& c : casos) {
        Asignar("OTROS", "MODELO", c.modelo);
        Asignar("DEC110", "PERIODO", c.periodo);
        // The cases share one job data, so each calculation also has to overwrite what the
        // previous one left.
        EXPECT_TRUE(Calcular(false));
        EXPECT_EQ(S("OTROS", "IMP_LIT_PERIODO"), c.literal) << c.modelo << c.periodo;
        EXPECT_EQ(S("OTROS", "PERIODO_PDF"), c.codigo) << c.modelo << c.periodo;
        EXPECT_EQ(S("XMLIMP", "XML_COD_PERIODO"), c.codigo);
    }
}

// Each period's literal, in both languages, is its message whole and fits the width of
// its property, of its field on the printed forms and of its element in the filing file:
// "Segundo trimestre" and every Basque quarter were cut short.
TEST_F(Valores, CadaLiteralDePeriodoCabeEnteroEnSuCampo)
{
    // Gives the first field of the first row, or -1 when the query finds nothing, which the
    // assertions below then reject.
    const auto numero = [&](const QString& sql) {
        auto rs = base->openRecordset(sql);
        return rs->eof() ? -1 : int(rs->field(0).value().toLong());
    };
    const int propiedad = numero("SELECT NUM FROM QT_OBJETOS WHERE OBJETO = 'OTROS' AND CAMPO = 'IMP_LIT_PERIODO'");
    // On the returns and on the Internet sheets.
    const int campo = numero("SELECT MIN(NUM) FROM QT_DEFIMP_CAMPOS WHERE CONTADORPARTIDA IN (237, 306)");
    // The filing file carries the same literal.
    const int xml = std::min(numero("SELECT NUM FROM QT_OBJETOS WHERE OBJETO = 'XMLIMP' AND CAMPO = 'XML_PERIODO'"),
                             numero("SELECT LONGITUD FROM QT_FORMATO_XML WHERE NOMBRE = 'LITERAL_PERIODO'"));
    ASSERT_GT(propiedad, 0);
    ASSERT_GT(campo, 0);
    ASSERT_GT(xml, 0);
    for (const char* idioma : {"C", "E"}) {
        // The language of the literals is taken from the parameters, so the file is written and
        // loaded again for each one.
        Parametros({QStringLiteral("IDIOMA=%1").arg(QLatin1String(idioma))});
        std::vector<std::pair<const char*, int>> periodos;
        for (int trimestre = 1; trimestre <= 4; ++trimestre)
            periodos.emplace_back("110", trimestre);
        for (int mes = 1; mes <= 12; ++mes)
            periodos.emplace_back("111", mes);
        for (const auto& [modelo, n] : periodos) {
            // The messages follow each other: quarters 1 to 4 are 128 to 131 and months 1 to 12
            // are 180 to 191.
            const int mensaje = QLatin1String(modelo) == u"110" ? 127 + n : 179 + n;
            auto rs = base->openRecordset(
                QStringLiteral("SELECT DES_CAS, DES_EUS FROM QT_MENSAJES WHERE CODIGO = '%1'").arg(mensaje));
            ASSERT_FALSE(rs->eof()) << mensaje;
            // The query returns the Spanish text in field 0 and the Basque one in field 1.
            const QString texto = rs->field(*idioma == 'E' ? 1 : 0).text();
            Asignar("OTROS", "MODELO", modelo);
            Asignar("DEC110", "PERIODO", QString::number(n) + (QLatin1String(modelo) == u"110" ? "T" : "M"));
            EXPECT_TRUE(Calcular(false));
            // Equality with the whole message shows that nothing was cut; the next check shows
            // that it also fits the narrowest place.
            EXPECT_EQ(S("OTROS", "IMP_LIT_PERIODO"), texto) << idioma << " " << modelo << " " << n;
            EXPECT_LE(texto.size(), std::min({propiedad, campo, xml})) << texto.toStdString();
        }
    }
}

// The origin is put into upper case with its blanks kept, so " c " becomes " C ", while an unknown
// or empty one becomes "I". An unknown language falls back to "C", an empty telephone gives 0, and
// blanks inside a telephone are dropped.
TEST_F(Valores, EtiquetaTelefonoEIdioma)
{
    const struct {
        const char* origen;
        const char* etiqueta;
    } origenes[] = {{" c ", " C "}, {"C", "C"}, {"X", "I"}, {"", "I"}};
    for (const auto& o : origenes) {
        // The quotes delimit the value in the parameter file, so that its outer blanks belong to
        // the case.
        Parametros({QStringLiteral("TIPO_ORIGEN=\"%1\"").arg(o.origen)});
        EXPECT_TRUE(Calcular(false));
        EXPECT_EQ(S("OTROS", "ETIQUETA"), o.etiqueta) << o.origen;
    }
    Asignar("DECLARANTE", "TELEFONO", "");
    Asignar("DEC110", "IDIOMA", "X");
    EXPECT_TRUE(Calcular(false));
    EXPECT_EQ(Valor("OTROS", "TELEFONO_PDF").longValue(), 0);
    EXPECT_EQ(S("DEC110", "IDIOMA"), "C");
    Asignar("DECLARANTE", "TELEFONO", "943 000 001");
    Asignar("DEC110", "IDIOMA", "E");
    EXPECT_TRUE(Calcular(false));
    EXPECT_EQ(Valor("OTROS", "TELEFONO_PDF").longValue(), 943000001);
    EXPECT_EQ(S("DEC110", "IDIOMA"), "E");
}

// A telephone beyond the 32-bit range fails its step; the later steps still run.
TEST_F(Valores, UnTelefonoDemasiadoGrandeFallaSuPasoSinDesbordar)
{
    // A known earlier value makes it visible that the failing step writes nothing: 99999999999 is
    // above the 32-bit maximum of 2147483647, and the 7 must remain.
    Asignar("OTROS", "TELEFONO_PDF", std::int32_t(7));
    Asignar("DECLARANTE", "TELEFONO", "99999999999");
    EXPECT_FALSE(Calcular(false));
    EXPECT_EQ(Valor("OTROS", "TELEFONO_PDF").longValue(), 7);
    // Exactly one box is expected, so the steps after the failing one raise none.
    EXPECT_EQ(cajas->titles(), QStringList({"Obtener Valores Calculados"}));
    EXPECT_EQ(S("XMLIMP", "XML_VERSION"), "V1.0 2-2007");
}

// The seal has to be new for each calculation, even when the same data is calculated again
// straight away.
TEST_F(Valores, DosCalculosDanDosSellos)
{
    EXPECT_TRUE(Calcular(false));
    const QString primero = S("DEC110", "SELLO");
    EXPECT_TRUE(Calcular(false));
    EXPECT_NE(S("DEC110", "SELLO"), primero);
}

// The literal is made of "V", the program version, a digit for the origin and a dash with the
// year. A blank year drops the dash as well, and without parameters the digit is missing. The
// literal from strLitVerOriRang joins digit and year without a dash.
TEST_F(Valores, LiteralesDeVersion)
{
    EXPECT_EQ(FuncionesBasicas::strLiteralVersion(parametros.get(), "2007"), "V1.0 2-2007");
    EXPECT_EQ(FuncionesBasicas::strLiteralVersion(parametros.get(), "  "), "V1.0 2");
    EXPECT_EQ(FuncionesBasicas::strLiteralVersion(nullptr, "2007"), "V1.0 -2007");
    EXPECT_EQ(d.strLitVerOriRang(), "V1.0 22007");
    // A lower-case flag with blanks around it still changes the origin digit from 2 to 1.
    Parametros({"ZRA= s "});
    EXPECT_EQ(FuncionesBasicas::strLiteralVersion(parametros.get(), "2007"), "V1.0 1-2007");
    // The barcode's origin takes the exact reading of the flag.
    EXPECT_TRUE(Calcular(false, false));
    EXPECT_EQ(S("OTROS", "VERSION"), "V1.0 1-2007");
    EXPECT_EQ(S("OTROS", "PDF_ORIGEN_PDF"), "2");
    // The application version is shared by the whole process; it is emptied again at the end
    // because other tests expect "V1.0".
    QCoreApplication::setApplicationVersion("1.0.3");
    EXPECT_EQ(FuncionesBasicas::strLiteralVersion(parametros.get(), "2007"), "V1.0.3 1-2007");
    EXPECT_EQ(d.strLitVerOriRang(), "V1.0.3 12007");
    QCoreApplication::setApplicationVersion("");
}

}  // namespace
