#pragma once
#include "rtCollection.h"

#include <QDialog>
#include <QString>

class QGroupBox;
class QListWidget;
class QPushButton;

// The check list of candidate declarants (NIF, two blanks, name), all ticked at first;
// the third button unticks or ticks them all in turn.
class F_ELEGIR_DECLARANTES : public QDialog {
    Q_OBJECT
public:
    explicit F_ELEGIR_DECLARANTES(QWidget* parent = nullptr);

    rt::CollectionPtr colNifs;
    rt::CollectionPtr colNifsSeleccionados;
    bool booAceptado = false;
    QString strIdioma = QStringLiteral("C");

    // Fills the list from colNifs, then shows the window modally.
    int exec() override;

protected:
    void resizeEvent(QResizeEvent* p_Evento) override;

private:
    void Form_Load();
    void Cmd_Click(int Index);

    QString m_strAccion = QStringLiteral("DESMARCAR");
    QGroupBox* m_marco;
    QListWidget* m_LstElegir;
    QPushButton* m_cmd[3];
    QSize m_tamVentana, m_tamLista, m_tamMarco;
    int m_izquierda[3] = {};
    int m_arriba = 0;
    bool m_booCargado = false;
};
