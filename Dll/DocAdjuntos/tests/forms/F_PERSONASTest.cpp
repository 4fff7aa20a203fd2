/*
 * Checks the dialog that takes the details of a declarant and a representative and stores them
 * through a document object. The fixture opens a session and stores the header row of an answer
 * under sequence 1, which accepting the dialog later completes. Tests fill the boxes by index,
 * press the buttons and then query the database. Where the order or the failure of a store
 * matters, a recording wrapper stands between the dialog and the real object. The appeal has its
 * own small substitute, used only to show the screen.
 */
#include "EntornoDocumentos.h"
#include "F_PERSONAS.h"
#include "FormControls.h"
#include "TabWalk.h"
#include "TestApplication.h"
#include "clsGestorPantallas.h"
#include "clsRequerimiento.h"
#include "ctlTextBox.h"
#include "daoDatabase.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <vector>

namespace {

using namespace PRINCIPAL;

// Stands for a document object where a test must see or break the stores: the records
// and the rules are the answer's own, each store is written down and the connection
// named in `strFalla` fails.
struct DocumentoGrabador : IDocumentoAux {
    // Only a reference is kept, so the wrapped object must outlive this one. In the tests it is a
    // member of the fixture and the wrapper a local.
    explicit DocumentoGrabador(clsRequerimiento& p_doc) : doc(p_doc) {}
    bool booNuevo(const rt::CollectionPtr& d) override { return doc.booNuevo(d); }
    bool booBAS_MEM(const rt::CollectionPtr& d) override { return doc.booBAS_MEM(d); }
    bool booMEM_BAS(const rt::CollectionPtr& d, const QString& idioma, const QString& conexion, bool alta,
                    bool persona) override
    {
        // Written down before the outcome is known, so a store that fails is listed too. An entry
        // reads, for example, "PERSONA_CONTRIBUYENTE_REQ alta persona", with "cambio" in place of
        // "alta" for an update.
        guardados.push_back(conexion + (alta ? " alta" : " cambio") + (persona ? " persona" : ""));
        // The comparison comes first: for the connection told to fail, the real object is not
        // called and nothing reaches the database.
        return conexion != strFalla && doc.booMEM_BAS(d, idioma, conexion, alta, persona);
    }
    bool booValidar(const rt::CollectionPtr& d, const QString& idioma, QString& campo, const QString& form) override
    {
        return doc.booValidar(d, idioma, campo, form);
    }
    bool booPrimeraVez() const override { return doc.booPrimeraVez(); }
    void setBooPrimeraVez(bool v) override { doc.setBooPrimeraVez(v); }
    std::int32_t lngSecuencia() const override { return doc.lngSecuencia(); }
    void setLngSecuencia(std::int32_t v) override { doc.setLngSecuencia(v); }

