// The filing library's caption loader of the message class: whole tags as codes,
// captions only, no fallback to the code.
#include "clsGesMSG.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const char* const Mensajes = R"(
CREATE TABLE PRESENTACION_MENSAJES (CODIGO TEXT COLLATE NOCASE PRIMARY KEY, DES_CAS TEXT, DES_EUS TEXT);
INSERT INTO PRESENTACION_MENSAJES VALUES ('M_SALIR', '&Salir', '&Irten');
INSERT INTO PRESENTACION_MENSAJES VALUES ('M_LISTA_ERRORES', 'Lista de errores', 'Akatsen zerrenda');
INSERT INTO PRESENTACION_MENSAJES VALUES ('MSG:M_SALIR', 'Con prefijo', 'Aurrizkiarekin');
)";

template <class T>
T* control(QWidget* form, const QString& nombre, const QString& tag, const QString& texto = {})
{
    auto* c = new T(form);
    c->setObjectName(nombre);
    c->setProperty("tag", tag);
    if constexpr (!std::is_same_v<T, QListWidget>)
        c->setText(texto);
    return c;
}

class CargarMensajesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString ruta = dir.filePath("RALVOR07.MDB");
        dao::Engine::instance().createDatabase(ruta, Mensajes);
        mensajes.strTabla = "PRESENTACION_MENSAJES";
        ASSERT_TRUE(mensajes.booCargar(dao::Engine::instance().openDatabase(ruta, false, true)));
        form.setWindowTitle("Diseño");
        minuscula = control<QPushButton>(&form, "cmdSalir", "m_salir", "&Salir_");
        conBlanco = control<QLabel>(&form, "lblBlanco", " M_SALIR", "diseño");
        lista = control<QListWidget>(&form, "lstErrores", "M_SALIR");
        sinTag = control<QLabel>(&form, "lblSinTag", "", "se queda");
        prefijo = control<QLabel>(&form, "lblPrefijo", "MSG:M_SALIR", "diseño");
    }

    QTemporaryDir dir;
    rt::ScopedMsgBoxRecorder boxes;
    clsGesMSG mensajes;
    QWidget form;
    QPushButton* minuscula = nullptr;
    QLabel* conBlanco = nullptr;
    QListWidget* lista = nullptr;
    QLabel* sinTag = nullptr;
    QLabel* prefijo = nullptr;
};

TEST_F(CargarMensajesTest, TakesEachTagWholeAndEmptiesACaptionWhoseCodeIsMissing)
{
    mensajes.CargarMensajes(&form, "M_LISTA_ERRORES");
    EXPECT_EQ(form.windowTitle(), "Lista de errores");
    EXPECT_EQ(minuscula->text(), "&Salir");
    EXPECT_EQ(conBlanco->text(), "");
    EXPECT_EQ(sinTag->text(), "se queda");
    EXPECT_EQ(prefijo->text(), "Con prefijo");
    // Only the code with the blank was missing; the list box was looked up silently.
    EXPECT_EQ(boxes->prompts(), QStringList{"No se pudo encontrar el mensaje ' M_SALIR' en el idioma 'C'."});
    EXPECT_EQ(boxes->calls()[0].icon(), rt::vbInformation);
}

TEST_F(CargarMensajesTest, AnEmptyCaptionCodeKeepsTheCaptionAndAnotherLanguageDressesAgain)
{
    conBlanco->setProperty("tag", QString());
    minuscula->setToolTip("TTT:M_SALIR");
    mensajes.CargarMensajes(&form, "");
    EXPECT_EQ(form.windowTitle(), "Diseño");
    EXPECT_EQ(minuscula->text(), "&Salir");
    EXPECT_EQ(minuscula->toolTip(), "TTT:M_SALIR");  // tool tips are left alone
    mensajes.strIdioma = "E";
    mensajes.CargarMensajes(&form, "M_LISTA_ERRORES");
    EXPECT_EQ(form.windowTitle(), "Akatsen zerrenda");
    EXPECT_EQ(minuscula->text(), "&Irten");
    EXPECT_EQ(prefijo->text(), "Aurrizkiarekin");
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(CargarMensajesTest, ThePrintLibrarysFormStillReadsThePrefixAndFallsBackToTheCode)
{
    mensajes.CargarMensajes(&form, "", true);
    EXPECT_EQ(prefijo->text(), "&Salir");
    EXPECT_EQ(minuscula->text(), "&Salir_");  // no prefix: no code
}

}  // namespace
