#pragma once
#include <QString>
#include <QStringList>

// The archiver of clsCompresorZip: makes one zip archive of the files handed to it, each
// stored under its own file name, without folders.
class F_COMPRESOR {
public:
    // A blank path is dropped; the path's case is kept, as the file system needs it.
    void AddFile(const QString& p_strFile);
    // The files, each trimmed and in double quotes, separated by single blanks.
    QString strListaFiles() const;
    // Replaces any file at strArchivoZip by the archive of the files (encrypted with
    // AES-256 when strPassword is not empty). False, leaving no archive, when there is
    // no file, a file cannot be read or the archive cannot be written.
    bool booComprimir();

    QString strPassword;
    QString strArchivoZip;

private:
    QStringList m_colFiles;
};
