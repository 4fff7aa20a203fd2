#pragma once
#include "clsMD5.h"

#include <QString>

#include <cstdint>

// Seals a file with the keyed MD5 digest of its contents by appending a mark line
// ("Z", 32 upper-case hexadecimal digits, CR LF: the file's last 35 bytes), and checks
// such a mark later. The key is empty (no key block) or 64 characters; a new instance
// takes the default mark key of the shared settings.
class clsZraMD5 {
public:
    clsZraMD5();

    bool booUtilizarTemporal() const { return m_booUtilizarTemporal; }
    void setBooUtilizarTemporal(bool p_booUtilizarTemporal) { m_booUtilizarTemporal = p_booUtilizarTemporal; }
    QString strMarcaFichero() const { return m_strMarcaFichero; }
    QString strMD5() const { return m_strMD5; }
    void setStrClave(const QString& p_strClave);
    QString strFicheroCodificado() const { return m_strFicheroCodificado; }
    int16_t intError() const { return m_intError; }
    bool booClaveIncorrecta() const { return m_intError == ClaveIncorrecta; }
    QString strError() const;
    void MsgBoxError() const;
    // Digests the file and appends the mark, to the file itself or to a temporary copy.
    bool booCodificarFichero(const QString& p_strFichero);
    // Checks the file's mark against the digest of everything before it; the file is not changed.
    bool booDecodificarFichero(const QString& p_strFichero);
    // Deletes the temporary copy that the last booCodificarFichero marked.
    void DestruirFicheroTemporal();

private:
    static constexpr int16_t ClaveIncorrecta = -2;
    static constexpr int LongitudClave = 64;
    static constexpr int LongitudMarca = 35;

    bool booFicheroLegible(const QString& fichero);
    std::optional<QString> clave() const;
    void copiar(const QString& origen, const QString& destino) const;
    void agregarMarca(const QString& destino) const;

    bool m_booUtilizarTemporal = true;
    QString m_strClave;
    clsMD5 m_md5;
    QString m_strMD5;
    QString m_strMarcaFichero;
    QString m_strFicheroCodificado;
    QString m_strTemporal;  // the temporary copy made by the last booCodificarFichero
    int16_t m_intError = 0;
};
