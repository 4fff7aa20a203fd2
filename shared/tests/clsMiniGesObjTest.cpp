#include "clsMiniGesObj.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

using rt::Collection;
using rt::CollectionPtr;

namespace {
const QString App = QStringLiteral("Prueba");

struct Box {
    QString prompt;
    int style;
    QString title;
};

std::vector<Box> boxesOf(const rt::MsgBoxRecorder& recorder)
{
    std::vector<Box> boxes;
    for (const rt::MsgBoxCall& call : recorder.calls())
        boxes.push_back({call.prompt, call.style, call.title});
    return boxes;
}

void expectBoxes(const rt::MsgBoxRecorder& recorder, const std::vector<Box>& expected)
{
    const std::vector<Box> boxes = boxesOf(recorder);
    ASSERT_EQ(boxes.size(), expected.size()) << recorder.prompts().join(" | ").toStdString();
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].prompt, expected[i].prompt) << i;
        EXPECT_EQ(boxes[i].style, expected[i].style) << i;
        EXPECT_EQ(boxes[i].title, expected[i].title) << i;
    }
}

const QString MissingKey = QStringLiteral("Llamada a procedimiento o argumento no válido");
const QString DuplicateKey = QStringLiteral("Esta clave ya está asociada con un elemento de esta colección");

class MiniGesObj : public ::testing::Test {
protected:
    void SetUp() override { rt::setApplicationTitle(App); }

    bool declare(clsMiniGesObj& store, const QString& object, const QString& property, const QString& type,
                 const QString& def, bool mandatory = false, QString separator = {})
    {
        QString field;
        return store.booAgregarPropiedad(object, property, QStringLiteral("desc ") + property, type, mandatory, def,
                                         field, separator);
    }

    clsMiniGesObj store;
};
}  // namespace

TEST_F(MiniGesObj, DeclaresUnderUpperCasedTrimmedNames)
{
    rt::ScopedMsgBoxRecorder boxes;
    ASSERT_TRUE(store.booAgregarObjeto(QStringLiteral(" obj1 "), QStringLiteral("Control"), QString()));
    QString field, separator;
    ASSERT_TRUE(store.booAgregarPropiedad(QStringLiteral(" obj1 "), QStringLiteral("strNombre"),
                                          QStringLiteral("  Nombre  "), QStringLiteral(" str "), true, QString(),
                                          field, separator));
    EXPECT_EQ(field, QStringLiteral("STRNOMBRE"));
    EXPECT_EQ(separator, QStringLiteral("'"));
    EXPECT_EQ(store.strPropiedadTipo(QStringLiteral("OBJ1"), QStringLiteral("STRNOMBRE")), QStringLiteral("STR"));
    EXPECT_EQ(store.strPropiedadDescripcion(QStringLiteral("obj1"), QStringLiteral("strnombre")),
              QStringLiteral("Nombre"));
    EXPECT_TRUE(store.booPropiedadObligatorio(QStringLiteral("OBJ1"), QStringLiteral("STRNOMBRE")));
    EXPECT_EQ(store.strObjetoTabla(QStringLiteral("Obj1")), QString());
    EXPECT_TRUE(boxes->calls().empty());

    // Getters take the names as given: a leading blank finds nothing.
    EXPECT_EQ(store.strPropiedadCampoBD(QStringLiteral("obj1"), QStringLiteral("strnombre")),
              QStringLiteral("STRNOMBRE"));
    EXPECT_EQ(store.strPropiedadCampoBD(QStringLiteral(" OBJ1"), QStringLiteral("STRNOMBRE")), QString());
    expectBoxes(*boxes, {{MissingKey, rt::vbInformation, QStringLiteral("Campo BD de Propiedad")}});
}

