// Locking a window's controls around a long operation and giving each its state back.
#include "Control.h"
#include "DisenoTwips.h"
#include "ZRG_BAS_Controles.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A window with five controls, one of them disabled from the start. That one shows whether
// restoring gives back the recorded state or simply enables everything.
class ControlState : public ::testing::Test {
protected:
    ControlState()
    {
        // The three buttons form a control array with indexes 0 to 2; the controls created with -1
        // belong to no array.
        for (int i = 0; i <= 2; ++i)
            DisenoTwips::crear<QPushButton>(&ventana, "cmd", i, {0, 500 * i, 1000, 400});
        DisenoTwips::crear<QLabel>(&ventana, "lbl", -1, {1200, 0, 1000, 400});
        DisenoTwips::crear<QLineEdit>(&ventana, "txt", -1, {1200, 500, 1000, 400});
        boton(1)->setEnabled(false);
    }
    QPushButton* boton(int i) { return DisenoTwips::buscar<QPushButton>(&ventana, "cmd", i); }
    QLineEdit* texto() { return DisenoTwips::buscar<QLineEdit>(&ventana, "txt"); }
    // The order is buttons 0 to 2, label, text box, the same as the creation order, so the
    // expected vectors line up with the recorded entries.
    std::vector<bool> estados()
    {
        return {boton(0)->isEnabled(), boton(1)->isEnabled(), boton(2)->isEnabled(),
                ventana.findChild<QLabel*>("lbl")->isEnabled(), texto()->isEnabled()};
    }
    // Entries are numbered from 1. The flag prints as 1 or 0, so "cmd 1 0" means button 1,
    // recorded as disabled.
    QString entrada(int i)
    {
        const auto e = estado->item(i).as<rt::Collection>();
        return QStringLiteral("%1 %2 %3").arg(e->item("NAME").toString()).arg(e->item("INDEX").toLong())
            .arg(e->item("ENABLED").toBool());
    }

    QWidget ventana;
    rt::CollectionPtr estado = rt::Collection::create();
};

TEST_F(ControlState, RecordsEveryControlDisablesThemAndGivesEachItsOwnStateBack)
{
    // The states have to be recorded before anything is disabled, otherwise each entry would end
    // in 0.
    ZRG_BAS::GuardarEstadoControles(&ventana, estado, true);
    ASSERT_EQ(estado->count(), 5);
    EXPECT_EQ(entrada(1), "cmd 0 1");
    EXPECT_EQ(entrada(2), "cmd 1 0");
    EXPECT_EQ(entrada(3), "cmd 2 1");
    EXPECT_EQ(entrada(4), "lbl -1 1");
    EXPECT_EQ(entrada(5), "txt -1 1");
    EXPECT_EQ(estados(), std::vector<bool>(5, false));

    ZRG_BAS::RecuperarEstadoControles(&ventana, estado);
    EXPECT_EQ(estados(), (std::vector<bool>{true, false, true, true, true}));
    // Restoring reads the list without emptying it.
    EXPECT_EQ(estado->count(), 5);
}

TEST_F(ControlState, WithoutDisablingOnlyTheListIsFilledAfterItWasEmptied)
{
    // A leftover that is not even a control entry; if the list were not emptied first, the count
    // would be 6.
    estado->add(QStringLiteral("left from an earlier recording"));
    ZRG_BAS::GuardarEstadoControles(&ventana, estado, false);
    ASSERT_EQ(estado->count(), 5);
    EXPECT_EQ(entrada(1), "cmd 0 1");
    EXPECT_EQ(estados(), (std::vector<bool>{true, false, true, true, true}));
}

TEST_F(ControlState, AControlGoneInBetweenIsSkippedAndANewOneKeepsItsState)
{
    ZRG_BAS::GuardarEstadoControles(&ventana, estado, true);
    // Entry 5 now names a control that no longer exists, and restoring must pass over it without
    // failing.
    delete texto();
    auto* nuevo = DisenoTwips::crear<QPushButton>(&ventana, "cmdNuevo", -1, {0, 2000, 1000, 400});
    nuevo->setEnabled(false);
    ZRG_BAS::RecuperarEstadoControles(&ventana, estado);
    EXPECT_TRUE(boton(0)->isEnabled());
    EXPECT_FALSE(boton(1)->isEnabled());
    EXPECT_TRUE(boton(2)->isEnabled());
    // The new button has no entry, so it stays disabled: restoring follows the recorded list and
    // does not enable whatever it finds in the window.
    EXPECT_FALSE(nuevo->isEnabled());
}

}  // namespace
