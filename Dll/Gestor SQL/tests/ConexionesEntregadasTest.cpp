// The connections delivered in the program database, loaded through the storage interface,
// checked against the delivered user database and run on a copy of it.
#include "FixturaConexiones.h"
#include "clsInterfazAlmacDAO36.h"
#include "rtCurrency.h"

#include <QFile>
#include <QTemporaryDir>

using namespace FixturaConexiones;

namespace {

// Adds one property definition: object, property, memory type and number (NUM).
void Agregar(clsgestorObjetos& p_gestor, const QString& p_objeto, const QString& p_campo, const QString& p_tipo,
             int p_numero)
{
    // Only the first property of an object creates its definition; later ones find it under the
    // same key, so the properties of one object need not stand together in the list.
    if (!p_gestor.Objetos->contains(p_objeto)) {
        auto definicion = std::make_shared<clsDefinicionObjeto>();
        definicion->strNombre = p_objeto;
        p_gestor.Objetos->add(definicion, p_objeto);
    }
    auto fila = rt::Collection::create();
    fila->add(p_objeto, "OBJETO");
    fila->add(p_campo, "CAMPO");
    fila->add(p_tipo, "TIPO");
    fila->add(QString::number(p_numero), "NUM");
    // Amounts keep two decimals whatever their NUM, which is 13 for them. The shared fixture's
    // Gestor writes one number into both NUM and DECIMALES, so it cannot describe these
    // properties.
    fila->add(QString(p_tipo == "CUR" ? "2" : "0"), "DECIMALES");
    fila->add(QString(), "VAL_DEF");
    p_gestor.Objetos->item(p_objeto).as<clsDefinicionObjeto>()->booCargarPropiedad(fila);
}

// The properties that the connections name, with the memory types and numbers of the
// delivered object definitions.
std::shared_ptr<clsgestorObjetos> GestorEntregado()
{
    auto gestor = std::make_shared<clsgestorObjetos>();
    // The boxes of DEC110 are not listed here because the loop below adds them. LST02_ITEM has
    // just the one box, PARTIDA39, so it stands in the list. The order matters for LST02_ITEM: a
    // test expects CONTADOR to be the first key of a new record.
    const Propiedad propiedades[] = {
        {"DECLARANTE", "NIF", "STR", 9},        {"DECLARANTE", "NOMBRE", "STR", 60},
        {"DECLARANTE", "SIGLAS", "STR", 2},     {"DECLARANTE", "CALLE", "STR", 40},
        {"DECLARANTE", "PORTAL", "STR", 5},     {"DECLARANTE", "LETRA", "STR", 2},
        {"DECLARANTE", "ESCALERA", "STR", 2},   {"DECLARANTE", "PISO", "STR", 2},
        {"DECLARANTE", "MANO", "STR", 2},       {"DECLARANTE", "CP", "STR", 5},
        {"DECLARANTE", "MUNICIPIO", "STR", 30}, {"DECLARANTE", "PROVINCIA", "STR", 25},
        {"DECLARANTE", "PRO_COD", "LNG", 2},    {"DECLARANTE", "TELEFONO", "STR", 9},
        {"DECLARANTE", "ACT_CLA", "STR", 1},    {"DECLARANTE", "ACT_EPI", "STR", 7},
        {"DECLARANTE", "ACT_PRAL", "STR", 50},  {"DECLARANTE", "GRAN_EMPRESA", "STR", 1},
        {"DECLARANTE", "ENTIDAD", "STR", 4},    {"DECLARANTE", "SUCURSAL", "STR", 4},
        {"DECLARANTE", "DC", "STR", 2},         {"DECLARANTE", "CUENTA", "STR", 10},
        {"DEC110", "EJERCICIO", "LNG", 4},      {"DEC110", "PERIODO", "STR", 3},
        {"DEC110", "CONTADOR", "LNG", 9},       {"DEC110", "MODELO", "STR", 3},
        {"DEC110", "IDIOMA", "STR", 1},         {"DEC110", "DEUDA", "STR", 1},
        {"DEC110", "APLAZAMIENTO", "STR", 1},   {"DEC110", "COMPLEMENTARIA", "STR", 1},
        {"LST02_ITEM", "CONTADOR", "LNG", 6},   {"LST02_ITEM", "NIF", "STR", 9},
        {"LST02_ITEM", "EJERCICIO", "LNG", 4},  {"LST02_ITEM", "PERIODO", "STR", 3},
        {"LST02_ITEM", "PER_DES_CAS", "STR", 20}, {"LST02_ITEM", "PER_DES_EUS", "STR", 20},
        {"LST02_ITEM", "MODELO", "STR", 3},     {"LST02_ITEM", "ORDEN_PERIODO", "LNG", 3},
        {"LST02_ITEM", "PARTIDA39", "CUR", 13}, {"LST02_ITEM", "FECHA", "STR", 10},
        {"LST02_ITEM", "DESTINO", "STR", 1},
    };
    for (const Propiedad& p : propiedades)
        Agregar(*gestor, p.objeto, p.campo, p.tipo, p.numero);
    // Boxes 01-39 and 50-52: counts are whole numbers, the rest amounts.
    for (int casilla = 1; casilla <= 52; ++casilla) {
        if (casilla > 39 && casilla < 50)
            continue;
        // Box 7 becomes PARTIDA07, LNG with NUM 8, and box 39 becomes PARTIDA39, CUR with NUM 13.
        // The two-digit padding is part of the property name, so box 1 must be PARTIDA01 and not
        // PARTIDA1. With 40 to 49 skipped, the loop adds 42 boxes.
        const bool recuento = casilla <= 11 || casilla == 34 || casilla == 50;
        Agregar(*gestor, "DEC110", QStringLiteral("PARTIDA%1").arg(casilla, 2, 10, QChar('0')),
                recuento ? "LNG" : "CUR", recuento ? 8 : 13);
    }
    return gestor;
}

// Loads the real connections into a fresh builder for each test. The object definitions come from
// GestorEntregado and must name the same objects and properties as those connections, or the
// generated statements and the field counts no longer match.
class ConexionesEntregadas : public ConexionesTest {
protected:
    void SetUp() override
    {
        // The base call sets the application title before anything can show a box. The two ASSERT
        // checks are fatal in SetUp, so the test body does not run on a builder without
        // connections.
        ConexionesTest::SetUp();
        ASSERT_TRUE(programa->booConectar(PROGRAM_DB, false, true));
        ASSERT_TRUE(gestor.booCargarConexiones(programa));
    }

