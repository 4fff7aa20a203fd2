/*
 * Exercises the appeal document clsRecurso from end to end: new records, saving by section,
 * loading, validation by screen and preparation for printing. The fixture opens the test database
 * and gives the document number 7, which the appeal's saves and loads then use. A record travels
 * inside an outer collection under the key RECURSO, and the helpers change it in place, so one
 * record can be filled, treated and validated in turn. Message boxes are captured in m_cajas,
 * where a test reads what was shown and queues an answer before the call that asks.
 */
#include "EntornoDocumentos.h"
#include "clsRecurso.h"

#include <QStringList>

namespace {

using namespace PRINCIPAL;

using Valores = std::initializer_list<std::pair<const char*, const char*>>;

class Recurso : public EntornoDocumentos {
protected:
    void SetUp() override
    {
        // The base set-up runs before the database is opened, and the number 7 is the one expected
        // back in RECU_SECUENCIA.
        EntornoDocumentos::SetUp();
        Abrir();
        m_doc.setLngSecuencia(7);
    }
    // Job data holding a new appeal record with the given texts.
    rt::CollectionPtr Datos(Valores p_valores)
    {
        // booNuevo gives the record its properties at their defaults, so p_valores needs only the
        // fields a test cares about.
        auto registro = rt::Collection::create();
        EXPECT_TRUE(m_doc.booNuevo(registro));
        Poner(registro, p_valores);
        auto datos = rt::Collection::create();
        // The key is what leads to the record later; booMEM_BAS given a collection without it
        // fails with a box.
        datos->add(registro, "RECURSO");
        return datos;
    }
    static void Poner(const rt::CollectionPtr& p_registro, Valores p_valores)
    {
        // Values given this way go in as text. Years and amounts are assigned apart, with their
        // own numeric type.
        for (const auto& [propiedad, valor] : p_valores)
            Asignar(p_registro, "RECURSO", propiedad, QString::fromUtf8(valor));
    }
    static rt::CollectionPtr Registro(const rt::CollectionPtr& p_Datos)
    {
        // Gives the record itself and not a copy: tests write through this pointer and then pass
        // the outer collection on.
        return p_Datos->item("RECURSO").as<rt::Collection>();
    }
    static QString Texto(const rt::CollectionPtr& p_Datos, const char* p_strPropiedad)
    {
        return rt::CStr(Registro(p_Datos)->item(QString::fromLatin1(p_strPropiedad)));
    }
    // Validates the record for one screen; the one box shown, or "" when none was.
    QString Validar(const rt::CollectionPtr& p_Datos, const char* p_strForm, QString& p_strCampo,
                    const char* p_strIdioma = "C", int p_lngRespuesta = 0)
    {
        // Boxes from earlier calls are dropped, so that the first one found below belongs to this
        // validation.
        m_cajas->clear();
        // Zero means no question is expected. A button such as vbYes has to be queued beforehand,
        // because the box is answered inside booValidar.
        if (p_lngRespuesta != 0)
            m_cajas->answer(p_lngRespuesta);
        // The verdict goes to m_booResultado because the return value is taken by the box text.
        // p_strCampo receives the field at fault, or keeps its old value when none is named.
        m_booResultado = m_doc.booValidar(Registro(p_Datos), p_strIdioma, p_strCampo, p_strForm);
        // A second box marks the test as failed without stopping it, and the first prompt is still
        // returned.
        EXPECT_LE(m_cajas->calls().size(), 1u);
        return m_cajas->calls().empty() ? QString() : m_cajas->calls()[0].prompt;
    }

