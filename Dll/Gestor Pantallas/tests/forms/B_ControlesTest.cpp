/*
 * Checks how values, captions and set-up reach a control according to its kind, on a new
 * FormularioFicha in each test. Leer and Escribir carry texts through RecuperarValorControl and
 * AsignarValorControl, and the widget itself is then inspected. The kind is a text such as COMBO
 * or TEXTBOX that selects the treatment, so it has to fit the control passed with it. Failures
 * appear as message boxes, which the tests count or expect to be absent.
 */
#include "B_Controles.h"
#include "CajaTextoDoble.h"
#include "FormularioFicha.h"
#include "rtMsgBox.h"

#include <QMenu>
#include <gtest/gtest.h>

using namespace B_Controles;

namespace {
QString Leer(QObject* p_Control, const char* p_strTipo)
{
    // The marker shows when a call leaves the output untouched, which an empty start value would
    // hide.
    QString valor = QStringLiteral("sin leer");
    RecuperarValorControl(forms::Control(p_Control), QString::fromUtf8(p_strTipo), valor);
    return valor;
}
void Escribir(QObject* p_Control, const char* p_strTipo, const char* p_strValor)
{
    AsignarValorControl(forms::Control(p_Control), QString::fromUtf8(p_strTipo), QString::fromUtf8(p_strValor));
}
}  // namespace

TEST(B_Controles, ComboBoxesTravelByItemData)
{
    rt::ScopedMsgBoxRecorder cajas;
    FormularioFicha form;
    EXPECT_EQ(Leer(form.tipo, "COMBO"), "");
    form.tipo->setCurrentIndex(1);
    EXPECT_EQ(Leer(form.tipo, " combo "), "7");
    Escribir(form.tipo, "COMBO", "9");
    EXPECT_EQ(form.tipo->currentIndex(), 2);
    // None of these selects an item, so the one with 9 stays current and no box appears.
    for (const char* otro : {"8", "", "abc", "40000"}) {
        Escribir(form.tipo, "COMBO", otro);
        EXPECT_EQ(form.tipo->currentIndex(), 2) << otro;
    }
    EXPECT_TRUE(cajas->calls().empty());
}

TEST(B_Controles, CheckAndOptionBoxes)
{
    rt::ScopedMsgBoxRecorder cajas;
    FormularioFicha form;
    form.activa->setTristate(true);
    form.activa->setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(Leer(form.activa, "CHECK"), "N");
    Escribir(form.activa, "CHECK", " s ");
    EXPECT_EQ(Leer(form.activa, "CHECK"), "S");
    for (const char* otro : {"x", ""}) {
        // Checked again in each round; otherwise the box would already be unchecked and the second
        // value would prove nothing.
        Escribir(form.activa, "CHECK", " s ");
        Escribir(form.activa, "CHECK", otro);
        EXPECT_EQ(form.activa->checkState(), Qt::Unchecked) << otro;
    }

    // An option button takes an empty value as yes, where a check box takes it as no.
    Escribir(form.socia[1], "OPTION", "");
    EXPECT_TRUE(form.socia[1]->isChecked());
    EXPECT_EQ(Leer(form.socia[1], "OPTION"), "S");
    EXPECT_EQ(Leer(form.socia[0], "OPTION"), "N");
    Escribir(form.socia[1], "OPTION", " n ");
    EXPECT_FALSE(form.socia[1]->isChecked());
    EXPECT_TRUE(cajas->calls().empty());
}

TEST(B_Controles, TextsCaptionsAndUnknownKinds)
{
    rt::ScopedMsgBoxRecorder cajas;
    FormularioFicha form;
    // The blanks stay in the widget and are dropped on reading, so a written value need not come
    // back identical.
    Escribir(form.codigo, "TEXTBOX", " 12 ");
    EXPECT_EQ(form.codigo->text(), " 12 ");
    EXPECT_EQ(Leer(form.codigo, "TEXTBOX"), "12");
    Escribir(form.nombre, "CUSTOM_TEXTBOX", " Ana ");
    EXPECT_EQ(form.nombre->text(), "Ana");  // the typed box trims what it is given
    Escribir(form.lbl[0], "label", "Nif");
    EXPECT_EQ(Leer(form.lbl[0], "LABEL"), "Nif");
    AsignarDescripcionControl(forms::Control(form.lbl[1]), QStringLiteral("label"), QStringLiteral("Nombre"));
    EXPECT_EQ(form.lbl[1]->text(), "Nombre");
    // A text box has no caption to set: the call passes without a message, and the text is still
    // unchanged at the later check.
    AsignarDescripcionControl(forms::Control(form.codigo), QStringLiteral("TEXTBOX"), QStringLiteral("x"));
    EXPECT_TRUE(cajas->calls().empty());

    AsignarDescripcionControl(forms::Control(form.codigo), QStringLiteral("grid"), QStringLiteral("x"));
    Escribir(form.codigo, "GRID", "x");
    EXPECT_EQ(Leer(form.codigo, "GRID"), "");
    ASSERT_EQ(cajas->calls().size(), 3u);
    EXPECT_EQ(cajas->calls()[0].prompt, "No se encuentra el tipo de control 'grid' del control 'txt'");
    EXPECT_EQ(cajas->calls()[0].title, "Asignar Descripcion");
    EXPECT_EQ(cajas->calls()[1].prompt, "Tipo de control no tratable: 'GRID'");
    EXPECT_EQ(cajas->calls()[1].title, "Asignar Valor");
    EXPECT_EQ(cajas->calls()[2].title, "Recuperar Valor");
    EXPECT_EQ(form.codigo->text(), " 12 ");

    cajas->clear();
    // The kind is a known one but the widget does not fit it; the failure ends in a box and the
    // call returns normally.
    Escribir(form.activa, "TEXTBOX", "x");  // a check box has no Text
    EXPECT_EQ(cajas->titles(), QStringList{QStringLiteral("Control: Asignar Valor")});
}

