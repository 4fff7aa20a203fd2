#include "clsGesPresentacion.h"

#include "B_Utilidades_Comun.h"
#include "F_AVANCE.h"
#include "F_AVISOFORMAPAGO.h"
#include "F_CAMBIARFP.h"
#include "F_IMPRESORA.h"
#include "F_SELECCION.h"
#include "F_MOSTRAR.h"
#include "F_ZERBINET.h"
#include "SpecialFolders.h"
#include "ZRG_BAS.h"
#include "ZRG_FIC.h"
#include "ZRG_FINI.h"
#include "ZRG_FOR_Presentacion.h"
#include "clsArbolErrores.h"
#include "clsCampoConsulta.h"
#include "clsComboConsulta.h"
#include "clsGesMSG.h"
#include "daoEngine.h"
#include "frmProgreso.h"
#include "rtClock.h"
#include "rtConvert.h"
#include "rtMousePointer.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>
#include <QWidget>

namespace {

const QString SeccionGestion = QStringLiteral("Gestion de Presentaciones - ");

// A text with only the letters A-Z and the digits, trimmed and upper-cased first, so
// that a value from the data cannot carry a path into a file name.
QString strSoloLetrasYCifras(const QString& p_strTexto)
{
    static const QRegularExpression otros(QStringLiteral("[^A-Z0-9]"));
    return rt::UCase(rt::Trim(p_strTexto)).remove(otros);
}

QString strCifras(std::int64_t p_lngNumero, int p_intAncho)
{
    return QStringLiteral("%1").arg(p_lngNumero, p_intAncho, 10, QLatin1Char('0'));
}

int intNumero(const QString& p_strTexto) { return int(rt::Val(p_strTexto)); }

}  // namespace

clsGesPresentacion::clsGesPresentacion()
    : frmImpresora(std::make_shared<F_IMPRESORA>()),
      frmAvance(std::make_shared<F_AVANCE>()),
      frmAvisoCartaPago(std::make_shared<F_AVISOFORMAPAGO>()),
      frmCambiarFP(std::make_shared<F_CAMBIARFP>()),
      frmProgreso(std::make_shared<KQ07_Filing::frmProgreso>()),
      objGestorMensajes(std::make_shared<clsGesMSG>()),
      objArbolErrores(std::make_shared<clsArbolErrores>())
{
    try {
        strFicConfiguracion = ZRG_FIC::strComponerRuta(win::programDir(), QStringLiteral("KQ07_Filing.INI"));
        objArbolErrores->strModelo(strModelo);
    } catch (...) {
        // Creation ignores a failing step.
    }
}

clsGesPresentacion::~clsGesPresentacion() { Cerrar(); }

void clsGesPresentacion::Cerrar()
{
    try {
        if (colCampos && m_booConfiguracionPersonalLeida)
            GuardarConfiguracionPersonal();
    } catch (...) {
        // Closing ignores its errors.
    }
    colCampos.reset();
    colCombos.reset();
    colDeclaraciones.reset();
    colOrden.reset();
    objPresentacion.reset();
    objGrabDatosBanco.reset();
    frmImpresora.reset();
    frmAvance.reset();
    frmAvisoCartaPago.reset();
    frmCambiarFP.reset();
    frmSeleccion.reset();
    frmProgreso.reset();
    objGestorMensajes.reset();
    objArbolErrores.reset();
    try {
        if (dtbW)
            dtbW->close();
    } catch (...) {
    }
    dtbW.reset();
}