    // The one statement of a kind that the connection writes for the job data.
    QString Sentencia(bool (clsGestorConexSQL::*p_generar)(const QString&, const rt::CollectionPtr&,
                                                           const GestorObjetosPtr&, const rt::CollectionPtr&),
                      const char* p_conexion, const rt::CollectionPtr& p_Datos)
    {
        auto sql = rt::Collection::create();
        // The member pointer selects the INSERT or the UPDATE generator, which share one
        // signature. The connection name is added to each failure message because the callers run
        // several connections through this method.
        EXPECT_TRUE((gestor.*p_generar)(p_conexion, p_Datos, objetos, sql)) << p_conexion;
        EXPECT_EQ(sql->count(), 1) << p_conexion;
        // Positions count from 1. With no statement, or more than one, the result is an empty
        // text, so item(1) is not read from an empty list; the failed expectation above has
        // already marked the test.
        return sql->count() == 1 ? rt::CStr(sql->item(1)) : QString();
    }

    std::shared_ptr<clsInterfazAlmacDAO36> programa = std::make_shared<clsInterfazAlmacDAO36>();
    std::shared_ptr<clsgestorObjetos> objetos = GestorEntregado();
    clsGestorConexSQL gestor;
};

TEST_F(ConexionesEntregadas, LoadWithoutBoxesAndMapTheDeclarantAndItsReturns)
{
    // The column may be named differently from the property: PROVINCIA is kept in PRO_DES here. A
    // property that the connection does not map gives an empty text, as in the last of these
    // checks, and shows no box.
    EXPECT_EQ(gestor.strNombreCampoBas("DATOS_PERSONA", "DECLARANTE", "PROVINCIA"), "PRO_DES");
    EXPECT_EQ(gestor.strNombreCampoBas("DATOS_DEC110", "DECLARANTE", "NIF"), "NIF");
    EXPECT_EQ(gestor.strNombreCampoBas("LISTA_DECLARACIONES", "LST02_ITEM", "NIF"), "NIF");
    EXPECT_EQ(gestor.strNombreCampoBas("IMPORTAR_TIVA_001", "DECLARANTE", "GRAN_EMPRESA"), "GRAN_EMPRESA");
    EXPECT_EQ(gestor.strNombreCampoBas("IMPORTAR_T190_001", "DECLARANTE", "GRAN_EMPRESA"), "");

    auto lista = rt::Collection::create();
    // The name goes in before the design is requested, and the expected list below has no
    // [PERSONAS] entry.
    gestor.colTablasExternas->add("PERSONAS");
    gestor.DiseñoBaseDatos(lista);
    QStringList tablas;
    // Each entry is reduced to its table name and its number of fields, which makes a wrong count
    // readable in the failure message.
    for (const rt::Variant& entrada : *lista) {
        const auto tabla = entrada.as<rt::Collection>();
        const int campos = tabla->item("CAMPOS").as<rt::Collection>()->count();
        tablas << rt::CStr(tabla->item("TABLA")) + " " + QString::number(campos);
    }
    // [DECLARANTES] stands twice because entries are not merged by table. The 51 fields of
    // [DECLARACION110] equal the 8 listed DEC110 properties, the 42 boxes and the declarant's NIF;
    // the 11 of [LST02] equal the LST02_ITEM properties.
    EXPECT_EQ(tablas, QStringList({"[DECLARANTES] 5", "[DECLARACION110] 51", "[DECLARANTES] 9", "[LST02] 11"}));

    auto usuario = std::make_shared<clsInterfazAlmacDAO36>();
    ASSERT_TRUE(usuario->booConectar(USER_DB, false, true));
    // The validation returns a Variant, so it is compared with a true Variant; an empty result
    // would not pass.
    EXPECT_EQ(usuario->booValidarDiseñoBaseDatos(lista), rt::Variant(true));
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join('\n').toStdString();
}

TEST_F(ConexionesEntregadas, DeclarantAndReturnAreStoredListedAndTheirBankDataChanged)
{
    // The directory is deleted when dir goes out of scope. usuario is declared later and therefore
    // released first; keep that order, since a file still in use can block the deletion.
    QTemporaryDir dir;
    const QString copia = dir.filePath("RALVOW07.MDB");
    ASSERT_TRUE(QFile::copy(USER_DB, copia));
    // QFile::copy carries the permissions over, so a read-only source would give a read-only copy.
    // Write permission must be set before the connection below is opened for the inserts.
    QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
    auto usuario = std::make_shared<clsInterfazAlmacDAO36>();
    ASSERT_TRUE(usuario->booConectar(copia, false, false));

    // The apostrophe in the name has to survive the INSERT, and the last query of the test reads
    // it back. Properties not given here keep the defaults of the new record.
    auto declarante = Registro(*objetos, "DECLARANTE",
                               {{"NIF", "00000000T"}, {"NOMBRE", "O'NEILL"}, {"PRO_COD", std::int32_t(48)},
                                {"PROVINCIA", "BIZKAIA"}, {"ACT_CLA", "1"}, {"ACT_EPI", "6511"},
                                {"GRAN_EMPRESA", "N"}, {"ENTIDAD", "0049"}});
    // Raw currency counts ten-thousandths, so 12345000 is 1234.5.
    auto declaracion = Registro(*objetos, "DEC110",
                                {{"EJERCICIO", std::int32_t(2008)}, {"PERIODO", "2T"}, {"CONTADOR", std::int32_t(1)},
                                 {"MODELO", "110"}, {"PARTIDA01", std::int32_t(3)},
                                 {"PARTIDA39", rt::Currency::fromRaw(12345000)}});
    // Both records travel together because DATOS_DEC110 takes its NIF from DECLARANTE and not from
    // DEC110.
    const auto datos = Datos({{"DECLARANTE", declarante}, {"DEC110", declaracion}});
    for (const char* conexion : {"DATOS_PERSONA", "DATOS_DECLARANTE", "DATOS_DEC110"})
        EXPECT_TRUE(usuario->booEjecutarSQL(Sentencia(&clsGestorConexSQL::booGenerarINSERT, conexion, datos), true,
                                            true))
            << conexion;

    // The bank-data saver's record holds the NIF and the bank fields only.
    auto banco = rt::Collection::create();
    banco->add(QString("00000000T"), "NIF");
    banco->add(QString("0123456789"), "CUENTA");
    banco->add(QString("2095"), "ENTIDAD");
    banco->add(QString("12"), "DC");
    banco->add(QString("0001"), "SUCURSAL");
    // A record made by Registro would also carry defaults for the other properties of DECLARANTE,
    // so this one is built by hand.
    const auto datosBanco = Datos({{"DECLARANTE", banco}});
    EXPECT_TRUE(usuario->booEjecutarSQL(Sentencia(&clsGestorConexSQL::booGenerarUPDATE, "DATOS_BANCARIOS", datosBanco),
                                        true, true));

    auto item = Registro(*objetos, "LST02_ITEM", {{"NIF", "00000000T"}});
    auto condicion = rt::Collection::create();
    // The condition names a field and an operator but no value: the value is taken from the NIF of
    // the LST02_ITEM record.
    condicion->add(QString("NIF"), "CAMPO");
    condicion->add(QString("="), "OPERADOR");
    auto condiciones = rt::Collection::create();
    condiciones->add(condicion);
    QString consulta;
    ASSERT_TRUE(gestor.booGenerarCONSULTA("LISTA_DECLARACIONES", Datos({{"LST02_ITEM", item}}),
                                          Lista({"EJERCICIO", "ORDEN_PERIODO"}), condiciones, objetos, consulta));
    auto filas = rt::Collection::create();
    ASSERT_TRUE(usuario->booRecuperarDatosSQL(consulta, filas));
    // Nothing was inserted into LST02 itself, yet the stored return comes back through it.
    ASSERT_EQ(filas->count(), 1);
    auto fila = Registro(*objetos, "LST02_ITEM", {});
    // The row holds values by position, and the connection's fields decide which property of fila
    // gets each one.
    EXPECT_EQ(gestor.booBAS_MEM("LISTA_DECLARACIONES", filas->item(1).as<rt::Collection>(),
                                Datos({{"LST02_ITEM", fila}}), objetos),
              rt::Variant(true));
    EXPECT_EQ(fila->keyAt(1), "CONTADOR");
    EXPECT_EQ(fila->item("CONTADOR"), rt::Variant(std::int32_t(1)));
    // The test stored only the period code 2T; both descriptions and the order number 14 come from
    // the database.
    EXPECT_EQ(fila->item("PER_DES_CAS"), rt::Variant(QString("Segundo trimestre")));
    EXPECT_EQ(fila->item("PER_DES_EUS"), rt::Variant(QString("Bigarren hiruhilekoa")));
    EXPECT_EQ(fila->item("ORDEN_PERIODO"), rt::Variant(std::int32_t(14)));
    EXPECT_EQ(fila->item("PARTIDA39"), rt::Variant(rt::Currency::fromRaw(12345000)));

    // Emptying the list first means that the count of 1 below can come only from the second query.
    filas->clear();
    ASSERT_TRUE(usuario->booRecuperarDatosSQL(
        "SELECT NOMBRE, MODELO, ENTIDAD, DC, CUENTA, PARTIDA39 FROM LST03 WHERE CONTADOR = 1", filas));
    ASSERT_EQ(filas->count(), 1);
    // ENTIDAD was inserted as 0049 and is now 2095, while the name and the model are unchanged, so
    // the UPDATE touched the bank fields alone. CStr writes the amount with a decimal comma.
    EXPECT_EQ(Textos(filas->item(1).as<rt::Collection>()),
              QStringList({"O'NEILL", "110", "2095", "12", "0123456789", "1234,5"}));
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join('\n').toStdString();
}

}  // namespace
