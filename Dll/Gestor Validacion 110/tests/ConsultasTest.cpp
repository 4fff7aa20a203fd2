/*
 * Runs the look-ups of clsGesVal110 one by one against the fixture's code lists, then the result
 * tree and the set-up. The fixture holds the rules object, the lists and the error list, and
 * GoogleTest builds a new one for each test, so messages and errors do not pass from one test to
 * the next. Inside a test they do add up, so the order of the calls and the expected counts belong
 * together.
 */
#include "ReglasFormulario.h"

namespace {

class Consultas : public ReglasFormulario {
protected:
    // Reaches a code list by the same upper-case name that the rules use, as a shared pointer to
    // the list itself.
    rt::CollectionPtr lista(const char* p_strNombre) { return m_listas->item(p_strNombre).as<rt::Collection>(); }
};

TEST_F(Consultas, ProvinceByNameInEitherLanguage)
{
    // The name is compared exactly and only in the language asked for: MADRIL is found under "E"
    // but MADRID is not, and "madrid" fails under "C". An unknown language, or a lower-case "c",
    // finds nothing.
    const struct {
        const char* nombre;
        const char* idioma;
        bool correcto;
        std::int32_t codigo;
    } casos[] = {
        {"MADRID", "C", true, 28}, {"MADRIL", "E", true, 28}, {"MADRID", "E", false, 0},
        {"ARABA", "C", true, 1},   {"MELILLA", "C", true, 52}, {"madrid", "C", false, 0},
        {"MADRID", "X", false, 0}, {"MADRID", "c", false, 0},
    };
    for (const auto& caso : casos) {
        // Starts at true so that a failed look-up has to write false itself.
        bool encontrada = true;
        std::int32_t codigo = 0;
        EXPECT_EQ(m_reglas.booValidarProvincia(lista("PROVINCIAS"), caso.nombre, encontrada, caso.idioma, codigo),
                  caso.correcto)
            << caso.nombre << " " << caso.idioma;
        EXPECT_EQ(encontrada, caso.correcto);
        EXPECT_EQ(codigo, caso.codigo);
    }
    // The table starts the code at 0 and cannot tell "left alone" from "set to 0". Starting at 99
    // shows that a province not found leaves the caller's number as it was, unlike the heading and
    // municipality look-ups below, which set it to 0.
    std::int32_t sinCambio = 99;
    bool encontrada = true;
    EXPECT_FALSE(m_reglas.booValidarProvincia(lista("PROVINCIAS"), "NINGUNA", encontrada, "C", sinCambio));
    EXPECT_EQ(sinCambio, 99);
    EXPECT_FALSE(m_reglas.booValidarProvincia(nullptr, "MADRID", encontrada, "C", sinCambio));
}

TEST_F(Consultas, SectionHeadingStreetTypeAndMunicipality)
{
    bool encontrado = false;
    QString seccion = "x";
    EXPECT_TRUE(m_reglas.booValidarSeccion(lista("SECCIONES"), "2", encontrado, "C", seccion));
    EXPECT_TRUE(encontrado);
    EXPECT_EQ(seccion, "2");
    // An empty section code fails and also replaces the "2" left by the call before.
    EXPECT_FALSE(m_reglas.booValidarSeccion(lista("SECCIONES"), "", encontrado, "C", seccion));
    EXPECT_FALSE(encontrado);
    EXPECT_EQ(seccion, "");

    std::int32_t epigrafe = 5;
    // Heading codes are compared as text and turned into a number only for the result: "013" is
    // found and gives 13, while "13" is not found and gives 0.
    EXPECT_TRUE(m_reglas.booValidarEpigrafe(lista("LISTA_EPIGRAFES_3"), "013", encontrado, "E", epigrafe));
    EXPECT_EQ(epigrafe, 13);
    EXPECT_FALSE(m_reglas.booValidarEpigrafe(lista("LISTA_EPIGRAFES_3"), "13", encontrado, "C", epigrafe));
    EXPECT_EQ(epigrafe, 0);

    // The street type is found by key, where case does not count, so "pz" passes; the province
    // names above are compared with case.
    EXPECT_TRUE(m_reglas.booValidarSiglas(lista("SIGLAS"), "pz"));
    EXPECT_FALSE(m_reglas.booValidarSiglas(lista("SIGLAS"), "XX"));
    EXPECT_FALSE(m_reglas.booValidarSiglas(nullptr, "CL"));

    // An entry carries its code and one description for each language. GASTEIZ is only the Basque
    // one, so the same name gives 59 under "E" and 0 under "C".
    auto municipios = rt::Collection::create();
    auto item = rt::Collection::create();
    item->add("59", "CODIGO");
    item->add("VITORIA-GASTEIZ", "DES_CAS");
    item->add("GASTEIZ", "DES_EUS");
    municipios->add(item, "K_59");
    std::int32_t municipio = 1;
    EXPECT_TRUE(m_reglas.booValidarMunicipio(municipios, "GASTEIZ", encontrado, "E", municipio));
    EXPECT_EQ(municipio, 59);
    EXPECT_FALSE(m_reglas.booValidarMunicipio(municipios, "GASTEIZ", encontrado, "C", municipio));
    EXPECT_EQ(municipio, 0);
}

TEST_F(Consultas, PostalCodeAddsItsOwnError)
{
    rt::ScopedMsgBoxRecorder cajas;
    EXPECT_TRUE(m_reglas.booValidarCodigoPostal("52001", lista("PROVINCIAS"), m_lista));
    // 52 is a province, so the length alone fails here: four characters instead of five. The list
    // then holds just this error, as 52001 added none.
    EXPECT_FALSE(m_reglas.booValidarCodigoPostal("5200", lista("PROVINCIAS"), m_lista));
    EXPECT_EQ(errores(), (std::vector<ErrorEsperado>{{19, "CP"}}));
    EXPECT_TRUE(cajas->calls().empty());

    // Without a province list the rule shows its box and still adds an error, which brings the
    // list to two.
    EXPECT_FALSE(m_reglas.booValidarCodigoPostal("28001", nullptr, m_lista));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, "Validar Código Postal");
    EXPECT_EQ(m_lista->colErrores->count(), 2);
}

