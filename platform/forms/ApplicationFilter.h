#pragma once
#include <QCoreApplication>

namespace forms {

// Installs one event filter of that kind on the whole application, made by `make` the
// first time; later calls, and calls before the application exists, do nothing.
template <class Filter, class Make>
void installApplicationFilter(Make make)
{
    static Filter* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = make();
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace forms
