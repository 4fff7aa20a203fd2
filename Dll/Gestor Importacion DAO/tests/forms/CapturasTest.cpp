// The wizard and the field editor on the program database's definitions, in both
// languages, each step measured for texts that do not fit and grabbed to a picture.
#include "Asistente.h"
#include "F_MOD_CAMPO.h"
#include "ScreenFonts.h"
#include "TextFit.h"
#include "ZRG_BAS.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace prueba;

namespace {

// The window's texts show whole in the fonts the program maps; then its picture is taken.
void Guardar(QWidget& w, const QString& nombre)
{
    // The check does not stop the function, so a window with cut texts is still saved and the
    // picture shows where they are cut.
    const auto cortados = forms::unfitTexts(&w);
    EXPECT_TRUE(cortados.empty()) << nombre.toStdString() << ": " << forms::describe(cortados).toStdString();
    QDir().mkpath(QStringLiteral(CAPTURAS_DIR));
    // A failed ASSERT leaves this function but not the test that called it, so the later steps
    // still run.
    ASSERT_TRUE(w.grab().save(QStringLiteral(CAPTURAS_DIR "/") + nombre + QStringLiteral(".png")));
}

// Builds the manager on the program database instead of the fixtures' own definitions. Idioma "E"
// picks the Basque texts and any other value the Spanish ones.
std::shared_ptr<clsGesImportacion> GestorPrograma(const QString& idioma, const std::shared_ptr<Anfitrion>& anfitrion)
{
    auto g = std::make_shared<clsGesImportacion>();
    g->strIdioma = idioma;
    EXPECT_TRUE(g->booInicializar(QStringLiteral(PROGRAM_DB)));
    EXPECT_TRUE(g->booAgregarFormato(QStringLiteral("RETENCIONES"), QStringLiteral(PROGRAM_DB),
                                     QStringLiteral("IMPORTACION_FTO_RETENCIONES"),
                                     idioma == QLatin1String("E") ? QStringLiteral("Atxikipenak") : QStringLiteral("Retenciones"),
                                     false));
    g->strNotaPaso2 = idioma == QLatin1String("E") ? QStringLiteral("Ordezkatzeak ezin dira desegin.")
                                                   : QStringLiteral("La sustitución no se puede deshacer.");
    g->objAppImportacion = anfitrion;
    return g;
}

QString Registro1(const QString& nif, const QString& nombre)
{
    // The pieces add up to 100 positions: 1 + 9 + 40 + 11 + 39. leftJustified pads but does not
    // cut, so a longer name would push the later fields out of place.
    return QStringLiteral("1") + nif.leftJustified(9) + nombre.leftJustified(40) + QStringLiteral("48944123456") +
           QString(39, u' ');
}

QString Registro2(const QString& nifRetenedor, const QString& nif, const QString& nombre)
{
    // Also 100 positions: 1 + 9 + 9 + 40 + 2 + 13 + 13 + 13. The first NIF repeats that of the
    // type 1 record.
    return QStringLiteral("2") + nifRetenedor.leftJustified(9) + nif.leftJustified(9) + nombre.leftJustified(40) +
           QStringLiteral("48") + QStringLiteral("0000001250000") + QStringLiteral("0000000187500") + QString(13, u' ');
}

}  // namespace

