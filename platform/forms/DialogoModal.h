#pragma once
#include <QDialog>
#include <functional>

// The window of one showing of a dialog object, run with exec(). The object's handlers
// close it with cerrar(); Esc (when the dialog has a cancel button) and the window
// manager's close run the object's cancel handler instead, so every way out of the
// window ends in an outcome the object set.
class DialogoModal : public QDialog {
public:
    DialogoModal(std::function<void()> p_Cancelar, bool p_booEscapeCancela, QWidget* p_Padre = nullptr);

    void cerrar();
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* p_Evento) override;

private:
    std::function<void()> m_Cancelar;
    bool m_booEscapeCancela;
};
