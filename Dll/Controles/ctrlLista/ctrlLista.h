#pragma once
#include "clsControlLista.h"
#include "clsListView.h"
#include "frmListaBuscar.h"
#include "RegistrosLista.h"
#include "daoDatabase.h"
#include "daoRecordset.h"
#include "rtCollection.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRect>
#include <map>
#include <QString>
#include <QToolButton>
#include <QTreeWidget>
#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

// The paged list control: a data-bound list whose columns, captions, widths, alignment and
// key fields come from the list definition table, under a record-count line with three tool
// buttons (search, sort order, print) and above a pager. Geometry is in twips. The host sets
// the read database and the language, then configures the list by its name.
class ctrlLista : public QWidget {
    Q_OBJECT
public:
    explicit ctrlLista(QWidget* parent = nullptr);
    ~ctrlLista() override;

    // The properties saved with the host's design, in their reading order, with defaults.
    int MousePointer() const { return m_intMousePointer; }
    void setMousePointer(int p_intValor);
    int Index() const { return m_intIndex; }
    void setIndex(int p_intValor) { m_intIndex = p_intValor; }
    int ForeColor() const { return m_lngForeColor; }
    void setForeColor(int p_lngColor);
    bool Enabled() const { return isEnabled(); }
    void setEnabledControl(bool p_booEnabled) { setEnabled(p_booEnabled); }
    int BackColor() const { return m_lngBackColor; }
    void setBackColor(int p_lngColor);
    int WidthLista() const { return m_lngWidthLista; }
    void setWidthLista(int p_lngAncho);
    int HeightLista() const { return m_lngHeightLista; }
    void setHeightLista(int p_lngAlto);
    int FilasPagina() const { return m_lngFilasPagina; }
    void setFilasPagina(int p_lngFilas) { m_lngFilasPagina = p_lngFilas; }
    dao::DatabasePtr BDWrite() const { return m_BDWrite; }
    void setBDWrite(dao::DatabasePtr p_BDWrite) { m_BDWrite = std::move(p_BDWrite); }
    const QString& strSQLSelect() const { return m_strSQLSelect; }
    void setStrSQLSelect(const QString& p_strSQL) { m_strSQLSelect = p_strSQL; }
    const QString& strSQLWhere() const { return m_strSQLWhere; }
    void setStrSQLWhere(const QString& p_strSQL) { m_strSQLWhere = p_strSQL; }
    bool VisibleBuscar() const { return m_booVisibleBuscar; }
    void setVisibleBuscar(bool p_booVisible);
    bool VisibleOrdenar() const { return m_booVisibleOrdenar; }
    void setVisibleOrdenar(bool p_booVisible);
    bool VisibleImprimir() const { return m_booVisibleImprimir; }
    void setVisibleImprimir(bool p_booVisible);
    bool VisibleNReg() const { return m_booVisibleNReg; }
    void setVisibleNReg(bool p_booVisible);
    // The host form whose controls the dependent-control entries name.
    QWidget* objFormulario() const { return m_objFormulario; }
    void setObjFormulario(QWidget* p_objFormulario) { m_objFormulario = p_objFormulario; }
    // The program INI that keeps the list view's settings.
    const QString& FicheroINI() const { return m_strFicheroINI; }
    void setFicheroINI(const QString& p_strFichero) { m_strFicheroINI = p_strFichero; }

    // A newly placed control: every property at its default.
    void InicializarPropiedades();
    // A saved control: the saved values (names without regard to case), the defaults for
    // the missing ones, then the top row laid out.
    void LeerPropiedades(const QVariantMap& p_Propiedades);
    // The saved values: only those that differ from their defaults.
    QVariantMap EscribirPropiedades() const;

