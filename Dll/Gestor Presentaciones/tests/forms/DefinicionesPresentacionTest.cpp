// The filing screen's definitions delivered in the program database, loaded through the
// column and combo classes, and their queries run on a user database built from data/.
#include "ZRG_BAS.h"
#include "ZRG_FOR_Presentacion.h"
#include "clsCampoConsulta.h"
#include "clsComboConsulta.h"
#include "clsGesMSG.h"
#include "clsGesPresentacion.h"
#include "daoEngine.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char* const Declaraciones[] = {
    "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('J12345678', 'Construcciones Urkiola SL')",
    "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'Arrieta Goñi, Miren')",
    "INSERT INTO DECLARANTES (NIF, ENTIDAD, SUCURSAL, DC, CUENTA) VALUES ('J12345678', '0049', '0001', '12', '0123456789')",
    "INSERT INTO DECLARANTES (NIF, ENTIDAD, SUCURSAL, DC, CUENTA) VALUES ('11111111H', '', '', '', '')",
    "INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, MODELO, PARTIDA37, PARTIDA39) "
    "VALUES (1, 'J12345678', 2008, '1T', '110', 0, 1234.5)",
    "INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, MODELO, PARTIDA37, PARTIDA39) "
    "VALUES (2, '11111111H', 2008, '3M', '111', 12.25, 0)",
    "INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, MODELO, PARTIDA37, PARTIDA39) "
    "VALUES (3, 'J12345678', 2008, '2T', '110', 0, 1000000)",
};

// The fields the filing bridge reads from a list row.
const QStringList CamposPuente = {"NIF",       "NOMBRE",    "EJERCICIO", "PERIODO", "CONTADOR", "MODELO",
                                  "PARTIDA37", "PARTIDA39", "ENTIDAD",   "SUCURSAL", "DC",      "CUENTA"};

class DefinicionesPresentacion : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        propietario->strIdioma = GetParam();
        propietario->strConsulta = "LST03";
        auto programa = dao::Engine::instance().openDatabase(PROGRAM_DB, false, true);
        propietario->objGestorMensajes->strTabla = "PRESENTACION_MENSAJES";
        propietario->objGestorMensajes->strIdioma = GetParam();
        ASSERT_TRUE(propietario->objGestorMensajes->booCargar(programa));

        auto filas = rt::Collection::create();
        ASSERT_TRUE(ZRG_BAS::booConsultaBaseDatos(programa, filas, "SELECT * FROM PRESENTACION_CAMPOS ORDER BY ORDEN"));
        for (const rt::Variant& fila : *filas) {
            auto campo = std::make_shared<clsCampoConsulta>();
            campo->objGesPresentacion = propietario;
            ASSERT_TRUE(campo->booCargar(fila.as<rt::Collection>()));
            propietario->colCampos->add(campo, campo->strNombre);
        }
        ASSERT_TRUE(ZRG_BAS::booConsultaBaseDatos(programa, filas, "SELECT * FROM PRESENTACION_COMBOS ORDER BY ORDEN"));
        for (const rt::Variant& fila : *filas) {
            auto combo = std::make_shared<clsComboConsulta>();
            combo->objGesPresentacion = propietario;
            ASSERT_TRUE(combo->booCargar(fila.as<rt::Collection>()));
            propietario->colCombos->add(combo, combo->strNombre);
        }
        programa->close();

        const QString usuario = dir.filePath("RALVOW07.MDB");
        ASSERT_TRUE(QFile::copy(USER_DB, usuario));
        QFile::setPermissions(usuario, QFile::ReadOwner | QFile::WriteOwner);
        propietario->dtbW = dao::Engine::instance().openDatabase(usuario, false, false);
        for (const char* sql : Declaraciones)
            propietario->dtbW->execute(sql);
        ASSERT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
    }

    std::shared_ptr<clsCampoConsulta> campo(const QString& nombre) const
    {
        return propietario->colCampos->object<clsCampoConsulta>(nombre);
    }

    // The list query over every column, filtered and sorted as the manager builds it.
    rt::CollectionPtr lista(const QString& orden) const
    {
        QStringList campos, condiciones;
        for (const rt::Variant& item : *propietario->colCampos) {
            const auto columna = item.as<clsCampoConsulta>();
            campos << columna->strCampoTabla();
            if (columna->strValorSQL() != "NULL")
                condiciones << columna->strCampoTabla() + "=" + columna->strValorSQL();
        }
        QString sql = "SELECT " + campos.join(',') + " FROM " + propietario->strConsulta;
        if (!condiciones.isEmpty())
            sql += " WHERE " + condiciones.join(" AND ");
        auto filas = rt::Collection::create();
        EXPECT_TRUE(ZRG_BAS::booConsultaBaseDatos(propietario->dtbW, filas, sql + " ORDER BY " + orden));
        for (const rt::Variant& fila : *filas) {
            for (const rt::Variant& item : *propietario->colCampos) {
                const auto columna = item.as<clsCampoConsulta>();
                if (columna->strFormateo == "IMPORTE") {
                    const auto valores = fila.as<rt::Collection>();
                    const QString texto = rt::CStr(valores->item(columna->strCampoTabla()));
                    valores->remove(columna->strCampoTabla());
                    valores->add(ZRG_FOR::Presentacion::strCurrencyBAS_PAN(texto, "E"), columna->strCampoTabla());
                }
            }
        }
        return filas;
    }

    QTemporaryDir dir;
    rt::ScopedMsgBoxRecorder boxes;
    std::shared_ptr<clsGesPresentacion> propietario = std::make_shared<clsGesPresentacion>();
};

