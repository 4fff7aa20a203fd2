/*
 * Each test answers the window opened by booConectarZerbinet and then checks its result, the
 * addresses passed to the opener and the value left under Mostrar in a temporary INI file. The
 * call returns only once the window has been answered or closed, so the answer is queued
 * beforehand through forms::whenReady. The static opener is replaced by one that only records,
 * which means no browser starts. Message boxes are recorded too instead of waiting for a user.
 */
#include "DialogosPrueba.h"
#include "F_ZERBINET.h"
#include "IniProfile.h"
#include "WhenReady.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using DialogosPrueba::control;

namespace {

class OnlineService : public ::testing::Test {
protected:
    OnlineService()
    {
        F_ZERBINET::AbrirDireccion = [this](const QUrl& url) { abiertas << url.toString(); };
    }
    // The opener is static and holds this fixture's pointer, so it has to be cleared here. Left in
    // place, a later form would append to a destroyed list.
    ~OnlineService() override { F_ZERBINET::AbrirDireccion = nullptr; }

    QString ini() const { return dir.filePath("RALVO_2007.INI"); }
    void escribir(const QString& clave, const QString& valor) const
    {
        win::writePrivateProfileString("Zerbinet", clave, valor, ini());
    }
    // The default comes back when the key is absent, which tells "nothing was written" apart from
    // a stored answer.
    QString leer(const QString& clave) const
    {
        QString valor;
        win::getPrivateProfileString("Zerbinet", clave, "<falta>", valor, 256, ini());
        return valor;
    }
    // Offers the page and runs the action once the window is up.
    bool ofrecer(const std::function<void(QWidget*)>& accion, const QString& idioma = "C",
                 const QStringList& textos = {"", "", ""})
    {
        // Must be queued before the call below, which blocks until the answer. The window pointer
        // is null until the form creates it, hence the double condition. The references captured
        // here stay valid because this function is still running when the action fires. textos
        // needs three entries.
        forms::whenReady([&] { return frm.ventana() && frm.ventana()->isVisible(); }, [&] { accion(frm.ventana()); });
        return frm.booConectarZerbinet(idioma, textos[0], textos[1], textos[2], ini());
    }

