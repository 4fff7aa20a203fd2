#include "B_Utilidades_Comun_Ventanas.h"
#include "KeyPreview.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(EnviarTecla_Tab, EnterMovesTheFocusAndIsSwallowed)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* first = new QLineEdit(&form);
    auto* second = new QLineEdit(&form);
    layout->addWidget(first);
    layout->addWidget(second);
    forms::KeyPreview::install(&form, [](std::int16_t& KeyAscii) {
        if (KeyAscii == 13)
            B_Utilidades_Comun::EnviarTecla_Tab(KeyAscii);
    });
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 60000));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), second);

    std::int16_t key = 13;
    B_Utilidades_Comun::EnviarTecla_Tab(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(QApplication::focusWidget(), first);
}

TEST(PonerVersionEnTitulo, AppendsTheVersionToTheCaption)
{
    QWidget form;
    form.setWindowTitle(QStringLiteral("Modelos 110 - 111"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    B_Utilidades_Comun::PonerVersionEnTitulo(&form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Modelos 110 - 111 (v1.0)"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.3"));
    B_Utilidades_Comun::PonerVersionEnTitulo(&form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Modelos 110 - 111 (v1.0) (Test v1.0.3)"));
    B_Utilidades_Comun::PonerVersionEnTitulo(nullptr);  // errors are ignored
}