    void AddControlDependiente(const QString& p_strNombre, int p_intIndex);
    void HabilitarControlesDependientes(bool p_booEnabled);
    // The empty state: no rows, the buttons and dependent controls disabled, the pager and
    // the count hidden, the list lengthened by the pager's height.
    void DeshabilitarControlLista();
    void HabilitarControlLista();
    bool booHayRegistros() const;
    static bool booFilaConDatos(const rt::CollectionPtr& p_colFila);
    // Collapses the top row while its four parts are hidden, restores it otherwise.
    void EncuadrarControlLista();
    void AjustarDimensiones();
    void GuardarPosicionesBotones(bool p_booInicializar, int p_lngDesplazamiento);
    // The left positions of the tool-button slots "BUSCAR", "ORDENAR" and "IMPRIMIR".
    int lngPosicionBoton(const QString& p_strHueco) const;
    // Saves the list view's settings and releases the control's state.
    void Terminar();
    bool booTerminado() const { return m_booTerminado; }
    // The text of that number in the control's language.
    QString strTexto(int p_intNumero) const;
    // Where a constituent control lies, in twips within the control; the control's own size.
    QRect cajaTwips(const QWidget* p_Control) const;
    int lngAnchoControl() const { return m_lngAncho; }
    int lngAltoControl() const { return m_lngAlto; }
    // Resizes the control to a size in twips.
    void Redimensionar(int p_lngAncho, int p_lngAlto);

    // The program database that holds the definition table.
    void setBDRead(dao::DatabasePtr p_BDRead) { m_BDRead = std::move(p_BDRead); }
    // "E" or "EUS" (any case) Basque, "C" or "CAS" Spanish; another value changes nothing,
    // though it is what the reader gives back.
    void setIdioma(const QString& p_strIdioma);
    const QString& Idioma() const { return m_strIdioma; }

    // The definition: column definitions in position order, keyed by their field.
    rt::CollectionPtr Definicion() const { return m_Definicion; }
    // The key fields, in definition order.
    rt::CollectionPtr colClaves() const { return m_colClaves; }
    void setColClaves(rt::CollectionPtr p_colClaves) { m_colClaves = std::move(p_colClaves); }

    void ConfigurarLista(const QString& p_strNombre, const QString& p_strDefGListasTabla = QStringLiteral("DefGListas"));
    // Nothing (nullptr) when the definition cannot be read.
    rt::CollectionPtr colCargarDefinicion(const QString& strNombre, const QString& strTabla);
    // Up to lngMaximo records (-1 all), each its field values by field name and its record
    // number under "K_CLAVE"; nullptr after an error.
    static rt::CollectionPtr colRegistrosAColeccion(const dao::RecordsetPtr& recordset, int lngMaximo);
    // 0 left for "I", 1 right for "D", 2 centred for anything else.
    static int lngAlinearColumna(const QString& strAlineacion);
    bool booObtenerCamposVisibles(rt::Collection& colDestino);
    // 2 date, 3 amount, 4 percentage, 1 other number, 0 text or no such field.
    std::int16_t booTipo(const QString& strCampo) const;
    // The value as a search criterion writes it.
    QString ValidarTipo(const QString& strCampo, const QString& strValor) const;

    const QString& strNombreLista() const { return m_strNombreLista; }
    int lngAnchoColumnas() const { return m_lngAnchoColumnas; }
    clsListView& listView() { return m_clsListView; }
    QTreeWidget* lsvLista() const { return m_lsvLista; }

    // The values of a row collection that the list view shows, one for each column entry
    // in its order: the columns without an entry (a negative width) are left out, so that
    // no later value, nor the record number under "K_CLAVE", lands in another column.
    rt::CollectionPtr colValoresLista(const rt::Collection& p_colFila) const;

