#include "clsPDF.h"

#include "FilePaths.h"
#include "IniProfile.h"
#include "ZRG_FIC_Externas.h"
#include "ZRG_FINI.h"
#include "ZRG_STR_Externas.h"
#include "clsCompresorPkware.h"
#include "clsFicTemporal.h"
#include "rtClock.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtFileIo.h"
#include "rtFormat.h"
#include "rtLineInput.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace {

constexpr int LongitudRC = 100;
constexpr qint64 TamanoBloque = 5000;
constexpr std::int32_t SalidaDIB = 6553601;  // bitmap files at scale 100
const QString InicioRC = QStringLiteral("ZRANORVEL");
const QString FinRC = QStringLiteral("ZRA");
const QString FormatoTamano = QStringLiteral("###,###,###,##0");

qint64 lngTamano(const QString& strFichero)
{
    return QFileInfo(win::resolvePath(strFichero)).size();
}

QString strTamano(qint64 lngBytes)
{
    return rt::Format(static_cast<double>(lngBytes), FormatoTamano);
}

void Sumar(std::int32_t& lngTotal, std::int32_t lngCuenta)
{
    if (lngCuenta > std::numeric_limits<std::int32_t>::max() - lngTotal)
        rt::raise(rt::err::Overflow);
    lngTotal += lngCuenta;
}

// A working file this object named itself is removed by that very name: here a name that
// differs only in case is another file, and seeking one would read the whole temporary
// folder for every file already gone.
void BorrarPropio(const QString& strFichero)
{
    if (!strFichero.isEmpty() && QFileInfo(strFichero).isFile())
        QFile::remove(strFichero);
}

// The private per-user folder of the debug copies of the payload, in the Windows folder.
QString strCarpetaDepuracion()
{
    const QString strCarpeta = ZRG_FIC::strComponerRuta(ZRG_FIC::strDirectorioWindows(), QStringLiteral("ZRAPDF"));
    QDir().mkpath(strCarpeta);
    QFile::setPermissions(strCarpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return strCarpeta;
}

}  // namespace

clsPDF::clsPDF(std::shared_ptr<pdf417::Encoder> encoder, FabricaCompresor fabricaCompresor)
    : m_encoder(encoder ? std::move(encoder) : pdf417::createEncoder()),
      m_fabricaCompresor(fabricaCompresor ? std::move(fabricaCompresor)
                                          : FabricaCompresor([] { return std::make_unique<clsCompresorPkware>(); }))
{
    m_colTiposRC.add(QStringLiteral("A0"), QStringLiteral("A0"));
    m_colTiposRC.add(QStringLiteral("A1"), QStringLiteral("A1"));
}

clsPDF::~clsPDF()
{
    if (m_booGenerado)
        Borrar();
}

