#include "clsFicheroMultiple.h"

#include "AtomicFile.h"
#include "B_FICHEROS_ESPECIALES.h"
#include "FilePaths.h"
#include "ZRG_FIC.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtFileErrors.h"
#include "rtFileIo.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QFile>
#include <cmath>
#include <limits>

namespace {

constexpr qint64 LONGITUD_MINIMA = 12;  // a container of 1 to 12 bytes is none
constexpr qint64 LONGITUD_PREFIJO = 10;  // nine digits and a blank
constexpr qint64 BLOQUE_AGREGAR = 5000;
constexpr qint64 BLOQUE_EXTRAER = 10000;

const QString NOMBRE = QStringLiteral("NOMBRE");
const QString DESCRIPCION = QStringLiteral("DESCRIPCION");
const QString TAMANO = QStringLiteral("TAMAÑO");
const QString POSICION = QStringLiteral("POSICION");

[[noreturn]] void Danado(const QString& p_strFichero, qint64 p_lngPosicion, const QString& p_strQue)
{
    rt::raise(rt::err::DeviceIO, QStringLiteral("El fichero '") + p_strFichero +
                                     QStringLiteral("' está dañado: ") + p_strQue +
                                     QStringLiteral(" (posición ") + QString::number(p_lngPosicion) +
                                     QStringLiteral(")."));
}

std::int32_t lng32(qint64 p_lngValor)
{
    if (p_lngValor > std::numeric_limits<std::int32_t>::max())
        rt::raise(rt::err::Overflow);
    return static_cast<std::int32_t>(p_lngValor);
}

// Copies `count` bytes from one open file to another in blocks of `bloque` bytes, the
// last block only when something is left.
template <class Escribir>
void CopiarBloques(QIODevice& p_Origen, qint64 p_lngCuenta, qint64 p_lngBloque, Escribir&& escribir)
{
    for (qint64 i = 0; i < p_lngCuenta / p_lngBloque; ++i)
        escribir(rt::readBytes(p_Origen, p_lngBloque));
    if (const qint64 resto = p_lngCuenta % p_lngBloque)
        escribir(rt::readBytes(p_Origen, resto));
}

}  // namespace

clsFicheroMultiple::clsFicheroMultiple() : m_colIndice(rt::Collection::create()) {}

bool clsFicheroMultiple::booCrear(const QString& p_strFichero)
{
    const bool booCreado = rt::trapStep(QStringLiteral("Crear"), [&] {
        QFile fichero(win::resolvePath(p_strFichero));
        rt::openFile(fichero, QIODevice::WriteOnly | QIODevice::Truncate);
    });
    return booCreado && booAbrir(p_strFichero);
}

bool clsFicheroMultiple::booAbrir(const QString& p_strFichero)
{
    const bool booAbierto = rt::trap(QStringLiteral("Abrir"), false, [&] {
        Cerrar();
        m_strNombre = p_strFichero;
        return booCargar();
    });
    if (!booAbierto)
        Cerrar();
    return booAbierto;
}

void clsFicheroMultiple::Cerrar()
{
    m_strNombre.clear();
    m_colIndice = rt::Collection::create();
}

