#pragma once
#include "rtCollection.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <functional>

class IGestorPresentacion;
class IPresentacion;
class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;

// The main window: the menus that reach every part of the program, and the area in
// which the declarant and return windows open as child windows. It holds the program's
// current language, which every window opened from it receives. Its captions come from
// screen "MDI" in the current language, with the program's version after them.
class Mdi : public QMainWindow {
    Q_OBJECT
public:
    // The windows that open inside the main window are made by the units that build
    // them, from the records they are handed and the language; without a maker,
    // nothing opens. The declarant list has the program's own list as its maker; an
    // empty maker puts it back.
    using CreadorVentana = std::function<QWidget*(const rt::CollectionPtr& p_Datos, const QString& p_strIdioma)>;

    Mdi();
    ~Mdi() override;

    QString strIdioma() const { return m_strIdioma; }
    // "E" (trimmed, in any case) is Basque; anything else is Spanish.
    void strIdioma(const QString& p_strIdioma);
    // Opens a further declarant list on the declarant; every declarant lock of this
    // workstation that no open form pins is released first.
    void ListaDeclarantes(const rt::CollectionPtr& p_Declarante);
    void ListaDeclaraciones(const rt::CollectionPtr& p_Declarante, const rt::CollectionPtr& p_Declaracion);

    // Loads the window (captions, version, language marks) and shows it maximised.
    void Show();
    // Shows the window as a maximised child window without a close box.
    QMdiSubWindow* AbrirVentanaHija(QWidget* p_Ventana);

    static void setCreadorListaDeclarantes(CreadorVentana p_Creador);
    static void setCreadorListaDeclaraciones(CreadorVentana p_Creador);
    // Whether a return list can be opened (its maker is set).
    static bool booHayListaDeclaraciones();
    // The filing bridge that the print and Internet command hands the filing manager,
    // made in the language given; the command's menu item is enabled once a maker is set.
    using CreadorPuente = std::function<std::shared_ptr<IPresentacion>(const QString& p_strIdioma)>;
    static void setCreadorPuentePresentacion(CreadorPuente p_Creador);
    // The filing manager the command drives; the filing library's unless set.
    static void setCreadorGestorPresentacion(std::function<std::unique_ptr<IGestorPresentacion>()> p_Creador);

    // Shows in the status line where the last print job's documents went: the PDF files
    // it wrote (nothing for a job on paper). Every ended job reports here.
    void AvisarImpresion(const QStringList& p_colFicheros);
    QString strAvisoImpresion() const;

    // Menu commands.
    void MnuDec_Click(int p_intIndice);
    void mnuHacerCS_Click();
    void mnuRecuperarCS_Click();
    void MnuImpresion_Click();
    void mnuImportarIVA_Click();
    void mnuImportar190_Click();
    void mnuIdCas_Click();
    void mnuIdEus_Click();
    void mnuAyCons_Click();
    void mnuEscribir_Click();
    void mnuContestacion_Click();
    void mnuRecurso_Click();

protected:
    bool event(QEvent* p_Evento) override;
    void closeEvent(QCloseEvent* p_Evento) override;

private:
    // What tells the two imports from the sibling programs apart.
    struct Importacion {
        QString strCodigoPrograma, strConexion, strConsulta, strBaseDatos, strTipo;
        std::int32_t lngMensaje;
        QString strTitulo;
    };

    void CrearMenus();
    void Importar(const Importacion& p_Importacion);
    bool booFormulariosCerrados();
    bool booAccesoExclusivo();
    void Avisar(const QString& p_strTexto);
    bool booReabrirBD();
    void AccesoCompartido(bool p_booReabierta, const QString& p_strTitulo);
    void RecargarListas();
    QAction* Accion(QObject* p_Padre, const QString& p_strNombre, int p_intIndice, const QString& p_strCaption,
                    bool p_booHabilitada);
    void Cargar();
    void InicializarCaptions();
    void PonerCaptions();
    void MarcarIdioma();
    void CambiarIdioma(const QString& p_strIdioma);
    void Activar();
    void MostrarBienvenida();
    void GuardarTitulo();
    void PonerTitulo();

    QString m_strIdioma = QStringLiteral("C");
    // The window's own caption in the current language, without the active child's name.
    QString m_strTitulo;
    bool m_booActivado = false;
    QMdiArea* m_mdiArea;
    QAction* m_mnuIdCas = nullptr;
    QAction* m_mnuIdEus = nullptr;
    QLabel* m_lblImpresion;
    QStringList m_colFicherosImpresos;  // of the last print job, for its notice
};
