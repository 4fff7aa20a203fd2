/*
 * Checks how the controls of a form are listed, looked up by name and optional index, and how an
 * MDI child is told from a window. Small widget trees are built in memory and never shown; a
 * helper sets the object name and the index property that the lookups rely on.
 */
#include "FormControls.h"
#include "rtError.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {
QStringList namesOf(const std::vector<forms::Control>& controls)
{
    // An indexed control is written like "lblTitulo(1)", one without an index by its bare name.
    QStringList names;
    for (const forms::Control& c : controls)
        names << c.name() + (c.index() ? QStringLiteral("(%1)").arg(*c.index()) : QString());
    return names;
}

template <class T>
T* named(QWidget* parent, const char* name, int index = -1)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    // Index 0 is a real index, so -1 stands for none and leaves the property unset.
    if (index >= 0)
        w->setProperty(forms::IndexProperty, index);
    return w;
}
}  // namespace

TEST(FormControls, ListsNamedControlsDepthFirstWithMenus)
{
    QMainWindow form;
    QMenu* file = form.menuBar()->addMenu(QStringLiteral("&Archivo"));
    file->setObjectName(QStringLiteral("mnuArchivo"));
    file->addAction(QStringLiteral("Abrir"))->setObjectName(QStringLiteral("mnuAbrir"));
    auto* central = new QWidget(&form);  // unnamed container: passed over, its controls listed
    form.setCentralWidget(central);
    auto* frame = named<QGroupBox>(central, "fraDatos");
    named<QLineEdit>(frame, "txtNif");
    named<QSpinBox>(frame, "spnCopias");  // its inner line edit is the toolkit's own
    named<QLabel>(central, "lblTitulo", 0);
    named<QLabel>(central, "lblTitulo", 1);
    auto* dialog = named<QDialog>(&form, "frmOtro");  // another form
    named<QLineEdit>(dialog, "txtOtro");
    auto* area = named<QMdiArea>(central, "mdiArea");
    // The child form has a name too, but belongs to another form: the list must stop at mdiArea.
    area->addSubWindow(named<QWidget>(nullptr, "frmHija"));

    EXPECT_EQ(namesOf(forms::controls(&form)),
              (QStringList{"mnuArchivo", "mnuAbrir", "fraDatos", "txtNif", "spnCopias", "lblTitulo(0)",
                           "lblTitulo(1)", "mdiArea"}));
}

TEST(FormControls, FindsByNameAndIndex)
{
    QWidget form;
    auto* edit = named<QLineEdit>(&form, "txtNif");
    named<QLabel>(&form, "lblTitulo", 0);
    auto* second = named<QLabel>(&form, "lblTitulo", 1);

    // The name is found whatever its case.
    EXPECT_EQ(forms::findControl(&form, QStringLiteral("TXTNIF")).object(), edit);
    EXPECT_EQ(forms::findControl(&form, QStringLiteral("lblTitulo"), 1).object(), second);
    // A name that exists but lacks the index gives 340. An unknown name, an indexed name asked for
    // without index, and an index on a plain control give 730.
    struct Case {
        const char* name;
        int index;
        int error;
    } cases[] = {{"txtNada", -1, 730}, {"lblTitulo", 5, 340}, {"lblTitulo", -1, 730}, {"txtNif", 0, 730}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            forms::findControl(&form, QString::fromLatin1(c.name), c.index);
            // A lookup that returns must fail the test, since otherwise the missing error would go
            // unnoticed.
            ADD_FAILURE() << "found";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.number(), c.error);
        }
    }
}

TEST(FormControls, TellsAnMdiChildFromAWindow)
{
    QMdiArea area;
    auto* child = new QWidget;
    area.addSubWindow(child);
    QWidget window;
    EXPECT_TRUE(forms::isMdiChild(child));
    EXPECT_FALSE(forms::isMdiChild(&window));
    // The area holds children but is not one itself.
    EXPECT_FALSE(forms::isMdiChild(&area));
}
