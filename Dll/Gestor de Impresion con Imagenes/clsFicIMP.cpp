/*
 * Writes and reads print packages, which are containers of CP1252 header lines followed by raw
 * file contents. booGenerarFichero writes the WMF+RIM kind and closes it with an MD5 mark;
 * booCargar reads that kind and XML:RP, each through its own loader. Both directions take the
 * record layout from m_colFormato, so booCargarFormato has to succeed first. The headers carry the
 * counts and lengths by which the loaders find the parts, and m_lngFinContenido limits what may be
 * extracted. The RIM records end up in colRegsRIM, for XML:RP after a conversion that needs
 * definition files fetched through clsFTP.
 */
#include "clsFicIMP.h"

#include "B_DOCZRA.h"
#include "B_FUN_IMAGEN_Informe.h"
#include "FilePaths.h"
#include "ZRG_FIC.h"
#include "ZRG_FIC_Impresion.h"
#include "ZRG_FOR_FIC.h"
#include "clsConversorFormatos.h"
#include "clsFTP.h"
#include "clsGesDocZRA.h"
#include "clsZraMD5.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtFileIo.h"
#include "rtLineInput.h"
#include "rtStrings.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Bytes the MD5 mark takes up at the end of a marked file. booCargar subtracts them from the file
// size to get the end of the content: a marked file of 1035 bytes has 1000 bytes of content.
constexpr qint64 LONGITUD_MARCA = 35;
// Limit in bytes for reading one header line. Without it, a file that holds no line break would be
// read into memory whole.
constexpr qint64 LONGITUD_MAXIMA_CABECERA = 65536;
const QString OCULTO = QStringLiteral("********");

void Info(const QString& p_strTexto, const QString& p_strLugar, rt::CollectionPtr& p_colInforme)
{
    B_FUN_IMAGEN::AgregarInfoInforme(p_strTexto, p_strLugar, p_colInforme);
}

void Error(const QString& p_strTexto, const QString& p_strLugar, rt::CollectionPtr& p_colInforme,
           bool p_booEjecucion = false)
{
    B_FUN_IMAGEN::AgregarErrorInforme(p_strTexto, p_strLugar, p_colInforme, p_booEjecucion);
}

QString strTexto(const rt::CollectionPtr& p_col, const char* p_strClave)
{
    return rt::CStr(p_col->item(p_strClave));
}

// A count or length of the header: the number at the start of its text, rounded.
std::int32_t lngNumero(const rt::CollectionPtr& p_colValores, const char* p_strClave)
{
    return rt::CLng(rt::Val(strTexto(p_colValores, p_strClave)));
}

// Builds the values for one header line. The keys have to equal the field names (CPO_NOM) of the
// record format, because EscribirCabecera looks the values up by those names.
rt::CollectionPtr colValores(std::initializer_list<std::pair<const char*, QString>> p_Pares)
{
    auto valores = rt::Collection::create();
    for (const auto& [clave, valor] : p_Pares)
        valores->add(valor, QString::fromLatin1(clave));
    return valores;
}

// The address without the password of its "user:password@" part, with or without the
// "ftp://" before it (the program's own server address is written without it).
QString strSinClave(const QString& p_strValor)
{
    const int intEsquema = p_strValor.indexOf(QStringLiteral("://"));
    const int intInicio = intEsquema < 0 ? 0 : intEsquema + 3;
    int intFin = p_strValor.indexOf(u'/', intInicio);
    if (intFin < 0)
        intFin = p_strValor.size();
    // An empty host part has to leave here. For "/a:b@c" intFin is 0, and lastIndexOf with a start
    // of -1 would begin at the last character and find an "@" that belongs to the path.
    if (intFin <= intInicio)
        return p_strValor;
    // Searching backwards from the end of the host part finds the last "@", so a password that
    // holds an "@" itself is removed whole: "user:p@w@host" gives "user@host".
    const int intArroba = p_strValor.lastIndexOf(u'@', intFin - 1);
    const int intDosPuntos = p_strValor.indexOf(u':', intInicio);
    // Without an "@", or with the first ":" behind it, there is no password to remove. In
    // "user@host:21" the "@" is at 4 and the ":" at 9, so the ":" introduces the port and the text
    // stays unchanged.
    if (intArroba < intInicio || intDosPuntos < 0 || intDosPuntos > intArroba)
        return p_strValor;
    return p_strValor.left(intDosPuntos) + p_strValor.mid(intArroba);
}

// The host of an FTP address, with its port, in small letters.
QString strServidor(const QString& p_strURL)
{
    QString strURL = rt::Trim(p_strURL);
    // QUrl finds host and port only behind a scheme, so an address written without one gets it
    // here. "HOST:2121/dir" then gives "host:2121", and "HOST/dir" gives "host", because port() is
    // -1 when no port is written.
    if (!strURL.contains(QStringLiteral("://")))
        strURL.prepend(QStringLiteral("ftp://"));
    const QUrl url(strURL);
    return url.port() > 0 ? url.host().toLower() + u':' + QString::number(url.port()) : url.host().toLower();
}

}  // namespace

// The extracted pictures live as long as this object. colArchivosWMF holds just their paths, so
// drawing must be finished before the object goes. booCargar does not empty m_colExtraidos, which
// means that the pictures of earlier loads are also deleted here.
clsFicIMP::~clsFicIMP()
{
    for (const QString& strArchivo : m_colExtraidos)
        ZRG_FIC::booBorrarFichero(strArchivo);
}

