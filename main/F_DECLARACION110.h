#pragma once
#include "clsDeclaracion.h"
#include "rtCollection.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class IPresentacionDeclaracion;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class ctlTextBox;

// The entry form of one form-110/111 return: the recipients, amounts paid and amounts
// withheld of the twelve kinds of income, the surcharge and box 38, with the totals and
// the result worked out again whenever a changed box is left. It stores the return, or
// hands the values on screen to the filing bridge to print the return or to make its
// Internet filing file. A child window of the main window, modeless: the opener waits
// while booActivo is True, then reads DatosGrabados and booAceptado.
class F_DECLARACION110 : public QWidget {
    Q_OBJECT
public:
    // Makes the filing bridge of one print or Internet click.
    using CreadorPresentacion = std::function<std::shared_ptr<IPresentacionDeclaracion>()>;

    explicit F_DECLARACION110(QWidget* p_Padre = nullptr);
    ~F_DECLARACION110() override;

    QString strNombre = QStringLiteral("F_DECLARACION110");
    QString strIdioma = QStringLiteral("C");
    bool booAlta = false;
    // The declarant record under "DECLARANTE" and the return record under "DEC110".
    rt::CollectionPtr Datos = rt::Collection::create();
    std::int32_t lngContador = 0;
    bool booActivo = false;
    rt::CollectionPtr DatosGrabados;
    bool booAceptado = false;

    // Without a maker the print and Internet buttons stay disabled.
    static void setCreadorPresentacion(CreadorPresentacion p_Creador);

    void cmd_Click(int p_intIndice);
    void txt_Change(int p_intIndice);
    void txt_LostFocus(int p_intIndice);
    void Form_Activate();

protected:
    void showEvent(QShowEvent* p_Evento) override;
    void closeEvent(QCloseEvent* p_Evento) override;
    void resizeEvent(QResizeEvent* p_Evento) override;

private:
    void CrearControles();
    QLabel* Etiqueta(QWidget* p_Padre, int p_intIndice, const QString& p_strCaption, int p_intIzquierda,
                     int p_intArriba, int p_intAncho, int p_intAlto);
    void Numero(QWidget* p_Padre, int p_intCasilla, int p_intIzquierda, int p_intArriba);
    void Caja(QWidget* p_Padre, int p_intIndice, int p_intIzquierda, int p_intArriba, int p_intAncho);
    void Form_Load();
    // Unloads the window: the opener's wait ends.
    void Descargar();
    rt::CollectionPtr PAN_MEM();
    void MEM_PAN(const rt::CollectionPtr& p_Datos);
    void ActualizarFechas();
    void Calcular(const rt::CollectionPtr& p_Datos);
    // False when the filing bridge refused the selection: the job did not run.
    bool booPresentar(const rt::CollectionPtr& p_Datos, const QString& p_strTipo);
    rt::CollectionPtr Declaracion() const;

    clsDeclaracion objDeclaracion;
    bool m_booCambiado = false;
    bool m_booCargado = false;

    QGroupBox* fra[1];
    QGroupBox* Frame1;
    QLabel* lblTitulo[1];
    QLabel* imgEscudo;
    std::map<int, QLabel*> Lbl;
    std::map<int, QLabel*> LblNum;
    std::map<int, ctlTextBox*> txt;
    QCheckBox* chk[1];
    QPushButton* cmd[4];
    QMenu* mnuVacio;
};
