#pragma once
#include "rtCollection.h"

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QTreeWidget>
#include <functional>
#include <utility>
#include <vector>

// The wrapper of a list view shown as a report: the entries of the columns its owner added,
// rows added from collections of texts (the n-th value belongs to the n-th column entry;
// the values of columns not shown are skipped), sorting by a column with its heading marked,
// the selection, the column widths and sort state kept in an INI file, and the rows printed
// or written to a text file as a fixed-pitch listing. The rows live in the list view.
//
// One source for both revisions that the deliverables compile: the backup library builds
// the older one (Revision::Anterior), which always allows several selected rows, takes the
// row's picture as an image index and paints bold rows dark blue, keeps no column tags,
// saves only the widths and prints only on the printer without extra title lines.
class clsListView {
public:
    enum class Revision { Actual, Anterior };

    explicit clsListView(Revision revision = Revision::Actual);

    // Names the INI sections ("<name> - Configuracion", "<name> - Columna<i>").
    QString strNombre;
    // The INI file of a configuration operation given an empty file name.
    QString strFicheroConfiguracion;

    // p_booMultiSelect is not read by the older revision, which always allows several rows.
    void Conectar(QTreeWidget* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar,
                  bool p_booMultiSelect = true);
    void setBooPermitirOrdenar(bool p_booPermitir);
    rt::CollectionPtr colColumnas() const { return m_colColumnas; }
    bool booAgregarColumna(const QString& p_strTitulo, int p_lngAncho, int p_lngAlineacion, bool p_booVisible,
                           int p_lngIcono, const QString& p_strTag = {});
    void setAlineacionColumna(int p_lngColumna, int p_lngAlineacion);
    void setAnchoColumna(int p_lngColumna, int p_lngAncho);
    // p_strIcono: an image index when it reads as a number, else an image key (the older
    // revision: an index, none below 0). p_lngForeColor -1 keeps the list's colour.
    bool booAgregarFila(const rt::Collection& p_colFila, const QString& p_strkey, const QString& p_strIcono,
                        bool p_booBold, const QString& p_strTag, bool p_booDetectarFtoNumerico,
                        int p_lngForeColor = -1);
    // Rows without key, picture, tag or number detection, as booAgregarFila adds them, put
    // in the list all at once and sorted once: for long lists.
    bool booAgregarFilas(const std::vector<rt::Collection>& p_colFilas);
    void Clear();
    // The clicked column's position (from 1), for owners that forward the heading click.
    void ColumnClick(int p_lngPosicion);
    void OrdenarPorColumna(int p_lngColumna, bool p_booInvertirOrden);
    bool booElementosSeleccionados(rt::Collection& p_colElementos) const;
    bool booElementosCheckeados(rt::Collection& p_colElementos) const;
    void SeleccionarTodos();
    void SeleccionarFila(int p_lngFila);
    void SeleccionarFilaPorKey(const QString& p_strkey, bool p_booSeleccionarSiempreAlgo);
    QString strKeyElementoSeleccionado() const;
    int lngElementoSeleccionado() const;
    int lngElementos() const;
    int lngSigSel_AlBorrar() const;
    QString strSigKey_AlBorrar() const;
    void GuardarConfiguracion(QString& p_strFichero);
    void CargarConfiguracion(QString& p_strFichero);
    // p_colAnchos / p_colTitulos may be null; an empty p_strFichero prints.
    void Imprimir(const QString& p_strTitulo, const rt::CollectionPtr& p_colAnchos, int p_lngOrientacion,
                  const QString& p_strFont, int p_lngTama, const rt::CollectionPtr& p_colTitulos = nullptr,
                  const QString& p_strFichero = {});

    // The pictures of rows, reached by their 1-based index or their key.
    void setImagenes(std::vector<std::pair<QString, QIcon>> imagenes) { m_imagenes = std::move(imagenes); }
    // The key of a row (from 1) and its tag.
    QString strKeyFila(int p_lngFila) const;
    QString strTagFila(int p_lngFila) const;

    // The printer set-up for plain text: twips, transparent text, not bold.
    static void PrepararImpresora();

private:
    QString seccion(const QString& nombre) const;
    QString ficheroConfiguracion(QString& p_strFichero) const;
    QTreeWidgetItem* fila(int p_lngFila) const;
    QIcon imagen(const QString& p_strIcono) const;
    void ordenarFilas();
    std::vector<bool> columnasVisibles() const;
    void RellenarElemento(const rt::Collection& p_colFila, const std::vector<bool>& p_visibles,
                          const QString& p_strkey, const QString& p_strIcono,
                          bool p_booBold, const QString& p_strTag, bool p_booDetectarFtoNumerico, int p_lngForeColor,
                          const std::function<void(QTreeWidgetItem*)>& p_Colocar);
    void ImprimirLinea(bool p_booImpresora, QByteArray* fichero, const QString& p_strTexto);

    Revision m_revision;
    QPointer<QTreeWidget> m_lista;
    rt::CollectionPtr m_colColumnas;
    int m_lngContadorClaves = 0;
    bool m_booOrdenar = false;
    int m_lngColumnaOrden = 0;  // 0-based
    Qt::SortOrder m_orden = Qt::AscendingOrder;
    std::vector<std::pair<QString, QIcon>> m_imagenes;
};
