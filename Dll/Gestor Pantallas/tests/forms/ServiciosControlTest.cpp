#include "F_INICIO.h"
#include "FormularioFicha.h"
#include "PantallasFixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {
const QString Pantalla = QStringLiteral("F_FICHA");
const QString Objeto = QStringLiteral("FICHA");

class ServiciosControl : public Pantallas::Fixture {
protected:
    void SetUp() override
    {
        Cargar();
        ASSERT_TRUE(cargado);
    }
    FormularioFicha form;
};
}  // namespace

TEST_F(ServiciosControl, EnablingAndDisablingABoundControl)
{
    pantallas.DesHabilitar(Objeto, QStringLiteral("NOMBRE"), &form, Pantalla);
    EXPECT_FALSE(form.nombre->isEnabled());
    EXPECT_FALSE(form.nombre->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(form.nombre->m_lngBackColor, 12648447);
    pantallas.Habilitar(Objeto, QStringLiteral("NOMBRE"), &form, Pantalla);
    EXPECT_TRUE(form.nombre->isEnabled());
    EXPECT_TRUE(form.nombre->focusPolicy() & Qt::TabFocus);

    pantallas.DesHabilitar(Objeto, QStringLiteral("empleados"), &form, Pantalla);  // a standard box has no colour
    EXPECT_FALSE(form.empleados->isEnabled());
    EXPECT_FALSE(form.empleados->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(cajas->calls().empty());

    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 60000));
    pantallas.Enfocar(Objeto, QStringLiteral("CODIGO"), &form, Pantalla);
    EXPECT_TRUE(form.codigo->hasFocus());
}

TEST_F(ServiciosControl, SendingAndEmptyingByTheControlsClass)
{
    pantallas.EnviarValor(Objeto, QStringLiteral("NOMBRE"), QStringLiteral(" Lur "), &form, Pantalla);
    EXPECT_EQ(form.nombre->text(), "Lur");
    pantallas.EnviarValor(Objeto, QStringLiteral("EMPLEADOS"), std::int32_t{12}, &form, Pantalla);
    EXPECT_EQ(form.empleados->text(), "12");
    pantallas.Vaciar(Objeto, QStringLiteral("EMPLEADOS"), &form, Pantalla);
    EXPECT_EQ(form.empleados->text(), "");
    form.activa->setChecked(true);
    pantallas.Vaciar(Objeto, QStringLiteral("ACTIVA"), &form, Pantalla);
    EXPECT_TRUE(form.activa->isChecked());
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(ServiciosControl, FindingTheControlOfAProperty)
{
    forms::Control control;
    EXPECT_TRUE(pantallas.booObtenerReferenciaControl(&form, QStringLiteral("f_ficha"), QStringLiteral(" ficha"),
                                                      QStringLiteral("media"), control));
    EXPECT_EQ(control.object(), form.media);
    EXPECT_FALSE(pantallas.booObtenerReferenciaControl(&form, Pantalla, Objeto, QStringLiteral("OTRA"), control));
    EXPECT_TRUE(control.isNull());
    EXPECT_EQ(cajas->titles(), QStringList{QStringLiteral("Obtener Control")});
    cajas->clear();
    pantallas.Habilitar(Objeto, QStringLiteral("OTRA"), &form, Pantalla);
    EXPECT_EQ(cajas->titles(), QStringList{QStringLiteral("Obtener Control")});
}

TEST(F_INICIO, ShowsItsTextsWhenItLoads)
{
    clsGestorPantallas pantallas;
    std::unique_ptr<F_INICIO> inicio;
    pantallas.ObtenerPantallaInicio(inicio);
    ASSERT_TRUE(inicio);
    EXPECT_FALSE(inicio->isVisible());
    EXPECT_EQ(inicio->size(), QSize(288, 371));  // 4320 by 5565 twips
    EXPECT_TRUE(inicio->windowFlags() & Qt::Tool);
    auto etiqueta = [&](const char* nombre) { return inicio->findChild<QLabel*>(QLatin1String(nombre))->text(); };
    EXPECT_EQ(etiqueta("lblMensaje"), "Mensaje ...");

    inicio->strAplicacion = QStringLiteral("Declaración y Liquidación\nModelos 110 - 111");
    inicio->strEjercicio = QStringLiteral("2008");
    inicio->Show();
    EXPECT_TRUE(inicio->isVisible());
    EXPECT_EQ(etiqueta("lblCaption"), "Orvanda");
    EXPECT_EQ(etiqueta("lblAplicacion"), "Declaración y Liquidación\nModelos 110 - 111");
    EXPECT_EQ(etiqueta("lblEjercicio"), "2008");
    EXPECT_EQ(etiqueta("lblMensaje"), "Iniciando Aplicación ...");
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(inicio->pos(), QPoint((pantalla.width() - 288) / 2, (pantalla.height() - 371) / 2));

    inicio->strEjercicio = QStringLiteral("2009");
    inicio->strMensaje(QStringLiteral("Abriendo base de datos de lectura"));
    EXPECT_EQ(etiqueta("lblMensaje"), "Abriendo base de datos de lectura ...");
    EXPECT_EQ(etiqueta("lblEjercicio"), "2008");
    inicio->strMensaje(QString());
    EXPECT_EQ(etiqueta("lblMensaje"), " ...");
    EXPECT_TRUE(inicio->Descargar().isEmpty());
    EXPECT_FALSE(inicio->isVisible());
}