bool clsFicheroMultiple::booCargar()
{
    m_colIndice = rt::Collection::create();
    const bool booLeido = rt::trap(QStringLiteral("Cargar"), false, [&] {
        QFile fichero(win::resolvePath(m_strNombre));
        rt::openFile(fichero, QIODevice::ReadOnly);
        const qint64 lngLongitud = fichero.size();
        if (lngLongitud == 0)
            return true;
        if (lngLongitud <= LONGITUD_MINIMA)
            return false;
        auto colItems = rt::Collection::create();
        qint64 p = 1;
        while (p <= lngLongitud) {
            // Every length is checked against what the file still holds before it is read.
            const qint64 lngCabecera = p;
            const qint64 lngRestante = lngLongitud - (p - 1);
            if (lngRestante < LONGITUD_PREFIJO)
                Danado(m_strNombre, lngCabecera, QStringLiteral("la cabecera está cortada"));
            const double dblCabecera = rt::Val(rt::fromCp1252(rt::readBytes(fichero, LONGITUD_PREFIJO)));
            if (!(dblCabecera >= 2 && dblCabecera <= double(lngRestante - LONGITUD_PREFIJO)) ||
                std::floor(dblCabecera) != dblCabecera)
                Danado(m_strNombre, lngCabecera, QStringLiteral("la longitud de la cabecera no es válida"));
            const qint64 n = qint64(dblCabecera);
            const QString strRegistro = rt::fromCp1252(rt::readBytes(fichero, n));
            p += LONGITUD_PREFIJO + n;
            if (!B_FICHEROS_ESPECIALES::booDescomponerRegistro(strRegistro, colItems))
                return false;
            if (colItems->count() < 3)
                Danado(m_strNombre, lngCabecera, QStringLiteral("la cabecera no tiene tamaño, nombre y descripción"));
            const std::int32_t lngTamano = rt::CLng(colItems->item(1));
            if (lngTamano < 0 || lngTamano > lngLongitud - (p - 1))
                Danado(m_strNombre, lngCabecera, QStringLiteral("los datos de '") + rt::CStr(colItems->item(2)) +
                                           QStringLiteral("' no caben en el fichero"));
            auto entrada = rt::Collection::create();
            entrada->add(colItems->item(2), NOMBRE);
            entrada->add(colItems->item(3), DESCRIPCION);
            entrada->add(lngTamano, TAMANO);
            entrada->add(lng32(p), POSICION);
            m_colIndice->add(entrada);
            p += lngTamano;
            fichero.seek(p - 1);
        }
        return true;
    });
    if (!booLeido)
        m_colIndice = rt::Collection::create();
    return booLeido;
}

bool clsFicheroMultiple::booAgregarFichero(const QString& p_strFichero, const QString& p_strDescripcion)
{
    const QString strTitulo = QStringLiteral("Agregar Archivo: '") + p_strFichero + QStringLiteral("'.");
    return rt::trap(strTitulo, false, [&] {
        const QString strRuta = rt::Trim(p_strFichero);
        QFile origen(win::resolvePath(strRuta));
        rt::openFile(origen, QIODevice::ReadOnly);
        const std::int32_t lngTamano = lng32(origen.size());
        auto colItems = rt::Collection::create();
        colItems->add(QString::number(lngTamano));
        colItems->add(ZRG_FIC::strExtraerNombre(strRuta));
        colItems->add(p_strDescripcion);
        const QByteArray bytRegistro = rt::toCp1252(B_FICHEROS_ESPECIALES::strComponerRegistro(colItems));
        const QByteArray bytCabecera = QByteArray::number(bytRegistro.size() + 2).rightJustified(9, '0') + ' ' +
                                       bytRegistro + "\r\n";
        if (m_strNombre.isEmpty())
            rt::raise(rt::err::BadFileName);
        QFile contenedor(win::resolvePath(m_strNombre));
        rt::openFile(contenedor, QIODevice::ReadWrite);
        const qint64 lngAnterior = contenedor.size();
        try {
            contenedor.seek(lngAnterior);
            rt::writeBytes(contenedor, bytCabecera);
            CopiarBloques(origen, lngTamano, BLOQUE_AGREGAR,
                          [&](const QByteArray& bloque) { rt::writeBytes(contenedor, bloque); });
            if (!contenedor.flush())
                rt::raise(rt::err::DeviceIO);
        } catch (...) {
            // An entry whose data are missing or short would damage the container.
            contenedor.resize(lngAnterior);
            throw;
        }
        origen.close();
        contenedor.close();
        return booCargar();
    });
}

