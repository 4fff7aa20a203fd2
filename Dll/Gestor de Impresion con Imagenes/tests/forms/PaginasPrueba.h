#pragma once
// Page-image files for the tests of the preview windows, written with the engine's own
// writer over a small background picture, and the engine's messages of the program
// database.
#include "B_FUN_IMAGEN.h"
#include "ClsProcesadorImpresion.h"
#include "Control.h"
#include "FormControls.h"
#include "daoEngine.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

struct PaginaPrueba {
    QString hoja = QStringLiteral("1");
    QString descripcion = QStringLiteral("Hoja");
    std::vector<QString> valores;  // each at (1000, 1000 + 300 n)
    QString especial;
    QString fondo;  // empty: the fixture's background
};

class PaginasPrueba {
public:
    PaginasPrueba()
    {
        m_fondo = m_dir.filePath(QStringLiteral("FONDO.PNG"));
        QImage imagen(400, 560, QImage::Format_RGB32);
        imagen.fill(Qt::white);
        imagen.setDotsPerMeterX(3780);
        imagen.setDotsPerMeterY(3780);
        imagen.save(m_fondo, "PNG");
    }

    const QString& fondo() const { return m_fondo; }

    // A page-image file of those pages.
    QString escribir(const std::vector<PaginaPrueba>& p_paginas, const QString& p_strNombre = QStringLiteral("DOC.TXT"))
    {
        const QString ruta = m_dir.filePath(p_strNombre);
        B_FUN_IMAGEN::FicheroImagen fichero;
        const rt::CollectionPtr doc = B_FUN_IMAGEN::colPropiedadesDOC();
        B_FUN_IMAGEN::setStrPropiedadObjeto(doc, QStringLiteral("CODIGO_APLICACION"), QStringLiteral("KQM11007"));
        B_FUN_IMAGEN::setStrPropiedadObjeto(doc, QStringLiteral("REFERENCIA"), QStringLiteral("REF1"));
        EXPECT_TRUE(B_FUN_IMAGEN::booIniciarFicheroDOC(fichero, ruta, doc));
        int n = 0;
        for (const PaginaPrueba& p : p_paginas) {
            const rt::CollectionPtr pagina = B_FUN_IMAGEN::colNuevaPagina();
            const auto poner = [&](const char* nombre, const QString& valor) {
                B_FUN_IMAGEN::setStrPropiedadPagina(pagina, QString::fromLatin1(nombre), valor);
            };
            poner("COD_PAGINA", QStringLiteral("P%1").arg(++n));
            poner("PREIMPRESO_WMF", p.fondo.isEmpty() ? m_fondo : p.fondo);
            poner("NUM_HOJA", p.hoja);
            poner("DESCRIPCION", p.descripcion);
            poner("ORIENTACION", QStringLiteral("V"));
            poner("ESPECIAL", p.especial);
            int y = 1000;
            for (const QString& valor : p.valores) {
                B_FUN_IMAGEN::AgregarCampo(pagina, 1000, y, valor, QStringLiteral("TXT"));
                y += 300;
            }
            EXPECT_TRUE(B_FUN_IMAGEN::booAgregarPagina(fichero, pagina));
        }
        fichero->close();
        return ruta;
    }

    // Pages "1" to "n" described "Hoja 1" to "Hoja n".
    QString escribir(int p_intPaginas)
    {
        std::vector<PaginaPrueba> paginas(p_intPaginas);
        for (int i = 0; i < p_intPaginas; ++i) {
            paginas[i].hoja = QString::number(i + 1);
            paginas[i].descripcion = QStringLiteral("Hoja %1").arg(i + 1);
            paginas[i].valores = {QStringLiteral("VALOR %1").arg(i + 1)};
        }
        return escribir(paginas);
    }

    QString ruta(const QString& p_strNombre) const { return m_dir.filePath(p_strNombre); }

private:
    QTemporaryDir m_dir;
    QString m_fondo;
};

// The print engine over the program database, for its messages.
class MotorPrueba {
public:
    explicit MotorPrueba(const QString& p_strIdioma = QStringLiteral("C"))
    {
        dtb = dao::Engine::instance().openDatabase(PROGRAM_DB, false, true);
        EXPECT_TRUE(pi.booIniciar(dtb, p_strIdioma, "110", FONDOS_WMF, "KQM11007", 1, 0, 0, "QT_DEFIMP_DOCUMENTOS",
                                  "QT_DEFIMP_PAGINAS", "QT_DEFIMP_CAMPOS", "QT_DEFIMP_LISTAS", "QT_MENSAJES_PROIMP"));
    }
    ~MotorPrueba() { pi.DestruirCarpetasTemporales(); }
    dao::DatabasePtr dtb;
    ClsProcesadorImpresion pi;
};

// A control of the window by name and index.
template <class T>
T* control(const QWidget* p_Ventana, const char* p_strNombre, int p_intIndice = -1)
{
    for (T* c : p_Ventana->findChildren<T*>(QString::fromLatin1(p_strNombre))) {
        const QVariant indice = c->property(forms::IndexProperty);
        if (p_intIndice < 0 ? !indice.isValid() : indice.toInt() == p_intIndice)
            return c;
    }
    return nullptr;
}

// Runs the action on the first modal dialog of that class once it is up (the window's
// own modal loop keeps running meanwhile).
template <class T>
void alAbrirse(std::function<void(T*)> p_Accion)
{
    auto* reloj = new QTimer;
    reloj->setInterval(10);
    QObject::connect(reloj, &QTimer::timeout, [reloj, p_Accion] {
        if (auto* dialogo = dynamic_cast<T*>(QApplication::activeModalWidget()); dialogo && dialogo->isVisible()) {
            reloj->stop();
            reloj->deleteLater();
            p_Accion(dialogo);
        }
    });
    reloj->start();
}

// Every caption and tool tip of the window, its own title first.
inline QStringList textosVentana(QWidget* p_Ventana)
{
    QStringList textos{p_Ventana->windowTitle()};
    for (const forms::Control& c : forms::controls(p_Ventana)) {
        if (c.hasCaption())
            textos << c.caption();
        textos << c.toolTip();
    }
    return textos;
}
