/*
 * Builds a small database in the test's temporary folder, loads from it the managers the
 * declaration checks need, and fills a declaration that a test can alter and validate. The order
 * matters: the tables must exist before Cargar reads them, and the object manager must be loaded
 * before NuevaDeclaracion, since values are assigned through it. Validar fills the shared list
 * with findings, and Hallazgos and Codigos read that list, so they show the latest validation. The
 * error manager is kept from one validation to the next until Cargar makes a new one.
 */
#include "DeclaracionPrueba.h"

#include "daoEngine.h"

#include <QFile>

// GoogleTest prints a finding through this operator when a comparison fails: code 005, type GRV
// and text X come out as [005 GRV X].
std::ostream& operator<<(std::ostream& os, const Hallazgo& h)
{
    return os << '[' << h.codigo.toStdString() << ' ' << h.tipo.toStdString() << ' ' << h.texto.toStdString() << ']';
}

// Has to stay in step with the Spanish text TablaMensajes inserts: code 005 gives "Mensaje 005:"
// in both places.
QString Mensaje(const char* codigo)
{
    return QStringLiteral("Mensaje %1:").arg(QString::fromLatin1(codigo));
}

namespace {

// The columns of an object row that differ between rows; TablaObjetos writes the rest as
// constants, except ORDEN and DECIMALES, which it derives.
struct Propiedad {
    QString objeto;
    QString campo;
    QString tipo;
    QString tipoDato;
    int contador;
    int partida;
    QString obligatorio;
    QString desCas;
    QString desEus;
};

// Turns a text into an SQL literal. Doubling the inner quotes keeps an apostrophe from ending the
// literal early: d'X becomes 'd''X'.
QString q(const QString& texto)
{
    return u'\'' + QString(texto).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// The object table: the properties the checks read, with the memory types they require.
QString TablaObjetos()
{
    std::vector<Propiedad> filas = {
        {"DECLARANTE", "NIF", "STR", "TEXTO", 1, 0, "S", "NIF del declarante", "Aitortzailearen IFZ"},
        {"DECLARANTE", "NOMBRE", "STR", "TEXTO", 2, 0, "S", "Nombre", "Izena"},
        {"DECLARANTE", "ACT_CLA", "STR", "TEXTO", 15, 0, "", "Sección", "Atala"},
        {"DECLARANTE", "ACT_EPI", "STR", "TEXTO", 16, 0, "", "Epígrafe", "Epigrafea"},
        {"DECLARANTE", "ENTIDAD", "STR", "TEXTO", 17, 0, "", "Entidad", "Erakundea"},
        {"DECLARANTE", "SUCURSAL", "STR", "TEXTO", 18, 0, "", "Sucursal", "Sukurtsala"},
        {"DECLARANTE", "DC", "STR", "TEXTO", 19, 0, "", "DC", "KD"},
        {"DECLARANTE", "CUENTA", "STR", "TEXTO", 20, 0, "", "Cuenta", "Kontua"},
        {"DEC110", "EJERCICIO", "LNG", "ENTERO", 161, 0, "S", "Ejercicio", "Ekitaldia"},
        {"DEC110", "PERIODO", "STR", "TEXTO", 162, 0, "S", "Periodo", "Aldia"},
    };
    // The boxes: counts 01-11, 34 and 50, amounts the others; counter 100 + box.
    for (int p = 1; p <= 52; ++p) {
        // Boxes 40 to 49 do not exist in this table, which leaves 01 to 39 and 50 to 52, 42 rows
        // in all.
        if (p > 39 && p < 50)
            continue;
        // Two digits, so box 1 becomes PARTIDA01, the name NuevaDeclaracion assigns to.
        const QString numero = QStringLiteral("%1").arg(p, 2, 10, QLatin1Char('0'));
        const bool cuenta = p <= 11 || p == 34 || p == 50;
        // Box 12 becomes a CUR amount with counter 112 and box 34 an LNG count with counter 134.
        // The highest counter is 152, below the 161 and 162 of EJERCICIO and PERIODO.
        filas.push_back({"DEC110", "PARTIDA" + numero, cuenta ? "LNG" : "CUR", cuenta ? "ENTERO" : "IMPORTE", 100 + p,
                         p, "", "Casilla " + numero, numero + ". laukia"});
    }
    const std::vector<Propiedad> otros = {
        {"OTROS", "LOCALIDAD", "STR", "TEXTO", 201, 0, "", "Localidad", "Herria"},
        {"OTROS", "DIA", "STR", "TEXTO", 202, 0, "", "Día", "Eguna"},
        {"OTROS", "MES", "STR", "TEXTO", 203, 0, "", "Mes", "Hilabetea"},
        {"OTROS", "ANYO", "STR", "TEXTO", 204, 0, "", "Año", "Urtea"},
        {"OTROS", "REFERENCIA", "STR", "TEXTO", 205, 0, "", "Referencia", "Erreferentzia"},
        {"OTROS", "MODELO", "STR", "TEXTO", 163, 0, "", "Modelo", "Eredua"},
        {"OTROS", "DEUDA", "BOO", "LOGICO", 165, 0, "S", "Deuda", "Zorra"},
        {"OTROS", "APLAZAM", "BOO", "LOGICO", 166, 0, "", "Aplazamiento", "Geroratzea"},
        {"OTROS", "PDF_RESULTADO", "CUR", "IMPORTE", 226, 0, "", "Resultado", "Emaitza"},
        {"XMLIMP", "XML_MODELO", "STR", "TEXTO", 301, 0, "", "Modelo", "Eredua"},
    };
    filas.insert(filas.end(), otros.begin(), otros.end());
    QString sql = QStringLiteral(
        "CREATE TABLE QT_OBJETOS (OBJETO TEXT COLLATE NOCASE NOT NULL, ORDEN INTEGER NOT NULL, CAMPO TEXT COLLATE "
        "NOCASE NOT NULL, TIPO TEXT, TIPO_DATO TEXT, NUM INTEGER, LON_EXT INTEGER, LON_SAL INTEGER, CONTADOR "
        "INTEGER, CONTADOR_ALTERNATIVO INTEGER, PARTIDA INTEGER, SUBPARTIDA TEXT, DECIMALES INTEGER, TIPO_EXT TEXT, "
        "TIPO_SAL TEXT, MODALIDAD TEXT, TAG TEXT, OBLIGATORIO TEXT, ADMITE_NEG TEXT, DES_CAS TEXT, DES_EUS TEXT, "
        "VAL_DEF TEXT, VAR_XML TEXT, PRIMARY KEY (OBJETO, ORDEN));\n");
    // ORDEN starts again at 1 whenever the object changes, and the primary key is OBJETO with
    // ORDEN. The rows of one object must therefore stand together: a second group of the same
    // object would repeat its numbers and break the key.
    int orden = 0;
    QString anterior;
    for (const Propiedad& f : filas) {
        if (anterior != f.objeto)
            orden = 0;
        anterior = f.objeto;
        // Each arg call fills the lowest placeholders left, so the chain must follow the order %1
        // to %11. The INSERT names no columns, so its 23 values must also follow the order of
        // CREATE TABLE.
        sql += QStringLiteral("INSERT INTO QT_OBJETOS VALUES (%1, %2, %3, %4, %5, 13, 0, 0, %6, 0, %7, '', %8, '', '', "
                              "'', '', %9, '', %10, %11, '', '');\n")
                   .arg(q(f.objeto))
                   .arg(++orden)
                   .arg(q(f.campo), q(f.tipo), q(f.tipoDato))
                   .arg(f.contador)
                   .arg(f.partida)
                   .arg(f.tipoDato == QLatin1String("IMPORTE") ? 2 : 0)
                   .arg(q(f.obligatorio), q(f.desCas), q(f.desEus));
    }
    return sql;
}

// Both texts are built from the code, so the text of a finding tells which message was used and in
// which language.
QString TablaMensajes()
{
    QString sql = QStringLiteral("CREATE TABLE QT_MENSAJES (CODIGO TEXT, TIPO TEXT, DES_CAS TEXT, DES_EUS TEXT);\n");
    // Codes 026 and 028 are of type AVI, the others of type GRV. The row for 026 holds '026',
    // 'AVI', 'Mensaje 026:' and 'Mezua 026:'.
    const std::vector<std::pair<const char*, const char*>> codigos = {
        {"005", "GRV"}, {"006", "GRV"}, {"010", "GRV"}, {"012", "GRV"}, {"013", "GRV"}, {"023", "GRV"},
        {"026", "AVI"}, {"027", "GRV"}, {"028", "AVI"}, {"030", "GRV"}, {"095", "GRV"}, {"153", "GRV"},
        {"154", "GRV"}, {"155", "GRV"}, {"156", "GRV"}, {"157", "GRV"}, {"203", "GRV"}, {"211", "GRV"},
        {"214", "GRV"},
    };
    for (const auto& [codigo, tipo] : codigos)
        sql += QStringLiteral("INSERT INTO QT_MENSAJES VALUES ('%1', '%2', 'Mensaje %1:', 'Mezua %1:');\n")
                   .arg(QString::fromLatin1(codigo), QString::fromLatin1(tipo));
    return sql;
}

// The fixture's helpers Internet and Idioma change these two parameters by their NOMBRE; the
// language starts as C.
const char* const TablaParametros = R"(
CREATE TABLE QT_PARAMETROS (SECUENCIA INTEGER, NOMBRE TEXT, SECCION_INI TEXT, ENTRADA_INI TEXT, VALOR_DEFECTO TEXT,
  OBLIGATORIO TEXT, TIPO_DATO TEXT, TIPO_CONTROL_PANTALLA TEXT);
INSERT INTO QT_PARAMETROS VALUES (1, 'F_INTERNET', 'Parametros', 'FICHEROINTERNET', '', '', 'TXT', 'SFC');
INSERT INTO QT_PARAMETROS VALUES (2, 'IDIOMA', 'Parametros', 'IDIOMA', 'C', '', 'TXT', 'TXT');
)";

}  // namespace

