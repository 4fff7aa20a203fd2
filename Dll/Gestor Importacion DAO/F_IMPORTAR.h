#pragma once
#include "IVentanaImportacion.h"
#include "rtCollection.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class clsDatoImp;
class clsEntidad;
class clsFtoImportacion;
class clsGesImportacion;
class clsProcesadorFicheros;
namespace forms {
class FlexGrid;
}

// The import wizard's window: four steps, each a frame of the same window. Step 0 chooses
// the data file, the import format and the character set; step 1 processes the file and
// shows per entity how many records were processed, correct, erroneous and rejected, with
// a preview grid of the stored ones; step 2 asks whether records already in the program
// are added to or replaced; step 3 hands the accepted records to the host. Laid out in
// twips; its texts come from the manager's message table by the codes in the tags.
class F_IMPORTAR : public QWidget, public IVentanaImportacion {
public:
    // The file dialog of step 0: the chosen path, or nothing when cancelled. Tests
    // replace it; by default the toolkit's open dialog.
    static inline std::function<std::optional<QString>(QWidget* p_Padre, const QString& p_strFiltro,
                                                       const QString& p_strCarpeta)>
        DialogoAbrir;

    F_IMPORTAR();
    ~F_IMPORTAR() override;

    bool booActivo = true;  // cleared when the window closes
    QString strIdioma = QStringLiteral("C");
    std::shared_ptr<clsGesImportacion> objGesImportacion;

    int lngMsgBox(const QString& p_strCaption, int p_lngParametros, const QString& p_strTitulo) override;
    int MensajeSiNo(const QString& p_strMensaje) override;
    bool booCampoMostrable(const rt::CollectionPtr& p_colCampo) override;

    // Event handlers, as the window's controls call them.
    void cmd_Click(int p_intIndice);
    void cmdBuscar_Click();
    void cboJuego_Click();
    void lblFrase_Click(int p_intIndice);
    void txt_GotFocus(int p_intIndice);
    // Release: drops the manager and the accepted records behind a progress window.
    void Form_Terminate();

    // State of the wizard, for the host and for tests.
    int intPaso() const { return m_intPaso; }
    bool booOcupado() const { return m_booOcupado; }
    bool booRegistrosExistentes() const { return m_booRegistrosExistentes; }
    bool booDatosAlmacenados() const { return m_booDatosAlmacenados; }
    const rt::CollectionPtr& colDatos() const { return m_colDatos; }
    const QString& strFicheroLog() const { return m_strFicheroLog; }

protected:
    void showEvent(QShowEvent* p_Evento) override;
    void closeEvent(QCloseEvent* p_Evento) override;
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;

private:
    // Window
    void CrearControles();
    void Form_Load();
    void Form_Activate();
    bool booForm_Unload();
    void MostrarPaso();
    void CargarListas();
    void CargarDatosImportar();
    void CrearControl(const QString& p_strNombre, int p_intIndice, int p_intArriba, const QString& p_strCaption);
    void MostrarFicheroLog();
    QString strObtenerMensaje(const QString& p_strCodigo);
    static QString strRellenarPuntos(const QString& p_strTexto);
    std::shared_ptr<clsFtoImportacion> objFormatoElegido() const;
    // The data file named by the file label, found as the step check finds it: without
    // surrounding blanks and whatever the case of its name.
    QString strRutaDatos() const;
    QWidget* control(const QString& p_strNombre, int p_intIndice) const;
    QLabel* etiqueta(const QString& p_strNombre, int p_intIndice) const;
    forms::FlexGrid* grid(int p_intIndice) const;
    void SeleccionarRespuesta(int p_intIndice, bool p_booSeleccionada);

    // Step checks
    bool booValidarPaso();

    // File processing
    struct EstadoProceso;
    void ProcesarFichero();
    void ProcesarLinea(EstadoProceso& p_Estado, QString& p_strLinea);
    void PonerContadoresACero();
    void Incrementar(QLabel* p_lblContador);
    bool booAsociarRegistro(const rt::CollectionPtr& p_colGrupo, const std::shared_ptr<clsEntidad>& p_objEntidad,
                            const rt::CollectionPtr& p_colValores, const rt::CollectionPtr& p_colClaves);
    bool booBuscarDato(std::shared_ptr<clsDatoImp>& p_objDato, const QString& p_strClave) const;
    void AlmacenarDato(const rt::CollectionPtr& p_colValores, const std::shared_ptr<clsEntidad>& p_objEntidad,
                       const QString& p_strClave, const QString& p_strClavePadre);
    void RegistrarRechazado(std::int32_t p_lngRechazados, const QString& p_strRegistro,
                            const rt::CollectionPtr& p_colMensajes);

    // Import run
    void RealizarImportacion();
    void ObtenerDatosImportacion(const rt::CollectionPtr& p_colGrupo, const std::shared_ptr<clsDatoImp>& p_objDato);
    void AvisarAntesDeImportar();

    // Preview grids
    void ConfigurarGrid(forms::FlexGrid* p_Grid, const std::shared_ptr<clsEntidad>& p_objEntidad);
    void AgregarFilaGrid(const QString& p_strRegistro, const QString& p_strTipo, forms::FlexGrid* p_Grid,
                         const QString& p_strFormato);

    int m_intPaso = 0;
    bool m_booCargado = false;
    bool m_booCargando = false;
    bool m_booOcupado = false;
    bool m_booPrimeraActivacion = false;
    QString m_strFicheroLog;
    int m_lngAltoGrid = 0;
    int m_lngAltoRectangulo = 0;
    bool m_booRegistrosExistentes = false;
    rt::CollectionPtr m_colDatos = rt::Collection::create();
    bool m_booDatosAlmacenados = false;

    QFrame* fraCentral = nullptr;
    QLabel* lblMensajePasoTitulo = nullptr;
    QLabel* lblMensajePasoExplicacion = nullptr;
    QFrame* Fra[4] = {};
    QLineEdit* txt0 = nullptr;
    QComboBox* cboFormato = nullptr;
    QComboBox* cboJuego = nullptr;
    QLabel* lblFichero = nullptr;
    QLabel* lblTama = nullptr;
    QLabel* lblProgreso = nullptr;
    QLabel* lblFrase[4] = {};
    QRadioButton* opt[2] = {};
    QLabel* lblNotaPaso2 = nullptr;
    QListWidget* lstErrores = nullptr;
    QPushButton* cmd[5] = {};
};
