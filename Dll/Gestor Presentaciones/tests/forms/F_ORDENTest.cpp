// The sort-order dialog: its two lists and the arrow buttons that edit the manager's
// sort columns.
#include "DialogosPrueba.h"
#include "F_ORDEN.h"
#include "PruebasPresentacion.h"
#include "clsGesMSG.h"
#include "clsGesPresentacion.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using DialogosPrueba::control;

namespace {

// Stores one entry per code, itself a collection keyed by language. The "E" text carries a suffix,
// so a caption taken from the wrong language would not match.
void mensaje(clsGesMSG& p_Mensajes, const QString& p_strCodigo, const QString& p_strTexto)
{
    auto textos = rt::Collection::create();
    textos->add(p_strTexto, QStringLiteral("C"));
    textos->add(p_strTexto + QStringLiteral(" (eus)"), QStringLiteral("E"));
    p_Mensajes.colMensajes->add(textos, p_strCodigo);
}

QStringList textos(QListWidget* p_Lista)
{
    QStringList lista;
    for (int i = 0; i < p_Lista->count(); ++i)
        lista << p_Lista->item(i)->text();
    return lista;
}

// Reads the manager's own collection, so it can be used once the dialog has closed.
QStringList nombres(const rt::CollectionPtr& p_colOrden)
{
    QStringList lista;
    for (const rt::Variant& valor : *p_colOrden)
        lista << valor.as<clsCampoConsulta>()->strNombre;
    return lista;
}

// One case of the table below: the presses, and the state they must leave in the manager, in the
// dialog's flag and in the left list.
struct Pulsaciones {
    const char* nombre;
    bool booOrdenables;        // the columns A, B and D may be sorted by
    // Entries count from 0 in the list as it stands at that moment, and n must exist there: after
    // D has been moved away, "L0" is still Alfa.
    QStringList acciones;      // "L<n>" / "R<n>" selects entry n of the left / right list; or a button
    QStringList orden;         // colOrden afterwards
    bool booModificados;
    QStringList disponibles;   // the left list afterwards
};

// GoogleTest finds this by the type's namespace and then names a failing case by its text instead
// of dumping its bytes.
void PrintTo(const Pulsaciones& p, std::ostream* os) { *os << p.nombre; }

class SortOrderDialog : public ::testing::Test {
protected:
    // Has to run before the dialog is shown. It makes four columns: B is hidden yet may be offered
    // for sorting, while C can never be offered but starts out in the sort order.
    void Preparar(bool p_booOrdenables)
    {
        const QString ordenable = p_booOrdenables ? "S" : "N";
        PruebasPresentacion::campo(gestor, {{"CAMPO", "A"}, {"DES_CAS", "Alfa"}, {"ORDENABLE", ordenable}});
        PruebasPresentacion::campo(gestor, {{"CAMPO", "B"}, {"DES_CAS", "Beta"}, {"ORDENABLE", ordenable},
                                            {"VISIBLE", "N"}});
        const auto c = PruebasPresentacion::campo(gestor, {{"CAMPO", "C"}, {"DES_CAS", "Gamma"}, {"ORDENABLE", "N"}});
        PruebasPresentacion::campo(gestor, {{"CAMPO", "D"}, {"DES_CAS", "Delta"}, {"ORDENABLE", ordenable}});
        // A column of the initial order that may not be chosen.
        gestor->colOrden->add(c, c->strNombre);
        // Each text contains its own code, so a caption test shows which message a control took.
        for (const char* codigo : {"M_FORM_ORDEN", "M_LISTA_DISP", "M_LISTA_ORDEN", "M_SALIR"})
            mensaje(*gestor->objGestorMensajes, codigo, QStringLiteral("Texto de %1").arg(codigo));
        frm.objGesPresentacion = gestor;
    }

