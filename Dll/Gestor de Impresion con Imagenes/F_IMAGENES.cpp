#include "F_IMAGENES.h"

#include "rtError.h"

#include <QFile>

namespace {

std::optional<printer::Picture> cargar(const char* recurso)
{
    try {
        QFile fichero(QString::fromLatin1(recurso));
        if (!fichero.open(QIODevice::ReadOnly))
            return std::nullopt;
        return printer::Picture::fromData(fichero.readAll());
    } catch (const rt::Error&) {
        return std::nullopt;
    }
}

// The stamps are resources built into the library: they are read and checked once a run,
// and every copy of the print engine shares their data.
const std::optional<printer::Picture>& picBorrador()
{
    static const std::optional<printer::Picture> pic = cargar(":/DAKQ07_Printing/imagenes/BORRADOR.BMP");
    return pic;
}

const std::optional<printer::Picture>& picDesarrollo()
{
    static const std::optional<printer::Picture> pic = cargar(":/DAKQ07_Printing/imagenes/DESARROLLO.BMP");
    return pic;
}

}  // namespace

F_IMAGENES::F_IMAGENES() : m_picBorrador(picBorrador()), m_picDesarrollo(picDesarrollo())
{
}

std::optional<printer::Picture> F_IMAGENES::picEjemplarNoValido() const
{
    return m_picBorrador;
}

std::optional<printer::Picture> F_IMAGENES::picEjemplarNoValidoDesarrollo() const
{
    return m_picDesarrollo;
}

void F_IMAGENES::Cerrar()
{
    m_picBorrador.reset();
    m_picDesarrollo.reset();
}
