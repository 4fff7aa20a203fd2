#include "DialogosPrueba.h"
#include "F_CARTAPAGO.h"
#include "rtMsgBox.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using DialogosPrueba::control;
using DialogosPrueba::mostrar;

namespace {

rt::CollectionPtr lineas(const QStringList& p_Valores)
{
    auto col = rt::Collection::create();
    for (const QString& valor : p_Valores) {
        auto linea = rt::Collection::create();
        linea->add(QStringLiteral("Desc ") + valor);
        linea->add(valor);
        col->add(linea);
    }
    return col;
}

int alto(QWidget* w) { return DisenoTwips::geometria(w).height(); }
int arriba(QWidget* w) { return DisenoTwips::geometria(w).top(); }

struct Caso {
    int lineas;
    int paso;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.lineas << " lines"; }

class PaymentLetterLines : public ::testing::TestWithParam<Caso> {};

TEST_P(PaymentLetterLines, StackAndGrowTheWindow)
{
    rt::ScopedMsgBoxRecorder cajas;
    F_CARTAPAGO frm;
    QStringList valores;
    for (int i = 1; i <= GetParam().lineas; ++i)
        valores << QString::number(i);
    frm.colMensajes = lineas(valores);
    mostrar(frm, [&](QWidget* w) {
        const int paso = GetParam().paso;
        EXPECT_EQ(alto(w), 2535 + paso);
        EXPECT_EQ(alto(control<QWidget>(w, "Fra", 0)), 495 + paso);
        EXPECT_EQ(arriba(control<QWidget>(w, "Fra", 1)), 630 + paso);
        for (int k = 0; k < GetParam().lineas; ++k) {
            auto* descripcion = control<QLabel>(w, "LblDescripcion", k);
            ASSERT_NE(descripcion, nullptr);
            EXPECT_EQ(arriba(descripcion), 225 + 245 * k);
            EXPECT_EQ(descripcion->text(), "Desc " + QString::number(k + 1));
            EXPECT_EQ(control<QLabel>(w, "LblIdentificativo", k)->text(), QString::number(k + 1));
        }
        EXPECT_EQ(control<QLabel>(w, "LblDescripcion", std::max(1, GetParam().lineas)), nullptr);
        if (GetParam().lineas == 0)
            EXPECT_EQ(control<QLabel>(w, "LblDescripcion", 0)->text(), "Modelo_");
        frm.cmd_Click(1);
    });
    EXPECT_EQ(frm.intBoton(), 1);
    EXPECT_TRUE(cajas->calls().empty());
}

INSTANTIATE_TEST_SUITE_P(F_CARTAPAGO, PaymentLetterLines,
                         ::testing::Values(Caso{1, 0}, Caso{3, 490}, Caso{0, -245}));

TEST(PaymentLetterWarning, AWrappedValuePushesOnlyTheValuesBelow)
{
    F_CARTAPAGO frm;
    frm.colMensajes = lineas({QString("xxxxxxxxx ").repeated(30), "b"});
    mostrar(frm, [&](QWidget* w) {
        auto* primero = control<QLabel>(w, "LblIdentificativo", 0);
        auto* segundo = control<QLabel>(w, "LblIdentificativo", 1);
        EXPECT_GT(alto(primero), 195);
        EXPECT_EQ(arriba(segundo), arriba(primero) + alto(primero) + 50);
        EXPECT_EQ(arriba(control<QLabel>(w, "LblDescripcion", 1)), 225 + 245);
        frm.cmd_Click(2);
    });
    EXPECT_EQ(frm.intBoton(), 2);
}

TEST(PaymentLetterWarning, ButtonsGiveTheirIndexAndYesToAllCanBeHidden)
{
    F_CARTAPAGO frm;
    EXPECT_EQ(frm.intBoton(), 0);
    frm.strIdioma = "C";
    frm.booSiUnica = true;
    mostrar(frm, [&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Orvanda");
        EXPECT_FALSE(control<QPushButton>(w, "cmd", 2)->isVisibleTo(w));
        EXPECT_EQ(control<QPushButton>(w, "cmd", 0)->text(), "&SI");
        EXPECT_EQ(control<QLabel>(w, "Lbl", 2)->text(), QString::fromUtf8("¿Desea Continuar?"));
        frm.cmd_Click(1);
    });
    EXPECT_EQ(frm.intBoton(), 1);
    frm.strIdioma = "";
    frm.booSiUnica = false;
    mostrar(frm, [&](QWidget* w) {
        EXPECT_TRUE(control<QPushButton>(w, "cmd", 2)->isVisibleTo(w));
        EXPECT_EQ(control<QPushButton>(w, "cmd", 2)->text(), "&Danak Baiezkoa");
        frm.cmd_Click(0);
    });
    EXPECT_EQ(frm.intBoton(), 0);
}

}  // namespace