    clsRequerimiento& doc;
    QStringList guardados;
    QString strFalla;
};

class Personas : public EntornoDocumentos {
protected:
    void SetUp() override
    {
        EntornoDocumentos::SetUp();
        ASSERT_TRUE(booInicializarSesion(false, "REQ", "C"));
        // The header dialog has already stored the answer's row.
        m_doc.setLngSecuencia(1);
        auto cabecera = Datos({{"CONT_ORGANO", "Ogasuna"}, {"CONT_NUM_REQ", "R-1"}});
        // Stored as a new row that is not a person. Because it exists from here on, the answer's
        // own fields are later saved as a change to it.
        ASSERT_TRUE(m_doc.booMEM_BAS(cabecera, "C", "CABECERA_REQUERIMIENTO", true, false));
    }
    // Builds a record with the given properties and files it in a collection under "CONTESTACION",
    // the key by which the document object is handed its data.
    rt::CollectionPtr Datos(std::initializer_list<std::pair<const char*, const char*>> p_valores)
    {
        auto registro = Registro("CONTESTACION");
        for (const auto& [propiedad, valor] : p_valores)
            Asignar(registro, "CONTESTACION", propiedad, QString::fromUtf8(valor));
        auto datos = rt::Collection::create();
        datos->add(registro, "CONTESTACION");
        return datos;
    }
    static rt::CollectionPtr Persona(std::initializer_list<std::pair<const char*, const char*>> p_valores)
    {
        auto persona = rt::Collection::create();
        // The collection takes the value first and the key second, the reverse of the pairs in the
        // list.
        for (const auto& [clave, valor] : p_valores)
            persona->add(QString::fromUtf8(valor), QString::fromLatin1(clave));
        CompletarPersona(persona);
        return persona;
    }
    // The dialog of the answer to a requirement, as its window opens it, shown.
    void Abrir(F_PERSONAS& p_w, IDocumentoAux& p_doc, const rt::CollectionPtr& p_con = rt::Collection::create(),
               const rt::CollectionPtr& p_rep = rt::Collection::create(), const QString& p_strIdioma = "C")
    {
        // Everything is handed over before the window is shown. The default arguments are
        // evaluated at each call, so an opening without persons gets fresh empty collections that
        // it shares with no other.
        p_w.Inicializar(p_doc, "CONTESTACION", p_strIdioma, false, "PERSONA_CONTRIBUYENTE_REQ",
                        "PERSONA_REPRESENTANTE_REQ", "CONTESTACION_REQUERIMIENTO", "F_REQ_PERSONAS", "CONT_CON_",
                        "CONT_REP_", false, p_con, p_rep);
        p_w.show();
    }
    // Gives null when the control is missing or of another type. The callers use the result
    // directly, so they must pass an index that exists.
    static ctlTextBox* txt(F_PERSONAS& p_w, int p_i)
    {
        return qobject_cast<ctlTextBox*>(forms::findControl(&p_w, "txt", p_i).widget());
    }
    static QString caption(F_PERSONAS& p_w, const char* p_nombre, int p_i)
    {
        return forms::findControl(&p_w, p_nombre, p_i).caption();
    }
    // Types into the boxes by index, as the user would, without leaving them.
    static void Escribir(F_PERSONAS& p_w, std::initializer_list<std::pair<int, const char*>> p_textos)
    {
        for (const auto& [i, texto] : p_textos)
            txt(p_w, i)->Text(QString::fromUtf8(texto));
    }
    static void Capturar(QWidget& p_w, const char* p_archivo)
    {
        // Does nothing unless the environment names a folder for the captures, so an ordinary run
        // writes no pictures.
        if (const QByteArray carpeta = qgetenv("KQ_CAPTURAS"); !carpeta.isEmpty())
            p_w.grab().save(QDir(QString::fromLocal8Bit(carpeta)).filePath(QString::fromLatin1(p_archivo)));
    }
    // The first field of the first row of a query; "<ninguna>" without a row.
    static QString Leer(const QString& p_strSQL)
    {
        auto rs = goAlmacen->Dtb()->openRecordset(p_strSQL);
        return rs->eof() ? QStringLiteral("<ninguna>") : rs->field(0).value().toString();
    }

