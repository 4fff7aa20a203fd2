#include "ClsObjGrabarDatosBanco.h"

#include "RALVO_MAIN.h"
#include "clsGestorConexSQL.h"
#include "clsInterfazAlmacDAO36.h"
#include "rtCollection.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtTrap.h"

bool ClsObjGrabarDatosBanco::booMEM_BAS()
{
    const QString strTitulo = QStringLiteral("MEM->BAS");
    bool booFallo = false;
    const auto paso = [&](auto&& p_Paso) { rt::trap(strTitulo, false, p_Paso, rt::vbInformation, &booFallo); };

    // The values go as they were set: the connection's key fields decide which row
    // changes.
    auto registro = rt::Collection::create();
    auto datos = rt::Collection::create();
    auto sentencias = rt::Collection::create();
    paso([&] {
        registro->add(strNif, QStringLiteral("NIF"));
        registro->add(strCuenta, QStringLiteral("CUENTA"));
        registro->add(strEntidad, QStringLiteral("ENTIDAD"));
        registro->add(strDC, QStringLiteral("DC"));
        registro->add(strSucursal, QStringLiteral("SUCURSAL"));
        datos->add(registro, QStringLiteral("DECLARANTE"));
        return true;
    });
    bool booSentencia = false;
    paso([&] {
        if (!RALVO_MAIN::gobjGestorConexSQL || !RALVO_MAIN::gobjBDEscritura)
            rt::raise(rt::err::ObjectNotSet);
        booSentencia = RALVO_MAIN::gobjGestorConexSQL->booGenerarUPDATE(QStringLiteral("DATOS_BANCARIOS"), datos,
                                                                        RALVO_MAIN::gobjGestorObjetos, sentencias) &&
                       sentencias->count() == 1;
        return true;
    });
    bool booEjecutada = false;
    if (booSentencia)
        paso([&] {
            booEjecutada = RALVO_MAIN::gobjBDEscritura->booEjecutarSQL(rt::CStr(sentencias->item(1)), true, false);
            return true;
        });
    return !booFallo && booSentencia && booEjecutada;
}
