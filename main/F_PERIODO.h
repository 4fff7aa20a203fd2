#pragma once
#include "rtCollection.h"

#include <QDialog>
#include <QString>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The choice of the exercise and period of a return, modal. For a new return it only
// hands the choice back; for a period change it rewrites the return's exercise, period
// and model itself. It warns when the periodicity does not suit the declarant's size and
// when the declarant has another return of that exercise and period. It has no close
// box: only its two buttons leave it.
class F_PERIODO : public QDialog {
    Q_OBJECT
public:
    explicit F_PERIODO(QWidget* p_Padre = nullptr);

    bool booAlta = false;
    QString strNif;
    std::int32_t lngContador = 0;
    bool booGran_Empresa = false;
    QString strIdioma;
    std::int32_t lngEjercicio = 0;
    QString strPeriodo;
    std::int32_t lngOrden = 0;
    bool booAceptar = false;
    QString strNombre = QStringLiteral("F_PERIODO");

    void Cmd_Click(int p_intIndice);

    // Neither Escape nor the window manager closes it.
    void reject() override {}

protected:
    void showEvent(QShowEvent* p_Evento) override;
    void closeEvent(QCloseEvent* p_Evento) override;

private:
    void Form_Load();
    void Cerrar();
    // The Yes/No question of a warning; True to go on.
    bool booContinuar(std::int32_t p_lngCodigo);
    bool booActualizarPeriodoEjercicio(const QString& p_strPeriodo, const QString& p_strPeriodoAnterior,
                                       std::int32_t p_lngEjercicio, std::int32_t p_lngEjercicioAnterior,
                                       std::int32_t p_lngContador, const QString& p_strModelo,
                                       const QString& p_strNif);

    rt::CollectionPtr colPeriodos;
    QString strPeriodoAnterior;
    std::int32_t lngEjercicioAnterior = 0;
    bool m_booCargado = false;
    bool m_booCerrando = false;

    QGroupBox* Frame1;
    QLabel* Lbl[2];
    QComboBox* CboEjercicio;
    QComboBox* CboPeriodo;
    QPushButton* Cmd[2];
};
