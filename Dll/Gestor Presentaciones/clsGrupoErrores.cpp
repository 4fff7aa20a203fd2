/*
 * Keeps the errors and child links of one group and totals them through the tree. Groups refer to
 * each other by key only, so a total needs the caller's collection of groups to turn a child key
 * into an object. The count hands one set of visited keys down the recursion.
 */
#include "clsGrupoErrores.h"

#include "rtConvert.h"
#include "rtError.h"
#include "rtStrings.h"
#include "rtTrap.h"

std::int16_t clsGrupoErrores::intImagen() const
{
    const QString strTipo = rt::UCase(rt::Trim(strTipoGrupo));
    if (strTipo == u"ERROR")
        return 1;
    if (strTipo == u"GRUPO")
        return 2;
    if (strTipo == u"INFORMATIVO")
        return 3;
    return 0;
}

void clsGrupoErrores::AgregarError(const QString& p_strMensaje, const QString& p_strCampo, const QString& p_strValor)
{
    // The item gets its three texts before it is appended, so an rt::Error ends here with
    // colErrores unchanged.
    try {
        auto colError = rt::Collection::create();
        for (const QString& strTexto : {p_strMensaje, p_strCampo, p_strValor})
            colError->add(rt::Trim(strTexto));
        if (!colErrores)
            rt::raise(rt::err::ObjectNotSet);
        colErrores->add(colError);
    } catch (const rt::Error&) {
    }
}

std::int32_t clsGrupoErrores::lngNumeroErrores(const rt::CollectionPtr& p_colErrores) const
{
    QSet<QString> visitados;
    return lngContar(p_colErrores, visitados);
}

std::int32_t clsGrupoErrores::lngContar(const rt::CollectionPtr& p_colErrores, QSet<QString>& p_Visitados) const
{
    // The group marks itself before it visits its children: with A listing B and B listing A, B
    // skips A and the errors of both are added once. Keys are compared in upper case on both
    // sides.
    p_Visitados.insert(rt::UCase(strClave));
    return rt::trap(QStringLiteral("lngNumeroErrores"), std::int32_t(0), [&] {
        if (!colErrores || !colHijos || !p_colErrores)
            rt::raise(rt::err::ObjectNotSet);
        std::int32_t lngTotal = colErrores->count();
        for (const rt::Variant& hijo : *colHijos) {
            const QString strHijo = rt::CStr(hijo);
            if (p_Visitados.contains(rt::UCase(strHijo)))
                continue;
            const auto objHijo = p_colErrores->item(strHijo).as<clsGrupoErrores>();
            if (!objHijo)
                rt::raise(rt::err::ObjectNotSet);
            lngTotal += objHijo->lngContar(p_colErrores, p_Visitados);
        }
        return lngTotal;
    });
}

void clsGrupoErrores::EliminarHijo(const QString& p_strClave)
{
    rt::trapStep(QStringLiteral("Eliminar Hijo"), [&] {
        if (!colHijos)
            rt::raise(rt::err::ObjectNotSet);
        colHijos->remove(rt::UCase(rt::Trim(p_strClave)));
    });
}
