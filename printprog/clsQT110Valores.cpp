// The values a declaration's copies, barcode and filing entry need beyond the data file,
// and the barcode payload.
#include "clsQT110.h"
#include "clsQT110Valores.h"

#include "FuncConversionYColecciones.h"
#include "FuncionesBasicas.h"
#include "FuncionesBasicas_Importacion.h"
#include "FuncionesBasicas_Programa.h"
#include "KQM07_PrintParams/clsGestorMensajes.h"
#include "SpecialFolders.h"
#include "VersionPrograma.h"
#include "ZRG_FIC.h"
#include "ZRG_FIC_Impresion.h"
#include "clsDeclaracion110.h"
#include "clsFicheroTemporal.h"
#include "clsGestorParametros.h"
#include "clsPDF.h"
#include "clsProcesadorFicheros.h"
#include "clsReferencia.h"
#include "clsgestorObjetos.h"
#include "rtClock.h"
#include "rtConvert.h"
#include "rtFormat.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QDateTime>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString DECLARANTE = QStringLiteral("DECLARANTE");
const QString DEC110 = QStringLiteral("DEC110");
const QString OTROS = QStringLiteral("OTROS");
const QString XMLIMP = QStringLiteral("XMLIMP");
const QString MEN = QStringLiteral("MEN");
const QString SIN_PERIODO = QStringLiteral("----------------");

}  // namespace

QString clsQT110::strLitVerOriRang()
{
    QString literal = QStringLiteral("V%1.%2").arg(VersionPrograma::intMayor()).arg(VersionPrograma::intMenor());
    if (VersionPrograma::intRevision() > 0)
        literal += QStringLiteral(".%1").arg(VersionPrograma::intRevision());
    literal += u' ';
    try {
        if (!clsGestorParametros)
            rt::raise(rt::err::ObjectNotSet);
        literal += clsGestorParametros->BooZra() ? u'1' : u'2';
    } catch (const std::exception& e) {
        rt::MsgBox(QString::fromUtf8(e.what()) + rt::vbCrLf + QStringLiteral("en clsQT110.strLitVerOriRang.") +
                       rt::vbCrLf,
                   rt::vbInformation, QStringLiteral("Error"));
    }
    return literal + QStringLiteral("2007");
}

