#pragma once
#include "rtCollection.h"

#include <QDialog>
#include <QString>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The list's search window: modeless, a text, one of the list's shown columns and a match
// mode, and buttons for the first and the next match. It talks to the list only through
// its public state: its buttons set Estado, which the list polls while it waits.
class frmListaBuscar : public QDialog {
    Q_OBJECT
public:
    // The values of Estado.
    static constexpr std::int16_t Cargando = 1;
    static constexpr std::int16_t Esperando = 4;
    static constexpr std::int16_t BuscarPrimero = 5;
    static constexpr std::int16_t BuscarSiguiente = 8;
    static constexpr std::int16_t Cerrar = 6;

    explicit frmListaBuscar(QWidget* parent = nullptr);

    std::int16_t Estado = 0;
    // 0 Spanish, 100 Basque: added to the numbers of the texts.
    std::int16_t intIdioma = 0;
    QString strTextoBusqueda;
    // The position (from 0) in colCampos of the column to search.
    std::int16_t intIndexCampo = 0;
    // 0 any part of the field, 1 the whole field, 2 the start of the field.
    std::int16_t intIndexCoincidir = 0;
    bool booBuscar = false;
    bool booBuscarSig = false;
    // The list's column definitions (clsControlLista).
    rt::CollectionPtr colCampos;

    // 0 find first, 1 find next, 2 close.
    void cmdBuscar_Click(int Index);
    // The position (from 0) in colCampos of the first column with exactly that label; 0 when none.
    std::int16_t intIndiceCampo(const QString& strEtiqueta);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    void txtBuscar_Change();
    void txtBuscar_GotFocus();
    template <class F> void paso(const char* p_strRutina, F&& p_Paso);

    bool m_booCargado = false;
    QLabel* m_lblBuscar[3];
    QLineEdit* m_txtBuscar;
    QComboBox* m_cboBuscar[2];
    QPushButton* m_cmdBuscar[3];
};