    clsRequerimiento m_doc;
};

TEST_F(Personas, ADeclarantHandedInShowsItsNIFAndNameWithTheNIFLockedAndNoBankData)
{
    F_PERSONAS w;
    Abrir(w, m_doc, Persona({{"NIF", "12345678Z"}, {"NOM", "Ane Etxeberria"}}));
    EXPECT_EQ(txt(w, 4)->Text(), "12345678Z");
    // A NIF handed in by the caller identifies the declarant and cannot be edited; the name beside
    // it only serves as a starting value.
    EXPECT_FALSE(txt(w, 4)->Enabled());
    EXPECT_EQ(txt(w, 5)->Text(), "Ane Etxeberria");
    for (int i : {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}) {
        EXPECT_TRUE(txt(w, i)->Text().isEmpty()) << i;
        EXPECT_TRUE(txt(w, i)->Enabled()) << i;
    }
    // Boxes 0 to 3 hold the bank data, which an answer to a requirement does not have.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(txt(w, i)->isVisible()) << i;
    EXPECT_EQ(w.windowTitle(), "Contestación a requerimiento");
    EXPECT_EQ(caption(w, "fra", 1), "Contribuyente");
    EXPECT_EQ(caption(w, "lbl", 1), "Apellidos y nombre");
    EXPECT_EQ(caption(w, "lbl", 29), "Municipio");
    EXPECT_EQ(caption(w, "cmd", 0), "&Aceptar");
    // Without the bank boxes the form is 450 twips shorter than its full 5355.
    EXPECT_EQ(w.height(), (5355 - 450) / forms::TwipsPerPixel);
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    Capturar(w, "F_REQ_PERSONAS.png");
    w.cmd_Click(1);
    EXPECT_FALSE(w.booAceptar);
    EXPECT_FALSE(w.isVisible());
    // Cancelling must leave the table of persons empty even though a declarant was handed in.
    EXPECT_EQ(Leer("SELECT COUNT(*) FROM PERSONAS"), "0");
}

TEST_F(Personas, FromTheMenuEveryFieldIsEmptyAndEditableInBasque)
{
    F_PERSONAS w;
    // Two empty collections stand for an opening from the menu, where no person is known yet and
    // so the NIF box must be open to typing.
    Abrir(w, m_doc, rt::Collection::create(), rt::Collection::create(), "E");
    EXPECT_TRUE(txt(w, 4)->Enabled());
    EXPECT_TRUE(txt(w, 4)->Text().isEmpty());
    EXPECT_EQ(w.windowTitle(), "Agindeiari erantzuna");
    EXPECT_EQ(caption(w, "fra", 2), "Ordezkaria");
    EXPECT_EQ(caption(w, "lbl", 7), "Posta-kodea");
    EXPECT_EQ(caption(w, "cmd", 1), "&Utzi");
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    Capturar(w, "F_REQ_PERSONAS_E.png");
}

TEST_F(Personas, LeavingANIFOrPostcodeBoxTidiesWhatWasTyped)
{
    struct Caso {
        // Boxes 4 and 14 take a NIF, 9 and 19 a postcode. A short NIF is filled to nine
        // characters, so "x123x" gains four zeros after its letter. A postcode is filled with
        // zeros on the left to five digits, and a zero value or letters leave the box blank.
        int caja;
        const char* tecleado;
        const char* mostrado;
    } casos[] = {
        {4, "  12345678z ", "12345678Z"},  // trimmed and upper-cased
        {14, "1234567Z", "01234567Z"},      // completed with a zero on the left
        {4, "x123x", "X0000123X"},         // zeros after a leading letter
        {14, "1234567890", "1234567890"},   // nine or more characters only trimmed
        {9, "48", "00048"},
        {19, "0", ""},
        {9, "", ""},
        {19, "abc", ""},
        {9, "48001", "48001"},
    };
    F_PERSONAS w;
    Abrir(w, m_doc);
    for (const Caso& c : casos) {
        txt(w, c.caja)->Text(QString::fromUtf8(c.tecleado));
        // The handler is called directly, because setting the text does not move the focus and so
        // would not tidy it.
        w.txt_LostFocus(c.caja);
        EXPECT_EQ(txt(w, c.caja)->Text(), QString::fromUtf8(c.mostrado)) << c.caja << " " << c.tecleado;
    }
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

TEST_F(Personas, AcceptingStoresBothPersonsThenTheAnswerAndAReopeningShowsThemStored)
{
    {
        F_PERSONAS w;
        Abrir(w, m_doc, Persona({{"NIF", "12345678Z"}, {"NOM", "Ane Etxeberria"}}));
        // Boxes 4 to 13 belong to the declarant and 14 to 23 to the representative in the same
        // order, so each box has its counterpart ten further on.
        Escribir(w, {{6, "Kale Nagusia"}, {9, "48"}, {10, "Bilbo"}, {11, "Bizkaia"}, {14, "00000000T"},
                     {15, "Jon Agirre"}, {16, "Gran Vía"}, {19, "48001"}, {20, "Bilbao"}, {21, "Bizkaia"}});
        w.cmd_Click(0);
        EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
        EXPECT_TRUE(w.booAceptar);
        EXPECT_FALSE(w.isVisible());
        // The box showed "48"; the stored code is completed on the right.
        EXPECT_EQ(txt(w, 9)->Text(), "48");
    }
    EXPECT_FALSE(m_doc.booPrimeraVez());
    EXPECT_EQ(Leer("SELECT CPO FROM PERSONAS WHERE NIF = '12345678Z'"), "48000");
    EXPECT_EQ(Leer("SELECT NOMBRE FROM PERSONAS WHERE NIF = '00000000T'"), "Jon Agirre");
    // The answer keeps its own copy of the person's data, and the completed postcode must reach it
    // as well as the table of persons.
    EXPECT_EQ(Leer("SELECT CON_CPO FROM REQUERIMIENTO WHERE SECUENCIA = 1"), "48000");
    EXPECT_EQ(Leer("SELECT REP_NIF FROM REQUERIMIENTO WHERE SECUENCIA = 1"), "00000000T");

    F_PERSONAS w;
    Abrir(w, m_doc, Persona({{"NIF", "12345678Z"}, {"NOM", "Otro nombre"}}));
    // The stored name wins over the one handed in: "Otro nombre" must not appear. The
    // representative is not handed in at all and comes back from what was stored.
    EXPECT_EQ(txt(w, 5)->Text(), "Ane Etxeberria");
    EXPECT_EQ(txt(w, 6)->Text(), "Kale Nagusia");
    EXPECT_EQ(txt(w, 9)->Text(), "48000");
    EXPECT_EQ(txt(w, 15)->Text(), "Jon Agirre");
    EXPECT_FALSE(txt(w, 4)->Enabled());
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// "&Aceptar" pressed by its access key in the box typed last leaves that box first, as a
// click does: the representative's NIF is tidied before it is stored.
TEST_F(Personas, TheAccessKeyOfAcceptLeavesTheBoxTypedLastBeforeStoring)
{
    F_PERSONAS w;
    Abrir(w, m_doc, Persona({{"NIF", "12345678Z"}, {"NOM", "Ane Etxeberria"}}));
    // Access keys are delivered only to the active window, so the test must wait for the
    // activation before it presses one.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    Escribir(w, {{6, "Kale Nagusia"}, {9, "48001"}, {10, "Bilbo"}, {11, "Bizkaia"}, {15, "Jon Agirre"},
                 {16, "Gran Vía"}, {19, "48001"}, {20, "Bilbao"}, {21, "Bizkaia"}});
    EXPECT_EQ(forms::tabTraps(&w).join(" ").toStdString(), "");
    // The text box passes its focus on to an inner widget, and that is the one which must receive
    // the click and the keys.
    QWidget* nif = txt(w, 14)->focusProxy();
    QTest::mouseClick(nif, Qt::LeftButton, {}, nif->rect().center());
    // Two characters are enough: the seven zeros between them in "00000000T" appear only if
    // leaving the box tidies it, which is what the test looks for.
    QTest::keyClicks(nif, "0t");
    QTest::keyClick(nif, Qt::Key_A, Qt::AltModifier);
    QTest::qWait(300);  // a press shown on the button before it acts would end meanwhile
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    EXPECT_TRUE(w.booAceptar);
    EXPECT_EQ(Leer("SELECT REP_NIF FROM REQUERIMIENTO WHERE SECUENCIA = 1"), "00000000T");
}

TEST_F(Personas, TheStoredPostcodeIsCompletedOnTheRightAndAKnownPersonIsUpdated)
{
    // A value below ten first becomes two digits, and zeros are then added on the right up to
    // five: 1 gives 01 and then 01000, 00005 gives 05000, 4801 gives 48010. This differs from
    // leaving the box, which fills on the left.
    const std::pair<const char*, const char*> casos[] = {
        {"1", "01000"}, {"00005", "05000"}, {"48", "48000"}, {"4801", "48010"}, {"48001", "48001"}};
    DocumentoGrabador doc(m_doc);
    for (const auto& [tecleado, guardado] : casos) {
        // Emptied on every pass, so the list checked after the loop holds only the stores of the
        // last acceptance.
        doc.guardados.clear();
        F_PERSONAS w;
        Abrir(w, doc);
        Escribir(w, {{4, "12345678Z"}, {5, "Ane"}, {6, "Kale"}, {9, tecleado}, {10, "Bilbo"}, {11, "Bizkaia"}});
        w.cmd_Click(0);
        ASSERT_TRUE(w.booAceptar) << m_cajas->prompts().join("|").toStdString();
        EXPECT_EQ(Leer("SELECT CPO FROM PERSONAS WHERE NIF = '12345678Z'"), guardado) << tecleado;
    }
    // Five acceptances with the same NIF leave a single row: the first inserts it and the others
    // update it.
    EXPECT_EQ(Leer("SELECT COUNT(*) FROM PERSONAS"), "1");
    // The second and later acceptances update the person; no representative row is written.
    EXPECT_EQ(doc.guardados, QStringList({"PERSONA_CONTRIBUYENTE_REQ cambio persona", "CONTESTACION_REQUERIMIENTO cambio"}));
}

// The dialog has no cancel button: Esc leaves it open; its Cancel and its close box cancel.
TEST_F(Personas, EscapeLeavesTheDialogOpenTheCloseBoxCancels)
{
    F_PERSONAS w;
    Abrir(w, m_doc);
    QApplication::setActiveWindow(&w);
    txt(w, 1)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.booAceptar);
}