bool clsQT110::booObtenerValoresCalculados(const rt::CollectionPtr& p_colValores, bool p_booInternet, bool p_booZRA)
{
    const QString titulo = QStringLiteral("Obtener Valores Calculados");
    bool booFallo = false;
    const auto paso = [&](auto&& p_Paso) {
        if (!rt::trapStep(titulo, p_Paso))
            booFallo = true;
    };
    // A condition that cannot be tested counts as met.
    const auto condicion = [&](auto&& p_Condicion) {
        bool booCumplida = true;
        paso([&] { booCumplida = p_Condicion(); });
        return booCumplida;
    };
    Valores v(*clsGestorObjetos, p_colValores);
    const QDate hoy = rt::currentDateTime().date();

    QString strVersion;
    QString strSello;
    bool booResultado = false;
    paso([&] {
        strVersion = FuncionesBasicas::strLiteralVersion(clsGestorParametros.get(), QStringLiteral("2007"));
        v.asignar(OTROS, "VERSION", strVersion);
    });
    paso([&] {
        m_Referencia = std::make_unique<clsReferencia>();
        strSello = m_Referencia->strValor();
        v.asignar(DEC110, "SELLO", strSello);
    });
    booResultado = condicion([&] { return v.cur(DEC110, "PARTIDA39") > rt::Currency(); });
    paso([&] {
        v.asignar(OTROS, "PDF_TIPO_ENTRADA", !booResultado ? "D" : (p_booInternet ? "R" : "F"));
        v.asignar(OTROS, "PDF_FEC_INGRESO_8", hoy.toString(QStringLiteral("yyyyMMdd")));
        v.asignar(OTROS, "PDF_FEC_INGRESO_6", hoy.toString(QStringLiteral("yyMMdd")));
        v.asignar(OTROS, "PDF_RESULTADO", v.cur(DEC110, "PARTIDA39"));
    });
    paso([&] {
        const bool booAplazamiento = condicion([&] { return v.boo(OTROS, "APLAZAM"); });
        v.asignar(OTROS, "PDF_TIPO_OPERACION", booResultado && !booAplazamiento ? "3" : "1");
    });
    paso([&] {
        v.asignar(OTROS, "PDF_ORIGEN_PDF", p_booZRA ? "1" : "2");
        v.asignar(OTROS, "PDF_ORIGEN_GRAB", p_booInternet ? "2" : "1");
        v.asignar(OTROS, "DAT_PDF", p_booInternet ? "" : "P");
        v.asignar(OTROS, "LEID_PDF", p_booInternet ? "" : "S");
    });
    paso([&] {
        const QString strOrigen = clsGestorParametros->strParametro(QStringLiteral("TIPO_ORIGEN"));
        v.asignar(OTROS, "ETIQUETA", rt::Trim(strOrigen) == u"C" || rt::Trim(strOrigen) == u"c"
                                         ? rt::UCase(strOrigen)
                                         : QStringLiteral("I"));
    });
    paso([&] {
        const QString strEjercicio = QStringLiteral("%1").arg(v.lng(DEC110, "EJERCICIO"), 4, 10, QLatin1Char('0'));
        v.asignar(OTROS, "PDF_EJERCICIO_GF", strEjercicio.mid(2, 2));
        v.asignar(OTROS, "PDF_CAJA", p_booInternet ? "INTERNET" : "");
    });
    paso([&] {
        const QString strTelefono = v.str(DECLARANTE, "TELEFONO");
        // A telephone beyond the 32-bit range is an overflow: the step fails, nothing is written.
        v.asignar(OTROS, "TELEFONO_PDF",
                  strTelefono.isEmpty() ? std::int32_t(0) : rt::CLng(rt::Variant(rt::Val(strTelefono))));
    });
    paso([&] {
        v.asignar(OTROS, "IMP_FECHA",
                  v.str(OTROS, "DIA") + u' ' + v.str(OTROS, "MES") + u' ' + v.str(OTROS, "ANYO"));
    });
    QString strCodigoPeriodo;
    paso([&] {
        const QString strModelo = v.str(OTROS, "MODELO");
        const std::int32_t lngPeriodo = static_cast<std::int32_t>(rt::Val(v.str(DEC110, "PERIODO")));
        QString strLiteral;
        if (strModelo == u"110") {
            if (lngPeriodo >= 1 && lngPeriodo <= 4)
                strLiteral = strMensaje(QString::number(127 + lngPeriodo), MEN);
            else
                strLiteral = SIN_PERIODO;
            strCodigoPeriodo = QString::number(lngPeriodo);
        } else {
            static const char* const Meses = "EFMBYJUGSOND";
            if (lngPeriodo >= 1 && lngPeriodo <= 12) {
                strLiteral = strMensaje(QString::number(179 + lngPeriodo), MEN);
                strCodigoPeriodo = QChar::fromLatin1(Meses[lngPeriodo - 1]);
            } else {
                strLiteral = SIN_PERIODO;
            }
        }
        v.asignar(OTROS, "IMP_LIT_PERIODO", strLiteral);
        v.asignar(OTROS, "PERIODO_PDF", strCodigoPeriodo);
    });
    paso([&] {
        QString strTexto;
        if (condicion([&] { return v.boo(OTROS, "APLAZAM"); }))
            strTexto = strMensaje(QStringLiteral("204"), MEN);
        if (condicion([&] { return v.boo(OTROS, "DEUDA"); }))
            strTexto = strMensaje(QStringLiteral("205"), MEN);
        v.asignar(OTROS, "IMP_LIT_APLA_DEUDA", strTexto);
    });
    paso([&] {
        v.asignar(OTROS, "DEC_COMPLEMENTARIA",
                  condicion([&] { return v.boo(OTROS, "COMPLEM"); }) ? strMensaje(QStringLiteral("206"), MEN) : "");
    });
    paso([&] {
        const QString strIdiomaDeclaracion = v.str(DEC110, "IDIOMA");
        if (strIdiomaDeclaracion != u"C" && strIdiomaDeclaracion != u"E")
            v.asignar(DEC110, "IDIOMA", "C");
    });

    bool booDatosBancarios = false;
    bool booTextoPago = false;
    QString strTipoResultado;
    QString strImporte;
    const char* const Banco[] = {"ENTIDAD", "SUCURSAL", "DC", "CUENTA"};
    QStringList colBanco;
    if (p_booInternet) {
        paso([&] {
            v.asignar(XMLIMP, "XML_ELEM",
                      v.str(DECLARANTE, "LETRA") + u' ' + v.str(DECLARANTE, "PISO") + u' ' + v.str(DECLARANTE, "MANO"));
            v.asignar(XMLIMP, "XML_IDIOMA", "B");
            v.asignar(XMLIMP, "XML_SELLOHOJA", strSello);
        });
        paso([&] {
            clsGestorObjetos->booAsignarVariablesXML(XMLIMP, m_intNumeroDeclaracionProceso,
                                                     p_colValores->item(XMLIMP).as<rt::Collection>());
        });
        paso([&] {
            double dblSuma = 0;
            for (const char* campo : Banco) {
                colBanco << v.str(DECLARANTE, campo);
                dblSuma += rt::Val(colBanco.back());
            }
            booDatosBancarios = dblSuma > 0;
        });
        const bool booAPagar = condicion([&] { return v.cur(DEC110, "PARTIDA39") > rt::Currency(); });
        std::int32_t lngResultadoXML = 2;
        std::int32_t lngFormaPago = 3;
        rt::Currency curImporte;
        paso([&] {
            if (booAPagar) {
                strTipoResultado = QStringLiteral("I");
                lngResultadoXML = 3;
                lngFormaPago = booDatosBancarios ? 2 : 1;
                booTextoPago = true;
                curImporte = v.cur(DEC110, "PARTIDA39");
            } else {
                booDatosBancarios = false;
            }
        });
        paso([&] {
            strImporte = FuncConversionYColecciones::strCurrencyMEM_PAN(curImporte, true, 2, true);
            v.asignar(OTROS, "XML_RDO_XML", lngResultadoXML);
            v.asignar(XMLIMP, "XML_FP", lngFormaPago);
            v.asignar(OTROS, "XML_IMP_TOT", strImporte);
        });
        paso([&] {
            if (booDatosBancarios) {
                QStringList colRellenos;
                for (int i = 0; i < 4; ++i) {
                    colRellenos << strRellenarCeros(colBanco.value(i),
                                                    clsGestorObjetos->lngNumero(DECLARANTE, QString::fromLatin1(Banco[i])));
                    v.asignar(DECLARANTE, Banco[i], colRellenos.back());
                }
                v.asignar(OTROS, "PIE_PAG", colRellenos.join(u'-'));
                v.asignar(OTROS, "DOMIC", "1");
            } else {
                for (const char* campo : Banco)
                    v.asignar(DECLARANTE, campo, "");
                v.asignar(OTROS, "DOMIC", "0");
            }
        });
    } else {
        paso([&] {
            for (const char* campo : Banco)
                v.asignar(DECLARANTE, campo, "");
            v.asignar(OTROS, "DOMIC", "0");
        });
    }
    paso([&] {
        if (booDatosBancarios)
            v.asignar(XMLIMP, "XML_FORMA_PAGO", colBanco.join(u'-'));
        else if (booTextoPago)
            v.asignar(XMLIMP, "XML_FORMA_PAGO", strMensaje(QStringLiteral("202"), MEN));
    });
    paso([&] {
        v.asignar(XMLIMP, "XML_MODELO", v.str(OTROS, "MODELO"));
        v.asignar(XMLIMP, "XML_EJERCICIO", v.lng(DEC110, "EJERCICIO"));
    });
    paso([&] {
        v.asignar(XMLIMP, "XML_PERIODO", v.str(OTROS, "IMP_LIT_PERIODO"));
        v.asignar(XMLIMP, "XML_NIF", v.str(DECLARANTE, "NIF"));
        v.asignar(XMLIMP, "XML_NOMBRE", v.str(DECLARANTE, "NOMBRE"));
        v.asignar(XMLIMP, "XML_COD_PERIODO", strCodigoPeriodo);
    });
    paso([&] {
        v.asignar(XMLIMP, "XML_ORIGEN",
                  QStringLiteral("QVM") + v.str(XMLIMP, "XML_MODELO") +
                      rt::Right(QString::number(v.lng(XMLIMP, "XML_EJERCICIO")), 2));
    });
    paso([&] {
        v.asignar(XMLIMP, "XML_VERSIONORIGEN",
                  QStringLiteral("V%1%2")
                      .arg(VersionPrograma::intMayor(), 2, 10, QLatin1Char('0'))
                      .arg(VersionPrograma::intMenor(), 2, 10, QLatin1Char('0')));
    });
    paso([&] { v.asignar(XMLIMP, "XML_TIPO_RESULTADO", strTipoResultado); });
    paso([&] { v.asignar(XMLIMP, "XML_RESULTADO", strImporte); });
    paso([&] {
        v.asignar(XMLIMP, "XML_EPIGRAFE", v.str(DECLARANTE, "ACT_CLA") + v.str(DECLARANTE, "ACT_EPI"));
    });
    paso([&] { v.asignar(XMLIMP, "XML_VERSION", strVersion); });
    m_Referencia.reset();
    return !booFallo;
}