void DeclaracionPrueba::SetUp()
{
    const QString ruta = dir.filePath("RALVOR07.MDB");
    dao::Engine::instance().createDatabase(ruta, TablaObjetos() + TablaMensajes() + QString::fromUtf8(TablaParametros));
    base = dao::Engine::instance().openDatabase(ruta);
    Cargar(base);
    declaracion = NuevaDeclaracion();
}

// Makes new managers at each call, so a test can load another database or object table over the
// first. Objects and messages come from p_Base, but the parameters come from the fixture's own
// base, which must already be open. A failed ASSERT leaves only this function, and its caller goes
// on.
void DeclaracionPrueba::Cargar(const dao::DatabasePtr& p_Base, const QString& tablaObjetos)
{
    // Compared with the count at the end: loading must not raise a message box.
    const size_t cajasAntes = cajas->calls().size();
    objetos = std::make_shared<clsgestorObjetos>();
    ASSERT_TRUE(objetos->booCargarGestorObjetos(p_Base, tablaObjetos));
    mensajes = std::make_shared<KQM07_PrintParams::clsGestorMensajes>();
    ASSERT_TRUE(mensajes->booCargarMensajes(p_Base, "QT_MENSAJES"));
    parametros = std::make_shared<clsGestorParametros>();
    ASSERT_TRUE(parametros->booCargarConfiguracion(base, "QT_PARAMETROS"));
    bool aceptado = false;
    // The fixture writes no such file, so this load has to succeed with the file absent.
    ASSERT_TRUE(parametros->booCargar_FicParametros(dir.filePath("no-hay.ini"), aceptado, false));
    errores = std::make_shared<ClsGestorErrores>();
    ASSERT_EQ(cajas->calls().size(), cajasAntes);
}