TEST_F(Personas, ABrokenRuleKeepsTheDialogOpenAndStoresNothing)
{
    DocumentoGrabador doc(m_doc);
    F_PERSONAS w;
    Abrir(w, doc);
    // Box 4, the NIF of the declarant, is left out, and that is the rule being broken.
    Escribir(w, {{5, "Ane"}, {6, "Kale"}, {9, "48001"}, {10, "Bilbo"}, {11, "Bizkaia"}});
    w.cmd_Click(0);
    EXPECT_FALSE(w.booAceptar);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(m_cajas->calls().empty());
    // The check runs before the first store, so not even an attempt may be recorded.
    EXPECT_TRUE(doc.guardados.isEmpty());
    EXPECT_EQ(Leer("SELECT COUNT(*) FROM PERSONAS"), "0");
}

TEST_F(Personas, AFailedRepresentativeSaveKeepsTheTaxpayerAndSkipsTheAnswerFields)
{
    DocumentoGrabador doc(m_doc);
    // Lets the taxpayer be stored and then stops the sequence at the second of its three stores.
    doc.strFalla = "PERSONA_REPRESENTANTE_REQ";
    F_PERSONAS w;
    Abrir(w, doc);
    Escribir(w, {{4, "12345678Z"}, {5, "Ane"}, {6, "Kale"}, {9, "48001"}, {10, "Bilbo"}, {11, "Bizkaia"},
                 {14, "00000000T"}, {15, "Jon"}, {16, "Gran Vía"}, {19, "48001"}, {20, "Bilbao"}, {21, "Bizkaia"}});
    w.cmd_Click(0);
    EXPECT_FALSE(w.booAceptar);
    EXPECT_TRUE(w.isVisible());
    // The failed attempt is listed, and CONTESTACION_REQUERIMIENTO is absent because the sequence
    // ends at the first failure. What was already stored for the taxpayer is not undone.
    EXPECT_EQ(doc.guardados, QStringList({"PERSONA_CONTRIBUYENTE_REQ alta persona",
                                          "PERSONA_REPRESENTANTE_REQ alta persona"}));
    EXPECT_EQ(Leer("SELECT NOMBRE FROM PERSONAS WHERE NIF = '12345678Z'"), "Ane");
    // IFNULL makes an unset column compare as an empty text; the header row exists, but the
    // declarant has not been copied into it.
    EXPECT_EQ(Leer("SELECT IFNULL(CON_NIF, '') FROM REQUERIMIENTO WHERE SECUENCIA = 1"), "");
    // Accepting again runs the whole sequence again, the taxpayer now as an update.
    doc.strFalla.clear();
    doc.guardados.clear();
    // Uses the same window, which stayed open with its entries, so nothing has to be typed again.
    w.cmd_Click(0);
    EXPECT_TRUE(w.booAceptar);
    EXPECT_EQ(doc.guardados.first(), "PERSONA_CONTRIBUYENTE_REQ cambio persona");
    EXPECT_EQ(Leer("SELECT CON_NIF FROM REQUERIMIENTO WHERE SECUENCIA = 1"), "12345678Z");
}