// Masks passwords in text meant for the report, in two passes. "VR:PASSWORD=abc" becomes
// "VR:PASSWORD=********", with everything behind the "=" replaced, and "VR:URL=user:abc@host"
// becomes "VR:URL=user:********@host". Text that comes from a package or a header line should pass
// through here before it is logged.
QString clsFicIMP::strOcultarClave(const QString& p_strTexto)
{
    static const QRegularExpression clave(QStringLiteral("(PASSWORD\\s*=\\s*).*$"), QRegularExpression::CaseInsensitiveOption);
    // "user:password@" of an address, with or without its scheme: after "://", a blank, a
    // quote or "=", or at the start of the text, where the password holds no "=" (so that a
    // record "VR:URL=user:password@host" is masked in its value, not from its marker on).
    static const QRegularExpression direccion(QStringLiteral(
        "^([^\\s/@:='\"]+:)[^\\s/@'\"=]*@|(://|[\\s'\"=])([^\\s/@:='\"]+:)[^\\s/@'\"]*@"));
    QString strTexto = p_strTexto;
    strTexto.replace(clave, QStringLiteral("\\1") + OCULTO);
    // Only one of the two alternatives matches at a time. The groups of the other one are empty,
    // so the three references together put back exactly what stood before the password.
    strTexto.replace(direccion, QStringLiteral("\\1\\2\\3") + OCULTO + u'@');
    return strTexto;
}

// Has to be called before booGenerarFichero and booCargar, since both look up their records in
// m_colFormato. On failure the format is null, and one loaded earlier is gone too.
bool clsFicIMP::booCargarFormato(const dao::DatabasePtr& p_Dtb, rt::CollectionPtr& p_colInforme,
                                 const QString& p_strTabla)
{
    m_colFormato = ZRG_FOR_FIC::colCargarFormatoTabla(p_Dtb, p_strTabla, QStringLiteral("booCargarFormato"), p_colInforme);
    return m_colFormato != nullptr;
}

// One header line. A value that its field would cut, or one holding a line break, would
// write a container that cannot be read back: it fails the write instead.
void clsFicIMP::EscribirCabecera(QFile& p_Fichero, const QString& p_strTipo, const rt::CollectionPtr& p_colValores,
                                 rt::CollectionPtr& p_colInforme)
{
    const auto registro = ZRG_FOR_FIC::colRecuperarRegistro(m_colFormato, p_strTipo);
    if (!registro)
        rt::raise(rt::err::InvalidCall, QStringLiteral("No se encontró el registro '") + p_strTipo + QStringLiteral("' del formato."));
    // The values are checked before the line is built and written, so a refused value leaves no
    // partial line behind. Fields that mark the record type and fields without a supplied value
    // are skipped.
    for (const auto& varCampo : *ZRG_FOR_FIC::colCamposRegistro(registro)) {
        const auto campo = varCampo.as<rt::Collection>();
        const QString strNombre = strTexto(campo, "CPO_NOM");
        if (campo->item("CPO_DEFINE_TIPO").toBool() || !p_colValores->contains(strNombre))
            continue;
        const QString strValor = strTexto(p_colValores, strNombre.toLatin1().constData());
        const std::int32_t lngLongitud = rt::CLng(campo->item("CPO_LON"));
        const QString strAjustado = ZRG_FOR_FIC::strValorCampo(campo, strValor);
        // A value counts as cut when its adjusted text no longer means the same. Numbers are
        // compared by value, so padding does no harm: 7 and 0007 are equal, while 12345 shortened
        // to 1234 is not. Other types are compared without their outer blanks. A field length of 0
        // switches this check off.
        const bool booCortado = lngLongitud > 0 && (strTexto(campo, "CPO_TIP") == u"NUM"
                                                        ? rt::Val(strAjustado) != rt::Val(strValor)
                                                        : rt::Trim(strAjustado) != rt::Trim(strValor));
        if (booCortado || strValor.contains(u'\r') || strValor.contains(u'\n'))
            rt::raise(rt::err::InvalidCall, QStringLiteral("El valor '") + strOcultarClave(strValor) +
                                                QStringLiteral("' no cabe en el campo '") + strNombre +
                                                QStringLiteral("' del registro '") + p_strTipo + QStringLiteral("'."));
    }
    const QString strRegistro = ZRG_FOR_FIC::strGenerarRegistro(registro, p_colValores);
    Info(QStringLiteral("Grabar: '") + strOcultarClave(strRegistro) + QStringLiteral("'."), QStringLiteral("booGenerarFichero"),
         p_colInforme);
    // CP1252 uses one byte per character, and the line ends in CR LF. booCargarRegistro decodes
    // the same code page and strips the same ending, so both sides have to change together.
    rt::writeBytes(p_Fichero, rt::toCp1252(strRegistro + rt::vbCrLf));
}

