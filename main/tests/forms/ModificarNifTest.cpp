/*
 * Drives the NIF-change dialog and the generic re-keying behind it, then checks the boxes shown,
 * the result fields and the rows left in the database. The fixture stores two declarants with
 * their returns, and cambiar opens a new dialog, types a NIF and presses a button in one call.
 * Tests then read booModificado and strNif from the dialog, which the fixture keeps alive, and the
 * tables through valor. Boxes are collected in m_cajas, so a test that expects silence checks that
 * it is empty.
 */
#include "Control.h"
#include "FormControls.h"
#include "RegistrosPrueba.h"
#include "TabWalk.h"
#include "clsDeclaracion.h"
#include "clsDeclarante.h"
#include "clsGestorPantallas.h"
#include "clsModNifPrivada.h"
#include "clsModNifPublica.h"
#include "daoEngine.h"

#include <QLineEdit>
#include <QTest>

namespace {

// NIF is the stored declarant to be changed. NUEVO has a correct check letter (87654321 mod 23 is
// 10, letter X) and no row until a test adds one.
const QString NIF = QStringLiteral("12345678Z");
const QString NUEVO = QStringLiteral("87654321X");

class ModificarNif : public RegistrosPrueba {
protected:
    void SetUp() override
    {
        RegistrosPrueba::SetUp();
        cargarPantallas();
        ejecutar("PRAGMA foreign_keys = ON;"
                 "INSERT INTO PERSONAS (NIF, NOMBRE, CALLE, CP, PRO_COD) VALUES ('12345678Z', 'O''BRIEN JON', '', "
                 "'20001', 20);"
                 "INSERT INTO DECLARANTES (NIF, ACT_CLA) VALUES ('12345678Z', '1');"
                 "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'OTRO DECLARANTE');"
                 "INSERT INTO DECLARANTES (NIF) VALUES ('11111111H');"
                 "INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO) VALUES (1, '12345678Z', 2008, '1T'),"
                 " (2, '12345678Z', 2008, '2T'), (3, '11111111H', 2008, '1T');");
    }
    // Opens the dialog on the declarant (shown, not modal, so that the test drives it),
    // types the new NIF and presses a button.
    void cambiar(const QString& nuevo, int boton = 0, const char* idioma = "C")
    {
        // Replacing the object destroys the dialog of the previous call, so any reference a test
        // took to it is dead after this line.
        m_cambio = std::make_unique<clsModNifPrivada>();
        F_NIF& dialogo = *m_cambio->frmNif;
        dialogo.strNif = NIF;
        dialogo.strIdioma = idioma;
        // The caller supplies the duplicate text, so it must be fetched in the same language as
        // the dialog.
        dialogo.strMensajeDup = RALVO_MAIN::strObtenerMensaje("CLS", 3, idioma);
        dialogo.strTabla = "DECLARANTES";
        dialogo.strCampo = "NIF";
        dialogo.show();
        qobject_cast<QLineEdit*>(forms::findControl(&dialogo, "txt", 0).widget())->setText(nuevo);
        // The handler is called directly, so its outcome can be read as soon as cambiar returns: 0
        // accepts, 1 cancels.
        dialogo.Cmd_Click(boton);
    }
    QString declarantes()
    {
        // The inner ordered query hands over the keys sorted, so the result can be compared with
        // one fixed string.
        return valor("SELECT group_concat(NIF, ',') FROM (SELECT NIF FROM DECLARANTES ORDER BY NIF)");
    }

    std::unique_ptr<clsModNifPrivada> m_cambio;
};

}  // namespace

