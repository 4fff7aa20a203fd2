#pragma once
#include "F_IMPRESORA.h"
#include "rtCollection.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class DialogoModal;
class QLineEdit;
class QWidget;

// The print-options dialog of an auxiliary document: place and date of the
// signature, copies and printer. It is the filing dialog's variant with only
// the place, date and copies frame and the printer list; the administration
// copies can be hidden, and the date is typed and checked in the order of the
// user's language (year first in Basque). Place, copies and printer are
// remembered in ZRA.INI through the filing dialog, so the two dialogs share
// their last values; the date is never stored.
class F_IMPRESORA_DA {
public:
    F_IMPRESORA_DA() = default;
    ~F_IMPRESORA_DA();

    QString strIdioma = QStringLiteral("C");
    bool booAdministracion = true;
    bool booAceptarPulsado = false;
    // Keys LOC, FEC, IMP, INT and ADM; another key shows a box, the get then gives "".
    QString strValorParametro(const QString& p_strParametro) const;
    void strValorParametro(const QString& p_strParametro, const QString& p_strValor);

    // Shows the dialog modally over the owner; returns when it has closed.
    void Show(QWidget* p_Propietario = nullptr);
    // The window while it is shown, else nullptr.
    QWidget* ventana() const;

    // Handlers of the window.
    void Cmd_Click(int p_intIndice);
    void Form_KeyPress(std::int16_t& p_intKeyAscii);
    void txt_Change(int p_intIndice);
    void txt_KeyDown(int p_intIndice, int p_intKeyCode);
    void txt_LostFocus();

private:
    QString texto(const char* p_strCastellano, const char* p_strEuskera) const;
    static bool booEsParametro(const QString& p_strParametro);
    QLineEdit* caja(int p_intIndice) const;
    void CrearVentana(QWidget* p_Propietario);
    void Form_Load();
    void MostrarOpciones();
    void RecogerOpciones();
    bool booValidarOpciones();
    bool booComprobarDatoObligatorio(const QString& p_strParametro, QWidget* p_Control);
    QString strTextoAviso(int p_intPosicion) const;
    void Cerrar();

    // The filing dialog's parameters, of which this one uses five, and its store of the
    // options in ZRA.INI.
    F_IMPRESORA m_Opciones;
    rt::CollectionPtr m_colMensajes = rt::Collection::create();
    QPointer<DialogoModal> m_Ventana;
    bool m_booCerrando = false;  // the window is going: leaving a box collects nothing
};