// Writes DEF, CF1, one CAW per picture, one VR: per variable, then the pictures, the RIM file and
// the mark. Entries of p_colWMF need CODIGO and FICHERO, those of p_colVariablesInternet NOMBRE
// and VALOR. The variables may be null; the picture list may be empty but not null. p_lngNumRIM
// must be the number of non-blank lines of the RIM file, because loading compares it with the
// lines it finds. The result file is usable only when the function returns true.
bool clsFicIMP::booGenerarFichero(const QString& p_strRIM, std::int32_t p_lngNumRIM, const rt::CollectionPtr& p_colWMF,
                                  const rt::CollectionPtr& p_colVariablesInternet, QString& p_strResultado,
                                  rt::CollectionPtr& p_colInforme)
{
    const QString strLugar = QStringLiteral("booGenerarFichero");
    try {
        Info(QStringLiteral("Generación de fichero"), strLugar, p_colInforme);
        if (!ZRG_FIC::booExisteFichero(p_strRIM)) {
            Error(QStringLiteral("No se encuentra el archivo RIM '") + p_strRIM + QStringLiteral("'."), strLugar, p_colInforme);
            return false;
        }
        const qint64 lngLongitudRIM = QFileInfo(win::resolvePath(p_strRIM)).size();
        Info(QStringLiteral("Tamaño fichero RIM: ") + QString::number(lngLongitudRIM), strLugar, p_colInforme);
        // An empty p_strResultado asks for a temporary file, whose name goes back to the caller
        // through the same parameter. A file already standing under a given name is deleted first.
        if (p_strResultado.isEmpty()) {
            p_strResultado = ZRG_FIC::strCrearFicheroTemporal(QStringLiteral("ZRA"));
            if (p_strResultado.isEmpty())
                rt::raise(rt::err::PathFileAccess);
            Info(QStringLiteral("Fichero resultado temporal: ") + p_strResultado, strLugar, p_colInforme);
        } else {
            ZRG_FIC::booBorrarFichero(p_strResultado);
        }
        if (!p_colWMF)
            rt::raise(rt::err::ObjectNotSet);
        // The password of the FTP server is not stored in the package (neither the variable
        // nor inside an address): only a converted container's read uses the server data,
        // and a saved package is never converted.
        QList<rt::CollectionPtr> variables;
        if (p_colVariablesInternet)
            for (const auto& varVariable : *p_colVariablesInternet) {
                const auto variable = varVariable.as<rt::Collection>();
                if (rt::UCase(rt::Trim(strTexto(variable, "NOMBRE"))) != u"PASSWORD")
                    variables << variable;
            }
        {
            // The block around this object closes the file before booAgregarFichero appends to it
            // by name. Otherwise header bytes still in the buffer could reach the disk after the
            // first picture.
            QFile resultado(win::resolvePath(p_strResultado));
            rt::openFile(resultado, QIODevice::WriteOnly | QIODevice::Truncate);
            EscribirCabecera(resultado, QStringLiteral("DEF"),
                             colValores({{"TIPO", QStringLiteral("IMP")}, {"SUBTIPO", QStringLiteral("WMF+RIM")}}),
                             p_colInforme);
            // NUM_VARS is taken from the filtered list. With five variables, one of them PASSWORD,
            // it is 4, which is the number of VR: lines written below; counting the original
            // collection would make the loader expect a fifth line.
            EscribirCabecera(resultado, QStringLiteral("CF1"),
                             colValores({{"NUM_WMF", QString::number(p_colWMF->count())},
                                         {"LONG_RIM", QString::number(lngLongitudRIM)},
                                         {"NUM_RIM", QString::number(p_lngNumRIM)},
                                         {"NUM_VARS", QString::number(variables.size())}}),
                             p_colInforme);
            for (const auto& varImagen : *p_colWMF) {
                const auto imagen = varImagen.as<rt::Collection>();
                const QString strFichero = strTexto(imagen, "FICHERO");
                if (!ZRG_FIC::booExisteFichero(strFichero))
                    rt::raise(rt::err::FileNotFound, rt::errorText(rt::err::FileNotFound) + QStringLiteral(": ") + strFichero);
                // LON_WMF is the exact size of the picture in bytes. The loader adds these lengths
                // up to find where the next part starts, so the picture file must not change until
                // it has been appended.
                EscribirCabecera(resultado, QStringLiteral("CAW"),
                                 colValores({{"COD_WMF", strTexto(imagen, "CODIGO")},
                                             {"LON_WMF", QString::number(QFileInfo(win::resolvePath(strFichero)).size())}}),
                                 p_colInforme);
            }
            for (const auto& variable : variables)
                EscribirCabecera(resultado, QStringLiteral("VR:"),
                                 colValores({{"VARIABLE", rt::Trim(strTexto(variable, "NOMBRE")) + u'=' +
                                                              strSinClave(rt::Trim(strTexto(variable, "VALOR")))}}),
                                 p_colInforme);
        }
        // The pictures carry no separator or name of their own. They must follow in the same order
        // as their CAW lines, or the loader would pair codes with the wrong pictures.
        for (const auto& varImagen : *p_colWMF) {
            const QString strFichero = strTexto(varImagen.as<rt::Collection>(), "FICHERO");
            Info(QStringLiteral("Agregamos fichero WMF: '") + strFichero + QStringLiteral("'."), strLugar, p_colInforme);
            if (!ZRG_FIC::booAgregarFichero(p_strResultado, strFichero)) {
                Error(QStringLiteral("Error al agregar fichero."), strLugar, p_colInforme);
                return false;
            }
        }
        Info(QStringLiteral("Agregamos fichero RIM: '") + p_strRIM + QStringLiteral("'."), strLugar, p_colInforme);
        if (!ZRG_FIC::booAgregarFichero(p_strResultado, p_strRIM)) {
            Error(QStringLiteral("Error al agregar fichero."), strLugar, p_colInforme);
            return false;
        }
        Info(QStringLiteral("Agregamos HASH."), strLugar, p_colInforme);
        clsZraMD5 marca;
        marca.setBooUtilizarTemporal(false);
        // The mark goes on last, since loading takes the final bytes of the file for the mark and
        // everything before them for content.
        if (!marca.booCodificarFichero(p_strResultado)) {
            Error(QStringLiteral("Error al agregar el HASH."), strLugar, p_colInforme);
            return false;
        }
        Info(QStringLiteral("Fichero generado correctamente."), strLugar, p_colInforme);
        return true;
    } catch (const rt::Error& e) {
        Error(e.description(), strLugar, p_colInforme, true);
    }
    return false;
}

