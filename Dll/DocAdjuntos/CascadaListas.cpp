#include "CascadaListas.h"

#include "PRINCIPAL.h"
#include "clsDocumentoAdjunto.h"
#include "clsgestorObjetos.h"
#include "rtClock.h"
#include "rtConvert.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

// The periods of each kind of period: the whole year, the quarters (a VALOR whose
// leading number is above zero), the months (a VALOR that is no number).
QString strCondicionPeriodos(const QString& p_strTipo)
{
    if (p_strTipo == u"A")
        return QStringLiteral(" FROM LISTA_PERIODOS WHERE VALOR = '0'");
    if (p_strTipo == u"T")
        return QStringLiteral(" FROM LISTA_PERIODOS WHERE VAL(VALOR) > 0 ORDER BY ORDEN");
    if (p_strTipo == u"M")
        return QStringLiteral(" FROM LISTA_PERIODOS WHERE NOT ISNUMERIC(VALOR) ORDER BY ORDEN");
    return {};
}

QString strDigitos(QString p_strTexto) { return PRINCIPAL::strObtenerModelo(p_strTexto); }

QString strCampo(const rt::Variant& p_Fila, int p_intCampo)
{
    return rt::CStr(p_Fila.as<rt::Collection>()->item(p_intCampo));
}

}  // namespace

void CascadaListas::Enlazar(const std::array<QComboBox*, 3>& p_cbo)
{
    cbo = p_cbo;
    for (int i = 0; i < 3; ++i)
        QObject::connect(cbo[i], &QComboBox::activated, cbo[i], [this, i] { cbo_Click(i); });
}

void CascadaListas::Inicializar(clsDocumentoAdjunto* p_objDocumento, const QString& p_strModelo,
                                const QString& p_strIdioma)
{
    m_objDocumento = p_objDocumento;
    m_strModelo = p_strModelo;
    m_strIdioma = p_strIdioma;
}

void CascadaListas::LeerValores(const rt::CollectionPtr& p_Registro, const QString& p_strPrefijo)
{
    // Each value as the record holds it, in its own type, written as text.
    const auto leer = [&](const char* p_strSufijo) {
        return rt::CStr(p_Registro->item(p_strPrefijo + QString::fromLatin1(p_strSufijo)));
    };
    strConcepto = leer("CONC_IMP");
    strEjercicio = leer("EJERCICIO");
    strPeriodo = leer("PERIODO");
}

void CascadaListas::AsignarValores(const rt::CollectionPtr& p_Registro, const QString& p_strObjeto,
                                   const QString& p_strPrefijo)
{
    const auto asignar = [&](const char* p_strSufijo, const auto& p_Valor) {
        rt::trapStep(QStringLiteral("PAN->MEM"), [&] {
            PRINCIPAL::goObjetos->AsignarValor(p_strObjeto, p_strPrefijo + QString::fromLatin1(p_strSufijo),
                                               p_Valor(), p_Registro);
        });
    };
    asignar("CONC_IMP", [&] { return rt::Variant(strConcepto); });
    // An exercise that is not held (no list entry) is no whole number.
    asignar("EJERCICIO", [&] { return rt::Variant(rt::CLng(strEjercicio)); });
    asignar("PERIODO", [&] { return rt::Variant(strPeriodo); });
    asignar("PER_DES", [&] { return rt::Variant(PRINCIPAL::strDescripcionPeriodo(strPeriodo, m_strIdioma)); });
}

QString CascadaListas::strModeloListas()
{
    return m_objDocumento->booVariosModelos ? PRINCIPAL::strObtenerModelo(strConcepto) : m_strModelo;
}

bool CascadaListas::booConceptoCoincide(const QString& p_strTexto) const
{
    return m_objDocumento->booVariosModelos ? strDigitos(p_strTexto) == strDigitos(strConcepto)
                                            : p_strTexto == strConcepto;
}

void CascadaListas::Seleccionar(int p_intLista, int p_intEntrada)
{
    {
        const QSignalBlocker bloqueo(cbo[p_intLista]);
        cbo[p_intLista]->setCurrentIndex(p_intEntrada);
    }
    cbo_Click(p_intLista);
}

void CascadaListas::CargarListaConceptos()
{
    rt::trapStep(QStringLiteral("Cargar lista conceptos"), [&] {
        const rt::CollectionPtr& colConceptos = m_objDocumento->colConceptos;
        if (!colConceptos || colConceptos->count() == 0)
            return;
        int intElegido = 0;
        {
            const QSignalBlocker bloqueo(cbo[0]);
            cbo[0]->clear();
            for (const rt::Variant& concepto : *colConceptos) {
                const QString strTexto = rt::CStr(concepto);
                if (booConceptoCoincide(strTexto))
                    intElegido = cbo[0]->count();
                cbo[0]->addItem(strTexto);
            }
            cbo[0]->setCurrentIndex(-1);
        }
        Seleccionar(0, intElegido);
        if (m_Opciones.booClickExplicito)
            cbo_Click(0);
    });
}