bool clsGesPresentacion::booCargarConfiguracion(const QString& p_strBDL)
{
    const QString strTitulo = QStringLiteral("Cargar Configuracion Gestor de Presentacion");
    bool booFallo = false;
    auto paso = [&](auto&& p_Paso) {
        if (!rt::trapStep(strTitulo, p_Paso))
            booFallo = true;
    };
    auto cumplido = [&](bool p_booBien) {
        if (!p_booBien)
            booFallo = true;
    };
    rt::ScopedHourglass reloj;
    dao::DatabasePtr dtbL;
    paso([&] { dtbL = dao::Engine::instance().openDatabase(p_strBDL, false, true); });
    if (dtbL) {
        paso([&] {
            objGestorMensajes->strIdioma = strIdioma;
            objGestorMensajes->strTabla = strNombre + QStringLiteral("_MENSAJES");
            objGestorMensajes->strCampoCas = QStringLiteral("DES_CAS");
            objGestorMensajes->strCampoEus = QStringLiteral("DES_EUS");
            cumplido(objGestorMensajes->booCargar(dtbL));
        });
        if (!booFallo)
            paso([&] { cumplido(booCargarCampos(dtbL)); });
        if (!booFallo)
            paso([&] { cumplido(booCargarCombos(dtbL)); });
        if (!booFallo)
            paso([&] { objArbolErrores->strModelo(strModelo); });
        if (!booFallo) {
            paso([&] {
                CargarOrdenacionInicial();
                CargarConfiguracionPersonal();
            });
        }
        paso([&] { dtbL->close(); });
    }
    paso([&] { dtbW = dao::Engine::instance().openDatabase(strBD, booExclusivo, false); });
    paso([&] {
        for (const rt::Variant& combo : *colCombos)
            combo.as<clsComboConsulta>()->CargarValores();
    });
    paso([&] {
        m_strZerbinetPregunta = objGestorMensajes->strMensaje(QStringLiteral("M_ZERBINET_PREGUNTA"));
        m_strZerbinetCheck = objGestorMensajes->strMensaje(QStringLiteral("M_ZERBINET_CHECK"));
        m_strZerbinetAviso = objGestorMensajes->strMensaje(QStringLiteral("M_ZERBINET_AVISO"));
    });
    return !booFallo;
}

template <class Clase>
bool clsGesPresentacion::booCargarDefiniciones(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla,
                                               const QString& p_strTitulo, const rt::CollectionPtr& p_colDestino)
{
    return rt::trap(p_strTitulo, false, [&] {
        auto colFilas = rt::Collection::create();
        if (!ZRG_BAS::booConsultaBaseDatos(p_Dtb, colFilas,
                                           QStringLiteral("SELECT * FROM ") + strNombre + p_strTabla +
                                               QStringLiteral(" ORDER BY ORDEN")))
            return false;
        bool booBien = true;
        for (const rt::Variant& fila : *colFilas) {
            booBien &= rt::trap(p_strTitulo, false, [&] {
                auto objDefinicion = std::make_shared<Clase>();
                objDefinicion->objGesPresentacion = weak_from_this();
                if (!objDefinicion->booCargar(fila.as<rt::Collection>()))
                    return false;
                p_colDestino->add(objDefinicion, objDefinicion->strNombre);
                return true;
            });
        }
        return booBien;
    });
}

bool clsGesPresentacion::booCargarCampos(const dao::DatabasePtr& p_Dtb)
{
    return booCargarDefiniciones<clsCampoConsulta>(p_Dtb, QStringLiteral("_CAMPOS"), QStringLiteral("Cargar Campos"),
                                                   colCampos);
}

bool clsGesPresentacion::booCargarCombos(const dao::DatabasePtr& p_Dtb)
{
    return booCargarDefiniciones<clsComboConsulta>(p_Dtb, QStringLiteral("_COMBOS"), QStringLiteral("Cargar Combos"),
                                                   colCombos);
}

void clsGesPresentacion::CargarOrdenacionInicial()
{
    const QString strTitulo = QStringLiteral("Cargar Ordenacion Inicial");
    colOrden->clear();
    for (int n = 1; n <= colCampos->count(); ++n) {
        rt::trapStep(strTitulo, [&] {
            for (const rt::Variant& valor : *colCampos) {
                const auto objCampo = valor.as<clsCampoConsulta>();
                if (objCampo->intOrdenInicial == n) {
                    colOrden->add(objCampo, objCampo->strNombre);
                    break;
                }
            }
        });
    }
}