// Loads a package of either kind and drops the state of an earlier load first. After a false
// result the collections may hold part of the new file. p_booGuardar turns true as soon as the
// file is known to be XML:RP, even if the load then fails; for WMF+RIM it stays false.
bool clsFicIMP::booCargar(const QString& p_strFichero, clsGesDocZRA& p_objGesDoc, bool& p_booGuardar,
                          rt::CollectionPtr& p_colInforme)
{
    const QString strLugar = QStringLiteral("booCargar");
    p_booGuardar = false;
    colRegsRIM.reset();
    colArchivosWMF.reset();
    colVariables.reset();
    objFTP.reset();
    Info(QStringLiteral("Carga del fichero ") + p_strFichero, strLugar, p_colInforme);
    colRegsRIM = rt::Collection::create();
    try {
        if (!ZRG_FIC::booExisteFichero(p_strFichero)) {
            Error(QStringLiteral("No se encuentra '") + p_strFichero + QStringLiteral("'."), strLugar, p_colInforme);
            return false;
        }
        clsZraMD5 marca;
        // A wrong mark does not stop the load yet, because the kind of file, known only after the
        // DEF record, decides whether the mark is required.
        const bool booMarcaCorrecta = marca.booDecodificarFichero(p_strFichero);
        if (booMarcaCorrecta)
            Info(QStringLiteral("MD5 comprobado correctamente."), strLugar, p_colInforme);
        else
            Error(QStringLiteral("Error MD5: ") + marca.strError(), strLugar, p_colInforme);
        QFile fichero(win::resolvePath(p_strFichero));
        rt::openFile(fichero, QIODevice::ReadOnly);
        Info(QStringLiteral("Fichero abierto"), strLugar, p_colInforme);
        rt::CollectionPtr valores;
        if (!booCargarRegistro(fichero, QStringLiteral("DEF"), valores, p_colInforme))
            return false;
        const QString strTipo = rt::Trim(strTexto(valores, "TIPO"));
        const QString strSubtipo = rt::UCase(rt::Trim(strTexto(valores, "SUBTIPO")));
        Info(QStringLiteral("Tipo de fichero: ") + strTipo, strLugar, p_colInforme);
        Info(QStringLiteral("Subtipo de fichero: ") + strSubtipo, strLugar, p_colInforme);
        if (strTipo == u"IMP" && strSubtipo == u"WMF+RIM") {
            colArchivosWMF = rt::Collection::create();
            // WMF+RIM requires a correct mark. That is why the line below can subtract the length
            // of the mark without a condition.
            if (!booMarcaCorrecta) {
                Error(QStringLiteral("Error de comprobación MD5: ") + marca.strError(), strLugar, p_colInforme);
                return false;
            }
            m_lngFinContenido = fichero.size() - LONGITUD_MARCA;
            if (!booCargarFichero_Formato1(p_strFichero, fichero, p_colInforme)) {
                Error(QStringLiteral("Error al cargar Fichero Formato1"), strLugar, p_colInforme);
                return false;
            }
        } else if (strTipo == u"XML" && strSubtipo == u"XML:RP") {
            p_booGuardar = true;
            // For XML:RP a wrong mark only leaves an entry in the report. Without a correct one
            // there is nothing to subtract, and the content reaches to the end of the file.
            m_lngFinContenido = booMarcaCorrecta ? fichero.size() - LONGITUD_MARCA : fichero.size();
            if (!booCargarFichero_Formato2(p_strFichero, fichero, p_objGesDoc, p_colInforme)) {
                Error(QStringLiteral("Error al cargar Fichero Formato2"), strLugar, p_colInforme);
                return false;
            }
        } else {
            Error(QStringLiteral("Tipo de fichero no tratable."), strLugar, p_colInforme);
            return false;
        }
        Info(QStringLiteral("Carga realizada"), strLugar, p_colInforme);
        return true;
    } catch (const rt::Error& e) {
        Error(e.description(), strLugar, p_colInforme);
    }
    return false;
}

