/*
 * Checks the rules of clsValidaciones one at a time, on CONTESTACION and RECURSO records filled by
 * the fixture. A rule returns whether the record passes, adds an error record to the shared
 * collection m_errores, and may put the field to focus in m_strProp. Since both outlive a call,
 * the loops clear the errors before each case and reset the field where a case checks it. The
 * rules report through these records, and a box appears just when a rule is asked about an object
 * it does not handle.
 */
#include "EntornoDocumentos.h"
#include "clsValidaciones.h"
#include "rtCurrency.h"

#include <QStringList>

namespace {

class Validaciones : public EntornoDocumentos {
protected:
    void SetUp() override
    {
        EntornoDocumentos::SetUp();
        Abrir();
    }
    // "COD OBJ CMP1 CMP2 TIP" of every error record.
    QStringList Errores() const
    {
        // Each error becomes one line of text, so a blank part shows up as an extra space: two
        // spaces before GRV mean no second field, and three mean no field at all.
        QStringList textos;
        for (const rt::Variant& item : *m_errores) {
            const auto e = item.as<rt::Collection>();
            // The texts are passed in a single arg call, which replaces the markers in one pass; a
            // percent sign inside a value is not taken for a marker.
            textos << QStringLiteral("%1 %2 %3 %4 %5")
                          .arg(rt::CStr(e->item("COD")), rt::CStr(e->item("OBJ")), rt::CStr(e->item("CMP1")),
                               rt::CStr(e->item("CMP2")), rt::CStr(e->item("TIP")));
        }
        return textos;
    }
    rt::CollectionPtr Contestacion(std::initializer_list<std::pair<const char*, const char*>> p_valores)
    {
        auto registro = Registro("CONTESTACION");
        for (const auto& [propiedad, valor] : p_valores)
            Asignar(registro, "CONTESTACION", propiedad, QString::fromUtf8(valor));
        return registro;
    }
    rt::CollectionPtr Recurso(std::initializer_list<std::pair<const char*, const char*>> p_valores)
    {
        auto registro = Registro("RECURSO");
        for (const auto& [propiedad, valor] : p_valores)
            Asignar(registro, "RECURSO", propiedad, QString::fromUtf8(valor));
        return registro;
    }

