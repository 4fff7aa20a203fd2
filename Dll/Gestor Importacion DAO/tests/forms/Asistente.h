#pragma once
// A wizard window opened on the test fixtures, driven through its handlers.
#include "DisenoTwips.h"
#include "F_IMPORTAR.h"
#include "FlexGrid.h"
#include "ImportacionPrueba.h"

#include <QLabel>
#include <QPushButton>
#include <memory>

namespace prueba {

struct Asistente {
    explicit Asistente(const QString& p_strSql = SqlDefiniciones()) : carpeta(p_strSql) {}

    // Opens the window on the data file (written from the lines unless empty).
    F_IMPORTAR& Abrir(const QStringList& p_Lineas = {}, bool p_booUltimoSalto = true)
    {
        if (!gestor)
            gestor = Gestor(carpeta, anfitrion);
        gestor->setStrParametroIni(QStringLiteral("Fichero"), carpeta.EscribirDatos(p_Lineas, p_booUltimoSalto));
        frm = std::make_unique<F_IMPORTAR>();
        frm->objGesImportacion = gestor;
        frm->show();
        return *frm;
    }
    // Opens the window and moves on to step 1, which processes the file.
    F_IMPORTAR& Procesar(const QStringList& p_Lineas, bool p_booUltimoSalto = true)
    {
        Abrir(p_Lineas, p_booUltimoSalto);
        frm->cmd_Click(1);
        return *frm;
    }
    QString Texto(const QString& p_strNombre, int p_intIndice) const
    {
        const QLabel* lbl = DisenoTwips::buscar<QLabel>(frm.get(), p_strNombre, p_intIndice);
        return lbl ? lbl->text() : QStringLiteral("<no existe>");
    }
    // Processed, correct, erroneous and rejected of an entity row, as "p/c/e/r".
    QString Fila(int p_intIndice) const
    {
        return Texto(QStringLiteral("lblProcesados"), p_intIndice) + u'/' + Texto(QStringLiteral("lblCorrectos"), p_intIndice) +
               u'/' + Texto(QStringLiteral("lblErroneos"), p_intIndice) + u'/' +
               Texto(QStringLiteral("lblRechazados"), p_intIndice);
    }
    QString Otros() const { return Texto(QStringLiteral("lblRechazados"), 99); }
    QPushButton* Boton(int p_intIndice) const
    {
        return DisenoTwips::buscar<QPushButton>(frm.get(), QStringLiteral("cmd"), p_intIndice);
    }
    forms::FlexGrid* Grid(int p_intIndice) const
    {
        return DisenoTwips::buscar<forms::FlexGrid>(frm.get(), QStringLiteral("GrdEntidad"), p_intIndice);
    }
    template <class T>
    T* Control(const QString& p_strNombre, int p_intIndice = -1) const
    {
        return DisenoTwips::buscar<T>(frm.get(), p_strNombre, p_intIndice);
    }
    QStringList Claves() const
    {
        QStringList claves;
        for (int i = 1; i <= frm->colDatos()->count(); ++i)
            claves << frm->colDatos()->keyAt(i);
        return claves;
    }

    Carpeta carpeta;
    std::shared_ptr<Anfitrion> anfitrion = std::make_shared<Anfitrion>();
    std::shared_ptr<clsGesImportacion> gestor;
    std::unique_ptr<F_IMPORTAR> frm;
};

// Records of the fixture's layouts: payer "R", recipient "H", the layout "X" of no entity.
inline QString Pagador(const QString& p_strNif, const QString& p_strNombre = QStringLiteral("PAGADOR"))
{
    return QStringLiteral("R") + p_strNif.leftJustified(9) + p_strNombre.leftJustified(10).left(10);
}
inline QString Perceptor(const QString& p_strNif, const QString& p_strImporte = QStringLiteral("000100"))
{
    return QStringLiteral("H") + p_strNif.leftJustified(9) + p_strImporte + QStringLiteral("    ");
}

}  // namespace prueba