// Reads one header line from the current position and splits it into its fields. The caller names
// the type it expects, and a valid record of another type is an error as well, because the order
// of the records is fixed. p_colValores is null whenever the result is false. On success the file
// stands on the first byte after the line, which the callers use as the start of the next part.
bool clsFicIMP::booCargarRegistro(QFile& p_Fichero, const QString& p_strTipo, rt::CollectionPtr& p_colValores,
                                  rt::CollectionPtr& p_colInforme)
{
    const QString strLugar = QStringLiteral("booCargarRegistro");
    p_colValores.reset();
    try {
        Info(QStringLiteral("Tipo de registro esperado: '") + p_strTipo + QStringLiteral("'."), strLugar, p_colInforme);
        if (p_Fichero.atEnd()) {
            Error(QStringLiteral("Fin de fichero no esperado"), strLugar, p_colInforme);
            return false;
        }
        // Read byte-exactly, so that the position after the line is where the next part begins.
        QByteArray bytes = p_Fichero.readLine(LONGITUD_MAXIMA_CABECERA);
        // The file is not opened in text mode, so both CR and LF arrive here. Removing the LF
        // first uncovers the CR, and a line ending in LF alone works too.
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        const QString strLinea = rt::fromCp1252(bytes);
        Info(QStringLiteral("Registro='") + strOcultarClave(strLinea) + QStringLiteral("'."), strLugar, p_colInforme);
        QString strEncontrado;
        if (!ZRG_FOR_FIC::booIdentificarRegistro(m_colFormato, strLinea, strEncontrado)) {
            Error(QStringLiteral("No se pudo identificar el registro."), strLugar, p_colInforme);
            return false;
        }
        if (strEncontrado != p_strTipo) {
            Error(QStringLiteral("El tipo de registro: '") + strEncontrado + QStringLiteral("' no es el esperado."), strLugar,
                  p_colInforme);
            return false;
        }
        p_colValores = ZRG_FOR_FIC::colValoresRegistro(strLinea, ZRG_FOR_FIC::colRecuperarRegistro(m_colFormato, p_strTipo));
        if (!p_colValores) {
            Error(QStringLiteral("No se pudo recuperar los valores del registro."), strLugar, p_colInforme);
            return false;
        }
        return true;
    } catch (const rt::Error& e) {
        Error(e.description(), strLugar, p_colInforme, true);
    }
    // Reached only after an exception. The reset keeps to the rule that a false result comes with
    // null values.
    p_colValores.reset();
    return false;
}

// Tells whether a part lies wholly inside the content. p_lngInicio counts from 1, so p_lngInicio -
// 1 bytes come before the part: start 101 and length 50 with an end of 150 give 100 + 50 = 150 and
// fit, while length 51 does not. The 64-bit parameters keep the sum from overflowing with the
// 32-bit lengths of the headers.
bool clsFicIMP::booRangoValido(qint64 p_lngInicio, qint64 p_lngLongitud, qint64 p_lngFin)
{
    return p_lngInicio >= 1 && p_lngLongitud >= 0 && p_lngInicio - 1 + p_lngLongitud <= p_lngFin;
}

// Expects p_Fichero right behind the DEF record, and colRegsRIM, colArchivosWMF and
// m_lngFinContenido prepared by booCargar. It reads all headers first, then takes the pictures and
// the RIM part out one after another, using the lengths found there. The pictures stay on disk as
// files, while the RIM records are read into colRegsRIM and their file is deleted.
bool clsFicIMP::booCargarFichero_Formato1(const QString& p_strFichero, QFile& p_Fichero, rt::CollectionPtr& p_colInforme)
{
    const QString strLugar = QStringLiteral("booCargarFichero_Formato1");
    QString strRIM;
    try {
        rt::CollectionPtr valores;
        if (!booCargarRegistro(p_Fichero, QStringLiteral("CF1"), valores, p_colInforme))
            return false;
        const std::int32_t lngLongitudRIM = lngNumero(valores, "LONG_RIM");
        const std::int32_t lngNumWMF = lngNumero(valores, "NUM_WMF");
        const std::int32_t lngNumRIM = lngNumero(valores, "NUM_RIM");
        const std::int32_t lngNumVars = lngNumero(valores, "NUM_VARS");
        Info(QStringLiteral("Contenido del fichero:"), strLugar, p_colInforme);
        Info(QStringLiteral("- Longitud RIM = ") + QString::number(lngLongitudRIM), strLugar, p_colInforme);
        Info(QStringLiteral("- Número   WMF   = ") + QString::number(lngNumWMF), strLugar, p_colInforme);
        Info(QStringLiteral("- Número   RIM   = ") + QString::number(lngNumRIM), strLugar, p_colInforme);
        Info(QStringLiteral("- Número   VAR   = ") + QString::number(lngNumVars), strLugar, p_colInforme);
        // The order of the CAW lines is also the order of the picture data, so colArchivosWMF has
        // to keep it for the extraction loop below.
        for (std::int32_t i = 1; i <= lngNumWMF; ++i) {
            Info(QStringLiteral("Carga de la cabecera ") + QString::number(i), strLugar, p_colInforme);
            rt::CollectionPtr imagen;
            if (!booCargarRegistro(p_Fichero, QStringLiteral("CAW"), imagen, p_colInforme))
                return false;
            colArchivosWMF->add(imagen, strTexto(imagen, "COD_WMF"));
        }
        if (!booCargarVariables(p_Fichero, lngNumVars, p_colInforme)) {
            Error(QStringLiteral("Error añ cargar la variables"), strLugar, p_colInforme);
            return false;
        }
        // pos() counts from 0 and the extraction from 1. With 200 bytes of headers the first
        // picture starts at 201, and if it is 1000 bytes long the next part starts at 1201.
        qint64 lngPosicion = p_Fichero.pos() + 1;
        Info(QStringLiteral("Posición Inicial metafiles = ") + QString::number(lngPosicion), strLugar, p_colInforme);
        p_Fichero.close();
        for (const auto& varImagen : *colArchivosWMF) {
            const auto imagen = varImagen.as<rt::Collection>();
            const std::int32_t lngLongitud = lngNumero(imagen, "LON_WMF");
            Info(QStringLiteral("Extracción del metafile."), strLugar, p_colInforme);
            Info(QStringLiteral(" - Tamaño: ") + QString::number(lngLongitud), strLugar, p_colInforme);
            Info(QStringLiteral(" - Código: ") + rt::UCase(rt::Trim(strTexto(imagen, "COD_WMF"))), strLugar, p_colInforme);
            QString strArchivo;
            // A length that reaches past the pictures' part (a damaged header) copies nothing.
            if (!booRangoValido(lngPosicion, lngLongitud, m_lngFinContenido) ||
                !ZRG_FOR_FIC::booExtraerCadenadeFichero(p_strFichero, lngPosicion, lngLongitud, strArchivo, true)) {
                // A failed extraction may already have named a file. It is not yet in
                // m_colExtraidos, so the destructor would not delete it.
                if (!strArchivo.isEmpty())
                    ZRG_FIC::booBorrarFichero(strArchivo);
                Error(QStringLiteral("Error al extraer el metafile."), strLugar, p_colInforme);
                return false;
            }
            m_colExtraidos << strArchivo;
            // Loaded pictures are described by COD_WMF, LON_WMF and ARCHIVO. These keys differ
            // from CODIGO and FICHERO, which booGenerarFichero reads, so the collection cannot be
            // passed there unchanged.
            imagen->add(strArchivo, QStringLiteral("ARCHIVO"));
            Info(QStringLiteral("Metafile extraido: ") + strArchivo, strLugar, p_colInforme);
            lngPosicion += lngLongitud;
            Info(QStringLiteral("Posición del siguiente metafile ") + QString::number(lngPosicion), strLugar, p_colInforme);
        }
        // After the loop lngPosicion stands just behind the last picture, or behind the headers if
        // there are none, and that is where the RIM part begins.
        if (!booRangoValido(lngPosicion, lngLongitudRIM, m_lngFinContenido) ||
            !ZRG_FOR_FIC::booExtraerCadenadeFichero(p_strFichero, lngPosicion, lngLongitudRIM, strRIM, true)) {
            ZRG_FIC::booBorrarFichero(strRIM);
            Error(QStringLiteral("Error al extraer los registros RIM."), strLugar, p_colInforme);
            return false;
        }
        Info(QStringLiteral("Carga de los registros RIM del fichero '") + strRIM + QStringLiteral("'."), strLugar, p_colInforme);
        {
            // The surrounding block closes the file before it is deleted below; Windows does not
            // let go of a file that is still open here.
            QFile rim(strRIM);
            rt::openFile(rim, QIODevice::ReadOnly);
            rt::LineInput lector(rim);
            QString strLinea;
            while (lector.next(strLinea))
                if (!rt::Trim(strLinea).isEmpty())
                    colRegsRIM->add(strLinea);
        }
        ZRG_FIC::booBorrarFichero(strRIM);
        // Blank lines were skipped above, so NUM_RIM has to count the others: a part of 12 lines
        // with 2 blank ones needs 10.
        if (colRegsRIM->count() != lngNumRIM) {
            Error(QStringLiteral("El número de registros RIM cargados ") + QString::number(colRegsRIM->count()) +
                      QStringLiteral(" no es el esperado."),
                  strLugar, p_colInforme);
            return false;
        }
        Info(QStringLiteral("Carga correcta."), strLugar, p_colInforme);
        return true;
    } catch (const rt::Error& e) {
        // strRIM is declared outside the try so that the extracted file can still be deleted when
        // reading it throws.
        ZRG_FIC::booBorrarFichero(strRIM);
        Error(e.description(), strLugar, p_colInforme, true);
    }
    return false;
}

