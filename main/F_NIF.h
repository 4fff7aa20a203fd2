#pragma once
#include "rtCollection.h"
#include "rtVariant.h"

#include <QDialog>
#include <QString>
#include <memory>

class QLabel;
class QLineEdit;
class clsModNifPrivada;
class clsModNifPublica;

// The NIF change dialog: the user types the new NIF; Accept checks it (not the same as
// before, not forbidden, well formed, the owner's own checks), re-keys the rows in the
// database file on a connection of its own and closes; a refusal is told and the dialog
// stays open at the text box.
class F_NIF : public QDialog {
    Q_OBJECT
public:
    explicit F_NIF(QWidget* p_Padre = nullptr);
    ~F_NIF() override;

    QString strNif;
    QString strIdioma = QStringLiteral("C");
    QString strNombre = QStringLiteral("F_NIF");
    QString strTabla;
    QString strCampo;
    QString strMensajeDup;
    QString strBaseDatos;
    QString strcampoOpcional;
    rt::Variant varValorOpcional;
    QString strCampoMarcaError;
    rt::Variant varValorErrorNif;
    rt::CollectionPtr colNifProhibido = rt::Collection::create();
    rt::CollectionPtr colMensajeProhibido = rt::Collection::create();
    QString strMensajeProhibido;
    bool booAdmitirNifIncorrecto = false;
    bool booFormatearNifIncorrecto = true;
    QString strMSG_NoSeModificoNif;
    QString strMSG_NifIncorrecto;
    bool booModificado = false;
    bool booNifNuevoExistente = false;
    clsModNifPrivada* objModNifPrivada = nullptr;
    std::unique_ptr<clsModNifPublica> objModNifPublica;

    // A value that may not be chosen, with its own message when one is given.
    bool booAgregarNif(const QString& p_strCampoNif, const QString& p_strMensajeProhibido);
    void Cmd_Click(int p_intIndice);

    void reject() override { Cmd_Click(1); }

protected:
    void showEvent(QShowEvent* p_Evento) override;
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;

private:
    void Form_Load();
    void txt_LostFocus();
    bool booComprobarNifNuevo(const QString& p_strNif, QString& p_strMensaje);
    // The change itself on a connection of its own; True when made.
    bool booModificar(const QString& p_strNifNuevo, QString& p_strMensaje);

    QString strNifAnterior;
    bool m_booCargado = false;
    QLabel* Lbl[2];
    QLineEdit* txt;
};