TEST_F(MiniGesObj, RefusedDeclarationsKeepTheStoreAsItWas)
{
    rt::ScopedMsgBoxRecorder boxes;
    ASSERT_TRUE(store.booAgregarObjeto(QStringLiteral("OBJ1"), QStringLiteral("primero"), QStringLiteral("T1")));
    EXPECT_FALSE(store.booAgregarObjeto(QStringLiteral("obj1"), QStringLiteral("segundo"), QStringLiteral("T2")));
    EXPECT_EQ(store.strObjetoTabla(QStringLiteral("OBJ1")), QStringLiteral("T1"));
    ASSERT_TRUE(declare(store, QStringLiteral("OBJ1"), QStringLiteral("lngIndex"), QStringLiteral("LNG"), "-1"));
    EXPECT_FALSE(declare(store, QStringLiteral("OBJ1"), QStringLiteral("LNGINDEX"), QStringLiteral("STR"), "x"));
    EXPECT_EQ(store.strPropiedadTipo(QStringLiteral("OBJ1"), QStringLiteral("LNGINDEX")), QStringLiteral("LNG"));
    EXPECT_FALSE(declare(store, QStringLiteral("OBJ9"), QStringLiteral("strNombre"), QStringLiteral("STR"), ""));
    EXPECT_FALSE(declare(store, QStringLiteral("OBJ1"), QStringLiteral("fecha"), QStringLiteral("dat"), ""));
    EXPECT_FALSE(declare(store, QStringLiteral("OBJ1"), QStringLiteral("lngMal"), QStringLiteral("LNG"), "abc"));
    expectBoxes(*boxes,
                {{DuplicateKey, rt::vbInformation, QStringLiteral("Agregar Objeto")},
                 {DuplicateKey, rt::vbInformation, QStringLiteral("Agregar Propiedad")},
                 {MissingKey, rt::vbInformation, QStringLiteral("Agregar Propiedad")},
                 {QStringLiteral("Antes de agregar la propiedad 'STRNOMBRE', debe crear el objeto 'OBJ9'."),
                  rt::vbInformation, App},
                 {QStringLiteral("La propiedad 'FECHA' tiene un tipo desconocido: 'DAT'."), rt::vbInformation, App},
                 {QStringLiteral("No coinciden los tipos"), rt::vbInformation, QStringLiteral("Agregar Propiedad")}});
    EXPECT_EQ(store.colPropiedades(QStringLiteral("OBJ1"))->count(), 1);
}

