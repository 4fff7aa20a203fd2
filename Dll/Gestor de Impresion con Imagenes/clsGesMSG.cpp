#include "clsGesMSG.h"

#include "ZRG_BAS.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

using rt::Collection;
using rt::CollectionPtr;

namespace {
const CollectionPtr& existente(const CollectionPtr& p_col)
{
    if (!p_col)
        rt::raise(rt::err::ObjectNotSet);
    return p_col;
}
}  // namespace

bool clsGesMSG::booCargar(const dao::DatabasePtr& p_Dtb)
{
    return rt::trap(QString(), false, [&] {
        existente(colMensajes)->clear();
        auto colFilas = Collection::create();
        const QString strSQL = QStringLiteral("SELECT ") + strCampoCas + u',' + strCampoEus + u',' + strCampoCodigo +
                               QStringLiteral(" FROM ") + strTabla;
        if (!ZRG_BAS::booConsultaBaseDatos(p_Dtb, colFilas, strSQL))
            return false;
        while (colFilas->count() > 0) {
            const CollectionPtr fila = colFilas->item(1).as<Collection>();
            auto mensaje = Collection::create();
            mensaje->add(fila->item(strCampoCas), QStringLiteral("C"));
            mensaje->add(fila->item(strCampoEus), QStringLiteral("E"));
            colMensajes->add(mensaje, fila->item(strCampoCodigo).toString());
            colFilas->remove(1);
        }
        return true;
    });
}

QString clsGesMSG::strMensaje(const QString& p_strCodigo)
{
    try {
        const CollectionPtr mensaje = existente(colMensajes)->item(p_strCodigo).as<Collection>();
        return existente(mensaje)->item(strIdioma).toString();
    } catch (const rt::Error&) {
        rt::MsgBox(QStringLiteral("No se pudo encontrar el mensaje '%1' en el idioma '%2'.").arg(p_strCodigo, strIdioma),
                   rt::vbInformation);
        return {};
    }
}
