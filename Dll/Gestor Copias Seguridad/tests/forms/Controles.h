#pragma once
#include <QString>
#include <QWidget>

// The control of a form by its name and, for a control array, its index.
template <class T>
T* control(QWidget* form, const char* name, int index = -1)
{
    for (T* w : form->findChildren<T*>(QString::fromLatin1(name)))
        if (index < 0 || w->property("index").toInt() == index)
            return w;
    return nullptr;
}
