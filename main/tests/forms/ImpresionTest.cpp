// The print and Internet command of the main window, with recording doubles of the
// filing manager and the filing bridge.
#include "GuionDialogos.h"
#include "IGestorPresentacion.h"
#include "IPresentacion.h"
#include "Mdi.h"
#include "ProgramaInstalado.h"
#include "RALVO_MAIN.h"
#include "ZRG_FINI.h"
#include "clsGestorRed.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace {

// Shared between a test and its doubles: the test sets cargar before the command, and the doubles
// write down what they saw. It belongs to the fixture, so it can still be read after the command
// has destroyed its Gestor.
struct Registro {
    QStringList llamadas;
    QString idiomaPuente;
    bool cargar = true;
    // Starts as true, so the test can find false only if the selection screen was shown while the
    // window was disabled.
    bool ventanaHabilitada = true;
    IGestorPresentacion* gestor = nullptr;  // as the command left it at the configuration
    QStringList propiedades;
};

class Puente : public IPresentacion {
public:
    bool booValidarSeleccion(const rt::CollectionPtr&, const QString&, const rt::CollectionPtr&, bool) override
    {
        return true;
    }
    bool booRealizarPresentacion(const rt::CollectionPtr&, const QString&, bool&,
                                 const std::shared_ptr<clsGesPresentacion>&) override
    {
        return true;
    }
    bool booModificarFormaPago(const std::shared_ptr<clsGesPresentacion>&, const rt::CollectionPtr&) override
    {
        return true;
    }
};

class Gestor : public IGestorPresentacion {
public:
    explicit Gestor(Registro& r) : m_r(r) {}
    // Logging the destruction lets a test check that the command calls Cerrar before it lets go of
    // the manager.
    ~Gestor() override { m_r.llamadas << "liberar"; }
    bool booCargarConfiguracion(const QString& p_strBDL) override
    {
        m_r.llamadas << "cargar " + QFileInfo(p_strBDL).fileName();
        // The properties are copied here because the manager no longer exists when the test
        // compares them. Paths are cut to the file name, so the expected list does not depend on
        // the test folder.
        m_r.propiedades = {strIdioma,
                           QFileInfo(strBD).fileName(),
                           strCaption,
                           strConsulta,
                           QFileInfo(strFicConfiguracion).fileName(),
                           booExclusivo ? "exclusivo" : "compartido",
                           booHabilitarFormaPago ? "forma de pago" : "-",
                           objPresentacion ? "puente" : "sin puente"};
        return m_r.cargar;
    }
    bool booMostrarPantallaSeleccion() override
    {
        m_r.llamadas << "mostrar";
        // The double is given no pointer to the main window, so it looks for it among the
        // top-level widgets.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* mdi = qobject_cast<Mdi*>(w))
                m_r.ventanaHabilitada = mdi->isEnabled();
        return true;
    }
    void Cerrar() override { m_r.llamadas << "cerrar"; }

private:
    Registro& m_r;
};

class Impresion : public ProgramaInstalado {
protected:
    void SetUp() override
    {
        ProgramaInstalado::SetUp();
        ASSERT_NO_FATAL_FAILURE(InstalarLocal());
        // Both creators are set before Arrancar, because a window built without a bridge creator
        // has its print item disabled.
        Mdi::setCreadorPuentePresentacion([this](const QString& idioma) {
            m_r.idiomaPuente = idioma;
            return std::make_shared<Puente>();
        });
        Mdi::setCreadorGestorPresentacion([this] { return std::make_unique<Gestor>(m_r); });
        ASSERT_NO_FATAL_FAILURE(Arrancar());
    }
    void TearDown() override
    {
        // The creators are static and the lambdas hold this fixture, so they are emptied before it
        // goes away; a later window would otherwise call into a destroyed object.
        Mdi::setCreadorPuentePresentacion({});
        Mdi::setCreadorGestorPresentacion({});
        ProgramaInstalado::TearDown();
    }

    Registro m_r;
};

TEST_F(Impresion, AbreLaPantallaDeSeleccionConLaVentanaDeshabilitadaYDevuelveElAcceso)
{
    m_mdi->mnuIdEus_Click();
    m_mdi->MnuImpresion_Click();
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(m_r.llamadas, QStringList({"cargar RALVOR07.MDB", "mostrar", "cerrar", "liberar"}));
    EXPECT_EQ(m_r.idiomaPuente, "E");
    EXPECT_EQ(m_r.propiedades, QStringList({"E", "RALVOW07.MDB", "Inprimaketa eta Internet bidezko aurkezpena",
                                            "LST03", "RALVO_2007.INI", "compartido", "forma de pago", "puente"}));
    EXPECT_FALSE(m_r.ventanaHabilitada);
    EXPECT_TRUE(m_mdi->isEnabled());
    EXPECT_TRUE(RALVO_MAIN::gobjGestorRed->booConectarAccesoExclusivo()) << "shared access was given back";
    m_mdi->mnuIdCas_Click();
}

TEST_F(Impresion, SinConfiguracionNoSeMuestraPeroSeCierra)
{
    m_r.cargar = false;
    m_mdi->MnuImpresion_Click();
    // A failed load skips only "mostrar": the manager is still closed and then released.
    EXPECT_EQ(m_r.llamadas, QStringList({"cargar RALVOR07.MDB", "cerrar", "liberar"}));
    EXPECT_TRUE(m_mdi->isEnabled());
}

// Until the filing bridge is part of the program the menu item stays disabled.
TEST_F(Impresion, SinPuenteElMenuEstaDeshabilitado)
{
    EXPECT_TRUE(forms::findControl(m_mdi, "MnuImpresion", 0).enabled());
    // Emptied after m_mdi was built, so the effect is checked on a second window.
    Mdi::setCreadorPuentePresentacion({});
    Mdi otra;
    EXPECT_FALSE(forms::findControl(&otra, "MnuImpresion", 0).enabled());
    // Called directly, past the disabled item, to test the handler itself. The manager creator is
    // still set, so even a manager made and dropped at once would leave "liberar" in the log.
    otra.MnuImpresion_Click();
    EXPECT_TRUE(m_r.llamadas.isEmpty());
}

}  // namespace
