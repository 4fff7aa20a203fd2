#pragma once
// Connection rows, object definitions and job data built by hand for the SQL builder's tests.
#include "IRecuperadorDatos.h"
#include "clsGestorConexSQL.h"
#include "clsgestorObjetos.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>

namespace FixturaConexiones {

// One INTERFACES_BAS row: CONEXION, TABLA, CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS.
using Fila = std::initializer_list<const char*>;

inline rt::CollectionPtr Lista(std::initializer_list<const char*> p_textos)
{
    auto lista = rt::Collection::create();
    for (const char* texto : p_textos)
        lista->add(QString::fromUtf8(texto));
    return lista;
}

inline rt::CollectionPtr Filas(std::initializer_list<Fila> p_filas)
{
    auto filas = rt::Collection::create();
    for (const Fila& fila : p_filas)
        filas->add(Lista(fila));
    return filas;
}

// A storage interface that hands out fixed rows and keeps what it was asked.
class AlmacenFijo : public IRecuperadorDatos {
public:
    explicit AlmacenFijo(rt::CollectionPtr p_Filas, bool p_booResultado = true)
        : m_Filas(std::move(p_Filas)), m_booResultado(p_booResultado)
    {
    }
    bool booRecuperarDatos(const rt::CollectionPtr& p_Campos, const rt::CollectionPtr& p_Tablas,
                           const rt::CollectionPtr& p_Opciones, const rt::CollectionPtr& p_CamposOrdenacion,
                           const rt::CollectionPtr& p_Datos) override
    {
        campos = p_Campos;
        tablas = p_Tablas;
        opciones = p_Opciones;
        orden = p_CamposOrdenacion;
        datosRecibidos = p_Datos->count();
        for (const rt::Variant& fila : *m_Filas) {
            auto copia = rt::Collection::create();
            for (const rt::Variant& valor : *fila.as<rt::Collection>())
                copia->add(valor);
            p_Datos->add(copia);
        }
        return m_booResultado;
    }
    bool booRecuperarDatosSQL(const QString&, const rt::CollectionPtr&, bool) override { return false; }

    rt::CollectionPtr campos, tablas, opciones, orden;
    int datosRecibidos = -1;

private:
    rt::CollectionPtr m_Filas;
    bool m_booResultado;
};

// A property definition: object, property, memory type, NUM and default value.
struct Propiedad {
    const char* objeto;
    const char* campo;
    const char* tipo;
    int numero;
    const char* defecto = "";
};

inline std::shared_ptr<clsgestorObjetos> Gestor(std::initializer_list<Propiedad> p_propiedades)
{
    auto gestor = std::make_shared<clsgestorObjetos>();
    for (const Propiedad& p : p_propiedades) {
        const QString objeto = QString::fromUtf8(p.objeto);
        if (!gestor->Objetos->contains(objeto)) {
            auto definicion = std::make_shared<clsDefinicionObjeto>();
            definicion->strNombre = objeto;
            gestor->Objetos->add(definicion, objeto);
        }
        auto fila = rt::Collection::create();
        fila->add(objeto, "OBJETO");
        fila->add(QString::fromUtf8(p.campo), "CAMPO");
        fila->add(QString::fromUtf8(p.tipo), "TIPO");
        fila->add(QString::number(p.numero), "NUM");
        fila->add(QString::number(p.numero), "DECIMALES");
        fila->add(QString::fromUtf8(p.defecto), "VAL_DEF");
        gestor->Objetos->item(objeto).as<clsDefinicionObjeto>()->booCargarPropiedad(fila);
    }
    return gestor;
}

// The objects of the worked examples: a contact person, its address and a grid item.
inline std::shared_ptr<clsgestorObjetos> GestorEjemplo()
{
    return Gestor({
        {"PERSONA", "FECHA_ALTA", "STR", 10},
        {"PERSONA", "NUM_HIJOS", "LNG", 2},
        {"PERSONA", "NIF", "STR", 9},
        {"PERSONA", "NOMBRE", "STR", 40},
        {"PERSONA", "SALDO", "CUR", 2},
        {"PERSONA", "SOCIO", "BOO", 0},
        {"PERSONA", "CODIGO", "STR", 5},
        {"DOMICILIO", "NIF", "STR", 9},
        {"DOMICILIO", "CALLE", "STR", 30},
        {"ITEM", "MUNICIPIO", "STR", 30},
        {"ITEM", "NIF", "STR", 9},
        {"ITEM", "NOMBRE", "STR", 40},
        {"ITEM", "EJERCICIO", "LNG", 4},
    });
}

// The connection of the worked statement example, as the storage sorts its rows.
inline rt::CollectionPtr FilasContacto()
{
    return Filas({
        {"CONTACTO", "CONTACTOS", "ALTA", "", "PERSONA", "FECHA_ALTA", "FEC"},
        {"CONTACTO", "CONTACTOS", "HIJOS", "", "PERSONA", "NUM_HIJOS", "NUM"},
        {"CONTACTO", "CONTACTOS", "NIF", "S", "PERSONA", "NIF", "TXT"},
        {"CONTACTO", "CONTACTOS", "NOMBRE", "", "PERSONA", "NOMBRE", "TXT"},
        {"CONTACTO", "CONTACTOS", "SALDO", "", "PERSONA", "SALDO", "NUM"},
    });
}

// A record of an object created with its defaults, then the given values.
inline rt::CollectionPtr Registro(const clsgestorObjetos& p_gestor, const char* p_objeto,
                                  std::initializer_list<std::pair<const char*, rt::Variant>> p_valores)
{
    auto registro = rt::Collection::create();
    EXPECT_TRUE(p_gestor.booCrearObjeto(QString::fromUtf8(p_objeto), registro));
    for (const auto& [propiedad, valor] : p_valores)
        EXPECT_TRUE(p_gestor.AsignarValor(QString::fromUtf8(p_objeto), QString::fromUtf8(propiedad), valor, registro));
    return registro;
}

// Job data: records keyed by object name.
inline rt::CollectionPtr Datos(std::initializer_list<std::pair<const char*, rt::CollectionPtr>> p_registros)
{
    auto datos = rt::Collection::create();
    for (const auto& [objeto, registro] : p_registros)
        datos->add(registro, QString::fromUtf8(objeto));
    return datos;
}

inline QStringList Textos(const rt::CollectionPtr& p_col)
{
    QStringList textos;
    for (const rt::Variant& valor : *p_col)
        textos << rt::CStr(valor);
    return textos;
}

// A builder loaded with the given rows; the load must succeed.
inline std::shared_ptr<clsGestorConexSQL> Cargado(const rt::CollectionPtr& p_Filas)
{
    auto gestor = std::make_shared<clsGestorConexSQL>();
    EXPECT_TRUE(gestor->booCargarConexiones(std::make_shared<AlmacenFijo>(p_Filas)));
    return gestor;
}

class ConexionesTest : public ::testing::Test {
protected:
    void SetUp() override { rt::setApplicationTitle("Orvanda"); }

    // "title: prompt" of every box shown so far, each with the information icon.
    QStringList Cajas()
    {
        QStringList cajas;
        for (const auto& caja : cajas_->calls()) {
            EXPECT_EQ(caja.icon(), rt::vbInformation) << caja.prompt.toStdString();
            cajas << caja.title + ": " + caja.prompt;
        }
        return cajas;
    }

    rt::ScopedMsgBoxRecorder cajas_;
};

}  // namespace FixturaConexiones
