/*
 * Runs the services of PRINCIPAL against a copy of the documents' database and checks their
 * results in records, tables and recorded message boxes. The fixture opens the managers, which are
 * globals of PRINCIPAL, before each test and ends the session after it. Recorders take the place
 * of the document, the list window and the calling window, so the tests can see which calls a
 * service makes, in what order and with what arguments. The list factory is a global too, and the
 * test that sets it has to clear it again.
 */
#include "EntornoDocumentos.h"
#include "IDocumentoAux.h"
#include "IListaDocumentos.h"
#include "IVentanaDocumento.h"
#include "rtConvert.h"

#include <QStringList>
#include <unistd.h>

namespace {

using namespace PRINCIPAL;

// A document that records what the services ask of it and answers from its settings.
class DocumentoGrabador : public IDocumentoAux {
public:
    bool booNuevo(const rt::CollectionPtr& p_Datos) override
    {
        // Clears the record first because the caller may hand over one that is already filled.
        llamadas << "booNuevo";
        p_Datos->clear();
        return goObjetos->booCrearObjeto("CONTESTACION", p_Datos);
    }
    bool booBAS_MEM(const rt::CollectionPtr& p_Datos) override
    {
        llamadas << "booBAS_MEM";
        auto registro = rt::Collection::create();
        goObjetos->booCrearObjeto("CONTESTACION", registro);
        // The text goes in whatever the settings say; booAlmacenado only decides the answer. A
        // caller that leaves its mark alone on False may therefore still have received a record.
        goObjetos->AsignarValor("CONTESTACION", "CONT_CON_ALEG", strAlegacion, registro);
        p_Datos->add(registro, "CONTESTACION");
        // Raises after the record was added, so the error reaches a caller whose collection is
        // already filled.
        if (booFallar)
            rt::raise(rt::err::InvalidCall, "fallo del documento");
        return booAlmacenado;
    }
    bool booMEM_BAS(const rt::CollectionPtr& p_Datos, const QString& p_strIdioma, const QString& p_strConexion,
                    bool p_booAlta, bool p_booPersona) override
    {
        // One save makes one entry, for example "booMEM_BAS E REQ_DOCUMENTACION alta documento":
        // language, connection, new or changed row, document or person.
        llamadas << QStringLiteral("booMEM_BAS %1 %2 %3 %4")
                        .arg(p_strIdioma, p_strConexion, p_booAlta ? "alta" : "modificacion",
                             p_booPersona ? "persona" : "documento");
        // Kept before the failure check, so a test can inspect what was handed over even when the
        // save raises.
        guardado = p_Datos;
        if (booFallar)
            rt::raise(rt::err::InvalidCall, "fallo del documento");
        return booAlmacenado;
    }
    bool booValidar(const rt::CollectionPtr&, const QString&, QString&, const QString&) override { return true; }
    bool booPrimeraVez() const override { return m_booPrimeraVez; }
    void setBooPrimeraVez(bool p_booPrimeraVez) override { m_booPrimeraVez = p_booPrimeraVez; }
    std::int32_t lngSecuencia() const override { return m_lngSecuencia; }
    void setLngSecuencia(std::int32_t p_lngSecuencia) override { m_lngSecuencia = p_lngSecuencia; }