    // Opens the query again (true; built from the definition when strSQLSelect is blank)
    // or refills the current page only (false); p_booActualizarContador goes to page 1.
    void CargarDatos(bool p_booActualizarConsulta, bool p_booActualizarContador = false);
    // Removes the rows from the list view; the records and the pages stay.
    void Clear();
    int lngNumRegistros() const;
    QString strNumRegistros() const;
    void setStrNumRegistros(const QString& p_strTexto);
    // The current record and its neighbours (read first when a page turned to left them unread).
    rt::CollectionPtr colElementoSeleccionado()
    {
        LeerElementoPendiente();
        return m_colElementoSeleccionado;
    }
    void setColElementoSeleccionado(rt::CollectionPtr p_col)
    {
        LeerElementoPendiente();
        m_colElementoSeleccionado = std::move(p_col);
    }
    rt::CollectionPtr colElementoSiguiente()
    {
        LeerElementoPendiente();
        return m_colElementoSiguiente;
    }
    void setColElementoSiguiente(rt::CollectionPtr p_col)
    {
        LeerElementoPendiente();
        m_colElementoSiguiente = std::move(p_col);
    }
    rt::CollectionPtr colElementoAnterior()
    {
        LeerElementoPendiente();
        return m_colElementoAnterior;
    }
    void setColElementoAnterior(rt::CollectionPtr p_col)
    {
        LeerElementoPendiente();
        m_colElementoAnterior = std::move(p_col);
    }
    // Appends the key fields' names, unkeyed, so that the collection is not empty.
    void InicializarColeccionSeleccion(const rt::CollectionPtr& p_colSeleccion) const;
    static void ModificarCampoElementoSel(const rt::CollectionPtr& p_colSeleccion, const QString& p_strClave,
                                          const QString& p_strValor);
    // Makes the record named by the key values (by default the current selection) the
    // current row, on its page.
    void Posicionar(rt::CollectionPtr p_colValores = nullptr);
    // Shows the page of that record number and selects its row (the list view given is
    // not used: the control works on its own).
    void SeleccionarFilaLista(QTreeWidget* p_objLista, int p_lngNum);

    // The paging state: current page, page count, current record number (1-based).
    int lngPaginaActual() const { return m_lngPaginaActual; }
    int lngNumPaginas() const { return m_lngNumPaginas; }
    int lngRegistroActual() { return m_Registros.lngActual(); }
    QLineEdit* txtPag() const { return m_txtPag; }
    rt::CollectionPtr colFilasPagina() const { return m_colFilasPagina; }

    // The sort order: entries {"CAMPO", "TIPO_ORDEN"}; a saved order in the INI comes
    // before the one in memory; nullptr is no order.
    rt::CollectionPtr Orden();
    void setOrden(rt::CollectionPtr p_colOrden);
    bool booEstablecerOrden(const QString& p_strCampo, rt::CollectionPtr p_colOrden, const QString& p_strTipoOrden);
    static QString INI_strLeerString(const QString& p_fichero, const QString& p_seccion, const QString& p_entrada,
                                     const QString& p_defecto);
    static std::int16_t INI_intEscribirString(const QString& p_fichero, const QString& p_seccion,
                                              const QString& p_entrada, const QString& p_valor);
    // Switches saving the order in the INI on (the sort dialog's first opening does).
    void GuardarOrdenINI() { m_booGuardarOrdenINI = true; }

    // The search button's click: opens the search window and serves its requests until it
    // is closed (the list's events keep running meanwhile).
    void cmdBuscar_Click();
    // The open search window, if any.
    frmListaBuscar* frmBuscar() const { return m_frmBuscar.data(); }
    // The sort button's click: the sort-order window, then the list reloaded in the order
    // accepted on the record that was current.
    void cmdOrden_Click();

