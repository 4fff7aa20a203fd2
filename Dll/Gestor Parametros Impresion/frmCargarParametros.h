#pragma once
#include "IFrmCargarParametros.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The load dialog of the print program's parameters: one row per parameter definition,
// a label with a dot leader and a text box, a text box with a file button, or a list of
// the installed printers. "Aceptar" keeps the entries in its settings file "~FicPar.ini"
// in the library's folder (the per-user data folder when that folder is read-only).
class frmCargarParametros : public QDialog, public IFrmCargarParametros {
    Q_OBJECT
public:
    explicit frmCargarParametros(QWidget* parent = nullptr);

    // Makes this dialog the one the parameter manager asks with.
    static void instalar();

    void setColPlantillaForm(const rt::CollectionPtr& p_colPlantilla) override { m_colPlantilla = p_colPlantilla; }
    void setBooValdef(bool p_booValdef) override { m_booValdef = p_booValdef; }
    bool booCrearControles() override;
    void MostrarModal() override;
    bool booAceptar() const override { return m_booAceptar; }
    QString strFicheroINI() const override { return m_strFicheroINI; }
    rt::CollectionPtr colValores() const override { return m_colValores; }

    // The file chooser of the file buttons: the chosen path, "" when cancelled.
    std::function<QString()> EscogerFichero;

    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void cmdEscogerFichero_Click(int p_intIndice);

private:
    static QString strCampo(const rt::CollectionPtr& p_Definicion, const char* p_strColumna);
    // Creates row k of the definition at that top; its file button.
    QWidget* CrearFila(int p_intFila, int p_intTop, const rt::CollectionPtr& p_Definicion);
    QString strValorGuardado(const rt::CollectionPtr& p_Definicion) const;

    rt::CollectionPtr m_colPlantilla;
    rt::CollectionPtr m_colValores = rt::Collection::create();
    QString m_strFicheroINI;
    bool m_booAceptar = false;
    bool m_booValdef = false;

    QLabel* m_lblEntradaTexto;
    QLineEdit* m_txtEntradaParametro;
    QComboBox* m_cboLista;
    QPushButton* m_cmdEscogerFichero;
    QPushButton* m_cmdAceptar;
    QPushButton* m_cmdCancelar;
    QLabel* m_imgZRA;
    QList<QWidget*> m_entradas;  // the entry of each row, in row order
};