    rt::ScopedMsgBoxRecorder cajas;
    std::shared_ptr<clsGesPresentacion> gestor = std::make_shared<clsGesPresentacion>();
    F_ORDEN frm;
};

// Adds the parameter to the same fixture, so the table cases and the plain test below share
// Preparar.
class SortOrderPresses : public SortOrderDialog, public ::testing::WithParamInterface<Pulsaciones> {};

TEST_P(SortOrderPresses, ButtonPressesEditTheSortColumns)
{
    const Pulsaciones& p = GetParam();
    Preparar(p.booOrdenables);
    QStringList disponibles;
    DialogosPrueba::mostrar(frm, [&](QWidget* w) {
        // The place of a caption in this array is the index of its button in the "cmd" group.
        const QString botones[] = {">", ">>", "<", "<<"};
        for (const QString& accion : p.acciones) {
            // No button caption starts with L or R, so an action either selects an entry or
            // presses a button, never both.
            if (accion.startsWith('L') || accion.startsWith('R'))
                control<QListWidget>(w, "lst", accion.startsWith('L') ? 0 : 1)->item(accion.mid(1).toInt())->setSelected(true);
            for (int i = 0; i <= 3; ++i) {
                if (accion == botones[i])
                    control<QPushButton>(w, "cmd", i)->click();
            }
        }
        disponibles = textos(control<QListWidget>(w, "lst", 0));
        QStringList descripciones;
        for (const rt::Variant& valor : *gestor->colOrden)
            descripciones << valor.as<clsCampoConsulta>()->strDescripcion;
        // The right list must follow colOrden entry by entry while the dialog is still open, not
        // just when it closes.
        EXPECT_EQ(textos(control<QListWidget>(w, "lst", 1)), descripciones);
        EXPECT_TRUE(control<QListWidget>(w, "lst", 0)->selectedItems().isEmpty());
    });
    // The window has closed by now: the presses changed the manager's collection itself, with no
    // step to confirm them.
    EXPECT_EQ(nombres(gestor->colOrden), p.orden);
    EXPECT_EQ(frm.booDatosModificados, p.booModificados);
    EXPECT_EQ(disponibles, p.disponibles);
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join("|").toStdString();
}

// For "RemoveTheSelected", ">>" turns C into C, A, B, D; "R2" is then the third, B, and "<" leaves
// C, A, D with Beta back on the left. C, once removed, is not offered again, so
// "NoSortableColumnEmptied" ends with both lists empty, and its ">>" finds nothing to add. The
// case names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Presses, SortOrderPresses,
    ::testing::Values(
        Pulsaciones{"OpenedAndClosed", true, {}, {"C"}, false, {"Alfa", "Beta", "Delta"}},
        Pulsaciones{"AddWithNothingSelected", true, {">"}, {"C"}, false, {"Alfa", "Beta", "Delta"}},
        Pulsaciones{"RemoveWithNothingSelected", true, {"<"}, {"C"}, false, {"Alfa", "Beta", "Delta"}},
        Pulsaciones{"AddTheSelectedHiddenColumn", true, {"L1", ">"}, {"C", "B"}, true, {"Alfa", "Delta"}},
        Pulsaciones{"AddTwoInTheOrderPressed", true, {"L2", ">", "L0", ">"}, {"C", "D", "A"}, true, {"Beta"}},
        Pulsaciones{"AddAllBehindTheChosen", true, {">>"}, {"C", "A", "B", "D"}, true, {}},
        Pulsaciones{"RemoveTheSelected", true, {">>", "R2", "<"}, {"C", "A", "D"}, true, {"Beta"}},
        Pulsaciones{"RemoveAllOffersNoUnsortableColumn", true, {"<<"}, {}, true, {"Alfa", "Beta", "Delta"}},
        Pulsaciones{"NoSortableColumn", false, {">>", ">"}, {"C"}, false, {}},
        Pulsaciones{"NoSortableColumnEmptied", false, {"<<", ">>"}, {}, true, {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(SortOrderDialog, TakesItsCaptionsFromTheMessageTable)
{
    Preparar(true);
    DialogosPrueba::mostrar(frm, [&](QWidget* w) {
        // The expected captions lack the " (eus)" suffix, so they come from the "C" texts.
        EXPECT_EQ(w->windowTitle(), "Texto de M_FORM_ORDEN");
        EXPECT_EQ(control<QLabel>(w, "lbl", 0)->text(), "Texto de M_LISTA_DISP");
        EXPECT_EQ(control<QLabel>(w, "lbl", 1)->text(), "Texto de M_LISTA_ORDEN");
        EXPECT_EQ(control<QPushButton>(w, "cmdSalir")->text(), "Texto de M_SALIR");
        EXPECT_EQ(control<QPushButton>(w, "cmd", 1)->text(), ">>");
        EXPECT_EQ(DisenoTwips::geometria(control<QPushButton>(w, "cmd", 3)), QRect(2490, 2550, 435, 405));
        EXPECT_EQ(textos(control<QListWidget>(w, "lst", 1)), QStringList{"Gamma"});
        // A picture is saved only when KQ_CAPTURAS names a folder; otherwise the test writes none.
        if (const QByteArray carpeta = qgetenv("KQ_CAPTURAS"); !carpeta.isEmpty())
            w->grab().save(QDir(QString::fromLocal8Bit(carpeta)).filePath("F_ORDEN.png"));
        // This click must close the window by itself, which the empty ventana() afterwards proves;
        // opening and leaving the dialog must not count as a change.
        control<QPushButton>(w, "cmdSalir")->click();
    });
    EXPECT_FALSE(frm.ventana());
    EXPECT_FALSE(frm.booDatosModificados);
}

}  // namespace
