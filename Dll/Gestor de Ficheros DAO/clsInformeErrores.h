#pragma once
#include "rtCollection.h"

#include <QString>
#include <cstdint>

class ClsCampo;

// The report of one record correction: the notes taken while the record is verified,
// and the record with every wrong field replaced by the field's default.
class clsInformeErrores {
public:
    clsInformeErrores();

    const QString& strFormato() const { return m_strFormato; }
    const QString& strRegistro() const { return m_strRegistro; }
    const QString& strRegistroCorregido() const { return m_strRegistroCorregido; }
    const rt::CollectionPtr& colNotas() const { return m_colNotas; }

    void Inicializar(const QString& p_strFormato, const QString& p_strRegistro);
    // Takes a note for the field; for codes other than 1 the field's default replaces its
    // text in the corrected record.
    void AgregarNota(const ClsCampo& p_objCampo, std::int32_t p_lngFila, const QString& p_strValor,
                     std::int32_t p_lngError, const QString& p_strDesCas, const QString& p_strDesEus);
    std::int32_t lngCorregidos() const;
    // Appends a modification notice for every corrected note of a field with a counter.
    void InformeModificaciones(const rt::CollectionPtr& p_colAvisos) const;

private:
    QString m_strFormato;
    QString m_strRegistro;
    QString m_strRegistroCorregido;
    rt::CollectionPtr m_colNotas;
};
