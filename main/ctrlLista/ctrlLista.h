#pragma once
#include "clsControlLista.h"
#include "clsListView.h"
#include "daoDatabase.h"
#include "daoRecordset.h"
#include "rtCollection.h"

#include <QString>
#include <QTreeWidget>
#include <QWidget>
#include <memory>

// The paged list control: a data-bound list whose columns, captions, widths, alignment and
// key fields come from the list definition table. This unit holds the definition: the host
// sets the read database and the language, then configures the list by its name.
class ctrlLista : public QWidget {
    Q_OBJECT
public:
    explicit ctrlLista(QWidget* parent = nullptr);

    // The program database that holds the definition table.
    void setBDRead(dao::DatabasePtr p_BDRead) { m_BDRead = std::move(p_BDRead); }
    // "E" or "EUS" (any case) Basque, "C" or "CAS" Spanish; another value changes nothing.
    void setIdioma(const QString& p_strIdioma);
    QString Idioma() const { return m_strSufijoIdioma == QLatin1String("EUS") ? QStringLiteral("E") : QStringLiteral("C"); }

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

private:

    QTreeWidget* m_lsvLista;
    clsListView m_clsListView;
    dao::DatabasePtr m_BDRead;
    rt::CollectionPtr m_Definicion = rt::Collection::create();
    rt::CollectionPtr m_colClaves = rt::Collection::create();
    QString m_strSufijoIdioma = QStringLiteral("CAS");
    QString m_strNombreLista;
    int m_lngAnchoColumnas = 0;
};
