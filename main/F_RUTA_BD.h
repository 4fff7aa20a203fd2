#pragma once
#include <QDialog>
#include <QString>

class QLineEdit;

// Asks for the network folder where the program keeps the shared data. "&Aceptar" takes
// the folder as typed, never making it: a new folder is made with "Crear Carpeta" of the
// folder chooser. The dialog has no close box and Escape does nothing.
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
