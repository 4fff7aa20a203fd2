// The windows of the print library, in each language their texts come in, show every
// caption whole in the fonts the program maps: one row of the table per window, opened
// over a small file of pages with the program database's texts.
#include "F_FTP_Ventana.h"
#include "F_LISTA_PAGINAS.h"
#include "F_OPCIMP.h"
#include "F_PREVIEW.h"
#include "PaginasPrueba.h"
#include "RecordingPrinterDirectory.h"
#include "ScreenFonts.h"
#include "TextFit.h"
#include "rtMsgBox.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The measure of a shown window, and the grab to look at.
void medir(QWidget* p_Ventana, const QString& p_strNombre)
{
    QCoreApplication::processEvents();
    const auto cortados = forms::unfitTexts(p_Ventana);
    EXPECT_TRUE(cortados.empty()) << forms::describe(cortados).toStdString();
    if (const QString captura = qEnvironmentVariable("KQ_CAPTURAS"); !captura.isEmpty())
        p_Ventana->grab().save(QDir(captura).filePath(p_strNombre + QStringLiteral(".png")));
}

struct Entorno {
    explicit Entorno(const QString& p_strIdioma) : motor(p_strIdioma) {}
    rt::ScopedMsgBoxRecorder cajas;
    printer::ScopedRecordingPrinters impresoras{{"Laser"}};
    MotorPrueba motor;
    PaginasPrueba fichero;
};

struct Ventana {
    const char* strNombre;
    std::function<void(Entorno&, const QString&)> Medir;
};

void PrintTo(const Ventana& v, std::ostream* os) { *os << v.strNombre; }

const Ventana VENTANAS[] = {
    {"F_PREVIEW",
     [](Entorno& e, const QString& nombre) {
         const QString ruta = e.fichero.escribir(2);
         for (int intModo : {0, 1, 2}) {
             F_PREVIEW::F_PREVIEW v;
             v.setStrImpresora("Laser");
             v.setStrReferencia("REF1");
             v.setBooMostrarEjemplarNoValido(true);
             v.setObjPI(&e.motor.pi);
             v.setStrFichero(ruta);
             v.setLngTipoPreview(intModo);
             v.Show();
             medir(&v, QStringLiteral("%1_%2").arg(nombre).arg(intModo));
             v.close();
         }
     }},
    {"F_OPCIMP",
     [](Entorno& e, const QString& nombre) {
         F_OPCIMP frm;
         frm.objGestorMensajes = e.motor.pi.objGesMensajes();
         frm.lngPaginaMin = 1;
         frm.lngPaginaMax = 10;
         frm.lngPaginaActual = 3;
         frm.Form_Load();
         frm.show();
         medir(&frm, nombre);
     }},
    {"F_LISTA_PAGINAS",
     [](Entorno& e, const QString& nombre) {
         for (bool booSeleccion : {false, true}) {
             F_LISTA_PAGINAS frm;
             rt::CollectionPtr doc;
             frm.objGesMensajes = e.motor.pi.objGesMensajes();
             frm.colPaginas = B_FUN_IMAGEN::colCargarIndicePaginas(e.fichero.escribir(3), doc);
             frm.booModoSeleccion = booSeleccion;
             frm.Form_Load();
             frm.show();
             medir(&frm, nombre + (booSeleccion ? QStringLiteral("_seleccion") : QString()));
         }
     }},
    {"F_FTP",
     [](Entorno&, const QString& nombre) {
         F_FTP_Ventana tira;
         tira.Mostrar();
         tira.MostrarMensaje("Recuperando \\DA07\\V0100 ...");
         medir(&tira, nombre);
         tira.Descargar();
     }},
};

class AjusteTextosImpresion : public ::testing::TestWithParam<std::tuple<Ventana, const char*>> {};

TEST_P(AjusteTextosImpresion, CadaTextoSeVeEntero)
{
    forms::useInstalledScreenFonts();
    const auto& [ventana, idioma] = GetParam();
    Entorno entorno(QString::fromLatin1(idioma));
    ventana.Medir(entorno, QStringLiteral("%1_%2").arg(QString::fromLatin1(ventana.strNombre), QString::fromLatin1(idioma)));
}

INSTANTIATE_TEST_SUITE_P(Ventanas, AjusteTextosImpresion,
                         ::testing::Combine(::testing::ValuesIn(VENTANAS), ::testing::Values("C", "E")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).strNombre) + "_" + std::get<1>(info.param);
                         });

}  // namespace
