#pragma once
#include "DialogoSeccion.h"

#include <QString>
#include <array>
#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class clsRecurso;
class ctlTextBox;

// The suspension request of an appeal: which of four kinds of guarantee is offered and
// the guaranteed amount. Accepting checks the appeal's rules for the screen (a kind
// ticked needs an amount) and stores the guarantee through "RECURSO_SOLICITUD";
// `booAceptar` is True only when that store succeeded. Cancelling stores nothing.
class F_SOL_SUSPENSION : public DialogoSeccion {
    Q_OBJECT
public:
    explicit F_SOL_SUSPENSION(QWidget* p_Padre = nullptr);
    ~F_SOL_SUSPENSION() override;

    void Inicializar(clsRecurso& p_objRecurso, const QString& p_strIdioma, bool p_booAlta);

protected:
    void Form_Load() override;
    void PAN_MEM(const rt::CollectionPtr& p_Datos) override;
    void MEM_PAN(const rt::CollectionPtr& p_Datos) override;
    bool booPantallaCorrecta() override;

private:
    std::unique_ptr<clsRecurso> m_objPropio;
    clsRecurso* p_objRecurso = nullptr;

    QGroupBox* fra = nullptr;
    std::array<QLabel*, 4> lbl{};
    std::array<QCheckBox*, 4> chk{};
    std::array<QFrame*, 4> lineas{};
    ctlTextBox* txt = nullptr;
    std::array<QPushButton*, 2> cmd{};
};