bool clsPDF::booGenerar(bool& p_booGenerarRC)
{
    QString strTemporalRC;
    std::unique_ptr<ICompresor> compresor;
    bool booError = false;
    rt::trap(QStringLiteral("Generar PDF"), false, [&] {
        Reiniciar();
        m_booCopia = false;
        QString strTipo;
        LeerConfiguracion(strTipo);
        p_booGenerarRC = true;
        if (!m_booIniciado)
            return false;

        // The log's figures are worked out only for a log that is written.
        if (m_booLog) {
            const QDateTime ahora = rt::currentDateTime();
            EscribirLineaLog(QStringLiteral("Proceso de codificación iniciado a las ") + ahora.toString(u"HH:mm:ss") +
                             QStringLiteral(" del día ") + ahora.toString(u"dd/MM/yyyy") + u'.');
        }
        EscribirLineaLog(QString());
        EscribirLineaLog(QStringLiteral("  Generación de registro de control (RC): Sí."));
        EscribirLineaLog(QStringLiteral("  Tipo de RC: ") + strTipo);

        QString strAComprimir;
        const QString strRC = strRegistroControl(strTipo, m_strNF_Origen);
        if (strRC.size() == LongitudRC) {
            EscribirLineaLog(QStringLiteral("  Generación del RC: Ok"));
            strTemporalRC = ZRG_FIC::strCrearFicheroTemporal(QStringLiteral("PDF"));
            if (booAgregarRC(m_strNF_Origen, strRC, strTemporalRC)) {
                if (m_booLog) {
                    const qint64 lngOrigen = lngTamano(m_strNF_Origen);
                    const qint64 lngNuevo = lngTamano(strTemporalRC);
                    EscribirLineaLog(QStringLiteral("  RC agregado correctamente."));
                    EscribirLineaLog(QStringLiteral("    Tamaño del fichero original:   ") + strTamano(lngOrigen) +
                                     QStringLiteral(" bytes."));
                    EscribirLineaLog(QStringLiteral("    Tamaño del fichero nuevo:      ") + strTamano(lngNuevo) +
                                     QStringLiteral(" bytes."));
                    EscribirLineaLog(QStringLiteral("    Diferencia:                    ") +
                                     strTamano(lngNuevo - lngOrigen) + QStringLiteral(" bytes."));
                }
                strAComprimir = strTemporalRC;
            } else {
                EscribirLineaLog(QStringLiteral("  Error: No se pudo agregar el RC al principio del fichero origen."));
                strAComprimir = m_strNF_Origen;
            }
        } else {
            EscribirLineaLog(QStringLiteral("  Generación del RC: Error"));
        }

        compresor = m_fabricaCompresor();
        if (!compresor->bPKWCompress(strAComprimir, m_strNF_Comprimido)) {
            EscribirLineaLog(QStringLiteral("  Error: No se pudo comprimir correctamente el fichero."));
        } else {
            EscribirLineaLog(QStringLiteral("  Fichero comprimido correctamente."));
            if (m_booLog)
                EscribirLineaLog(QStringLiteral("    Tamaño del fichero comprimido: ") +
                                 strTamano(lngTamano(m_strNF_Comprimido)) + QStringLiteral(" bytes."));
            if (SetupEncoder()) {
                EscribirLineaLog(QStringLiteral("  Funcion SetupEncoder: Ok"));
                if (booCodificarBloques()) {
                    EscribirLineaLog(QStringLiteral("  Funcion Codificación: Ok"));
                    m_booGenerado = true;
                } else {
                    EscribirLineaLog(QStringLiteral("  Funcion Codificación: Error"));
                }
            } else {
                EscribirLineaLog(QStringLiteral("  Funcion SetupEncoder: Error"));
            }
            ZRG_FIC::booBorrarFichero(m_strNF_Comprimido);
        }
        return true;
    }, rt::vbInformation, &booError);
    if (booError) {
        m_intError = 200;
        m_booGenerado = false;
    }
    compresor.reset();
    if (!strTemporalRC.isEmpty())
        ZRG_FIC::booBorrarFichero(strTemporalRC);
    m_intContador = 0;
    if (m_booIniciado && !booError)
        EscribirLineaLog(QString());
    return m_booGenerado;
}

QString clsPDF::strRegistroControl(const QString& p_strTipo, const QString& p_strFichero)
{
    const QString strTitulo = QStringLiteral("strRegistroControl");
    if (!ZRG_FIC::booExisteFichero(p_strFichero)) {
        rt::MsgBox(QStringLiteral("No se encuentra el archivo '") + p_strFichero + QStringLiteral("'."),
                   rt::vbInformation, strTitulo);
        return {};
    }
    return rt::trap(strTitulo, QString(), [&] {
        std::vector<QString> colPiezas{p_strTipo, strCampoNumericoControl(static_cast<double>(lngTamano(p_strFichero)))};
        int intLongitud = 0;
        if (p_strTipo == QLatin1String("A0")) {
            intLongitud = 11;
        } else if (p_strTipo == QLatin1String("A1")) {
            intLongitud = 38;
            std::int32_t lngTotalVocales = 0, lngTotalDigitos = 0, lngTotalBlancos = 0;
            QFile fichero(win::resolvePath(p_strFichero));
            rt::openFile(fichero, QIODevice::ReadOnly);
            rt::LineInput lineas(fichero);
            QString strLinea;
            while (lineas.next(strLinea)) {
                std::int32_t v = 0, d = 0, b = 0;
                lngVocales(strLinea, v, d, b);
                Sumar(lngTotalVocales, v);
                Sumar(lngTotalDigitos, d);
                Sumar(lngTotalBlancos, b);
            }
            fichero.close();
            colPiezas.push_back(strCampoNumericoControl(lngTotalVocales));
            colPiezas.push_back(strCampoNumericoControl(lngTotalDigitos));
            colPiezas.push_back(strCampoNumericoControl(lngTotalBlancos));
        }
        const QString strRC = strConstruirRegistro(colPiezas, intLongitud);
        if (strRC.size() != LongitudRC) {
            rt::MsgBox(QStringLiteral("No se pudo generar el registro de control del PDF"), rt::vbInformation, QString());
            return QString();
        }
        return strRC;
    });
}

