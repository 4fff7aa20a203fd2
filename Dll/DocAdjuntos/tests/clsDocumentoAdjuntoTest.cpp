/*
 * Takes the answer to a requirement, and more briefly the rectification letter, through creation,
 * saving, loading, validation and calculated fields on a copy of the database. Data travels as a
 * collection holding the document's record under its object name; saves write it through a named
 * connection and loads fill an empty collection with it. The document object supplies the number
 * that identifies its row, so it has to be set before any save or load. Refusals are checked by
 * the returned value, the recorded message box and the name of the field at fault.
 */
#include "EntornoDocumentos.h"
#include "clsRectificacion.h"
#include "clsRequerimiento.h"

#include <QStringList>

namespace {

using namespace PRINCIPAL;

class Documento : public EntornoDocumentos {
protected:
    void SetUp() override
    {
        EntornoDocumentos::SetUp();
        Abrir();
        // Every save and load of m_doc works on this number, and the SQL in the tests below refers
        // to it as SECUENCIA = 5.
        m_doc.setLngSecuencia(5);
    }
    // Job data holding a new record of the answer with the given texts.
    rt::CollectionPtr Datos(std::initializer_list<std::pair<const char*, const char*>> p_valores)
    {
        // Starts from a complete default record, so a test lists only the texts that matter to it.
        // Numbers such as CONT_EJERCICIO are assigned separately, because this helper passes
        // strings.
        auto registro = rt::Collection::create();
        EXPECT_TRUE(m_doc.booNuevo(registro));
        for (const auto& [propiedad, valor] : p_valores)
            Asignar(registro, "CONTESTACION", propiedad, QString::fromUtf8(valor));
        auto datos = rt::Collection::create();
        datos->add(registro, "CONTESTACION");
        return datos;
    }
    static QString Texto(const rt::CollectionPtr& p_Datos, const char* p_strPropiedad)
    {
        return rt::CStr(p_Datos->item("CONTESTACION").as<rt::Collection>()->item(QString::fromLatin1(p_strPropiedad)));
    }
    // Returns the record inside the job data, not a copy, so assigning to it changes p_Datos. It
    // hides the fixture's function of the same name, which creates a new record from an object
    // name.
    rt::CollectionPtr Registro(const rt::CollectionPtr& p_Datos) const
    {
        return p_Datos->item("CONTESTACION").as<rt::Collection>();
    }
    // A complete stored answer: header, persons screen fields and both persons.
    void GuardarCompleto(const char* p_strNIFRepresentante)
    {
        // The header goes first as a new row. The persons' fields of the document are saved last
        // as a change, since the row for the number exists by then.
        auto cabecera = Datos({{"CONT_ORGANO", "Ogasuna"}, {"CONT_CONC_IMP", "Modelo 110"}, {"CONT_PERIODO", "3"},
                               {"CONT_NUM_REQ", "R-77"}});
        ASSERT_TRUE(m_doc.booMEM_BAS(cabecera, "C", "CABECERA_REQUERIMIENTO", true, false));
        auto personas = Datos({{"CONT_CON_NIF", "12345678Z"}, {"CONT_CON_NOM", "Ane Etxeberria"},
                               {"CONT_REP_NIF", p_strNIFRepresentante}, {"CONT_REP_NOM", "Jon Agirre"}});
        // Both persons come from one record; the connection decides which half is written. The
        // last argument marks the save as that of a person.
        ASSERT_TRUE(m_doc.booMEM_BAS(personas, "C", "PERSONA_CONTRIBUYENTE_REQ", true, true));
        ASSERT_TRUE(m_doc.booMEM_BAS(personas, "C", "PERSONA_REPRESENTANTE_REQ", true, true));
        ASSERT_TRUE(m_doc.booMEM_BAS(personas, "C", "CONTESTACION_REQUERIMIENTO", false, false));
        // The addresses are put straight into PERSONAS and were never in the saved record, so a
        // load can only show them by reading the persons' table.
        Ejecutar("UPDATE PERSONAS SET VIA = 'Kale Nagusia 1' WHERE NIF = '12345678Z'");
        Ejecutar("UPDATE PERSONAS SET VIA = 'Gran Vía 2' WHERE NIF = '00000000T'");
    }

