// The processor's output modes: copies in file mode (a page-image file in a temporary
// folder of their own) and in printer mode, their end, and the removal of the folders.
#include "B_PRINTER.h"
#include "ClsProcesadorImpresion.h"
#include "F_PROCESADOR_DOC.h"
#include "ZRG_FIC.h"
#include "ZRG_FIC_Impresion.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtRandom.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder above the temporary folders, private to the user: made with mode 0700, or
// taken when it already is a folder of the user's own (not a link), then closed to others.
bool booCarpetaPrivada(const QString& p_strCarpeta)
{
    // The path is encoded once, because mkdir, lstat and chmod must all act on the very same
    // bytes.
    const QByteArray ruta = QFile::encodeName(p_strCarpeta);
    // Creation is tried first and its error code examined afterwards, so there is no gap between a
    // check for the folder and its making in which another process could step in.
    if (::mkdir(ruta.constData(), 0700) == 0)
        return true;
    if (errno != EEXIST)
        return false;
    struct stat datos {};
    // lstat reports on a link itself, not on its target, so a link to a folder fails S_ISDIR. The
    // owner is compared with the effective user, the one under which new folders are made.
    if (::lstat(ruta.constData(), &datos) != 0 || !S_ISDIR(datos.st_mode) || datos.st_uid != ::geteuid())
        return false;
    // The mask 077 keeps the permission bits of group and others. A folder with mode 0755 gives
    // 055, so chmod must succeed in closing it; one with 0700 gives 0 and chmod is not called.
    return (datos.st_mode & 077) == 0 || ::chmod(ruta.constData(), 0700) == 0;
}

// Existe is kept apart from Fallo because only a taken name is worth another try under a different
// name; a Fallo ends the search at once.
enum class Creacion { Creada, Existe, Fallo };

// One folder made at once, so that a folder of that name made by another never serves.
Creacion CrearCarpetaNueva(const QString& p_strCarpeta)
{
    if (::mkdir(QFile::encodeName(p_strCarpeta).constData(), 0700) == 0)
        return Creacion::Creada;
    return errno == EEXIST ? Creacion::Existe : Creacion::Fallo;
}

}  // namespace

QString ClsProcesadorImpresion::strNombreCarpetaTemporal(const QString& p_strBase, std::int32_t p_lngContador)
{
    // The cast cuts the fraction off: a draw of 0.5 gives 499.5 + 1 = 500.5, hence 500.
    const auto lngAzar = static_cast<std::int32_t>(rt::Rnd() * 999 + 1);
    // With 500 drawn and counter 7 the name is "P500007" inside "ZRA". The widths are minimums, so
    // counter 1000 gives the longer "P5001000". Nothing is created here; the name may already be
    // taken.
    return ZRG_FIC::strComponerRuta(ZRG_FIC::strComponerRuta(p_strBase, QStringLiteral("ZRA")),
                                    QStringLiteral("P%1%2").arg(lngAzar, 3, 10, QChar(u'0')).arg(p_lngContador, 3, 10,
                                                                                                 QChar(u'0')));
}

std::shared_ptr<ClsProcesadorImpresion> ClsProcesadorImpresion::objCopiaProcesadorImpresion()
{
    return rt::trap(QStringLiteral("objCopiaProcesadorImpresion"), std::shared_ptr<ClsProcesadorImpresion>(), [&] {
        auto copia = std::make_shared<ClsProcesadorImpresion>();
        const bool booIniciada = copia->booIniciarCopia(
            m_Dtb, m_strIdioma, m_strDocumento, m_colPaginas, m_colPaginasNormales, m_colPaginasAnexo,
            m_objGesMensajes, m_strCarpetaWMF, m_strCodigoAplicacion, m_lngAppMajor, m_lngAppMinor, m_lngAppRevision,
            m_strTablaDocumentos, m_strTablaPaginas, m_strTablaCampos, m_strTablaListas, m_strTablaMensajes);
        // The copy receives the same list object, not a duplicate. A folder that the copy adds is
        // therefore seen by this processor too, and its DestruirCarpetasTemporales can remove it.
        copia->setColCarpetasTemporales(m_colCarpetasTemporales);
        return booIniciada ? copia : nullptr;
    });
}

