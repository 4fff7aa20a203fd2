#pragma once
#include "rtCollection.h"

#include <QDialog>
#include <QRect>
#include <QString>
#include <array>
#include <initializer_list>

class IDocumentoAux;
class QPushButton;

// What the section dialogs of a document share (act identification, suspension request,
// headers): a fixed, modal window of a given client size in twips whose keys the window
// sees first, Enter moving on as Tab does and Esc doing nothing; the opening runs once,
// when the window is first shown; closing it by its title bar is the Cancel button. The
// section is one screen of the document's object record, moved between screen and record
// by the screen definitions, checked by the document's rules for the screen and stored
// through one connection; `booAceptar` is False until an acceptance validated and stored it.
class DialogoSeccion : public QDialog {
    Q_OBJECT
public:
    bool booAceptar = false;

    // The buttons: 0 accepts, 1 cancels.
    void cmd_Click(int p_intIndice);
    // The text box of that index has lost the focus: its value is shown again as the
    // screen formats it.
    void txt_LostFocus(int p_intIndice);

    void reject() override { cmd_Click(1); }

protected:
    DialogoSeccion(QWidget* p_Padre, const char* p_strNombre, const char* p_strCaption, int p_lngAncho,
                   int p_lngAlto, QString p_strObjeto, QString p_strConexion);

    // The opening of the dialog (its Load event).
    virtual void Form_Load() = 0;
    void showEvent(QShowEvent* p_Evento) override;
    // Screen to memory into a fresh job data, and memory to screen from one.
    virtual void PAN_MEM(const rt::CollectionPtr& p_Datos) = 0;
    virtual void MEM_PAN(const rt::CollectionPtr& p_Datos) = 0;
    // What the screen must hold before its record is checked; True by default.
    virtual bool booPantallaCorrecta() { return true; }
    // Whether the boxes can be read into the record and shown again; True by default.
    // While one holds what its property cannot take, leaving a box keeps every text as
    // typed, so that accepting still finds and reports it.
    virtual bool booPantallaLegible() { return true; }
    // Puts the focus on a control of the property that the screen does not bind; False
    // when the dialog has none.
    virtual bool booEnfocarPropio(const QString& p_strPropiedad)
    {
        (void)p_strPropiedad;
        return false;
    }

    // The buttons "Aceptar_" and "Cancelar_" (cmd 0 and 1), the second one step to the
    // right of the first, neither a default button.
    std::array<QPushButton*, 2> CrearBotones(const QRect& p_rectAceptar, int p_lngPaso);
    // Tab moves through the controls in this order.
    void OrdenTabulacion(std::initializer_list<QWidget*> p_Controles);
    // Captions of the screen in the language, then its bound controls set up; each step
    // reports its own failure under the title.
    void InicializarPantalla(const QString& p_strTitulo);
    // A fresh record of the document under the object in the job data, filled from the
    // screen's bound controls; the record's values back into them.
    void PantallaAMemoria(const rt::CollectionPtr& p_Datos);
    void MemoriaAPantalla(const rt::CollectionPtr& p_Datos);
    // The control bound to the property receives the value only while it shows nothing.
    void MostrarValor(const QString& p_strPropiedad, const QString& p_strValor);
    // Whether the box bound to the amount holds a number or nothing (a blank box is 0).
    bool booTextoNumerico(const QString& p_strPropiedad);
    // False, after the screen's message naming the amount and with the focus on its box,
    // when the box bound to the amount holds a text that is no number.
    bool booImporteNumerico(const QString& p_strPropiedad, const QString& p_strTitulo);

    IDocumentoAux* m_objSeccion = nullptr;  // the document whose section is edited
    QString p_strIdioma;
    bool p_booAlta = false;
    QString strPantalla;  // the screen: its definitions and the form name of the rules
    const QString m_strObjeto;
    const QString m_strConexion;

private:
    // The grave message of an amount that is no number.
    static constexpr int ErrorImporte = 7;

    bool m_booCargado = false;
};
