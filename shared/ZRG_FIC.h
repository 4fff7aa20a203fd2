#pragma once
#include <QString>

// General file functions: taking paths apart and putting them together, existence
// of files and folders, the Windows and System folders, creating folders.
// Paths are split at "/" and at "\"; a folder part ends with its separator and
// composed paths use "/". Existing names are found whatever their case.
namespace ZRG_FIC {

inline const QString TITULO_MODULO = QStringLiteral("Funciones generales de ficheros");

QString strRutaCorta(const QString& strRuta);
QString strExtraerRuta(const QString& strRuta, bool booQuitarBarras = false);
QString strExtraerNombre(const QString& strRuta);
QString strComponerRuta(const QString& strCarpeta, const QString& strNombre);
bool booExisteFichero(const QString& strRuta);
bool booExisteDirectorio(const QString& strRuta);
QString strDirectorioWindows();
QString strDirectorioSystem();
void CrearDirectorio(const QString& strRuta);
bool booCrearDirectorio(const QString& strRuta);
bool booCrearRuta(const QString& strRuta);
QString strQuitarBarras(const QString& strTexto);

// Whether the character separates the parts of a path ("/" or "\").
bool booEsSeparador(QChar c);
// 1-based position of the last separator of the text; 0 when it has none.
int intUltimoSeparador(const QString& strRuta);

}  // namespace ZRG_FIC