QString clsQT110::strRellenarCeros(const QString& p_strValor, std::int32_t p_lngLongitud)
{
    if (!rt::IsNumeric(rt::Variant(p_strValor)))
        return p_strValor;
    const rt::Variant valor = rt::CDbl(rt::Variant(p_strValor));
    return rt::Format(valor, QString(std::max(p_lngLongitud, 0), u'0'));
}

bool clsQT110::booObtenerFicheroPDF(const rt::CollectionPtr& p_colValores, bool p_booInternet, bool,
                                    clsPDF& p_PDF, const rt::CollectionPtr& p_colPDF)
{
    const QString titulo = QStringLiteral("Obtener Fichero PDF");
    bool booFallo = false;
    const auto paso = [&](auto&& p_Paso) {
        if (!rt::trapStep(titulo, p_Paso))
            booFallo = true;
    };
    const auto MAC = rt::Collection::create();
    QString strRegistro;
    clsFicheroTemporal temporal;
    QString strFichero;
    paso([&] {
        clsDeclaracion110 declaracion;
        if (!declaracion.booObtenerMAC_FIC(*clsGestorObjetos, p_colValores, MAC))
            booFallo = true;
    });
    if (!booFallo) {
        paso([&] { strRegistro = clsProcesadorPDF->strMAC_FTO(QStringLiteral("PDF110"), MAC); });
        if (!p_booInternet)
            paso([&] {
                strRegistro = FuncionesBasicas::booConvertir_Cadena_HOST(strRegistro, false, false)
                                  ? FuncionesBasicas::strConvertirAOem(strRegistro)
                                  : QString();
            });
        paso([&] { p_colPDF->add(strRegistro, QStringLiteral("1")); });
        paso([&] {
            strFichero = temporal.strCrear(QString());
            const auto lineas = rt::Collection::create();
            lineas->add(strRegistro);
            if (strFichero.isEmpty() || !clsProcesadorPDF->booCOL_FTX(strFichero, lineas, false))
                booFallo = true;
        });
        if (!booFallo)
            paso([&] { CopiarFichero(strFichero, ZRG_FIC::strComponerRuta(win::writableDir(win::programDir()), "ZRAPDF.TXT")); });
        if (!booFallo)
            paso([&] {
                p_PDF.setIntNum_Maximo_Bloques(1);
                p_PDF.setIntFormato(38);
                p_PDF.setStrNF_Origen(strFichero);
                bool booRegistroControl = true;
                if (!p_PDF.booGenerar(booRegistroControl))
                    return;
                for (std::int16_t bloque = 1; bloque <= p_PDF.intNum_Bloques(); ++bloque)
                    clsGestorObjetos->AsignarValor(OTROS, QStringLiteral("PDF_BMP_%1").arg(bloque, 2, 10, QLatin1Char('0')),
                                                   p_PDF.strNF_Bloque(bloque),
                                                   p_colValores->item(OTROS).as<rt::Collection>());
            });
    }
    if (!strFichero.isEmpty())
        BorrarFichero(strFichero);
    return !booFallo;
}

