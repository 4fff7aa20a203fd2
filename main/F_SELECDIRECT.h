#pragma once
#include <QDialog>
#include <QString>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// Folder chooser: a list of the mounted file systems (the drives of the original) and a
// list of folders that opens a folder with one click or as soon as the keys select it,
// with a button that creates a folder in the current one. Texts in Spanish ("C", any
// case) or else Basque.
class F_SELECDIRECT : public QDialog {
    Q_OBJECT
public:
    explicit F_SELECDIRECT(QWidget* parent = nullptr);

    bool booAceptado = false;
    QString strPath;
    QString strArchivoDefecto;  // folder to start in; "" starts in the user's home folder
    QString strIdioma = QStringLiteral("C");

    // The current folder shown in the folder list.
    QString strCarpetaActual() const { return m_strCarpeta; }

    // A path shortened to fit: after its head (up to its first separator) the leading
    // folder names are replaced one by one by ".." and the separator, until `booCabe`
    // accepts it or no separator is left in the rest. C:\Datos\Ejercicio\Red becomes
    // C:\..\Ejercicio\Red, then C:\..\..\Red; /home/ana/red becomes /../ana/red.
    static QString strAcortarRuta(const QString& strRuta, const std::function<bool(const QString&)>& booCabe);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void DriveListBox_Change();
    void Dir_Click(QListWidgetItem* item);
    void Cmd_Click(int Index);
    void CrearCarpeta();
    // Moves the folder list to the folder; a folder that does not exist is error 76.
    void AbrirCarpeta(const QString& strCarpeta);
    void MostrarRuta(const QString& strRuta);
    void SeleccionarUnidad(const QString& strCarpeta);
    bool booEspanol() const;

    bool m_booCargado = false;
    QString m_strCarpeta;
    QFrame* m_fra;
    QLabel* m_lbl[3];
    QListWidget* m_dir;
    QComboBox* m_drive;
    QPushButton* m_cmd[3];
};
