#pragma once
#include <QIcon>

// The small pictures of this library's windows, drawn here so that they look the same
// on every desktop: the three node pictures of the error tree (16 x 16) and the print
// button's printer.
namespace ImagenesPresentacion {

QIcon Error();        // a red disc with a white cross
QIcon Grupo();        // a yellow folder
QIcon Informativo();  // a blue disc with a white "i"
QIcon Impresora();

}  // namespace ImagenesPresentacion