namespace {

// An earlier copy that is a plain file of this user's alone (no link, no other name) is
// written over in place with the source's rights and cut to the new length: that spares
// the file system a removal and a new file for every return. False when it is not such a
// file, or when it could not be written whole.
bool booReescribirCopia(const QString& p_strDestino, const QByteArray& p_Bytes, QFileDevice::Permissions p_Permisos)
{
    struct stat nombre {};
    if (::lstat(QFile::encodeName(p_strDestino).constData(), &nombre) != 0 || !S_ISREG(nombre.st_mode) ||
        nombre.st_nlink != 1 || nombre.st_uid != ::geteuid())
        return false;
    QFile destino(p_strDestino);
    if (!destino.open(QIODevice::ReadWrite))
        return false;
    // Another print run may be writing the same copy: one at a time, so that each is whole.
    int bloqueo;
    do
        bloqueo = ::flock(destino.handle(), LOCK_EX);
    while (bloqueo != 0 && errno == EINTR);
    struct stat abierto {};
    if (bloqueo != 0 || ::fstat(destino.handle(), &abierto) != 0 || abierto.st_dev != nombre.st_dev ||
        abierto.st_ino != nombre.st_ino || abierto.st_nlink != 1)
        return false;
    // A copy not written whole is made anew, so that nothing of the earlier one is left.
    return destino.setPermissions(p_Permisos) && destino.write(p_Bytes) == p_Bytes.size() &&
           destino.resize(p_Bytes.size()) && destino.flush();
}

}  // namespace

// A working copy: a file with the source's rights, written without the flush to the disk
// that a Qt copy makes, which would cost more than all the rest of the copy.
void clsQT110::CopiarFichero(const QString& p_strOrigen, const QString& p_strDestino)
{
    QFile origen(p_strOrigen);
    if (!origen.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = origen.readAll();
    if (booReescribirCopia(p_strDestino, bytes, origen.permissions()))
        return;
    QFile::remove(p_strDestino);
    QFile destino(p_strDestino);
    if (destino.open(QIODevice::WriteOnly | QIODevice::NewOnly) && destino.setPermissions(origen.permissions()))
        destino.write(bytes);
}

void clsQT110::BorrarFichero(const QString& p_strFichero)
{
    QFile::remove(p_strFichero);
}
