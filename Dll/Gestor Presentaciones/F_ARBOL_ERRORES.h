#pragma once
#include "ListadoArbolErrores.h"
#include "rtCollection.h"
#include "rtObject.h"

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class DialogoModal;
class QTreeWidgetItem;
class QWidget;
class clsGesMSG;

// The window of the error tree: one node for each group of errors and, under it, one
// for each of its errors, with the list of installed printers and a button that prints
// the whole tree as a paged listing. Shown modally by the error tree; each showing
// builds the window anew.
class F_ARBOL_ERRORES : public rt::Object {
public:
    // At most this many groups are put in the tree.
    static constexpr int MaximoGrupos = 1000;

    F_ARBOL_ERRORES();
    ~F_ARBOL_ERRORES() override;

    std::shared_ptr<clsGesMSG> objGestorMensajes;  // captions, progress texts, listing language
    rt::CollectionPtr colErrores;                  // clsGrupoErrores, parents before children
    void strModelo(const QString& p_strModelo);    // printed in the listing's header only
    std::int32_t lngTamaLetraListado = 8;

    // Loads the window and shows it modally; returns when it has closed.
    void Show();
    // The window while it is shown, else nullptr.
    QWidget* ventana() const;

    // Handlers of the window: the exit button cmd(4) and the print button.
    void cmd_Click(int p_intIndice);
    void cmdImprimir_Click();

private:
    struct Medidas {
        QRect rectVentana, rectArbol, rectMarco, rectImprimir, rectSalir, rectImpresoras;
    };

    void CrearVentana();
    void Form_Load();
    void Form_Resize();
    void CargarComboImpresoras();
    void CargarGrupo(const rt::Variant& p_Grupo);
    // The tree's nodes in the order they were added, each with its depth.
    std::vector<ListadoArbolErrores::Nodo> colNodosListado() const;
    QString strTexto(const QString& p_strCodigo) const;

    QString m_strModelo;
    QPointer<DialogoModal> m_Ventana;
    QHash<QString, QTreeWidgetItem*> m_Nodos;  // group nodes by key
    std::vector<QTreeWidgetItem*> m_colNodos;  // every node, in order of addition
    Medidas m_Medidas;
};