void clsGesPresentacion::CargarConfiguracionPersonal()
{
    // Only settings read to their end are saved back: a failed read must not overwrite the
    // user's sort order and filters with what little was read.
    m_booConfiguracionPersonalLeida = rt::trapStep(QStringLiteral("Cargar Configuracion Personal"), [&] {
        const QString S = SeccionGestion + strNombre;
        const int n = intNumero(ZRG_FINI::strLeerIni(strFicConfiguracion, S, QStringLiteral("Numero Campos Ordenacion"),
                                                     QStringLiteral("0")));
        if (n > 0) {
            colOrden->clear();
            for (int i = 1; i <= n; ++i) {
                const QString strCampo = ZRG_FINI::strLeerIni(
                    strFicConfiguracion, S, QStringLiteral("Campo Ordenacion ") + QString::number(i), QString());
                const auto objCampo = colCampos->item(strCampo).as<clsCampoConsulta>();
                colOrden->add(objCampo, objCampo->strNombre);
            }
        }
        const int m = intNumero(
            ZRG_FINI::strLeerIni(strFicConfiguracion, S, QStringLiteral("Numero Campos"), QStringLiteral("0")));
        for (int i = 1; i <= m; ++i) {
            const QString strSeccion = strNombre + QStringLiteral(" - Campo ") + QString::number(i);
            const QString strCampo = ZRG_FINI::strLeerIni(strFicConfiguracion, strSeccion, QStringLiteral("Nombre"), {});
            const QString strValor =
                ZRG_FINI::strLeerIni(strFicConfiguracion, strSeccion, QStringLiteral("Valor Seleccion"), {});
            colCampos->item(strCampo).as<clsCampoConsulta>()->strValorSeleccion = strValor;
        }
    });
}

void clsGesPresentacion::GuardarConfiguracionPersonal()
{
    rt::trapStep(QStringLiteral("Guardar Configuracion Personal"), [&] {
        const QString S = SeccionGestion + strNombre;
        ZRG_FINI::EscribirIni(strFicConfiguracion, S, QStringLiteral("Numero Campos"), QString::number(colCampos->count()));
        for (int i = 1; i <= colCampos->count(); ++i) {
            const auto objCampo = colCampos->item(i).as<clsCampoConsulta>();
            const QString strSeccion = strNombre + QStringLiteral(" - Campo ") + QString::number(i);
            ZRG_FINI::EscribirIni(strFicConfiguracion, strSeccion, QStringLiteral("Nombre"), objCampo->strNombre);
            ZRG_FINI::EscribirIni(strFicConfiguracion, strSeccion, QStringLiteral("Valor Seleccion"),
                                  objCampo->strValorSeleccion);
        }
        ZRG_FINI::EscribirIni(strFicConfiguracion, S, QStringLiteral("Numero Campos Ordenacion"),
                              QString::number(colOrden->count()));
        for (int i = 1; i <= colOrden->count(); ++i) {
            ZRG_FINI::EscribirIni(strFicConfiguracion, S, QStringLiteral("Campo Ordenacion ") + QString::number(i),
                                  colOrden->item(i).as<clsCampoConsulta>()->strNombre);
        }
    });
}

QString clsGesPresentacion::strListaCampos(const rt::CollectionPtr& p_colCampos, bool& p_booFallo) const
{
    return rt::trap(QStringLiteral("Lista Campos"), QString(), [&] {
        QStringList campos;
        for (const rt::Variant& valor : *p_colCampos)
            campos << valor.as<clsCampoConsulta>()->strCampoTabla();
        return campos.join(QLatin1Char(','));
    }, rt::vbInformation, &p_booFallo);
}

QString clsGesPresentacion::strClausulaWhere(bool& p_booFallo) const
{
    return rt::trap(QStringLiteral("Clausula Where"), QString(), [&] {
        QStringList condiciones;
        for (const rt::Variant& valor : *colCampos) {
            const auto objCampo = valor.as<clsCampoConsulta>();
            const QString strValor = objCampo->strValorSQL();
            if (strValor != QStringLiteral("NULL"))
                condiciones << objCampo->strCampoTabla() + QLatin1Char('=') + strValor;
        }
        return condiciones.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    }, rt::vbInformation, &p_booFallo);
}

QString clsGesPresentacion::strSQL_SELECT()
{
    bool booFallo = false;
    const QString strSQL = rt::trap(QStringLiteral("strSQL_SELECT"), QString(), [&] {
        QString strSentencia = QStringLiteral("SELECT ") + strListaCampos(colCampos, booFallo) +
                               QStringLiteral(" FROM ") + strConsulta + strClausulaWhere(booFallo);
        if (colOrden->count() > 0)
            strSentencia += QStringLiteral(" ORDER BY ") + strListaCampos(colOrden, booFallo);
        return strSentencia;
    }, rt::vbInformation, &booFallo);
    return booFallo ? QString() : strSQL;
}