void clsPDF::Borrar()
{
    try {
        if (m_booIniciado)
            BorrarPropio(m_strNF_Comprimido);
        if (booBorrarBMPsCreados)
            for (QString& strBloque : m_colBloques) {
                BorrarPropio(strBloque);
                strBloque.clear();
            }
    } catch (...) {
    }
    Reiniciar();
}

QString clsPDF::strNF_Bloque(std::int16_t p_intInd) const
{
    if (p_intInd < 1 || p_intInd > m_intNum_Bloques || p_intInd > m_colBloques.size())
        return {};
    return m_colBloques[p_intInd - 1];
}

void clsPDF::setStrNF_Origen(const QString& p_strNF_Origen)
{
    const QString strTitulo = QStringLiteral("NF_ORIGEN");
    m_strNF_Origen = rt::Trim(p_strNF_Origen);
    if (m_strNF_Origen.isEmpty())
        return;
    rt::trapStep(strTitulo, [&] { Borrar(); });
    rt::trapStep(strTitulo, [&] { m_strNF_Comprimido = clsFicTemporal().strCrear(); });
    m_booIniciado = true;
}

bool clsPDF::booExtraerRC(const QString& p_strFicheroConRC, QString& p_strFicheroSinRC, QString& p_strCodigoError)
{
    p_strFicheroSinRC.clear();
    p_strCodigoError.clear();
    if (!ZRG_FIC::booExisteFichero(p_strFicheroConRC)) {
        rt::MsgBox(QStringLiteral("No se encontró el fichero para extraer el RC: '") + p_strFicheroConRC +
                       QStringLiteral("'."),
                   rt::vbInformation, QString());
        p_strCodigoError = QStringLiteral("-");
        return false;
    }
    // The code an unexpected error leaves depends on the step it stopped.
    QString strCodigoPaso = QStringLiteral("-");
    bool booError = false;
    const bool booResultado = rt::trap(QStringLiteral("booExtraerRC"), false, [&] {
        p_strFicheroSinRC = ZRG_FIC::strCrearFicheroTemporal(QStringLiteral("LPDF"));
        const qint64 lngLongitud = lngTamano(p_strFicheroConRC);
        QString strCabecera;
        strCodigoPaso = QStringLiteral("C");
        if (!ZRG_FIC::booExtraerCadenaFichero(p_strFicheroConRC, p_strFicheroSinRC,
                                              lngLongitud >= LongitudRC ? LongitudRC : 0, strCabecera)) {
            p_strCodigoError = QStringLiteral("C");
            return false;
        }
        if (lngLongitud == 0)
            return true;
        if (rt::Left(strCabecera, 9) != InicioRC || rt::Mid(strCabecera, 98, 3) != FinRC) {
            if (!ZRG_FIC::booExtraerCadenaFichero(p_strFicheroConRC, p_strFicheroSinRC, 0, strCabecera)) {
                p_strCodigoError = QStringLiteral("C");
                return false;
            }
            return true;
        }
        strCodigoPaso = QStringLiteral("F");
        const QString strTipo = rt::Mid(strCabecera, 10, 2);
        const QString strTamano = rt::Mid(strCabecera, 12, 9);
        if (!booTipoRCValido(strTipo) || !ZRG_STR::booTodoDigitos(strTamano)) {
            p_strCodigoError = QStringLiteral("F");
            return false;
        }
        strCodigoPaso = QStringLiteral("L");
        if (strTamano.toLongLong() != lngTamano(p_strFicheroSinRC)) {
            p_strCodigoError = QStringLiteral("L");
            return false;
        }
        strCodigoPaso = QStringLiteral("-");
        if (strRegistroControl(strTipo, p_strFicheroSinRC) != strCabecera) {
            p_strCodigoError = QStringLiteral("V");
            return false;
        }
        return true;
    }, rt::vbInformation, &booError);
    if (booError)
        p_strCodigoError = strCodigoPaso;
    return booResultado;
}

bool clsPDF::SetupEncoder()
{
    if (m_encoder->PDFSetDimType(0) == 0) {
        m_intError = 10;
        return false;
    }
    if (m_encoder->PDFSetRowCol(m_intFormato, 0) == 0) {
        m_intError = 20;
        return false;
    }
    if (m_encoder->PDFSetECCPercent(10) == 0) {
        m_intError = 30;
        return false;
    }
    return true;
}

