#pragma once
#include "clsListView.h"
#include "clsManejadorControles.h"
#include "clsOrdenacion.h"
#include "daoDatabase.h"
#include "rtCollection.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// The contents report of a backup: the archive's path and date, an optional presenter
// line and the declarants summary read from the database taken from the archive, in
// columns defined by the program database. A click on a heading sorts by that column;
// Accept asks for confirmation. Shown without owner and not modal; its launcher waits
// for it to close.
class F_INFORME_CS : public QDialog {
    Q_OBJECT
public:
    explicit F_INFORME_CS(QWidget* parent = nullptr);

    QString strNombre = QStringLiteral("COPIASEGURIDAD_CAMPOS");
    QString strBDE;
    QString strBDL;
    QString strConfiguracion;
    QString strRutaCs;
    rt::CollectionPtr colConsultas;
    void setStrIdioma(const QString& p_strIdioma);
    QString strTituloListaElementos;
    QString strTituloNumElementos;

    bool booAceptar = false;
    bool BooActivo = false;

signals:
    // The window has closed and saved its column widths.
    void Descargado();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    bool Inicializar();
    void CargarMensajes();
    bool CargarCampos(const dao::DatabasePtr& p_Dtb);
    void CargarPresentador(const dao::DatabasePtr& p_Dtb);
    bool CargarDeclaraciones(const dao::DatabasePtr& p_Dtb);
    void LLenarLista();
    rt::Collection FormatearImportes(const clsOrdenacion::Fila& p_Fila) const;
    void LtCS_ColumnClick(int p_intColumna);
    void Cmd_Click(int Index);
    void Form_Unload();

    QString strTexto(int intDesplazamiento) const;
    QString strConsulta(const QString& strClave) const;
    bool booEsImporte(int intColumna) const;
    void MostrarRuta();
    void OcultarPresentador();

    int m_intBase = 100;
    QString m_strIdioma = QStringLiteral("C");
    bool m_booCargado = false;
    bool m_booDescargado = false;
    rt::CollectionPtr colCampos;
    clsOrdenacion::Filas colDatos;
    // The texts shown for the rows, by the rows' field texts as read.
    QHash<clsOrdenacion::Fila, rt::Collection> colTextos;
    std::vector<bool> ColumnasImporte;  // by column, from the first
    int lngColumnaOrden = -1;
    int lngDistancia = 0;
    clsListView objListView{clsListView::Revision::Anterior};
    clsManejadorControles objManejador;

    QLabel* m_lbl[5];
    QLabel* m_lblDato[3];
    QGroupBox* m_fra;
    QTreeWidget* m_ltCS;
    QPushButton* m_cmd[2];
};
