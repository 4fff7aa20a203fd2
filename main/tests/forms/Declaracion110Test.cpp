#include "IPresentacionDeclaracion.h"
#include "PantallasDeclaracion.h"
#include "TabWalk.h"

#include <QPushButton>

namespace {

// Records what the return form hands the filing bridge, and the state of the form's
// controls while the job runs.
class PuenteGrabador : public IPresentacionDeclaracion {
public:
    void strIdioma(const QString& p_strIdioma) override { idioma = p_strIdioma; }
    bool booValidarSeleccion(const rt::CollectionPtr& p_Datos, const QString& p_strTipo,
                             const rt::CollectionPtr& p_colErrores, bool p_booPantalla) override
    {
        validados << p_strTipo + (p_booPantalla ? "/pantalla" : "");
        datos = p_Datos;
        for (const QString& e : errores)
            p_colErrores->add(e);
        return errores.isEmpty();
    }
    bool booRealizarPresentacion(const rt::CollectionPtr& p_Datos, const QString& p_strTipo, bool& p_booRefrescar,
                                 const std::shared_ptr<clsGesPresentacion>& p_objGesPresentacion) override
    {
        realizados << p_strTipo;
        datos = p_Datos;
        sinGestor = !p_objGesPresentacion;
        p_booRefrescar = false;
        if (durante)
            durante();
        return true;
    }
    bool booZerbinetMostrado() const override { return false; }

    QString idioma;
    QStringList validados, realizados, errores;
    rt::CollectionPtr datos;
    bool sinGestor = false;
    std::function<void()> durante;
};

class Formulario : public PantallasDeclaracion {
protected:
    void SetUp() override
    {
        PantallasDeclaracion::SetUp();
        F_DECLARACION110::setCreadorPresentacion([this] { return m_puente; });
    }
    void TearDown() override
    {
        m_frm.reset();
        F_DECLARACION110::setCreadorPresentacion({});
        PantallasDeclaracion::TearDown();
    }
    // The form of a new return of the period, shown.
    F_DECLARACION110* abrir(const char* periodo, const rt::CollectionPtr& registro = nullptr,
                            std::int32_t contador = 0)
    {
        auto declaracion = registro;
        if (!declaracion) {
            declaracion = rt::Collection::create();
            clsDeclaracion().booNueva(declaracion);
            poner("DEC110", declaracion, "EJERCICIO", std::int32_t(2008));
            poner("DEC110", declaracion, "PERIODO", periodo);
        }
        m_frm = std::make_unique<F_DECLARACION110>();
        m_frm->strIdioma = "C";
        m_frm->booAlta = contador == 0;
        m_frm->lngContador = contador;
        m_frm->Datos->add(m_declarante, "DECLARANTE");
        m_frm->Datos->add(declaracion, "DEC110");
        m_frm->show();
        return m_frm.get();
    }
    static rt::Variant propiedad(const rt::CollectionPtr& job, const char* nombre)
    {
        return job->item("DEC110").as<rt::Collection>()->item(QString::fromLatin1(nombre));
    }

    std::shared_ptr<PuenteGrabador> m_puente = std::make_shared<PuenteGrabador>();
    std::unique_ptr<F_DECLARACION110> m_frm;
};

}  // namespace

