// The three document windows: which section buttons each acceptance enables, the flag of
// a new document handed to the dialogs, and the stored documents chosen in the list.
#include "EntornoDocumentos.h"
#include "Control.h"
#include "DialogoPrueba.h"
#include "F_RECTIF.h"
#include "F_RECURSO.h"
#include "F_REQUER.h"
#include "IListaDocumentos.h"
#include "TabWalk.h"
#include "TestApplication.h"
#include "clsRectificacion.h"
#include "clsRecurso.h"
#include "clsRequerimiento.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <deque>

namespace {

using namespace PRINCIPAL;

// A list that "chooses" a preset number and keeps what it was given.
class ListaFija : public IListaDocumentos {
public:
    // Keeps a reference to the caller's list, because the dialog object is gone by the time a test
    // looks at what it was given. The list must outlive it.
    ListaFija(std::int32_t p_lngSecuencia, QStringList& p_vistos) : m_lngSecuencia(p_lngSecuencia), m_vistos(p_vistos)
    {
    }
    void Inicializar(bool p_booRectificacion, bool p_booRequerimiento, bool p_booRecurso, const QString& p_strNIF,
                     const QString& p_strCaption, const QString& p_strIdioma) override
    {
        // The flags come first, so a request for REQ documents reads "010 [12345678Z] caption C".
        // The three texts go in through one arg call, which replaces them in a single pass, so a
        // percent sign inside a caption is not taken for a place marker.
        m_vistos << QStringLiteral("%1%2%3 [%4] %5 %6")
                        .arg(int(p_booRectificacion))
                        .arg(int(p_booRequerimiento))
                        .arg(int(p_booRecurso))
                        .arg(p_strNIF, p_strCaption, p_strIdioma);
    }
    void MostrarModal() override {}
    // 0 stands for a list closed without a choice, and the tests use 7 for a chosen document.
    std::int32_t lngSecuencia() const override { return m_lngSecuencia; }

private:
    std::int32_t m_lngSecuencia;
    QStringList& m_vistos;
};

// One row per window. Document and window are stored as factories because every test needs fresh
// objects, while the table itself is constant and shared.
struct Clase {
    const char* codigo;
    std::function<std::unique_ptr<clsDocumentoAdjunto>()> documento;
    std::function<std::unique_ptr<VentanaDocumento>()> ventana;
    // The dialogs of the first and second section.
    const char* primera;
    const char* segunda;
    // Number of section buttons, which fixes the other indexes: with 4 sections they are 0 to 3,
    // printing is 4, the exit 5 and the stored list 6. With 5 sections the last three are 5, 6 and
    // 7.
    int secciones;
};

const Clase Clases[] = {
    {"REQ", [] { return std::make_unique<clsRequerimiento>(); }, [] { return std::make_unique<F_REQUER>(); },
     VentanaDocumento::Cabecera, VentanaDocumento::Personas, 4},
    {"REC", [] { return std::make_unique<clsRectificacion>(); }, [] { return std::make_unique<F_RECTIF>(); },
     VentanaDocumento::Cabecera, VentanaDocumento::Personas, 4},
    {"REP", [] { return std::make_unique<clsRecurso>(); }, [] { return std::make_unique<F_RECURSO>(); },
     VentanaDocumento::Personas, VentanaDocumento::Identificacion, 5},
};

// Runs each test once per row of Clases, with a session opened for that document code and dialogs
// replaced by prepared answers.
class Ventana : public EntornoDocumentos, public ::testing::WithParamInterface<Clase> {
protected:
    void SetUp() override
    {
        EntornoDocumentos::SetUp();
        ASSERT_TRUE(booInicializarSesion(false, GetParam().codigo, "C"));
        // Stands in for the modal dialogs, which would otherwise wait for a user. Each call notes
        // the dialog name and the window's first-time flag as it was on opening, such as "name 1",
        // then takes the next answer. With no answers left the dialog counts as cancelled.
        VentanaDocumento::gMostrarDialogo = [this](VentanaDocumento& p_Ventana, const QString& p_strDialogo) {
            m_dialogos << QStringLiteral("%1 %2").arg(p_strDialogo).arg(int(p_Ventana.booPrimeraVez()));
            const bool booAceptar = !m_respuestas.empty() && m_respuestas.front();
            if (!m_respuestas.empty())
                m_respuestas.pop_front();
            return booAceptar;
        };
        // The document is made first because the window is initialised with a reference to it.
        m_documento = GetParam().documento();
        m_ventana = GetParam().ventana();
        auto persona = rt::Collection::create();
        persona->add(QStringLiteral("12345678Z"), "NIF");
        m_ventana->Inicializar(*m_documento, persona, rt::Collection::create(), "C", "110/111");
        m_ventana->show();
    }
    void TearDown() override
    {
        // Both hooks are global and capture this fixture, so they are cleared before it is
        // destroyed. The window goes next, while the document and the session it works with still
        // exist.
        VentanaDocumento::gMostrarDialogo = nullptr;
        gCrearListaDocumentos = nullptr;
        m_ventana.reset();
        EntornoDocumentos::TearDown();
    }
    QPushButton* Boton(int i) const
    {
        // All the buttons share the object name "cmd" and differ just in their index property. An
        // index that is not found gives null, and the callers use the result without checking, so
        // they must ask for existing indexes.
        for (auto* boton : m_ventana->findChildren<QPushButton*>("cmd"))
            if (boton->property(forms::IndexProperty).toInt() == i)
                return boton;
        return nullptr;
    }
    // The indexes of the enabled buttons.
    QList<int> Habilitados() const
    {
        QList<int> indices;
        // The stored list has the highest index, so it is the inclusive end of the loop. The
        // result is in ascending order, which the list comparisons in the tests depend on.
        for (int i = 0; i <= m_ventana->intGuardados(); ++i)
            if (Boton(i)->isEnabled())
                indices << i;
        return indices;
    }
    QList<int> Todos() const
    {
        QList<int> indices;
        for (int i = 0; i <= m_ventana->intGuardados(); ++i)
            indices << i;
        return indices;
    }
    // What a new document offers: with 4 sections this is 0, 5 and 6.
    QList<int> Iniciales() const { return {0, m_ventana->intSalir(), m_ventana->intGuardados()}; }
    void Lista(std::int32_t p_lngSecuencia)
    {
        // Builds a new list for each click, all writing to m_listas, so the entries of successive
        // lists add up in order.
        gCrearListaDocumentos = [this, p_lngSecuencia] { return std::make_unique<ListaFija>(p_lngSecuencia, m_listas); };
    }

