#include "FormularioFicha.h"
#include "PantallasFixture.h"
#include "clsDefinicionPantalla.h"
#include "clsInterfazPantalla.h"
#include "rtConvert.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
const QString Pantalla = QStringLiteral("F_FICHA");

class Transferencia : public Pantallas::Fixture {
protected:
    void SetUp() override
    {
        Cargar();
        ASSERT_TRUE(cargado);
        interfaz = pantallas.Interfaces->item(Pantalla).as<clsInterfazPantalla>();
    }
    void Asignar(const rt::CollectionPtr& p_Datos, const char* p_strPropiedad, const rt::Variant& p_Valor)
    {
        objetos->AsignarValor(QStringLiteral("FICHA"), QString::fromUtf8(p_strPropiedad), p_Valor, Ficha(p_Datos));
    }
    static rt::Variant Valor(const rt::CollectionPtr& p_Datos, const char* p_strPropiedad)
    {
        return Ficha(p_Datos)->item(QString::fromUtf8(p_strPropiedad));
    }
    // A record with a value in every property.
    rt::CollectionPtr Lleno()
    {
        auto datos = Datos();
        Asignar(datos, "NOMBRE", QStringLiteral("LUR S.A."));
        Asignar(datos, "CODIGO", QStringLiteral("7"));
        Asignar(datos, "EMPLEADOS", std::int32_t{1250});
        Asignar(datos, "IMPORTE", rt::CCur(QStringLiteral("1234567,8")));
        Asignar(datos, "ACTIVA", QStringLiteral("S"));
        Asignar(datos, "TIPO", std::int32_t{7});
        Asignar(datos, "MEDIA", std::int32_t{-3});
        Asignar(datos, "SOCIA", true);
        return datos;
    }
    static rt::CollectionPtr Copia(const rt::CollectionPtr& p_Datos)
    {
        auto registro = rt::Collection::create();
        const auto& origen = *Ficha(p_Datos);
        for (int i = 1; i <= origen.count(); ++i)
            registro->add(origen.item(i), origen.keyAt(i));
        auto datos = rt::Collection::create();
        datos->add(registro, QStringLiteral("FICHA"));
        return datos;
    }

    std::shared_ptr<clsInterfazPantalla> interfaz;
    FormularioFicha form;
};
}  // namespace

