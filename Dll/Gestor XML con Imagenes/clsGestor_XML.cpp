/*
 * Collects the declarations of a batch in a temporary file and then assembles the final XML file
 * around them. The format must be loaded before the first declaration, since each one is written
 * as soon as it is added; its barcode records and page-image path wait in parallel lists. The
 * build writes a body file with the R0 section, the declarations, the DATOS block and the IMPRESOS
 * block, then takes its digest and wraps body and control section in ENVIO. Building empties the
 * list of page-image files, so an object serves for one build. Failures are collected along the
 * way, and several of them let the later steps run.
 */
#include "clsGestor_XML.h"

#include "FilePaths.h"
#include "SpecialFolders.h"
#include "ZRG_FIC.h"
#include "ZRG_FIC_Impresion.h"
#include "LineaXML.h"
#include "clsCompresorZip.h"
#include "clsFicTemporal.h"
#include "clsFicheroXML.h"
#include "clsImpresosXML.h"
#include "clsZraMD5.h"
#include "rtError.h"
#include "rtFileErrors.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Upper limit of one read: a source of 1300 bytes is copied in blocks of 512, 512 and 276.
constexpr qint64 TAMANO_BLOQUE = 512;

// Appends the source's bytes to the target in blocks of 512 bytes.
bool booConcatenarFicheros(const QString& p_strDestino, const QString& p_strOrigen)
{
    // The trapped step turns a raised error into a false result, which the callers use to drop
    // their half-built file.
    return rt::trapStep(QStringLiteral("Concatenar Ficheros"), [&] {
        QFile origen(win::resolvePath(p_strOrigen));
        if (!origen.open(QIODevice::ReadOnly))
            rt::raiseOpenError(origen.fileName(), rt::OpenFor::Reading);
        QFile destino(win::resolvePath(p_strDestino));
        if (!destino.open(QIODevice::WriteOnly | QIODevice::Append))
            rt::raiseOpenError(destino.fileName(), rt::OpenFor::Writing);
        // The size is taken once, before copying, and the loop ends when that many bytes have been
        // moved. An empty source copies nothing and succeeds.
        for (qint64 restante = origen.size(); restante > 0;) {
            const QByteArray bloque = origen.read(std::min(restante, TAMANO_BLOQUE));
            // An empty read while bytes are still expected has to be an error, since restante
            // would no longer shrink and the loop would not end.
            if (bloque.isEmpty() || destino.write(bloque) != bloque.size())
                rt::raise(rt::err::DeviceIO);
            restante -= bloque.size();
        }
        // Writes are buffered, so an error such as a full disk may appear only here; closing in
        // the destructor would not report it.
        if (!destino.flush())
            rt::raise(rt::err::DeviceIO);
    });
}

// Copies a file over another; a failure is left for the caller to notice.
void CopiarFichero(const QString& p_strOrigen, const QString& p_strDestino)
{
    const QString strDestino = win::resolvePath(p_strDestino);
    // QFile::copy does not overwrite an existing file, so the old target has to go first.
    QFile::remove(strDestino);
    QFile::copy(win::resolvePath(p_strOrigen), strDestino);
}

// The intermediate file's name after the target: F.110 gives F_110.tmp.
QString strNombreIntermedio(const QString& p_strFicNet)
{
    return ZRG_FIC::strExtraerNombreSinExtension(p_strFicNet) + u'_' + ZRG_FIC::strExtraerExtension(p_strFicNet) +
           QStringLiteral(".tmp");
}

}  // namespace

clsGestor_XML::clsGestor_XML()
    : m_strZRANET(ZRG_FIC::strComponerRuta(win::writableDir(win::programDir()), QStringLiteral("ZRANET.TXT")))
{
    // One temporary file serves the whole life of the object: AddDeclaracion adds to it and
    // booGenerarFichero copies it into the body.
    m_strFicheroDeclaraciones = clsFicTemporal().strCrear();
}

