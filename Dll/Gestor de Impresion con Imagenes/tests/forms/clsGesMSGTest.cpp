/*
 * Checks how clsGesMSG loads a message table, finds a text by code and language, and fills the
 * captions and tool tips of a form. Each test works on its own temporary database; the fixture
 * names the usual table in strTabla, and a test that needs another one changes it before
 * booCargar. The language is applied at each look-up, so it can change without a new load.
 * Problems are reported in message boxes, which a recorder catches for comparison.
 */
#include "clsGesMSG.h"
#include "TestApplication.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QString App = QStringLiteral("Prueba");

// VACIO exists with null texts, which is not the same case as a missing code. The first two codes
// of REPETIDOS differ only in case: the table accepts both and the collection takes them as the
// same key. TEXTOS has the same three-column shape under other column names.
const char* const Mensajes = R"(
CREATE TABLE QT_MENSAJES_PROIMP (CODIGO TEXT COLLATE NOCASE, DES_CAS TEXT, DES_EUS TEXT);
INSERT INTO QT_MENSAJES_PROIMP VALUES ('ACEPTAR_BOTON', 'Aceptar', 'Onartu');
INSERT INTO QT_MENSAJES_PROIMP VALUES ('CANCELAR_BOTON', 'Cancelar', 'Utzi');
INSERT INTO QT_MENSAJES_PROIMP VALUES ('NUM_COPIAS', 'Número de copias', 'Kopia kopurua');
INSERT INTO QT_MENSAJES_PROIMP VALUES ('PAGINA_ANTERIOR', 'Página anterior', 'Aurreko orria');
INSERT INTO QT_MENSAJES_PROIMP VALUES ('TITULO', 'Opciones de impresión', 'Inprimatzeko aukerak');
INSERT INTO QT_MENSAJES_PROIMP VALUES ('VACIO', NULL, NULL);
CREATE TABLE REPETIDOS (CODIGO TEXT, DES_CAS TEXT, DES_EUS TEXT);
INSERT INTO REPETIDOS VALUES ('ACEPTAR_BOTON', 'Aceptar', 'Onartu');
INSERT INTO REPETIDOS VALUES ('aceptar_boton', 'Otro', 'Beste');
INSERT INTO REPETIDOS VALUES ('TITULO', 'Título', 'Izenburua');
CREATE TABLE TEXTOS (CLAVE TEXT, CAS TEXT, EUS TEXT);
INSERT INTO TEXTOS VALUES ('HOLA', 'Hola', 'Kaixo');
)";

class GesMSG : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The boxes about a missing message carry this title, which the first test compares.
        rt::setApplicationTitle(App);
        const QString file = dir.filePath(QStringLiteral("RALVOR07.MDB"));
        dao::Engine::instance().createDatabase(file, Mensajes);
        dtb = dao::Engine::instance().openDatabase(file);
        messages.strTabla = QStringLiteral("QT_MENSAJES_PROIMP");
    }

    QTemporaryDir dir;
    dao::DatabasePtr dtb;
    clsGesMSG messages;
};
}  // namespace

