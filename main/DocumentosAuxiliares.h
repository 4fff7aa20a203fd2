#pragma once
#include <QString>

// The opening of the auxiliary documents from the main program's menus: the rectification
// letter, the answer to a requirement and the appeal, each offered the two models'
// concepts and the administration's body, in the program's language; from the declarant
// list with the chosen declarant as contributor. Each returns when the document window
// has closed.
namespace DocumentosAuxiliares {

enum Documento { Rectificacion = 1, Requerimiento = 2, Recurso = 3 };

// True when the documents' windows are part of the program.
bool booDisponibles();
// The document for no declarant (`p_strNif` empty) or for that declarant; errors are
// shown under `p_strTitulo`.
void Mostrar(Documento p_Documento, const QString& p_strIdioma, const QString& p_strNif,
             const QString& p_strNombre, const QString& p_strTitulo);

}  // namespace DocumentosAuxiliares