    QTemporaryDir dir;
    rt::ScopedMsgBoxRecorder cajas;
    F_ZERBINET frm;
    QStringList abiertas;
};

TEST_F(OnlineService, SwitchedOffShowsNothing)
{
    // Case, surrounding blanks and a longer word do not matter: all three values suppress the
    // window.
    for (const QString& valor : {"N", " n ", "no"}) {
        escribir("Mostrar", valor);
        F_ZERBINET otro;
        EXPECT_FALSE(otro.booConectarZerbinet("C", "", "", "", ini()));
        EXPECT_EQ(otro.ventana(), nullptr);
        // The stored value is not normalised: " n " reads back as "n", not "N". Only the blanks
        // go, because reading a profile value strips them.
        EXPECT_EQ(leer("Mostrar"), valor.trimmed());
    }
    EXPECT_TRUE(abiertas.isEmpty());
}

TEST_F(OnlineService, YesOpensTheSpanishPageAndRemembersTheAnswer)
{
    const bool resultado = ofrecer([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Zerbinet");
        EXPECT_EQ(control<QLabel>(w, "lblPregunta")->text(),
                  QString::fromUtf8("¿Desea Acceder a la página de Zerbinet para realizar la transmisión de la declaración?"));
        EXPECT_EQ(control<QLabel>(w, "lblCheck")->text(), "No volver a preguntar.");
        EXPECT_EQ(control<QPushButton>(w, "cmd", 0)->text(), QString::fromUtf8("&Sí"));
        EXPECT_TRUE(control<QCheckBox>(w, "chk")->isVisibleTo(w));
        // Calls the handler directly; index 0 is yes and 1 is no.
        frm.cmd_Click(0);
    });
    EXPECT_TRUE(resultado);
    EXPECT_EQ(abiertas, QStringList{F_ZERBINET::DireccionCastellano});
    EXPECT_EQ(leer("Mostrar"), "S");
    EXPECT_FALSE(frm.booActivo);
}

TEST_F(OnlineService, TickedNoSwitchesTheOfferOff)
{
    EXPECT_FALSE(ofrecer([&](QWidget* w) {
        // The caption is a label separate from the box, so clicking it has to tick the box. The
        // tick combined with no is what stores "N".
        frm.lblCheck_Click();
        EXPECT_TRUE(control<QCheckBox>(w, "chk")->isChecked());
        frm.cmd_Click(1);
    }));
    EXPECT_EQ(leer("Mostrar"), "N");
    EXPECT_TRUE(abiertas.isEmpty());
    // A fresh form proves that the refusal is kept in the INI file and not in the first object.
    F_ZERBINET otro;
    EXPECT_FALSE(otro.booConectarZerbinet("C", "", "", "", ini()));
    EXPECT_EQ(otro.ventana(), nullptr);
}

TEST_F(OnlineService, CloseBoxWritesNothing)
{
    // Closing returns false just as no does, but Mostrar stays absent, so the next call offers the
    // page again.
    EXPECT_FALSE(ofrecer([&](QWidget* w) { w->close(); }));
    EXPECT_EQ(leer("Mostrar"), "<falta>");
}

TEST_F(OnlineService, EscAnswersNoAndEnterYes)
{
    EXPECT_FALSE(ofrecer([&](QWidget* w) {
        QApplication::setActiveWindow(w);
        QTest::keyClick(w, Qt::Key_Escape);
    }));
    // Esc goes through the no answer, unlike the close box: unticked, it stores "S". That value
    // also lets the second form below show its window.
    EXPECT_EQ(leer("Mostrar"), "S");
    F_ZERBINET otro;
    forms::whenReady([&] { return otro.ventana() && otro.ventana()->isVisible(); }, [&] {
        QWidget* w = otro.ventana();
        QApplication::setActiveWindow(w);
        QTest::keyClick(control<QPushButton>(w, "cmd", 0), Qt::Key_Return);
    });
    EXPECT_TRUE(otro.booConectarZerbinet("C", "", "", "", ini()));
}

TEST_F(OnlineService, HiddenCheckWritesShow)
{
    // With the check hidden the user cannot refuse for good, so even no stores "S".
    escribir("MostrarCheck", "x");
    EXPECT_FALSE(ofrecer([&](QWidget* w) {
        EXPECT_FALSE(control<QCheckBox>(w, "chk")->isVisibleTo(w));
        EXPECT_FALSE(control<QLabel>(w, "lblCheck")->isVisibleTo(w));
        frm.cmd_Click(1);
    }));
    EXPECT_EQ(leer("Mostrar"), "S");
}

TEST_F(OnlineService, BasqueOnlyForEAndConfiguredAddresses)
{
    escribir("WWWEus", "https://zerbinet.example/eus");
    escribir("WWWCas", "https://zerbinet.example/cas");
    // The language is trimmed and compared without case, so " e " selects the Basque captions and
    // WWWEus. The first text lands in lblPregunta and the third in lblAviso.
    EXPECT_TRUE(ofrecer(
        [&](QWidget* w) {
            EXPECT_EQ(control<QPushButton>(w, "cmd", 0)->text(), "&Bai");
            EXPECT_EQ(control<QPushButton>(w, "cmd", 1)->text(), "&Ez");
            EXPECT_EQ(control<QLabel>(w, "lblPregunta")->text(), "Galdera");
            EXPECT_EQ(control<QLabel>(w, "lblAviso")->text(), "Oharra");
            frm.cmd_Click(0);
        },
        " e ", {"Galdera", "", "Oharra"}));
    EXPECT_EQ(abiertas, QStringList{"https://zerbinet.example/eus"});
    // Only the single letter counts: "EUS" and an empty language both fall back to Spanish.
    for (const QString& idioma : {"EUS", ""}) {
        F_ZERBINET otro;
        forms::whenReady([&] { return otro.ventana() && otro.ventana()->isVisible(); }, [&] {
            EXPECT_EQ(control<QPushButton>(otro.ventana(), "cmd", 0)->text(), QString::fromUtf8("&Sí"));
            otro.cmd_Click(0);
        });
        EXPECT_TRUE(otro.booConectarZerbinet(idioma, "", "", "", ini()));
    }
    // The first entry is the Basque address from above, so the comparison starts at the second.
    EXPECT_EQ(abiertas.mid(1), (QStringList{"https://zerbinet.example/cas", "https://zerbinet.example/cas"}));
}

TEST_F(OnlineService, AnAddressWithABlankIsOpenedEncoded)
{
    escribir("WWWCas", " https://zerbinet.example/alta declaraciones ");
    EXPECT_TRUE(ofrecer([&](QWidget*) { frm.cmd_Click(0); }));
    // The outer blanks are trimmed. The inner one shows as a blank because QUrl::toString returns
    // the readable form, in which %20 is decoded.
    ASSERT_EQ(abiertas, QStringList{"https://zerbinet.example/alta declaraciones"});
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(OnlineService, OnlyWebAddressesAreOpened)
{
    escribir("WWWCas", "file:///etc/passwd");
    // A refused scheme does not cancel the answer: the default Spanish page is opened, the result
    // stays true and one box names the rejected address.
    EXPECT_TRUE(ofrecer([&](QWidget*) { frm.cmd_Click(0); }));
    EXPECT_EQ(abiertas, QStringList{F_ZERBINET::DireccionCastellano});
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, "Abrir con programa asociado");
    EXPECT_TRUE(cajas->calls()[0].prompt.contains("file:///etc/passwd"));
}

}  // namespace
