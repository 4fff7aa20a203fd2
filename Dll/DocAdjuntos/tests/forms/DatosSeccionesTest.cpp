// The rows of the documents' database that the section dialogs rely on, read through
// the environment's own loaders from the built database.
#include "SeccionPrueba.h"
#include "clsGestorConexSQL.h"
#include "clsGestorPantallas.h"
#include "clsInterfazPantalla.h"

namespace {

using namespace PRINCIPAL;

// One screen to check. The first four letters of objeto plus an underscore must be the prefix of
// its properties, since the test builds names from them: RECURSO gives RECU_, CONTESTACION gives
// CONT_.
struct Seccion {
    const char* pantalla;
    const char* objeto;
    // The connection whose UPDATE has to carry the texts of both lists.
    const char* conexion;
    // Bound by the screen, then moved by the dialog itself.
    std::vector<const char*> enlazadas;
    // Properties the screen must not bind: a control for one of them in the interface fails the
    // test.
    std::vector<const char*> propias;
};

// An empty second list is valid: the section then has only bound properties, but its object is
// still checked for a numeric EJERCICIO.
const Seccion Secciones[] = {
    {"F_IDENTIFICACION", "RECURSO", "RECURSO_IDENTIFICACION",
     {"RECU_LIQ_ING_DEV", "RECU_PROV_APRE", "RECU_EMBARGOS", "RECU_VALORACION", "RECU_COMPENSA", "RECU_SANCION",
      "RECU_OTROS", "RECU_ORGANO", "RECU_NUM_ACTO", "RECU_IMP_ACTO"},
     {"RECU_CONC_IMP", "RECU_EJERCICIO", "RECU_PERIODO", "RECU_PER_DES"}},
    {"F_SOL_SUSPENSION", "RECURSO", "RECURSO_SOLICITUD",
     {"RECU_DEPOSITO", "RECU_AVAL", "RECU_FIANZA", "RECU_SEGURO", "RECU_IMP_GARAN"}, {}},
    {"F_CAB_REQ", "CONTESTACION", "CABECERA_REQUERIMIENTO", {"CONT_ORGANO", "CONT_NUM_REQ"},
     {"CONT_CONC_IMP", "CONT_EJERCICIO", "CONT_PERIODO", "CONT_PER_DES"}},
    {"F_CAB_REC", "RECTIFICACION", "CABECERA_RECTIFICACION", {"RECT_ORGANO"},
     {"RECT_CONC_IMP", "RECT_EJERCICIO", "RECT_PERIODO", "RECT_PER_DES"}},
};

// A single opening as REP serves all four screens, the two header ones included, although their
// own dialogs are tested under REQ and REC.
class DatosSecciones : public SeccionPrueba {
protected:
    void SetUp() override
    {
        SeccionPrueba::SetUp();
        Abrir("REP");
    }
};

// Follows each property from its definition to the generated SQL. Every text gets a recognisable
// mark, and a property the connection leaves out is then reported by name because its mark is
// absent from the statement.
TEST_F(DatosSecciones, EveryPropertyAndConnectionTheDialogsNameExists)
{
    for (const Seccion& s : Secciones) {
        SCOPED_TRACE(s.pantalla);
        // Assertions rather than expectations, because the interface is fetched by this key and
        // dereferenced below. A missing screen therefore ends the test and leaves the later
        // sections unchecked.
        ASSERT_TRUE(goPantallas->Interfaces->contains(s.pantalla));
        ASSERT_TRUE(goPantallas->Definiciones->contains(s.pantalla));
        const auto interfaz = goPantallas->Interfaces->item(s.pantalla).as<clsInterfazPantalla>();
        // A record whose every text carries its property's name, stored through the connection.
        const QString prefijo = QString(s.objeto).left(4) + u'_';
        auto registro = Registro(s.objeto);
        // The sequence is in neither list, so it is given its number here, apart from the loop
        // that fills the texts.
        Asignar(registro, s.objeto, prefijo + "SECUENCIA", std::int32_t(1));
        std::vector<const char*> todas = s.enlazadas;
        todas.insert(todas.end(), s.propias.begin(), s.propias.end());
        // Texts too short for the name (the check boxes' "S") are counted instead.
        const auto marca = [&](const char* p_strPropiedad) {
            // The signs around the name stop it from matching inside a longer one. CONT_ORGANO
            // becomes a mark of 13 characters, used only if the property's length is 13 or more;
            // otherwise the value is S.
            const QString strMarca = QStringLiteral("@%1@").arg(p_strPropiedad);
            return goObjetos->lngNumero(s.objeto, p_strPropiedad) >= strMarca.size() ? strMarca : QStringLiteral("S");
        };
        int intCasillas = 0;
        for (const char* propiedad : todas) {
            // An empty type means the object does not define the property. Properties that are not
            // STR are checked for existence only: they get no value and are not looked for in the
            // SQL.
            const QString tipo = goObjetos->strTipoMemoria(s.objeto, propiedad);
            EXPECT_FALSE(tipo.isEmpty()) << propiedad;
            if (tipo == "STR") {
                Asignar(registro, s.objeto, propiedad, marca(propiedad));
                // Adds one for each property that had to take the short value, which gives the
                // number of 'S' literals expected in the statement.
                intCasillas += marca(propiedad) == "S";
            }
        }
        for (const char* propiedad : s.enlazadas)
            EXPECT_TRUE(interfaz->Controles->contains(goPantallas->strClaveCampoInterfaz(s.objeto, propiedad)))
                << propiedad;
        for (const char* propiedad : s.propias)
            EXPECT_FALSE(interfaz->Controles->contains(goPantallas->strClaveCampoInterfaz(s.objeto, propiedad)))
                << propiedad;
        // The exercise is a number, so the loop above never marks it; its type is pinned here for
        // every object, whether or not the section lists it.
        EXPECT_EQ(goObjetos->strTipoMemoria(s.objeto, prefijo + "EJERCICIO"), "LNG");
        auto datos = rt::Collection::create();
        // The record is filed under its object's name, the same name its properties were assigned
        // with.
        datos->add(registro, s.objeto);
        auto sentencias = rt::Collection::create();
        // Asserted because the first statement is read straight afterwards; collections count from
        // 1.
        ASSERT_TRUE(goConexiones->booGenerarUPDATE(s.conexion, datos, goObjetos, sentencias)) << Cajas().toStdString();
        const QString sql = rt::CStr(sentencias->item(1));
        for (const char* propiedad : todas)
            if (goObjetos->strTipoMemoria(s.objeto, propiedad) == "STR" && marca(propiedad) != "S")
                EXPECT_TRUE(sql.contains(marca(propiedad))) << propiedad;
        // An exact count fails both when a check box is missing from the statement and when an 'S'
        // turns up that no property was given.
        EXPECT_EQ(sql.count(QStringLiteral("'S'")), intCasillas) << sql.toStdString();
    }
    // Neither the loaders nor the generation of the statements may have shown a message.
    EXPECT_TRUE(m_cajas->calls().empty()) << Cajas().toStdString();
}

TEST_F(DatosSecciones, ThePeriodsOfEachKindAndTheYearsOfBothModelsAreDelivered)
{
    // The whole year is "0", a quarter a number above zero, a month no number at all.
    EXPECT_EQ(Leer("SELECT COUNT(*) FROM LISTA_PERIODOS WHERE VALOR = '0'"), "1");
    EXPECT_EQ(Leer("SELECT COUNT(*) FROM LISTA_PERIODOS WHERE VAL(VALOR) > 0"), "4");
    EXPECT_EQ(Leer("SELECT COUNT(*) FROM LISTA_PERIODOS WHERE NOT ISNUMERIC(VALOR)"), "12");
    // A month must also have a VAL of 0, or the query for quarters, which looks only at VAL(VALOR)
    // > 0, would count months as well.
    EXPECT_EQ(Leer("SELECT COUNT(*) FROM LISTA_PERIODOS WHERE NOT ISNUMERIC(VALOR) AND VAL(VALOR) <> 0"), "0");
    // Each period needs a text in both languages, since blanks would show as an empty entry in the
    // list.
    EXPECT_EQ(Leer("SELECT COUNT(*) FROM LISTA_PERIODOS WHERE TRIM(TXTCAS) = '' OR TRIM(TXTEUS) = ''"), "0");
    // Exactly one row per model means a single kind of period in 2008, so these lists do not mix
    // kinds.
    for (const char* modelo : {"110", "111"})
        EXPECT_EQ(Leer(QStringLiteral("SELECT COUNT(*) FROM MOD_EJ_PER WHERE MODELO = '%1' AND EJERCICIO = 2008 "
                                      "AND TIPO_PER IN ('A', 'T', 'M')")
                           .arg(modelo)),
                  "1")
            << modelo;
}

}  // namespace
