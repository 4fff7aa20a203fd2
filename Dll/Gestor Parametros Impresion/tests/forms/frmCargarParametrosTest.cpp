/*
 * Tests the parameter dialog against a temporary program folder, a recorded set of printers and
 * recorded message boxes, so no real printer or settings are touched. Three definitions (a file, a
 * printer and a plain text) are turned into rows of controls, and the tests then read geometry,
 * contents and tab order back from the widgets. Other cases follow the values into ~FicPar.ini on
 * accepting, check that cancelling leaves it alone, and run the dialog through the parameter
 * manager. In the tests shown, the definitions are set before booCrearControles is called.
 */
#include "Control.h"
#include "FormControls.h"
#include "RecordingPrinterDirectory.h"
#include "ScreenFonts.h"
#include "TextFit.h"
#include "TestApplication.h"
#include "clsGestorParametros.h"
#include "frmCargarParametros.h"
#include "rtCodePage.h"
#include "rtMsgBox.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Builds one definition as a collection of values keyed by column name. The INI section is fixed
// to "Parametros", so the expected files hold a single section.
rt::CollectionPtr Definicion(const QString& nombre, const QString& entrada, const QString& defecto,
                             const QString& control)
{
    auto fila = rt::Collection::create();
    fila->add(nombre, "NOMBRE");
    fila->add("Parametros", "SECCION_INI");
    fila->add(entrada, "ENTRADA_INI");
    fila->add(defecto, "VALOR_DEFECTO");
    fila->add(control, "TIPO_CONTROL_PANTALLA");
    return fila;
}

QString Leer(const QString& ruta)
{
    // A file that cannot be opened reads as an empty string, so a missing file shows up as a
    // failed comparison. Without the Text flag the \r\n line ends survive, and the expected texts
    // spell them out.
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? rt::fromCp1252(f.readAll()) : QString();
}

class CargarParametros : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The environment variable belongs to the whole process, so TearDown removes it again. It
        // has to be set before a form is constructed, because the form's INI path is expected
        // inside this folder.
        qputenv("KQ_PROGRAM_DIR", QFile::encodeName(dir.path()));
        impresoras = std::make_unique<printer::ScopedRecordingPrinters>(QStringList{"Laser", "PDF"});
        // The order of insertion gives the row numbers used below: 1 is the file, 2 the printer, 3
        // the language. The tests look controls up by these indices.
        definiciones->add(Definicion("F_DATOS", "FICHERODATOS", "/d.txt", "SFC"), "F_DATOS");
        definiciones->add(Definicion("IMPRESORA", "IMPRESORA", "", "PRI"), "IMPRESORA");
        definiciones->add(Definicion("IDIOMA", "IDIOMA", "C", "TXT"), "IDIOMA");
    }
    void TearDown() override
    {
        qunsetenv("KQ_PROGRAM_DIR");
        impresoras.reset();
    }
    // Converts pixels to twips so that measured widgets can be compared with the design figures.
    // The tolerance of 7 used with it is half a pixel: 3 * 325 + 700 = 1675 twips is 111.67
    // pixels, which rounds to 112, or 1680 twips.
    static int tw(int px) { return px * forms::TwipsPerPixel; }

    QTemporaryDir dir;
    rt::CollectionPtr definiciones = rt::Collection::create();
    rt::ScopedMsgBoxRecorder cajas;
    std::unique_ptr<printer::ScopedRecordingPrinters> impresoras;
};

