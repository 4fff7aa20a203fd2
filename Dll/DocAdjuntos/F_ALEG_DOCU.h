#pragma once
#include <QPointer>
#include <QString>

class DialogoModal;
class QWidget;

// The editor of one long free text of an answer to a requirement: its
// allegations or its list of documentation supplied. The caller sets the
// members, shows the editor modally and, when booAceptar is True, reads the
// edited text back from strTexto, with its line breaks as CR LF pairs and every
// apostrophe turned into a double quote.
class F_ALEG_DOCU {
public:
    F_ALEG_DOCU() = default;
    ~F_ALEG_DOCU();

    bool booAlegacion = false;
    bool booDocumentacion = false;
    QString strIdioma;
    QString strTexto;
    bool booAceptar = false;

    // The longest text the editor takes, a line break counting two characters.
    static constexpr int LongitudMaxima = 65000;

    // Shows the editor modally over the owner; returns when it has closed.
    void Show(QWidget* p_Propietario = nullptr);
    // The window while it is shown, else nullptr.
    QWidget* ventana() const;

    void cmd_Click(int p_intIndice);

private:
    void CrearVentana(QWidget* p_Propietario);
    void Form_Load();
    void LimitarTexto();

    QPointer<DialogoModal> m_Ventana;
    bool m_booCargando = false;
    qsizetype m_lngLongitudAnterior = 0;  // stored length of the text after its last change
};
