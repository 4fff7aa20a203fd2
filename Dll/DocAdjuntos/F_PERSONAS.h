#pragma once
#include "rtCollection.h"

#include <QDialog>
#include <QString>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class ctlTextBox;
class IDocumentoAux;

// The persons of an auxiliary document: the contributor (or appellant), an optional
// representative and, for the appeal, the appellant's bank account. The same form serves
// the three documents; the caller hands it the document object, the screen, the property
// prefixes and the connections. Accepting checks the document's rules for the screen and
// stores the two person rows, then the document's own fields; `booAceptar` is True only
// when every save succeeded. Cancelling stores nothing.
class F_PERSONAS : public QDialog {
    Q_OBJECT
public:
    explicit F_PERSONAS(QWidget* p_Padre = nullptr);
    ~F_PERSONAS() override;

    bool booAceptar = false;

    void Inicializar(IDocumentoAux& p_objClase, const QString& p_strObjeto, const QString& p_strIdioma,
                     bool p_booAlta, const QString& p_strConPer, const QString& p_strConRep,
                     const QString& p_strConMod, const QString& p_strNombre, const QString& p_strCabPer,
                     const QString& p_strCabRep, bool p_booDatosBancarios, const rt::CollectionPtr& p_colRecurrente,
                     const rt::CollectionPtr& p_colRepresentante);

    // The buttons: 0 accepts, 1 cancels.
    void cmd_Click(int p_intIndice);
    // The text box of that index has lost the focus.
    void txt_LostFocus(int p_intIndice);

    void reject() override { cmd_Click(1); }

protected:
    void showEvent(QShowEvent* p_Evento) override;

private:
    void Form_Load();
    void PAN_MEM(const rt::CollectionPtr& p_Datos, const QString& p_strObjeto);
    void MEM_PAN();
    void CargarDatosPersona(bool p_booRepresentante);
    void MostrarValor(const QString& p_strPropiedad, const QString& p_strValor);
    void RecuperarNIFs(const rt::CollectionPtr& p_Datos, QString& p_strNIFPer, QString& p_strNIFRep);
    bool booGuardarPersona(const QString& p_strConPer, const QString& p_strConRep, const QString& p_strConMod,
                           const rt::CollectionPtr& p_Datos);
    void FormatearCodigoPostal(const rt::CollectionPtr& p_Datos, const QString& p_strObjeto,
                               const QString& p_strPropiedad);
    void Terminar();

    IDocumentoAux* p_objClase = nullptr;
    QString p_strObjeto;
    QString p_strIdioma;
    bool p_booAlta = false;
    QString p_strConPer, p_strConRep, p_strConMod;
    QString p_strNombre;
    QString p_strCabPer, p_strCabRep;
    bool p_booDatosBancarios = false;
    rt::CollectionPtr p_colRecurrente;
    rt::CollectionPtr p_colRepresentante;

    bool m_booCargado = false;
    std::array<QGroupBox*, 3> fra{};
    std::array<ctlTextBox*, 28> txt{};
    std::array<QLabel*, 33> lbl{};
    std::array<QPushButton*, 2> cmd{};
};