    // A complete appellant, with the bank fields left blank, which the account check accepts. The
    // NIF is correct because 12345678 leaves 14 modulo 23, and 14 corresponds to the letter Z.
    static constexpr Valores Recurrente = {{"RECU_REC_NIF", "12345678Z"}, {"RECU_REC_NOM", "Ane Etxeberria"},
                                           {"RECU_REC_VIA", "Kale Nagusia"}, {"RECU_REC_CPO", "48001"},
                                           {"RECU_REC_MUN", "Bilbao"}, {"RECU_REC_PRO", "Bizkaia"}};
    // Just one act kind, RECU_EMBARGOS, is S, so the record passes the act rule as it stands. A
    // case that wants another kind must first set this one to N.
    static constexpr Valores Acto = {{"RECU_ORGANO", "Ogasuna"}, {"RECU_CONC_IMP", "Modelo 110"},
                                     {"RECU_PERIODO", "4"}, {"RECU_LIQ_ING_DEV", "N"}, {"RECU_PROV_APRE", "N"},
                                     {"RECU_EMBARGOS", "S"}, {"RECU_VALORACION", "N"}, {"RECU_COMPENSA", "N"},
                                     {"RECU_SANCION", "N"}, {"RECU_OTROS", "N"}};
    rt::CollectionPtr DatosActo()
    {
        auto datos = Datos(Acto);
        Asignar(Registro(datos), "RECURSO", "RECU_EJERCICIO", std::int32_t(2008));
        return datos;
    }