    QStringList llamadas;
    QString strAlegacion = QStringLiteral("Texto guardado");
    bool booAlmacenado = true;
    bool booFallar = false;
    rt::CollectionPtr guardado;
    bool m_booPrimeraVez = true;
    // A start other than 0 lets a test tell a number left alone from one overwritten with 0.
    std::int32_t m_lngSecuencia = 7;
};

class Principal : public EntornoDocumentos {
protected:
    void SetUp() override
    {
        EntornoDocumentos::SetUp();
        Abrir();
    }
    // Builds a record with the same five keys as the validation rules: code, object, two fields
    // and type. The second field stays empty.
    static rt::CollectionPtr Error(int p_cod, const QString& p_tip, const QString& p_cmp1)
    {
        auto e = rt::Collection::create();
        e->add(std::int32_t(p_cod), "COD");
        e->add(QString("CONTESTACION"), "OBJ");
        e->add(p_cmp1, "CMP1");
        e->add(QString(), "CMP2");
        e->add(p_tip, "TIP");
        return e;
    }
};

TEST_F(Principal, DatabaseAndPicturesLieUnderDaOfTheLibraryFolder)
{
    // The fixture points the program folder variable at its temporary folder, so both paths must
    // start there.
    EXPECT_EQ(strBaseDatos(), m_carpeta.path() + "/_DA/DA07.MDB");
    EXPECT_EQ(strCarpetaImagenes(), m_carpeta.path() + "/_DA/_WMF");
}

TEST_F(Principal, AReadOnlyInstallationStoresTheDocumentsInACopyOfItsDatabase)
{
    // Permission bits don't stop the superuser from writing, so the read-only folder below would
    // have no effect.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into any folder";
    QTemporaryDir datos;
    qputenv(win::UserDataDirVariable, datos.path().toUtf8());
    const QFile::Permissions permisos = QFile::permissions(m_carpeta.filePath("_DA"));
    // Only the folder loses its write permission; the database file inside keeps its own. The
    // folder alone must therefore be enough to make strBaseDatos choose the user's data folder.
    // The managers are already open on the installed file, so the path has to be worked out afresh
    // in this call.
    QFile::setPermissions(m_carpeta.filePath("_DA"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString strCopia = strBaseDatos();
    // Permissions and variable go back before the checks, so the temporary folder can be removed
    // and later tests see the normal setting whatever the checks find.
    QFile::setPermissions(m_carpeta.filePath("_DA"), permisos);
    qunsetenv(win::UserDataDirVariable);
    EXPECT_EQ(strCopia, datos.path() + "/_DA/DA07.MDB");
    // The path alone is not enough: the copy must exist there and accept writes.
    EXPECT_TRUE(QFileInfo(strCopia).isWritable());
}

TEST_F(Principal, ErrorDisplayShowsTheFirstRecordWithItsFieldOrAsAQuestion)
{
    // Two records go in but one box is expected. Code 2 supplies the message, the description of
    // CONT_REP_NIF follows on a second line, and the field's name is returned to the caller.
    auto errores = rt::Collection::create();
    errores->add(Error(2, "GRV", "CONT_REP_NIF"));
    errores->add(Error(1, "GRV", "CONT_ORGANO"));
    QString strCampo = "x";
    bool booSi = true;
    MostrarError(errores, "CONTESTACION", "C", "Contestación a Requerimiento", strCampo, false, booSi);
    ASSERT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_EQ(m_cajas->calls()[0].prompt, "El NIF no es correcto:\nNIF del representante");
    EXPECT_EQ(m_cajas->calls()[0].style, rt::vbOKOnly + rt::vbInformation);
    EXPECT_EQ(m_cajas->calls()[0].title, "Contestación a Requerimiento");
    EXPECT_EQ(strCampo, "CONT_REP_NIF");

    m_cajas->clear();
    errores->clear();
    // This record names no field, so the field returned by the first call must be emptied, not
    // left as it was.
    errores->add(Error(1, "AVI", ""));
    // The recorder answers for the user: No turns booSi off, and Yes in the last call turns it on
    // again.
    m_cajas->answer(rt::vbNo);
    MostrarError(errores, "CONTESTACION", "E", "Agindei erantzuna", strCampo, true, booSi);
    ASSERT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_EQ(m_cajas->calls()[0].prompt, "Agiriak ez du ez alegaziorik ez dokumentaziorik. Jarraitu nahi duzu?");
    EXPECT_EQ(m_cajas->calls()[0].style, rt::vbYesNo + rt::vbQuestion);
    EXPECT_TRUE(strCampo.isEmpty());
    EXPECT_FALSE(booSi);
    m_cajas->answer(rt::vbYes);
    MostrarError(errores, "CONTESTACION", "C", "t", strCampo, true, booSi);
    EXPECT_TRUE(booSi);
}

TEST_F(Principal, PersonLookupTakesTheNifAsItsExactText)
{
    // The doubled apostrophes are SQL quoting, so the stored NIF is X'1234567L with a single one.
    // The lookup gets the plain text and has to quote it itself.
    Ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('X''1234567L', 'O''Brien')");
    EXPECT_TRUE(booExistePersona("X'1234567L"));
    EXPECT_FALSE(booExistePersona("X1234567L"));
    // Placed unquoted in the condition, this text would make it true for every row. False shows it
    // was compared as a value.
    EXPECT_FALSE(booExistePersona("' OR '1'='1"));
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(Principal, PersonCompletionKeepsWhatIsThereAndAddsTheRestEmpty)
{
    auto persona = rt::Collection::create();
    persona->add(QString("12345678Z"), "NIF");
    persona->add(QString("Ane"), "NOM");
    CompletarPersona(persona);
    QStringList claves, valores;
    // Positions in these collections start at 1, so the loop runs up to and including count().
    for (int i = 1; i <= persona->count(); ++i) {
        claves << persona->keyAt(i);
        valores << rt::CStr(persona->item(i));
    }
    // The two keys already there keep their places and values; the ten missing ones follow in a
    // fixed order.
    EXPECT_EQ(claves, QStringList({"NIF", "NOM", "VIA", "NUM", "PISO", "CPO", "MUN", "PRO", "TEL", "EMAIL", "ESC",
                                   "PTA"}));
    EXPECT_EQ(valores.mid(0, 2), QStringList({"12345678Z", "Ane"}));
    // Joining the ten added values gives an empty text only if each of them is empty.
    EXPECT_EQ(valores.mid(2).join(""), "");
}

TEST_F(Principal, ModelDigitsTrimTheCallersText)
{
    // The argument is changed as well as read: the caller's text loses its outer blanks but keeps
    // the slash, while the result drops the slash too, from "110/111" to "110111".
    QString strModelo = "  110/111 ";
    EXPECT_EQ(strObtenerModelo(strModelo), "110111");
    EXPECT_EQ(strModelo, "110/111");
    QString strVacio;
    EXPECT_EQ(strObtenerModelo(strVacio), "");
}

TEST_F(Principal, PeriodTextByOrderInTheLanguage)
{
    // The number is a position in the list of periods, where 1 is the whole year, so the first
    // quarter is 2 and not 1.
    EXPECT_EQ(strDescripcionPeriodo("2", "C"), "Primer trimestre");
    EXPECT_EQ(strDescripcionPeriodo(" 2", "E"), "Lehen hiruhilekoa");
    // An unknown language still gets a text. An order that does not exist, or is not a number,
    // gives an empty one without a box.
    EXPECT_EQ(strDescripcionPeriodo("1", "X"), "Anual");
    EXPECT_EQ(strDescripcionPeriodo("99", "C"), "");
    EXPECT_EQ(strDescripcionPeriodo("abc", "C"), "");
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(Principal, StoredRowThroughAConnectionFillsTheRecordOrLeavesItAlone)
{
    auto colDatos = rt::Collection::create();
    auto registro = Registro("CONTESTACION");
    // The connection finds its row by this number, so it must be in the record before the call.
    Asignar(registro, "CONTESTACION", "CONT_SECUENCIA", std::int32_t(3));
    colDatos->add(registro, "CONTESTACION");
    // A missing row is an ordinary answer: False, no box, and the record keeps its defaults.
    EXPECT_FALSE(booRecuperarDatosConexion("CABECERA_REQUERIMIENTO", colDatos));
    EXPECT_EQ(rt::CStr(registro->item("CONT_ORGANO")), "");

    Ejecutar("INSERT INTO REQUERIMIENTO (SECUENCIA, ORGANO, EJERCICIO, PERIODO) VALUES (3, 'Hacienda', 2008, '2')");
    // The same record is filled in place: registro, taken before the call, shows the stored
    // values.
    EXPECT_TRUE(booRecuperarDatosConexion("CABECERA_REQUERIMIENTO", colDatos));
    EXPECT_EQ(rt::CStr(registro->item("CONT_ORGANO")), "Hacienda");
    EXPECT_EQ(registro->item("CONT_EJERCICIO").longValue(), 2008);
    EXPECT_EQ(rt::CStr(registro->item("CONT_PERIODO")), "2");
    EXPECT_TRUE(m_cajas->calls().empty());

    // An unknown connection differs from a missing row: it also answers False, but a box reports
    // it.
    EXPECT_FALSE(booRecuperarDatosConexion("NO_EXISTE", colDatos));
    EXPECT_EQ(m_cajas->titles(), QStringList({"Generar SQL"}));
}

TEST_F(Principal, LongTextLoadReadsTheStoredDocumentAndEndsTheNewMark)
{
    DocumentoGrabador documento;
    QString strTexto;
    bool booAlta = true;
    // The mark goes off only once the document says it is stored; with booAlmacenado off, the
    // second call leaves it on.
    RecuperarTexto(strTexto, "CONTESTACION", "CONT_CON_ALEG", documento, booAlta);
    EXPECT_EQ(strTexto, "Texto guardado");
    EXPECT_FALSE(booAlta);

    documento.booAlmacenado = false;
    booAlta = true;
    RecuperarTexto(strTexto, "CONTESTACION", "CONT_CON_ALEG", documento, booAlta);
    EXPECT_TRUE(booAlta);

    // The mark is still on from the call before, so finding it off afterwards shows that the error
    // path changes it.
    documento.booFallar = true;
    RecuperarTexto(strTexto, "CONTESTACION", "CONT_CON_ALEG", documento, booAlta);
    EXPECT_FALSE(booAlta);
    EXPECT_EQ(m_cajas->titles(), QStringList({"Guardar Texto"}));
}

TEST_F(Principal, LongTextSaveStoresAFreshRecordThroughTheConnection)
{
    DocumentoGrabador documento;
    bool booAlta = true;
    GuardarTexto("Adjunto el recibo", "REQ_DOCUMENTACION", "CONTESTACION", "CONT_CON_DOC", documento, "E", booAlta);
    // The save makes its own record and sets a single property, so the other text, CONT_CON_ALEG,
    // is still at its default. The connection decides which columns are written.
    EXPECT_EQ(documento.llamadas, QStringList({"booNuevo", "booMEM_BAS E REQ_DOCUMENTACION alta documento"}));
    const auto registro = documento.guardado->item("CONTESTACION").as<rt::Collection>();
    EXPECT_EQ(rt::CStr(registro->item("CONT_CON_DOC")), "Adjunto el recibo");
    EXPECT_EQ(rt::CStr(registro->item("CONT_CON_ALEG")), "");
    EXPECT_FALSE(booAlta);

    documento.llamadas.clear();
    documento.booAlmacenado = false;
    GuardarTexto("otro", "REQ_DOCUMENTACION", "CONTESTACION", "CONT_CON_DOC", documento, "C", booAlta);
    // The mark went off after the first save, so this one is sent as a change of an existing row.
    EXPECT_EQ(documento.llamadas.last(), "booMEM_BAS C REQ_DOCUMENTACION modificacion documento");
    EXPECT_FALSE(booAlta);

    // Set again to show that the mark ends off even when the document raises; the error stops at a
    // box.
    booAlta = true;
    documento.booFallar = true;
    GuardarTexto("otro", "REQ_DOCUMENTACION", "CONTESTACION", "CONT_CON_DOC", documento, "C", booAlta);
    EXPECT_FALSE(booAlta);
    EXPECT_EQ(m_cajas->titles(), QStringList({"Guardar Texto"}));
}

// The list window and the calling document window, recorded.
struct ListaGrabadora : IListaDocumentos {
    // The three flags come out as digits, followed by the NIF in brackets, the caption and the
    // language, as in "100 [] Escrito E".
    void Inicializar(bool a, bool b, bool c, const QString& nif, const QString& caption, const QString& idioma) override
    {
        *registro << QStringLiteral("%1%2%3 [%4] %5 %6").arg(a).arg(b).arg(c).arg(nif, caption, idioma);
    }
    void MostrarModal() override { *registro << "modal"; }
    std::int32_t lngSecuencia() const override { return eleccion; }
    // Points to the test's list and has no default, so the factory must set it before handing the
    // window over.
    QStringList* registro;
    std::int32_t eleccion;
};
struct VentanaGrabadora : IVentanaDocumento {
    // RecuperarDatos picks the kind of list by this name: F_RECTIF sets the first flag and
    // F_REQUER the second.
    QString strNombre() const override { return nombre; }
    QString strCaption() const override { return "Escrito"; }
    void setLngSecuencia(std::int32_t p) override { secuencia = p; }
    QString nombre;
    std::int32_t secuencia = -1;
};

TEST_F(Principal, StoredDocumentListOfTheWindowsKindMakesTheChosenDocumentCurrent)
{
    QStringList registro;
    std::int32_t eleccion = 4;
    // Captures the locals by reference, so the second call gets the later value of eleccion. For
    // the same reason the factory must not outlive this test.
    gCrearListaDocumentos = [&] {
        auto lista = std::make_unique<ListaGrabadora>();
        lista->registro = &registro;
        lista->eleccion = eleccion;
        return lista;
    };
    DocumentoGrabador documento;
    VentanaGrabadora ventana;
    ventana.nombre = "F_RECTIF";
    bool booAlta = true;
    RecuperarDatos(rt::Collection::create(), ventana, documento, booAlta, "E");
    EXPECT_EQ(registro, QStringList({"100 [] Escrito E", "modal"}));
    // The chosen number reaches both the window and the document, and the document stops counting
    // as new.
    EXPECT_EQ(ventana.secuencia, 4);
    EXPECT_EQ(documento.lngSecuencia(), 4);
    EXPECT_FALSE(documento.booPrimeraVez());
    EXPECT_FALSE(booAlta);

    registro.clear();
    // Zero stands for no choice. The window, which held 4, is set to 0, but the document keeps its
    // 7 and both marks stay on.
    eleccion = 0;
    auto persona = rt::Collection::create();
    persona->add(QString("12345678Z"), "NIF");
    // The first document was changed by the choice above, so the case without a choice needs a
    // fresh one.
    DocumentoGrabador otro;
    ventana.nombre = "F_REQUER";
    booAlta = true;
    RecuperarDatos(persona, ventana, otro, booAlta, "C");
    EXPECT_EQ(registro, QStringList({"010 [12345678Z] Escrito C", "modal"}));
    EXPECT_EQ(ventana.secuencia, 0);
    EXPECT_EQ(otro.lngSecuencia(), 7);
    EXPECT_TRUE(otro.booPrimeraVez());
    EXPECT_TRUE(booAlta);
    // The checks above are all EXPECTs, which do not leave the test early, so this reset is
    // reached even when one fails.
    gCrearListaDocumentos = nullptr;
    EXPECT_TRUE(m_cajas->calls().empty());
}

}  // namespace
