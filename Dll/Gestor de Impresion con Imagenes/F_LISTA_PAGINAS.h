#pragma once
#include "clsGesMSG.h"
#include "clsListView.h"
#include "clsManejadorControles.h"
#include "rtCollection.h"

#include <QDialog>
#include <cstdint>
#include <memory>

class QPushButton;
class QTreeWidget;

// The list of a page-image file's pages, one row a page with its position among the
// printable pages, its sheet number and its description: one page is picked, or, in
// selection mode, several are ticked. Shown modally; the caller reads the result after.
class F_LISTA_PAGINAS : public QDialog {
public:
    explicit F_LISTA_PAGINAS(QWidget* p_Padre = nullptr);
    ~F_LISTA_PAGINAS() override;

    // Page index entries (property lists with NUM_HOJA and DESCRIPCION), in order.
    rt::CollectionPtr colPaginas;
    std::shared_ptr<clsGesMSG> objGesMensajes;
    bool booModoSeleccion = false;
    QString strTituloAlternativo;
    std::int32_t lngPaginaSeleccionada = 0;
    // Selection mode: the ticked positions, ascending (16-bit whole numbers).
    rt::CollectionPtr colPaginasSeleccionadas;
    bool booAceptar = false;

    // Loads the window and shows it modally.
    int exec() override;

    void Form_Load();
    void Form_Activate();
    void cmd_Click(int p_intIndice);
    QTreeWidget* lvPaginas() const { return m_lvPaginas; }

protected:
    void showEvent(QShowEvent* p_Evento) override;
    void resizeEvent(QResizeEvent* p_Evento) override;

private:
    void CargarPaginas();
    QString strMensaje(const QString& p_strCodigo) const;

    std::unique_ptr<clsManejadorControles> objManejadorControles;
    std::unique_ptr<clsListView> objListView;
    bool booPrimeraActivacion = false;
    bool m_booCargado = false;
    QTreeWidget* m_lvPaginas;
    QPushButton* m_cmd[2];
};
