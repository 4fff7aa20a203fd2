/*
 * Carries the settings of one format element from the code that loads them to the code that reads
 * them. Setters store what they are given without checking it, and one query is derived from the
 * table name. Nothing ties one setting to another, so they may be set in any order.
 */
#pragma once
#include <QString>

#include <cstdint>

// One element of the filing file's format: a row of the format table, as loaded.
class clsCampo_XML {
public:
    // The text getters return references to the members. Such a reference is valid while the
    // object lives and shows later changes, so take a copy to keep a value.
    const QString& strNombre() const { return m_strNombre; }
    void setStrNombre(const QString& v) { m_strNombre = v; }
    std::int32_t lngLongitud() const { return m_lngLongitud; }
    void setLngLongitud(std::int32_t v) { m_lngLongitud = v; }
    std::int32_t lngContador() const { return m_lngContador; }
    void setLngContador(std::int32_t v) { m_lngContador = v; }
    const QString& strVDefecto() const { return m_strVDefecto; }
    void setStrVDefecto(const QString& v) { m_strVDefecto = v; }
    const QString& strObjeto() const { return m_strObjeto; }
    void setStrObjeto(const QString& v) { m_strObjeto = v; }
    const QString& strPropiedad() const { return m_strPropiedad; }
    void setStrPropiedad(const QString& v) { m_strPropiedad = v; }
    bool booImprimible() const { return m_booImprimible; }
    void setBooImprimible(bool v) { m_booImprimible = v; }
    bool booTratable() const { return m_booTratable; }
    void setBooTratable(bool v) { m_booTratable = v; }
    const QString& strFTO_XML() const { return m_strFTO_XML; }
    void setStrFTO_XML(const QString& v) { m_strFTO_XML = v; }
    const QString& strTabla() const { return m_strTabla; }
    void setStrTabla(const QString& v) { m_strTabla = v; }
    const QString& strFormatoNombre() const { return m_strFormatoNombre; }
    void setStrFormatoNombre(const QString& v) { m_strFormatoNombre = v; }
    bool booGenerable() const { return m_booGenerable; }
    void setBooGenerable(bool v) { m_booGenerable = v; }
    bool booBiling() const { return m_booBiling; }
    void setBooBiling(bool v) { m_booBiling = v; }
    // Whether the element repeats once per row of a table.
    bool booCampoTabla() const { return !m_strTabla.isEmpty(); }

private:
    QString m_strNombre;
    // Numbers and flags need these initial values, since built-in types would otherwise start
    // undefined; a QString starts empty by itself.
    std::int32_t m_lngLongitud = 0;
    std::int32_t m_lngContador = 0;
    QString m_strVDefecto;
    QString m_strObjeto;
    QString m_strPropiedad;
    // varFormarLineaXML has parameters of the same names as this flag and the next, and writes
    // them as the IMP and PRC attributes.
    bool m_booImprimible = false;
    bool m_booTratable = false;
    QString m_strFTO_XML;
    // booCampoTabla tests this text for emptiness without trimming, so a name made of blanks would
    // still count as a table.
    QString m_strTabla;
    QString m_strFormatoNombre;
    bool m_booGenerable = false;
    bool m_booBiling = false;
};
