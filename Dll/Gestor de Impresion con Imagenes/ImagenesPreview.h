#pragma once
#include <QCursor>
#include <QIcon>
#include <QPixmap>

// The pictures of the preview and its dialogs, our own drawings: the navigation buttons,
// the arrows of the pad (plain and highlighted) and the pointer that drags the page.
namespace ImagenesPreview {

enum class Imagen { Primera, Anterior, Siguiente, Ultima, Lista, Imprimir };
QIcon icono(Imagen p_Imagen);

// Arrows 0 left, 1 up, 2 right, 3 down, 4 centre; 18 x 18 pixels.
QPixmap flecha(int p_intIndice, bool p_booResaltada);

QCursor cursorArrastre();

}  // namespace ImagenesPreview
