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

// The stamps are built into the program: each is read once a run, not for every copy.
F_IMAGENES::F_IMAGENES()
{
    static const std::optional<printer::Picture> borrador = cargar(":/DAKQ07_Printing/imagenes/BORRADOR.BMP");
    static const std::optional<printer::Picture> desarrollo = cargar(":/DAKQ07_Printing/imagenes/DESARROLLO.BMP");
    m_picBorrador = borrador;
    m_picDesarrollo = desarrollo;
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
