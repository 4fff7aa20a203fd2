#pragma once
#include <QDialog>
#include <QString>
#include <memory>

class QLineEdit;
class clsGesImportacion;

// The dialog for one field of an editable import format: the record and the field,
// whether the field is mandatory, two boxes for its start position and its length, and
// its maximum length. The library offers it as it stands: nothing opens it and its two
// buttons carry no action; its texts come from the manager's message table.
class F_MOD_CAMPO : public QDialog {
public:
    F_MOD_CAMPO();

    std::shared_ptr<clsGesImportacion> objGestorImportacion;
    QString strFormato;
    QString strCampo;
    bool booAceptar = false;

    void txt_GotFocus(int p_intIndice);
    // The box keeps the number its text begins with, in the regional number form.
    void txt_LostFocus(int p_intIndice);
    QLineEdit* txt(int p_intIndice) const { return m_txt[p_intIndice]; }

protected:
    void showEvent(QShowEvent* p_Evento) override;
    void closeEvent(QCloseEvent* p_Evento) override;
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;

private:
    void Form_Load();

    bool m_booCargado = false;
    QLineEdit* m_txt[2] = {};
};
