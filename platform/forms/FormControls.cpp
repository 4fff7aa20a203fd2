#include "FormControls.h"

#include "rtError.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QWidget>

namespace forms {

namespace {
constexpr int ArrayElementMissing = 340;
constexpr int ControlNotFound = 730;

bool isControl(const QObject* o)
{
    if (!qobject_cast<const QWidget*>(o) && !qobject_cast<const QAction*>(o))
        return false;
    const QString name = o->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// Another form inside this one: a window other than a pop-up, or an MDI subwindow.
bool isOtherForm(const QObject* o)
{
    const auto* w = qobject_cast<const QWidget*>(o);
    return w && ((w->isWindow() && w->windowType() != Qt::Popup) || qobject_cast<const QMdiSubWindow*>(w));
}

void collect(const QObject* parent, std::vector<Control>& out)
{
    for (QObject* child : parent->children()) {
        if (isOtherForm(child))
            continue;
        if (isControl(child))
            out.emplace_back(child);
        collect(child, out);
    }
}
}  // namespace

std::vector<Control> controls(QWidget* form)
{
    if (!form)
        rt::raise(rt::err::ObjectNotSet);
    std::vector<Control> out;
    collect(form, out);
    return out;
}

Control findControl(QWidget* form, const QString& name, int index)
{
    bool arrayFound = false;
    for (const Control& control : controls(form)) {
        if (control.name().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const std::optional<int> own = control.index();
        if (index < 0 && !own)
            return control;
        if (own) {
            arrayFound = true;
            if (index >= 0 && *own == index)
                return control;
        }
    }
    if (index >= 0 && arrayFound)
        rt::raise(ArrayElementMissing,
                  QStringLiteral("El elemento %1 de la matriz de controles '%2' no existe").arg(index).arg(name));
    rt::raise(ControlNotFound, QStringLiteral("No se encuentra el control '%1'").arg(name));
}

bool isMdiChild(const QWidget* form)
{
    auto* sub = form ? qobject_cast<QMdiSubWindow*>(form->parentWidget()) : nullptr;
    return sub && sub->widget() == form;
}

}  // namespace forms
