#pragma once
#include "rtCollection.h"
#include "rtObject.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <cstdint>

class DialogoModal;
class QWidget;

// A plain viewer of lines: those of a text file (Windows-1252, a line ending at CR,
// CR LF or LF) and those handed to it, shown as one read-only text or as a list in a
// fixed-pitch font, and printed on a printer chosen from the installed ones. The lines
// are put on screen when the window loads; it opens maximised.
class F_MOSTRAR : public rt::Object {
public:
    F_MOSTRAR();
    ~F_MOSTRAR() override;

    QString strTitulo;                                         // the window's caption
    rt::CollectionPtr colMensajes = rt::Collection::create();  // the lines, in order
    QString strFichero;                                        // its lines are added at load

    void EstiloLista();
    void EstiloTexto();
    void Clear();
    void AddMensaje(const QString& p_strMensaje);
    // Appends the lines of strFichero; a file that cannot be read adds nothing.
    void CargarFichero();

    // Loads the window and shows it modally; returns when it has closed.
    void Show();
    // The window while it is shown, else nullptr.
    QWidget* ventana() const;
    // The print button.
    void cmd_Click();

private:
    enum class Estilo { Texto = 1, Lista = 2 };
    struct Medidas {
        QRect rectVentana, rectLista, rectMarco;
        int intAnchoImpresoras = 0;
        int intIzquierdaBoton = 0;
    };

    void CrearVentana();
    void Form_Load();
    void Form_Resize();
    void CargarComboImpresoras();
    void Imprimir();

    Estilo m_Estilo = Estilo::Texto;
    Medidas m_Medidas;
    QPointer<DialogoModal> m_Ventana;
};
