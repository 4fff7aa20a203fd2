// The declaration checks on the tables delivered with the program database.
#include "ClsGestorErrores.h"
#include "KQM07_PrintParams/clsGestorMensajes.h"
#include "clsDeclaracion110.h"
#include "clsGestorParametros.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Loads the managers from the delivered database and fills one complete declaration that passes,
// so a test changes only the values it examines. The test framework builds a new fixture for each
// test, so a changed value or parameter does not reach the next one.
class DeclaracionPrograma : public ::testing::Test {
protected:
    void SetUp() override
    {
        programa = dao::Engine::instance().openDatabase(QStringLiteral(PROGRAM_DB), false, true);
        ASSERT_TRUE(objetos->booCargarGestorObjetos(programa, "QT_OBJETOS"));
        ASSERT_TRUE(mensajes->booCargarMensajes(programa, "QT_MENSAJES"));
        ASSERT_TRUE(parametros->booCargarConfiguracion(programa, "QT_PARAMETROS"));
        bool aceptado = false;
        // The temporary folder is new, so this INI does not exist; the load must return true all
        // the same.
        ASSERT_TRUE(parametros->booCargar_FicParametros(dir.filePath("no-hay.ini"), aceptado, false));
        clsDeclaracion110 nueva;
        // This creates the records under their keys. It has to come before the loop below, which
        // fetches each record from the declaration and lets AsignarValor write into it.
        ASSERT_TRUE(nueva.booNuevo(*objetos, declaracion));
        // The worked return of the data design (with the account's right check digits).
        const struct {
            const char* objeto;
            const char* propiedad;
            // The variant carries each value in the type its property takes. Bank numbers are
            // text, which keeps the leading zeros of "0005"; box counts are 32-bit integers and
            // box amounts are Currency.
            rt::Variant valor;
        } valores[] = {
            {"DECLARANTE", "NIF", "12345678Z"}, {"DECLARANTE", "NOMBRE", "GARCIA LOPEZ JUAN"},
            {"DECLARANTE", "ACT_CLA", "1"}, {"DECLARANTE", "ACT_EPI", "6471"}, {"DECLARANTE", "TELEFONO", "943000000"},
            {"DECLARANTE", "ENTIDAD", "0021"}, {"DECLARANTE", "SUCURSAL", "0005"}, {"DECLARANTE", "DC", "58"},
            {"DECLARANTE", "CUENTA", "0001234567"}, {"DECLARANTE", "SIGLAS", "CL"}, {"DECLARANTE", "CALLE", "NAGUSIA"},
            {"DECLARANTE", "PORTAL", "12"}, {"DECLARANTE", "PISO", "3"}, {"DECLARANTE", "MANO", "IZ"},
            {"DECLARANTE", "CP", "20001"}, {"DECLARANTE", "MUNICIPIO", "DONOSTIA"},
            {"DECLARANTE", "PROVINCIA", "GIPUZKOA"}, {"DECLARANTE", "PRO_COD", std::int32_t(20)},
            {"DEC110", "EJERCICIO", std::int32_t(2008)}, {"DEC110", "PERIODO", "3T"}, {"DEC110", "IDIOMA", "C"},
            {"DEC110", "PARTIDA01", std::int32_t(3)}, {"DEC110", "PARTIDA12", rt::Currency::fromLong(1000)},
            {"DEC110", "PARTIDA23", rt::Currency::fromLong(150)}, {"DEC110", "PARTIDA34", std::int32_t(3)},
            {"DEC110", "PARTIDA35", rt::Currency::fromLong(1000)}, {"DEC110", "PARTIDA36", rt::Currency::fromLong(150)},
            {"DEC110", "PARTIDA39", rt::Currency::fromLong(150)}, {"OTROS", "MODELO", "110"},
            {"OTROS", "LOCALIDAD", "DONOSTIA"}, {"OTROS", "DIA", "15"}, {"OTROS", "MES", "Octubre"},
            {"OTROS", "ANYO", "2008"}, {"OTROS", "REFERENCIA", ""},
        };
        // The values balance, or the total checks would report: box 34 equals box 01 (3), box 35
        // equals box 12 (1000), box 36 equals box 23 (150), and box 39 equals 36 + 37 + 38 (150 +
        // 0 + 0), the last two not being assigned.
        for (const auto& v : valores)
            ASSERT_TRUE(objetos->AsignarValor(v.objeto, v.propiedad, v.valor,
                                              declaracion->item(v.objeto).as<rt::Collection>()))
                << v.objeto << "." << v.propiedad;
        // A box recorded during the setup would otherwise be blamed on the test, since the tests
        // also expect an empty recorder.
        ASSERT_TRUE(cajas->calls().empty());
    }
    bool Validar()
    {
        // The check object is new for each call but shares the fixture's managers, so a parameter
        // that a test has just set is the one the checks read. The findings arrive in lista.
        clsDeclaracion110 d;
        d.clsGestorErrores = errores;
        d.clsGestorObjetos = objetos;
        d.clsGestorMensajes = mensajes;
        d.clsGestorParametros = parametros;
        d.setIntNumeroDeclaracionProceso(1);
        return d.booValidar(*objetos, declaracion, lista);
    }