bool clsGesPresentacion::booCargarDeclaraciones()
{
    const QString strTitulo = QStringLiteral("Cargar Declaraciones");
    bool booBien = rt::trap(strTitulo, false, [&] {
        colDeclaraciones->clear();
        return ZRG_BAS::booConsultaBaseDatos(dtbW, colDeclaraciones, strSQL_SELECT());
    });
    booBien &= rt::trap(strTitulo, false, [&] {
        QList<std::shared_ptr<clsCampoConsulta>> importes;
        for (const rt::Variant& valor : *colCampos) {
            const auto objCampo = valor.as<clsCampoConsulta>();
            if (rt::UCase(rt::Trim(objCampo->strFormateo)) == QStringLiteral("IMPORTE"))
                importes << objCampo;
        }
        if (importes.isEmpty())
            return true;
        for (const rt::Variant& valor : *colDeclaraciones) {
            const auto colFila = valor.as<rt::Collection>();
            // The amounts take their screen form in place: same key, same position.
            for (const auto& objCampo : importes) {
                const QString strCampo = objCampo->strCampoTabla();
                const QString strPantalla =
                    ZRG_FOR::Presentacion::strCurrencyBAS_PAN(colFila->item(strCampo).toString(), QStringLiteral("E"));
                QList<std::pair<QString, rt::Variant>> valores;
                for (int i = 1; i <= colFila->count(); ++i)
                    valores.append({colFila->keyAt(i), colFila->item(i)});
                colFila->clear();
                for (const auto& [strClave, varValor] : valores)
                    colFila->add(strClave.compare(strCampo, Qt::CaseInsensitive) == 0 ? rt::Variant(strPantalla)
                                                                                                  : varValor,
                                 strClave);
            }
        }
        return true;
    });
    return booBien;
}

bool clsGesPresentacion::booMostrarPantallaSeleccion()
{
    const QString strTitulo = QStringLiteral("Mostrar Pantalla Seleccion");
    bool booBien = true;
    auto paso = [&](auto&& p_Paso) {
        if (!rt::trapStep(strTitulo, p_Paso))
            booBien = false;
    };
    // The screen is held here too, so that it outlives the wait whatever happens to
    // frmSeleccion meanwhile.
    std::shared_ptr<F_SELECCION> frmRetenida;
    paso([&] {
        frmSeleccion.reset();
        frmRetenida = std::make_shared<F_SELECCION>();
        frmRetenida->objGesPresentacion = weak_from_this();
        frmSeleccion = frmRetenida;
    });
    paso([&] {
        if (!frmRetenida)
            rt::raise(rt::err::ObjectNotSet);
        frmRetenida->Show();
    });
    paso([&] {
        // A screen whose window is gone ends the wait too.
        while (frmRetenida && frmRetenida->booActivo && frmRetenida->ventana()) {
            QThread::msleep(100);
            QCoreApplication::processEvents();
        }
    });
    frmRetenida.reset();
    frmSeleccion.reset();
    return booBien;
}

QString clsGesPresentacion::strListaOrdenacion() const
{
    try {
        QStringList descripciones;
        for (const rt::Variant& valor : *colOrden)
            descripciones << valor.as<clsCampoConsulta>()->strDescripcion;
        return descripciones.join(QStringLiteral(", "));
    } catch (...) {
        return {};
    }
}

bool clsGesPresentacion::booComprobarCampoComun(const QString& p_strCampo, const rt::CollectionPtr& p_colDeclaraciones)
{
    return rt::trap(QString(), false, [&] {
        if (p_colDeclaraciones->count() < 2)
            return true;
        auto valor = [&](int i) {
            return rt::UCase(rt::Trim(p_colDeclaraciones->item(i).as<rt::Collection>()->item(p_strCampo).toString()));
        };
        const QString strPrimero = valor(1);
        for (int i = 1; i <= p_colDeclaraciones->count(); ++i) {
            if (valor(i) != strPrimero)
                return false;
        }
        return true;
    });
}

