#pragma once
#include "clsGesMSG.h"
#include "rtCollection.h"

#include <QDialog>
#include <cstdint>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// The options of draft printing from the preview: number of copies, printer, and the
// page on show, all pages, or a list of pages and ranges ("1, 5, 4-8"), which the page
// list can fill. Shown modally; the caller reads the results after it closes.
class F_OPCIMP : public QDialog {
public:
    explicit F_OPCIMP(QWidget* p_Padre = nullptr);
    ~F_OPCIMP() override;

    std::shared_ptr<clsGesMSG> objGestorMensajes;
    std::int32_t lngPaginaMin = 0;
    std::int32_t lngPaginaMax = 0;
    std::int32_t lngPaginaActual = 0;
    rt::CollectionPtr colPaginasDocumento;
    // In: the printer to preselect (empty: the current one); out: the printer chosen.
    QString strImpresora;
    bool booAceptar = false;
    std::int32_t lngCopias = 0;
    // The page numbers to print, in the order given, repetitions kept.
    rt::CollectionPtr colPaginas;

    int exec() override;

    void Form_Load();
    void cmd_Click(int p_intIndice);
    void cmdRango_Click();
    void optOpciones_Click(int p_intIndice);

private:
    std::int32_t lngOpcionSeleccionada() const;
    void CargarImpresoras();
    bool booAgregarIntervalo(const QString& p_strTexto);
    bool booObtenerPagina(const QString& p_strTexto, std::int32_t& p_lngPagina) const;
    void AgregarPaginas(std::int32_t p_lngPrimera, std::int32_t p_lngUltima);
    void ActualizarAceptar();

    bool booImpresorasCargadas = false;
    bool booPaginasCorrectas = false;
    bool m_booCargado = false;
    QPushButton* m_cmd[2];
    QGroupBox* m_fra;
    QLineEdit* m_txtCopias;
    QComboBox* m_cboImpresoras;
    QRadioButton* m_optOpciones[3];
    QToolButton* m_cmdRango;
    QLabel* m_lblRango;
    QLineEdit* m_txtRango;
};