// The object owns the page-image files handed to it and deletes those still listed, for example
// when no build was run. The declarations file goes too, unless booGenerarFichero has already
// removed it and cleared its name.
clsGestor_XML::~clsGestor_XML()
{
    BorrarFicherosImpresos();
    if (!m_strFicheroDeclaraciones.isEmpty())
        QFile::remove(m_strFicheroDeclaraciones);
}

bool clsGestor_XML::booCargarFormato(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla)
{
    return m_colFormato.booCargarFormato(p_Dtb, p_strTabla);
}

// For the presenter p_lngDeclarante is ignored and the first stored entry is taken.
rt::CollectionPtr clsGestor_XML::colObtenerMAC_RP(bool p_booPresentador, std::int32_t p_lngDeclarante)
{
    return rt::trap(QStringLiteral("colObtenerMAC_RP"), rt::CollectionPtr(), [&]() -> rt::CollectionPtr {
        // The store does not exist until the first declaration has been added.
        if (!m_colMAC_RP) {
            rt::MsgBox(QStringLiteral("No se ha agregado ningún MAC_RP al objeto"), rt::vbInformation);
            return nullptr;
        }
        const auto& colLista = p_booPresentador ? m_colMAC_RP->colPresentador : m_colMAC_RP->colDeclarantes;
        const std::int32_t lngIndice = p_booPresentador ? 1 : p_lngDeclarante;
        // With three declarants, 3 reads position 2 of the vector, while 0 and 4 show the message
        // and return nullptr.
        if (lngIndice < 1 || lngIndice > static_cast<std::int32_t>(colLista.size())) {
            rt::MsgBox(QStringLiteral("No se encuentra el MAC_RC número ") + QString::number(lngIndice) +
                           QStringLiteral(". (Número de MAC_RP cargados= ") + QString::number(colLista.size()) +
                           QStringLiteral(" )."),
                       rt::vbInformation);
            return nullptr;
        }
        return colLista[static_cast<std::size_t>(lngIndice - 1)];
    });
}

void clsGestor_XML::AddDeclaracion(const rt::CollectionPtr& p_Datos, const rt::CollectionPtr& p_colDatosTablas,
                                   const rt::CollectionPtr& p_colPDF, bool p_booPresentador,
                                   const QString& p_strFicheroCoordenadas)
{
    rt::trapStep(QStringLiteral("Añadir declaración"), [&] {
        clsFicheroXML fichero;
        // The same file is reopened for each declaration; the code relies on AbrirFichero adding
        // to what the file already holds.
        fichero.AbrirFichero(m_strFicheroDeclaraciones);
        // The list has not grown yet, so its size plus one is this declaration's number: with two
        // stored, the third gets NAME 3. EscribirDatosPDF numbers its REG elements alike, which
        // ties the two together.
        fichero.EscribirLinea(LineaXML::strAbrirConAtributo(QStringLiteral("DECLAR"), QStringLiteral("NAME"),
                                                           QString::number(m_colListaPDF.size() + 1)));
        // RI is written as plain elements and without table rows; the P section takes the
        // attribute form and the rows of its tables.
        m_colFormato.EscribirSeccion(QStringLiteral("RI"), fichero, p_Datos, nullptr, true, {}, m_booDesarrollo);
        m_colFormato.EscribirSeccion(m_strNomRegistroP, fichero, p_Datos, p_colDatosTablas, false, {},
                                     m_booDesarrollo);
        fichero.EscribirLinea(QStringLiteral("</DECLAR>"));
        fichero.CerrarFichero();
        // This method returns nothing, so a write failure is kept in the member until
        // booGenerarFichero starts from it.
        m_booErrorEscritura |= fichero.booError();
    });
    // An empty collection stands in for a null one. It keeps the positions in step with the
    // declarations, and EscribirDatosPDF dereferences each entry without a test.
    m_colListaPDF.push_back(p_colPDF ? p_colPDF : rt::Collection::create());
    AgregarMAC_RP(p_Datos, p_booPresentador);
    // A blank path is added as well, because both the count checked by the build and the position
    // of the later files depend on it.
    m_colFicherosImpresos.append(p_strFicheroCoordenadas);
}

