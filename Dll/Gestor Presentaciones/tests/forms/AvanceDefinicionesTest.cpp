// The progress window with cancel dressed from the program database's filing messages
// while an error tree removes its empty groups under it.
#include "clsArbolErrores.h"
#include "clsGesMSG.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct Textos {
    QString titulo, mensaje, cancelar;
};

class AvanceDefiniciones : public ::testing::TestWithParam<std::pair<const char*, Textos>> {};

TEST_P(AvanceDefiniciones, ShowsTheTextsOfTheLanguageWhileEmptyGroupsGo)
{
    rt::ScopedMsgBoxRecorder boxes;
    auto mensajes = std::make_shared<clsGesMSG>();
    mensajes->strTabla = "PRESENTACION_MENSAJES";
    mensajes->strIdioma = GetParam().first;
    ASSERT_TRUE(mensajes->booCargar(dao::Engine::instance().openDatabase(PROGRAM_DB, false, true)));

    clsArbolErrores arbol;
    arbol.AgregarGrupo("11111111H Arrieta", "K_1", "", true, "INFORMATIVO");
    arbol.AgregarGrupo("Datos", "K_2", "K_1", true, "GRUPO");
    arbol.AgregarGrupo("J12345678 Urkiola", "K_3", "", true, "INFORMATIVO");
    arbol.booAgregarError("K_3", "Falta el NIF", "NIF", "");

    // The texts of the progress window as the last event processing saw them.
    Textos visto;
    int vistas = 0;
    QTimer espia;
    espia.setInterval(0);
    QObject::connect(&espia, &QTimer::timeout, [&] {
        for (QWidget* ventana : QApplication::topLevelWidgets()) {
            if (ventana->objectName() == "F_AVANCE" && ventana->isVisible()) {
                visto = {ventana->findChild<QLabel*>("lblTitulo")->text(),
                         ventana->findChild<QLabel*>("lblMensaje")->text(),
                         ventana->findChild<QPushButton*>("cmdCancelar")->text()};
                ++vistas;
            }
        }
    });
    espia.start();
    arbol.EliminarNodosVacios(mensajes);
    espia.stop();

    EXPECT_EQ(arbol.colErrores->count(), 1);
    EXPECT_EQ(arbol.colErrores->keyAt(1), "K_3");
    EXPECT_GT(vistas, 0);
    EXPECT_EQ(visto.titulo, GetParam().second.titulo);
    EXPECT_EQ(visto.mensaje, GetParam().second.mensaje);
    EXPECT_EQ(visto.cancelar, GetParam().second.cancelar);
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
    for (QWidget* ventana : QApplication::topLevelWidgets())
        EXPECT_NE(ventana->objectName(), "F_AVANCE");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, AvanceDefiniciones,
    ::testing::Values(std::pair<const char*, Textos>{"C", {"Generando el informe de errores", "Espere, por favor...",
                                                           "&Cancelar"}},
                      std::pair<const char*, Textos>{"E", {"Akatsen txostena sortzen", "Itxaron, mesedez...", "&Utzi"}}));

}  // namespace