TEST_F(GesMSG, LoadsTheTableAndFindsCodesInEitherLanguage)
{
    rt::ScopedMsgBoxRecorder boxes;
    // An entry put in by hand shows that a load starts from an empty collection: the count is the
    // table's 6 rows, not 7, and "X" is gone.
    messages.colMensajes->add(QStringLiteral("antiguo"), QStringLiteral("X"));
    ASSERT_TRUE(messages.booCargar(dtb));
    EXPECT_EQ(messages.colMensajes->count(), 6);
    EXPECT_FALSE(messages.colMensajes->contains(QStringLiteral("X")));
    // No language has been set yet, so this also shows that the Spanish text is the default. The
    // code is found whatever its case.
    EXPECT_EQ(messages.strMensaje(QStringLiteral("aceptar_boton")), QStringLiteral("Aceptar"));
    messages.strIdioma = QStringLiteral("E");
    EXPECT_EQ(messages.strMensaje(QStringLiteral("aceptar_boton")), QStringLiteral("Onartu"));
    EXPECT_EQ(messages.strMensaje(QStringLiteral("VACIO")), QString());  // a null text: no box
    EXPECT_TRUE(boxes->calls().empty());

    // The code exists but "CAS" is not a language the look-up accepts, so the result is an empty
    // text and a box, just as for an unknown code in a valid language.
    messages.strIdioma = QStringLiteral("CAS");
    EXPECT_EQ(messages.strMensaje(QStringLiteral("ACEPTAR_BOTON")), QString());
    messages.strIdioma = QStringLiteral("C");
    EXPECT_EQ(messages.strMensaje(QStringLiteral("NADA")), QString());
    EXPECT_EQ(boxes->prompts(), (QStringList{"No se pudo encontrar el mensaje 'ACEPTAR_BOTON' en el idioma 'CAS'.",
                                             "No se pudo encontrar el mensaje 'NADA' en el idioma 'C'."}));
    EXPECT_EQ(boxes->calls()[0].style, rt::vbInformation);
    EXPECT_EQ(boxes->calls()[0].title, App);
}

TEST_F(GesMSG, ColumnNamesAreSettable)
{
    // The names have to be set before the load that reads the columns. "Clave" and "cas" are
    // written in another case than in the table, and still match.
    messages.strTabla = QStringLiteral("TEXTOS");
    messages.strCampoCodigo = QStringLiteral("Clave");
    messages.strCampoCas = QStringLiteral("cas");
    messages.strCampoEus = QStringLiteral("EUS");
    ASSERT_TRUE(messages.booCargar(dtb));
    messages.strIdioma = QStringLiteral("E");
    EXPECT_EQ(messages.strMensaje(QStringLiteral("hola")), QStringLiteral("Kaixo"));
}

TEST_F(GesMSG, ARepeatedCodeStopsTheLoad)
{
    rt::ScopedMsgBoxRecorder boxes;
    messages.strTabla = QStringLiteral("REPETIDOS");
    // The second row repeats the key of the first, so the load ends there: the first message stays
    // usable, and TITULO, the third row, is not loaded.
    EXPECT_FALSE(messages.booCargar(dtb));
    EXPECT_EQ(messages.colMensajes->count(), 1);
    EXPECT_EQ(messages.strMensaje(QStringLiteral("ACEPTAR_BOTON")), QStringLiteral("Aceptar"));
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->calls()[0].prompt, QStringLiteral("Esta clave ya está asociada con un elemento de esta colección"));
    EXPECT_EQ(boxes->calls()[0].style, rt::vbInformation);

    boxes->clear();
    // A table that cannot be read also empties the collection: the one message left from the load
    // before is gone. The box comes from the query and has a title of its own.
    messages.strTabla = QStringLiteral("NO_EXISTE");
    EXPECT_FALSE(messages.booCargar(dtb));
    EXPECT_EQ(messages.colMensajes->count(), 0);
    EXPECT_EQ(boxes->titles(), QStringList{"Consulta Base Datos"});
}

