#pragma once
#include <QString>
#include <cstdint>

// The list window of stored documents as the environment drives it: prepared for one
// kind of document, shown modally, then asked for the number of the chosen document.
class IListaDocumentos {
public:
    virtual ~IListaDocumentos() = default;

    virtual void Inicializar(bool p_booRectificacion, bool p_booRequerimiento, bool p_booRecurso,
                             const QString& p_strNIF, const QString& p_strCaption, const QString& p_strIdioma) = 0;
    virtual void MostrarModal() = 0;
    // SECUENCIA of the document chosen, 0 when none was.
    virtual std::int32_t lngSecuencia() const = 0;
};
