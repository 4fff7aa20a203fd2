#pragma once
#include <QDialog>
#include <QString>

class QLineEdit;

// Asks for the network folder where the program keeps the shared data. "&Aceptar"
// creates the folder when missing; the dialog has no close box and Escape does nothing.
class F_RUTA_BD : public QDialog {
    Q_OBJECT
public:
    explicit F_RUTA_BD(QWidget* parent = nullptr);

    bool booAceptado = false;
    QString strRuta;

    void reject() override {}

private:
    void Cmd_Click(int Index);
    void Examinar();
    void Aceptar();

    QLineEdit* m_txt;
};