TEST_P(DefinicionesPresentacion, TheColumnsHoldWhatTheBridgeReadsInBothLanguages)
{
    EXPECT_EQ(propietario->colCampos->count(), 17);
    for (const QString& nombre : CamposPuente) {
        const auto columna = campo(nombre);
        ASSERT_TRUE(columna) << nombre.toStdString();
        EXPECT_EQ(columna->strCampoTablaCas, nombre);
        EXPECT_EQ(columna->strCampoTablaEus, nombre);
    }
    for (const char* nombre : {"CONTADOR", "ENTIDAD", "SUCURSAL", "DC", "CUENTA"})
        EXPECT_FALSE(campo(nombre)->booVisible) << nombre;
    EXPECT_EQ(campo("PARTIDA37")->strFormateo, "IMPORTE");
    EXPECT_EQ(campo("PARTIDA39")->strFormateo, "IMPORTE");
    EXPECT_EQ(campo("NOMBRE")->intOrdenInicial, 1);
    EXPECT_EQ(campo("NIF")->intOrdenInicial, 2);
    for (const rt::Variant& item : *propietario->colCampos) {
        const auto columna = item.as<clsCampoConsulta>();
        EXPECT_FALSE(columna->strDescripcion.isEmpty()) << columna->strNombre.toStdString();
        EXPECT_FALSE(columna->strTitulo.isEmpty()) << columna->strNombre.toStdString();
    }
}

TEST_P(DefinicionesPresentacion, ListsTheReturnsWithTheirAmountsAsShown)
{
    auto filas = lista("NIF,CONTADOR");
    ASSERT_EQ(filas->count(), 3);
    const auto primera = filas->item(1).as<rt::Collection>();
    for (const QString& nombre : CamposPuente)
        EXPECT_TRUE(primera->contains(nombre)) << nombre.toStdString();
    EXPECT_EQ(rt::CStr(primera->item("NIF")), "11111111H");
    EXPECT_EQ(rt::CStr(primera->item("PARTIDA37")), "12,25");
    EXPECT_EQ(rt::CStr(primera->item("PARTIDA39")), "");
    const auto segunda = filas->item(2).as<rt::Collection>();
    EXPECT_EQ(rt::CStr(segunda->item("PARTIDA39")), "1.234,50");
    EXPECT_EQ(rt::CStr(segunda->item("ENTIDAD")), "0049");
    EXPECT_EQ(rt::CStr(segunda->item("EJERCICIO")), "2008");
    EXPECT_EQ(rt::CStr(filas->item(3).as<rt::Collection>()->item("PARTIDA39")), "1.000.000,00");
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
}

TEST_P(DefinicionesPresentacion, TheCombosOfferCodesWithDescriptionsAndFilterTheList)
{
    const bool castellano = QString(GetParam()) == "C";
    ASSERT_EQ(propietario->colCombos->count(), 3);
    QComboBox cbo;
    const QStringList esperados[] = {
        castellano ? QStringList{"(Todos)", "Ejercicio 2008"} : QStringList{"(Guztiak)", "2008ko ekitaldia"},
        castellano ? QStringList{"(Todos)", "Primer trimestre", "Segundo trimestre", "Marzo"}
                   : QStringList{"(Guztiak)", "Lehen hiruhilekoa", "Bigarren hiruhilekoa", "Martxoa"},
        castellano ? QStringList{"(Todos)", "Modelo 110 (trimestral)", "Modelo 111 (mensual)"}
                   : QStringList{"(Guztiak)", "110 eredua (hiruhilekoa)", "111 eredua (hilekoa)"},
    };
    int i = 0;
    for (const rt::Variant& item : *propietario->colCombos) {
        const auto combo = item.as<clsComboConsulta>();
        EXPECT_NE(combo->objCampoCodigo, combo->objCampoDescripcion);
        EXPECT_FALSE(combo->strDescripcion.isEmpty());
        combo->CargarValores();
        combo->CargarComboBox(&cbo);
        QStringList textos;
        for (int j = 0; j < cbo.count(); ++j)
            textos << cbo.itemText(j);
        EXPECT_EQ(textos, esperados[i++]) << combo->strNombre.toStdString();
        EXPECT_EQ(cbo.currentIndex(), 0);
    }
    // Model 110 of exercise 2008: the two returns of the quarterly model.
    propietario->colCombos->object<clsComboConsulta>("EJERCICIO")->lngValorSeleccionado(1);
    propietario->colCombos->object<clsComboConsulta>("MODELO")->lngValorSeleccionado(1);
    auto filas = lista("CONTADOR");
    ASSERT_EQ(filas->count(), 2);
    EXPECT_EQ(rt::CStr(filas->item(2).as<rt::Collection>()->item("CONTADOR")), "3");
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, DefinicionesPresentacion, ::testing::Values("C", "E"));

}  // namespace
