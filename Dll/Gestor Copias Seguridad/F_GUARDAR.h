#pragma once
#include "IDialogoGuardar.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// Asks where to write a new backup archive: a drive (mount point) list, a folder list
// that opens a folder by double click, and the name box; the archive extension ".ZRA"
// is forced on the name from its first dot. Texts in Basque for "E", else Spanish.
class F_GUARDAR : public QDialog, public IDialogoGuardar {
    Q_OBJECT
public:
    explicit F_GUARDAR(QWidget* parent = nullptr);

    // The dialog every new backup manager shows.
    static void Registrar();

    bool booAceptar() const override { return m_booAceptar; }
    QString strPathDefecto;
    QString strArchivoDefecto;
    QString strIdioma = QStringLiteral("C");
    QString strArchivoEscogido() const override;

    void setStrIdioma(const QString& p_strIdioma) override { strIdioma = p_strIdioma; }
    void setStrPathDefecto(const QString& p_strPathDefecto) override { strPathDefecto = p_strPathDefecto; }
    void setStrArchivoDefecto(const QString& p_strArchivoDefecto) override { strArchivoDefecto = p_strArchivoDefecto; }
    void Mostrar() override { exec(); }

    // The name with the archive extension forced on it.
    static QString strForzarExtension(const QString& strNombre);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void Unidad_Change();
    void Carpeta_DblClick();
    void txtArchivo_Change();
    void Cmd_Click(int Index);

    bool m_booCargado = false;
    bool m_booAceptar = false;
    QString m_strRuta;
    QString m_strArchivo;
    QComboBox* m_unidad;
    QListWidget* m_carpeta;
    QLineEdit* m_txtArchivo;
    QPushButton* m_cmd[2];
};
