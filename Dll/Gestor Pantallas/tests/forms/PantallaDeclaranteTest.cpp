// The screen rows of the declarant entry window, as the program database delivers them.
#include "CajaTextoDoble.h"
#include "FormularioFicha.h"
#include "clsDefinicionPantalla.h"
#include "clsGestorPantallas.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsInterfazPantalla.h"
#include "clsgestorObjetos.h"
#include "rtMsgBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
const QString Pantalla = QStringLiteral("F_DECLARANTE");
const QString Declarante = QStringLiteral("DECLARANTE");

// The controls the declarant entry window holds.
class FormularioDeclarante : public QWidget {
public:
    FormularioDeclarante()
    {
        setObjectName(Pantalla);
        for (int i : {0, 1, 13, 14, 15, 16, 17, 18, 19})
            txt[i] = new CajaTextoDoble(this, "txt", i);
        chk = FormularioFicha::Nombrado(new QCheckBox(QStringLiteral("Gran Empresa_"), this), "chk", 0);
        for (int i : {0, 1, 2, 3, 4, 13, 14, 15, 16, 17, 18, 19, 20})
            lbl[i] = FormularioFicha::Nombrado(new QLabel(QStringLiteral("_"), this), "lbl", i);
        titulo = FormularioFicha::Nombrado(new QLabel(QStringLiteral("_"), this), "lblTitulo", 0);
        for (int i : {0, 1})
            cmd[i] = FormularioFicha::Nombrado(new QPushButton(QStringLiteral("_"), this), "cmd", i);
    }
    CajaTextoDoble* txt[20] = {};
    QCheckBox* chk;
    QLabel* lbl[21] = {};
    QLabel* titulo;
    QPushButton* cmd[2];
};

class PantallaDeclarante : public ::testing::Test {
protected:
    void SetUp() override
    {
        almacen = std::make_shared<clsInterfazAlmacDAO36>();
        ASSERT_TRUE(almacen->booConectar(QStringLiteral(PROGRAM_DB), false, true));
        auto gestor = std::make_shared<clsgestorObjetos>();
        ASSERT_TRUE(gestor->booCargarGestorObjetos(almacen->Dtb(), QStringLiteral("OBJETOS")));
        objetos = gestor;
        ASSERT_TRUE(pantallas.booCargarGestorPantallas(almacen));
        EXPECT_TRUE(cajas->calls().empty());
    }
    rt::CollectionPtr Datos()
    {
        auto registro = rt::Collection::create();
        objetos->booCrearObjeto(Declarante, registro);
        auto datos = rt::Collection::create();
        datos->add(registro, Declarante);
        return datos;
    }

    rt::ScopedMsgBoxRecorder cajas;
    std::shared_ptr<clsInterfazAlmacDAO36> almacen;
    std::shared_ptr<const clsgestorObjetos> objetos;
    clsGestorPantallas pantallas;
    FormularioDeclarante form;
};
}  // namespace

TEST_F(PantallaDeclarante, CaptionsInSpanishAndBasque)
{
    auto definicion = pantallas.Definiciones->item(Pantalla).as<clsDefinicionPantalla>();
    ASSERT_TRUE(definicion);
    EXPECT_TRUE(definicion->booInicializarPantalla(&form, QStringLiteral("C"), false));
    EXPECT_EQ(form.windowTitle(), "Declarante");
    EXPECT_EQ(form.lbl[0]->text(), "NIF");
    EXPECT_EQ(form.chk->text(), "Gran Empresa");
    EXPECT_EQ(form.cmd[0]->text(), "&Aceptar");
    EXPECT_TRUE(definicion->booInicializarPantalla(&form, QStringLiteral("E"), false));
    EXPECT_EQ(form.titulo->text(), "Aitortzailearen datuak");
    EXPECT_EQ(form.lbl[13]->text(), "Atala");
    EXPECT_EQ(form.cmd[1]->text(), "&Utzi");
    for (QLabel* etiqueta : form.findChildren<QLabel*>())
        EXPECT_FALSE(etiqueta->text().endsWith(QLatin1Char('_'))) << etiqueta->objectName().toStdString();
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(PantallaDeclarante, ADeclarantGoesToTheScreenAndComesBackUnchanged)
{
    pantallas.InicializarInterfaz(&form, objetos, Pantalla, QStringLiteral("C"));
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_EQ(form.txt[0]->m_lngMaxLength, 9);
    EXPECT_TRUE(form.txt[0]->m_booMayusculas);
    EXPECT_EQ(form.txt[1]->m_lngMaxLength, 60);
    EXPECT_EQ(form.txt[16]->m_strFormato, "CODIGO");

    auto datos = Datos();
    const auto registro = datos->item(Declarante).as<rt::Collection>();
    const std::pair<const char*, const char*> valores[] = {
        {"NIF", "A01234567"},      {"NOMBRE", "ARABAKO ERAKUNDEA S.A."}, {"GRAN_EMPRESA", "S"},
        {"ACT_CLA", "1"},          {"ACT_EPI", "8612"},                  {"ACT_PRAL", "ALQUILER DE LOCALES"},
        {"ENTIDAD", "2095"},       {"SUCURSAL", "0611"},                 {"DC", "03"},
        {"CUENTA", "0123456789"}};
    for (const auto& [propiedad, valor] : valores)
        objetos->AsignarValor(Declarante, QString::fromUtf8(propiedad), QString::fromUtf8(valor), registro);
    ASSERT_TRUE(pantallas.Interfaces->item(Pantalla).as<clsInterfazPantalla>()->booMEM_PAN(&form, datos, objetos,
                                                                                          QStringLiteral("C")));
    EXPECT_EQ(form.txt[17]->text(), "0611");
    EXPECT_TRUE(form.chk->isChecked());

    auto leidos = Datos();
    ASSERT_TRUE(pantallas.Interfaces->item(Pantalla).as<clsInterfazPantalla>()->booPAN_MEM(&form, leidos, objetos,
                                                                                          QStringLiteral("C")));
    const auto leido = leidos->item(Declarante).as<rt::Collection>();
    ASSERT_EQ(leido->count(), registro->count());
    for (int i = 1; i <= registro->count(); ++i)
        EXPECT_EQ(leido->item(registro->keyAt(i)), registro->item(i)) << registro->keyAt(i).toStdString();
    EXPECT_TRUE(cajas->calls().empty());
}
