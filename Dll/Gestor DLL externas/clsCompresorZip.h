#pragma once
#include "rtCollection.h"

#include <QString>
#include <cstdint>

// Zip archives: one made from a list of files, each stored under its own file name, and
// one listed and extracted into a folder, with an optional password on both sides.
class clsCompresorZip {
public:
    const QString& strPassword() const { return m_strPassword; }
    void setStrPassword(const QString& v) { m_strPassword = v; }
    // Kept for callers; the class neither sets nor reads it.
    std::int32_t lngFiles() const { return m_lngFiles; }
    void setLngFiles(std::int32_t v) { m_lngFiles = v; }
    // Before booComprimir the paths to archive; after booDescomprimir the items extracted.
    const rt::CollectionPtr& colFiles() const { return m_colFiles; }
    void setColFiles(const rt::CollectionPtr& v) { m_colFiles = v; }
    void AddFile(const QString& p_strFile);
    // Archives colFiles (emptying it) into p_strFile, replacing any file there.
    bool booComprimir(const QString& p_strFile);
    // Extracts the archive into an existing folder and lists its items in colFiles.
    bool booDescomprimir(const QString& p_strFileZip, const QString& p_strCarpetaDestino);
    // The extracted path of item number p_lngNumArchivo (from 1); "" for another number.
    QString strArchivo(std::int32_t p_lngNumArchivo) const;

private:
    QString m_strPassword;
    std::int32_t m_lngFiles = 0;
    rt::CollectionPtr m_colFiles = rt::Collection::create();
    QString m_strCarpetaDestino;
};