TEST_F(Transferencia, CaptionsInEitherLanguage)
{
    auto definicion = pantallas.Definiciones->item(Pantalla).as<clsDefinicionPantalla>();
    EXPECT_TRUE(definicion->booInicializarPantalla(&form, QStringLiteral("C"), false));
    EXPECT_EQ(form.windowTitle(), "Ficha");
    EXPECT_EQ(form.lbl[0]->text(), "Nombre");
    EXPECT_EQ(form.lbl[1]->text(), "Código");  // kind "label" in lower case still takes the caption
    EXPECT_EQ(form.activa->text(), "Activa");
    EXPECT_EQ(form.aceptar->text(), "&Aceptar");
    EXPECT_EQ(form.nombre->text(), "");  // a text box takes no caption

    EXPECT_TRUE(definicion->booInicializarPantalla(&form, QStringLiteral("E"), false));
    EXPECT_EQ(form.windowTitle(), "Fitxa");
    EXPECT_EQ(form.lbl[0]->text(), "Izena");
    EXPECT_EQ(form.lbl[1]->text(), "");  // no fallback to Spanish
    EXPECT_EQ(form.aceptar->text(), "&Onartu");

    EXPECT_TRUE(definicion->booInicializarPantalla(&form, QStringLiteral("e"), false));
    EXPECT_EQ(form.lbl[0]->text(), "Nombre");
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(Transferencia, CaptionsOfAMissingControlAreSkipped)
{
    auto definicion = pantallas.Definiciones->item(Pantalla).as<clsDefinicionPantalla>();
    delete form.lbl[0];
    EXPECT_FALSE(definicion->booInicializarPantalla(&form, QStringLiteral("C"), false));
    EXPECT_EQ(cajas->titles(), QStringList{QStringLiteral("Asignar control")});
    EXPECT_EQ(form.lbl[1]->text(), "Código");
    EXPECT_EQ(form.aceptar->text(), "&Aceptar");
}

TEST_F(Transferencia, CentringPlacesTheWindowInTheMiddleOfTheScreen)
{
    form.resize(300, 200);
    form.move(3, 4);
    auto definicion = pantallas.Definiciones->item(Pantalla).as<clsDefinicionPantalla>();
    definicion->Controles->clear();
    EXPECT_TRUE(definicion->booInicializarPantalla(&form, QStringLiteral("C"), false));
    EXPECT_EQ(form.pos(), QPoint(3, 4));
    EXPECT_TRUE(definicion->booInicializarPantalla(&form, QStringLiteral("C"), true));
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(form.frameGeometry().center().x(), pantalla.center().x(), 1);
    EXPECT_NEAR(form.frameGeometry().center().y(), pantalla.center().y(), 1);
}

TEST_F(Transferencia, SetUpTakesFormatsAndProperties)
{
    pantallas.InicializarInterfaz(&form, objetos, Pantalla, QStringLiteral("E"));
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_EQ(form.nombre->m_strIdioma, "E");

    // A typed text box with a text format: upper case, its character classes, the
    // property's length and the description in the language.
    EXPECT_EQ(form.nombre->m_lngMaxLength, 20);
    EXPECT_EQ(form.nombre->m_strFormato, "TEXTO");
    EXPECT_TRUE(form.nombre->m_booMayusculas);
    EXPECT_FALSE(form.nombre->m_booCualquierCaracter);
    EXPECT_TRUE(form.nombre->m_booAlfabeticos && form.nombre->m_booDigitos);
    EXPECT_EQ(form.nombre->m_strOtrosCaracteres, "-");
    EXPECT_EQ(form.nombre->m_strProhibidos, "%");
    EXPECT_EQ(form.nombre->toolTip(), "Izena");
    EXPECT_EQ(form.nombre->m_intAlineacion, 0);

    // Standard boxes: no format gives the property's digits; alignments.
    EXPECT_EQ(form.empleados->maxLength(), 9);
    EXPECT_EQ(form.empleados->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(form.codigo->maxLength(), 4);
    EXPECT_EQ(form.codigo->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(form.codigo->toolTip(), "Kodea");

    // An amount keeps its own length and decimals and takes the property's digits.
    EXPECT_EQ(form.importe->m_lngMaxLength, 21);
    EXPECT_EQ(form.importe->m_lngDecimales, 2);
    EXPECT_EQ(form.importe->m_lngNumeroMaximoDigitos, 13);
    EXPECT_FALSE(form.importe->m_booSigno);
    EXPECT_EQ(form.importe->m_intAlineacion, 1);

    // A number without a length: the property's digits plus the separator's place.
    EXPECT_EQ(form.media->m_lngMaxLength, 6);
    EXPECT_EQ(form.media->m_lngNumeroMaximoDigitos, 5);
    EXPECT_EQ(form.media->m_strFormato, "NUMERO");
    EXPECT_TRUE(form.media->m_booCualquierCaracter);  // a new format's default

    EXPECT_EQ(form.activa->toolTip(), "Aktiboa");
    EXPECT_EQ(form.tipo->toolTip(), "Mota");
}

TEST_F(Transferencia, RecordsToTheScreenAndBack)
{
    const auto datos = Lleno();
    const auto antes = Copia(datos);
    EXPECT_TRUE(interfaz->booMEM_PAN(&form, datos, objetos, QStringLiteral("C")));
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_EQ(form.nombre->text(), "LUR S.A.");
    EXPECT_EQ(form.codigo->text(), "0007");
    EXPECT_EQ(form.empleados->text(), "1250");
    EXPECT_EQ(form.importe->text(), "1.234.567,80");
    EXPECT_EQ(form.media->text(), "-3");
    EXPECT_TRUE(form.activa->isChecked());
    EXPECT_EQ(form.tipo->currentIndex(), 1);
    EXPECT_TRUE(form.socia[1]->isChecked());
    for (int i = 1; i <= Ficha(datos)->count(); ++i)
        EXPECT_EQ(Ficha(datos)->item(i), Ficha(antes)->item(i));  // showing changes no record

    auto leidos = Datos();
    EXPECT_TRUE(interfaz->booPAN_MEM(&form, leidos, objetos, QStringLiteral("C")));
    for (const char* propiedad : {"NOMBRE", "EMPLEADOS", "IMPORTE", "ACTIVA", "TIPO", "MEDIA", "SOCIA"})
        EXPECT_EQ(Valor(leidos, propiedad), Valor(datos, propiedad)) << propiedad;
    EXPECT_EQ(Valor(leidos, "CODIGO"), rt::Variant("0007"));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(Transferencia, EmptyValuesAndTypedInput)
{
    const auto datos = Datos();
    Asignar(datos, "EMPLEADOS", std::int32_t{0});
    EXPECT_TRUE(interfaz->booMEM_PAN(&form, datos, objetos, QStringLiteral("C")));
    EXPECT_EQ(form.empleados->text(), "");  // zeros are not shown without a format asking for them
    EXPECT_EQ(form.importe->text(), "0,00");  // the amount format shows them
    EXPECT_FALSE(form.activa->isChecked());
    EXPECT_TRUE(form.socia[1]->isChecked() == false);

    form.importe->setText(QStringLiteral("-12.5"));  // a point typed as decimal separator, no sign allowed
    form.empleados->setText(QStringLiteral("99999999999"));  // beyond a whole number
    form.media->setText(QStringLiteral("-4"));
    form.codigo->setText(QStringLiteral(" 12345 "));
    form.tipo->setCurrentIndex(-1);
    auto leidos = Datos();
    EXPECT_TRUE(interfaz->booPAN_MEM(&form, leidos, objetos, QStringLiteral("C")));
    EXPECT_EQ(Valor(leidos, "IMPORTE"), rt::Variant(rt::Currency()));
    EXPECT_EQ(Valor(leidos, "EMPLEADOS"), rt::Variant(std::int32_t{0}));
    EXPECT_EQ(Valor(leidos, "MEDIA"), rt::Variant(std::int32_t{-4}));
    EXPECT_EQ(Valor(leidos, "CODIGO"), rt::Variant("1234"));
    EXPECT_EQ(Valor(leidos, "TIPO"), rt::Variant(std::int32_t{0}));
    EXPECT_EQ(cajas->titles(), QStringList{QStringLiteral("PAN->MEM (long)")});

    cajas->clear();
    form.importe->setText(QStringLiteral("12.5"));
    interfaz->booPAN_MEM(&form, leidos, objetos, QStringLiteral("C"));
    EXPECT_EQ(Valor(leidos, "IMPORTE"), rt::Variant(rt::CCur(QStringLiteral("12,5"))));
}

TEST_F(Transferencia, AMissingControlLeavesTheOthersTransferred)
{
    delete form.empleados;
    const auto datos = Lleno();
    EXPECT_FALSE(interfaz->booMEM_PAN(&form, datos, objetos, QStringLiteral("C")));
    EXPECT_EQ(cajas->titles(), QStringList{QStringLiteral("Asignar control")});
    EXPECT_EQ(form.nombre->text(), "LUR S.A.");
    EXPECT_EQ(form.media->text(), "-3");

    cajas->clear();
    auto leidos = Datos();
    EXPECT_FALSE(interfaz->booPAN_MEM(&form, leidos, objetos, QStringLiteral("C")));
    EXPECT_EQ(cajas->titles(), QStringList{QStringLiteral("Asignar control")});
    EXPECT_EQ(Valor(leidos, "NOMBRE"), rt::Variant("LUR S.A."));
    EXPECT_EQ(Valor(leidos, "EMPLEADOS"), rt::Variant(std::int32_t{0}));
    EXPECT_EQ(Valor(leidos, "SOCIA"), rt::Variant(true));
}

TEST_F(Transferencia, AValueMissingFromTheRecordsIsReported)
{
    const auto datos = Lleno();
    Ficha(datos)->remove(QStringLiteral("NOMBRE"));
    form.nombre->setText(QStringLiteral("se queda"));
    EXPECT_FALSE(interfaz->booMEM_PAN(&form, datos, objetos, QStringLiteral("C")));
    EXPECT_EQ(cajas->titles(), QStringList{QStringLiteral("Transferencia")});
    EXPECT_EQ(form.nombre->text(), "se queda");
    EXPECT_EQ(form.media->text(), "-3");

    cajas->clear();
    EXPECT_FALSE(interfaz->booPAN_MEM(&form, rt::Collection::create(), objetos, QStringLiteral("C")));
    EXPECT_EQ(cajas->calls().size(), 8u);
}

TEST_F(Transferencia, GridRowsAndListingsKeepOneCellPerBinding)
{
    const auto datos = Lleno();
    // cbo, chk, opt, txt(0) .. txt(4)
    EXPECT_EQ(interfaz->strMEM_GRID(datos, objetos, &pantallas, QStringLiteral("C")),
              "7\tS\tS\tLUR S.A.\t0007\t1250\t1.234.567,80\t-3");
    Ficha(datos)->remove(QStringLiteral("ACTIVA"));
    Asignar(datos, "TIPO", std::int32_t{0});
    EXPECT_EQ(interfaz->strMEM_GRID(datos, objetos, &pantallas, QStringLiteral("C")),
              "\t\tS\tLUR S.A.\t0007\t1250\t1.234.567,80\t-3");
    EXPECT_EQ(cajas->titles(), QStringList{QStringLiteral("Transferencia")});

    auto lista = rt::Collection::create();
    interfaz->MEM_LIST(datos, objetos, &pantallas, QStringLiteral("C"), lista);
    ASSERT_EQ(lista->count(), 8);
    EXPECT_EQ(rt::CStr(lista->item(2)), "");
    EXPECT_EQ(rt::CStr(lista->item(7)), "1.234.567,80");
    interfaz->MEM_LIST(datos, objetos, &pantallas, QStringLiteral("C"), nullptr);
}
