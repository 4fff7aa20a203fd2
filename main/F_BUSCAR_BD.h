#pragma once
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks where a database of an expected file name is: "Examinar" browses for it, and
// "Aceptar" takes only an existing file of that name, in any folder and any case.
class F_BUSCAR_BD : public QDialog {
    Q_OBJECT
public:
    explicit F_BUSCAR_BD(QWidget* parent = nullptr);

    QString strBDE;
    bool booAceptado = false;
    QString strAplicacion;
    bool booRecuperarAñoAnterior = true;
    QString strTitulo;
    QString strMensaje;
    QString strFiltro = QStringLiteral("Todos los archivos (*.*)|*.*|Archivos de Base de Datos |*.mdb");
    QString strErrorNombreFichero = QStringLiteral("Nombre de Fichero incorrecto.");
    QString strErrorFicheroInexistente = QStringLiteral("No existe el fichero.");
    QString strIdioma = QStringLiteral("C");

    // Fills the window from the members set by the caller, then shows it modally.
    int exec() override;

private:
    void Form_Load();
    void Cmd_Click(int Index);
    void Examinar();
    void Aceptar();

    QLabel* m_lbl[2];
    QLineEdit* m_txt;
    QPushButton* m_cmd[3];
};