TEST_F(GesMSG, FillsCaptionsFromTagsAndToolTips)
{
    ASSERT_TRUE(messages.booCargar(dtb));
    QWidget form;
    // The texts ending in " _" match no message, so a caption that was not replaced would show up
    // in the comparisons.
    form.setWindowTitle(QStringLiteral("Opciones _"));
    auto* cancel = new QPushButton(QStringLiteral("Cancelar _"), &form);
    cancel->setObjectName(QStringLiteral("cmdCancelar"));
    cancel->setProperty("tag", QStringLiteral("MSG:CANCELAR_BOTON"));
    auto* copies = new QLabel(QStringLiteral("Copias _"), &form);
    copies->setObjectName(QStringLiteral("lblCopias"));
    // The prefix counts in either case and blanks are dropped on both sides of it and after the
    // code, so this reads as NUM_COPIAS. The tool tip has no TTT: prefix and has to stay as it is.
    copies->setProperty("tag", QStringLiteral("  msg: num_copias "));
    copies->setToolTip(QStringLiteral("Sin prefijo"));
    auto* picture = new QLabel(&form);
    picture->setObjectName(QStringLiteral("imgIzquierda"));
    picture->setPixmap(QPixmap(4, 4));
    // With the prefix required, this tag is not a message code and is left alone, while the same
    // label's tool tip is still translated.
    picture->setProperty("tag", QStringLiteral("IZ"));
    picture->setToolTip(QStringLiteral(" ttt:pagina_anterior"));
    auto* move = new QPushButton(&form);
    move->setObjectName(QStringLiteral("cmdMover"));
    // MOVER is not in the table: the box is shown and the bare code becomes the tool tip. The menu
    // action below does the same with its caption.
    move->setToolTip(QStringLiteral("TTT:MOVER"));
    auto* menu = new QMenu(&form);
    menu->setObjectName(QStringLiteral("mnuAceptar"));
    menu->setProperty("tag", QStringLiteral("MSG:ACEPTAR_BOTON"));
    QAction* missing = menu->addAction(QStringLiteral("x _"));
    missing->setObjectName(QStringLiteral("mnuOtro"));
    missing->setProperty("tag", QStringLiteral("MSG:OTRO_CODIGO"));

    rt::ScopedMsgBoxRecorder boxes;
    // The second argument is the code of the window's title; true makes only the tags that start
    // with MSG: count as codes.
    messages.CargarMensajes(&form, QStringLiteral("TITULO"), true);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Opciones de impresión"));
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancelar"));
    EXPECT_EQ(copies->text(), QStringLiteral("Número de copias"));
    EXPECT_EQ(copies->toolTip(), QStringLiteral("Sin prefijo"));
    EXPECT_EQ(picture->property("tag").toString(), QStringLiteral("IZ"));
    EXPECT_EQ(picture->toolTip(), QStringLiteral("Página anterior"));
    EXPECT_EQ(move->toolTip(), QStringLiteral("MOVER"));
    EXPECT_EQ(menu->title(), QStringLiteral("Aceptar"));
    EXPECT_EQ(missing->text(), QStringLiteral("OTRO_CODIGO"));
    EXPECT_EQ(boxes->prompts(), (QStringList{"No se pudo encontrar el mensaje 'MOVER' en el idioma 'C'.",
                                             "No se pudo encontrar el mensaje 'OTRO_CODIGO' en el idioma 'C'."}));
}

TEST_F(GesMSG, WithoutThePrefixEveryTagIsACode)
{
    ASSERT_TRUE(messages.booCargar(dtb));
    QWidget form;
    form.setWindowTitle(QStringLiteral("Sin cambiar"));
    auto* picture = new QLabel(&form);
    picture->setObjectName(QStringLiteral("imgIzquierda"));
    picture->setPixmap(QPixmap(4, 4));
    picture->setProperty("tag", QStringLiteral("IZ"));
    auto* ok = new QPushButton(&form);
    ok->setObjectName(QStringLiteral("cmdAceptar"));
    ok->setProperty("tag", QStringLiteral(" aceptar_boton"));
    rt::ScopedMsgBoxRecorder boxes;
    // With false the whole tag is the code, without its blanks, so "IZ" is now looked up and
    // reported as missing, yet the picture stays. An empty title code leaves the window's title
    // unchanged.
    messages.CargarMensajes(&form, QString(), false);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Sin cambiar"));
    EXPECT_EQ(ok->text(), QStringLiteral("Aceptar"));
    EXPECT_FALSE(picture->pixmap().isNull());
    EXPECT_EQ(boxes->prompts(), QStringList{"No se pudo encontrar el mensaje 'IZ' en el idioma 'C'."});

    boxes->clear();
    // An unknown title code empties the title, whereas a control would show the code itself.
    messages.CargarMensajes(&form, QStringLiteral("DESCONOCIDO"), false);
    EXPECT_EQ(form.windowTitle(), QString());
}
