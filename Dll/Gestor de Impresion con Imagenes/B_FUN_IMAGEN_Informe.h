#pragma once
#include "rtCollection.h"

#include <QString>

// The document package's report: lines "[TAG]:[origin]:text" gathered while the
// library-wide logging switch is on, written at the end, Base64-encoded in the
// library's own alphabet, to "<name>.LOG" in the library's folder.
namespace B_FUN_IMAGEN {

// The logging switch; off until the document package turns it on.
void EstablecerLogActivo(bool p_booActivo);
bool booLogActivo();

// An error line; with `p_booEjecucion` its text carries the run-time mark "[EJEC]:".
void AgregarErrorInforme(const QString& p_strTexto, const QString& p_strOrigen, rt::CollectionPtr& p_colInforme,
                         bool p_booEjecucion);
void AgregarInfoInforme(const QString& p_strTexto, const QString& p_strOrigen, rt::CollectionPtr& p_colInforme);
void AgregarColeccionErroresInforme(const QString& p_strOrigen, const rt::CollectionPtr& p_colTextos,
                                    rt::CollectionPtr& p_colInforme);
// Nothing while the switch is off; else the report is created when missing and the line added.
void AgregarLineaInforme(const QString& p_strTexto, const QString& p_strTag, const QString& p_strOrigen,
                         rt::CollectionPtr& p_colInforme);
void GrabarInforme(const rt::CollectionPtr& p_colInforme, const QString& p_strNombre);
// The folder of the report files: the library's (program) folder when it is writable,
// else a per-user data folder.
QString strCarpetaInformes();
// A development build of the library (revision above zero).
bool booModoDesarrollo();

}  // namespace B_FUN_IMAGEN