// Every block's image is made, each in a new temporary file; True only when all of them were.
bool clsPDF::booCodificarBloques()
{
    if (!m_booIniciado)
        return false;
    pdf417::ObjectRecord entrada, salida;
    bool booResultado = false;
    try {
        m_encoder->MPDFEnable();
        m_encoder->MPDFBlockCount(-1);
        if (m_strNF_Comprimido.isEmpty()) {
            m_intError = 40;
        } else {
            m_encoder->MakeFilenameObject(entrada, pdf417::InputFile, m_strNF_Comprimido);
            m_encoder->PDFEncode(entrada, 0);
            const std::int32_t lngBloques = m_encoder->MPDFQueryBlockCount();
            m_encoder->PDFAbort(entrada);
            if (lngBloques < std::numeric_limits<std::int16_t>::min() ||
                lngBloques > std::numeric_limits<std::int16_t>::max())
                rt::raise(rt::err::Overflow);
            const auto intBloques = static_cast<std::int16_t>(lngBloques);
            if (intBloques > m_intNum_Maximo_Bloques) {
                m_intError = 30;
            } else {
                int intUltimo = m_encoder->MakeFilenameObject(entrada, pdf417::InputFile, m_strNF_Comprimido);
                if (m_encoder->PDFOutputAsDIBFile(SalidaDIB, 0) == 1) {
                    bool booTodas = true;
                    for (std::int16_t i = 1; i <= intBloques; ++i) {
                        m_intNum_Bloques = i;
                        while (m_colBloques.size() < i)
                            m_colBloques.append(QString());
                        m_colBloques[i - 1].clear();
                        intUltimo = m_encoder->PDFEncode(entrada, 0);
                        if (intUltimo <= 0)
                            break;
                        m_colBloques[i - 1] = clsFicTemporal().strCrear();
                        std::int32_t lngEstado = 0;
                        const bool booImagen =
                            m_encoder->MakeFilenameObject(salida, pdf417::OutputFile, m_colBloques[i - 1]) == 1 &&
                            m_encoder->PDFMakeImage(salida, lngEstado) == 0;
                        booTodas = booTodas && booImagen;
                        if (i == intBloques)
                            booResultado = booTodas;
                    }
                }
                if (intUltimo < 0)
                    m_intError = 20;
            }
        }
    } catch (...) {
        m_intError = 200;
        booResultado = false;
    }
    try {
        m_encoder->PDFAbort(salida);
        m_encoder->PDFAbort(entrada);
    } catch (...) {
    }
    return booResultado;
}

void clsPDF::Reiniciar()
{
    m_intNum_Bloques = 0;
    m_colBloques = QStringList{QString()};
    m_intContador = 0;
    m_booGenerado = false;
}

bool clsPDF::booAgregarRC(const QString& strOrigen, const QString& strRegistro, const QString& strDestino)
{
    bool booFallo = false;
    const bool booCopiado = rt::trapStep(QStringLiteral("booAgregarRC"), [&] {
        if (strRegistro.size() != LongitudRC)
            EscribirLineaLog(QStringLiteral("Error: La longitud del registro RC no es correcto."));
        // The destination as found before it is removed: sought again once removed, it would
        // be sought through its whole folder.
        QString strDestinoReal = win::resolvePath(strDestino);
        const bool booExacto = strDestinoReal == win::toPosixSeparators(strDestino);
        ZRG_FIC::booBorrarFichero(strDestinoReal);
        if (!booExacto)
            strDestinoReal = win::resolvePath(strDestino);
        QFile origen(win::resolvePath(strOrigen));
        rt::openFile(origen, QIODevice::ReadOnly);
        QFile destino(strDestinoReal);
        rt::openFile(destino, QIODevice::WriteOnly | QIODevice::Truncate);
        rt::writeBytes(destino, rt::toCp1252(strRegistro));
        const qint64 lngLongitud = origen.size();
        for (qint64 i = 0; i < lngLongitud / TamanoBloque; ++i)
            rt::writeBytes(destino, rt::readBytes(origen, TamanoBloque));
        if (lngLongitud % TamanoBloque > 0)
            rt::writeBytes(destino, rt::readBytes(origen, lngLongitud % TamanoBloque));
        destino.close();
        origen.close();
        if (lngTamano(strDestino) != lngLongitud + LongitudRC) {
            EscribirLineaLog(QStringLiteral("  Error: La longitud del fichero PDF codificado no es la esperada."));
            booFallo = true;
        }
        if (m_booCopia) {
            const QString strCarpeta = strCarpetaDepuracion();
            CopiarDepuracion(strOrigen, ZRG_FIC::strComponerRuta(strCarpeta, QStringLiteral("ZRAPDF_SIN_RC.TXT")));
            CopiarDepuracion(strDestino, ZRG_FIC::strComponerRuta(strCarpeta, QStringLiteral("ZRAPDF_CON_RC.TXT")));
        }
    });
    return booCopiado && !booFallo;
}

