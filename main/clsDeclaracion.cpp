#include "clsDeclaracion.h"

#include "ModGrabacion.h"
#include "RALVO_MAIN.h"
#include "clsGesVal110.h"
#include "clsGestorErrores.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsListaErrores.h"
#include "clsgestorObjetos.h"
#include "daoTransaction.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <limits>

using namespace RALVO_MAIN;
using ModGrabacion::Sentencia;

namespace {

const QString OBJETO = QStringLiteral("DEC110");
const QString CONEXION = QStringLiteral("DATOS_DEC110");
// Message "CLS" of a return that is no longer in the database when it is stored.
constexpr std::int32_t DeclaracionInexistente = 10;

rt::Variant Valor(const rt::CollectionPtr& p_Declaracion, const QString& p_strPropiedad, rt::Variant p_Tipo)
{
    ModGrabacion::objetos().RecuperarValor(OBJETO, p_strPropiedad, p_Tipo, p_Declaracion);
    return p_Tipo;
}

void Asignar(const rt::CollectionPtr& p_Declaracion, const QString& p_strPropiedad, const rt::Variant& p_Valor)
{
    ModGrabacion::objetos().AsignarValor(OBJETO, p_strPropiedad, p_Valor, p_Declaracion);
}

QString strPartida(int p_intCasilla) { return QStringLiteral("PARTIDA%1").arg(p_intCasilla, 2, 10, QLatin1Char('0')); }

// 32-bit sum: a partial sum outside the range is the overflow error.
std::int32_t lngSumar(std::int32_t p_lngA, std::int32_t p_lngB)
{
    const std::int64_t suma = std::int64_t(p_lngA) + p_lngB;
    if (suma < std::numeric_limits<std::int32_t>::min() || suma > std::numeric_limits<std::int32_t>::max())
        rt::raise(rt::err::Overflow);
    return static_cast<std::int32_t>(suma);
}

}  // namespace

bool clsDeclaracion::booNueva(const rt::CollectionPtr& p_Datos)
{
    return rt::trap(QStringLiteral("Declaración NUEVA"), false, [&] {
        ModGrabacion::CrearRegistro(OBJETO, p_Datos);
        return true;
    });
}

bool clsDeclaracion::booBAS_MEM(const rt::CollectionPtr& p_Datos, const rt::CollectionPtr& p_Declarante,
                                std::int32_t p_lngEjercicio, const QString& p_strPeriodo, std::int32_t p_lngContador)
{
    return rt::trap(QStringLiteral("(cabecera declaración) BAS->MEM"), false, [&] {
        const QString strPeriodo = rt::UCase(rt::Trim(p_strPeriodo));
        booNueva(p_Datos);
        const auto datos = ModGrabacion::colDatos({{"DEC110", p_Datos}, {"DECLARANTE", p_Declarante}});
        if (strPeriodo.isEmpty() || p_lngEjercicio == 0)
            return true;
        Asignar(p_Datos, QStringLiteral("EJERCICIO"), p_lngEjercicio);
        Asignar(p_Datos, QStringLiteral("PERIODO"), strPeriodo);
        Asignar(p_Datos, QStringLiteral("CONTADOR"), p_lngContador);
        return booRecuperarDatosConexion(CONEXION, datos, gobjGestorConexSQL, gobjGestorObjetos);
    });
}

bool clsDeclaracion::booMEM_BAS(const rt::CollectionPtr& p_Datos, bool p_booAlta, const QString& p_strIdioma)
{
    return rt::trap(QStringLiteral("(cabecera declaración) MEM->BAS"), false, [&] {
        return p_booAlta ? booAlta(p_Datos, p_strIdioma) : booModificacion(p_Datos, p_strIdioma);
    });
}

// The new counter is one above the highest of the whole table. Reading it and inserting
// the row are one transaction, so two workstations cannot take the same counter; a
// duplicate that the table's key still refuses is told with "CLS" 2.
bool clsDeclaracion::booAlta(const rt::CollectionPtr& p_Datos, const QString& p_strIdioma)
{
    dao::Transaction transaccion(ModGrabacion::dtbEscritura());
    auto filas = rt::Collection::create();
    gobjBDEscritura->booRecuperarDatosSQL(QStringLiteral("SELECT MAX(CONTADOR) FROM DECLARACION110"), filas, false);
    const QString strMaximo = rt::CStr(ModGrabacion::coleccion(filas->item(1))->item(1));
    // A highest counter that leaves no room for one more is the overflow error.
    const std::int32_t lngContador = lngSumar(strMaximo.isEmpty() ? 0 : rt::CLng(strMaximo), 1);
    Asignar(ModGrabacion::registro(p_Datos, OBJETO), QStringLiteral("CONTADOR"), lngContador);
    auto colSQL = rt::Collection::create();
    if (!ModGrabacion::booGenerar(Sentencia::Insert, CONEXION, p_Datos, colSQL) || colSQL->count() != 1)
        return false;
    if (!ModGrabacion::booEjecutar(colSQL, 1, true, false)) {
        if (gobjBDEscritura->booClaveDuplicada()) {
            transaccion.rollback();
            ModGrabacion::MostrarMensaje(QStringLiteral("CLS"), 2, p_strIdioma);
        }
        return false;
    }
    transaccion.commit();
    return true;
}

