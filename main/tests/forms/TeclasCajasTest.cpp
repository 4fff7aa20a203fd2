// Tab and Shift+Tab in each box of the program whose key filter tests the character typed:
// the focus moves on and comes back, whatever the filter keeps from the box.
#include "DisenoTwips.h"
#include "F_CAMBIARFP.h"
#include "F_DECLARANTE.h"
#include "F_DECLARANTE_LISTA.h"
#include "F_IMPRESORA.h"
#include "F_IMPRESORA_DA.h"
#include "F_NIF.h"
#include "FormControls.h"
#include "RecordingPrinterDirectory.h"
#include "RegistrosPrueba.h"
#include "clsGesPresentacion.h"
#include "clsGestorRed.h"
#include "clsModNifPrivada.h"
#include "ctlTextBox.h"
#include "ctrlLista.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

namespace {

// Runs the check on the box once its window is up and active, and closes the window.
using Prueba = std::function<void(QWidget* caja)>;

void probarEnVentana(QWidget* ventana, QWidget* caja, const Prueba& prueba)
{
    ventana->show();
    ventana->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana));
    prueba(caja);
}

// A dialog shown modally by its Show(): the check runs inside, then its close box closes it.
template <class Dialogo>
void probarEnDialogo(Dialogo& dialogo, const std::function<QWidget*(QWidget*)>& caja, const Prueba& prueba)
{
    QTimer::singleShot(0, [&] {
        QWidget* w = dialogo.ventana();
        QApplication::setActiveWindow(w);
        if (QTest::qWaitForWindowActive(w))
            prueba(caja(w));
        w->close();
    });
    dialogo.Show();
}

QString nifValido(int numero)
{
    return QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0')) + QLatin1Char("TRWAGMYFPDXBNJZSQVHLCKE"[numero % 23]);
}

class TeclasCajas : public RegistrosPrueba {
protected:
    void SetUp() override
    {
        RegistrosPrueba::SetUp();
        cargarPantallas();
        auto red = std::make_shared<clsGestorRed>(prog());
        ASSERT_TRUE(red->booInicializar(ProgramaPrueba::datos("_Usuarios")));
        red->strBD_RED = prog("RALVON07.MDB");
        ASSERT_TRUE(red->booConectarAccesoCompartido());
        RALVO_MAIN::gobjGestorRed = red;
        for (int i = 1; i <= 25; ++i)
            ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'DECLARANTE %2'); INSERT INTO "
                                    "DECLARANTES (NIF, ACT_CLA, ACT_EPI) VALUES ('%1', '1', '4191');")
                         .arg(nifValido(20000000 + i))
                         .arg(i)
                         .toUtf8()
                         .constData());
    }

public:
    // The declarant list at three rows a page, so that its pager shows.
    void enLista(const std::function<QWidget*(ctrlLista*)>& caja, const Prueba& prueba)
    {
        F_DECLARANTE_LISTA lista;
        lista.grdDeclarantes()->setFilasPagina(3);
        probarEnVentana(&lista, caja(lista.grdDeclarantes()), prueba);
        EXPECT_EQ(lista.grdDeclarantes()->txtPag()->text(), "1 / 9");
    }

    printer::ScopedRecordingPrinters m_impresoras{{"PDF"}};
};

QLineEdit* txt(QWidget* w, const char* nombre, int i) { return DisenoTwips::buscar<QLineEdit>(w, nombre, i); }

}  // namespace

TEST_F(TeclasCajas, TabYMayusTabSalenDeCadaCajaConFiltro)
{
    const struct {
        const char* caja;
        std::function<void(TeclasCajas&, const Prueba&)> abrir;
    } filtros[] = {
        // The list's page box takes digits and one "/"; its list view hands its keys to the host.
        {"txtPag", [](TeclasCajas& t, const Prueba& p) { t.enLista([](ctrlLista* l) { return l->txtPag(); }, p); }},
        {"lsvLista", [](TeclasCajas& t, const Prueba& p) { t.enLista([](ctrlLista* l) { return l->lsvLista(); }, p); }},
        // The typed box filters by its format; the NIF box turns letters into capitals.
        {"ctlTextBox",
         [](TeclasCajas&, const Prueba& p) {
             F_DECLARANTE form;
             form.strIdioma = "C";
             auto* caja = qobject_cast<ctlTextBox*>(forms::findControl(&form, "txt", 0).widget());
             probarEnVentana(&form, caja->focusProxy(), p);
         }},
        {"F_NIF",
         [](TeclasCajas&, const Prueba& p) {
             clsModNifPrivada cambio;
             F_NIF& dialogo = *cambio.frmNif;
             dialogo.strNif = nifValido(20000001);
             dialogo.strIdioma = "C";
             probarEnVentana(&dialogo, forms::findControl(&dialogo, "txt", 0).widget(), p);
         }},
        // The account boxes take digits only.
        {"F_CAMBIARFP",
         [](TeclasCajas&, const Prueba& p) {
             F_CAMBIARFP dialogo;
             auto gestor = std::make_shared<clsGesPresentacion>();
             dialogo.objGesPresentacion = gestor;
             dialogo.booDomiciliacion = true;
             probarEnDialogo(dialogo, [](QWidget* w) { return txt(w, "Txt", 1); }, p);
         }},
        // The forms' key previews: the date of the print options takes digits only.
        {"F_IMPRESORA",
         [](TeclasCajas&, const Prueba& p) {
             F_IMPRESORA dialogo;
             probarEnDialogo(dialogo, [](QWidget* w) { return txt(w, "txt", 3); }, p);
         }},
        {"F_IMPRESORA_DA",
         [](TeclasCajas&, const Prueba& p) {
             F_IMPRESORA_DA dialogo;
             probarEnDialogo(dialogo, [](QWidget* w) { return txt(w, "txt", 3); }, p);
         }},
    };
    for (const auto& f : filtros) {
        bool probada = false;
        f.abrir(*this, [&](QWidget* caja) {
            ASSERT_NE(caja, nullptr);
            caja->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), caja);
            QTest::keyClick(caja, Qt::Key_Tab);
            QWidget* siguiente = QApplication::focusWidget();
            EXPECT_TRUE(siguiente && siguiente != caja) << f.caja;
            if (siguiente) {
                QTest::keyClick(siguiente, Qt::Key_Backtab, Qt::ShiftModifier);
                EXPECT_EQ(QApplication::focusWidget(), caja) << f.caja;
            }
            probada = true;
        });
        EXPECT_TRUE(probada) << f.caja;
    }
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}
