#pragma once
#include <QString>
#include <cstdint>

class F_DECLARACION110;

// The returns that a return form of this copy of the program has open, each by its
// declarant's NIF and its counter. The return lists note here the form they open on a
// stored return, so that the other lists of this copy neither delete that return under
// it nor open it in a second form. A form that has closed or gone counts as no form.
class clsDeclaracionesAbiertas {
public:
    static void Abrir(const QString& p_strNif, std::int32_t p_lngContador, F_DECLARACION110* p_Formulario);
    static void Cerrar(const QString& p_strNif, std::int32_t p_lngContador);
    static bool booAbierta(const QString& p_strNif, std::int32_t p_lngContador);
    // Brings the form that has the return open to the front: False when none has it.
    static bool booTraerAlFrente(const QString& p_strNif, std::int32_t p_lngContador);
};