// A return that another window or workstation removed meanwhile is told, instead of a
// store that changed nothing.
bool clsDeclaracion::booModificacion(const rt::CollectionPtr& p_Datos, const QString& p_strIdioma)
{
    auto colSQL = rt::Collection::create();
    if (!ModGrabacion::booGenerar(Sentencia::Update, CONEXION, p_Datos, colSQL) || colSQL->count() != 1)
        return false;
    if (!ModGrabacion::booEjecutar(colSQL, 1, true, false)) {
        if (gobjBDEscritura->booClaveDuplicada())
            ModGrabacion::MostrarMensaje(QStringLiteral("CLS"), 2, p_strIdioma);
        return false;
    }
    if (ModGrabacion::lngFilasAfectadas() == 0) {
        ModGrabacion::MostrarMensaje(QStringLiteral("CLS"), DeclaracionInexistente, p_strIdioma);
        return false;
    }
    return true;
}

bool clsDeclaracion::booEliminar(const rt::CollectionPtr& p_Datos, const rt::CollectionPtr& p_Declarante)
{
    return rt::trap(QStringLiteral("(cabecera declaración) ELIMINAR"), false, [&] {
        const auto datos = ModGrabacion::colDatos({{"DEC110", p_Datos}, {"DECLARANTE", p_Declarante}});
        auto colSQL = rt::Collection::create();
        if (!ModGrabacion::booGenerar(Sentencia::Delete, CONEXION, datos, colSQL) || colSQL->count() != 1)
            return false;
        return ModGrabacion::booEjecutar(colSQL, 1, true, false);
    });
}

bool clsDeclaracion::booValidar(const rt::CollectionPtr& p_Datos, QString& p_strProp, const QString& p_strIdioma)
{
    return rt::trap(QStringLiteral("(Declaración) Validar"), false, [&] {
        const auto registro = ModGrabacion::registro(p_Datos, OBJETO);
        auto reglas = [&](clsGesVal110& p_Reglas, const auto& p_Lista) {
            return p_Reglas.booValidarDeclaracion(registro, p_Lista);
        };
        return ModGrabacion::booValidarReglas(reglas, p_strProp, p_strIdioma);
    });
}

void clsDeclaracion::Calcular(const rt::CollectionPtr& p_Datos)
{
    const QString strTitulo = QStringLiteral("Calcular");
    auto paso = [&](auto&& p_Paso) { rt::trapStep(strTitulo, p_Paso); };
    auto lng = [&](int p_intCasilla) { return Valor(p_Datos, strPartida(p_intCasilla), std::int32_t(0)).toLong(); };
    auto cur = [&](int p_intCasilla) { return Valor(p_Datos, strPartida(p_intCasilla), rt::Currency()).toCurrency(); };
    auto curSuma = [&](int p_intDesde, int p_intHasta, rt::Currency p_curMas) {
        rt::Currency curTotal;
        for (int i = p_intDesde; i <= p_intHasta; ++i)
            curTotal += cur(i);
        return curTotal + p_curMas;
    };

    QString strPeriodo;
    std::int32_t lngPartida50 = 0;
    rt::Currency curPartida51;
    rt::Currency curPartida52;
    rt::Currency curPartida36;
    paso([&] {
        strPeriodo = Valor(p_Datos, QStringLiteral("PERIODO"), QString()).toString();
        lngPartida50 = lng(50);
        curPartida51 = cur(51);
        curPartida52 = cur(52);
    });
    paso([&] {
        const QString strPeriodicidad = rt::Right(rt::Trim(strPeriodo), 1);
        const QString strModelo = strPeriodicidad == QLatin1String("M")   ? QStringLiteral("111")
                                  : strPeriodicidad == QLatin1String("T") ? QStringLiteral("110")
                                                                           : QString();
        Asignar(p_Datos, QStringLiteral("MODELO"), strModelo);
    });
    paso([&] {
        std::int32_t lngTotal = 0;
        for (int i = 1; i <= 11; ++i)
            lngTotal = lngSumar(lngTotal, lng(i));
        Asignar(p_Datos, strPartida(34), lngSumar(lngTotal, lngPartida50));
    });
    paso([&] { Asignar(p_Datos, strPartida(35), curSuma(12, 22, curPartida51)); });
    paso([&] {
        curPartida36 = curSuma(23, 33, curPartida52);
        Asignar(p_Datos, strPartida(36), curPartida36);
    });
    paso([&] { Asignar(p_Datos, strPartida(39), curPartida36 + cur(37) + cur(38)); });
    paso([&] {
        Asignar(p_Datos, QStringLiteral("DEUDA"), QStringLiteral("N"));
        Asignar(p_Datos, QStringLiteral("APLAZAMIENTO"), QStringLiteral("N"));
    });
}
