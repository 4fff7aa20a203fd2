/*
 * Prepares, before each test, a new database in a temporary folder and loads from it the object
 * definitions, the error definitions and the code lists that the rules work with. Tests then take
 * a valid record from declarante or declaracion, change some values, run m_reglas with m_lista and
 * read the outcome through errores and valor. The rules and the fixture share m_listas, so a test
 * can alter the lists after the setup. Each test has its own fixture object, so such changes do
 * not reach the next one.
 */
#pragma once
// A test fixture with the form rules set up as the main program does it: the object
// manager, the error manager and the code lists loaded from one program database.
#include "DefinicionesFormulario.h"
#include "clsGesVal110.h"
#include "clsGestorErrores.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsListaErrores.h"
#include "clsgestorObjetos.h"
#include "daoEngine.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

// One added error: its code and field (and value where a test asks for it).
struct ErrorEsperado {
    int codigo;
    QString campo;
    // Lets googletest compare whole vectors, so a missing, extra or misplaced error fails the
    // test.
    bool operator==(const ErrorEsperado&) const = default;
};

// Found by googletest through the argument type, so a failure prints "13 PROVINCIA" instead of raw
// bytes.
inline void PrintTo(const ErrorEsperado& e, std::ostream* os) { *os << e.codigo << " " << e.campo.toStdString(); }

class ReglasFormulario : public testing::Test {
protected:
    // Each step needs the one before it. A failed ASSERT leaves SetUp at once, and googletest then
    // skips the test body.
    void SetUp() override
    {
        ASSERT_TRUE(m_carpeta.isValid());
        const QString ruta = m_carpeta.filePath("RALVOR07.MDB");
        dao::Engine::instance().createDatabase(ruta, DefinicionesFormulario::programa());
        {
            // Catches the boxes shown while loading, so a load problem fails the setup with its
            // text. It ends with this block, as does the storage object; the loaded lists live on
            // in m_listas.
            rt::ScopedMsgBoxRecorder carga;
            ASSERT_TRUE(m_objetos->booCargarGestorObjetos(dao::Engine::instance().openDatabase(ruta, false, true),
                                                          "OBJETOS"));
            // booInicializar takes no arguments, so the table names and the path must be set
            // before it is called.
            m_errores->strTablaErrores = "LISTA_ERRORES";
            m_errores->strTablaMaestroObjetos = "MAESTRO_OBJETOS";
            m_errores->strTablaObjetos = "OBJETOS";
            m_errores->strBDL = ruta;
            ASSERT_TRUE(m_errores->booInicializar());
            clsInterfazAlmacDAO36 almacen;
            ASSERT_TRUE(almacen.booConectar(ruta, false, true));
            ASSERT_TRUE(almacen.booAgregarLista("PROVINCIAS", "CODIGO", true, "TXT_CAS", "TXT_EUS", "CODIGO",
                                                "LISTA_PROVINCIAS", m_listas));
            ASSERT_TRUE(almacen.booAgregarLista("SIGLAS", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO",
                                                "LISTA_SIGLAS", m_listas));
            ASSERT_TRUE(almacen.booAgregarLista("SECCIONES", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO",
                                                "LISTA_SECCIONES", m_listas));
            // Pairs LISTA_EPIGRAFES_1 with the view CONSULTA_EPI_1, and so on. Section 0 gets no
            // heading list.
            for (const char* seccion : {"1", "2", "3"})
                ASSERT_TRUE(almacen.booAgregarLista(QStringLiteral("LISTA_EPIGRAFES_") + seccion, "CODIGO", false,
                                                    "DES_CAS", "DES_EUS", "CODIGO",
                                                    QStringLiteral("CONSULTA_EPI_") + seccion, m_listas));
            ASSERT_TRUE(carga->calls().empty()) << carga->prompts().join("|").toStdString();
        }
        ASSERT_TRUE(m_reglas.booInicializar(m_objetos, "DECLARANTE", "DEC110", "Titulo", m_listas));
        m_reglas.strIdioma = "C";
        m_lista = m_errores->objCrearListaErrores();
    }

    // A fresh error list, in Spanish, for the next case of a table.
    void nuevaLista()
    {
        // Taken from the error manager, so the list knows the error definitions. A case in Basque
        // must set "E" after this call, not before.
        m_lista = m_errores->objCrearListaErrores();
        m_reglas.strIdioma = "C";
    }

