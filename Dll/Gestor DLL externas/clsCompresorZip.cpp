/*
 * Joins the archiver and the extractor behind one object that keeps the password and a single file
 * list. Compressing uses that list up, while extracting replaces it with the names found, which
 * strArchivo then joins to the remembered folder.
 */
#include "clsCompresorZip.h"

#include "F_COMPRESOR.h"
#include "F_DESCOMPRESOR.h"
#include "ZRG_FIC.h"
#include "rtTrap.h"

void clsCompresorZip::AddFile(const QString& p_strFile)
{
    // setColFiles can leave the list null; the path is then dropped.
    if (m_colFiles)
        m_colFiles->add(p_strFile);
}

bool clsCompresorZip::booComprimir(const QString& p_strFile)
{
    F_COMPRESOR compresor;
    // The list is emptied before the archive is attempted, so a new try after a failure needs the
    // files added again.
    if (m_colFiles) {
        while (m_colFiles->count() > 0) {
            compresor.AddFile(m_colFiles->item(1).toString());
            m_colFiles->remove(1);
        }
    }
    compresor.strPassword = m_strPassword;
    compresor.strArchivoZip = p_strFile;
    return rt::trap(QStringLiteral("Comprimir"), false, [&] { return compresor.booComprimir(); });
}

bool clsCompresorZip::booDescomprimir(const QString& p_strFileZip, const QString& p_strCarpetaDestino)
{
    // A new collection is made instead of clearing the old one, so whoever still holds the earlier
    // pointer keeps its contents.
    m_colFiles = rt::Collection::create();
    m_strCarpetaDestino.clear();
    F_DESCOMPRESOR descompresor;
    descompresor.strCarpetaDestino = p_strCarpetaDestino;
    descompresor.strPassword = m_strPassword;
    descompresor.strArchivoZip = p_strFileZip;
    // Names go to a local list first, so a failed extraction leaves colFiles empty.
    rt::Collection colLocal;
    if (!rt::trap(QStringLiteral("Descomprimir"), false, [&] { return descompresor.booDescomprimir(colLocal); }))
        return false;
    for (const rt::Variant& item : colLocal)
        m_colFiles->add(item);
    m_strCarpetaDestino = p_strCarpetaDestino;
    return true;
}

QString clsCompresorZip::strArchivo(std::int32_t p_lngNumArchivo) const
{
    if (!m_colFiles || p_lngNumArchivo < 1 || p_lngNumArchivo > m_colFiles->count())
        return {};
    return ZRG_FIC::strComponerRuta(m_strCarpetaDestino, m_colFiles->item(p_lngNumArchivo).toString());
}
