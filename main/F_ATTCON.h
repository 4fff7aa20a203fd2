#pragma once
#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QUrl;

// The help-desk screen: timetables, telephones and e-mail addresses of the tax
// administration's help desk and of the program's. Every text, the contact values
// included, comes from screen "F_ATTCON" in the language. A click on an address opens
// the user's mail program on a new message to it.
class F_ATTCON : public QDialog {
    Q_OBJECT
public:
    // Opens a URL with the system; tests put a recorder in its place.
    using AbridorUrl = std::function<void(const QUrl&)>;

    explicit F_ATTCON(QWidget* parent = nullptr);

    QString strIdioma = QStringLiteral("C");
    bool booModoLV = true;
    const QString strPantalla = QStringLiteral("F_ATTCON");

    // A click on data label `p_intIndice`: the e-mail labels 3 and 7 open their address.
    void LblDat_Click(int p_intIndice);

    static void setAbridorUrl(AbridorUrl p_Abridor);
    // The address of an e-mail caption: up to the first blank after the at sign.
    static QString strDireccionCorreo(const QString& p_strCaption);

protected:
    void showEvent(QShowEvent* p_Evento) override;
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;

private:
    void Cargar();
    void JuntarFilas();

    QLabel* Lbl[12];
    QLabel* LblDat[8];
    bool m_booCargado = false;
};