// The appeal's screen is the only one with the bank boxes; its document object is built
// elsewhere, so a record of the appeal stands for it here.
struct RecursoNuevo : IDocumentoAux {
    bool booNuevo(const rt::CollectionPtr& d) override
    {
        // Emptied first, so the collection ends up holding the new record and nothing from an
        // earlier use.
        d->clear();
        return goObjetos->booCrearObjeto("RECURSO", d);
    }
    bool booBAS_MEM(const rt::CollectionPtr&) override { return false; }
    // Every store and check refuses. That is enough here, because the test only shows the dialog
    // and does not press accept.
    bool booMEM_BAS(const rt::CollectionPtr&, const QString&, const QString&, bool, bool) override { return false; }
    bool booValidar(const rt::CollectionPtr&, const QString&, QString&, const QString&) override { return false; }
    bool booPrimeraVez() const override { return true; }
    void setBooPrimeraVez(bool) override {}
    std::int32_t lngSecuencia() const override { return 1; }
    void setLngSecuencia(std::int32_t) override {}
};

TEST_F(Personas, TheAppealShowsTheBankBoxesInAFullHeightForm)
{
    RecursoNuevo recurso;
    F_PERSONAS w;
    w.Inicializar(recurso, "RECURSO", "E", true, "PERSONA_RECURRENTE_RECURSO", "PERSONA_REPRESENTANTE_RECURSO",
                  "RECURSO_REPOSICION", "F_RECU_PERSONAS", "RECU_REC_", "RECU_REP_", true,
                  Persona({{"NIF", "12345678Z"}, {"NOM", "Ane Etxeberria"}}), rt::Collection::create());
    w.show();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(txt(w, i)->isVisible()) << i;
    EXPECT_TRUE(forms::findControl(&w, "lbl", 20).widget()->isVisible());
    EXPECT_EQ(caption(w, "lbl", 20), "Banku-datuak");
    EXPECT_EQ(caption(w, "fra", 1), "Errekurtsogilea");
    EXPECT_EQ(w.windowTitle(), "Berraztertzeko errekurtsoa");
    // The full height, with no 450 twips taken off, because this form keeps the bank boxes.
    EXPECT_EQ(w.height(), 5355 / forms::TwipsPerPixel);
    EXPECT_EQ(txt(w, 5)->Text(), "Ane Etxeberria");
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    Capturar(w, "F_RECU_PERSONAS_E.png");
}

}  // namespace

// Adds to the earlier Esc test that the text typed is kept and no store is attempted. It can still
// name the fixture from outside the unnamed namespace, whose members are visible in the rest of
// the same source file.
TEST_F(Personas, EscNeitherCancelsNorStoresAndKeepsTheEntries)
{
    DocumentoGrabador doc(m_doc);
    F_PERSONAS w;
    Abrir(w, doc);
    Escribir(w, {{5, "Ane"}});
    QApplication::setActiveWindow(&w);
    txt(w, 5)->setFocus();
    // Sent to the widget that really has the focus, which is the inner part of the text box and
    // not the box itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(txt(w, 5)->Text(), "Ane");
    EXPECT_FALSE(w.booAceptar);
    EXPECT_TRUE(doc.guardados.isEmpty());
}
