#pragma once
#include "rtCollection.h"
#include "rtObject.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class DialogoModal;
class QGroupBox;
class QWidget;

// The print-options dialog of one print job or one Internet-file job: place and date of
// signature, copy counts, printer, preview and the optional marks of a print job; for an
// Internet-file job the name of the file to be written. Place, counts and printer are
// remembered in ZRA.INI of the Windows folder. The object keeps its members and its
// parameter table between showings; each showing builds the window anew (Show).
class F_IMPRESORA : public rt::Object {
public:
    F_IMPRESORA();
    ~F_IMPRESORA() override;

    // A key outside the parameter table shows a box; the get then gives "".
    QString strValorParametro(const QString& p_strParametro) const;
    void strValorParametro(const QString& p_strParametro, const QString& p_strValor);

    bool booAceptarPulsado = false;
    QString strIdioma = QStringLiteral("C");
    bool booImpresion = true;
    bool booHabilImpHojasInternas = false;
    bool booHabilDeudaAplaza = false;
    bool booHabilCompleSustit = false;
    bool booAdministracion = true;
    bool booHabilPrevisualizacion = true;
    rt::CollectionPtr colMensajes = rt::Collection::create();

    // Shows the dialog modally over the owner; returns when it has closed.
    void Show(QWidget* p_Propietario = nullptr);
    // The window while it is shown, else nullptr.
    QWidget* ventana() const;

    // Handlers of the window.
    void Cmd_Click(int p_intIndice);
    void Chk_Click(int p_intIndice);
    // Enter becomes a Tab press; a character typed into a text box its upper-case form.
    void Form_KeyPress(std::int16_t& p_intKeyAscii);
    void txt_LostFocus();

    // The steps the auxiliary documents' print dialog shares with this one.
    void CargarOpcionesImpresion();
    void GuardarOpcionesImpresion();
    void RecogerValores();
    void MostrarValores();
    bool booComprobarDatos();
    bool booComprobarDatoObligatorio(const QString& p_strParametro, QWidget* p_Control);
    // Enter as a Tab press: true when the key was Enter (it is then swallowed).
    static bool booEnterComoTab(std::int16_t& p_intKeyAscii);
    // The frame of place, date and copies with its labels and boxes, in a new window.
    static QGroupBox* CrearMarcoOpciones(QWidget* p_Ventana);
    // The dialog's warnings in the language: wrong date, file exists, no copies.
    static rt::CollectionPtr colCrearMensajes(const QString& p_strIdioma);

private:
    QString texto(const char* p_strCastellano, const char* p_strEuskera) const;
    QString* valor(const QString& p_strParametro);
    void CrearVentana(QWidget* p_Propietario);
    void Form_Load();
    void PonerCaptions();
    void LlenarImpresoras();
    void Cerrar();

    std::vector<std::pair<QString, QString>> m_Parametros;
    QPointer<DialogoModal> m_Ventana;
    bool m_booCerrando = false;  // the window is going: leaving a box collects nothing
};