// Tab moves on from every control of the dialog, and Shift+Tab comes back.
TEST_F(ModificarNif, TabSaleDeCadaControl)
{
    clsModNifPrivada cambio;
    F_NIF& dialogo = *cambio.frmNif;
    dialogo.strNif = NIF;
    dialogo.strIdioma = "C";
    dialogo.show();
    dialogo.activateWindow();
    // Keyboard focus moves only within an active window; without this wait the Tab check could
    // fail for reasons unrelated to the dialog.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
    EXPECT_EQ(forms::tabTraps(&dialogo).join(" ").toStdString(), "");
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// Each entry is refused by a different check. 12345678 mod 23 is 14, letter Z, so 12345678A fails
// on its letter, while x0000000t has the right letter, is shown in capitals and is still refused.
TEST_F(ModificarNif, LasComprobacionesRechazanSinEscribir)
{
    struct Caso {
        const char* nuevo;
        const char* idioma;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"12345678Z", "C", "El NIF no se ha modificado."},
        {"123", "C", "NIF incorrecto."},
        {"12345678A", "E", "IFZ okerra."},
        {"x0000000t", "C", "El NIF X0000000T no es válido."},
        {"11111111H", "C", "Ya existe un declarante con ese NIF."},
    };
    for (const Caso& c : casos) {
        m_cajas->clear();
        cambiar(c.nuevo, 0, c.idioma);
        EXPECT_EQ(m_cajas->prompts(), QStringList{QString::fromUtf8(c.mensaje)}) << c.nuevo;
        EXPECT_EQ(m_cajas->titles(), QStringList{*c.idioma == 'C' ? "Modificar NIF" : "IFZ aldatu"}) << c.nuevo;
        EXPECT_FALSE(m_cambio->frmNif->booModificado);
        // strNif went in holding the old NIF; a refusal empties it, so a caller cannot take the
        // old key for a new one.
        EXPECT_EQ(m_cambio->frmNif->strNif, "");
        EXPECT_TRUE(m_cambio->frmNif->isVisible()) << c.nuevo;
    }
    EXPECT_EQ(declarantes(), "11111111H,12345678Z");
}

TEST_F(ModificarNif, CopiaLaPersonaYLasDeclaracionesSiguenAlNuevoNif)
{
    // A person row with the new NIF and no declarant gives way to the copy.
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('87654321X', 'SOLO PERSONA')");
    cambiar(NUEVO);
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    EXPECT_TRUE(m_cambio->frmNif->booModificado);
    EXPECT_EQ(m_cambio->frmNif->strNif, NUEVO);
    EXPECT_FALSE(m_cambio->frmNif->isVisible());
    EXPECT_EQ(declarantes(), "11111111H,87654321X");
    // CALLE went in as an empty string and is NULL in the copy. It is tested with IS NULL because
    // joining a NULL with || would make the whole result NULL.
    EXPECT_EQ(valor("SELECT NOMBRE || '/' || (CALLE IS NULL) || '/' || CP || '/' || PRO_COD FROM PERSONAS "
                    "WHERE NIF = '87654321X'"),
              "O'BRIEN JON/1/20001/20");
    EXPECT_EQ(valor("SELECT ACT_CLA FROM DECLARANTES WHERE NIF = '87654321X'"), "1");
    // Return 3 must be absent here, as it belongs to the other declarant.
    EXPECT_EQ(valor("SELECT group_concat(CONTADOR) FROM DECLARACION110 WHERE NIF = '87654321X'"), "1,2");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PERSONAS WHERE NIF = '12345678Z'"), "1");  // the old row stays
}

// A change that fails after the person row was removed and copied leaves every row as
// it was before.
TEST_F(ModificarNif, UnCambioQueFallaAMitadNoPierdeNada)
{
    // The trigger fires only once the person under the new NIF already bears the copied name, so
    // the failure comes after the old row was replaced. ABORT undoes just the failing statement;
    // the earlier removal and copy have to be rolled back by the change itself.
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('87654321X', 'SOLO PERSONA');"
             "CREATE TRIGGER freno BEFORE UPDATE ON DECLARANTES "
             "WHEN (SELECT NOMBRE FROM PERSONAS WHERE NIF = NEW.NIF) = 'O''BRIEN JON' "
             "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END;");
    cambiar(NUEVO);
    EXPECT_FALSE(m_cambio->frmNif->booModificado);
    EXPECT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_EQ(declarantes(), "11111111H,12345678Z");
    EXPECT_EQ(valor("SELECT NOMBRE FROM PERSONAS WHERE NIF = '87654321X'"), "SOLO PERSONA");
    EXPECT_EQ(valor("SELECT group_concat(CONTADOR) FROM DECLARACION110 WHERE NIF = '12345678Z'"), "1,2");
}

