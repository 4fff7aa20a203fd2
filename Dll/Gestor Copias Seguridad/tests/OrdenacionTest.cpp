#include "clsOrdenacion.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Rows {key, name}; the result is the names in their new order.
QStringList ordenar(const QStringList& claves, const QString& tipo, bool descendente)
{
    clsOrdenacion::Filas filas;
    for (int i = 0; i < claves.size(); ++i)
        filas.push_back({claves[i], QString::number(i + 1)});
    clsOrdenacion().Ordenar(filas, tipo, 1, descendente);
    QStringList orden;
    for (const auto& fila : filas)
        orden << fila[1];
    return orden;
}

TEST(clsOrdenacion, HeapSortGivesTheExactOrderOfEqualKeys)
{
    rt::ScopedMsgBoxRecorder cajas;
    struct Caso {
        QStringList claves;
        QString tipo;
        bool descendente;
        QStringList esperado;
    } casos[] = {
        {{}, "TXT", false, {}},
        {{"x"}, "TXT", true, {"1"}},
        // B (first), A, B (second)
        {{"B", "A", "B"}, "TXT", false, {"2", "3", "1"}},
        {{"B", "A", "B"}, "TXT", true, {"1", "3", "2"}},
        // four equal keys a, b, c, d end as b, c, d, a either way
        {{"k", "k", "k", "k"}, "TXT", false, {"2", "3", "4", "1"}},
        {{"k", "k", "k", "k"}, "IMP", true, {"2", "3", "4", "1"}},
        // amounts by number, "," as the decimal point; the same texts by code as text
        {{"1234,5", "999"}, "IMP", false, {"2", "1"}},
        {{"1234,5", "999"}, "TXT", false, {"1", "2"}},
        {{"10", "9,5", "", "-3"}, "IMPORTE", false, {"4", "3", "2", "1"}},
        {{"10", "9,5", "", "-3"}, "IMPORTE", true, {"1", "2", "3", "4"}},
        // the leading number of a text; a text without one counts 0
        {{"12 euros", "abc", "3,25x"}, "IM", false, {"2", "3", "1"}},
        // "IM" only at the start marks an amount
        {{"10", "9"}, "SIM", false, {"1", "2"}},
        // code order: upper case before lower case, accents after every plain letter
        {{"b", "B", "á", "z", "A"}, "TXT", false, {"5", "2", "1", "4", "3"}},
        {{"b", "B", "á", "z", "A"}, "TXT", true, {"3", "4", "1", "2", "5"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ordenar(c.claves, c.tipo, c.descendente), c.esperado)
            << c.claves.join('|').toStdString() << " " << c.tipo.toStdString() << " " << c.descendente;
    EXPECT_TRUE(cajas->calls().empty());
}

TEST(clsOrdenacion, SortingASortedListAgainMayMoveEqualKeys)
{
    const QStringList primera = ordenar({"k", "k", "k", "k"}, "TXT", false);
    clsOrdenacion::Filas filas;
    for (const QString& n : primera)
        filas.push_back({"k", n});
    clsOrdenacion().Ordenar(filas, "TXT", 1, false);
    EXPECT_EQ(filas[0][1], "3");
}

TEST(clsOrdenacion, RowWithoutTheFieldIsReportedByTheCallingStep)
{
    rt::ScopedMsgBoxRecorder cajas;
    clsOrdenacion::Filas filas{{"b", "1"}, {"a"}, {"c", "3"}};
    clsOrdenacion().Ordenar(filas, "TXT", 2, false);
    ASSERT_FALSE(cajas->calls().empty());
    EXPECT_EQ(cajas->titles().first(), "Método de ordenación del montículo:Criba");
    EXPECT_EQ(cajas->calls().front().icon(), rt::vbInformation);
    EXPECT_EQ(filas.size(), 3u);
}

TEST(clsOrdenacion, AFailedComparisonLosesNoRowAndRepeatsNone)
{
    rt::ScopedMsgBoxRecorder cajas;
    // The sift from the top moves "9" up, then meets the row without the field.
    const clsOrdenacion::Filas antes{{"a", "1"}, {"b", "9"}, {"c", "5"}, {"d"}};
    clsOrdenacion::Filas filas = antes;
    clsOrdenacion().Ordenar(filas, "TXT", 2, false);
    ASSERT_FALSE(cajas->calls().empty());
    EXPECT_TRUE(std::is_permutation(filas.begin(), filas.end(), antes.begin(), antes.end()));
}

}  // namespace
