#pragma once
#include "rtCollection.h"

#include <QString>
#include <array>

class QComboBox;
class clsDocumentoAdjunto;

// The three lists of the act identification and header dialogs: the tax concepts the
// document offers, the exercises that MOD_EJ_PER offers for the model of the chosen
// concept, and the periods of LISTA_PERIODOS for the kinds of that exercise, each
// period carrying its ORDEN as item data. The current concept, exercise and period
// (ORDEN, as text) stand between the lists and the record. The lists cascade: selecting
// an entry, by the user or by the dialog, runs the list's selection handling, which
// reloads the lists below it when the value changed. The lists are filled with their
// signals blocked, so that only the handling asked for runs.
class CascadaListas {
public:
    struct Opciones {
        QString strTituloClick;      // box title of the selection handling
        bool booClickExplicito;      // the concept's handling runs once more after loading
        bool booUltimaCoincidencia;  // showing the values selects the last matching entry
    };

    explicit CascadaListas(Opciones p_Opciones) : m_Opciones(std::move(p_Opciones)) {}
    CascadaListas(const CascadaListas&) = delete;
    CascadaListas& operator=(const CascadaListas&) = delete;

    // The concept, exercise and period lists of the dialog, whose choices it handles.
    void Enlazar(const std::array<QComboBox*, 3>& p_cbo);

    void Inicializar(clsDocumentoAdjunto* p_objDocumento, const QString& p_strModelo, const QString& p_strIdioma);

    QString strConcepto, strEjercicio, strPeriodo;

    // The current values from the record's properties prefix + CONC_IMP, EJERCICIO and
    // PERIODO, and back into them with the period's text in PER_DES; a value the record
    // refuses is reported and leaves the property as it was.
    void LeerValores(const rt::CollectionPtr& p_Registro, const QString& p_strPrefijo);
    void AsignarValores(const rt::CollectionPtr& p_Registro, const QString& p_strObjeto, const QString& p_strPrefijo);

    void CargarListaConceptos();
    void CargarListaEjercicios();
    void CargarListaPeriodos();
    // Each list selects the entry that matches the value held; one without keeps its selection.
    void MostrarValoresCombo();
    // Puts the focus on the list of the property (prefix + CONC_IMP, EJERCICIO or PERIODO);
    // False for any other property.
    bool booEnfocar(const QString& p_strPropiedad, const QString& p_strPrefijo);
    // The selection handling of the list (0 concept, 1 exercise, 2 period).
    void cbo_Click(int p_intIndice);

private:
    // The model of the lists: the digits of the concept with several models, else the
    // model received.
    QString strModeloListas();
    bool booConceptoCoincide(const QString& p_strTexto) const;
    // Selects the entry from code, which runs the list's handling as the user's choice does.
    void Seleccionar(int p_intLista, int p_intEntrada);

    std::array<QComboBox*, 3> cbo{};
    Opciones m_Opciones;
    clsDocumentoAdjunto* m_objDocumento = nullptr;
    QString m_strModelo;
    QString m_strIdioma;
};
