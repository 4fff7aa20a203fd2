// The object definitions delivered with the program database, loaded as each program
// loads them at start-up.
#include "FilasObjetos.h"
#include "clsgestorObjetos.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

using rt::Currency;
using rt::Variant;

namespace {

// Fixture for tests that run once per table name given at the end of the file. Loading happens in
// SetUp, so a test body starts with a filled manager and can compare what the two tables define.
class ObjetosPrograma : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        m_Dtb = dao::Engine::instance().openDatabase(QStringLiteral(PROGRAM_DB), false, true);
        // This recorder covers only the load; it is gone when SetUp returns, so tests make their
        // own to catch later boxes.
        rt::ScopedMsgBoxRecorder boxes;
        // ASSERT rather than EXPECT: a fatal failure in SetUp keeps googletest from running the
        // body against a half-loaded manager.
        ASSERT_TRUE(m_gestor.booCargarGestorObjetos(m_Dtb, QString::fromUtf8(GetParam())));
        ASSERT_TRUE(boxes->calls().empty()) << boxes->prompts().join(" | ").toStdString();
    }

    // A fresh record of every loaded object, keyed by object name.
    rt::CollectionPtr registros()
    {
        auto datos = rt::Collection::create();
        EXPECT_TRUE(m_gestor.booAgregarObjetos(datos));
        return datos;
    }

    // Declared before m_gestor, so it is destroyed after it and the manager does not outlive the
    // fixture's hold on the database.
    std::shared_ptr<dao::Database> m_Dtb;
    clsgestorObjetos m_gestor;
};

// Compares the characters; == on the two const char* would only compare addresses.
bool esPrincipal(const char* p_strTabla) { return QLatin1String(p_strTabla) == QLatin1String("OBJETOS"); }

TEST_P(ObjetosPrograma, EveryObjectLoadsAndMakesItsRecordWithoutABox)
{
    // The order counts as well as the names. LST02_ITEM belongs only to the first table and XMLIMP
    // only to the second.
    const QStringList esperados = esPrincipal(GetParam())
                                      ? QStringList{"DEC110", "DECLARANTE", "LST02_ITEM", "OTROS"}
                                      : QStringList{"DEC110", "DECLARANTE", "OTROS", "XMLIMP"};
    QStringList nombres;
    // Objects are numbered from 1, so the loop runs up to and including the count.
    for (int i = 1; i <= m_gestor.lngNumObjetos(); ++i)
        nombres << m_gestor.strNombreObjeto(i);
    EXPECT_EQ(nombres, esperados);

    rt::ScopedMsgBoxRecorder boxes;
    const auto datos = registros();
    ASSERT_EQ(datos->count(), esperados.size());
    const auto dec110 = datos->object<rt::Collection>("DEC110");
    EXPECT_EQ(dec110->count(), esPrincipal(GetParam()) ? 53 : 46);
    EXPECT_EQ(dec110->item("IDIOMA"), Variant(QStringLiteral("C")));
    EXPECT_EQ(dec110->item("PARTIDA01"), Variant(std::int32_t(0)));
    EXPECT_EQ(dec110->item("PARTIDA39"), Variant(Currency()));
    const auto declarante = datos->object<rt::Collection>("DECLARANTE");
    EXPECT_EQ(declarante->item("PRO_COD"), Variant(std::int32_t(0)));
    if (esPrincipal(GetParam())) {
        // DEUDA sits in a different place in each table: a text "N" in DEC110 for OBJETOS, a
        // logical false in OTROS for QT_OBJETOS.
        EXPECT_EQ(dec110->item("DEUDA"), Variant(QStringLiteral("N")));
        EXPECT_EQ(declarante->item("GRAN_EMPRESA"), Variant(QStringLiteral("N")));
    } else {
        EXPECT_EQ(datos->object<rt::Collection>("OTROS")->item("DEUDA"), Variant(false));
    }
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join(" | ").toStdString();
}

TEST_P(ObjetosPrograma, BoxesAndCountersAreTheSameInBothPrograms)
{
    rt::ScopedMsgBoxRecorder boxes;
    QString objeto, propiedad;
    EXPECT_TRUE(m_gestor.booObtenerObjetoyPropiedadPorPartida(38, objeto, propiedad));
    EXPECT_EQ(objeto + "." + propiedad, "DEC110.PARTIDA38");
    EXPECT_TRUE(m_gestor.booExisteNumeroPartida(52));
    // Box numbers have gaps: 52 exists while the lower 40 does not, so a number cannot be judged
    // by range.
    EXPECT_FALSE(m_gestor.booExisteNumeroPartida(40));
    EXPECT_TRUE(m_gestor.booAdmiteNegativo("DEC110", "PARTIDA39"));
    EXPECT_EQ(m_gestor.strTipoExterno("DEC110", "PARTIDA12"), "P00IM");
    EXPECT_EQ(m_gestor.strTipoExterno("DEC110", "PARTIDA34"), "P00N0");

    QString clave;
    EXPECT_TRUE(m_gestor.booContador("DECLARANTE", "NIF", nullptr, clave));
    // A key is "K_" followed by the property's counter, so counter 1 gives K_1 and counter 139
    // gives K_139.
    EXPECT_EQ(clave, "K_1");
    EXPECT_TRUE(m_gestor.booContador("DEC110", "PARTIDA39", nullptr, clave));
    EXPECT_EQ(clave, "K_139");
    EXPECT_EQ(m_gestor.strDescripcion("DEC110", "PARTIDA37", "E"), "Errekargua");
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join(" | ").toStdString();
}

// The objects that one program puts into one map repeat no counter.
TEST_P(ObjetosPrograma, MapsOfAReturnHoldEveryCounterOnce)
{
    const auto datos = registros();
    // LST02_ITEM is loaded from OBJETOS but takes no part in the shared map.
    const QStringList objetos = esPrincipal(GetParam())
                                    ? QStringList{"DEC110", "DECLARANTE", "OTROS"}
                                    : QStringList{"DECLARANTE", "DEC110", "OTROS", "XMLIMP"};
    rt::ScopedMsgBoxRecorder boxes;
    // One map of each kind serves all the objects in the list. A counter used by two of them would
    // then repeat a key, make the call return false and raise a box.
    auto mac_fic = rt::Collection::create();
    auto mac_imp = rt::Collection::create();
    for (const QString& objeto : objetos) {
        const auto registro = datos->object<rt::Collection>(objeto);
        EXPECT_TRUE(m_gestor.booObtenerMAC_FIC(registro, objeto, mac_fic)) << objeto.toStdString();
        EXPECT_TRUE(m_gestor.booObtenerMAC_IMP(registro, objeto, mac_imp)) << objeto.toStdString();
    }
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join(" | ").toStdString();
    EXPECT_EQ(mac_fic->count(), esPrincipal(GetParam()) ? 75 : 123);
    // Both maps take their keys from the same counters and differ only in the form of the values,
    // so their sizes must match.
    EXPECT_EQ(mac_imp->count(), mac_fic->count());
    EXPECT_EQ(mac_fic->item("K_164"), Variant(QStringLiteral("C")));
    EXPECT_EQ(mac_imp->item("K_13"), Variant(QStringLiteral("00")));
}

INSTANTIATE_TEST_SUITE_P(Tablas, ObjetosPrograma, ::testing::Values("OBJETOS", "QT_OBJETOS"));

}  // namespace
