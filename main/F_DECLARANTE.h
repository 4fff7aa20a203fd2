#pragma once
#include "rtCollection.h"

#include <QString>
#include <QWidget>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class ctlTextBox;
class clsDeclarante;

// The declarant entry form, a modeless child of the main window: NIF, name, principal
// activity, large-company mark and bank account, moved between the boxes and the
// declarant record by the screen manager, some boxes checked as the focus leaves them,
// pick lists for the section and the heading, and OK with validation and store. The
// opener waits while booActivo holds and then reads DatosGrabados and booAceptar.
class F_DECLARANTE : public QWidget {
    Q_OBJECT
public:
    explicit F_DECLARANTE(QWidget* p_Padre = nullptr);
    ~F_DECLARANTE() override;

    QString strNombre = QStringLiteral("F_DECLARANTE");
    QString strIdioma = QStringLiteral("C");
    rt::CollectionPtr Datos = rt::Collection::create();
    rt::CollectionPtr DatosGrabados;
    bool booActivo = false;
    bool booAceptar = false;

    void Cmd_Click(int p_intIndice);
    void cmdL_Click(int p_intIndice);

signals:
    // The form has unloaded; its outcome can be read until it is destroyed.
    void Descargado();

protected:
    void showEvent(QShowEvent* p_Evento) override;
    void resizeEvent(QResizeEvent* p_Evento) override;
    void closeEvent(QCloseEvent* p_Evento) override;

private:
    void Form_Load();
    void Activar();
    void MEM_PAN(const rt::CollectionPtr& p_Datos);
    void PAN_MEM(const rt::CollectionPtr& p_Datos);
    void txt_Change(int p_intIndice);
    void txt_LostFocus(int p_intIndice);
    void ComprobarNif();
    void ComprobarSeccion();
    void ComprobarEpigrafe();
    void HabilitarDescripcion(bool p_booHabilitar);
    QString Texto(int p_intIndice) const;
    void PonerTexto(int p_intIndice, const QString& p_strTexto);

    std::unique_ptr<clsDeclarante> m_objDeclarante;
    bool booAlta = false;
    bool booActivado = false;
    bool booCambiado = false;
    bool booNifCambiado = false;
    bool m_booCargado = false;
    QFrame* Fra[2];
    QLabel* lblTitulo;
    ctlTextBox* txt[20] = {};
    QCheckBox* chk;
    QPushButton* cmd[2];
    QPushButton* cmdL[5] = {};
};
