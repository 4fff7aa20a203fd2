#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class IGestorProgreso;

// The print program's start-up: the database beside the program's folder, the driver and
// its run, and the copies of the working files kept beside the program.
namespace Principal {

// The program database: RALVOR07.MDB in the parent of the program's folder. With a
// developer prefix (a build setting, empty in a release build) and a program folder that
// begins with it, key BdDesarrollo of section Configuracion of the program's own INI
// names it instead, when that INI exists.
QString strRutaBaseDatos(const QString& p_strCarpetaPrograma, const QString& p_strNombrePrograma,
                         const QString& p_strPrefijoDesarrollo);
// The folder the working-file copies go to: the program's folder when it is writable,
// else the per-user data folder.
QString strCarpetaCopias(const QString& p_strCarpetaPrograma);
// Copies the file unless both names are the same text; a failed copy has shown its box.
bool booRealizarCopia(const QString& p_strOrigen, const QString& p_strDestino);

// The whole run: the arguments after the program's name form the parameter file's path
// (joined by blanks). The result is the process's exit status (clsMain::Resultado).
int Main(const QStringList& p_Argumentos, const QString& p_strCarpetaPrograma, const QString& p_strNombrePrograma,
         const std::function<std::shared_ptr<IGestorProgreso>()>& p_CrearProgreso);

}  // namespace Principal