// Puts a new collection in the member before filling it, because Asignar writes to the member; the
// pointer returned is that same collection. booNuevo comes first, as it creates the records that
// Asignar looks up by name.
rt::CollectionPtr DeclaracionPrueba::NuevaDeclaracion()
{
    declaracion = rt::Collection::create();
    clsDeclaracion110 nueva;
    EXPECT_TRUE(nueva.booNuevo(*objetos, declaracion));
    Asignar("DECLARANTE", "NIF", "12345678Z");
    Asignar("DECLARANTE", "NOMBRE", "GARCIA LOPEZ JUAN");
    Asignar("DECLARANTE", "ACT_CLA", "1");
    Asignar("DECLARANTE", "ACT_EPI", "6471");
    Asignar("DECLARANTE", "ENTIDAD", "0021");
    Asignar("DECLARANTE", "SUCURSAL", "0005");
    Asignar("DECLARANTE", "DC", "58");
    Asignar("DECLARANTE", "CUENTA", "0001234567");
    Asignar("DEC110", "EJERCICIO", std::int32_t(2008));
    Asignar("DEC110", "PERIODO", "3T");
    // Counts go in as 32-bit integers and amounts as Currency, to match the LNG and CUR types of
    // their boxes. The figures agree with each other: 3 in boxes 01 and 34, 1000 in 12 and 35, 150
    // in 23, 36 and 39.
    Asignar("DEC110", "PARTIDA01", std::int32_t(3));
    Asignar("DEC110", "PARTIDA12", rt::Currency::fromLong(1000));
    Asignar("DEC110", "PARTIDA23", rt::Currency::fromLong(150));
    Asignar("DEC110", "PARTIDA34", std::int32_t(3));
    Asignar("DEC110", "PARTIDA35", rt::Currency::fromLong(1000));
    Asignar("DEC110", "PARTIDA36", rt::Currency::fromLong(150));
    Asignar("DEC110", "PARTIDA39", rt::Currency::fromLong(150));
    Asignar("OTROS", "LOCALIDAD", "DONOSTIA");
    Asignar("OTROS", "DIA", "15");
    Asignar("OTROS", "MES", "Octubre");
    Asignar("OTROS", "ANYO", "2008");
    Asignar("OTROS", "REFERENCIA", "REF0000007");
    Asignar("OTROS", "MODELO", "110");
    return declaracion;
}