    // The print properties the host sets in BeforePrint.
    QString strTituloImpresion;
    QString strSubTituloImpresion;
    QString strTituloModelo;
    std::int16_t intTamanoFuenteImpresion = 0;
    int TipoImpresion = 0;
    rt::CollectionPtr colTotalesImpresion;
    // The print button's click: asks, then prints every record of the query.
    void cmdImprimirLista_Click();

signals:
    // The list view's mouse and key events, passed on: buttons 1 left, 2 right, 4 middle;
    // shift 1, control 2, alt 4; the place in twips within the list view; the key code of
    // the key pressed, and the character's ANSI code (a handler that sets it to 0 swallows it).
    void MouseUp(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseDown(int Button, int Shift, float X, float Y);
    void KeyUp(int KeyCode, int Shift);
    void KeyPress(int& KeyAscii);
    void KeyDown(int KeyCode, int Shift);
    void DblClick();
    void Click();
    void BeforePrint();
    void BeforeShow(rt::CollectionPtr p_colItem, QString& p_strMarca);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int lngFilasPorPagina() const;
    int lngFilasEstaPagina() const;
    // The page that shows that record number.
    int lngPaginaRegistro(int p_lngNumero) const;
    void construirSelect();
    QStringList strCamposClave() const;
    void AbrirRegistros(const QString& p_strSQL);
    void AjustarPaginas(bool p_booPrimeraPagina);
    void Sincronizar();
    // What a reload finds again: the current record, those around it and its place.
    struct Vecindad {
        rt::CollectionPtr colActual;
        std::vector<rt::CollectionPtr> colSiguientes;
        std::vector<rt::CollectionPtr> colAnteriores;
        int lngLugar = 0;
    };
    Vecindad vecindadActual();
    void FijarActualTrasRecarga(const Vecindad& p_Antes);
    // The record at that number is the current record, read with its neighbours.
    void FijarActualEn(int p_lngNumero);
    void CargarElementos();
    void RellenarLista(const std::vector<RegistrosLista::Registro>& p_Registros);
    rt::CollectionPtr colDatos(const RegistrosLista::Registro& p_Registro);
    void ActualizarContadorPaginas(int p_lngPagina);
    // The page that p_Pagina gives once the records are as they are now.
    void IrAPagina(const std::function<int()>& p_Pagina, const QString& p_strRutina);
    // On a page read, the current record's row stays highlighted when the page shows it; else
    // the page's first row is highlighted and becomes the current record, read with its
    // neighbours when first asked for, so that turning a page reads only the page.
    void ResaltarFilaPagina();
    void LeerElementoPendiente();
    const RegistrosLista::Registro* registroFila(const QTreeWidgetItem* p_Fila) const;
    // The key values of the declarant a row shows; nullptr for a row of no record.
    rt::CollectionPtr colClavesFila(const QTreeWidgetItem* p_Fila) const;
    rt::CollectionPtr colClavesDe(const rt::CollectionPtr& p_colValores) const;
    QString strCriterioClaves(const rt::CollectionPtr& p_colValores) const;
    // The shown row of the current record, if any; its highlight, without a row click.
    QTreeWidgetItem* filaActual() const;
    void Resaltar(QTreeWidgetItem* p_Fila);
    bool txtPag_KeyPress(QKeyEvent* p_Tecla);
    void RellenarElemento();
    bool booElementoDePagina(const rt::CollectionPtr& p_colClaves);
    std::vector<RegistrosLista::Registro>::const_iterator registroDePagina(const rt::CollectionPtr& p_colClaves) const;
    rt::CollectionPtr colVecino(int p_lngNumero);
    rt::CollectionPtr colSeleccion(const RegistrosLista::Registro& p_Registro) const;
    void InicializarColecciones();
    // False when no record meets the criterion.
    bool BuscarPosicion(const QString& p_strCriterio);
    bool MostrarRegistro(const rt::CollectionPtr& p_colClaves, int p_lngLugar);
    void MostrarActual();
    rt::CollectionPtr colSeleccionPosicionar(const rt::CollectionPtr& p_colValores) const;
    static bool booColeccionVacia(const rt::CollectionPtr& p_col);
    void lsvLista_ItemClick(QTreeWidgetItem* p_Item);
    // The record number a row shows in its last column.
    int lngNumeroFila(const QTreeWidgetItem* p_Item) const;
    int tipoColumna(int p_lngPosicion) const;
    QString textoCriterio(const rt::Variant& p_varValor) const;
    void avisoSinINI() const;
    void EsperaActiva(const QPointer<frmListaBuscar>& p_frm, std::int16_t p_intEstado);
    void Buscar(QString& p_strTexto, const QString& p_strCampo, std::int16_t p_intCoincidir, bool p_booSiguiente);
    static int intBuscarCadena(QString& p_strTexto, QString& p_strValor, std::int16_t p_intCoincidir);
    rt::CollectionPtr ObtenerColeccionINI(std::int16_t p_intNumero);
    void Ordenar(const rt::CollectionPtr& p_colOrden, bool p_booRecargar);
    void ImprimirListView(const QString& p_strTitulo, const QString& p_strSubTitulo, const QString& p_strModelo,
                          const rt::CollectionPtr& p_colFilas, const rt::CollectionPtr& p_colDefinicion,
                          bool p_booApaisado, int p_intTamano, const rt::CollectionPtr& p_colTotales);
    void ImprimirTitulo(const QString& p_strTitulo, const QString& p_strSubTitulo, const QString& p_strModelo,
                        bool p_booNegrita, const QString& p_strLinea, int p_intTamano);
    QString textoCelda(const clsControlLista& p_Columna, const rt::Variant& p_varValor) const;

    void mostrarError(const QString& p_strRutina, const QString& p_strDescripcion) const;
    template <class F> void paso(const QString& p_strRutina, F&& p_Paso) const;
    void colocarBotones(bool p_booMoverImprimir);
    void colocar(QWidget* p_Control, const QRect& p_Twips);
    void mover(QWidget* p_Control, int p_lngIzquierda, int p_lngArriba);

    std::map<const QWidget*, QRect> m_cajas;
    int m_lngAncho = 5610;
    int m_lngAlto = 2970;

    QTreeWidget* m_lsvLista;
    QFrame* m_fraNumReg;
    QLabel* m_lblNReg0;
    QLabel* m_lblNReg1;
    QToolButton* m_cmdBuscar;
    QToolButton* m_cmdOrden;
    QToolButton* m_cmdImprimirLista;
    QFrame* m_fraBotonera;
    QLineEdit* m_txtPag;
    int m_intMousePointer = 0;
    int m_intIndex = 0;
    int m_lngForeColor = int(0x80000008);
    int m_lngBackColor = int(0x80000005);
    int m_lngWidthLista = 7000;
    int m_lngHeightLista = 1700;
    int m_lngFilasPagina = 0;
    int m_lngAltoListaInicial = 0;
    dao::DatabasePtr m_BDWrite;
    RegistrosLista m_Registros;
    unsigned m_lngLecturaPaginas = 0;  // the reading of the records the pages are laid out for
    unsigned m_lngLecturaPagina = 0;   // the reading the page shown was read from
    std::vector<RegistrosLista::Registro> m_Pagina;  // the records of the page shown
    QString m_strSQLSelect;
    QString m_strSQLWhere;
    bool m_booVisibleBuscar = true;
    bool m_booVisibleOrdenar = true;
    bool m_booVisibleImprimir = true;
    bool m_booVisibleNReg = true;
    QString m_strIdioma = QStringLiteral("CAS");
    int m_intBaseTextos = 0;
    QPointer<QWidget> m_objFormulario;
    QString m_strFicheroINI;
    rt::CollectionPtr m_colControlesDependientes = rt::Collection::create();
    rt::CollectionPtr m_colPosicionesBotones = rt::Collection::create();
    bool m_booAjustarAncho = true;
    bool m_booAjustarAlto = true;
    int m_lngAltoAnterior = 0;
    bool m_booFilaSuperiorOculta = false;
    bool m_booPaginadorOculto = false;
    bool m_booRehabilitar = false;
    bool m_booTerminado = false;
    clsListView m_clsListView;
    dao::DatabasePtr m_BDRead;
    rt::CollectionPtr m_Definicion = rt::Collection::create();
    rt::CollectionPtr m_colClaves = rt::Collection::create();
    QString m_strSufijoIdioma = QStringLiteral("CAS");
    QString m_strNombreLista;
    int m_lngAnchoColumnas = 0;
    int m_lngNumPaginas = 0;
    int m_lngPaginaActual = 0;
    int m_lngPosicionBusqueda = 0;
    bool m_booImagenesAsignadas = false;
    rt::CollectionPtr m_colFilasPagina = rt::Collection::create();
    rt::CollectionPtr m_colElementoSeleccionado = rt::Collection::create();
    rt::CollectionPtr m_colElementoSiguiente = rt::Collection::create();
    rt::CollectionPtr m_colElementoAnterior = rt::Collection::create();
    bool m_booElementoPendiente = false;  // the three above are still to be read
    rt::CollectionPtr m_colOrden;
    bool m_booGuardarOrdenINI = false;
    QString m_strTextoBusqueda;
    std::int16_t m_intIndexCampo = 0;
    std::int16_t m_intIndexCoincidir = 0;
    QPointer<frmListaBuscar> m_frmBuscar;
    rt::CollectionPtr m_colEtiquetasOrdenables = rt::Collection::create();
};