    clsValidaciones m_reglas;
    rt::CollectionPtr m_errores = rt::Collection::create();
    // Starts with a text that is no field name, so a test can see whether a rule wrote to it.
    QString m_strProp = QStringLiteral("sin tocar");
};

TEST_F(Validaciones, MandatoryFieldsReportOnlyTheFirstMissingInDefinitionOrder)
{
    // With a blank screen name the whole object is checked. The name of the taxpayer is missing
    // too, but CONT_ORGANO comes earlier in the definition and is the only one reported.
    const auto registro = Contestacion({{"CONT_CON_NIF", "12345678Z"}});
    EXPECT_FALSE(m_reglas.booCamposObligatorios("CONTESTACION", m_strProp, "", registro, m_errores));
    EXPECT_EQ(Errores(), QStringList({"1 CONTESTACION CONT_ORGANO  GRV"}));
    EXPECT_EQ(m_strProp, "CONT_ORGANO");
}

TEST_F(Validaciones, MandatoryFieldsOfOneScreenMatchItsTagWhateverTheCaseAndBlanks)
{
    const auto registro = Contestacion({{"CONT_CON_NIF", "12345678Z"}, {"CONT_CON_NOM", "Ane Etxeberria"}});
    // CONT_ORGANO is blank here as well, yet the first fault is CONT_CON_VIA: fields that do not
    // belong to the screen are passed over.
    EXPECT_FALSE(m_reglas.booCamposObligatorios("CONTESTACION", m_strProp, "  f_req_personas ", registro, m_errores));
    EXPECT_EQ(Errores(), QStringList({"1 CONTESTACION CONT_CON_VIA  GRV"}));

    // The mirror case: the person fields are blank, and the header screen still passes.
    const auto cabecera = Contestacion({{"CONT_ORGANO", "Hacienda"}, {"CONT_CONC_IMP", "Modelo 110"},
                                        {"CONT_PERIODO", "2"}, {"CONT_NUM_REQ", "R-1"}});
    Asignar(cabecera, "CONTESTACION", "CONT_EJERCICIO", std::int32_t(2008));
    m_errores->clear();
    EXPECT_TRUE(m_reglas.booCamposObligatorios("CONTESTACION", m_strProp, "F_CAB_REQ", cabecera, m_errores));
    EXPECT_TRUE(Errores().isEmpty());
}

TEST_F(Validaciones, NifRules)
{
    struct Caso {
        const char* contribuyente;
        const char* representante;
        bool booContribuyente;
        bool resultado;
        const char* error;
    };
    // The flag chooses whose NIF is checked. A blank one is an error for the taxpayer but not for
    // the representative, who is optional. B12345678 fails because its control digit should be 4:
    // the even places add up to 12, the doubled odd places to 14, and 26 needs 4 more to reach 30.
    const Caso casos[] = {
        {"", "", true, false, "2 CONTESTACION CONT_CON_NIF  GRV"},
        {"12345678Z", "", true, true, ""},
        {"12345678A", "", true, false, "2 CONTESTACION CONT_CON_NIF  GRV"},
        {"12345678Z", "  ", false, true, ""},
        {"12345678Z", "B12345678", false, false, "2 CONTESTACION CONT_REP_NIF  GRV"},
        {"12345678Z", "00000000T", false, true, ""},
    };
    for (const Caso& caso : casos) {
        m_errores->clear();
        const auto registro = Contestacion({{"CONT_CON_NIF", caso.contribuyente}, {"CONT_REP_NIF", caso.representante}});
        EXPECT_EQ(m_reglas.booNIF_Correcto("CONTESTACION", m_strProp, registro, m_errores, caso.booContribuyente),
                  caso.resultado) << caso.contribuyente << " / " << caso.representante;
        EXPECT_EQ(Errores().join(""), QString::fromUtf8(caso.error));
    }
}

TEST_F(Validaciones, RepresentativeRules)
{
    struct Caso {
        std::initializer_list<std::pair<const char*, const char*>> valores;
        bool resultado;
        const char* error;
        const char* foco;
    };
    // A representative is required as soon as a telling field is filled, such as the telephone or
    // a real postcode; 00000, or a staircase and door alone, do not count. Once there is one, the
    // first missing field is reported. A NIF equal to the taxpayer's, whatever its case and
    // blanks, gives code 6 and leaves the focus field alone.
    const Caso casos[] = {
        {{}, true, "", "sin tocar"},
        {{{"CONT_REP_CPO", "00000"}}, true, "", "sin tocar"},
        {{{"CONT_REP_ESC", "A"}, {"CONT_REP_PTA", "B"}}, true, "", "sin tocar"},
        {{{"CONT_REP_TEL", "944000000"}}, false, "1 CONTESTACION CONT_REP_NIF  GRV", "CONT_REP_NIF"},
        {{{"CONT_REP_CPO", "48001"}}, false, "1 CONTESTACION CONT_REP_NIF  GRV", "CONT_REP_NIF"},
        {{{"CONT_REP_NIF", " 12345678z "}}, false, "6 CONTESTACION CONT_REP_NIF  GRV", "sin tocar"},
        {{{"CONT_REP_NIF", "00000000T"}, {"CONT_REP_NOM", "Jon Agirre"}}, false, "1 CONTESTACION CONT_REP_VIA  GRV",
         "CONT_REP_VIA"},
        {{{"CONT_REP_NIF", "00000000T"}, {"CONT_REP_NOM", "Jon Agirre"}, {"CONT_REP_VIA", "Kale Nagusia"},
          {"CONT_REP_CPO", "48001"}, {"CONT_REP_MUN", "Bilbao"}, {"CONT_REP_PRO", "Bizkaia"}},
         true, "", "sin tocar"},
    };
    for (const Caso& caso : casos) {
        m_errores->clear();
        m_strProp = QStringLiteral("sin tocar");
        // The taxpayer's NIF is the same throughout, because the code 6 case compares against it.
        const auto registro = Contestacion({{"CONT_CON_NIF", "12345678Z"}});
        for (const auto& [propiedad, valor] : caso.valores)
            Asignar(registro, "CONTESTACION", propiedad, QString::fromUtf8(valor));
        EXPECT_EQ(m_reglas.booDatosRepresentanteCorrectos("CONTESTACION", m_strProp, registro, m_errores),
                  caso.resultado) << caso.error;
        EXPECT_EQ(Errores().join(""), QString::fromUtf8(caso.error));
        EXPECT_EQ(m_strProp, QString::fromUtf8(caso.foco));
    }
}

TEST_F(Validaciones, BankAccountIsCheckedOnlyWhenGiven)
{
    struct Caso {
        const char *entidad, *sucursal, *dc, *cuenta;
        bool resultado;
    };
    // Zeros count as no account, whatever their length. For 2085 0103 the weighted sum is 123,
    // which leaves 2 modulo 11, and 11 - 2 = 9; the account number gives 141, which leaves 9, and
    // 11 - 9 = 2. So 92 passes and 93 fails.
    const Caso casos[] = {
        {"", "", "", "", true},
        {"0000", "0", "00", "0000000000", true},
        {"2085", "0103", "92", "0300731702", true},
        {"2085", "0103", "93", "0300731702", false},
    };
    for (const Caso& caso : casos) {
        m_errores->clear();
        const auto registro = Recurso({{"RECU_REC_CODENT", caso.entidad}, {"RECU_REC_CODSUC", caso.sucursal},
                                       {"RECU_REC_DIGCON", caso.dc}, {"RECU_REC_NUMCTA", caso.cuenta}});
        EXPECT_EQ(m_reglas.booDatosBancarios_Correctos("RECURSO", m_strProp, registro, m_errores), caso.resultado)
            << caso.dc;
        EXPECT_EQ(Errores().join(""), caso.resultado ? QString() : QString("3 RECURSO RECU_REC_NUMCTA  GRV"));
    }
    // The loop does not reset the field, so this sees what the last case wrote, the one that
    // fails.
    EXPECT_EQ(m_strProp, "RECU_REC_NUMCTA");
}

TEST_F(Validaciones, ExactlyOneActKindIsMarkedCountingSFirst)
{
    struct Caso {
        std::initializer_list<std::pair<const char*, const char*>> marcas;
        bool resultado;
    };
    // S marks are counted first, and X marks matter only when there is no S. One S with one X is
    // therefore a single act and passes, while two X marks without an S fail.
    const Caso casos[] = {
        {{}, false},
        {{{"RECU_SANCION", "S"}}, true},
        {{{"RECU_OTROS", "X"}}, true},
        {{{"RECU_SANCION", "S"}, {"RECU_EMBARGOS", "S"}}, false},
        {{{"RECU_SANCION", "S"}, {"RECU_EMBARGOS", "X"}}, true},
        {{{"RECU_VALORACION", "X"}, {"RECU_COMPENSA", "X"}}, false},
    };
    for (const Caso& caso : casos) {
        m_errores->clear();
        m_strProp.clear();
        const auto registro = Recurso(caso.marcas);
        EXPECT_EQ(m_reglas.booActoRecurrido(m_strProp, registro, m_errores), caso.resultado);
        EXPECT_EQ(Errores().join(""), caso.resultado ? QString() : QString("4 RECURSO   GRV"));
        // The error record names no field, but the focus still goes to the first box of the group.
        EXPECT_EQ(m_strProp, caso.resultado ? QString() : QString("RECU_LIQ_ING_DEV"));
    }
}

TEST_F(Validaciones, AMarkedGuaranteeNeedsAnAmount)
{
    struct Caso {
        const char* marca;
        double importe;
        bool resultado;
    };
    // Both S and X mark a guarantee, and only an amount of exactly zero fails it; without a mark
    // the amount is not looked at.
    const Caso casos[] = {{"X", 0, false}, {"S", 0, false}, {"", 0, true}, {"S", 1500.5, true}, {"X", -10, true}};
    for (const Caso& caso : casos) {
        m_errores->clear();
        const auto registro = Recurso({{"RECU_AVAL", caso.marca}});
        Asignar(registro, "RECURSO", "RECU_IMP_GARAN", rt::Currency::fromDouble(caso.importe));
        EXPECT_EQ(m_reglas.booGarantia(m_strProp, registro, m_errores), caso.resultado) << caso.marca << caso.importe;
        EXPECT_EQ(Errores().join(""), caso.resultado ? QString() : QString("5 RECURSO RECU_IMP_GARAN  GRV"));
    }
}

TEST_F(Validaciones, AllegationsOrDocumentationGiveAWarningWhenBothAreBlank)
{
    // Text made of blanks counts as empty. The result is false, but the record has type AVI and
    // not GRV, which lets a caller treat it as a warning.
    EXPECT_FALSE(m_reglas.booAlegDocRellenas("CONTESTACION", m_strProp, Contestacion({{"CONT_CON_ALEG", "  "}}),
                                             m_errores));
    EXPECT_EQ(Errores(), QStringList({"1 CONTESTACION   AVI"}));
    EXPECT_EQ(m_strProp, "CONT_CON_ALEG");
    m_errores->clear();
    // The documentation alone satisfies the rule, even with the allegations blank.
    EXPECT_TRUE(m_reglas.booAlegDocRellenas("RECURSO", m_strProp, Recurso({{"RECU_DOC", "Copia del recibo"}}),
                                            m_errores));
    EXPECT_TRUE(Errores().isEmpty());
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(Validaciones, AnotherObjectFailsTheRuleWithItsBox)
{
    // False with no error record means that the rule could not run, not that the NIF is wrong; the
    // box title tells which rule it was.
    EXPECT_FALSE(m_reglas.booNIF_Correcto("DECLARANTE", m_strProp, Contestacion({}), m_errores, true));
    ASSERT_EQ(m_cajas->titles(), QStringList({"NIF correcto"}));
    EXPECT_TRUE(Errores().isEmpty());
}

}  // namespace
