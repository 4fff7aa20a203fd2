#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

class clsFicheroXML;

// Copies one page-image file (its DOC, PAG and CAM records) into the filing file's
// page-image section: one REG per group of consecutive pages of one GRUPO, or per page,
// each REG starting with the file's DOC line, one SUBREG per record.
class clsImpresosXML {
public:
    explicit clsImpresosXML(clsFicheroXML& p_Fichero) : m_Fichero(p_Fichero) {}

    // The file's REG and SUBREG lines; REGs are numbered from the file's position among
    // the page-image files (from 1 with one REG per page). True on success.
    bool booAgregarInfoImpresos(const QString& p_strRuta, std::int16_t p_intPosicion, bool p_booUnRegPorPag);
    // After a failure: the file held neither a DOC nor a PAG record.
    bool booSinRegistros() const { return m_booSinRegistros; }

private:
    bool booTratarLinea(const QString& p_strLinea, bool p_booUnRegPorPag);
    bool booTratarPagina(const QString& p_strLinea, const QString& p_strResto, bool p_booUnRegPorPag);
    void AbrirREG(const QString& p_strGrupo);
    void EscribirCola();

    clsFicheroXML& m_Fichero;
    std::int16_t m_intREG = 1;
    bool m_booREGAbierto = false;
    QString m_strGrupo;
    QString m_strLineaDOC;
    std::int32_t m_lngSubREG = 0;
    bool m_booEncontrado = false;
    bool m_booSinRegistros = false;
    QStringList m_colCola;
};