TEST_F(Consultas, OnlyDigits)
{
    EXPECT_TRUE(m_reglas.booSoloNumeros(""));
    EXPECT_TRUE(m_reglas.booSoloNumeros("0123456789"));
    EXPECT_FALSE(m_reglas.booSoloNumeros("12 34"));
    EXPECT_FALSE(m_reglas.booSoloNumeros("12a"));
    EXPECT_FALSE(m_reglas.booSoloNumeros("-1"));
}

TEST_F(Consultas, ResultTreeOfADeclarantAndItsReturn)
{
    // K_1 and K_2 are put in front of the form number and the declarant's name, so their closing
    // space matters; K_3 and K_5 are whole headings.
    m_reglas.AgregarMsg("Modelo ", "K_1");
    m_reglas.AgregarMsg("Declarante: ", "K_2");
    m_reglas.AgregarMsg("Errores del declarante", "K_3");
    m_reglas.AgregarMsg("Errores de la declaración", "K_5");
    {
        rt::ScopedMsgBoxRecorder cajas;
        // The key differs from K_1 only in case and is refused with a box. The first text stays,
        // as "Modelo 110" below shows.
        m_reglas.AgregarMsg("Otro", "k_1");
        ASSERT_EQ(cajas->calls().size(), 1u);
        EXPECT_EQ(cajas->calls()[0].title, "Agregar mensaje al Gestor de Validaciones");
    }
    auto datos = rt::Collection::create();
    datos->add(declarante(), "DECLARANTE");
    auto declaracionMala = declaracion();
    // No recipients in a row that keeps its amount breaks one rule, hence the single error
    // expected in the return's entry.
    asignar(declaracionMala, "DEC110", "PARTIDA01", std::int32_t(0));
    datos->add(declaracionMala, "DEC110");

    rt::CollectionPtr arbol;
    EXPECT_FALSE(m_reglas.booValidarModelo110(datos, arbol, "C", m_errores));
    ASSERT_TRUE(arbol);
    ASSERT_EQ(arbol->count(), 3);
    const auto titulo = arbol->item("Titulo").as<rt::Collection>();
    EXPECT_EQ(titulo->item(1).stringValue(), "Modelo 110");
    EXPECT_EQ(titulo->item(2).stringValue(), "Declarante: GARCIA LOPEZ JUAN");
    // A declarant without errors still has its entry here, with an empty error collection, so the
    // number of entries does not tell whether anything failed.
    EXPECT_EQ(arbol->item("DECLARANTE").as<rt::Collection>()->item(3).as<rt::Collection>()->count(), 0);
    const auto retorno = arbol->item("DEC110").as<rt::Collection>();
    EXPECT_EQ(retorno->item(1).stringValue(), "Errores de la declaración");
    EXPECT_EQ(retorno->item(3).as<rt::Collection>()->count(), 1);
    EXPECT_TRUE(m_reglas.booExistenErrores(arbol));

    datos->remove("DEC110");
    datos->add(declaracion(), "DEC110");
    EXPECT_TRUE(m_reglas.booValidarModelo110(datos, arbol, "C", m_errores));
    EXPECT_FALSE(m_reglas.booExistenErrores(arbol));

    // With the messages gone their texts come out empty and the heading is a bare "110". Only the
    // declarant is wrong now, and the correct return gets no entry, which leaves two.
    m_reglas.VaciarMsg();
    datos->remove("DECLARANTE");
    datos->add(declarante({{"NIF", "1"}}), "DECLARANTE");
    EXPECT_FALSE(m_reglas.booValidarModelo110(datos, arbol, "C", m_errores));
    EXPECT_EQ(arbol->count(), 2);
    EXPECT_EQ(arbol->item("Titulo").as<rt::Collection>()->item(1).stringValue(), "110");
    EXPECT_TRUE(m_reglas.booExistenErrores(arbol));
}

TEST_F(Consultas, SetUpSharesTheManagerAndTheLists)
{
    clsGesVal110 reglas;
    ASSERT_TRUE(reglas.goGestorObjetos);
    // The constructor makes a manager of its own; the set-up swaps it for the caller's. The checks
    // compare pointers, so a copy with equal contents would fail them.
    EXPECT_NE(reglas.goGestorObjetos, m_objetos);
    EXPECT_TRUE(reglas.booInicializar(m_objetos, "DECLARANTE", "DEC110", "Titulo", m_listas));
    EXPECT_EQ(reglas.goGestorObjetos, m_objetos);
    EXPECT_EQ(reglas.colListas, m_listas);
    EXPECT_EQ(reglas.strOBJ_DECLARANTE, "DECLARANTE");
    EXPECT_EQ(reglas.strOBJ_DECLARACION, "DEC110");
    EXPECT_EQ(reglas.strOBJ_TITULO, "Titulo");
}

}  // namespace
