#pragma once
#include <QDialog>

class QRadioButton;

// First-run question: local or network installation. Only "Continuar" closes it; it has
// no close box and Escape does nothing.
class F_RED : public QDialog {
    Q_OBJECT
public:
    explicit F_RED(QWidget* parent = nullptr);

    bool booRed = false;

    void reject() override {}

private:
    void cmdContinuar_Click();

    QRadioButton* m_optRed[2];
};
