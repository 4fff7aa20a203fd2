#pragma once
#include "IListaDatos.h"
#include "rtCollection.h"

#include <QString>
#include <QWidget>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class ctrlLista;
class clsDeclaracion;
class clsDeclarante;

// The declarant list, a child of the main window: the declarants of the user database
// page by page, and for the one selected its change, NIF change, deletion, list of
// returns and auxiliary documents; also the entry of a new declarant. Modify, Delete and
// Returns lock the declarant against other workstations; every button but Returns
// releases this workstation's declarant locks when it ends, but for those that its open
// windows hold. Delete and Modify NIF refuse a declarant that such a window has open.
class F_DECLARANTE_LISTA : public QWidget, public IListaDatos {
    Q_OBJECT
public:
    explicit F_DECLARANTE_LISTA(QWidget* p_Padre = nullptr);
    ~F_DECLARANTE_LISTA() override;

    rt::CollectionPtr Datos = rt::Collection::create();
    QString strIdioma = QStringLiteral("C");
    bool booActivo = false;

    void cmd_Click(int p_intIndice);
    // The declarants again, on the page of the declarant chosen.
    void RecargarDatos() override;
    // The auxiliary document of that entry (1 rectification, 2 requirement, 3 appeal) for
    // the selected declarant.
    void mnuDAdjuntos_Click(int p_intIndice);
    ctrlLista* grdDeclarantes() const { return m_grdDeclarantes; }

protected:
    void showEvent(QShowEvent* p_Evento) override;
    bool event(QEvent* p_Evento) override;
    void resizeEvent(QResizeEvent* p_Evento) override;
    void closeEvent(QCloseEvent* p_Evento) override;

private:
    void Form_Load();
    void Activar();
    // Reloads the list on the databases the storage interfaces hold now, so that a list
    // open across a backup, restore or period change reads the database opened again.
    void CargarLista(bool p_booActualizarContador);
    void NuevoModificar(int p_intIndice, const QString& p_strNif);
    void Borrar(const QString& p_strNif);
    void Declaraciones(const QString& p_strNif);
    void ModificarNif(const QString& p_strNif, bool& p_booNoRecargar);
    QString strTitulo() const;

    std::unique_ptr<clsDeclarante> m_objDeclarante;
    std::unique_ptr<clsDeclaracion> m_objDeclaracion;
    bool m_booCargado = false;
    bool m_booCerrar = false;
    bool m_booEsperando = false;  // a declarant form it opened is up
    QFrame* Fra;
    QLabel* lblTitulo;
    ctrlLista* m_grdDeclarantes;
    QPushButton* cmd[7];
    QMenu* mnu;
    QMenu* mnuOtrasOpciones;
    QAction* mnuDAdjuntos[4] = {};
};
