#pragma once
#include <QString>
#include <cstdint>
#include <optional>

// Obtains temporary files from the temporary-name service in a folder (by default the
// temporary folder) and remembers the last one's full name. Files created are new,
// empty and readable by their owner only; they stay on disk after the instance is
// released. No operation shows a message or lets an error reach its caller.
class clsFicheroTemporal {
public:
    clsFicheroTemporal() = default;

    // Deletes the current file and forgets its name.
    void Borrar();
    bool booCreado() const { return m_booCreado; }
    // Empties the current file (creating it again when it is gone); False without a
    // name or when it cannot be written.
    bool booReCrear() const;
    // A new name in the instance's folder: with index 0 a new empty file named after
    // the first three characters of the prefix (default "_$$") and a free number of
    // four hexadecimal digits; with any other index the name that number gives,
    // creating nothing. The first folder given (or the temporary folder) stays the
    // instance's folder.
    // "" when no name can be had; a name held before is forgotten in any case.
    QString strCrear(const QString& p_strPath = {}, const std::optional<QString>& p_strPrefijo = std::nullopt,
                     const std::optional<std::int16_t>& p_intIndice = std::nullopt);
    QString strNF_Temporal() const { return m_booCreado ? m_strNF_Temporal : QString(); }
    void setStrPath(const QString& p_strPath) { m_strPath = p_strPath; }
    const QString& strPath() const { return m_strPath; }

private:
    void Olvidar();

    QString m_strPath;
    QString m_strNF_Temporal;
    bool m_booCreado = false;
};