void clsGestor_XML::AgregarMAC_RP(const rt::CollectionPtr& p_Datos, bool p_booPresentador)
{
    rt::trapStep(QStringLiteral("AgregarMAC_RP"), [&] {
        // Created on first use; colObtenerMAC_RP takes the empty optional to mean that nothing was
        // added.
        if (!m_colMAC_RP)
            m_colMAC_RP.emplace();
        (p_booPresentador ? m_colMAC_RP->colPresentador : m_colMAC_RP->colDeclarantes).push_back(p_Datos);
    });
}

bool clsGestor_XML::booGenerarFichero(const QString& p_strFichero, const rt::CollectionPtr& p_colDatos,
                                      bool p_booGenerarUnRegPorPag, std::int16_t p_intNumDeclaraciones,
                                      bool p_booComprimir)
{
    // The limit itself is allowed: with the default of 100, a batch of 100 is built and one of 101
    // gives E1.
    if (static_cast<std::int64_t>(m_colListaPDF.size()) > m_lngMaxDeclaraciones) {
        m_strCodigoError = QStringLiteral("E1");
        QFile::remove(m_strFicheroDeclaraciones);
        // An empty name tells the destructor that there is no declarations file left to delete.
        m_strFicheroDeclaraciones.clear();
        return false;
    }
    // An earlier write failure does not stop the build, but it already decides that the result is
    // false.
    bool booFallo = m_booErrorEscritura;
    // An unexpected error in a step is shown under the build's title and fails the
    // build; the next step still runs.
    const auto paso = [&](auto&& p_Paso) {
        if (!rt::trapStep(QStringLiteral("Generar fichero"), p_Paso))
            booFallo = true;
    };
    QString strCuerpo;
    paso([&] {
        strCuerpo = clsFicTemporal().strCrear();
        if (strCuerpo.isEmpty())
            rt::raise(rt::err::PathFileAccess);
    });
    // Without a body file there is nothing to write to, so this failure ends the build at once.
    if (strCuerpo.isEmpty())
        return false;
    clsFicheroXML fichero;
    paso([&] {
        fichero.AbrirFichero(strCuerpo);
        m_colFormato.EscribirSeccion(QStringLiteral("R0"), fichero, p_colDatos, nullptr, true, {}, m_booDesarrollo);
        // RD is opened here with the number of declarations and closed only after they have been
        // copied in behind it.
        fichero.EscribirLinea(LineaXML::strAbrirConAtributo(QStringLiteral("RD"), QStringLiteral("NUMERO"),
                                                           QString::number(m_colListaPDF.size())));
    });
    // The file has to be closed before the next step appends to it through another handle;
    // otherwise lines still in a buffer could land after the declarations.
    fichero.CerrarFichero();
    if (!booConcatenarFicheros(strCuerpo, m_strFicheroDeclaraciones)) {
        QFile::remove(strCuerpo);
        return false;
    }
    paso([&] {
        // Reopened to continue after the declarations, again relying on AbrirFichero to keep the
        // existing content.
        fichero.AbrirFichero(strCuerpo);
        fichero.EscribirLinea(QStringLiteral("</RD>"));
        EscribirDatosPDF(fichero, !p_strFichero.isEmpty());
    });
    // Blank paths count too, so this checks how many declarations were added. Three added against
    // an announced two gives E3.
    if (m_colFicherosImpresos.size() != p_intNumDeclaraciones) {
        m_strCodigoError = QStringLiteral("E3");
        booFallo = true;
    }
    // After any failure so far the page images are left out; their files stay listed and the
    // destructor deletes them.
    if (!m_colFicherosImpresos.isEmpty() && !booFallo)
        paso([&] { booFallo = !booEscribirImpresos(fichero, p_booGenerarUnRegPorPag); });
    fichero.CerrarFichero();
    booFallo |= fichero.booError();
    // The compound assignment evaluates its right side even when booFallo is already true, so the
    // final file is written for a failed build too. A short-circuiting || would skip it.
    booFallo |= !booCrearFicNet(strCuerpo, p_strFichero, p_booComprimir);
    QFile::remove(strCuerpo);
    return !booFallo;
}

