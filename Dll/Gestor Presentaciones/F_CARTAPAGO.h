#pragma once
#include "rtCollection.h"
#include "rtObject.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class DialogoModal;
class QWidget;

// The warning that a return carries no direct-debit bank data, so that filing it on
// line produces a payment letter that cannot be cancelled: the lines that identify the
// return above it, and the answers yes, no and yes to all below.
class F_CARTAPAGO : public rt::Object {
public:
    F_CARTAPAGO();
    ~F_CARTAPAGO() override;

    QString strIdioma;       // "C" Spanish, anything else Basque
    bool booSiUnica = false;  // hides yes to all
    // The identification lines: each a collection with the description at 1 and the
    // value at 2.
    rt::CollectionPtr colMensajes = rt::Collection::create();
    // The button that closed the window: 0 yes, 1 no, 2 yes to all.
    std::int16_t intBoton() const { return m_intBoton; }

    void Show(QWidget* p_Propietario = nullptr);
    QWidget* ventana() const;

    void cmd_Click(int p_intIndice);

private:
    void Form_Load();

    std::int16_t m_intBoton = 0;
    QPointer<DialogoModal> m_Ventana;
};
