// Every window of the filing library, in each language it follows, shows its texts whole
// in the fonts the program maps: one row of the table per window, how it is opened with
// its texts from the program database, and the window measured once it is up.
#include "DialogosPrueba.h"
#include "F_ARBOL_ERRORES.h"
#include "F_AVANCE.h"
#include "F_CARTAPAGO.h"
#include "F_IMPRESORA.h"
#include "F_MOSTRAR.h"
#include "RecordingPrinterDirectory.h"
#include "ScreenFonts.h"
#include "TextFit.h"
#include "clsArbolErrores.h"
#include "clsGesMSG.h"
#include "daoEngine.h"
#include "frmProgreso.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

using Medir = std::function<void(QWidget*)>;

// One window: its name and how it is opened in a language, the measure run on it when up.
struct Ventana {
    const char* strNombre;
    std::function<void(const QString&, const Medir&)> Abrir;
};

void PrintTo(const Ventana& v, std::ostream* os) { *os << v.strNombre; }

std::shared_ptr<clsGesMSG> mensajes(const QString& p_strIdioma)
{
    auto objMensajes = std::make_shared<clsGesMSG>();
    objMensajes->strTabla = "PRESENTACION_MENSAJES";
    objMensajes->strIdioma = p_strIdioma;
    EXPECT_TRUE(objMensajes->booCargar(dao::Engine::instance().openDatabase(PROGRAM_DB, false, true)));
    return objMensajes;
}

template <class Progreso>
void progreso(const QString& p_strIdioma, const Medir& p_Medir)
{
    const bool booCas = p_strIdioma == QLatin1String("C");
    Progreso frm;
    frm.strTitulo(booCas ? QStringLiteral("Presentación telemática") : QStringLiteral("Aurkezpen telematikoa"));
    frm.strCancelar(booCas ? QStringLiteral("&Cancelar") : QStringLiteral("&Utzi"));
    frm.strMensaje(booCas ? QStringLiteral("Generando el fichero de presentación")
                          : QStringLiteral("Aurkezpen-fitxategia sortzen"));
    frm.Show();
    QCoreApplication::processEvents();
    p_Medir(frm.ventana());
}

const Ventana VENTANAS[] = {
    {"F_ARBOL_ERRORES",
     [](const QString& idioma, const Medir& medir) {
         clsArbolErrores arbol;
         arbol.AgregarGrupo("J12345678 ZUBIRI ETXEBERRIA GOIKOETXEA", "K_1", "", true, "INFORMATIVO");
         arbol.booAgregarError("K_1", "Falta el dato", "NIF", "");
         bool booVisto = false;
         QTimer reloj;
         QObject::connect(&reloj, &QTimer::timeout, [&] {
             for (QWidget* w : QApplication::topLevelWidgets())
                 if (w->objectName() == "F_ARBOL_ERRORES" && w->isVisible() && !booVisto) {
                     booVisto = true;
                     QPointer<QWidget> ventana = w;
                     medir(w);
                     if (ventana && ventana->isVisible())
                         DialogosPrueba::control<QPushButton>(ventana, "cmd", 4)->click();
                 }
         });
         reloj.start(5);
         arbol.MostrarVentana(mensajes(idioma), true);
         EXPECT_TRUE(booVisto);
     }},
    {"F_AVANCE", progreso<F_AVANCE>},
    {"F_CARTAPAGO",
     [](const QString& idioma, const Medir& medir) {
         F_CARTAPAGO frm;
         frm.strIdioma = idioma;
         for (const auto& [descripcion, valor] : {std::pair{"Modelo", "110"}, {"NIF", "12345678Z"},
                                                 {"Nombre", "ZUBIRI ETXEBERRIA JON"}}) {
             auto linea = rt::Collection::create();
             linea->add(QString::fromUtf8(descripcion));
             linea->add(QString::fromUtf8(valor));
             frm.colMensajes->add(linea);
         }
         DialogosPrueba::mostrar(frm, medir);
     }},
    {"frmProgreso", progreso<KQ07_Filing::frmProgreso>},
    {"F_IMPRESORA",
     [](const QString& idioma, const Medir& medir) {
         F_IMPRESORA frm;
         frm.strIdioma = idioma;
         DialogosPrueba::mostrar(frm, medir);
     }},
    {"F_MOSTRAR",
     [](const QString&, const Medir& medir) {
         F_MOSTRAR frm;
         frm.strTitulo = QStringLiteral("Errores de la presentación");
         frm.AddMensaje(QStringLiteral("Declaración 1: NIF erróneo"));
         DialogosPrueba::mostrar(frm, medir);
     }},
};

class AjusteTextosPresentacion : public ::testing::TestWithParam<std::tuple<Ventana, const char*>> {
protected:
    DialogosPrueba::CarpetaWindows windows;
    printer::ScopedRecordingPrinters impresoras{{"Laser", "PDF"}};
    rt::ScopedMsgBoxRecorder cajas;
};

TEST_P(AjusteTextosPresentacion, CadaTextoSeVeEntero)
{
    forms::useInstalledScreenFonts();
    const auto& [ventana, idioma] = GetParam();
    bool booMedida = false;
    ventana.Abrir(QString::fromLatin1(idioma), [&](QWidget* w) {
        ASSERT_TRUE(w);
        booMedida = true;
        const auto cortados = forms::unfitTexts(w);
        EXPECT_TRUE(cortados.empty()) << forms::describe(cortados).toStdString();
        DialogosPrueba::capturar(w, QStringLiteral("%1_%2").arg(QString::fromLatin1(ventana.strNombre),
                                                                 QString::fromLatin1(idioma)));
    });
    EXPECT_TRUE(booMedida) << ventana.strNombre << " did not come up";
}

INSTANTIATE_TEST_SUITE_P(Ventanas, AjusteTextosPresentacion,
                         ::testing::Combine(::testing::ValuesIn(VENTANAS), ::testing::Values("C", "E")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).strNombre) + "_" + std::get<1>(info.param);
                         });

}  // namespace