QString clsGesPresentacion::strTexto(const QString& p_strCodigo) const
{
    return objGestorMensajes ? objGestorMensajes->strMensaje(p_strCodigo) : QString();
}

void clsGesPresentacion::MostrarFormularioAvance()
{
    try {
        frmAvance->strTitulo(strTexto(QStringLiteral("M_TRANSMISION")));
        frmAvance->strCancelar(strTexto(QStringLiteral("M_CANCELAR")));
        frmAvance->Show();
    } catch (...) {
    }
}

void clsGesPresentacion::MostrarFormularioImpresion()
{
    try {
        frmImpresora->Show();
    } catch (...) {
    }
}

void clsGesPresentacion::MostrarFormularioAvisoCartaPago(QWidget* p_Formulario)
{
    try {
        if (p_Formulario)
            p_Formulario->setVisible(false);
        frmAvisoCartaPago->Show();
        if (p_Formulario)
            p_Formulario->setVisible(true);
    } catch (...) {
    }
}

void clsGesPresentacion::MostrarFormularioCambiarFP()
{
    try {
        frmCambiarFP->Show();
    } catch (...) {
    }
}

void clsGesPresentacion::MostrarMensajeDomiciliacionCartaPago(std::int16_t p_intDomi, std::int16_t p_intCP,
                                                              bool& p_booCancelado, QWidget* p_Formulario)
{
    p_booCancelado = false;
    try {
        if (p_Formulario)
            p_Formulario->setVisible(false);
        const QString strTitulo = strTexto(QStringLiteral("M_MENTITULO"));
        QString strMensaje;
        if (p_intDomi > 0)
            strMensaje = strTexto(QStringLiteral("M_MENSAJE1")) + QString::number(p_intDomi) + rt::vbCrLf;
        if (p_intCP > 0)
            strMensaje += strTexto(QStringLiteral("M_MENSAJE2")) + QString::number(p_intCP);
        if (p_intDomi != 0 || p_intCP != 0) {
            if (rt::MsgBox(strMensaje, rt::vbOKCancel | rt::vbInformation, strTitulo) == rt::vbCancel)
                p_booCancelado = true;
        }
        if (p_Formulario)
            p_Formulario->setVisible(true);
    } catch (...) {
    }
}

void clsGesPresentacion::MostrarMensajeSinOpcionCambioFP(const QString& p_strMensaje)
{
    try {
        rt::MsgBox(strTexto(rt::Trim(p_strMensaje)), rt::vbInformation, strTexto(QStringLiteral("M_MENTITULO2")));
    } catch (...) {
    }
}

bool clsGesPresentacion::booLlamarModuloImpresion(const QString& p_strPrograma, const QStringList& p_colArgumentos,
                                                  std::int32_t* p_lngCodigoSalida)
{
    try {
        win::ProcessRun proceso;
        const bool booLanzado =
            B_Utilidades_Comun::booLanzarProceso(p_strPrograma, p_colArgumentos, true, 1, &proceso, true);
        if (p_lngCodigoSalida)
            *p_lngCodigoSalida = proceso.exitCode;
        // A print program that ended by a crash wrote no trustworthy errors file.
        return booLanzado && !proceso.crashed;
    } catch (...) {
        return false;
    }
}

void clsGesPresentacion::booMostrarFichero(const QString& p_strFichero)
{
    const QString strTitulo = QStringLiteral("Mostrar Fichero");
    auto frmMostrar = std::make_shared<F_MOSTRAR>();
    rt::trapStep(strTitulo, [&] { frmMostrar->strFichero = p_strFichero; });
    rt::trapStep(strTitulo, [&] { frmMostrar->EstiloTexto(); });
    rt::trapStep(strTitulo, [&] { frmMostrar->Show(); });
}

rt::Variant clsGesPresentacion::booActivarFormularioSeleccion()
{
    ActivarFormularioSeleccion();
    return {};
}