QString clsPDF::strConstruirRegistro(std::vector<QString>& colPiezas, int intLongitudEsperada)
{
    return rt::trap(QStringLiteral("strConstruirRegistro"), QString(), [&] {
        QString strDatos;
        for (const QString& strPieza : colPiezas)
            strDatos += strPieza;
        colPiezas.clear();
        if (strDatos.size() != intLongitudEsperada) {
            rt::MsgBox(QStringLiteral("Error de longitud en el área de datos al generar el registro de control."),
                       rt::vbInformation, QString());
            return QString();
        }
        const int intBlancos = LongitudRC - InicioRC.size() - FinRC.size() - static_cast<int>(strDatos.size());
        const QString strRC = InicioRC + strDatos + rt::Space(std::max(0, intBlancos)) + FinRC;
        if (strRC.size() != LongitudRC) {
            rt::MsgBox(QStringLiteral("Error al crear el registro de control del código de barras."), rt::vbInformation,
                       QString());
            return QString();
        }
        return strRC;
    });
}

void clsPDF::lngVocales(const QString& strLinea, std::int32_t& lngVocales, std::int32_t& lngDigitos,
                        std::int32_t& lngBlancos)
{
    lngVocales = 0;
    lngDigitos = 0;
    lngBlancos = 0;
    static const QString strVocales = QStringLiteral("AEIOUaeiou");
    for (const QChar c : strLinea) {
        if (strVocales.contains(c))
            ++lngVocales;
        else if (c >= u'0' && c <= u'9')
            ++lngDigitos;
        else if (c == u' ')
            ++lngBlancos;
    }
}

QString clsPDF::strCampoNumericoControl(double dblNumero)
{
    return rt::trap(QStringLiteral("Obtener Campo Numerico de Control"), QString(), [&] {
        return rt::Format(std::abs(dblNumero), QStringLiteral("000000000"));
    });
}

void clsPDF::EscribirLineaLog(const QString& strTexto)
{
    if (!m_booLog)
        return;
    try {
        QFile fichero(win::resolvePath(
            ZRG_FIC::strComponerRuta(ZRG_FIC::strDirectorioWindows(), QStringLiteral("Zra.log"))));
        if (fichero.open(QIODevice::WriteOnly | QIODevice::Append))
            fichero.write(rt::toCp1252(strTexto + rt::vbCrLf));
    } catch (...) {
    }
}

bool clsPDF::booTipoRCValido(const QString& strTipo) const
{
    return m_colTiposRC.contains(strTipo) && m_colTiposRC.item(strTipo).toString() == strTipo;
}

// Section "PDF" of ZRA.INI, read at the start of every generation. GenerarRC is read
// but the record is always generated.
void clsPDF::LeerConfiguracion(QString& strTipo)
{
    const QString strIni = ZRG_FIC::strFicheroZraIni();
    // The file is usually missing, and then every key has its default: it is sought once
    // rather than once a key.
    const bool booFalta = !strIni.isEmpty() && !win::profileFileExists(strIni);
    const auto strLeer = [&](const char* clave, const QString& strDefecto) {
        if (booFalta)
            return rt::UCase(rt::Trim(strDefecto));
        return rt::UCase(rt::Trim(ZRG_FINI::strLeerIni(strIni, QStringLiteral("PDF"), QLatin1String(clave), strDefecto)));
    };
    m_booLog = strLeer("Debug", QStringLiteral("N")) == QLatin1String("S");
    m_booCopia = strLeer("CopiaRC", QStringLiteral("N")) == QLatin1String("S");
    strTipo = strLeer("TipoRC", QStringLiteral("A1")) == QLatin1String("A0") ? QStringLiteral("A0") : QStringLiteral("A1");
    strLeer("GenerarRC", QString());
}

void clsPDF::CopiarDepuracion(const QString& strOrigen, const QString& strDestino)
{
    QFile::remove(strDestino);
    QFile::copy(win::resolvePath(strOrigen), strDestino);
}
