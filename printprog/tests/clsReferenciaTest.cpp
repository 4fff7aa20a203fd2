#include "clsReferencia.h"

#include "rtClock.h"
#include "rtRandom.h"

#include <QDateTime>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TEST(Sello, TreceCaracteresConElPrefijoYElAlfabetoDeLasPosicionesCodificadas)
{
    const QRegularExpression forma(QStringLiteral("^ZRA [A-V0-9]{9}$"));
    for (int i = 0; i < 500; ++i) {
        clsReferencia referencia;
        const QString sello = referencia.strValor();
        EXPECT_TRUE(forma.match(sello).hasMatch()) << sello.toStdString();
    }
}

TEST(Sello, ElPrefijoYLaLongitud)
{
    clsReferencia referencia;
    referencia.setStrPrefijo("AB");
    EXPECT_TRUE(referencia.strValor().startsWith("AB  "));
    referencia.setStrPrefijo("ABCDEF");
    EXPECT_TRUE(referencia.strValor().startsWith("ABCD"));
    referencia.setStrPrefijo("");
    EXPECT_TRUE(referencia.strValor().startsWith("ABCD"));
    referencia.setIntLongitud(10);
    EXPECT_EQ(referencia.strValor().size(), 13);
    referencia.setIntLongitud(11);
    EXPECT_EQ(referencia.strValor().size(), 11);
    referencia.setIntLongitud(20);
    EXPECT_EQ(referencia.strValor().size(), 20);
}

// The source is seeded from the clock: from the same state of the source the same instant
// gives the same stamp, and the coded characters are those of that instant.
TEST(Sello, ElRelojSiembraLaFuenteYCodificaElMomento)
{
    const QDateTime momento(QDate(2008, 10, 15), QTime(23, 41, 0));
    rt::ScopedClock reloj(momento);
    rt::Rnd(-1);
    const QString primero = clsReferencia().strValor();
    rt::Rnd(-1);
    EXPECT_EQ(clsReferencia().strValor(), primero);
    // Second 0, hour 23, day 15, month 10, minute 41, year 2008.
    const QStringList posibles[] = {{"A", "9"}, {"B", "6"}, {"P", "4"}, {"K", "9"}, {"T", "8"}, {"G", "1"}};
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(posibles[i].contains(primero.mid(4 + i, 1))) << primero.toStdString() << " " << i;
    clsReferencia otra;
    EXPECT_NE(otra.strValor(), otra.strValor());
}

}  // namespace