// Goes through the object manager instead of storing straight into the record, so a refused value
// fails the test and names the object and property. The record must already be in the declaration.
void DeclaracionPrueba::Asignar(const char* objeto, const char* propiedad, const rt::Variant& valor)
{
    const auto registro = declaracion->item(objeto).as<rt::Collection>();
    EXPECT_TRUE(objetos->AsignarValor(objeto, propiedad, valor, registro)) << objeto << "." << propiedad;
}

// Reads the record itself, without the object manager.
rt::Variant DeclaracionPrueba::Valor(const char* objeto, const char* propiedad) const
{
    return declaracion->item(objeto).as<rt::Collection>()->item(propiedad);
}

// Starts from an empty list, so findings of an earlier run do not mix with the new ones. The
// number 7 is what Hallazgos expects in each finding.
bool DeclaracionPrueba::Validar()
{
    lista = rt::Collection::create();
    clsDeclaracion110 d;
    d.clsGestorErrores = errores;
    d.clsGestorObjetos = objetos;
    d.clsGestorMensajes = mensajes;
    d.clsGestorParametros = parametros;
    d.setIntNumeroDeclaracionProceso(7);
    return d.booValidar(*objetos, declaracion, lista);
}

// Also checks that each finding carries the number 7 and the reference the declaration holds now,
// so a test must not change the reference between Validar and this call. Before the first Validar
// the list is empty, and so is the result.
std::vector<Hallazgo> DeclaracionPrueba::Hallazgos() const
{
    std::vector<Hallazgo> hallazgos;
    for (const rt::Variant& item : *lista) {
        const auto e = item.as<rt::Collection>();
        EXPECT_EQ(e->item("CORRELATIVO").integerValue(), 7);
        EXPECT_EQ(e->item("REFERENCIA").toString(), Valor("OTROS", "REFERENCIA").toString());
        hallazgos.push_back({e->item("CODIGO").toString(), e->item("TIPO").toString(), e->item("DESCRIPCION").toString()});
    }
    return hallazgos;
}

// Keeps the order and the repeats of the findings, and makes the checks of Hallazgos on the way.
std::vector<QString> DeclaracionPrueba::Codigos() const
{
    std::vector<QString> codigos;
    for (const Hallazgo& h : Hallazgos())
        codigos.push_back(h.codigo);
    return codigos;
}