    // GoogleTest builds a new fixture for each test, so what one test does to this object, such as
    // clearing booPrimeraVez, does not reach the next.
    clsRecurso m_doc;
    bool m_booResultado = false;
};

TEST_F(Recurso, NewRecordHoldsEveryPropertyAtItsDefault)
{
    // A separate object is needed here, since SetUp has already given m_doc a number.
    clsRecurso nuevo;
    EXPECT_TRUE(nuevo.booPrimeraVez());
    EXPECT_EQ(nuevo.lngSecuencia(), 0);
    EXPECT_FALSE(nuevo.booVariosModelos);
    auto registro = rt::Collection::create();
    // A leftover entry proves that booNuevo empties the collection before filling it.
    registro->add(QString("resto"), "OTRA");
    EXPECT_TRUE(nuevo.booNuevo(registro));
    EXPECT_FALSE(registro->contains("OTRA"));
    EXPECT_EQ(registro->item("RECU_SECUENCIA").longValue(), 0);
    EXPECT_EQ(rt::CCur(registro->item("RECU_IMP_GARAN")).raw(), 0);
    EXPECT_EQ(rt::CStr(registro->item("RECU_DOC")), "");
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(Recurso, EverySectionIsStoredAndLoadedBackWithThePersons)
{
    auto datos = Datos(Recurrente);
    Poner(Registro(datos), {{"RECU_REP_NIF", "00000000T"}, {"RECU_REP_NOM", "Jon Agirre"},
                            {"RECU_REC_CODENT", "2100"}, {"RECU_REC_NUMCTA", "0200051332"}});
    // The appeal itself is stored first, with the flags true and false. This leaves booPrimeraVez
    // true; it turns false with the appellant's save, which has both flags true.
    ASSERT_TRUE(m_doc.booMEM_BAS(datos, "C", "RECURSO_REPOSICION", true, false));
    EXPECT_TRUE(m_doc.booPrimeraVez());
    ASSERT_TRUE(m_doc.booMEM_BAS(datos, "C", "PERSONA_RECURRENTE_RECURSO", true, true));
    EXPECT_FALSE(m_doc.booPrimeraVez());
    ASSERT_TRUE(m_doc.booMEM_BAS(datos, "C", "PERSONA_REPRESENTANTE_RECURSO", true, true));
    // This is a second record whose person fields are blank. The appellant's name and bank code
    // read back at the end therefore show that saving these four sections did not lose them.
    auto acto = DatosActo();
    Poner(Registro(acto), {{"RECU_FEC_NOTIF", "15/03/2008"}, {"RECU_DEPOSITO", "S"}, {"RECU_ALEGACION", "Ez"},
                           {"RECU_DOC", "Ordainagiria"}});
    Asignar(Registro(acto), "RECURSO", "RECU_IMP_GARAN", rt::CCur(rt::Variant(500.25)));
    for (const char* conexion : {"RECURSO_IDENTIFICACION", "RECURSO_SOLICITUD", "RECURSO_ALEGACION",
                                 "RECURSO_DOCUMENTACION"})
        ASSERT_TRUE(m_doc.booMEM_BAS(acto, "C", conexion, false, false)) << conexion;
    // The stored person wins over the copy in the appeal's row.
    Ejecutar("UPDATE PERSONAS SET VIA = 'Gran Vía 2' WHERE NIF = '00000000T'");

    auto leidos = rt::Collection::create();
    ASSERT_TRUE(m_doc.booBAS_MEM(leidos));
    EXPECT_EQ(Registro(leidos)->item("RECU_SECUENCIA").longValue(), 7);
    EXPECT_EQ(Texto(leidos, "RECU_REC_NOM"), "Ane Etxeberria");
    EXPECT_EQ(Texto(leidos, "RECU_REC_CODENT"), "2100");
    // The representative was saved without a street, so this text can only come from the UPDATE on
    // PERSONAS.
    EXPECT_EQ(Texto(leidos, "RECU_REP_VIA"), "Gran Vía 2");
    EXPECT_EQ(Texto(leidos, "RECU_CONC_IMP"), "Modelo 110");
    EXPECT_EQ(Registro(leidos)->item("RECU_EJERCICIO").longValue(), 2008);
    EXPECT_EQ(Texto(leidos, "RECU_EMBARGOS"), "S");
    EXPECT_EQ(Texto(leidos, "RECU_FEC_NOTIF"), "15/03/2008");
    EXPECT_EQ(Texto(leidos, "RECU_DEPOSITO"), "S");
    // A raw currency value counts ten-thousandths: 500.25 x 10000 = 5002500. Comparing it as an
    // integer avoids rounding.
    EXPECT_EQ(rt::CCur(Registro(leidos)->item("RECU_IMP_GARAN")).raw(), 5002500);
    EXPECT_EQ(Texto(leidos, "RECU_ALEGACION"), "Ez");
    EXPECT_EQ(Texto(leidos, "RECU_DOC"), "Ordainagiria");
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(Recurso, ABlankAppellantNifLoadsTheDocumentWithoutPersons)
{
    // Only the representative has a NIF here; the appellant's stays blank, and that is what
    // decides the load.
    auto datos = Datos({{"RECU_REP_NIF", "00000000T"}, {"RECU_REP_NOM", "En la fila"}, {"RECU_DOC", "Recibo"}});
    ASSERT_TRUE(m_doc.booMEM_BAS(datos, "C", "RECURSO_REPOSICION", true, false));
    ASSERT_TRUE(m_doc.booMEM_BAS(datos, "C", "RECURSO_DOCUMENTACION", false, false));
    Ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('00000000T', 'En personas')");
    auto leidos = rt::Collection::create();
    EXPECT_TRUE(m_doc.booBAS_MEM(leidos));
    EXPECT_EQ(Texto(leidos, "RECU_DOC"), "Recibo");
    // PERSONAS holds another name for this NIF, yet the row's copy comes back: without an
    // appellant NIF the representative is not looked up either.
    EXPECT_EQ(Texto(leidos, "RECU_REP_NOM"), "En la fila");
}

TEST_F(Recurso, ANumberNotStoredFailsSilentlyAndASecondLoadIntoTheSameDataIsAnError)
{
    auto datos = rt::Collection::create();
    EXPECT_FALSE(m_doc.booBAS_MEM(datos));
    // The failed load still leaves a record under RECURSO with the number asked for. The second
    // load then meets a collection that already has that key, and this time a box appears.
    EXPECT_EQ(Registro(datos)->item("RECU_SECUENCIA").longValue(), 7);
    EXPECT_TRUE(m_cajas->calls().empty());
    EXPECT_FALSE(m_doc.booBAS_MEM(datos));
    EXPECT_EQ(m_cajas->titles(), QStringList({"(Recurso) BAS->MEM"}));
}

TEST_F(Recurso, ADuplicateNumberIsRefusedButADuplicatePersonIsUpdatedOnce)
{
    auto datos = Datos(Recurrente);
    ASSERT_TRUE(m_doc.booMEM_BAS(datos, "C", "RECURSO_REPOSICION", true, false));
    // Same object, same number 7: the second insert is refused with one information box, and the
    // call returns false.
    EXPECT_FALSE(m_doc.booMEM_BAS(datos, "C", "RECURSO_REPOSICION", true, false));
    ASSERT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_EQ(m_cajas->calls()[0].title, "ZRA");
    EXPECT_EQ(m_cajas->calls()[0].style, rt::vbInformation);
    EXPECT_EQ(m_cajas->calls()[0].prompt,
              "Ya existe un documento con ese número. Cierre el documento y vuelva a crearlo.");

    Ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'Ane')");
    // The NIF is already in PERSONAS, so the save turns into an update of that row. It counts as a
    // success, and the box count stays at the one from the refused appeal.
    EXPECT_TRUE(m_doc.booMEM_BAS(datos, "C", "PERSONA_RECURRENTE_RECURSO", true, true));
    EXPECT_FALSE(m_doc.booPrimeraVez());
    EXPECT_EQ(m_cajas->calls().size(), 1u);
    {
        // The row had only a NIF and a name, so the new name and the street both show that the
        // update took place. The block ends the recordset's life before the trigger is created.
        auto rs = goAlmacen->Dtb()->openRecordset("SELECT NOMBRE, VIA FROM PERSONAS WHERE NIF = '12345678Z'");
        EXPECT_EQ(rs->field(0).text(), "Ane Etxeberria");
        EXPECT_EQ(rs->field(1).text(), "Kale Nagusia");
    }
    // The update that follows a stored person fails too: nothing is stored and the save fails.
    Ejecutar("CREATE TRIGGER SIN_CAMBIOS BEFORE UPDATE ON PERSONAS BEGIN SELECT RAISE(ABORT, 'no'); END");
    // Set back to true so that the failed save can be seen to leave it alone; only a person that
    // was really stored clears it.
    m_doc.setBooPrimeraVez(true);
    m_cajas->clear();
    EXPECT_FALSE(m_doc.booMEM_BAS(Datos({{"RECU_REC_NIF", "12345678Z"}, {"RECU_REC_NOM", "Otra"}}), "C",
                                  "PERSONA_RECURRENTE_RECURSO", true, true));
    EXPECT_TRUE(m_doc.booPrimeraVez());
    EXPECT_EQ(m_cajas->titles(), QStringList({"Error de grabación en Base de Datos "}));
    // While the trigger exists, every row update on PERSONAS aborts.
    Ejecutar("DROP TRIGGER SIN_CAMBIOS");

    m_cajas->clear();
    EXPECT_FALSE(m_doc.booMEM_BAS(rt::Collection::create(), "C", "RECURSO_REPOSICION", true, false));
    EXPECT_EQ(m_cajas->titles(), QStringList({"(Recurso)MEM->BAS"}));
}

TEST_F(Recurso, PersonsScreenChecksTheAppellantTheRepresentativeAndTheAccount)
{
    struct Caso {
        // An initializer list only refers to its texts. They live as long as casos does, so a case
        // must not be copied to somewhere that outlives the table.
        Valores valores;
        const char* mensaje;
        const char* campo;
    };
    // An empty message means that the record passes, and the field "antes" that none was named. In
    // the account cases the check digits of 2100 0418 are found from weighted sums: the bank and
    // branch give 95, which leaves 7 modulo 11, and 11 - 7 = 4; the account number gives 105,
    // which leaves 6, and 11 - 6 = 5. So 45 passes and 46 fails, while four zeros count as no
    // account.
    const Caso casos[] = {
        {{}, "Falta un dato obligatorio:\nNIF del recurrente", "RECU_REC_NIF"},
        {{{"RECU_REC_NIF", "12345678A"}}, "El NIF no es correcto:\nNIF del recurrente", "RECU_REC_NIF"},
        {{{"RECU_REC_NIF", "12345678Z"}}, "Falta un dato obligatorio:\nApellidos y nombre o razón social del recurrente",
         "RECU_REC_NOM"},
        {{{"RECU_REP_NIF", "12345678A"}}, "El NIF no es correcto:\nNIF del representante", "RECU_REP_NIF"},
        {{{"RECU_REP_NIF", "12345678z"}},
         "El NIF del representante no puede ser el del contribuyente:\nNIF del representante", "RECU_REP_NIF"},
        {{{"RECU_REP_NOM", "Jon Agirre"}}, "Falta un dato obligatorio:\nNIF del representante", "RECU_REP_NIF"},
        {{{"RECU_REP_NIF", "00000000T"}, {"RECU_REP_NOM", "Jon"}, {"RECU_REP_VIA", "Kalea"}, {"RECU_REP_CPO", "48001"}},
         "Falta un dato obligatorio:\nMunicipio del representante", "RECU_REP_MUN"},
        {{{"RECU_REC_CODENT", "2100"}, {"RECU_REC_CODSUC", "0418"}, {"RECU_REC_DIGCON", "46"},
          {"RECU_REC_NUMCTA", "0200051332"}},
         "Los datos bancarios no son correctos:\nNúmero de cuenta", "RECU_REC_NUMCTA"},
        {{{"RECU_REC_CODENT", "0"}, {"RECU_REC_CODSUC", "0"}, {"RECU_REC_DIGCON", "0"}, {"RECU_REC_NUMCTA", "0"}},
         "", "antes"},
        {{{"RECU_REC_CODENT", "2100"}, {"RECU_REC_CODSUC", "0418"}, {"RECU_REC_DIGCON", "45"},
          {"RECU_REC_NUMCTA", "0200051332"}},
         "", "antes"},
        {{{"RECU_REP_NIF", "00000000T"}, {"RECU_REP_NOM", "Jon"}, {"RECU_REP_VIA", "Kalea"}, {"RECU_REP_CPO", "48001"},
          {"RECU_REP_MUN", "Bilbao"}, {"RECU_REP_PRO", "Bizkaia"}},
         "", "antes"},
    };
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const Caso& caso = casos[i];
        // Every case but the first three has a complete appellant.
        auto datos = Datos(i < 3 ? Valores{} : Recurrente);
        // The case is written over the base record, so it can replace a field of the appellant as
        // well as add others.
        Poner(Registro(datos), caso.valores);
        // A marker that is no field name, to tell "left alone" from "set to blank".
        QString strCampo = "antes";
        EXPECT_EQ(Validar(datos, "F_RECU_PERSONAS", strCampo), QString::fromUtf8(caso.mensaje)) << i;
        EXPECT_EQ(m_booResultado, *caso.mensaje == 0) << i;
        EXPECT_EQ(strCampo, caso.campo) << i;
    }
    QString strCampo;
    // The screen name is accepted in lower case. The missing NIF is there to bring up a box, whose
    // title must be in Basque for language E.
    Validar(Datos({}), "f_recu_personas", strCampo, "E");
    EXPECT_EQ(m_cajas->titles(), QStringList({"Berraztertzeko errekurtsoa"}));
}

TEST_F(Recurso, ExactlyOneKindOfActMustBeTicked)
{
    struct Caso {
        Valores marcas;
        bool booCorrecto;
    };
    // The marks go over a record that already has RECU_EMBARGOS as S. The empty case therefore has
    // one tick and passes, and adding RECU_SANCION makes two and fails. With no S left, an X
    // counts as a tick: RECU_OTROS alone passes, but together with RECU_SANCION it fails.
    const Caso casos[] = {
        {{}, true},
        {{{"RECU_EMBARGOS", "N"}}, false},
        {{{"RECU_SANCION", "S"}}, false},
        {{{"RECU_EMBARGOS", "N"}, {"RECU_OTROS", "X"}}, true},
        {{{"RECU_EMBARGOS", "N"}, {"RECU_OTROS", "X"}, {"RECU_AVAL", "X"}, {"RECU_SANCION", "X"}}, false},
    };
    for (const Caso& caso : casos) {
        auto datos = DatosActo();
        Poner(Registro(datos), caso.marcas);
        QString strCampo = "antes";
        const QString strCaja = Validar(datos, "F_IDENTIFICACION", strCampo);
        EXPECT_EQ(m_booResultado, caso.booCorrecto);
        EXPECT_EQ(strCaja, caso.booCorrecto ? "" : "Debe marcar un solo tipo de acto recurrido");
        // This error concerns the group of boxes and not one field, so the caller's field name
        // stays as it was.
        EXPECT_EQ(strCampo, "antes");
    }
    // The screen's mandatory fields come first.
    auto datos = DatosActo();
    // Both rules are broken at once, and the single box shown is the one for the mandatory field.
    Poner(Registro(datos), {{"RECU_CONC_IMP", ""}, {"RECU_EMBARGOS", "N"}});
    QString strCampo;
    EXPECT_EQ(Validar(datos, "F_IDENTIFICACION", strCampo), "Falta un dato obligatorio:\nConcepto tributario");
    EXPECT_EQ(strCampo, "RECU_CONC_IMP");
}

TEST_F(Recurso, AGuaranteeKindNeedsAnAmount)
{
    struct Caso {
        Valores marcas;
        double importe;
        bool booCorrecto;
    };
    // The rule works in one direction: a ticked kind needs an amount, but an amount without a kind
    // passes. Several kinds can share one amount, and N counts as not ticked.
    const Caso casos[] = {
        {{{"RECU_DEPOSITO", "S"}}, 0, false},
        {{}, 500, true},
        {{{"RECU_AVAL", "S"}, {"RECU_SEGURO", "S"}}, 500, true},
        {{{"RECU_DEPOSITO", "N"}, {"RECU_AVAL", "N"}, {"RECU_FIANZA", "N"}, {"RECU_SEGURO", "N"}}, 0, true},
    };
    for (const Caso& caso : casos) {
        auto datos = Datos(caso.marcas);
        Asignar(Registro(datos), "RECURSO", "RECU_IMP_GARAN", rt::CCur(rt::Variant(caso.importe)));
        QString strCampo = "antes";
        const QString strCaja = Validar(datos, "F_SOL_SUSPENSION", strCampo);
        EXPECT_EQ(m_booResultado, caso.booCorrecto);
        EXPECT_EQ(strCaja, caso.booCorrecto ? "" : "Ha marcado una garantía sin indicar su importe:\nImporte garantizado");
        EXPECT_EQ(strCampo, caso.booCorrecto ? "antes" : "RECU_IMP_GARAN");
    }
}

TEST_F(Recurso, PrintingTicksTheBoxesAndWritesThePeriod)
{
    auto datos = DatosActo();
    // The odd values test how a tick is read: blanks and case around S do not matter.
    Poner(Registro(datos), {{"RECU_DEPOSITO", " s "}, {"RECU_AVAL", "N"}, {"RECU_FIANZA", "X"}});
    // Tratar rewrites the record in place, turning S into the X that is printed and other values
    // into blanks.
    m_doc.Tratar(datos, "E");
    EXPECT_EQ(Texto(datos, "RECU_EMBARGOS"), "X");
    EXPECT_EQ(Texto(datos, "RECU_LIQ_ING_DEV"), "");
    EXPECT_EQ(Texto(datos, "RECU_DEPOSITO"), "X");
    EXPECT_EQ(Texto(datos, "RECU_AVAL"), "");
    // This box held X and not S, and comes out empty. Tratar is thus meant for S and N data, not
    // for a record it has already treated.
    EXPECT_EQ(Texto(datos, "RECU_FIANZA"), "");
    EXPECT_EQ(Texto(datos, "RECU_PER_DES"), "Hirugarren hiruhilekoa");
    // The ticked boxes pass the act and guarantee rules in their printed form.
    QString strCampo;
    Asignar(Registro(datos), "RECURSO", "RECU_IMP_GARAN", rt::CCur(rt::Variant(100.0)));
    // RECU_EMBARGOS is now the one X among the act kinds, and X counts when there is no S.
    EXPECT_EQ(Validar(datos, "F_IDENTIFICACION", strCampo), "");
    EXPECT_TRUE(m_booResultado);
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(Recurso, PrintingNamesTheTickedActKindAsTheDialogCaptionsIt)
{
    const struct {
        const char* acto;
        const char* cas;
        const char* eus;
    } casos[] = {{"RECU_LIQ_ING_DEV", "Liquidación a ingresar o devolver", "Ordaindu edo itzuli beharreko likidazioa"},
                 {"RECU_PROV_APRE", "Providencia de apremio", "Premiamendu-probidentzia"},
                 {"RECU_EMBARGOS", "Embargos", "Enbargoak"},
                 {"RECU_VALORACION", "Valoración", "Balorazioa"},
                 {"RECU_COMPENSA", "Compensación", "Konpentsazioa"},
                 {"RECU_SANCION", "Sanción", "Zehapena"},
                 {"RECU_OTROS", "Otros", "Besteak"},
                 {"", "", ""}};
    for (const auto& caso : casos)
        for (const char* idioma : {"C", "E"}) {
            // Built anew for each language, because Tratar changes the record it gets.
            auto datos = DatosActo();
            // The base record's own tick is removed, so that the kind of the case is the only one.
            Poner(Registro(datos), {{"RECU_EMBARGOS", "N"}});
            // The last case has no kind at all and expects an empty description.
            if (*caso.acto)
                Poner(Registro(datos), {{caso.acto, "s"}});
            m_doc.Tratar(datos, idioma);
            EXPECT_EQ(Texto(datos, "RECU_ACTO_DES"), QString::fromUtf8(*idioma == 'E' ? caso.eus : caso.cas))
                << caso.acto << " " << idioma;
        }
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(Recurso, WholeAppealRunsEveryRuleAndAsksWhenBothTextsAreBlank)
{
    auto datos = DatosActo();
    Poner(Registro(datos), Recurrente);
    Poner(Registro(datos), {{"RECU_DEPOSITO", "S"}});
    QString strCampo = "antes";
    // A blank screen name applies the rules of the whole appeal. The guarantee error ends the
    // validation, so the question about blank texts is not reached.
    EXPECT_EQ(Validar(datos, "", strCampo), "Ha marcado una garantía sin indicar su importe:\nImporte garantizado");
    EXPECT_FALSE(m_booResultado);
    Asignar(Registro(datos), "RECURSO", "RECU_IMP_GARAN", rt::CCur(rt::Variant(750.0)));
    // Treating the record first shows that the rules also accept the printed X marks.
    m_doc.Tratar(datos, "C");

    strCampo = "antes";
    // With the errors gone, blank allegations and documentation lead to a question, and the button
    // decides the result: Yes lets the appeal through, No rejects it.
    EXPECT_EQ(Validar(datos, "", strCampo, "C", rt::vbYes),
              "El documento no tiene ni alegaciones ni documentación. ¿Desea continuar?");
    EXPECT_TRUE(m_booResultado);
    EXPECT_EQ(m_cajas->calls()[0].style, rt::vbYesNo + rt::vbQuestion);
    EXPECT_EQ(m_cajas->calls()[0].title, "Recurso de Reposición");
    EXPECT_EQ(strCampo, "antes");
    Validar(datos, "", strCampo, "C", rt::vbNo);
    EXPECT_FALSE(m_booResultado);
    // One of the two texts is enough to keep the question from being asked.
    Poner(Registro(datos), {{"RECU_ALEGACION", "Ez nago ados"}});
    EXPECT_EQ(Validar(datos, "", strCampo), "");
    EXPECT_TRUE(m_booResultado);
}

}  // namespace
