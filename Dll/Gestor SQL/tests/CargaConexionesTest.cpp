/*
 * Checks how connections are loaded from mapping rows, mostly through what the design list and a
 * generated SELECT show afterwards, as the loaded connections are private. AlmacenFijo stands in
 * for the storage: it supplies fixed rows, can be told to fail and records what it was asked for.
 * The boxes shown are compared as "title: text", which tells at which level, field, table,
 * connection or whole load, an error was caught.
 */
#include "FixturaConexiones.h"
#include "rtError.h"

using namespace FixturaConexiones;

namespace {

class CargaConexiones : public ConexionesTest {
protected:
    // "TABLA: CAMPOS" of every entry of the design list.
    static QStringList Diseño(clsGestorConexSQL& p_gestor)
    {
        // Starts with a leftover text so that each use also checks that DiseñoBaseDatos empties
        // the list; a text left in it could not be read as an entry below.
        auto lista = Lista({"restos de una llamada anterior"});
        p_gestor.DiseñoBaseDatos(lista);
        QStringList entradas;
        for (const rt::Variant& elemento : *lista) {
            const auto entrada = elemento.as<rt::Collection>();
            entradas << rt::CStr(entrada->item("TABLA")) + ": " +
                            Textos(entrada->item("CAMPOS").as<rt::Collection>()).join(", ");
        }
        return entradas;
    }

