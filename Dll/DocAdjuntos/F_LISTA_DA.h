#pragma once
#include "IListaDocumentos.h"
#include "clsControladorGrid.h"

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

class QPushButton;
namespace forms {
class FlexGrid;
}

// The stored documents of one kind (answers to requirements, rectification letters or
// appeals), screen "F_LISTA": a grid over the kind's list connection, filtered by the
// contributor's NIF when one is given, sorted by name or by NIF, printed as a landscape
// listing, and the document to open chosen with Modificar or a double click. Salir and
// the close box choose nothing.
class F_LISTA_DA : public QDialog, public IListaDocumentos {
    Q_OBJECT
public:
    explicit F_LISTA_DA(QWidget* p_Padre = nullptr);
    ~F_LISTA_DA() override;

    void Inicializar(bool p_booRectificacion, bool p_booRequerimiento, bool p_booRecurso, const QString& p_strNif,
                     const QString& p_strTitulo, const QString& p_strIdioma) override;
    void MostrarModal() override { exec(); }
    std::int32_t lngSecuencia() const override { return m_lngSecuencia; }

    // The buttons: 0 prints the listing, 1 changes the order, 2 chooses, 3 leaves.
    void cmd_Click(int p_intIndice);
    void grdLista_DblClick();
    void grdLista_SelChange();

    void reject() override { cmd_Click(3); }

    // The extra width of the requirements list, in twips.
    static constexpr int AnchoRequerimientos = 1500;

protected:
    void showEvent(QShowEvent* p_Evento) override;

private:
    void Form_Load();
    void CargarGridLista(std::int32_t p_lngSecuencia);
    void ImprimirLista();
    void Ensanchar(QWidget* p_Control, bool p_booMover);

    QString m_strIdioma = QStringLiteral("C");
    QString m_strNombre = QStringLiteral("F_LISTA");
    QString m_strOrden = QStringLiteral("NOMBRE");
    QString m_strNif;
    QString m_strTitulo;
    bool m_booRequerimiento = false;
    bool m_booRectificacion = false;
    bool m_booRecurso = false;
    clsControladorGrid m_objGrid;
    std::int32_t m_lngSecuencia = 0;
    bool m_booCargado = false;
    bool m_booSeleccionando = false;

    forms::FlexGrid* grdLista = nullptr;
    std::array<QPushButton*, 4> cmd{};
};