// A click into a box selects what it shows, as Tab does: the digits typed replace the 0 of
// a count and of an amount, with a real press and release on the box.
TEST_F(Formulario, UnClicEnUnaCajaSeleccionaSuValor)
{
    F_DECLARACION110* f = abrir("1T");
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    const auto clicYTeclas = [f](int p_intCasilla, const char* p_strTecleado) {
        QWidget* interior = control<ctlTextBox>(f, "txt", p_intCasilla)->focusProxy();
        const QPoint medio = interior->rect().center();
        QTest::mousePress(interior, Qt::LeftButton, {}, medio);
        QTest::mouseRelease(interior, Qt::LeftButton, {}, medio);
        QTest::keyClicks(interior, p_strTecleado);
    };
    EXPECT_EQ(texto(f, "txt", 2), "0");
    EXPECT_EQ(texto(f, "txt", 13), "0,00");
    clicYTeclas(2, "3");
    EXPECT_EQ(texto(f, "txt", 2), "3");
    clicYTeclas(13, "5");
    EXPECT_EQ(texto(f, "txt", 13), "5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(texto(f, "txt", 13), "5,00");
    clicYTeclas(2, "12");
    EXPECT_EQ(texto(f, "txt", 2), "12");
}

// Tab moves on from every control of the return form, and Shift+Tab comes back.
TEST_F(Formulario, TabSaleDeCadaControl)
{
    F_DECLARACION110* f = abrir("1T");
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    EXPECT_EQ(forms::tabTraps(f).join(" ").toStdString(), "");
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// Print works on the values on screen, never stored, with every control disabled while
// the job runs and given back its own state afterwards.
TEST_F(Formulario, ImprimirEntregaLosValoresDePantallaConLosControlesBloqueados)
{
    F_DECLARACION110* f = abrir("2T");
    escribir(f, 1, "3");
    escribir(f, 12, "1000");
    escribir(f, 23, "150");
    QStringList habilitados;
    m_puente->durante = [&] {
        habilitados << QString::number(control<QPushButton>(f, "cmd", 0)->isEnabled())
                    << QString::number(control<ctlTextBox>(f, "txt", 1)->isEnabled());
    };
    pulsar(f, "cmd", 2);
    EXPECT_EQ(m_puente->idioma, "C");
    EXPECT_EQ(m_puente->validados, QStringList{"P/pantalla"});
    EXPECT_EQ(m_puente->realizados, QStringList{"P"});
    EXPECT_TRUE(m_puente->sinGestor);
    ASSERT_TRUE(m_puente->datos);
    EXPECT_EQ(propiedad(m_puente->datos, "PARTIDA01").toLong(), 3);
    EXPECT_EQ(rt::CStr(propiedad(m_puente->datos, "PARTIDA39")), "150");
    EXPECT_EQ(rt::CStr(propiedad(m_puente->datos, "PERIODO")), "2T");
    EXPECT_EQ(rt::CStr(propiedad(m_puente->datos, "MODELO")), "110");
    EXPECT_EQ(habilitados, QStringList({"0", "0"}));
    EXPECT_TRUE(control<QPushButton>(f, "cmd", 0)->isEnabled());
    EXPECT_TRUE(control<ctlTextBox>(f, "txt", 1)->isEnabled());
    EXPECT_FALSE(control<QLabel>(f, "Lbl", 1)->isEnabled());  // the header stays read-only
    EXPECT_TRUE(f->booAceptado);
    EXPECT_TRUE(f->booActivo);
    EXPECT_FALSE(f->DatosGrabados);
    EXPECT_EQ(filas("DECLARACION110"), 0);
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

TEST_F(Formulario, UnaPresentacionRechazadaMuestraSuPrimerErrorConElTituloDeLaVentana)
{
    F_DECLARACION110* f = abrir("1T");
    escribir(f, 1, "1");
    escribir(f, 12, "100");
    escribir(f, 34, "5");
    m_puente->errores = QStringList{"La casilla 37 debe ser cero.", "Otro motivo."};
    pulsar(f, "cmd", 3);
    EXPECT_EQ(m_puente->validados, QStringList{"I/pantalla"});
    EXPECT_TRUE(m_puente->realizados.isEmpty());
    EXPECT_EQ(m_cajas->prompts(), QStringList{"La casilla 37 debe ser cero."});
    EXPECT_EQ(m_cajas->titles(), QStringList{"Declaración"});
    // A refused selection is no completed click.
    EXPECT_FALSE(f->booAceptado);
    EXPECT_TRUE(f->booActivo);
}

TEST_F(Formulario, SinPuenteDePresentacionNoSePuedeImprimirNiPresentar)
{
    F_DECLARACION110::setCreadorPresentacion({});
    F_DECLARACION110* f = abrir("1T");
    EXPECT_FALSE(control<QPushButton>(f, "cmd", 2)->isEnabled());
    EXPECT_FALSE(control<QPushButton>(f, "cmd", 3)->isEnabled());
    EXPECT_TRUE(control<QPushButton>(f, "cmd", 0)->isEnabled());
}

// A period the lists lack: no description, no dates, and the values read from the
// screen carry an empty period, which the rules refuse before anything is printed.
TEST_F(Formulario, UnPeriodoQueNoEstaEnLasListasQuedaVacio)
{
    F_DECLARACION110* f = abrir("9X");
    for (int i : {4, 6, 8})
        EXPECT_EQ(texto(f, "Lbl", i), "") << i;
    escribir(f, 1, "1");
    escribir(f, 12, "100");
    pulsar(f, "cmd", 2);
    EXPECT_TRUE(m_puente->validados.isEmpty());
    ASSERT_FALSE(m_cajas->calls().empty());
    EXPECT_EQ(m_cajas->calls()[0].title, "Orvanda");
    EXPECT_TRUE(m_cajas->calls()[0].prompt.contains("Periodo")) << m_cajas->calls()[0].prompt.toStdString();
    EXPECT_FALSE(f->booAceptado);
}

// A rule broken: its box, the cursor on the box in error, nothing stored, the window
// open. Put right, the return is stored with its new counter and the window closes.
TEST_F(Formulario, SeGuardaSoloLaDeclaracionQueCumpleLasReglas)
{
    F_DECLARACION110* f = abrir("4T");
    escribir(f, 1, "3");
    pulsar(f, "cmd", 0);
    ASSERT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_EQ(m_cajas->calls()[0].title, "Orvanda");
    EXPECT_EQ(f->focusWidget(), control<ctlTextBox>(f, "txt", 12)->focusProxy());
    EXPECT_TRUE(f->booActivo);
    EXPECT_FALSE(f->booAceptado);
    EXPECT_FALSE(f->DatosGrabados);
    EXPECT_EQ(filas("DECLARACION110"), 0);

    escribir(f, 12, "600");
    escribir(f, 35, "-20");
    EXPECT_EQ(texto(f, "Lbl", 27), "-20,00");
    escribir(f, 23, "90");
    pulsar(f, "cmd", 0);
    EXPECT_FALSE(f->booActivo);
    EXPECT_TRUE(f->booAceptado);
    ASSERT_TRUE(f->DatosGrabados);
    EXPECT_EQ(propiedad(f->DatosGrabados, "CONTADOR").toLong(), 1);
    EXPECT_EQ(valor("SELECT PERIODO || '/' || PARTIDA12 || '/' || PARTIDA38 || '/' || PARTIDA39 FROM DECLARACION110"),
              "4T/600/-20/70");
}

// A stored return with its debt and deferral marks set comes back from the form with
// both marks "N", since every calculation writes them.
TEST_F(Formulario, LasMarcasDeDeudaYAplazamientoSeGuardanComoN)
{
    const std::int32_t contador = declaracion("1T", 2);
    ejecutar("UPDATE DECLARACION110 SET PARTIDA12 = 100, DEUDA = 'S', APLAZAMIENTO = 'S'");
    auto registro = rt::Collection::create();
    ASSERT_TRUE(clsDeclaracion().booBAS_MEM(registro, m_declarante, 2008, "1T", contador));
    F_DECLARACION110* f = abrir("1T", registro, contador);
    EXPECT_EQ(texto(f, "txt", 12), "100,00");
    pulsar(f, "cmd", 0);
    EXPECT_TRUE(f->booAceptado) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(valor("SELECT DEUDA || APLAZAMIENTO || '/' || PARTIDA01 FROM DECLARACION110"), "NN/2");
}
