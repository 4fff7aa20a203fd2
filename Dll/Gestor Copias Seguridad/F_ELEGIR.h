#pragma once
#include <QDialog>
#include <QString>

#include <vector>

class QComboBox;
class QListWidget;
class QPushButton;

// Chooses an existing file to restore: drive (mount point), folder and file lists and a
// filter list; a folder opens with one click, or as soon as the keys select it; the accept
// button is enabled by the first click on a file, or the first file the keys select. Texts
// in Basque for "E", else Spanish.
class F_ELEGIR : public QDialog {
    Q_OBJECT
public:
    explicit F_ELEGIR(QWidget* parent = nullptr);

    // The dialog every new backup manager shows for a restore.
    static void Registrar();

    bool booAceptar = false;
    QString strPathDefecto;
    QString strIdioma = QStringLiteral("C");
    QString strArchivoEscogido() const;
    void AddExtension(const QString& p_strWildCard, const QString& p_strDes_Cas, const QString& p_StrDes_Eus);

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Extension {
        QString EXT, CAS, EUS;
    };

    void Form_Load();
    void cboExtension_Click();
    void Archivo_Click();
    void Carpeta_Click();
    void Unidad_Change();
    void Cmd_Click(int Index);
    void MostrarArchivos();
    bool booEuskera() const;

    bool m_booCargado = false;
    std::vector<Extension> m_colExtensiones;
    QString m_strRuta;
    QString m_strArchivo;
    QString m_strPatron = QStringLiteral("*.*");
    QComboBox* m_unidad;
    QListWidget* m_carpeta;
    QListWidget* m_archivo;
    QComboBox* m_cboExtension;
    QPushButton* m_cmd[2];
};
