#pragma once
#include <QString>
#include <cstdint>

// What the stored-document list needs of the document window that opens it: its name,
// which tells the kind of document, its caption and its document number.
class IVentanaDocumento {
public:
    virtual ~IVentanaDocumento() = default;

    virtual QString strNombre() const = 0;
    virtual QString strCaption() const = 0;
    virtual void setLngSecuencia(std::int32_t p_lngSecuencia) = 0;
};