std::shared_ptr<ClsProcesadorImpresion> ClsProcesadorImpresion::objProcesadorImpresion_ModoFichero(
    const QString& p_strTipoEjemplar, const QString& p_strReferenciaDocumento, bool p_booSoloDatos)
{
    return rt::trap(QStringLiteral("objProcesadorImpresion_ModoFichero"), std::shared_ptr<ClsProcesadorImpresion>(), [&] {
        // Mode and writer are set on the copy, so this processor keeps its own output state and
        // can start several documents.
        auto copia = objCopiaProcesadorImpresion();
        if (!copia || !copia->booIniciarDOC_ModoFichero(p_strTipoEjemplar, p_strReferenciaDocumento, p_booSoloDatos))
            return std::shared_ptr<ClsProcesadorImpresion>();
        return copia;
    });
}

bool ClsProcesadorImpresion::booIniciarDOC_ModoFichero(const QString& p_strTipoEjemplar,
                                                       const QString& p_strReferenciaDocumento, bool p_booSoloDatos)
{
    return rt::trap(QStringLiteral("booIniciarDOC_ModoFichero"), false, [&] {
        strGrupo.clear();
        strIDContenido.clear();
        if (!m_colCarpetasTemporales)
            rt::raise(rt::err::ObjectNotSet);
        const QString strBase = ZRG_FIC::strDirectorioTemporal();
        const QString strZRA = ZRG_FIC::strComponerRuta(strBase, QStringLiteral("ZRA"));
        // The empty base is tested first, so that no "ZRA" folder is tried without a temporary
        // directory above it.
        if (strBase.isEmpty() || !booCarpetaPrivada(strZRA)) {
            rt::MsgBox(QStringLiteral("No se pudo crear '") + strZRA + QStringLiteral("'."), rt::vbInformation);
            return false;
        }
        QString strCarpeta;
        Creacion creacion = Creacion::Existe;
        // At most 1001 tries, counters 0 to 1000, each with a fresh random number. The loop goes
        // on only while the name is taken, so afterwards strCarpeta holds the name to which the
        // final result belongs.
        for (std::int32_t lngContador = 0; lngContador <= 1000 && creacion == Creacion::Existe; ++lngContador) {
            strCarpeta = strNombreCarpetaTemporal(strBase, lngContador);
            creacion = CrearCarpetaNueva(strCarpeta);
        }
        if (creacion == Creacion::Existe) {
            rt::MsgBox(QStringLiteral("Iniciar impresión a fichero: No se pudo crear la carpeta temporal."),
                       rt::vbInformation);
            return false;
        }
        if (creacion == Creacion::Fallo) {
            rt::MsgBox(QStringLiteral("No se pudo crear '") + strCarpeta + QStringLiteral("'."), rt::vbInformation);
            return false;
        }
        // The folder is listed before the writer starts, so that it can still be removed later if
        // booIniciarDOC fails.
        m_colCarpetasTemporales->add(strCarpeta);
        const std::int32_t lngModoSalida = p_booSoloDatos ? 1 : 2;
        // The previous writer is let go first and the new one is stored only after it has started.
        // After a failure the member is null, which FinalizarDocumento, Cerrar_DOC and
        // strFicheroDOC all check for.
        m_objFormularioDOC.reset();
        auto formulario = std::make_shared<F_PROCESADOR_DOC>();
        if (!formulario->booIniciarDOC(strCarpeta, p_strTipoEjemplar, p_strReferenciaDocumento, lngModoSalida, this))
            return false;
        m_objFormularioDOC = formulario;
        m_lngModo = MODO_FICHERO;
        return true;
    });
}