void clsGestor_XML::EscribirDatosPDF(clsFicheroXML& p_Fichero, bool p_booSaltoFinal)
{
    p_Fichero.EscribirLinea(QStringLiteral("<DATOS>"));
    // A declaration without barcode records still gets its REG, left empty, so the numbering has
    // no gaps.
    for (std::size_t i = 0; i < m_colListaPDF.size(); ++i) {
        p_Fichero.EscribirLinea(
            LineaXML::strAbrirConAtributo(QStringLiteral("REG"), QStringLiteral("NAME"), QString::number(i + 1)));
        const rt::Collection& colPDF = *m_colListaPDF[i];
        // Collection items count from 1, and ORDEN starts again at 1 in each REG.
        for (int j = 1; j <= colPDF.count(); ++j)
            p_Fichero.EscribirLinea(LineaXML::strElementoConAtributo(QStringLiteral("SUBREG"), QStringLiteral("ORDEN"),
                                                                     QString::number(j), colPDF.item(j).toString()));
        p_Fichero.EscribirLinea(QStringLiteral("</REG>"));
    }
    p_Fichero.EscribirLinea(QStringLiteral("</DATOS>"), p_booSaltoFinal);
}

// Every page-image file in declaration order; a failed file fails the build and the
// next one is still added. The files are deleted afterwards.
bool clsGestor_XML::booEscribirImpresos(clsFicheroXML& p_Fichero, bool p_booGenerarUnRegPorPag)
{
    bool booCorrecto = true;
    p_Fichero.EscribirLinea(QStringLiteral("<IMPRESOS>"));
    for (qsizetype k = 0; k < m_colFicherosImpresos.size(); ++k) {
        const QString& strRuta = m_colFicherosImpresos[k];
        // Skipping a blank path does not shift the others: with files for declarations 1 and 3
        // only, the positions passed on are 1 and 3.
        if (rt::Trim(strRuta).isEmpty())
            continue;
        // A new object for each file, since it carries the open REG and the last DOC line from one
        // line to the next.
        clsImpresosXML impresos(p_Fichero);
        if (!impresos.booAgregarInfoImpresos(strRuta, static_cast<std::int16_t>(k + 1), p_booGenerarUnRegPorPag)) {
            booCorrecto = false;
            // E3 is set only for a file without usable records; other failures return false and
            // leave the code as it was.
            if (impresos.booSinRegistros())
                m_strCodigoError = QStringLiteral("E3");
        }
    }
    p_Fichero.EscribirLinea(QStringLiteral("</IMPRESOS>"), false);
    BorrarFicherosImpresos();
    return booCorrecto;
}

void clsGestor_XML::BorrarFicherosImpresos()
{
    for (const QString& strRuta : std::as_const(m_colFicherosImpresos)) {
        if (!rt::Trim(strRuta).isEmpty())
            QFile::remove(win::resolvePath(rt::Trim(strRuta)));
    }
    // With the list cleared, the later call from the destructor has nothing left to delete.
    m_colFicherosImpresos.clear();
}