    std::unique_ptr<clsDocumentoAdjunto> m_documento;
    std::unique_ptr<VentanaDocumento> m_ventana;
    // Answers for the coming dialogs, taken from the front: true accepts, false cancels.
    std::deque<bool> m_respuestas;
    QStringList m_dialogos;
    QStringList m_listas;
};

TEST_P(Ventana, ANewDocumentOffersTheFirstSectionTheListAndTheExitWithCaptionsOfItsScreen)
{
    EXPECT_EQ(Habilitados(), Iniciales());
    EXPECT_FALSE(Boton(m_ventana->intImprimir())->isEnabled());
    EXPECT_TRUE(m_ventana->booPrimeraVez());
    EXPECT_EQ(m_ventana->intImprimir(), GetParam().secciones);
    EXPECT_FALSE(m_ventana->windowTitle().endsWith('_'));
    for (auto* etiqueta : m_ventana->findChildren<QLabel*>())
        EXPECT_FALSE(etiqueta->text().endsWith('_')) << etiqueta->text().toStdString();
    EXPECT_EQ(Boton(m_ventana->intSalir())->text(), "Salir");
    DialogoPrueba::capturar(m_ventana.get(), m_ventana->objectName() + "_C");
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

TEST_P(Ventana, EachAcceptedSectionEnablesTheNextAndACancelledOneNothing)
{
    const int n = GetParam().secciones;
    const QString primera = GetParam().primera;
    const QString segunda = GetParam().segunda;
    m_respuestas = {false};
    m_ventana->cmd_Click(0);  // cancelled
    EXPECT_EQ(Habilitados(), Iniciales());
    EXPECT_TRUE(m_ventana->booPrimeraVez());
    // Drops the entry of the cancelled try, so that the final comparison covers the next three
    // clicks alone.
    m_dialogos.clear();
    // Used in order by the click on section 0 (accepted), the first on section 1 (cancelled) and
    // the second on section 1 (accepted).
    m_respuestas = {true, false, true};
    m_ventana->cmd_Click(0);
    EXPECT_EQ(Habilitados(), QList<int>({0, 1, n + 1, n + 2}));
    EXPECT_FALSE(m_ventana->booPrimeraVez());
    m_ventana->cmd_Click(1);  // cancelled
    EXPECT_EQ(Habilitados(), QList<int>({0, 1, n + 1, n + 2}));
    m_ventana->cmd_Click(1);
    // Accepting the second section opens everything at once, later sections and printing included,
    // not just the third one.
    EXPECT_EQ(Habilitados(), Todos());
    // Only the first dialog sees flag 1. Its acceptance clears the flag, and the cancelled second
    // section does not set it again.
    EXPECT_EQ(m_dialogos, QStringList({primera + " 1", segunda + " 0", segunda + " 0"}));
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// Tab moves on from every button of the window, and Shift+Tab comes back.
TEST_P(Ventana, TabMovesOnFromEveryButton)
{
    // Choosing a stored document enables every button. A disabled button takes no focus, so on a
    // new document the walk would pass over most of them.
    Lista(7);
    m_ventana->cmd_Click(m_ventana->intGuardados());
    m_ventana->activateWindow();
    // Keyboard focus exists only in an active window, so the walk has to wait for the activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_ventana.get()));
    EXPECT_EQ(forms::tabTraps(m_ventana.get()).join(" ").toStdString(), "");
    EXPECT_TRUE(m_dialogos.isEmpty()) << m_dialogos.join("|").toStdString();
}

TEST_P(Ventana, AStoredDocumentChosenEnablesEverySectionAndAListClosedWithoutChoiceNothing)
{
    Lista(0);
    m_ventana->cmd_Click(m_ventana->intGuardados());
    EXPECT_EQ(Habilitados(), Iniciales());
    EXPECT_TRUE(m_ventana->booPrimeraVez());
    EXPECT_EQ(m_ventana->lngSecuencia, 0);
    // One flag is set per kind, in the order rectification, requirement, appeal, so each window
    // must ask for its own documents only.
    const QString banderas = QString(GetParam().codigo) == "REC"   ? "100"
                             : QString(GetParam().codigo) == "REQ" ? "010"
                                                                   : "001";
    EXPECT_EQ(m_listas, QStringList({banderas + " [12345678Z] " + m_ventana->windowTitle() + " C"}));
    Lista(7);
    m_ventana->cmd_Click(m_ventana->intGuardados());
    EXPECT_EQ(Habilitados(), Todos());
    EXPECT_EQ(m_ventana->lngSecuencia, 7);
    // The chosen number has to reach both the window and the document object it was initialised
    // with.
    EXPECT_EQ(m_documento->lngSecuencia(), 7);
    EXPECT_FALSE(m_documento->booPrimeraVez());
    EXPECT_FALSE(m_ventana->booPrimeraVez());
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

TEST_P(Ventana, TheExitTheCloseBoxAndEnterBehaveAsThePartSays)
{
    QApplication::setActiveWindow(m_ventana.get());
    const auto enter = [](QWidget* p_Receptor) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(p_Receptor, &tecla);
        // The key is delivered at once by sendEvent; this lets anything queued in response run
        // before the checks.
        QApplication::processEvents();
    };
    // An Enter that reaches the window's key handler moves the focus on, as Tab does,
    // and opens nothing.
    m_ventana->setFocus();
    // If the window did not hold the focus, the check that Enter moves it away would pass without
    // proving anything.
    ASSERT_EQ(QApplication::focusWidget(), m_ventana.get());
    enter(m_ventana.get());
    EXPECT_NE(QApplication::focusWidget(), m_ventana.get());
    EXPECT_TRUE(m_dialogos.isEmpty()) << m_dialogos.join("|").toStdString();
    // On a section button that has the focus, Enter presses it, as on every button.
    Boton(0)->setFocus();
    enter(Boton(0));
    // No answers are prepared, so the dialog is cancelled, but its one entry proves that the
    // button was pressed exactly once.
    EXPECT_EQ(m_dialogos.size(), 1) << m_dialogos.join("|").toStdString();
    // "Salir" is no cancel button: Esc leaves the window open.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Boton(0), &esc);
    EXPECT_TRUE(m_ventana->isVisible());
    m_ventana->close();
    EXPECT_FALSE(m_ventana->isVisible());
    // Shown again so that the exit button is tried on a visible window and not on one the close
    // box has already hidden.
    m_ventana->show();
    m_ventana->cmd_Click(m_ventana->intSalir());
    EXPECT_FALSE(m_ventana->isVisible());
    EXPECT_EQ(m_dialogos.size(), 1);
}

// The document code becomes the test name suffix, as in
// TresVentanas/Ventana.TabMovesOnFromEveryButton/REQ. The codes must stay unique and alphanumeric,
// as googletest requires of such names.
INSTANTIATE_TEST_SUITE_P(TresVentanas, Ventana, ::testing::ValuesIn(Clases),
                         [](const auto& p_Info) { return std::string(p_Info.param.codigo); });

}  // namespace