    rt::CollectionPtr nuevo(const QString& p_strObjeto)
    {
        auto registro = rt::Collection::create();
        // EXPECT and not ASSERT, since ASSERT needs a function that returns void.
        EXPECT_TRUE(m_objetos->booCrearObjeto(p_strObjeto, registro));
        return registro;
    }

    void asignar(const rt::CollectionPtr& p_registro, const QString& p_strObjeto, const QString& p_strPropiedad,
                 const rt::Variant& p_valor)
    {
        EXPECT_TRUE(m_objetos->AsignarValor(p_strObjeto, p_strPropiedad, p_valor, p_registro)) << p_strPropiedad.toStdString();
    }

    // A declarant that passes every rule.
    rt::CollectionPtr declarante(std::initializer_list<std::pair<const char*, rt::Variant>> p_cambios = {})
    {
        auto registro = nuevo("DECLARANTE");
        const std::pair<const char*, rt::Variant> valores[] = {
            {"NIF", "12345678Z"},        {"NOMBRE", "GARCIA LOPEZ JUAN"}, {"SIGLAS", "CL"},
            {"CALLE", "MAYOR"},          {"PORTAL", "1"},                 {"CP", "01001"},
            {"MUNICIPIO", "VITORIA-GASTEIZ"}, {"PROVINCIA", "ARABA"},     {"PRO_COD", std::int32_t(1)},
            {"ACT_CLA", "1"},            {"ACT_EPI", "5011"},             {"ENTIDAD", "2100"},
            {"SUCURSAL", "0418"},        {"DC", "45"},                    {"CUENTA", "0200051332"},
        };
        for (const auto& [propiedad, valor] : valores)
            asignar(registro, "DECLARANTE", propiedad, valor);
        // Applied after the valid values, so a change replaces them: with {"CP", "2800"} the
        // record ends with 2800 and not 01001. If a property is given twice, the last value stays.
        for (const auto& [propiedad, valor] : p_cambios)
            asignar(registro, "DECLARANTE", propiedad, valor);
        return registro;
    }

    // A return of the first quarter with one filled row, which passes every rule.
    rt::CollectionPtr declaracion()
    {
        auto registro = nuevo("DEC110");
        asignar(registro, "DEC110", "EJERCICIO", std::int32_t(2008));
        asignar(registro, "DEC110", "PERIODO", "1T");
        asignar(registro, "DEC110", "MODELO", "110");
        // Boxes 01, 12 and 23 are the count, paid and withheld amounts of the same concept; the
        // 450 withheld is carried to 36 and 39.
        asignar(registro, "DEC110", "PARTIDA01", std::int32_t(2));
        asignar(registro, "DEC110", "PARTIDA12", importe("3000"));
        asignar(registro, "DEC110", "PARTIDA23", importe("450"));
        asignar(registro, "DEC110", "PARTIDA36", importe("450"));
        asignar(registro, "DEC110", "PARTIDA39", importe("450"));
        return registro;
    }

    // The amount is given as text, so no floating-point literal takes part.
    static rt::Currency importe(const char* p_strImporte) { return rt::CCur(rt::Variant(p_strImporte)); }

    // The errors the list holds, in order.
    std::vector<ErrorEsperado> errores() const
    {
        std::vector<ErrorEsperado> lista;
        // Reads m_lista only; errors put in another list have to be checked there.
        for (const rt::Variant& item : *m_lista->colErrores) {
            const auto registro = item.as<clsRegError>();
            lista.push_back({registro->lngCodigo, registro->objCampo->strNombre});
        }
        return lista;
    }

    QString valor(int p_intPosicion) const
    {
        // Positions start at 1, so valor(1) belongs to the first pair that errores returns.
        return m_lista->colErrores->item(p_intPosicion).as<clsRegError>()->objCampo->strValor;
    }

    // Removed with its files when the fixture is destroyed. Declared first, it goes last, after
    // the members that worked with the database.
    QTemporaryDir m_carpeta;
    std::shared_ptr<clsgestorObjetos> m_objetos = std::make_shared<clsgestorObjetos>();
    std::shared_ptr<clsGestorErrores> m_errores = std::make_shared<clsGestorErrores>();
    rt::CollectionPtr m_listas = rt::Collection::create();
    clsGesVal110 m_reglas;
    std::shared_ptr<clsListaErrores> m_lista;
};
