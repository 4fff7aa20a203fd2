#pragma once
#include "CascadaListas.h"
#include "DialogoSeccion.h"

#include <QString>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class clsRecurso;
class ctlTextBox;

// The identification of the act an appeal is lodged against: its kind (seven check
// boxes), the organ before which it is lodged (the one handed in by the appeal, then not
// editable, or typed), the number of the assessment or file, the tax concept, the year and
// the period offered for the concept's model, and the amount. Accepting checks the
// appeal's rules for the screen and stores the act through "RECURSO_IDENTIFICACION";
// `booAceptar` is True only when that store succeeded. Cancelling stores nothing.
class F_IDENTIFICACION : public DialogoSeccion {
    Q_OBJECT
public:
    explicit F_IDENTIFICACION(QWidget* p_Padre = nullptr);
    ~F_IDENTIFICACION() override;

    void Inicializar(clsRecurso& p_objRecurso, const QString& p_strIdioma, const QString& p_strModelo,
                     bool p_booAlta);

    // The list of that index had an entry chosen.
    void cbo_Click(int p_intIndice) { m_Listas.cbo_Click(p_intIndice); }

    // The chosen concept, year and period (its ORDEN), as text.
    const QString& strConcepto() const { return m_Listas.strConcepto; }
    const QString& strEjercicio() const { return m_Listas.strEjercicio; }
    const QString& strPeriodo() const { return m_Listas.strPeriodo; }

protected:
    void Form_Load() override;
    void PAN_MEM(const rt::CollectionPtr& p_Datos) override;
    void MEM_PAN(const rt::CollectionPtr& p_Datos) override;
    bool booPantallaCorrecta() override;
    bool booEnfocarPropio(const QString& p_strPropiedad) override;

private:
    std::unique_ptr<clsRecurso> m_objPropio;
    clsRecurso* p_objRecurso = nullptr;
    QString p_strModelo;

    QGroupBox* fra = nullptr;
    std::array<QLabel*, 8> lbl{};
    std::array<QCheckBox*, 7> chk{};
    std::array<ctlTextBox*, 5> txt{};
    std::array<QComboBox*, 3> cbo{};
    std::array<QPushButton*, 2> cmd{};
    CascadaListas m_Listas;
};