void clsFicheroMultiple::ExtraerEntrada(int p_intEntrada, const QString& p_strDestino) const
{
    QFile contenedor(win::resolvePath(m_strNombre));
    rt::openFile(contenedor, QIODevice::ReadOnly);
    if (!contenedor.seek(lngItemPosicion(p_intEntrada) - 1))
        rt::raise(rt::err::DeviceIO);
    // The target takes its new contents only when they are whole; it is found like the
    // container, so that a file of the name in another letter case is the one replaced.
    win::AtomicFile destino(win::resolvePath(p_strDestino));
    destino.setInPlaceFallback(true);
    if (!destino.open())
        rt::raiseOpenError(p_strDestino, rt::OpenFor::Writing);
    CopiarBloques(contenedor, lngItemTamaño(p_intEntrada), BLOQUE_EXTRAER, [&](const QByteArray& bloque) {
        if (!destino.write(bloque))
            rt::raise(rt::err::DeviceIO);
    });
    if (!destino.commit())
        rt::raiseOpenError(p_strDestino, rt::OpenFor::Writing);
}

bool clsFicheroMultiple::booExtraerFichero(std::int32_t p_lngFichero, QString& p_strNuevaRuta,
                                           const QString& p_strNuevoNombre)
{
    return rt::trapStep(QString(), [&] {
        QString strCarpeta = rt::Trim(p_strNuevaRuta);
        if (strCarpeta.isEmpty())
            strCarpeta = ZRG_FIC::strExtraerRuta(m_strNombre, false);
        p_strNuevaRuta = strCarpeta;
        if (p_lngFichero != 0 && !colEntrada(p_lngFichero))
            rt::raise(rt::err::SubscriptOutOfRange);
        const int intPrimera = p_lngFichero != 0 ? p_lngFichero : 1;
        const int intUltima = p_lngFichero != 0 ? p_lngFichero : lngItemNumero();
        for (int intEntrada = intPrimera; intEntrada <= intUltima; ++intEntrada) {
            QString strNombreDestino;
            if (p_lngFichero > 0 && !p_strNuevoNombre.isEmpty()) {
                strNombreDestino = p_strNuevoNombre;
            } else {
                // A stored name comes from the container: only its last part names the
                // target, so that it cannot lead out of the folder.
                strNombreDestino = ZRG_FIC::strExtraerNombre(strItemNombre(intEntrada));
                if (strNombreDestino.isEmpty() || strNombreDestino == u"." || strNombreDestino == u"..")
                    rt::raise(rt::err::BadFileName, QStringLiteral("El nombre guardado '") +
                                                        strItemNombre(intEntrada) +
                                                        QStringLiteral("' no es un nombre de fichero válido."));
            }
            ExtraerEntrada(intEntrada, ZRG_FIC::strComponerRuta(strCarpeta, strNombreDestino));
        }
    });
}

rt::CollectionPtr clsFicheroMultiple::colEntrada(int p_intIndice) const
{
    if (p_intIndice < 1 || p_intIndice > m_colIndice->count())
        return nullptr;
    return m_colIndice->item(p_intIndice).as<rt::Collection>();
}

rt::Variant clsFicheroMultiple::varDeEntrada(int p_intIndice, const QString& p_strClave) const
{
    const auto entrada = colEntrada(p_intIndice);
    return entrada ? entrada->item(p_strClave) : rt::Variant();
}

QString clsFicheroMultiple::strItemNombre(int p_intIndice) const
{
    const auto valor = varDeEntrada(p_intIndice, NOMBRE);
    return valor.isEmpty() ? QString() : valor.stringValue();
}

QString clsFicheroMultiple::strItemDescripcion(int p_intIndice) const
{
    const auto valor = varDeEntrada(p_intIndice, DESCRIPCION);
    return valor.isEmpty() ? QString() : valor.stringValue();
}

std::int32_t clsFicheroMultiple::lngItemTamaño(int p_intIndice) const
{
    const auto valor = varDeEntrada(p_intIndice, TAMANO);
    return valor.isEmpty() ? 0 : valor.longValue();
}

std::int32_t clsFicheroMultiple::lngItemPosicion(int p_intIndice) const
{
    const auto valor = varDeEntrada(p_intIndice, POSICION);
    return valor.isEmpty() ? 0 : valor.longValue();
}
