// The opening of the document environment, which creates the screen manager and the
// print options dialog and so lies in the forms library.
#include "PRINCIPAL.h"

#include "ClsProcesadorImpresion.h"
#include "OpcionesImpresionDocumento.h"
#include "clsGestorConexSQL.h"
#include "clsGestorMensajes.h"
#include "clsGestorPantallas.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsgestorObjetos.h"
#include "rtTrap.h"

namespace PRINCIPAL {

// Creates the shared managers in order of dependence and returns true only if the six steps
// succeed. The store comes first because the screens, objects, connections and print processor are
// loaded through it.
bool booInicializarSesion(bool booPruebas, const QString& strDocumento, const QString& strIdioma)
{
    bool booError = false;
    // Each step runs only while no earlier one failed; an unexpected error fails it too.
    const auto paso = [&](auto&& accion) {
        // The test of booError comes first, so a skipped step does not even create its object. If
        // the store cannot be connected, the other five globals keep the value they had.
        if (!booError && !rt::trap(QStringLiteral("Inicializar"), false, accion, rt::vbInformation))
            booError = true;
    };
    // Set only while empty, so a factory installed earlier is not replaced. It lies outside the
    // steps and is therefore in place even if one of them fails.
    if (!gCrearOpcionesImpresion)
        gCrearOpcionesImpresion = [] { return std::make_unique<OpcionesImpresionDocumento>(); };
    const QString strRuta = strBaseDatos();
    paso([&] {
        goAlmacen = std::make_shared<clsInterfazAlmacDAO36>();
        return goAlmacen->booConectar(strRuta, false, false);
    });
    paso([&] {
        // The messages take the database path itself, not the connected store, but still wait for
        // the connection to succeed.
        goMensajes = std::make_shared<clsGestorMensajes>();
        return goMensajes->booInicializar(strRuta, QStringLiteral("CON"), QStringLiteral("CON"));
    });
    paso([&] {
        goPantallas = std::make_shared<clsGestorPantallas>();
        return goPantallas->booCargarGestorPantallas(goAlmacen);
    });
    paso([&] {
        goObjetos = std::make_shared<clsgestorObjetos>();
        return goObjetos->booCargarGestorObjetos(goAlmacen->Dtb(), QStringLiteral("OBJETOS"));
    });
    paso([&] {
        goConexiones = std::make_shared<clsGestorConexSQL>();
        return goConexiones->booCargarConexiones(goAlmacen);
    });
    // Comes last; it needs the open database from goAlmacen, and the flag booPruebas reaches it as
    // 1 or 0.
    paso([&] {
        goImpresion = std::make_shared<ClsProcesadorImpresion>();
        return goImpresion->booIniciar(goAlmacen->Dtb(), strIdioma, strDocumento, strCarpetaImagenes(),
                                       QStringLiteral("DA07"), DAKQ07_VERSION_MAJOR, DAKQ07_VERSION_MINOR,
                                       booPruebas ? 1 : 0, QStringLiteral("QT_DEFIMP_DOCUMENTOS"),
                                       QStringLiteral("QT_DEFIMP_PAGINAS"), QStringLiteral("QT_DEFIMP_CAMPOS"),
                                       QStringLiteral("QT_DEFIMP_LISTAS"), QStringLiteral("QT_MENSAJES_PROIMP"));
    });
    return !booError;
}

}  // namespace PRINCIPAL