TEST(Capturas, TheWizardStepByStepInBothLanguages)
{
    // Done before the first window is created, so that texts are measured and drawn in the mapped
    // fonts.
    forms::useInstalledScreenFonts();
    for (const QString& idioma : {QStringLiteral("C"), QStringLiteral("E")}) {
        rt::ScopedMsgBoxRecorder cajas;
        Asistente a;
        // Reports RETENEDOR as already present. That makes step 2 put its question, so its picture
        // shows the answers enabled.
        a.anfitrion->validar = [](const rt::CollectionPtr&, const QString& e, QString&, QString&, bool&, bool& existe,
                                  const rt::CollectionPtr&) {
            existe = e == QLatin1String("RETENEDOR");
            return true;
        };
        // Set before Abrir, which would otherwise make a manager from the fixture's definitions.
        a.gestor = GestorPrograma(idioma, a.anfitrion);
        // One record of type 1, two of type 2 and one whose first character belongs to no layout.
        // They give the counts below: 1/1/0/0, 2/2/0/0 and 1 under the others.
        F_IMPORTAR& frm = a.Abrir({Registro1(QStringLiteral("A48000001"), QStringLiteral("TALLERES URIBE SL")),
                                   Registro2(QStringLiteral("A48000001"), QStringLiteral("11111111H"),
                                             QStringLiteral("ETXEBERRIA GOIKOETXEA MIREN")),
                                   Registro2(QStringLiteral("A48000001"), QStringLiteral("22222222J"),
                                             QStringLiteral("PEÑA LÓPEZ JOSÉ")),
                                   QStringLiteral("9 REGISTRO DESCONOCIDO")});
        const bool eus = idioma == QLatin1String("E");
        EXPECT_EQ(frm.windowTitle(), eus ? QStringLiteral("Datuen inportazioa") : QStringLiteral("Importación de Datos"));
        Guardar(frm, QStringLiteral("F_IMPORTAR_paso0_") + idioma);
        frm.cmd_Click(1);
        ASSERT_EQ(frm.intPaso(), 1);
        EXPECT_EQ(a.Fila(0), QStringLiteral("1/1/0/0"));
        EXPECT_EQ(a.Fila(1), QStringLiteral("2/2/0/0"));
        EXPECT_EQ(a.Otros(), QStringLiteral("1"));
        EXPECT_EQ(a.Texto(QStringLiteral("lblEntidad"), 1), eus ? QStringLiteral("Hartzaileak") : QStringLiteral("Perceptores"));
        // The grid keeps the blanks that fill the 40-character field, hence the untrimmed
        // comparison.
        EXPECT_EQ(a.Grid(1)->textMatrix(1, 3), QStringLiteral("ETXEBERRIA GOIKOETXEA MIREN             "));
        // The accents are gone from the stored text while the Ñ stays, as in the host conversion:
        // LÓPEZ becomes LOPEZ.
        EXPECT_EQ(a.Grid(1)->textMatrix(2, 3).trimmed(), QStringLiteral("PEÑA LOPEZ JOSE"));
        // Narrow columns show the beginning of their heading.
        for (int i : {0, 1})
            EXPECT_EQ(a.Grid(i)->horizontalHeader()->defaultAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        Guardar(frm, QStringLiteral("F_IMPORTAR_paso1_") + idioma);
        frm.cmd_Click(1);
        ASSERT_EQ(frm.intPaso(), 2);
        EXPECT_TRUE(frm.booRegistrosExistentes());
        Guardar(frm, QStringLiteral("F_IMPORTAR_paso2_") + idioma);
        // Existing records make an answer compulsory; without this click the next one would leave
        // the window on step 2.
        frm.lblFrase_Click(2);
        frm.cmd_Click(1);
        ASSERT_EQ(frm.intPaso(), 3);
        Guardar(frm, QStringLiteral("F_IMPORTAR_paso3_") + idioma);
        EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join(u'|').toStdString();

        F_MOD_CAMPO campo;
        // The editor takes its language from the manager, so it must be handed over before the
        // window is shown.
        campo.objGestorImportacion = a.gestor;
        campo.show();
        EXPECT_EQ(DisenoTwips::buscar<QPushButton>(&campo, QStringLiteral("cmd"), 0)->text(),
                  eus ? QStringLiteral("&Onartu") : QStringLiteral("&Aceptar"));
        Guardar(campo, QStringLiteral("F_MOD_CAMPO_") + idioma);
    }
}

TEST(F_MOD_CAMPO, ABoxKeepsTheNumberItsTextBeginsWith)
{
    F_MOD_CAMPO campo;
    struct Caso {
        QString entrada, salida;
    };
    // Blanks are skipped even between digits, so "  7 5x" gives 75. The point is read as the
    // decimal mark and written back as a comma, and text with no number at its start gives 0.
    for (const Caso& caso : {Caso{"12abc", "12"}, Caso{"", "0"}, Caso{"  7 5x", "75"}, Caso{"2.5cm", "2,5"},
                             Caso{"x3", "0"}}) {
        campo.txt(1)->setText(caso.entrada);
        campo.txt_LostFocus(1);
        EXPECT_EQ(campo.txt(1)->text(), caso.salida) << caso.entrada.toStdString();
    }
    campo.txt(0)->setText(QStringLiteral("123"));
    // Gaining focus selects the whole content, so that typing replaces it.
    campo.txt_GotFocus(0);
    EXPECT_EQ(campo.txt(0)->selectedText(), QStringLiteral("123"));
}

TEST(Capturas, TheProgramDatabaseHoldsEveryTextOfTheWizardInBothLanguages)
{
    auto dtb = dao::Engine::instance().openDatabase(QStringLiteral(PROGRAM_DB), false, true);
    auto filas = rt::Collection::create();
    // The rows are keyed by CODIGO, which lets the loop look each message up by its code.
    ASSERT_TRUE(ZRG_BAS::booConsultaBaseDatos(dtb, filas, QStringLiteral("SELECT * FROM IMPORTACION_MENSAJES"), 0,
                                              QStringLiteral("CODIGO")));
    for (const QString& codigo : CodigosMensajes()) {
        // An absent code ends the test here, because the lines below need its row.
        ASSERT_TRUE(filas->contains(codigo)) << codigo.toStdString();
        const auto fila = filas->item(codigo).as<rt::Collection>();
        EXPECT_FALSE(fila->item(QStringLiteral("DES_CAS")).toString().trimmed().isEmpty()) << codigo.toStdString();
        EXPECT_FALSE(fila->item(QStringLiteral("DES_EUS")).toString().trimmed().isEmpty()) << codigo.toStdString();
    }
}