std::shared_ptr<ClsProcesadorImpresion> ClsProcesadorImpresion::objProcesadorImpresion_ModoImpresion(
    const QString& p_strImpresora)
{
    return rt::trap(QStringLiteral("objProcesadorImpresion_ModoImpresion"), std::shared_ptr<ClsProcesadorImpresion>(),
                    [&] {
                        auto copia = objCopiaProcesadorImpresion();
                        if (!copia || !copia->booIniciarDOC_ModoImpresora(p_strImpresora))
                            return std::shared_ptr<ClsProcesadorImpresion>();
                        return copia;
                    });
}

bool ClsProcesadorImpresion::booIniciarDOC_ModoImpresora(const QString& p_strImpresora)
{
    return rt::trap(QStringLiteral("booIniciarDOC_ModoImpresora"), false, [&] {
        strGrupo.clear();
        strIDContenido.clear();
        setStrImpresora(p_strImpresora);
        if (!B_PRINTER::booSeleccionarImpresora(m_strImpresora))
            return false;
        if (!B_PRINTER::booInicializarImpresora(p_strImpresora, m_lngOrientacion))
            return false;
        // The mode changes only once the printer is both selected and initialised. Until then
        // EstablecerOrientacion and FinalizarDocumento do not touch the printer for this object.
        m_lngModo = MODO_IMPRESORA;
        return true;
    });
}

void ClsProcesadorImpresion::FinalizarDocumento()
{
    // The mode decides what is ended; with MODO_NINGUNO nothing happens. An rt::Error is swallowed
    // without a box, so the caller gets no sign that the end failed.
    try {
        if (m_lngModo == MODO_FICHERO && m_objFormularioDOC)
            m_objFormularioDOC->FinDocumento();
        else if (m_lngModo == MODO_IMPRESORA)
            B_PRINTER::Impresora_FinDocumento(*this);
    } catch (const rt::Error&) {
    }
}

void ClsProcesadorImpresion::Cerrar_DOC()
{
    try {
        if (m_lngModo != MODO_FICHERO || !m_objFormularioDOC)
            return;
        // Cerrar needs the writer alive, so the reset comes second; if Cerrar raises an rt::Error
        // the writer stays in place. After a normal close the mode is still MODO_FICHERO, but the
        // null writer makes a second call return early.
        m_objFormularioDOC->Cerrar();
        m_objFormularioDOC.reset();
    } catch (const rt::Error&) {
    }
}

void ClsProcesadorImpresion::EstablecerOrientacion(std::int32_t p_lngOrientacion)
{
    rt::trapStep(QStringLiteral("Establecer Orientación"), [&] {
        if (m_lngModo != MODO_IMPRESORA)
            return;
        // For example, with the processor's orientation at 2, an argument of -1 sets 2 and an
        // argument of 1 sets 1. The stored orientation is left as it was.
        const std::int32_t lngOrientacion = p_lngOrientacion == -1 ? m_lngOrientacion : p_lngOrientacion;
        B_PRINTER::EstablecerOrientacion(lngOrientacion);
    });
}

QString ClsProcesadorImpresion::strFicheroDOC() const
{
    try {
        return m_objFormularioDOC ? m_objFormularioDOC->strFicheroDOC() : QString();
    } catch (const rt::Error&) {
        return {};
    }
}

void ClsProcesadorImpresion::DestruirCarpetasTemporales()
{
    if (!m_colCarpetasTemporales)
        return;
    // The list is used up from the front: item 1 is handled and then removed, until the count is
    // 0.
    while (m_colCarpetasTemporales->count() > 0) {
        try {
            // A folder that its copy already removed is only taken off the list.
            const QString strCarpeta = rt::CStr(m_colCarpetasTemporales->item(1));
            if (ZRG_FIC::booExisteDirectorio(strCarpeta)) {
                ZRG_FIC::VaciarCarpeta(strCarpeta);
                ZRG_FIC::BorrarDirectorio(strCarpeta);
            }
        } catch (const rt::Error&) {
        }
        // The removal stands outside the try block, so a folder that raised an error leaves the
        // list as well. Inside it, such a folder would stay first and the loop would never end.
        m_colCarpetasTemporales->remove(1);
    }
}
