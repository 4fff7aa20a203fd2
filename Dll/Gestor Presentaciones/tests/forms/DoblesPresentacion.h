#pragma once
// Recording stand-ins for the main program's filing bridge and bank-data saver.
#include "IGrabarDatosBanco.h"
#include "IPresentacion.h"
#include "rtError.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace DoblesPresentacion {

// Keeps the members it held at each store; answers with booResultado.
class GrabarDatosBanco : public IGrabarDatosBanco {
public:
    struct Grabacion {
        QString strNif, strCuenta, strDC, strEntidad, strSucursal, strIdioma;
    };
    bool booResultado = true;
    std::vector<Grabacion> grabaciones;

    bool booMEM_BAS() override
    {
        grabaciones.push_back({strNif, strCuenta, strDC, strEntidad, strSucursal, strIdioma});
        return booResultado;
    }
};

// Records the calls of the filing library, in order, and answers with the results set.
class Presentacion : public IPresentacion {
public:
    QStringList llamadas;
    QStringList erroresValidacion;  // appended by booValidarSeleccion
    bool booValida = true;
    bool booRealizada = true;
    bool booRefrescar = false;
    bool booFormaPago = true;
    bool booFallarFormaPago = false;  // the payment-method change raises an error
    // The rows of the last call, and what the job does while it runs.
    rt::CollectionPtr filas;
    std::function<void()> alRealizar;

    bool booValidarSeleccion(const rt::CollectionPtr& p_colFilas, const QString& p_strTipo,
                             const rt::CollectionPtr& p_colErrores, bool p_booPantalla) override
    {
        llamadas << QStringLiteral("booValidarSeleccion %1 %2 %3")
                        .arg(p_strTipo)
                        .arg(p_colFilas ? p_colFilas->count() : -1)
                        .arg(p_booPantalla);
        filas = p_colFilas;
        for (const QString& strError : erroresValidacion)
            p_colErrores->add(strError);
        return booValida;
    }
    bool booRealizarPresentacion(const rt::CollectionPtr& p_colFilas, const QString& p_strTipo, bool& p_booRefrescar,
                                 const std::shared_ptr<clsGesPresentacion>& p_objGesPresentacion) override
    {
        llamadas << QStringLiteral("booRealizarPresentacion %1 %2 %3")
                        .arg(p_strTipo)
                        .arg(p_colFilas ? p_colFilas->count() : -1)
                        .arg(p_objGesPresentacion != nullptr);
        filas = p_colFilas;
        if (alRealizar)
            alRealizar();
        p_booRefrescar = booRefrescar;
        return booRealizada;
    }
    bool booModificarFormaPago(const std::shared_ptr<clsGesPresentacion>& p_objGesPresentacion,
                               const rt::CollectionPtr& p_colFila) override
    {
        llamadas << QStringLiteral("booModificarFormaPago %1 %2")
                        .arg(p_objGesPresentacion != nullptr)
                        .arg(p_colFila ? p_colFila->count() : -1);
        filas = rt::Collection::create();
        filas->add(p_colFila);
        if (booFallarFormaPago)
            rt::raise(rt::err::ObjectNotSet);
        return booFormaPago;
    }
};

}  // namespace DoblesPresentacion