TEST_F(MiniGesObj, DefaultsAreConvertedToTheirType)
{
    rt::ScopedMsgBoxRecorder boxes;
    store.booAgregarObjeto(QStringLiteral("OBJ"), QString(), QString());
    declare(store, "OBJ", "s0", "STR", "");
    declare(store, "OBJ", "s1", "STR", "  a b  ");
    declare(store, "OBJ", "c0", "CUR", " ");
    declare(store, "OBJ", "c1", "CUR", "1.234,5");
    declare(store, "OBJ", "l0", "LNG", "");
    declare(store, "OBJ", "l1", "LNG", "2,5");
    declare(store, "OBJ", "b0", "BOO", "");
    declare(store, "OBJ", "b1", "BOO", "verdadero");
    declare(store, "OBJ", "b2", "BOO", "-1");
    auto record = Collection::create();
    record->add(QStringLiteral("basura"));
    ASSERT_TRUE(store.booCrearObjeto(QStringLiteral(" obj "), record));
    EXPECT_EQ(record->count(), 9);
    EXPECT_EQ(store.strValor(record, "OBJ", "s0"), QString());
    EXPECT_EQ(store.strValor(record, "OBJ", "s1"), QStringLiteral("  a b  "));
    EXPECT_EQ(store.curValor(record, "OBJ", "c0"), rt::Currency());
    EXPECT_EQ(store.curValor(record, "OBJ", "c1"), rt::Currency::fromRaw(12345000));
    EXPECT_EQ(store.lngValor(record, "OBJ", "l0"), 0);
    EXPECT_EQ(store.lngValor(record, "OBJ", "l1"), 2);
    EXPECT_FALSE(store.booValor(record, "OBJ", "b0"));
    EXPECT_TRUE(store.booValor(record, "OBJ", "b1"));
    EXPECT_TRUE(store.booValor(record, "OBJ", "b2"));
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(MiniGesObj, CreatingAnUndeclaredObjectLeavesTheRecordEmpty)
{
    rt::ScopedMsgBoxRecorder boxes;
    auto record = Collection::create();
    record->add(1, QStringLiteral("X"));
    EXPECT_FALSE(store.booCrearObjeto(QStringLiteral("nada"), record));
    EXPECT_EQ(record->count(), 0);
    expectBoxes(*boxes, {{MissingKey, rt::vbInformation, QStringLiteral("Crear Objeto")},
                         {QStringLiteral("No se encuentra la definición del objeto 'NADA'"), rt::vbInformation, App}});
}

TEST_F(MiniGesObj, TypedAccessorsCheckTheDefinition)
{
    store.booAgregarObjeto(QStringLiteral("OBJ1"), QString(), QString());
    declare(store, "OBJ1", "lngIndex", "LNG", "-1");
    declare(store, "OBJ1", "strNombre", "STR", "");
    auto record = Collection::create();
    store.booCrearObjeto(QStringLiteral("OBJ1"), record);

    rt::ScopedMsgBoxRecorder boxes;
    store.lngValor(record, QStringLiteral(" lngindex"), QStringLiteral("obj1"), 5);  // object and property swapped
    store.strValor(record, QStringLiteral("obj1"), QStringLiteral("lngindex"), QStringLiteral("7"));
    EXPECT_EQ(store.strValor(record, QStringLiteral("OBJ1"), QStringLiteral("LNGINDEX")), QString());
    store.lngValor(record, QStringLiteral("OBJ1"), QStringLiteral("NADA"), 1);
    const QString mismatch =
        QStringLiteral("El tipo de la propiedad 'LNGINDEX' del objeto 'OBJ1' es 'LNG' pretende utilizarla como 'STR'");
    expectBoxes(*boxes, {{MissingKey, rt::vbInformation, QStringLiteral("Tipo Correcto")},
                         {QStringLiteral("El objeto 'LNGINDEX' no se encuentra definido."), rt::vbOKOnly, App},
                         {mismatch, rt::vbOKOnly, App},
                         {mismatch, rt::vbOKOnly, App},
                         {MissingKey, rt::vbInformation, QStringLiteral("Tipo Correcto")},
                         {QStringLiteral("La propiedad 'NADA' del objeto 'OBJ1' no se encuentra definida."),
                          rt::vbOKOnly, App}});
    EXPECT_EQ(store.lngValor(record, "OBJ1", "LNGINDEX"), -1);

    // A write moves the entry to the end of the record.
    boxes->clear();
    store.lngValor(record, QStringLiteral("obj1 "), QStringLiteral(" lngIndex"), 4);
    EXPECT_EQ(record->keyAt(2), QStringLiteral("LNGINDEX"));
    EXPECT_EQ(store.lngValor(record, "OBJ1", "lngindex"), 4);
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(MiniGesObj, AnEntryMissingFromTheRecordIsReported)
{
    store.booAgregarObjeto(QStringLiteral("OBJ1"), QString(), QString());
    declare(store, "OBJ1", "strNombre", "STR", "");
    auto record = Collection::create();
    rt::ScopedMsgBoxRecorder boxes;
    EXPECT_EQ(store.strValor(record, QStringLiteral("OBJ1"), QStringLiteral("STRNOMBRE")), QString());
    store.strValor(record, QStringLiteral("OBJ1"), QStringLiteral("STRNOMBRE"), QStringLiteral("x"));
    const QString missing = QStringLiteral("No se encuentra la propiedad 'STRNOMBRE' del objeto 'OBJ1'.");
    expectBoxes(*boxes, {{MissingKey, rt::vbInformation, QStringLiteral("Property get strValor")},
                         {missing, rt::vbOKOnly, App},
                         {MissingKey, rt::vbInformation, QStringLiteral("Property Let strValor")},
                         {missing, rt::vbOKOnly, App}});
    EXPECT_EQ(record->count(), 0);
}

TEST_F(MiniGesObj, PropertiesListedInDeclarationOrder)
{
    rt::ScopedMsgBoxRecorder boxes;
    store.booAgregarObjeto(QStringLiteral("VACIO"), QString(), QString());
    EXPECT_EQ(store.colPropiedades(QStringLiteral("VACIO"))->count(), 0);
    store.booAgregarObjeto(QStringLiteral("OBJ"), QString(), QString());
    declare(store, "OBJ", "b", "STR", "");
    declare(store, "OBJ", "a", "STR", "");
    const CollectionPtr names = store.colPropiedades(QStringLiteral("obj"));
    ASSERT_EQ(names->count(), 2);
    EXPECT_EQ(names->item(1).toString(), QStringLiteral("B"));
    EXPECT_EQ(names->keyAt(1), QString());
    EXPECT_TRUE(boxes->calls().empty());
    EXPECT_EQ(store.colPropiedades(QStringLiteral("NADA"))->count(), 0);
    expectBoxes(*boxes, {{MissingKey, rt::vbInformation, QStringLiteral("Obtener colPropiedades")}});
}

namespace {
class PrintStore : public MiniGesObj {
protected:
    clsMiniGesObj print{clsMiniGesObj::Variante::Impresion};
};
}  // namespace

TEST_F(PrintStore, DelimiterByTypeAndYesDefaultsFromSOrX)
{
    rt::ScopedMsgBoxRecorder boxes;
    print.booAgregarObjeto(QStringLiteral("OBJ"), QString(), QString());
    struct Case {
        const char* name;
        const char* type;
        const char* separator;
        const char* expected;
    } cases[] = {{"s", "STR", "SIN_DEFINIR", "'"}, {"b", "BOO", "SIN_DEFINIR", "'"}, {"c", "CUR", "SIN_DEFINIR", ""},
                 {"l", "LNG", "SIN_DEFINIR", ""},  {"e", "STR", "", ""},             {"q", "LNG", "#", "#"}};
    for (const Case& c : cases) {
        QString field, separator = QString::fromLatin1(c.separator);
        ASSERT_TRUE(print.booAgregarPropiedad("OBJ", c.name, "", c.type, false, "", field, separator));
        EXPECT_EQ(separator, QString::fromLatin1(c.separator)) << c.name;
        EXPECT_EQ(print.strPropiedadSeparadorBD("OBJ", c.name), QString::fromLatin1(c.expected)) << c.name;
    }
    const char* yes[] = {"s", " x ", "S", "X"};
    const char* no[] = {"N", "True", "1", " "};
    for (int i = 0; i < 4; ++i) {
        declare(print, "OBJ", QStringLiteral("si%1").arg(i), "BOO", yes[i]);
        declare(print, "OBJ", QStringLiteral("no%1").arg(i), "BOO", no[i]);
    }
    auto record = Collection::create();
    print.booCrearObjeto("OBJ", record);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(print.booValor(record, "OBJ", QStringLiteral("si%1").arg(i))) << i;
        EXPECT_FALSE(print.booValor(record, "OBJ", QStringLiteral("no%1").arg(i))) << i;
    }
    EXPECT_EQ(print.strPropiedadValorDefecto("OBJ", "si0"), QStringLiteral("Verdadero"));
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(PrintStore, SqlValues)
{
    print.booAgregarObjeto(QStringLiteral("OBJ"), QString(), QString());
    declare(print, "OBJ", "nombre", "STR", "");
    declare(print, "OBJ", "importe", "CUR", "");
    declare(print, "OBJ", "numero", "LNG", "");
    declare(print, "OBJ", "marca", "BOO", "");
    auto record = Collection::create();
    print.booCrearObjeto("OBJ", record);
    rt::ScopedMsgBoxRecorder boxes;
    EXPECT_EQ(print.strValorSQL(record, "obj", "marca"), QString());
    EXPECT_EQ(print.strValorSQL(record, "obj", "importe"), QStringLiteral("0"));
    print.strValor(record, "OBJ", "NOMBRE", QStringLiteral(" D'Arcy "));
    print.curValor(record, "OBJ", "IMPORTE", rt::Currency::fromRaw(15000));
    print.lngValor(record, "OBJ", "NUMERO", -7);
    print.booValor(record, "OBJ", "MARCA", true);
    EXPECT_EQ(print.strValorSQL(record, " obj ", "nombre"), QStringLiteral("D''Arcy"));
    EXPECT_EQ(print.strValorSQL(record, "OBJ", "IMPORTE"), QStringLiteral("1.5"));
    EXPECT_EQ(print.strValorSQL(record, "OBJ", "NUMERO"), QStringLiteral("-7"));
    EXPECT_EQ(print.strValorSQL(record, "OBJ", "MARCA"), QStringLiteral("S"));
    EXPECT_TRUE(boxes->calls().empty());
    record->remove(QStringLiteral("NUMERO"));
    EXPECT_EQ(print.strValorSQL(record, "OBJ", "NUMERO"), QString());
    EXPECT_EQ(print.strValorSQL(record, "OBJ", "NADA"), QString());
    expectBoxes(*boxes, {{MissingKey, rt::vbInformation, QStringLiteral("Valor SQL")},
                         {MissingKey, rt::vbInformation, QStringLiteral("Tipo de Propiedad")}});
}

TEST_F(PrintStore, MandatoryCheckFillsTheErrorList)
{
    print.booAgregarObjeto(QStringLiteral("OBJ"), QString(), QString());
    declare(print, "OBJ", "nombre", "STR", "", true);
    declare(print, "OBJ", "numero", "LNG", "", true);
    declare(print, "OBJ", "importe", "CUR", "", true);
    declare(print, "OBJ", "marca", "BOO", "", true);
    declare(print, "OBJ", "opcional", "STR", "", false);
    auto record = Collection::create();
    print.booCrearObjeto("OBJ", record);
    auto errors = Collection::create();
    errors->add(QStringLiteral("anterior"));
    rt::ScopedMsgBoxRecorder boxes;

    print.strValor(record, "OBJ", "NOMBRE", QStringLiteral("   "));
    EXPECT_FALSE(print.booValidarDatosObligatorios("OBJ", record, errors));
    ASSERT_EQ(errors->count(), 3);
    const CollectionPtr first = errors->item(1).as<Collection>();
    EXPECT_EQ(first->item("CAMPO").toString(), QStringLiteral("NOMBRE"));
    EXPECT_EQ(first->item("DESCRIPCION").toString(), QStringLiteral("desc nombre"));
    EXPECT_EQ(first->item("ERROR").toString(), QStringLiteral("Falta dato obligatorio."));
    EXPECT_EQ(errors->item(2).as<Collection>()->item("CAMPO").toString(), QStringLiteral("NUMERO"));
    EXPECT_EQ(errors->item(3).as<Collection>()->item("CAMPO").toString(), QStringLiteral("IMPORTE"));

    // An amount of 0,5 is a value, not a missing one.
    print.strValor(record, "OBJ", "NOMBRE", QStringLiteral("Ana"));
    print.lngValor(record, "OBJ", "NUMERO", 3);
    print.curValor(record, "OBJ", "IMPORTE", rt::Currency::fromRaw(5000));
    EXPECT_TRUE(print.booValidarDatosObligatorios("OBJ", record, errors));
    EXPECT_EQ(errors->count(), 0);
    EXPECT_TRUE(boxes->calls().empty());

    record->remove(QStringLiteral("NUMERO"));
    EXPECT_FALSE(print.booValidarDatosObligatorios("OBJ", record, errors));
    EXPECT_EQ(errors->count(), 0);
    expectBoxes(*boxes, {{MissingKey, rt::vbInformation, QStringLiteral("Validar Datos Obligatorios")}});
}

TEST_F(PrintStore, PossibleValuesAndShownErrors)
{
    print.booAgregarObjeto(QStringLiteral("OBJ"), QString(), QString());
    declare(print, "OBJ", "tipo", "STR", "");
    rt::ScopedMsgBoxRecorder boxes;
    EXPECT_TRUE(print.booAgregarValorPosible("OBJ", "TIPO", QStringLiteral("A"), QStringLiteral("Alta")));
    EXPECT_FALSE(print.booAgregarValorPosible("obj", "tipo", QStringLiteral("a"), QStringLiteral("Otra")));
    const CollectionPtr values = print.colValoresPosibles("OBJ", "TIPO");
    ASSERT_EQ(values->count(), 1);
    EXPECT_EQ(values->item(QStringLiteral("a")).as<Collection>()->item("DESCRIPCION").toString(),
              QStringLiteral("Alta"));
    EXPECT_FALSE(print.booAgregarValorPosible("OBJ", "NADA", QStringLiteral("B"), QStringLiteral("Baja")));

    auto error = Collection::create();
    print.AgregarError(QStringLiteral("NIF"), QString(), QStringLiteral("Incorrecto."), error);
    print.MostrarError(QStringLiteral("Validar"), error->item(1).as<Collection>());
    print.AgregarError(QStringLiteral("NIF"), QStringLiteral("N.I.F."), QStringLiteral("Incorrecto."), error);
    print.MostrarError(QStringLiteral("Validar"), error->item(2).as<Collection>());
    expectBoxes(*boxes,
                {{QStringLiteral("Agregar Valor  (a,Otra).\r\n") + DuplicateKey, rt::vbInformation, App},
                 {MissingKey, rt::vbInformation, QStringLiteral("Valores Posibles")},
                 {QStringLiteral("Agregar Valor  (B,Baja).\r\n") +
                      QStringLiteral("Variable de tipo Object o la variable de bloque With no está establecida"),
                  rt::vbInformation, App},
                 {QStringLiteral("Error: Incorrecto."), rt::vbInformation, QStringLiteral("Validar")},
                 {QStringLiteral("Campo: N.I.F.\r\nError: Incorrecto."), rt::vbInformation,
                  QStringLiteral("Validar")}});
}