// Expects p_Fichero behind the DEF record and m_lngFinContenido set by booCargar. After CF2 and
// the variables comes the XML, which is extracted to a file of its own. The variables then choose
// the FTP data and the document definition with which booGenerarArchivoRIM turns that file into
// RIM records.
bool clsFicIMP::booCargarFichero_Formato2(const QString& p_strFichero, QFile& p_Fichero, clsGesDocZRA& p_objGesDoc,
                                          rt::CollectionPtr& p_colInforme)
{
    const QString strLugar = QStringLiteral("booCargarFichero_Formato2");
    QString strXML;
    bool booCorrecto = false;
    try {
        rt::CollectionPtr valores;
        if (!booCargarRegistro(p_Fichero, QStringLiteral("CF2"), valores, p_colInforme))
            return false;
        const std::int32_t lngLongitudXML = lngNumero(valores, "LON_XML");
        const std::int32_t lngNumVars = lngNumero(valores, "NUM_VARS");
        Info(QStringLiteral("Contenido del fichero:"), strLugar, p_colInforme);
        Info(QStringLiteral("- Longitud XML     = ") + QString::number(lngLongitudXML), strLugar, p_colInforme);
        Info(QStringLiteral("- Número Variables = ") + QString::number(lngNumVars), strLugar, p_colInforme);
        if (!booCargarVariables(p_Fichero, lngNumVars, p_colInforme))
            return false;
        const qint64 lngPosicion = p_Fichero.pos() + 1;
        Info(QStringLiteral("Posición campos XML: ") + QString::number(lngPosicion), strLugar, p_colInforme);
        p_Fichero.close();
        if (!booRangoValido(lngPosicion, lngLongitudXML, m_lngFinContenido) ||
            !ZRG_FOR_FIC::booExtraerCadenadeFichero(p_strFichero, lngPosicion, lngLongitudXML, strXML, true)) {
            Error(QStringLiteral("Error al extraer los campos XML."), strLugar, p_colInforme);
        } else {
            const QString strURL = strValorVariable(QStringLiteral("URL"));
            const auto ftpPrograma = p_objGesDoc.objFTP();
            // The package may bring its own log-in data, but only for the program's own server.
            if (!strURL.isEmpty() && ftpPrograma && strServidor(strURL) == strServidor(ftpPrograma->strURL())) {
                // Only host and port were compared, without regard to case, so the folder in the
                // package's address may differ from the program's. The waiting time is not part of
                // the package and is taken over from the program.
                Info(QStringLiteral("El fichero trae datos FTP."), strLugar, p_colInforme);
                objFTP = std::make_shared<clsFTP>();
                objFTP->setStrURL(strURL);
                objFTP->setStrUsuario(strValorVariable(QStringLiteral("USUARIO")));
                objFTP->setStrPassword(strValorVariable(QStringLiteral("PASSWORD")));
                objFTP->setLngSegundosEspera(ftpPrograma->lngSegundosEspera());
            } else {
                // An address of another server is reported but does not end the load, which goes
                // on with the program's data.
                if (!strURL.isEmpty())
                    Error(strOcultarClave(QStringLiteral("El servidor FTP del fichero no es el del programa: ") + strURL),
                          strLugar, p_colInforme);
                Info(QStringLiteral("Se utilizan los datos FTP del programa."), strLugar, p_colInforme);
                // This shares the program's own object instead of copying it, so the transfer
                // below replaces whatever was queued there. It is null if the program has none,
                // and booGenerarArchivoRIM then reports the error.
                objFTP = ftpPrograma;
            }
            QString strRIM;
            if (!booGenerarArchivoRIM(strXML, objFTP, strValorVariable(QStringLiteral("CODIGO")),
                                      strValorVariable(QStringLiteral("VERSION")), strValorVariable(QStringLiteral("MODELO")),
                                      strValorVariable(QStringLiteral("IDIOMA")), strValorVariable(QStringLiteral("ONLINE")),
                                      p_objGesDoc.strBiblioteca(), strRIM, colRegsRIM, p_objGesDoc, p_colInforme)) {
                Error(QStringLiteral("Error al generar registros RIM"), strLugar, p_colInforme);
            } else {
                Info(QStringLiteral("Se han generado ") + QString::number(colRegsRIM->count()) +
                         QStringLiteral(" registros RIM."),
                     strLugar, p_colInforme);
                Info(QStringLiteral("Carga correcta."), strLugar, p_colInforme);
                booCorrecto = true;
            }
        }
    } catch (const rt::Error& e) {
        Error(e.description(), strLugar, p_colInforme, true);
        booCorrecto = false;
    }
    // Both successful and failed conversions come through here to delete the XML file. The early
    // returns above happen before it has been extracted.
    ZRG_FIC::booBorrarFichero(strXML);
    return booCorrecto;
}