QString clsGesPresentacion::strNombreFicheroInternet(std::int16_t p_intEjercicio, const QString& p_strPeriodicidad,
                                                     std::int16_t p_intNumeroPeriodo, std::int32_t p_lngNumDeclaraciones,
                                                     const QString& p_strNif, const QString& p_strModelo,
                                                     const QString& p_strRuta)
{
    try {
        QString strPeriodicidad = rt::UCase(rt::Trim(p_strPeriodicidad));
        int intEjercicio = p_intEjercicio;
        int intPeriodo = p_intNumeroPeriodo;
        if (intEjercicio < 0 || intEjercicio > 9999) {
            const int intAno = rt::currentDateTime().date().year();
            rt::MsgBox(QStringLiteral("Ejercicio incorrecto '%1' se asume '%2'").arg(intEjercicio).arg(intAno));
            intEjercicio = intAno;
        }
        const bool booUnica = p_lngNumDeclaraciones == 1;
        const QString strNif = booUnica ? strSoloLetrasYCifras(rt::UCase(rt::Trim(p_strNif)).left(8)) : QString();
        const QString strModelo = strSoloLetrasYCifras(p_strModelo);
        if (!QStringList{"M", "T", "S", "A"}.contains(strPeriodicidad)) {
            rt::MsgBox(QStringLiteral("Periodicidad para el nombre del fichero de internet incorrecta: '") +
                       strPeriodicidad + QLatin1Char('\''));
            strPeriodicidad = QStringLiteral("X");
        }
        if (intPeriodo < 0 || intPeriodo > 12) {
            rt::MsgBox(QString::fromUtf8("Número de periodo erróneo '%1' se asume 0").arg(intPeriodo));
            intPeriodo = 0;
        } else if (strPeriodicidad == QStringLiteral("A")) {
            intPeriodo = 0;
        } else if (strPeriodicidad != QStringLiteral("X")) {
            const int intMaximo = strPeriodicidad == QStringLiteral("M") ? 12 : strPeriodicidad == QStringLiteral("T") ? 4 : 2;
            if (intPeriodo < 1 || intPeriodo > intMaximo) {
                rt::MsgBox(QString::fromUtf8("Número de periodo erróneo '%1' para una periodicidad '%2'.(Se asume 0).")
                               .arg(intPeriodo)
                               .arg(strPeriodicidad));
                intPeriodo = 0;
            }
        }
        const QString strBase = strCifras(intEjercicio, 4) + strPeriodicidad + strCifras(intPeriodo, 2) +
                                (booUnica ? QStringLiteral("i") : QStringLiteral("c"));
        const QString strExtension = QLatin1Char('.') + strModelo;
        if (booUnica)
            return ZRG_FIC::strComponerRuta(p_strRuta, strBase + strNif + strExtension);
        for (int n = 1; n < 5000; ++n) {
            const QString strRuta =
                ZRG_FIC::strComponerRuta(p_strRuta, strBase + QLatin1Char('E') + strCifras(n, 6) + strExtension);
            if (!ZRG_FIC::booExisteFichero(strRuta))
                return strRuta;
        }
        // Every running number is taken: no name, so that no earlier file is overwritten.
        rt::MsgBox(QString::fromUtf8("No queda ningún número libre para el fichero de internet en la carpeta '") +
                   p_strRuta + QStringLiteral("'"));
        return {};
    } catch (...) {
        return {};
    }
}

void clsGesPresentacion::ActivarFormularioSeleccion()
{
    try {
        // A screen that has unloaded waits only to be dropped: it is not shown again.
        if (frmSeleccion && frmSeleccion->booActivo && frmSeleccion->ventana())
            frmSeleccion->Show();
    } catch (...) {
    }
}

bool clsGesPresentacion::booMostrarConexionZerbinet()
{
    try {
        F_ZERBINET frmZerbinet;
        return frmZerbinet.booConectarZerbinet(strIdioma, m_strZerbinetPregunta, m_strZerbinetCheck, m_strZerbinetAviso,
                                               strFicConfiguracion);
    } catch (...) {
        return false;
    }
}

void clsGesPresentacion::MostrarFormularioProgreso()
{
    try {
        frmProgreso->strTitulo(strTexto(QStringLiteral("M_TRANSMISION")));
        frmProgreso->strCancelar(strTexto(QStringLiteral("M_CANCELAR")));
        frmProgreso->Show();
    } catch (...) {
    }
}

void clsGesPresentacion::ImprimirLista() {}