    // The SELECT of the single table of a connection over a record of PERSONA.
    QString Seleccion(clsGestorConexSQL& p_gestor, const QString& p_strConexion)
    {
        const auto objetos = GestorEjemplo();
        auto sql = rt::Collection::create();
        // Only NIF and NOMBRE get a value, so another key field, such as ALTA, shows up as NULL in
        // the condition.
        const auto datos = Datos({{"PERSONA", Registro(*objetos, "PERSONA", {{"NIF", "X"}, {"NOMBRE", "Y"}})}});
        // A failed call and a wrong number of statements both give "", which a test can tell from
        // any real SELECT.
        if (!p_gestor.booGenerarSELECT(p_strConexion, datos, objetos, sql) || sql->count() != 1)
            return {};
        return rt::CStr(sql->item(1));
    }
};

TEST_F(CargaConexiones, AsksTheStorageForTheConnectionTableInItsOrder)
{
    auto almacen = std::make_shared<AlmacenFijo>(FilasContacto());
    clsGestorConexSQL gestor;
    EXPECT_TRUE(gestor.booCargarConexiones(almacen));
    EXPECT_EQ(Textos(almacen->campos), QStringList({"CONEXION", "TABLA", "CAMPO", "CLAVE", "OBJETO", "PROPIEDAD",
                                                     "TIPO_BAS"}));
    EXPECT_EQ(Textos(almacen->tablas), QStringList({"INTERFACES_BAS"}));
    EXPECT_EQ(Textos(almacen->orden), QStringList({"CONEXION", "TABLA", "CAMPO"}));
    EXPECT_EQ(almacen->opciones->count(), 0);
    EXPECT_EQ(almacen->datosRecibidos, 0);
    EXPECT_EQ(Diseño(gestor), QStringList({"[CONTACTOS]: [ALTA], [HIJOS], [NIF], [NOMBRE], [SALDO]"}));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(CargaConexiones, ReadsTheListsTheCallerReplaced)
{
    auto almacen = std::make_shared<AlmacenFijo>(FilasContacto());
    clsGestorConexSQL gestor;
    gestor.CARGA_Conexiones_Tablas = Lista({"OTRAS_INTERFACES"});
    gestor.CARGA_Conexiones_Opciones = Lista({"opcion"});
    EXPECT_TRUE(gestor.booCargarConexiones(almacen));
    // Compares the collections themselves, not their texts: the storage must receive the very
    // lists the caller put in place.
    EXPECT_EQ(almacen->tablas, gestor.CARGA_Conexiones_Tablas);
    EXPECT_EQ(almacen->opciones, gestor.CARGA_Conexiones_Opciones);
}

TEST_F(CargaConexiones, EmptyTableLoadsNothingAndSucceeds)
{
    auto gestor = Cargado(rt::Collection::create());
    EXPECT_TRUE(Diseño(*gestor).isEmpty());
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(CargaConexiones, FailedStorageCallLoadsNothingWithoutABox)
{
    // Starts from a loaded manager, so the empty design list below shows that a failed load also
    // drops the old connections. The single box at the end belongs to the null interface; the
    // failed read added none.
    auto gestor = Cargado(FilasContacto());
    EXPECT_FALSE(gestor->booCargarConexiones(std::make_shared<AlmacenFijo>(FilasContacto(), false)));
    EXPECT_TRUE(Diseño(*gestor).isEmpty());
    EXPECT_FALSE(gestor->booCargarConexiones(nullptr));
    EXPECT_EQ(Cajas(), QStringList({"Cargar Conexiones: " + rt::errorText(rt::err::ObjectNotSet)}));
}

// The differing spellings of CONTACTO and CONTACTOS must fall into one connection and one table. "
// S " and "s" mark a key while "N", "X" and "" do not, so only ALTA and NIF reach the WHERE.
TEST_F(CargaConexiones, NamesAreTrimmedAndUpperCasedAndKeysAreMarkedByS)
{
    auto gestor = Cargado(Filas({
        {" contacto ", " contactos", "alta", " S ", "persona", "fecha_alta", "fec"},
        {"CONTACTO", "CONTACTOS", " hijos ", "N", "PERSONA", "NUM_HIJOS", " num "},
        {"Contacto", "Contactos", "NIF", "s", " Persona ", " Nif ", "txt"},
        {"CONTACTO", "CONTACTOS", "NOMBRE", "X", "PERSONA", "NOMBRE", "TXT"},
        {"CONTACTO", "CONTACTOS", "SALDO", "", "PERSONA", "SALDO", "NUM"},
    }));
    EXPECT_EQ(Diseño(*gestor), QStringList({"[CONTACTOS]: [ALTA], [HIJOS], [NIF], [NOMBRE], [SALDO]"}));
    EXPECT_EQ(Seleccion(*gestor, "CONTACTO"),
              "SELECT [ALTA], [HIJOS], [NIF], [NOMBRE], [SALDO] FROM [CONTACTOS] WHERE [ALTA]=NULL AND [NIF]='X'");
    EXPECT_EQ(gestor->strNombreCampoBas("CONTACTO", "PERSONA", "NIF"), "NIF");
    EXPECT_TRUE(Cajas().isEmpty());
}

// A is complete before CONTACTO fails on its ALTA row, and Z is never reached, so only [TA]
// remains. The False result passes up through table and connection without adding a box to the
// field's own.
TEST_F(CargaConexiones, FieldTypeOutsideTheThreeFailsAndKeepsTheConnectionsBefore)
{
    clsGestorConexSQL gestor;
    EXPECT_FALSE(gestor.booCargarConexiones(std::make_shared<AlmacenFijo>(Filas({
        {"A", "TA", "NIF", "S", "PERSONA", "NIF", "TXT"},
        {"CONTACTO", "CONTACTOS", "ALTA", "", "PERSONA", "FECHA_ALTA", "DATE"},
        {"CONTACTO", "CONTACTOS", "NIF", "S", "PERSONA", "NIF", "TXT"},
        {"Z", "TZ", "NIF", "S", "PERSONA", "NIF", "TXT"},
    }))));
    EXPECT_EQ(Cajas(), QStringList({"Carga de Campo: Tipo de campo de conexión incorrecto: CONTACTO,CONTACTOS,ALTA "
                                    "de tipo 'DATE'"}));
    EXPECT_EQ(Diseño(gestor), QStringList({"[TA]: [NIF]"}));
}

// Each case repeats a name in another case at one level: field nif, table t, connection c. The
// last two need a different name in between, U or D, because adjacent rows of the same name would
// join one group instead of colliding.
TEST_F(CargaConexiones, NamesLoadedTwiceFailWithTheTitleOfTheirLevel)
{
    const std::pair<rt::CollectionPtr, QString> casos[] = {
        {Filas({{"C", "T", "NIF", "S", "PERSONA", "NIF", "TXT"}, {"C", "T", "nif", "", "PERSONA", "NOMBRE", "TXT"}}),
         "Cargar Tabla"},
        {Filas({{"C", "T", "NIF", "S", "PERSONA", "NIF", "TXT"},
                {"C", "U", "NIF", "S", "PERSONA", "NIF", "TXT"},
                {"C", "t", "NOMBRE", "", "PERSONA", "NOMBRE", "TXT"}}),
         "Carga de Conexion"},
        {Filas({{"C", "T", "NIF", "S", "PERSONA", "NIF", "TXT"},
                {"D", "T", "NIF", "S", "PERSONA", "NIF", "TXT"},
                {"c", "U", "NIF", "S", "PERSONA", "NIF", "TXT"}}),
         "Cargar Conexiones"},
    };
    for (const auto& [filas, titulo] : casos) {
        // The boxes add up during a test, so each case starts from none.
        cajas_->clear();
        clsGestorConexSQL gestor;
        EXPECT_FALSE(gestor.booCargarConexiones(std::make_shared<AlmacenFijo>(filas))) << titulo.toStdString();
        EXPECT_EQ(Cajas(), QStringList({titulo + ": " + rt::errorText(rt::err::DuplicateKey)}));
    }
}

TEST_F(CargaConexiones, ShortRowFailsTheLoad)
{
    clsGestorConexSQL gestor;
    // The row ends after OBJETO, so reading PROPIEDAD by position runs past its end.
    EXPECT_FALSE(gestor.booCargarConexiones(std::make_shared<AlmacenFijo>(Filas({{"C", "T", "NIF", "S", "PERSONA"}}))));
    EXPECT_EQ(Cajas(), QStringList({"Cargar Propiedades: " + rt::errorText(rt::err::SubscriptOutOfRange)}));
}

TEST_F(CargaConexiones, SecondLoadStartsFromNoConnections)
{
    auto gestor = Cargado(FilasContacto());
    EXPECT_TRUE(gestor->booCargarConexiones(std::make_shared<AlmacenFijo>(Filas({{"OTRA", "T", "NIF", "S", "P", "NIF",
                                                                                  "TXT"}}))));
    EXPECT_EQ(Diseño(*gestor), QStringList({"[T]: [NIF]"}));
    // CONTACTO came from the first load, so its SELECT can no longer be written.
    EXPECT_TRUE(Seleccion(*gestor, "CONTACTO").isEmpty());
}

TEST_F(CargaConexiones, DesignListHasEveryTableOfEveryConnectionButTheExternalOnes)
{
    auto gestor = Cargado(Filas({
        {"CLIENTES", "DOMICILIO", "CALLE", "", "DOMICILIO", "CALLE", "TXT"},
        {"CLIENTES", "DOMICILIO", "NIF", "S", "DOMICILIO", "NIF", "TXT"},
        {"CLIENTES", "PERSONA", "NIF", "S", "PERSONA", "NIF", "TXT"},
        {"CLIENTES", "PERSONA", "NOMBRE", "", "PERSONA", "NOMBRE", "TXT"},
        {"NOMBRES", "PERSONA", "NOMBRE", "", "PERSONA", "NOMBRE", "TXT"},
    }));
    // PERSONA is listed twice, once per connection and with that connection's fields; the entries
    // are not merged.
    EXPECT_EQ(Diseño(*gestor), QStringList({"[DOMICILIO]: [CALLE], [NIF]", "[PERSONA]: [NIF], [NOMBRE]",
                                            "[PERSONA]: [NOMBRE]"}));
    // External names match without regard to case or outer spaces, and both PERSONA entries go.
    // The collection has no keys, so naming a table twice is no error.
    gestor->colTablasExternas->add(" persona ");
    gestor->colTablasExternas->add("PERSONA");
    EXPECT_EQ(Diseño(*gestor), QStringList({"[DOMICILIO]: [CALLE], [NIF]"}));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(CargaConexiones, DesignListErrorIsShownAndTheListGoesOn)
{
    auto gestor = Cargado(Filas({{"A", "TA", "NIF", "S", "P", "NIF", "TXT"}, {"B", "TB", "NIF", "S", "P", "NIF", "TXT"}}));
    // A collection cannot be read as a table name. Each of the two connections meets it and shows
    // its own box, and neither adds its table.
    gestor->colTablasExternas->add(rt::Collection::create());
    EXPECT_TRUE(Diseño(*gestor).isEmpty());
    EXPECT_EQ(Cajas(), QStringList({"Diseño Base Datos: " + rt::errorText(rt::err::TypeMismatch),
                                    "Diseño Base Datos: " + rt::errorText(rt::err::TypeMismatch)}));
}

}  // namespace