// Brings the definition files of one document version into the local library and then converts the
// XML with them. The records are returned in p_colRegsRIM. Any failure before the conversion ends
// in the same closing report entry, after the more specific one where there is one.
bool clsFicIMP::booGenerarArchivoRIM(const QString& p_strFic_FXRP, const std::shared_ptr<clsFTP>& p_objFTP,
                                     const QString& p_strCodigo, const QString& p_strVersion, const QString& p_strModelo,
                                     const QString& p_strIdioma, const QString& p_strOnline,
                                     const QString& p_strBiblioteca, QString& p_strArchivoRIM,
                                     const rt::CollectionPtr& p_colRegsRIM, clsGesDocZRA& p_objGesDoc,
                                     rt::CollectionPtr& p_colInforme)
{
    const QString strLugar = QStringLiteral("booGenerarArchivoRIM");
    try {
        // Only "S" means online, in either case and with blanks around it ignored. A package that
        // does not give the variable gets "S" from booCargarVariables.
        const bool booOnline = rt::UCase(rt::Trim(p_strOnline)) == u"S";
        const QString strSubCarpeta = ZRG_FIC::strComponerRuta(p_strCodigo, p_strVersion);
        const QString strCarpeta = ZRG_FIC::strComponerRuta(p_strBiblioteca, strSubCarpeta);
        bool booCorrecto = true;
        if (!p_objFTP) {
            Error(QStringLiteral("El objeto FTP no está creado."), strLugar, p_colInforme);
            booCorrecto = false;
        } else if (!B_DOCZRA::booNombreCarpetaValido(p_strCodigo) || !B_DOCZRA::booNombreCarpetaValido(p_strVersion)) {
            // Code and version name folders of the library: they must stay inside it.
            Error(QStringLiteral("Código o versión de documento no válidos: '") + p_strCodigo + QStringLiteral("', '") +
                      p_strVersion + QStringLiteral("'."),
                  strLugar, p_colInforme);
            booCorrecto = false;
        } else {
            // The FTP object may come from the program and still hold the files of another
            // document, so its queue is emptied before the new files go in.
            p_objFTP->NuevaTransferencia();
            for (const char* tabla : {"DOCS.TXT", "PAGS.TXT", "CPOS.TXT", "FXML.TXT"})
                p_objFTP->AgregarArchivo(QString::fromLatin1(tabla), strSubCarpeta, strCarpeta, false);
            p_objFTP->AgregarArchivo(B_DOCZRA::strNombreFicheroBiblioteca(p_strCodigo, p_strVersion),
                                     B_DOCZRA::strSubCarpetaFTPBiblioteca(p_strCodigo),
                                     B_DOCZRA::strCarpetaDocumentoBiblioteca(p_strBiblioteca, p_strCodigo), true);
            bool booRealizado = false;
            // booRealizado is filled in by the download and passed on to the step that handles the
            // compressed library. That step therefore has to come second, and it is skipped when
            // the download fails.
            booCorrecto = p_objFTP->booRecuperarArchivos(false, booRealizado, p_strCodigo, p_colInforme) &&
                          B_DOCZRA::booGestionarComprimidoBiblioteca(booRealizado, p_strBiblioteca, p_strCodigo,
                                                                     p_strVersion, p_colInforme, p_objGesDoc);
        }
        if (!booCorrecto) {
            Error(QStringLiteral("No se pudo recuperar los archivos de definición."), strLugar, p_colInforme);
            return false;
        }
        clsConversorFormatos conversor;
        bool booFalta = false;
        return conversor.booXRP_to_RIM(p_strFic_FXRP, ZRG_FIC::strComponerRuta(strCarpeta, QStringLiteral("DOCS.TXT")),
                                       ZRG_FIC::strComponerRuta(strCarpeta, QStringLiteral("PAGS.TXT")),
                                       ZRG_FIC::strComponerRuta(strCarpeta, QStringLiteral("CPOS.TXT")),
                                       ZRG_FIC::strComponerRuta(strCarpeta, QStringLiteral("FXML.TXT")), p_strArchivoRIM,
                                       p_strCodigo, p_strVersion, p_strModelo, p_strIdioma, booOnline, p_colRegsRIM,
                                       p_colInforme, booFalta);
    } catch (const rt::Error& e) {
        Error(e.description(), strLugar, p_colInforme, true);
    }
    return false;
}

