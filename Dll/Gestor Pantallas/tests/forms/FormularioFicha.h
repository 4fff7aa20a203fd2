/*
 * Builds a window with one widget for each kind of control that the tests fill, read or focus, all
 * of them children of the form. Controls are found by object name and, where several share a name,
 * by the index property, so both must agree with the fixture's rows. The captions ending in an
 * underscore are placeholders that differ from any plain caption.
 */
#pragma once
// The test window F_FICHA: the controls that the fixture's rows of screen F_FICHA name.
#include "CajaTextoDoble.h"
#include "Control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

class FormularioFicha : public QWidget {
public:
    FormularioFicha()
    {
        setObjectName(QStringLiteral("F_FICHA"));
        setWindowTitle(QStringLiteral("Ficha_"));
        for (int i = 0; i < 2; ++i)
            lbl[i] = Nombrado(new QLabel(QStringLiteral("Etiqueta_"), this), "lbl", i);
        nombre = new CajaTextoDoble(this, "txt", 0);
        codigo = Nombrado(new QLineEdit(this), "txt", 1);
        empleados = Nombrado(new QLineEdit(this), "txt", 2);
        importe = new CajaTextoDoble(this, "txt", 3);
        media = new CajaTextoDoble(this, "txt", 4);
        activa = Nombrado(new QCheckBox(QStringLiteral("Activa_"), this), "chk");
        tipo = Nombrado(new QComboBox(this), "cbo");
        // The item data 5, 7 and 9 differ from the positions 0 to 2, so mixing up the two shows.
        for (int dato : {5, 7, 9})
            tipo->addItem(QStringLiteral("Tipo %1").arg(dato), dato);
        // Qt selects the first item added to an empty combo box; this goes back to no selection.
        tipo->setCurrentIndex(-1);
        socia[0] = Nombrado(new QRadioButton(QStringLiteral("No"), this), "opt", 0);
        socia[1] = Nombrado(new QRadioButton(QStringLiteral("Sí"), this), "opt", 1);
        aceptar = Nombrado(new QPushButton(QStringLiteral("&Aceptar_"), this), "cmd", 0);
    }

    // An index below 0 leaves the property unset, as for "chk" and "cbo", which stand alone.
    // Returns the widget so that it can be created and named in one expression.
    template <class W>
    static W* Nombrado(W* p_Widget, const char* p_strNombre, int p_intIndice = -1)
    {
        p_Widget->setObjectName(QLatin1String(p_strNombre));
        if (p_intIndice >= 0)
            p_Widget->setProperty(forms::IndexProperty, p_intIndice);
        return p_Widget;
    }

    QLabel* lbl[2];
    CajaTextoDoble* nombre;
    QLineEdit* codigo;
    QLineEdit* empleados;
    CajaTextoDoble* importe;
    CajaTextoDoble* media;
    QCheckBox* activa;
    QComboBox* tipo;
    QRadioButton* socia[2];
    QPushButton* aceptar;
};
