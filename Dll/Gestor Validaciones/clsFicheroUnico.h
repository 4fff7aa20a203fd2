#pragma once
#include <QString>
#include <cstdint>
#include <optional>

// Creates a file with a unique numbered name (prefix, zero-padded number, extension)
// in an existing folder and holds it open under an exclusive lock while the instance
// lives, so that no two live instances, in this or any other process, hold the same
// number. A file another holder has open is never emptied nor deleted. Releasing the
// instance deletes its file. No operation shows a message or lets an error reach its
// caller.
class clsFicheroUnico {
public:
    clsFicheroUnico() = default;
    ~clsFicheroUnico();
    clsFicheroUnico(const clsFicheroUnico&) = delete;
    clsFicheroUnico& operator=(const clsFicheroUnico&) = delete;

    const QString& strPrefijo() const { return m_strPrefijo; }
    void setStrPrefijo(const QString& p_strPrefijo) { m_strPrefijo = p_strPrefijo; }
    // The length of prefix and number together.
    std::int16_t intLongitud() const { return m_intLongitud; }
    void setIntLongitud(std::int16_t p_intLongitud) { m_intLongitud = p_intLongitud; }
    bool booAbierto() const { return m_fd >= 0; }
    // "dat" and ".dat" store ".dat"; a blank value, a lone "." or one with a further
    // "." after its leading one change nothing.
    void setStrFileExt(const QString& p_strFileExt);
    const QString& strFileExt() const { return m_strFileExt; }
    // A non-blank folder is stored trimmed, with a trailing separator; a blank one
    // changes nothing.
    void setStrPath(const QString& p_strPath);
    const QString& strPath() const { return m_strPath; }
    const QString& strFileName() const { return m_strFileName; }
    const QString& strCodigo() const { return m_strCodigo; }
    // Stores the settings given, then opens the first free name from the start number
    // on (default 0) up to the largest number of the width; the full name of the file
    // now held, or "" (also while a file is held).
    QString strCrear(const std::optional<QString>& p_strPath = std::nullopt,
                     const std::optional<QString>& p_strPrefijo = std::nullopt,
                     const std::optional<std::int16_t>& p_intLongitud = std::nullopt,
                     const std::optional<QString>& p_strFileExt = std::nullopt,
                     const std::optional<std::int32_t>& p_intCodigoInicio = std::nullopt);
    // Closes the file held. Both answer False, whatever happens.
    bool booCerrar();
    // Closes the file and deletes it, unless another holder has it open by then.
    bool booBorrar();

private:
    // Opens the name for writing under the lock; the open file or -1.
    static int abrirExclusivo(const QString& p_strRuta);

    QString m_strPrefijo;
    std::int16_t m_intLongitud = 0;
    QString m_strFileExt;
    QString m_strPath;
    QString m_strFileName;
    QString m_strCodigo;
    QString m_strRuta;  // the full name of the file created last
    int m_fd = -1;
};
