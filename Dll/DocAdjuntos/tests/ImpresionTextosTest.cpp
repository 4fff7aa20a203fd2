// The wrapping of a document's long texts, the annex sheet count and the print options
// request, without a print processor.
#include "IOpcionesImpresion.h"
#include "PRINCIPAL.h"
#include "rtCollection.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using namespace PRINCIPAL;

// Gives the lines of the wrapped text in order, each converted to a string, so a test can compare
// the whole list and an empty line still counts as an entry.
QStringList Lineas(const QString& strTexto, std::int32_t lngAncho)
{
    auto col = rt::Collection::create();
    TextoAColeccion(col, strTexto, lngAncho);
    QStringList lineas;
    for (const rt::Variant& item : *col)
        lineas << rt::CStr(item);
    return lineas;
}

TEST(TextoAColeccion, WrapsAtTheLastBlankAtLineBreaksOrHardAtTheWidth)
{
    struct Caso {
        const char* texto;
        int ancho;
        QStringList lineas;
    };
    // In the first case the ten characters that fit are "El plazo v". The last blank among them is
    // the ninth character, so the line breaks after it, keeps it, and "VENCE HOY" goes to the next
    // line. With a width of 1 a blank takes a line of its own.
    const Caso casos[] = {
        {"El plazo vence hoy", 10, {"EL PLAZO ", "VENCE HOY"}},
        {"Uno\r\nDos", 10, {"UNO", "DOS"}},
        {"ABCDEFGHIJKLMNO", 10, {"ABCDEFGHIJ", "KLMNO"}},
        // A last line that fills the width leaves the appended line break for one more.
        {"ABCDEFGHIJ", 10, {"ABCDEFGHIJ", ""}},
        // An empty paragraph takes a line of its own.
        {"Uno\r\n\r\nDos", 10, {"UNO", "", "DOS"}},
        {"corto", 10, {"CORTO"}},
        {"a b", 1, {"A", " ", "B", ""}},
        // Letters to plain capitals; marks the host set lacks become blanks, keeping the length.
        {"Año <ç> \"é\" *", 20, {"AÑO (C)  E   "}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Lineas(QString::fromUtf8(c.texto), c.ancho), c.lineas) << c.texto;
}

TEST(TextoAColeccion, AWidthBelowOneGivesNoLinesAndABox)
{
    // A width of zero could never use up the text, so the call has to end with a box and an empty
    // collection.
    rt::ScopedMsgBoxRecorder cajas;
    EXPECT_TRUE(Lineas("texto", 0).isEmpty());
    EXPECT_EQ(cajas->titles(), QStringList({"Texto a colección"}));
}

TEST(CalcularNumHojas, CountsTheSheetsStartedByTheLines)
{
    rt::ScopedMsgBoxRecorder cajas;
    // Each row holds the lines, the lines per sheet and the expected sheets. 50 lines at 50 per
    // sheet fill one sheet and the 51st starts a second. A negative count gives none, and zero
    // lines with zero per sheet is no error.
    const std::int16_t casos[][3] = {{0, 50, 0}, {-3, 50, 0}, {1, 50, 1}, {50, 50, 1}, {51, 50, 2}, {100, 50, 2},
                                     {0, 0, 0}};
    for (const auto& c : casos) {
        // Starts at -1 so that an expected 0 proves the result was written.
        std::int16_t intHojas = -1;
        CalcularNumHojas(c[0], c[1], intHojas);
        EXPECT_EQ(intHojas, c[2]) << c[0] << "/" << c[1];
    }
    EXPECT_TRUE(cajas->calls().empty());
    std::int16_t intHojas = -1;
    // Lines to place but no room on a sheet: the result is still set to 0, and a box reports it.
    CalcularNumHojas(5, 0, intHojas);
    EXPECT_EQ(intHojas, 0);
    EXPECT_EQ(cajas->titles(), QStringList({"Calcular nº Hojas"}));
}

// A print options dialog that records what it is told and answers from its settings.
class OpcionesGrabador : public IOpcionesImpresion {
public:
    // Holds the test's list by reference, because the destructor adds its entry after the caller
    // has dropped the dialog. The list must outlive the dialog.
    explicit OpcionesGrabador(QStringList& p_llamadas, bool p_booAceptar) : llamadas(p_llamadas), booAceptar(p_booAceptar) {}
    ~OpcionesGrabador() override { llamadas << "liberado"; }
    void setStrIdioma(const QString& p_strIdioma) override { llamadas << "strIdioma=" + p_strIdioma; }
    void setBooAdministracion(bool p_boo) override { llamadas << QStringLiteral("booAdministracion=%1").arg(p_boo); }
    void MostrarModal() override { llamadas << "MostrarModal"; }
    bool booAceptarPulsado() const override { return booAceptar; }
    QString strValorParametro(const QString& p_strClave) const override
    {
        llamadas << p_strClave;
        // A key outside these four gives an empty string.
        return QHash<QString, QString>{{"LOC", "Bilbao"}, {"FEC", "15/10/2008"}, {"IMP", "PDF"}, {"INT", "3"}}
            .value(p_strClave);
    }
    QStringList& llamadas;
    bool booAceptar;
};

class RecuperarDatosImpresion : public ::testing::Test {
protected:
    // The factory captures the fixture, so it must not survive the test. The test without a dialog
    // also depends on finding none set.
    void TearDown() override { gCrearOpcionesImpresion = nullptr; }
    void Dialogo(bool booAceptar)
    {
        gCrearOpcionesImpresion = [this, booAceptar] { return std::make_unique<OpcionesGrabador>(llamadas, booAceptar); };
    }
    QStringList llamadas;
    QString strLocalidad, strFecha, strImpresora;
    std::int16_t intCopias = -1;
    rt::ScopedMsgBoxRecorder cajas;
};

TEST_F(RecuperarDatosImpresion, AnAcceptedDialogGivesPlaceDatePrinterAndCopies)
{
    Dialogo(true);
    ASSERT_TRUE(booRecuperarDatosImpresion("E", strLocalidad, strFecha, strImpresora, intCopias));
    // The language and the administration flag are set before the dialog is shown, the values are
    // read only after it was accepted, and the dialog is released before the call returns.
    EXPECT_EQ(llamadas, QStringList({"strIdioma=E", "booAdministracion=0", "MostrarModal", "LOC", "FEC", "IMP", "INT",
                                     "liberado"}));
    EXPECT_EQ(strLocalidad, "Bilbao");
    EXPECT_EQ(strFecha, "15/10/2008");
    EXPECT_EQ(strImpresora, "PDF");
    EXPECT_EQ(intCopias, 3);
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(RecuperarDatosImpresion, ACancelledDialogGivesNothing)
{
    Dialogo(false);
    EXPECT_FALSE(booRecuperarDatosImpresion("C", strLocalidad, strFecha, strImpresora, intCopias));
    // After a cancel no value is asked for, so the copies keep their starting -1.
    EXPECT_EQ(llamadas, QStringList({"strIdioma=C", "booAdministracion=0", "MostrarModal", "liberado"}));
    EXPECT_EQ(intCopias, -1);
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(RecuperarDatosImpresion, WithoutADialogTheBoxTellsAndNothingPrints)
{
    // No factory was set here, so the request fails with a box and not with a crash.
    EXPECT_FALSE(booRecuperarDatosImpresion("C", strLocalidad, strFecha, strImpresora, intCopias));
    EXPECT_EQ(cajas->titles(), QStringList({"Recuperar Datos impresión"}));
}

}  // namespace