// Returns the trimmed value of a variable, looked up without regard to case, or an empty text if
// it is absent or no variables are loaded. VERSION is the exception and falls back to V0100.
QString clsFicIMP::strValorVariable(const QString& p_strNombre) const
{
    const QString strNombre = rt::UCase(rt::Trim(p_strNombre));
    QString strValor;
    if (colVariables && colVariables->contains(strNombre))
        strValor = rt::Trim(strTexto(colVariables->item(strNombre).as<rt::Collection>(), "VALOR"));
    if (strNombre == u"VERSION" && strValor.isEmpty())
        strValor = QStringLiteral("V0100");
    return strValor;
}

// Stores one "NAME=value" text in colVariables, which must already exist. Names are kept in
// capitals, so "Url" and "URL" are the same variable. A repeated name is an error, unless
// p_booIgnorarErrores is set: then the first value stays and the result is true.
bool clsFicIMP::booCargarVariable(const QString& p_strTexto, rt::CollectionPtr& p_colInforme, bool p_booIgnorarErrores)
{
    const QString strLugar = QStringLiteral("booCargarVariable");
    // One is added so that 0 means no "=" and 1 means nothing before it; both are passed over
    // without an error. For "URL=host" it is 4: the 3 characters to the left are the name and the
    // text from 4 on is the value. Later "=" signs stay in the value.
    const int intIgual = p_strTexto.indexOf(u'=') + 1;
    if (intIgual < 2)
        return true;
    const QString strNombre = rt::UCase(rt::Trim(p_strTexto.left(intIgual - 1)));
    QString strValor = rt::Trim(p_strTexto.mid(intIgual));
    if (strNombre == u"VERSION" && strValor.isEmpty())
        strValor = QStringLiteral("V0100");
    if (colVariables->contains(strNombre)) {
        if (p_booIgnorarErrores)
            return true;
        Error(rt::errorText(rt::err::DuplicateKey), strLugar, p_colInforme, true);
        return false;
    }
    auto variable = rt::Collection::create();
    variable->add(strNombre, QStringLiteral("NOMBRE"));
    variable->add(strValor, QStringLiteral("VALOR"));
    colVariables->add(variable, strNombre);
    Info(QStringLiteral("- Nombre: ") + strNombre, strLugar, p_colInforme);
    // The name has already been split off here, so the pattern for "PASSWORD=" would find nothing
    // in the value. The variable is therefore recognised by its name, and other values are still
    // searched for a password inside an address.
    Info(strNombre == u"PASSWORD" ? QStringLiteral("- Valor: ") + OCULTO : strOcultarClave(QStringLiteral("- Valor: ") + strValor),
         strLugar, p_colInforme);
    return true;
}

// Reads the VR: lines announced by the header and stops at the first one that fails. A count of 0
// reads nothing and leaves just the defaults.
bool clsFicIMP::booCargarVariables(QFile& p_Fichero, std::int32_t p_lngNumero, rt::CollectionPtr& p_colInforme)
{
    const QString strLugar = QStringLiteral("booCargarVariables");
    colVariables = rt::Collection::create();
    bool booCorrecto = true;
    try {
        for (std::int32_t i = 1; i <= p_lngNumero && booCorrecto; ++i) {
            Info(QStringLiteral("Carga de la variable ") + QString::number(i) + QStringLiteral("."), strLugar, p_colInforme);
            rt::CollectionPtr valores;
            // The order of the two calls matters: valores is null when the record could not be
            // read, and then its text must not be asked for.
            booCorrecto = booCargarRegistro(p_Fichero, QStringLiteral("VR:"), valores, p_colInforme) &&
                          booCargarVariable(strTexto(valores, "VARIABLE"), p_colInforme, false);
        }
    } catch (const rt::Error& e) {
        Error(e.description(), strLugar, p_colInforme, true);
        booCorrecto = false;
    }
    // The defaults come after the lines of the package, with duplicates ignored, so a value from
    // the package wins. Added earlier, they would turn a VERSION or ONLINE line into a duplicate
    // key error.
    booCargarVariable(QStringLiteral("VERSION=V0100"), p_colInforme, true);
    booCargarVariable(QStringLiteral("ONLINE=S"), p_colInforme, true);
    return booCorrecto;
}