TEST_F(CargarParametros, OneRowPerDefinitionWithTheWindowsGeometry)
{
    QFile ini(dir.filePath("~FicPar.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The printer is stored with spaces around it and in lower case, yet the list must end up on
    // "PDF". FICHERODATOS is left out so that its default comes into play.
    ini.write("[Parametros]\r\nIMPRESORA= pdf \r\nIDIOMA=E\r\n");
    ini.close();
    frmCargarParametros frm;
    EXPECT_EQ(frm.strFicheroINI(), dir.filePath("~FicPar.ini"));
    EXPECT_EQ(frm.windowTitle(), "Cargar Parámetros");
    frm.setBooValdef(true);
    frm.setColPlantillaForm(definiciones);
    ASSERT_TRUE(frm.booCrearControles());

    // Twips land on whole pixels of 15 twips.
    EXPECT_NEAR(tw(frm.width()), 11085, 7);
    EXPECT_NEAR(tw(frm.height()), 3 * 325 + 700, 7);
    EXPECT_NEAR(forms::Control(forms::findControl(&frm, "cmdAceptar")).top(), 3 * 325 + 700 - 1450, 7);
    EXPECT_NEAR(forms::Control(forms::findControl(&frm, "cmdCancelar")).top(), 3 * 325 + 700 - 1000, 7);
    // Index 0 holds the templates, which must stay hidden; the rows made from the definitions
    // start at 1.
    for (const char* plantilla : {"lblEntradaTexto", "txtEntradaParametro", "cboLista", "cmdEscogerFichero"})
        EXPECT_FALSE(forms::findControl(&frm, plantilla, 0).visible()) << plantilla;

    const auto etiqueta = forms::findControl(&frm, "lblEntradaTexto", 2);
    EXPECT_EQ(etiqueta.caption(), "IMPRESORA" + QString(" .").repeated(44) + " ");
    EXPECT_NEAR(etiqueta.top(), 200 + 325 + 10, 7);
    const auto datos = forms::findControl(&frm, "txtEntradaParametro", 1);
    EXPECT_NEAR(datos.top(), 200, 7);
    EXPECT_EQ(datos.left(), 3360);
    EXPECT_EQ(datos.tag(), "F_DATOS");
    EXPECT_EQ(datos.text(), "/d.txt");  // blank in the file: the default shown
    EXPECT_TRUE(forms::findControl(&frm, "cmdEscogerFichero", 1).visible());
    // The button for choosing a file belongs to the SFC row; the printer row must not show one.
    EXPECT_FALSE(forms::findControl(&frm, "cmdEscogerFichero", 2).visible());
    const auto lista = forms::findControl(&frm, "cboLista", 2);
    EXPECT_EQ(lista.text(), "PDF");
    EXPECT_EQ(static_cast<QComboBox*>(lista.widget())->count(), 2);
    EXPECT_EQ(forms::findControl(&frm, "txtEntradaParametro", 3).text(), "E");
    EXPECT_NEAR(forms::findControl(&frm, "txtEntradaParametro", 3).top(), 200 + 2 * 325, 7);

    // Tab order: each row's entry, then its button.
    EXPECT_EQ(datos.widget()->nextInFocusChain(), forms::findControl(&frm, "cmdEscogerFichero", 1).widget());
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(CargarParametros, EveryTextShowsWholeInTheMappedFonts)
{
    forms::useInstalledScreenFonts();
    frmCargarParametros frm;
    frm.setBooValdef(true);
    frm.setColPlantillaForm(definiciones);
    ASSERT_TRUE(frm.booCrearControles());
    frm.show();
    QCoreApplication::processEvents();
    // A parameter's name runs on into a leader of dots that its label cuts where it ends:
    // the name itself shows whole.
    auto cortados = forms::unfitTexts(&frm);
    // Drops the findings that are harmless: texts with a leader whose part before the first " . "
    // fits the room available. A name that is itself cut, or a text without a leader, stays in the
    // list and fails the test.
    std::erase_if(cortados, [&frm](const forms::UnfitText& t) {
        const int intLider = t.text.indexOf(QStringLiteral(" . "));
        return intLider > 0 && frm.fontMetrics().horizontalAdvance(t.text.left(intLider)) <= t.room;
    });
    EXPECT_TRUE(cortados.empty()) << forms::describe(cortados).toStdString();
    // Setting KQ_CAPTURAS to a folder also saves a picture of the window there; the checks do not
    // depend on it.
    if (const QString captura = qEnvironmentVariable("KQ_CAPTURAS"); !captura.isEmpty())
        frm.grab().save(QDir(captura).filePath("frmCargarParametros.png"));
}

TEST_F(CargarParametros, AcceptWritesTheSettingsFileAndCancelDoesNot)
{
    {
        frmCargarParametros frm;
        frm.setColPlantillaForm(definiciones);
        ASSERT_TRUE(frm.booCrearControles());
        EXPECT_EQ(forms::findControl(&frm, "cboLista", 2).text(), "Laser");  // nothing stored: the first printer
        // Replaces the file chooser with a fixed answer, so the click on row 1 completes without a
        // user.
        frm.EscogerFichero = [] { return QStringLiteral("/elegido/datos.txt"); };
        frm.cmdEscogerFichero_Click(1);
        forms::findControl(&frm, "txtEntradaParametro", 3).setText("E");
        frm.cmdAceptar_Click();
        EXPECT_TRUE(frm.booAceptar());
        EXPECT_EQ(frm.colValores()->count(), 3);
        // The accepted values are keyed by NOMBRE, whereas the file uses ENTRADA_INI: the same
        // path is F_DATOS here and FICHERODATOS in the text compared below.
        EXPECT_EQ(frm.colValores()->item("F_DATOS").toString(), "/elegido/datos.txt");
        EXPECT_EQ(frm.colValores()->item("IMPRESORA").toString(), "Laser");
    }
    EXPECT_EQ(Leer(dir.filePath("~FicPar.ini")),
              "[Parametros]\r\nFICHERODATOS=/elegido/datos.txt\r\nIMPRESORA=Laser\r\nIDIOMA=E\r\n");
    {
        frmCargarParametros frm;
        frm.setColPlantillaForm(definiciones);
        ASSERT_TRUE(frm.booCrearControles());
        // A second form picks up what the first one stored. Its language is then changed to "C"
        // and cancelled, so finding "E" in the file afterwards proves that nothing was written.
        EXPECT_EQ(forms::findControl(&frm, "txtEntradaParametro", 1).text(), "/elegido/datos.txt");
        forms::findControl(&frm, "txtEntradaParametro", 3).setText("C");
        frm.cmdCancelar_Click();
        EXPECT_FALSE(frm.booAceptar());
    }
    EXPECT_TRUE(Leer(dir.filePath("~FicPar.ini")).contains("IDIOMA=E"));

    // Without printers the list stays empty and stores "".
    impresoras.reset();
    impresoras = std::make_unique<printer::ScopedRecordingPrinters>(QStringList{});
    frmCargarParametros frm;
    frm.setColPlantillaForm(definiciones);
    ASSERT_TRUE(frm.booCrearControles());
    frm.cmdAceptar_Click();
    EXPECT_EQ(frm.colValores()->item("IMPRESORA").toString(), "");
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(CargarParametros, NoDefinitionsGiveAnEmptyWindow)
{
    frmCargarParametros frm;
    frm.setColPlantillaForm(rt::Collection::create());
    ASSERT_TRUE(frm.booCrearControles());
    EXPECT_NEAR(tw(frm.height()), 700, 7);
    // An empty collection is valid and leaves just the 700 twips of fixed height, but a null one
    // is an error: creation returns false and one message box is recorded.
    frm.setColPlantillaForm(nullptr);
    EXPECT_FALSE(frm.booCrearControles());
    EXPECT_EQ(cajas->titles(), QStringList{"booCrearControles"});
    EXPECT_EQ(cajas->calls()[0].buttons(), rt::vbOKCancel);
}

TEST_F(CargarParametros, TheManagerAsksThroughTheDialog)
{
    frmCargarParametros::instalar();
    clsGestorParametros gestor;
    // No definition table is needed to show that the dialog's file is the source.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* frm = qobject_cast<frmCargarParametros*>(w); frm && frm->isVisible())
                frm->cmdAceptar_Click();
        }
    });
    bool aceptado = false;
    EXPECT_TRUE(gestor.booCargar_FicParametros("", aceptado, false));
    EXPECT_TRUE(aceptado);
    EXPECT_EQ(gestor.strFicheroParametros(), dir.filePath("~FicPar.ini"));
    // Leaves an empty factory behind, so the dialog is not still registered for tests that run
    // later in the same process.
    IFrmCargarParametros::establecerFabrica({});
}

}  // namespace