void CascadaListas::CargarListaEjercicios()
{
    rt::trapStep(QStringLiteral("Cargar lista ejercicios"), [&] {
        {
            const QSignalBlocker bloqueo(cbo[1]);
            cbo[1]->clear();
        }
        const QString strModelo = strModeloListas();
        if (strModelo.isEmpty())
            return;
        const auto filas =
            PRINCIPAL::colFilas(QStringLiteral("SELECT DISTINCT EJERCICIO FROM MOD_EJ_PER WHERE MODELO = :modelo "
                                               "ORDER BY EJERCICIO"),
                                {{QStringLiteral("modelo"), strModelo}});
        if (!filas)
            return;
        const QString strAnyoActual = QString::number(rt::currentDateTime().date().year());
        int intGuardado = -1, intActual = -1;
        {
            const QSignalBlocker bloqueo(cbo[1]);
            for (const rt::Variant& fila : *filas) {
                const QString strTexto = strCampo(fila, 1);
                if (strTexto == strEjercicio)
                    intGuardado = cbo[1]->count();
                if (strTexto == strAnyoActual)
                    intActual = cbo[1]->count();
                cbo[1]->addItem(strTexto);
            }
            cbo[1]->setCurrentIndex(-1);
        }
        const int n = cbo[1]->count();
        if (n == 1)
            Seleccionar(1, 0);
        else if (n > 1)
            Seleccionar(1, intGuardado >= 0 ? intGuardado : intActual >= 0 ? intActual : n - 1);
    });
}

void CascadaListas::CargarListaPeriodos()
{
    rt::trapStep(QStringLiteral("Cargar lista períodos"), [&] {
        {
            const QSignalBlocker bloqueo(cbo[2]);
            cbo[2]->clear();
        }
        const QString strModelo = strModeloListas();
        // An exercise that is no number names no row of MOD_EJ_PER.
        if (strModelo.isEmpty() || strEjercicio.isEmpty() || !rt::IsNumeric(strEjercicio))
            return;
        const QString strColumna = m_strIdioma == u"E" ? QStringLiteral("TXTEUS") : QStringLiteral("TXTCAS");
        const auto tipos = PRINCIPAL::colFilas(
            QStringLiteral("SELECT DISTINCT TIPO_PER FROM MOD_EJ_PER WHERE MODELO = :modelo AND EJERCICIO = :ejercicio "
                           "ORDER BY TIPO_PER"),
            {{QStringLiteral("modelo"), strModelo}, {QStringLiteral("ejercicio"), rt::Val(strEjercicio)}});
        if (!tipos)
            return;
        int intRecordado = -1;
        {
            const QSignalBlocker bloqueo(cbo[2]);
            for (const rt::Variant& tipo : *tipos) {
                const QString strCondicion = strCondicionPeriodos(rt::UCase(strCampo(tipo, 1)));
                const auto periodos = strCondicion.isEmpty()
                                          ? nullptr
                                          : PRINCIPAL::colFilas(QStringLiteral("SELECT ") + strColumna +
                                                                QStringLiteral(",ORDEN") + strCondicion);
                if (!periodos)
                    continue;
                for (const rt::Variant& periodo : *periodos) {
                    const QString strOrden = strCampo(periodo, 2);
                    if (strOrden == strPeriodo)
                        intRecordado = cbo[2]->count();
                    cbo[2]->addItem(strCampo(periodo, 1), rt::CLng(rt::Val(strOrden)));
                }
            }
            cbo[2]->setCurrentIndex(-1);
        }
        const int n = cbo[2]->count();
        if (n == 1)
            Seleccionar(2, 0);
        else if (n > 1)
            Seleccionar(2, intRecordado >= 0 ? intRecordado : 0);
    });
}

void CascadaListas::MostrarValoresCombo()
{
    rt::trapStep(QStringLiteral("Mostrar valores combo"), [&] {
        const auto coincide = [&](int p_intLista, int p_intEntrada) {
            switch (p_intLista) {
            case 0:
                return booConceptoCoincide(cbo[0]->itemText(p_intEntrada));
            case 1:
                return cbo[1]->itemText(p_intEntrada) == strEjercicio;
            default:
                return QString::number(cbo[2]->itemData(p_intEntrada).toInt()) == rt::Trim(strPeriodo);
            }
        };
        for (int i = 0; i < 3; ++i) {
            int intEntrada = -1;
            for (int j = 0; j < cbo[i]->count() && (intEntrada < 0 || m_Opciones.booUltimaCoincidencia); ++j)
                if (coincide(i, j))
                    intEntrada = j;
            if (intEntrada >= 0)
                Seleccionar(i, intEntrada);
        }
    });
}

bool CascadaListas::booEnfocar(const QString& p_strPropiedad, const QString& p_strPrefijo)
{
    const char* sufijos[3] = {"CONC_IMP", "EJERCICIO", "PERIODO"};
    for (int i = 0; i < 3; ++i)
        if (p_strPropiedad.compare(p_strPrefijo + QString::fromLatin1(sufijos[i]), Qt::CaseInsensitive) == 0) {
            cbo[i]->setFocus();
            return true;
        }
    return false;
}

void CascadaListas::cbo_Click(int p_intIndice)
{
    rt::trapStep(m_Opciones.strTituloClick, [&] {
        QComboBox* lista = cbo.at(static_cast<std::size_t>(p_intIndice));
        if (lista->currentIndex() < 0)
            return;
        switch (p_intIndice) {
        case 0:
            if (lista->currentText() != strConcepto) {
                strConcepto = lista->currentText();
                CargarListaEjercicios();
                CargarListaPeriodos();
            }
            break;
        case 1:
            if (lista->currentText() != strEjercicio) {
                strEjercicio = lista->currentText();
                CargarListaPeriodos();
            }
            break;
        default:
            strPeriodo = QString::number(lista->currentData().toInt());
            break;
        }
    });
}