    clsRequerimiento m_doc;
};

TEST_F(Documento, StartsAsANewDocumentWithoutPersons)
{
    clsRequerimiento nuevo;
    EXPECT_TRUE(nuevo.booPrimeraVez());
    EXPECT_EQ(nuevo.lngSecuencia(), 0);
    EXPECT_EQ(nuevo.colConceptos->count(), 0);
    EXPECT_TRUE(nuevo.strOrgano.isEmpty());
    EXPECT_FALSE(nuevo.booVariosModelos);
    EXPECT_EQ(nuevo.colContribuyente()->count(), 0);
}

TEST_F(Documento, HandedOverFieldsKeepTheirFirstValue)
{
    m_doc.AsignarNIF(false, "12345678Z");
    m_doc.AsignarNombre(false, "Ane Etxeberria");
    m_doc.AsignarTelefono(true, "944000000");
    // The second NIF is refused with a box and the first stays, so the count is 2: NIF and name.
    // The flag keeps the two persons apart, False for the taxpayer and True for the
    // representative.
    m_doc.AsignarNIF(false, "00000000T");
    EXPECT_EQ(m_cajas->titles(), QStringList({"AsignarCampo"}));
    EXPECT_EQ(m_doc.colContribuyente()->count(), 2);
    EXPECT_EQ(rt::CStr(m_doc.colContribuyente()->item("NIF")), "12345678Z");
    EXPECT_EQ(rt::CStr(m_doc.colRepresentante()->item("TEL")), "944000000");
}

TEST_F(Documento, NewRecordReplacesWhatTheCollectionHeld)
{
    auto registro = rt::Collection::create();
    registro->add(QString("resto"), "OTRA");
    EXPECT_TRUE(m_doc.booNuevo(registro));
    EXPECT_FALSE(registro->contains("OTRA"));
    EXPECT_TRUE(registro->contains("CONT_CON_ALEG"));
    // A new record has the default number 0, not the 5 held by the document.
    EXPECT_EQ(registro->item("CONT_SECUENCIA").longValue(), 0);
}

TEST_F(Documento, LoadOfANumberWithoutHeaderGivesTheDefaultsWithTheNumber)
{
    auto datos = rt::Collection::create();
    // Without a stored header the answer is False, yet the record is delivered with its defaults
    // and the document's number, and no box appears.
    EXPECT_FALSE(m_doc.booBAS_MEM(datos));
    EXPECT_EQ(Registro(datos)->item("CONT_SECUENCIA").longValue(), 5);
    EXPECT_EQ(Texto(datos, "CONT_ORGANO"), "");
    EXPECT_TRUE(m_cajas->calls().empty());
    // The collection already holds a record under that key, so loading into it again fails with a
    // box. Each load needs an empty collection.
    EXPECT_FALSE(m_doc.booBAS_MEM(datos));
    EXPECT_EQ(m_cajas->titles(), QStringList({"(Requerimiento) BAS->MEM"}));
}

TEST_F(Documento, StoredDocumentLoadsWithItsPersons)
{
    GuardarCompleto("00000000T");
    auto datos = rt::Collection::create();
    EXPECT_TRUE(m_doc.booBAS_MEM(datos));
    EXPECT_EQ(Texto(datos, "CONT_ORGANO"), "Ogasuna");
    EXPECT_EQ(Texto(datos, "CONT_NUM_REQ"), "R-77");
    // Reads the address written by SQL alone, which proves the person was fetched and not just the
    // document's row.
    EXPECT_EQ(Texto(datos, "CONT_CON_VIA"), "Kale Nagusia 1");
    EXPECT_EQ(Texto(datos, "CONT_REP_VIA"), "Gran Vía 2");
    EXPECT_FALSE(m_doc.booPrimeraVez());
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(Documento, PersonsAreLoadedOnlyWhileTheirNifIsFilled)
{
    GuardarCompleto("");
    auto datos = rt::Collection::create();
    EXPECT_TRUE(m_doc.booBAS_MEM(datos));
    EXPECT_EQ(Texto(datos, "CONT_CON_VIA"), "Kale Nagusia 1");
    // The name is kept in the document's own row, so it loads even though there is no NIF to look
    // the person up by.
    EXPECT_EQ(Texto(datos, "CONT_REP_NOM"), "Jon Agirre");

    // Empties the taxpayer's NIF while that person stays stored, so the missing address shows that
    // no lookup took place. GuardarCompleto stored nobody under 00000000T in this test.
    Ejecutar("UPDATE REQUERIMIENTO SET CON_NIF = '', REP_NIF = '00000000T' WHERE SECUENCIA = 5");
    auto otros = rt::Collection::create();
    EXPECT_TRUE(m_doc.booBAS_MEM(otros));
    EXPECT_EQ(Texto(otros, "CONT_CON_VIA"), "");
    EXPECT_EQ(Texto(otros, "CONT_REP_VIA"), "");
}

TEST_F(Documento, DuplicateNumberIsRefusedButADuplicatePersonIsUpdated)
{
    auto cabecera = Datos({{"CONT_ORGANO", "Ogasuna"}});
    ASSERT_TRUE(m_doc.booMEM_BAS(cabecera, "C", "CABECERA_REQUERIMIENTO", true, false));
    // The same record under the same number is refused. The box comes in the language of the call,
    // here E, and booPrimeraVez is still on afterwards.
    EXPECT_FALSE(m_doc.booMEM_BAS(cabecera, "E", "CABECERA_REQUERIMIENTO", true, false));
    ASSERT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_EQ(m_cajas->calls()[0].title, "ZRA");
    EXPECT_EQ(m_cajas->calls()[0].prompt, "Zenbaki hori duen agiri bat badago. Itxi agiria eta sortu berriro.");
    EXPECT_TRUE(m_doc.booPrimeraVez());

    Ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'Ane')");
    // With persons a repeated key is no error: the new row is refused, so the existing one is
    // changed, and no further box appears.
    EXPECT_TRUE(m_doc.booMEM_BAS(Datos({{"CONT_CON_NIF", "12345678Z"}, {"CONT_CON_NOM", "Ane Etxeberria"}}), "C",
                                 "PERSONA_CONTRIBUYENTE_REQ", true, true));
    EXPECT_FALSE(m_doc.booPrimeraVez());
    EXPECT_EQ(m_cajas->calls().size(), 1u);
    auto rs = goAlmacen->Dtb()->openRecordset("SELECT NOMBRE FROM PERSONAS");
    EXPECT_EQ(rs->field(0).text(), "Ane Etxeberria");
    // One step past the first row must reach the end; a second row would mean the person had been
    // added twice.
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    // Releases the recordset before the next save uses the database.
    rs.reset();

    EXPECT_FALSE(m_doc.booMEM_BAS(cabecera, "C", "NO_EXISTE", true, false));
    EXPECT_EQ(m_cajas->titles().last(), "Generar SQL");
}

TEST_F(Documento, PersonsScreenRunsTheNifAndRepresentativeRulesInOrder)
{
    struct Caso {
        std::initializer_list<std::pair<const char*, const char*>> valores;
        const char* mensaje;
        const char* campo;
    };
    // Each case gets one rule further. The control letter is the number modulo 23 looked up in a
    // fixed table: 12345678 leaves 14, which is Z, so the A of the second case fails. With the
    // right letter the missing name is reported.
    const Caso casos[] = {
        {{}, "Falta un dato obligatorio:\nNIF del contribuyente", "CONT_CON_NIF"},
        {{{"CONT_CON_NIF", "12345678A"}}, "El NIF no es correcto:\nNIF del contribuyente", "CONT_CON_NIF"},
        {{{"CONT_CON_NIF", "12345678Z"}}, "Falta un dato obligatorio:\nApellidos y nombre o razón social del contribuyente",
         "CONT_CON_NOM"},
    };
    for (const Caso& caso : casos) {
        // Boxes pile up in the recorder, so they are cleared for each case to be able to expect
        // exactly one.
        m_cajas->clear();
        QString strCampo = "x";
        EXPECT_FALSE(m_doc.booValidar(Registro(Datos(caso.valores)), "C", strCampo, "F_REQ_PERSONAS"));
        ASSERT_EQ(m_cajas->calls().size(), 1u);
        EXPECT_EQ(m_cajas->calls()[0].prompt, QString::fromUtf8(caso.mensaje));
        EXPECT_EQ(m_cajas->calls()[0].title, "Contestación a Requerimiento");
        EXPECT_EQ(strCampo, caso.campo);
    }
    const auto completo = Datos({{"CONT_CON_NIF", "12345678Z"}, {"CONT_CON_NOM", "Ane"}, {"CONT_CON_VIA", "Kalea"},
                                 {"CONT_CON_CPO", "48001"}, {"CONT_CON_MUN", "Bilbao"}, {"CONT_CON_PRO", "Bizkaia"}});
    m_cajas->clear();
    QString strCampo;
    // A representative with the taxpayer's own NIF is refused although the number itself is valid.
    Asignar(Registro(completo), "CONTESTACION", "CONT_REP_NIF", QString("12345678Z"));
    // The form name is in lower case here and still selects the rules of the persons screen.
    EXPECT_FALSE(m_doc.booValidar(Registro(completo), "E", strCampo, "f_req_personas"));
    EXPECT_EQ(m_cajas->titles(), QStringList({"Agindei erantzuna"}));
    EXPECT_EQ(strCampo, "CONT_REP_NIF");
    Asignar(Registro(completo), "CONTESTACION", "CONT_REP_NIF", QString(""));
    m_cajas->clear();
    // Passes with no representative at all, so those fields are optional as long as they are all
    // blank.
    EXPECT_TRUE(m_doc.booValidar(Registro(completo), "C", strCampo, "F_REQ_PERSONAS"));
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(Documento, HeaderScreenChecksOnlyItsOwnMandatoryFields)
{
    QString strCampo;
    auto datos = Datos({{"CONT_ORGANO", "Ogasuna"}, {"CONT_CONC_IMP", "Modelo 110"}, {"CONT_PERIODO", "2"},
                        {"CONT_NUM_REQ", "R-1"}});
    // The year is the one header field left at its default, which counts as missing. With 2008 in
    // place the header passes, though the taxpayer's fields are still empty.
    EXPECT_FALSE(m_doc.booValidar(Registro(datos), "C", strCampo, "F_CAB_REQ"));
    EXPECT_EQ(strCampo, "CONT_EJERCICIO");
    Asignar(Registro(datos), "CONTESTACION", "CONT_EJERCICIO", std::int32_t(2008));
    m_cajas->clear();
    EXPECT_TRUE(m_doc.booValidar(Registro(datos), "C", strCampo, "F_CAB_REQ"));
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(Documento, WholeDocumentWithoutTextsAsksWhetherToGoOn)
{
    auto datos = Datos({{"CONT_ORGANO", "Ogasuna"}, {"CONT_CONC_IMP", "Modelo 110"}, {"CONT_PERIODO", "2"},
                        {"CONT_NUM_REQ", "R-1"}, {"CONT_CON_NIF", "12345678A"}, {"CONT_CON_NOM", "Ane"},
                        {"CONT_CON_VIA", "Kalea"}, {"CONT_CON_CPO", "48001"}, {"CONT_CON_MUN", "Bilbao"},
                        {"CONT_CON_PRO", "Bizkaia"}});
    Asignar(Registro(datos), "CONTESTACION", "CONT_EJERCICIO", std::int32_t(2008));
    QString strCampo = "sin tocar";
    m_cajas->answer(rt::vbYes);
    // The mandatory fields are filled but both long texts are empty, which leads to a question and
    // not a refusal. The NIF ends in the letter that the persons screen rejects, and no box
    // mentions it here.
    EXPECT_TRUE(m_doc.booValidar(Registro(datos), "C", strCampo, ""));
    ASSERT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_EQ(m_cajas->calls()[0].style, rt::vbYesNo + rt::vbQuestion);
    // The question belongs to no field, so the caller's field name is left alone.
    EXPECT_EQ(strCampo, "sin tocar");
    // The user's answer becomes the result: the same data passes with Yes and fails with No.
    m_cajas->answer(rt::vbNo);
    EXPECT_FALSE(m_doc.booValidar(Registro(datos), "C", strCampo, ""));
    // One of the two texts is enough: with the documentation filled and the allegations empty,
    // nothing is asked.
    Asignar(Registro(datos), "CONTESTACION", "CONT_CON_DOC", QString("Recibo"));
    m_cajas->clear();
    EXPECT_TRUE(m_doc.booValidar(Registro(datos), "C", strCampo, ""));
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(Documento, PeriodTextIsWrittenInTheLanguage)
{
    auto datos = Datos({{"CONT_PERIODO", "4"}});
    // Writes the description into the record itself. Order 1 is the whole year, so 4 is the third
    // quarter.
    m_doc.Tratar(datos, "E");
    EXPECT_EQ(Texto(datos, "CONT_PER_DES"), "Hirugarren hiruhilekoa");
}

TEST_F(Documento, TheRectificationLetterWorksOnItsOwnRecordAndConnections)
{
    clsRectificacion carta;
    // The letter's number is independent of the 5 held by m_doc.
    carta.setLngSecuencia(2);
    auto registro = rt::Collection::create();
    ASSERT_TRUE(carta.booNuevo(registro));
    Asignar(registro, "RECTIFICACION", "RECT_ORGANO", QString("Ogasuna"));
    Asignar(registro, "RECTIFICACION", "RECT_PERIODO", QString("1"));
    auto datos = rt::Collection::create();
    datos->add(registro, "RECTIFICACION");
    ASSERT_TRUE(carta.booMEM_BAS(datos, "C", "CABECERA_RECTIFICACION", true, false));
    auto leidos = rt::Collection::create();
    EXPECT_TRUE(carta.booBAS_MEM(leidos));
    // Taken before the calculated values are set and still shows them afterwards, because it is
    // the record inside leidos and not a copy.
    const auto leido = leidos->item("RECTIFICACION").as<rt::Collection>();
    EXPECT_EQ(rt::CStr(leido->item("RECT_ORGANO")), "Ogasuna");
    carta.ObtenerValoresCalculados(leidos, "C");
    EXPECT_EQ(rt::CStr(leido->item("RECT_PER_DES")), "Anual");
    QString strCampo;
    // No NIF was ever stored, so the first rule of the persons screen fails and names the letter's
    // own property, with the RECT prefix.
    EXPECT_FALSE(carta.booValidar(leido, "E", strCampo, "F_REC_PERSONAS"));
    EXPECT_EQ(m_cajas->titles(), QStringList({"Zuzentze idazkia"}));
    EXPECT_EQ(strCampo, "RECT_CON_NIF");
}

}  // namespace
