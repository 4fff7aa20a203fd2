#pragma once
#include "Picture.h"

#include <optional>

// The two stamp pictures of the print engine: the invalid-copy stamp and the
// development-build stamp (209 x 137 pixels, 16 colours, 96 dpi: white ground with the
// sentence "Ejemplar no válido para su presentación" in grey running diagonally up from
// the lower left; the development stamp adds a second line saying it is a development
// version). They are our own drawings, kept as BMP data in the library's resources.
class F_IMAGENES {
public:
    F_IMAGENES();

    // The pictures; none when they cannot be read.
    std::optional<printer::Picture> picEjemplarNoValido() const;
    std::optional<printer::Picture> picEjemplarNoValidoDesarrollo() const;
    void Cerrar();

private:
    std::optional<printer::Picture> m_picBorrador;
    std::optional<printer::Picture> m_picDesarrollo;
};
