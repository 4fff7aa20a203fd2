/*
 * Claims a numbered file name by trying to open and lock one candidate after another. strCrear
 * stores its settings, walks through the numbers and keeps the first descriptor that
 * abrirExclusivo returns. m_fd tells whether a file is held, while m_strRuta outlives booCerrar so
 * that booBorrar can still delete the file later. The lock lasts as long as the descriptor, so
 * closing it frees the name for other holders.
 */
#include "clsFicheroUnico.h"

#include "FilePaths.h"
#include "FuncionesBasicas.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <limits>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The largest number of a width of `ancho` digits, within the 32-bit range of the count.
std::int64_t numeroMaximo(int ancho)
{
    constexpr std::int64_t limite = std::numeric_limits<std::int32_t>::max();
    // A width of 3 gives 999. From 10 digits on the result would pass 2147483647, so that limit is
    // used instead.
    return ancho >= 10 ? limite : static_cast<std::int64_t>(std::pow(10, ancho)) - 1;
}

QByteArray nombreNativo(const QString& p_strRuta) { return QFile::encodeName(p_strRuta); }

}  // namespace

clsFicheroUnico::~clsFicheroUnico() { booBorrar(); }

void clsFicheroUnico::setStrFileExt(const QString& p_strFileExt)
{
    if (FuncionesBasicas::booCadenaVacia(p_strFileExt) || p_strFileExt == u'.')
        return;
    if (!p_strFileExt.startsWith(u'.'))
        m_strFileExt = u'.' + p_strFileExt;
    else if (!p_strFileExt.mid(1).contains(u'.'))
        m_strFileExt = p_strFileExt;
}

void clsFicheroUnico::setStrPath(const QString& p_strPath)
{
    if (!FuncionesBasicas::booCadenaVacia(p_strPath))
        m_strPath = FuncionesBasicas::strConBarraFinal(p_strPath);
}

int clsFicheroUnico::abrirExclusivo(const QString& p_strRuta)
{
    // Opened without truncation: a file another holder has locked must keep its
    // contents. It is emptied only once the lock is ours.
    const int fd = ::open(nombreNativo(p_strRuta).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    // LOCK_NB makes a file locked elsewhere fail at once, so strCrear goes on to the next number
    // instead of waiting. Each open has its own flock lock, so two instances in one process
    // exclude each other too.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

QString clsFicheroUnico::strCrear(const std::optional<QString>& p_strPath, const std::optional<QString>& p_strPrefijo,
                                  const std::optional<std::int16_t>& p_intLongitud,
                                  const std::optional<QString>& p_strFileExt,
                                  const std::optional<std::int32_t>& p_intCodigoInicio)
{
    // Tested before the settings are stored, so a call made while a file is held changes none of
    // them.
    if (booAbierto())
        return {};
    if (p_strPath)
        setStrPath(*p_strPath);
    if (p_strPrefijo)
        m_strPrefijo = *p_strPrefijo;
    if (p_intLongitud)
        m_intLongitud = *p_intLongitud;
    if (p_strFileExt)
        setStrFileExt(*p_strFileExt);

    if (FuncionesBasicas::booCadenaVacia(m_strPath) || m_intLongitud == 0)
        return {};
    QString carpeta = win::resolvePath(m_strPath);
    if (!QFileInfo(carpeta).isDir())
        return {};
    if (!carpeta.endsWith(u'/'))
        carpeta += u'/';
    // The prefix uses up part of the length: length 8 with prefix "AB" leaves 6 digits, so number
    // 0 is written 000000. Without room for one digit there is no name.
    const int ancho = m_intLongitud - static_cast<int>(m_strPrefijo.size());
    if (ancho < 1)
        return {};

    const std::int64_t maximo = numeroMaximo(ancho);
    // Counted in 64 bits, because the step past 2147483647 that ends the loop would overflow a
    // 32-bit number.
    std::int64_t numero = p_intCodigoInicio.value_or(0);
    do {
        const QString codigo =
            FuncionesBasicas::strAlinearNumeroDerecha(QString::number(numero), static_cast<std::int16_t>(ancho),
                                                      QStringLiteral("0"));
        const QString nombre = m_strPrefijo + codigo + m_strFileExt;
        // Free means not locked, not absent: an existing file that no one holds is taken over and
        // emptied.
        const int fd = abrirExclusivo(carpeta + nombre);
        if (fd >= 0) {
            m_fd = fd;
            m_strCodigo = codigo;
            m_strFileName = nombre;
            m_strRuta = carpeta + nombre;
            return m_strRuta;
        }
    } while (++numero <= maximo);
    return {};
}

bool clsFicheroUnico::booCerrar()
{
    if (booAbierto()) {
        ::close(m_fd);
        m_fd = -1;
    }
    return false;
}

bool clsFicheroUnico::booBorrar()
{
    if (m_strRuta.isEmpty()) {
        booCerrar();
        return false;
    }
    const QByteArray ruta = nombreNativo(m_strRuta);
    // The name is removed while the lock is still held. Closing first would let another holder
    // take the file and then lose it.
    if (booAbierto()) {
        ::unlink(ruta.constData());
        booCerrar();
        return false;
    }
    // Closed before: the name may have been taken by another holder since.
    const int fd = ::open(ruta.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Getting the lock shows that no other instance holds the file; if it is refused, the file
    // stays.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(ruta.constData());
    ::close(fd);
    return false;
}
