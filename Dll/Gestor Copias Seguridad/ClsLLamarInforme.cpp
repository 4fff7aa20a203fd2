/*
 * Shows the report form and waits until it is unloaded. Queries added beforehand and the public
 * fields go into the form, and its answer comes back in booAceptar. Registrar makes this class the
 * default report of clsGestorCopiaSeguridad.
 */
#include "ClsLLamarInforme.h"

#include "F_INFORME_CS.h"
#include "clsGestorCopiaSeguridad.h"
#include "rtTrap.h"

#include <QEventLoop>

ClsLLamarInforme::ClsLLamarInforme() : m_colConsultas(rt::Collection::create()) {}

void ClsLLamarInforme::Registrar()
{
    clsGestorCopiaSeguridad::setFabricaInformeDefecto([] { return std::make_unique<ClsLLamarInforme>(); });
}

bool ClsLLamarInforme::booAgregarConsultas(const QString& p_strNombreConsultas)
{
    // The name is also the key, so a repeated one is refused and gives False.
    return rt::trapStep(QStringLiteral("Agregar Consultas"),
                        [&] { m_colConsultas->add(p_strNombreConsultas, p_strNombreConsultas); });
}

void ClsLLamarInforme::MostrarFormularioInforme()
{
    rt::trapStep(QStringLiteral("Mostrar Formulario Imforme"), [&] {
        F_INFORME_CS informe;
        informe.strBDE = strBDE;
        informe.strBDL = strBDL;
        informe.strConfiguracion = strConfiguracion;
        informe.strRutaCs = strRutaCs;
        informe.setStrIdioma(strIdioma);
        informe.colConsultas = m_colConsultas;
        informe.strTituloListaElementos = strTituloListaElementos;
        informe.strTituloNumElementos = strTituloNumElementos;
        // Not modal: the caller waits here while the events go on.
        QEventLoop espera;
        QObject::connect(&informe, &F_INFORME_CS::Descargado, &espera, &QEventLoop::quit);
        informe.show();
        // A form already inactive after show() may have sent Descargado before the loop runs,
        // which would then wait for ever.
        if (informe.BooActivo)
            espera.exec();
        booAceptar = informe.booAceptar;
    });
}