// The digest covers the finished body and goes into the RC section, which stands before the body
// in the final file. The body must therefore be complete before this is called, and the final file
// is put together in a second one.
bool clsGestor_XML::booCrearFicNet(const QString& p_strFic, const QString& p_strFicNet, bool p_booComprimir)
{
    QString strHash;
    {
        clsZraMD5 md5;
        md5.setBooUtilizarTemporal(true);
        const bool booDigest = md5.booCodificarFichero(p_strFic);
        if (booDigest) {
            strHash = md5.strMD5();
            md5.DestruirFicheroTemporal();
        }
        if (!booDigest) {
            rt::MsgBox(QStringLiteral("Error al generar el MD5"), rt::vbCritical, QStringLiteral("Generar fichero"));
            return false;
        }
    }
    // The intermediate file lies in a folder of this build alone, so that no file of an
    // earlier build, nor one that another user put there, can become part of it.
    QTemporaryDir carpeta(ZRG_FIC::strComponerRuta(ZRG_FIC::strDirectorioTemporal(), QStringLiteral("ZRAXXXXXX")));
    // The object removes its folder with the intermediate file in it when the method ends, so the
    // returns below need no clean-up of their own.
    if (!carpeta.isValid()) {
        rt::MsgBox(rt::Error(rt::err::PathFileAccess).description(), rt::vbInformation, QStringLiteral("Crear fichero"));
        return false;
    }
    const QString strIntermedio = ZRG_FIC::strComponerRuta(carpeta.path(), strNombreIntermedio(p_strFicNet));
    if (!booEscribirFicheroFinal(strIntermedio, p_strFic, strHash))
        return false;
    // Taken from the intermediate file, so this copy is uncompressed even when the target is
    // zipped. If it fails, the build goes on and its result does not change.
    CopiarFichero(strIntermedio, m_strZRANET);
    if (!booEscribirDestino(strIntermedio, p_strFicNet, p_booComprimir))
        return false;
    return booComprobarTamaño(p_strFicNet);
}

// ENVIO, the control section and the body, and the closing lines.
bool clsGestor_XML::booEscribirFicheroFinal(const QString& p_strIntermedio, const QString& p_strFic,
                                            const QString& p_strHash)
{
    clsFicheroXML fichero;
    fichero.AbrirFichero(p_strIntermedio);
    // The permissions are narrowed to the owner once the file exists and before its first line
    // goes in.
    QFile::setPermissions(p_strIntermedio, QFile::ReadOwner | QFile::WriteOwner);
    fichero.EscribirLinea(QStringLiteral("<ENVIO>"));
    // No data collections are passed, so the text of RC can come only from fixed values, the
    // creation date and time, and the digest.
    m_colFormato.EscribirSeccion(QStringLiteral("RC"), fichero, nullptr, nullptr, true, p_strHash, m_booDesarrollo);
    // Closed for the copy that follows, so that ENVIO and RC are on disk ahead of the body.
    fichero.CerrarFichero();
    if (!booConcatenarFicheros(p_strIntermedio, p_strFic)) {
        QFile::remove(p_strIntermedio);
        return false;
    }
    fichero.AbrirFichero(p_strIntermedio);
    // The body's last tag may have been written without a line break; this empty line supplies it,
    // so that the closing tag starts on a line of its own.
    fichero.EscribirLinea(QString());
    fichero.EscribirLinea(QStringLiteral("</ENVIO>"));
    fichero.CerrarFichero();
    return !fichero.booError();
}

bool clsGestor_XML::booEscribirDestino(const QString& p_strIntermedio, const QString& p_strFicNet, bool p_booComprimir)
{
    // CopiarFichero reports nothing, so true only means that the copy was tried.
    // booComprobarTamaño looks afterwards whether the target is there.
    if (!p_booComprimir) {
        CopiarFichero(p_strIntermedio, p_strFicNet);
        return true;
    }
    clsCompresorZip compresor;
    compresor.AddFile(p_strIntermedio);
    if (compresor.booComprimir(p_strFicNet))
        return true;
    rt::MsgBox(QStringLiteral("Error al comprimir fichero"), rt::vbInformation, QStringLiteral("Crear Fichero"));
    return false;
}

// The target as written must not exceed the size limit; a larger one is deleted.
bool clsGestor_XML::booComprobarTamaño(const QString& p_strFicNet)
{
    const QFileInfo destino(win::resolvePath(p_strFicNet));
    if (!destino.isFile()) {
        rt::MsgBox(rt::Error(rt::err::FileNotFound).description(), rt::vbInformation, QStringLiteral("Crear fichero"));
        return false;
    }
    // Counted in bytes and after any compression. With the default limit, a target of 10000 bytes
    // is kept and one of 10001 is deleted with E2.
    if (destino.size() > m_lngMaxTamaño) {
        m_strCodigoError = QStringLiteral("E2");
        QFile::remove(destino.filePath());
        return false;
    }
    return true;
}
