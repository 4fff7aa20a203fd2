#pragma once
#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;

// The drive and folder lists of the folder dialogs: the mounted file systems stand for
// the drives, and the folder list shows the current folder's path from the root, then
// its sub-folders (names without regard to case, hidden ones left out). Each item's text
// is the folder's name, drawn a step further in for each level below the root, so that a
// letter typed in the list finds the next folder whose name begins with it.
namespace ListaCarpetas {

inline constexpr int RutaRol = 0x0100;   // Qt::UserRole: an item's full path
inline constexpr int NivelRol = 0x0101;  // the item's level below the root (the root is 0)

// The mounted file systems that can be read, the root first.
QStringList colUnidades();
// The mount point that holds the folder.
QString strUnidad(const QString& strCarpeta);
// Fills the drive list and selects the folder's drive without signals.
void LlenarUnidades(QComboBox* unidad);
void SeleccionarUnidad(QComboBox* unidad, const QString& strCarpeta);
// Shows the folder in the list: 76 when it does not exist, 68 when it cannot be read.
void AbrirCarpeta(QListWidget* carpeta, const QString& strCarpeta);
// The folder the list shows.
QString strCarpeta(const QListWidget* carpeta);

}  // namespace ListaCarpetas