// The typed NIF is one that accepting would take, so only the button explains why nothing changes.
TEST_F(ModificarNif, CancelarNoCambiaNada)
{
    cambiar(NUEVO, 1);
    EXPECT_FALSE(m_cambio->frmNif->booModificado);
    EXPECT_EQ(m_cambio->frmNif->strNif, "");
    EXPECT_FALSE(m_cambio->frmNif->isVisible());
    EXPECT_EQ(declarantes(), "11111111H,12345678Z");
    EXPECT_TRUE(m_cajas->calls().empty());
}

// The generic re-keying, with a key already in use by a person with a name: the user
// is asked, and the table's key then refuses the duplicate.
TEST_F(ModificarNif, UnaClaveEnUsoSePreguntaYElDuplicadoSeRechaza)
{
    clsModNifPublica cambio;
    cambio.booAgregarTabla("DECLARANTES", "NIF");
    cambio.strTablaPersonas = "PERSONAS";
    cambio.strCampoNifPersonas = "NIF";
    cambio.strCampoNombrePersonas = "NOMBRE";
    cambio.strMSG_NifCoincidente = "Coincide:";
    cambio.strMSG_DeseaContinuar = "¿Sigue?";
    const auto dtb = dao::Engine::instance().openDatabase(prog("RALVOW07.MDB"), false, false);
    QString mensaje;
    bool existente = false;
    // Answering No returns false with no message and existente still false, which is how a caller
    // tells a user's refusal from a duplicate.
    m_cajas->answer(rt::vbNo);
    EXPECT_FALSE(cambio.booModificacionNif("DECLARANTES", "NIF", "Repetido", NIF, "11111111H", dtb, mensaje, "", {},
                                           "", {}, existente));
    EXPECT_EQ(mensaje, "");
    EXPECT_FALSE(existente);
    ASSERT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_EQ(m_cajas->prompts()[0], "Coincide:\r\n\r\n11111111H - OTRO DECLARANTE\r\n\r\n¿Sigue?");
    EXPECT_EQ(m_cajas->calls()[0].style, rt::vbQuestion | rt::vbYesNoCancel);
    m_cajas->answer(rt::vbYes);
    EXPECT_FALSE(cambio.booModificacionNif("DECLARANTES", "NIF", "Repetido", NIF, "11111111H", dtb, mensaje, "", {},
                                           "", {}, existente));
    // The text passed as third argument comes back as the message once the duplicate is refused,
    // and existente turns true.
    EXPECT_EQ(mensaje, "Repetido");
    EXPECT_TRUE(existente);
    EXPECT_EQ(declarantes(), "11111111H,12345678Z");
}

TEST_F(ModificarNif, LosTextosVienenDeLaPantallaEnSuIdioma)
{
    for (const char* idioma : {"C", "E"}) {
        clsModNifPrivada cambio;
        cambio.frmNif->strIdioma = idioma;
        cambio.frmNif->strNif = NIF;
        cambio.frmNif->show();
        const bool euskera = *idioma == 'E';
        EXPECT_EQ(cambio.frmNif->windowTitle(), euskera ? "IFZ aldatu" : "Modificar NIF");
        EXPECT_EQ(forms::Control(forms::findControl(cambio.frmNif.get(), "Lbl", 1)).caption(),
                  euskera ? "Idatzi IFZ berria" : "Introduzca el nuevo NIF");
        EXPECT_EQ(forms::Control(forms::findControl(cambio.frmNif.get(), "Cmd", 0)).caption(),
                  euskera ? "&Onartu" : "&Aceptar");
        // Pictures are saved only when the variable names a folder, so an ordinary run writes no
        // files.
        if (const QByteArray carpeta = qgetenv("KQ_CAPTURAS"); !carpeta.isEmpty())
            cambio.frmNif->grab().save(QString::fromLocal8Bit(carpeta) + "/F_NIF_" + idioma + ".png");
    }
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}
