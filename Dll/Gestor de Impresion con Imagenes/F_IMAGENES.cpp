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

}  // namespace

F_IMAGENES::F_IMAGENES()
    : m_picBorrador(cargar(":/DAKQ07_Printing/imagenes/BORRADOR.BMP")),
      m_picDesarrollo(cargar(":/DAKQ07_Printing/imagenes/DESARROLLO.BMP"))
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
