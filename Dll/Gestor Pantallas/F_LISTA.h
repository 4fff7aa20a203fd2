#pragma once
#include "clsManejadorControles.h"
#include "rtCollection.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>

class QPushButton;
class QRadioButton;
namespace forms {
class FlexGrid;
}

// The pick list: a modal window that shows a code list (items CODIGO, DES_CAS, DES_EUS),
// one row per item with its code and its description in the window's language, and lets
// the user accept one row (button, Enter or a double click) or cancel (button or Escape).
// Two options order the rows by code or by description. The window fills itself from its
// public variables when it is first shown.
class F_LISTA : public QDialog {
    Q_OBJECT
public:
    F_LISTA();
    ~F_LISTA() override;

    QString strIdioma = QStringLiteral("C");
    QString strTitulo = QStringLiteral("Orvanda");
    std::int32_t lngAncho = 0;
    std::int32_t lngAlto = 0;
    QString strDescripcionOption1;
    QString strDescripcionOption2;
    bool booOrdenable = true;
    rt::CollectionPtr Lista;
    bool booAceptar = false;
    QString strCodigo;
    QString strDescripcion;

    void reject() override;

protected:
    void showEvent(QShowEvent* p_Evento) override;
    void resizeEvent(QResizeEvent* p_Evento) override;

private:
    void Cargar();
    void Ordenar(int p_intColumna);
    void SeleccionarFila();
    void Aceptar();
    int lngAnchoTexto(const QString& p_strTexto) const;
    void AnchoParaDescripciones();

    forms::FlexGrid* grdLista;
    QRadioButton* opt[2];
    QPushButton* cmd[2];
    QString strCampoDescripcion = QStringLiteral("DES_CAS");
    clsManejadorControles m_Manejador;
    bool m_booCargada = false;
    bool m_booSeleccionando = false;
};