    QTemporaryDir dir;
    dao::DatabasePtr programa;
    std::shared_ptr<clsgestorObjetos> objetos = std::make_shared<clsgestorObjetos>();
    std::shared_ptr<KQM07_PrintParams::clsGestorMensajes> mensajes =
        std::make_shared<KQM07_PrintParams::clsGestorMensajes>();
    std::shared_ptr<clsGestorParametros> parametros = std::make_shared<clsGestorParametros>();
    std::shared_ptr<ClsGestorErrores> errores = std::make_shared<ClsGestorErrores>();
    rt::CollectionPtr declaracion = rt::Collection::create();
    rt::CollectionPtr lista = rt::Collection::create();
    // Recording starts when the fixture is built, before SetUp loads anything, so boxes raised by
    // the loading are caught too.
    rt::ScopedMsgBoxRecorder cajas;
};

TEST_F(DeclaracionPrograma, TheWorkedReturnPassesAndBuildsItsBarcodePayload)
{
    EXPECT_TRUE(Validar());
    EXPECT_EQ(lista->count(), 0);

    // No managers are assigned here, unlike in Validar: booObtenerMAC_FIC must manage with the
    // object manager and the declaration it is given.
    clsDeclaracion110 d;
    auto mac = rt::Collection::create();
    ASSERT_TRUE(d.booObtenerMAC_FIC(*objetos, declaracion, mac));
    clsProcesadorFicheros procesador;
    ASSERT_TRUE(procesador.booFormatos_Cargar(programa, "QT_FORMATO_PDF"));
    // The values travel by key: the collection filled above goes through the PDF110 format, which
    // sets them at fixed positions in one record.
    const QString registro = procesador.strMAC_FTO("PDF110", mac);
    EXPECT_EQ(registro.size(), 841);
    EXPECT_EQ(procesador.lngValoresRechazados(), 0);
    // Positions count from zero: the model "110" stands at 6 to 8 and the year "2008" at 9 to 12,
    // so seven characters from 6 read "1102008".
    EXPECT_EQ(registro.mid(6, 7), "1102008");
    EXPECT_EQ(registro.mid(15, 9), "12345678Z");
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join("\n").toStdString();
}

TEST_F(DeclaracionPrograma, FindingsCarryTheProgramsTexts)
{
    objetos->AsignarValor("DECLARANTE", "NIF", QString(), declaracion->item("DECLARANTE").as<rt::Collection>());
    objetos->AsignarValor("OTROS", "MODELO", QString("115"), declaracion->item("OTROS").as<rt::Collection>());
    // One wrong value breaks two rules. Box 36 at 100 differs from the 150 withheld in box 23,
    // which gives 155, and box 39 at 150 differs from 100 + 0 + 0, which gives 156.
    objetos->AsignarValor("DEC110", "PARTIDA36", rt::Currency::fromLong(100),
                          declaracion->item("DEC110").as<rt::Collection>());
    // With "E" both parts of a finding come in Basque, the message and the property description
    // that a 095 adds to it.
    parametros->setStrParametro("IDIOMA", "E");
    EXPECT_FALSE(Validar());
    QStringList hallazgos;
    for (const rt::Variant& item : *lista) {
        const auto e = item.as<rt::Collection>();
        hallazgos << e->item("CODIGO").toString() + " " + e->item("TIPO").toString() + " " +
                         e->item("DESCRIPCION").toString();
    }
    // The order is checked as well: the missing declarant value, then the model, then the totals.
    EXPECT_EQ(hallazgos, (QStringList{"095 GRV Nahitaezko datua falta da:Aitortzailearen IFZ",
                                      "005 GRV Eredu okerra:",
                                      "155 GRV 36. laukia ez dator bat atxikipenen baturarekin",
                                      "156 GRV 39. laukia ez da 36., 37. eta 38. laukien batura"}));
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join("\n").toStdString();
}

TEST_F(DeclaracionPrograma, EveryCodeTheChecksWriteHasItsMessage)
{
    // A message is looked up by code and type together, so each code is paired with the type that
    // its finding carries.
    const struct {
        const char* codigo;
        const char* tipo;
    } codigos[] = {{"005", "GRV"}, {"006", "GRV"}, {"010", "GRV"}, {"012", "GRV"}, {"013", "GRV"}, {"023", "GRV"},
                   {"026", "AVI"}, {"027", "GRV"}, {"028", "AVI"}, {"030", "GRV"}, {"095", "GRV"}, {"153", "GRV"},
                   {"154", "GRV"}, {"155", "GRV"}, {"156", "GRV"}, {"157", "GRV"}, {"203", "GRV"}, {"211", "GRV"},
                   {"214", "GRV"}};
    for (const auto& c : codigos) {
        EXPECT_FALSE(mensajes->strMensaje(c.codigo, c.tipo, "C").isEmpty()) << c.codigo;
        EXPECT_FALSE(mensajes->strMensaje(c.codigo, c.tipo, "E").isEmpty()) << c.codigo;
    }
    // Every box property has its descriptions, which the "095" texts take.
    for (int partida : {1, 11, 12, 22, 23, 33, 34, 35, 36, 37, 38, 39, 50, 51, 52}) {
        // Width 2 with '0' as the fill turns 1 into "PARTIDA01" and leaves 12 as "PARTIDA12", the
        // form of the property names.
        const QString propiedad = QStringLiteral("PARTIDA%1").arg(partida, 2, 10, QLatin1Char('0'));
        EXPECT_FALSE(objetos->strDescripcion("DEC110", propiedad, "C").isEmpty()) << partida;
        EXPECT_FALSE(objetos->strDescripcion("DEC110", propiedad, "E").isEmpty()) << partida;
    }
    EXPECT_TRUE(cajas->calls().empty());
}

}  // namespace
