#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

// The top of the declarant and return windows: a small emblem picture and, beside it,
// the window's title in white on navy.
namespace BandaTitulo {

// The program's shield: a blue field with a white band and a gold border.
QPixmap Escudo(QSize p_Tamano);

// Creates `imgEscudo` and `lblTitulo(0)` in the frame; the title ends at `p_intDerecha`
// (twips). The emblem is the program's window icon, or the shield while it has none.
void Crear(QWidget* p_Marco, int p_intDerecha, const QString& p_strCaption, QLabel*& p_imgEscudo,
           QLabel*& p_lblTitulo);

}  // namespace BandaTitulo
