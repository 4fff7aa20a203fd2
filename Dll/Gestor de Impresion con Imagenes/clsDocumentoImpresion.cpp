/*
 * Loads a document's code, description and registered marks from a query row and answers whether a
 * given mark is among them, comparing names trimmed and in upper case.
 */
#include "clsDocumentoImpresion.h"

#include "ZRG_STR.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtStrings.h"
#include "rtTrap.h"

bool clsDocumentoImpresion::booAsignarPopiedades(const rt::CollectionPtr& p_Datos)
{
    const QString titulo = QStringLiteral("booAsignarPopiedades");
    bool booError = false;
    // The null check sits in a lambda so that it is raised inside each trap below and handled
    // there instead of escaping to the caller.
    const auto datos = [&]() -> const rt::Collection& {
        if (!p_Datos)
            rt::raise(rt::err::ObjectNotSet);
        return *p_Datos;
    };
    // Each column has its own trap: a missing one makes the result false, but the others are still
    // loaded.
    rt::trap(titulo, false, [&] {
        strCodigo = rt::UCase(rt::Trim(rt::CStr(datos().item(QStringLiteral("ID_DOCUMENTO")))));
        return true;
    }, rt::vbInformation, &booError);
    rt::trap(titulo, false, [&] {
        strDescripcion = rt::Trim(rt::CStr(datos().item(QStringLiteral("DESCRIPCION"))));
        return true;
    }, rt::vbInformation, &booError);
    m_colMarcasRegistradas = rt::Collection::create();
    rt::trap(titulo, false, [&] {
        const QString strMarcas = rt::Trim(rt::UCase(rt::CStr(datos().item(QStringLiteral("MARCAS")))));
        ZRG_STR::DescomponerCadena(strMarcas, QStringLiteral(","), *m_colMarcasRegistradas, 0, true, true);
        return true;
    }, rt::vbInformation, &booError);
    return !booError;
}

bool clsDocumentoImpresion::booMarcaRegistrada(const QString& p_strMarca) const
{
    const QString strMarca = rt::UCase(rt::Trim(p_strMarca));
    QString strEncontrada;
    try {
        if (m_colMarcasRegistradas && m_colMarcasRegistradas->contains(strMarca))
            strEncontrada = rt::CStr(m_colMarcasRegistradas->item(strMarca));
    } catch (const rt::Error&) {
    }
    // A failed lookup leaves strEncontrada empty, so a non-empty name compares unequal.
    return strEncontrada == strMarca;
}
