#include "ClsGestorErrores.h"

#include "FilePaths.h"
#include "clsProcesadorFicheros.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtFileErrors.h"
#include "rtTrap.h"

#include <QFile>
#include <algorithm>

namespace {

const QString TipoRegistro = QStringLiteral("ERROR");
const QString TituloGrabar = QStringLiteral("Grabar Error");

}  // namespace

ClsGestorErrores::ClsGestorErrores() : m_Procesador(std::make_unique<clsProcesadorFicheros>()) {}

ClsGestorErrores::~ClsGestorErrores() = default;

bool ClsGestorErrores::booInicializar(const dao::DatabasePtr& p_Dtb, const QString& p_strTablaFtoFicErrores)
{
    return rt::trap(QStringLiteral("Formato De Errores"), false,
                    [&] { return m_Procesador->booFormatos_Cargar(p_Dtb, p_strTablaFtoFicErrores); });
}

template <class F>
bool ClsGestorErrores::booGrabar(F&& p_Escribir)
{
    // The file is found as Windows finds it: an existing file under another letter case
    // or with "\\" separators is the one appended to.
    QFile fichero(win::resolvePath(strFicheroErrores));
    const bool abierto = rt::trap(TituloGrabar, false, [&] {
        if (!fichero.open(QIODevice::WriteOnly | QIODevice::Append))
            rt::raiseOpenError(strFicheroErrores, rt::OpenFor::Writing);
        return true;
    });
    if (!abierto)
        return false;
    const bool escrito = rt::trap(TituloGrabar, false, [&] { return p_Escribir(fichero); });
    fichero.close();
    return escrito;
}

bool ClsGestorErrores::booGrabarListaErrores(const rt::CollectionPtr& p_Errores)
{
    return booGrabar([&](QFile& p_Fichero) {
        for (const rt::Variant& error : *p_Errores) {
            if (!booEscribirFicheroErrores(p_Fichero, error.as<rt::Collection>()))
                return false;
        }
        return true;
    });
}

bool ClsGestorErrores::booGrabarErrorEjGrave(const QString& p_strDescripcion, const QString& p_strRef)
{
    // The main program fails a job on records of type "GRV"; a run-level grave error is one.
    const auto errores = rt::Collection::create();
    if (!booActualizarColeccionErrores(0, strCodigoErroresEjecucion, QStringLiteral("GRV"), p_strDescripcion, p_strRef,
                                       errores))
        return false;
    return booGrabarError(errores->item(1).as<rt::Collection>());
}

bool ClsGestorErrores::booGrabarError(const rt::CollectionPtr& p_Errores)
{
    return booGrabar([&](QFile& p_Fichero) { return booEscribirFicheroErrores(p_Fichero, p_Errores); });
}

bool ClsGestorErrores::booActualizarColeccionErrores(std::int16_t p_intNumeroDeclaracion, const QString& p_strCodigo,
                                                     const QString& p_strTipo, const QString& p_strDescripcion,
                                                     const QString& p_strReferencia,
                                                     const rt::CollectionPtr& p_colErrores)
{
    return rt::trap(QStringLiteral("Actualizar Coleccion de Errores"), false, [&] {
        if (!p_colErrores)
            rt::raise(rt::err::ObjectNotSet);
        const auto error = rt::Collection::create();
        error->add(p_intNumeroDeclaracion, QStringLiteral("CORRELATIVO"));
        error->add(p_strCodigo, QStringLiteral("CODIGO"));
        error->add(p_strTipo, QStringLiteral("TIPO"));
        error->add(p_strDescripcion, QStringLiteral("DESCRIPCION"));
        error->add(p_strReferencia, QStringLiteral("REFERENCIA"));
        p_colErrores->add(error);
        return true;
    });
}

bool ClsGestorErrores::booEscribirFicheroErrores(QFile& p_Fichero, const rt::CollectionPtr& p_Error)
{
    return rt::trap(QStringLiteral("Escribir Fichero Errores"), false, [&] {
        if (!p_Error)
            rt::raise(rt::err::ObjectNotSet);
        const std::int16_t correlativo = rt::CInt(p_Error->item("CORRELATIVO"));
        QString codigo = p_Error->item("CODIGO").toString();
        QString tipo = p_Error->item("TIPO").toString();
        const QString descripcion = p_Error->item("DESCRIPCION").toString();
        const QString referencia = p_Error->item("REFERENCIA").toString();
        for (const QString& trozo : DescomponerDescripcion(descripcion)) {
            const auto valores = rt::Collection::create();
            for (const rt::Variant& valor : {rt::Variant(rt::CStr(correlativo)), rt::Variant(QString()),
                                             rt::Variant(referencia), rt::Variant(QString()), rt::Variant(codigo),
                                             rt::Variant(QString()), rt::Variant(tipo), rt::Variant(QString()),
                                             rt::Variant(trozo)})
                valores->add(valor);
            if (!booEscribirLinea(p_Fichero, m_Procesador->strCOL_FTO(TipoRegistro, valores)))
                return false;
            codigo = QStringLiteral("000");
            tipo = QStringLiteral("-----");
        }
        return true;
    });
}

QStringList ClsGestorErrores::DescomponerDescripcion(const QString& p_strDescripcion)
{
    QStringList trozos;
    rt::trapStep(QStringLiteral("Descomponer Descripción"), [&] {
        // A width that cannot be read still gives pieces of one character, so the split ends.
        const int ancho = std::max<int>(1, m_Procesador->lngLongitudCampo(TipoRegistro, QString(),
                                                                           QStringLiteral("DESCRIPCION_ERROR")));
        QString resto = p_strDescripcion;
        while (!resto.isEmpty()) {
            if (resto.size() <= ancho) {
                trozos.append(resto);
                break;
            }
            const int blanco = static_cast<int>(resto.left(ancho + 1).lastIndexOf(u' '));
            const int corte = blanco > 0 ? blanco : (blanco == 0 ? ancho + 1 : ancho);
            trozos.append(resto.left(corte));
            resto = resto.mid(corte);
        }
    });
    return trozos;
}

bool ClsGestorErrores::booEscribirLinea(QFile& p_Fichero, const QString& p_strLinea)
{
    return rt::trap(QStringLiteral("Escritura De Fichero Errores"), false, [&] {
        const QByteArray linea = rt::toCp1252(p_strLinea) + QByteArrayLiteral("\r\n");
        if (p_Fichero.write(linea) != linea.size())
            rt::raise(rt::err::DeviceIO);
        return true;
    });
}
