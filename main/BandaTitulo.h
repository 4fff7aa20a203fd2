#pragma once
#include <QString>

class QLabel;
class QWidget;

// The top of the declarant and return windows: a small emblem picture and, beside it,
// the window's title in white on navy.
namespace BandaTitulo {

// Creates `imgEscudo` and `lblTitulo(0)` in the frame; the title ends at `p_intDerecha`
// (twips).
void Crear(QWidget* p_Marco, int p_intDerecha, const QString& p_strCaption, QLabel*& p_imgEscudo,
           QLabel*& p_lblTitulo);

}  // namespace BandaTitulo
