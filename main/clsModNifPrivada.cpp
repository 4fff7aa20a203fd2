#include "clsModNifPrivada.h"

#include "ModGrabacion.h"
#include "RALVO_MAIN.h"
#include "ZRG_FIC.h"
#include "clsModNifPublica.h"
#include "rtStrings.h"
#include "rtTrap.h"

clsModNifPrivada::clsModNifPrivada() : frmNif(std::make_unique<F_NIF>())
{
    rt::trapStep(QString(), [&] {
        frmNif->objModNifPublica->booAgregarTabla(QStringLiteral("DECLARANTES"), QStringLiteral("NIF"));
        frmNif->objModNifPublica->strTablaPersonas = QStringLiteral("PERSONAS");
        frmNif->objModNifPublica->strCampoNifPersonas = QStringLiteral("NIF");
        frmNif->objModNifPublica->strCampoNombrePersonas = QStringLiteral("NOMBRE");
    });
    rt::trapStep(QString(), [&] {
        frmNif->strBaseDatos = ZRG_FIC::strComponerRuta(RALVO_MAIN::gstrCarpetaTrabajo, QStringLiteral("RALVOW07.MDB"));
        frmNif->objModNifPrivada = this;
    });
}

QString clsModNifPrivada::strIdioma() const { return frmNif ? frmNif->strIdioma : QString(); }

bool clsModNifPrivada::booValidarNif(const QString& p_strTabla, const QString& p_strNif, QString& p_strMensaje)
{
    return rt::trap(QStringLiteral("Validar Nif"), false, [&] {
        if (p_strTabla != QLatin1String("DECLARANTES")) {
            p_strMensaje = QStringLiteral("No se puede modificar Nif del objeto '") + p_strTabla + QStringLiteral("'.");
            return false;
        }
        if (rt::UCase(rt::Trim(p_strNif)) == QLatin1String("X0000000T")) {
            p_strMensaje = RALVO_MAIN::strObtenerMensaje(QStringLiteral("PAN"), 70, strIdioma());
            return false;
        }
        if (booExisteNifDeclarante(p_strNif)) {
            p_strMensaje = RALVO_MAIN::strObtenerMensaje(QStringLiteral("CLS"), 3, strIdioma());
            return false;
        }
        return true;
    });
}

void clsModNifPrivada::ModificarNif()
{
    rt::trapStep(QStringLiteral("Modificar Nif"), [&] { frmNif->exec(); });
}

bool clsModNifPrivada::booCargarMensajes()
{
    return rt::trap(QStringLiteral("Cargar Mensajes"), false, [&] {
        const QString idioma = strIdioma();
        frmNif->objModNifPublica->strMSG_NifCoincidente = RALVO_MAIN::strObtenerMensaje("NIF", 1, idioma);
        frmNif->objModNifPublica->strMSG_DeseaContinuar = RALVO_MAIN::strObtenerMensaje("NIF", 2, idioma);
        frmNif->strMSG_NoSeModificoNif = RALVO_MAIN::strObtenerMensaje("VAL", 19, idioma);
        frmNif->strMSG_NifIncorrecto = RALVO_MAIN::strObtenerMensaje("VAL", 7, idioma);
        return true;
    });
}

// The NIF is bound as a value, never pasted into the statement.
bool clsModNifPrivada::booExisteNifDeclarante(const QString& p_strNif)
{
    return rt::trap(QStringLiteral("Existe Nif Declarante"), false, [&] {
        return ModGrabacion::booExisteDeclarante(p_strNif);
    });
}
