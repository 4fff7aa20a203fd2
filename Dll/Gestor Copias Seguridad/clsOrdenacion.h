#pragma once
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// Sorts the rows of the backup contents report in place by one field, ascending or
// descending, with the classic one-based heap sort, whose exact steps fix the order
// in which rows with equal keys come out. A column whose type begins with "IM" holds
// amounts, compared as numbers; any other column is compared as text by code value.
class clsOrdenacion {
public:
    using Fila = QStringList;      // the field texts of one row, field 1 first
    using Filas = std::vector<Fila>;

    void Ordenar(Filas& p_Col, const QString& p_strTipo, std::int16_t p_intColumna, bool p_booDescendente);

private:
    void Criba(std::size_t L, std::size_t R);
    void IntercambiarElementos(std::size_t p1, std::size_t p2);
    void SustituirElemento(std::size_t lngPosicion, const Fila& Elemento);
    bool booComparar(const Fila& A, const Fila& B) const;

    const QString& strClave(const Fila& fila) const;
    Fila& Elemento(std::size_t lngPosicion);

    Filas* m_Col = nullptr;
    bool m_booImporte = false;
    int m_intColumna = 0;
    bool m_booDescendente = false;
};