TEST(B_Controles, FindingControlsByNameIndexAndKind)
{
    rt::ScopedMsgBoxRecorder cajas;
    FormularioFicha form;
    forms::Control control;
    EXPECT_TRUE(booAsignarControl(&form, QStringLiteral("CHK"), -1, QStringLiteral("CHECK"), control));
    EXPECT_EQ(control.object(), form.activa);
    // codigo and nombre share the name txt, so the index is what picks nombre.
    EXPECT_TRUE(booAsignarControl(&form, QStringLiteral("txt"), 0, QStringLiteral("TEXTBOX"), control));
    EXPECT_EQ(control.object(), form.nombre);
    // For FORM neither the name nor the index matters: the form itself comes back.
    EXPECT_TRUE(booAsignarControl(&form, QStringLiteral("cualquiera"), 3, QStringLiteral("FORM"), control));
    EXPECT_EQ(control.object(), &form);
    EXPECT_TRUE(cajas->calls().empty());

    // In lower case the kind no longer gives the form, and the lookup fails.
    EXPECT_FALSE(booAsignarControl(&form, QStringLiteral("F_FICHA"), -1, QStringLiteral("form"), control));
    EXPECT_FALSE(booAsignarControl(&form, QStringLiteral("txt"), 9, QStringLiteral("TEXTBOX"), control));
    // An indexed control is not found when -1, meaning no index, is passed.
    EXPECT_FALSE(booAsignarControl(&form, QStringLiteral("txt"), -1, QStringLiteral("TEXTBOX"), control));
    EXPECT_EQ(cajas->titles(), QStringList(3, QStringLiteral("Asignar control")));
}

TEST(B_Controles, SettingUpATextBoxFromAFormat)
{
    rt::ScopedMsgBoxRecorder cajas;
    FormularioFicha form;
    // The arguments go by position: alignment, format, two flags of which the first is the sign,
    // length, tool tip, decimals, maximum digits, then the character rules. Swapped neighbours of
    // the same type still compile.
    InicializarControl(forms::Control(form.codigo), QStringLiteral("TEXTBOX"), QStringLiteral(" der "),
                       QStringLiteral("CODIGO"), false, true, 0, QStringLiteral("Código"), 0, 0, true, false, false,
                       false, QString(), QString());
    EXPECT_EQ(form.codigo->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(form.codigo->toolTip(), "Código");
    // A 0 handed on as QLineEdit's maximum would let no character in. The 30000 stay below Qt's
    // default limit of 32767, so the whole text has to fit.
    form.codigo->setText(QString(30000, QLatin1Char('1')));
    EXPECT_EQ(form.codigo->text().size(), 30000);  // 0 is no limit

    for (const char* izquierda : {"IZQ", ""}) {
        InicializarControl(forms::Control(form.nombre), QStringLiteral("CUSTOM_TEXTBOX"), QString::fromUtf8(izquierda),
                           QStringLiteral("IMPORTE"), true, false, 21, QStringLiteral("Importe"), 2, 13, false, true,
                           true, true, QStringLiteral("-"), QStringLiteral("*"));
        // IZQ and an empty alignment both reach the typed box as 0; the double starts at -1, so a
        // value never set would show.
        EXPECT_EQ(form.nombre->m_intAlineacion, 0);
    }
    EXPECT_EQ(form.nombre->m_lngMaxLength, 21);
    EXPECT_EQ(form.nombre->m_strFormato, "IMPORTE");
    EXPECT_TRUE(form.nombre->m_booSigno);
    EXPECT_EQ(form.nombre->m_lngDecimales, 2);
    EXPECT_EQ(form.nombre->m_lngNumeroMaximoDigitos, 13);
    EXPECT_EQ(form.nombre->toolTip(), "Importe");
    EXPECT_FALSE(form.nombre->m_booCualquierCaracter);
    EXPECT_TRUE(form.nombre->m_booAlfabeticos && form.nombre->m_booDigitos && form.nombre->m_booEspacios);
    EXPECT_EQ(form.nombre->m_strOtrosCaracteres, "-");
    EXPECT_EQ(form.nombre->m_strProhibidos, "*");
    EXPECT_TRUE(cajas->calls().empty());

    // A standard box given the typed box's kind lacks each of its members: every one is
    // reported and the next is still set.
    InicializarControl(forms::Control(form.empleados), QStringLiteral("CUSTOM_TEXTBOX"), QStringLiteral("CEN"),
                       QStringLiteral("NUMERO"), true, false, 5, QStringLiteral("x"), 0, 5, true, false, false, false,
                       QString(), QString());
    // Fourteen equals the IctlTextBox setters that the double implements, apart from Text and
    // lngBackColor; setting a further member would change the count.
    EXPECT_EQ(cajas->calls().size(), 14u);
    EXPECT_EQ(cajas->titles().first(), "Inicializar Control");
    // A lower-case kind is none of the set-up's kinds: only the tool tip is set.
    cajas->clear();
    InicializarControl(forms::Control(form.empleados), QStringLiteral("textbox"), QStringLiteral("DER"),
                       QString(), true, false, 5, QStringLiteral("Empleados"), 0, 0, true, false, false, false,
                       QString(), QString());
    EXPECT_EQ(form.empleados->toolTip(), "Empleados");
    EXPECT_EQ(form.empleados->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_TRUE(cajas->calls().empty());
}
