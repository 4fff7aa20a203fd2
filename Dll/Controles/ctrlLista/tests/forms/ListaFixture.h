#pragma once
#include "FormControls.h"
#include "ScreenFonts.h"
#include "TextFit.h"
#include "ctrlLista.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QMenu>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// A list of 60 declarants whose names test the search's match modes, with columns that are
// hidden, not shown, unlabelled, and two that share a label.
namespace ListaFixture {

inline const char* const Programa = R"(
CREATE TABLE DefGListas (dgNombre TEXT COLLATE NOCASE, dgPosicion INTEGER, dgAlineacion TEXT COLLATE NOCASE,
  dgMaxLong INTEGER, dgAncho INTEGER, dgOrigenDato TEXT COLLATE NOCASE, dgTipoDato TEXT COLLATE NOCASE,
  dgTabla TEXT COLLATE NOCASE, dgClave TEXT COLLATE NOCASE, dgTextoCAS TEXT, dgTextoEUS TEXT);
INSERT INTO DefGListas VALUES ('LST01_ITEM', 1, 'I', 9, 1300, 'C010_NIF', 'TXT', 'DECLARANTES', 'X', 'NIF', 'IFZ');
INSERT INTO DefGListas VALUES ('LST01_ITEM', 2, 'I', 30, 2200, 'C020_NOMBRE', 'TXT', 'DECLARANTES', '', 'Nombre', 'Izena');
INSERT INTO DefGListas VALUES ('LST01_ITEM', 3, 'I', 30, 1800, 'C025_COMERCIAL', 'TXT', 'DECLARANTES', '', 'Nombre comercial', 'Merkataritza izena');
INSERT INTO DefGListas VALUES ('LST01_ITEM', 4, 'D', 12, 1200, 'C030_IMPORTE', 'IMP', 'DECLARANTES', '', 'Importe', 'Zenbatekoa');
INSERT INTO DefGListas VALUES ('LST01_ITEM', 5, 'I', 10, 0, 'C040_ZONA', 'TXT', 'DECLARANTES', '', 'Municipio', 'Udalerria');
INSERT INTO DefGListas VALUES ('LST01_ITEM', 6, 'I', 10, 1100, 'C050_MUNICIPIO', 'TXT', 'DECLARANTES', '', 'Municipio', 'Udalerria');
INSERT INTO DefGListas VALUES ('LST01_ITEM', 7, 'I', 10, 900, 'C060_CODIGO', 'TXT', 'DECLARANTES', '', '', '');
INSERT INTO DefGListas VALUES ('LST01_ITEM', 8, 'I', 10, -1, 'C070_NOTA', 'TXT', 'DECLARANTES', '', 'Nota', 'Oharra');
)";

// Records 1 to 7 test the match modes with the text "ab"; 45 matches too, on page 3.
inline QString usuario()
{
    const char* nombres[] = {"XaBy", "  AB  ", "abc", "  Abc", "cab", nullptr, "zzz"};
    QString sql = QStringLiteral(
        "CREATE TABLE DECLARANTES (C010_NIF TEXT COLLATE NOCASE PRIMARY KEY, C020_NOMBRE TEXT COLLATE NOCASE,"
        " C025_COMERCIAL TEXT COLLATE NOCASE, C030_IMPORTE CURRENCY, C040_ZONA TEXT COLLATE NOCASE,"
        " C050_MUNICIPIO TEXT COLLATE NOCASE, C060_CODIGO TEXT COLLATE NOCASE, C070_NOTA TEXT COLLATE NOCASE);\n");
    for (int i = 1; i <= 60; ++i) {
        QString nombre = i <= 7 ? (nombres[i - 1] ? QString::fromLatin1(nombres[i - 1]) : QString())
                                : (i == 45 ? QStringLiteral("ABLE") : QStringLiteral("NOMBRE %1").arg(i));
        sql += QStringLiteral("INSERT INTO DECLARANTES VALUES ('D%1', %2, 'COM %3', %4, '%5', '%6', 'K%1', 'n');\n")
                   .arg(i, 3, 10, QLatin1Char('0'))
                   .arg(nombre.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + nombre + QLatin1Char('\''))
                   .arg(60 - i)
                   .arg(i * 10)
                   .arg(i == 30 ? QStringLiteral("ZONA NORTE") : QStringLiteral("SUR"))
                   .arg(i == 31 ? QStringLiteral("NORTE") : QStringLiteral("BILBAO"));
    }
    return sql;
}

// The control on a fixture: its program and user databases in a temporary folder, 18 rows a
// page, its INI beside them.
class Lista : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString programa = carpeta.filePath("RALVOR07.MDB");
        dao::Engine::instance().createDatabase(programa, definiciones());
        ficheroUsuario = carpeta.filePath("RALVOW07.MDB");
        dao::Engine::instance().createDatabase(ficheroUsuario, usuario());
        lista = new ctrlLista(&host);
        lista->setBDRead(dao::Engine::instance().openDatabase(programa, false, true));
        lista->setBDWrite(dao::Engine::instance().openDatabase(ficheroUsuario));
        lista->setFilasPagina(18);
        lista->ConfigurarLista("LST01_ITEM");
        lista->setFicheroINI(carpeta.filePath("RALVO_2007.INI"));
    }
    virtual QString definiciones() const { return QString::fromUtf8(Programa); }
    void otraConexion(const QString& sql) { dao::Engine::instance().openDatabase(ficheroUsuario)->execute(sql); }
    static QString nif(const rt::CollectionPtr& col) { return col ? col->item("C010_NIF").toString() : "Nothing"; }
    QString seleccionada() const
    {
        const auto filas = lista->lsvLista()->selectedItems();
        return filas.isEmpty() ? QString() : filas.first()->text(0);
    }
    // A control's place in twips: "left,top width x height".
    static QString caja(QWidget* ventana, const char* nombre, int indice = -1)
    {
        const forms::Control c = forms::findControl(ventana, nombre, indice);
        return QString("%1,%2 %3x%4").arg(c.left()).arg(c.top()).arg(c.width()).arg(c.height());
    }
    // The PNG of a window for looking at it, in the folder "capturas" of the test's folder.
    static void capturar(QWidget* ventana, const QString& nombre)
    {
        QDir().mkpath("capturas");
        ventana->grab().save(QDir("capturas").filePath(nombre + ".png"));
    }
    // Every caption, heading and entry of the window shows whole in the fonts the program maps.
    static void medirTextos(QWidget* ventana)
    {
        forms::useInstalledScreenFonts();
        const auto cortados = forms::unfitTexts(ventana);
        EXPECT_TRUE(cortados.empty()) << ventana->objectName().toStdString() << ": " << forms::describe(cortados).toStdString();
    }

    rt::ScopedMsgBoxRecorder cajas;
    QTemporaryDir carpeta;
    QString ficheroUsuario;
    QWidget host;
    ctrlLista* lista = nullptr;
};

// A user at a window that the program shows and waits on: each step runs when the window is
// there and ready (the predicate), one step at a time, checked every 10 ms.
class Usuario : public QObject {
public:
    using Listo = std::function<bool()>;
    explicit Usuario(Listo listo) : m_listo(std::move(listo))
    {
        connect(&m_reloj, &QTimer::timeout, this, [this] {
            if (m_siguiente < m_pasos.size() && m_listo()) {
                // A step may open a nested wait (a menu): the next one runs only after it.
                m_reloj.stop();
                m_pasos[m_siguiente++]();
                m_reloj.start(10);
            }
        });
        m_reloj.start(10);
    }
    Usuario& luego(std::function<void()> paso)
    {
        m_pasos.push_back(std::move(paso));
        return *this;
    }
    bool terminado() const { return m_siguiente == m_pasos.size(); }

private:
    Listo m_listo;
    std::vector<std::function<void()>> m_pasos;
    std::size_t m_siguiente = 0;
    QTimer m_reloj;
};

// Answers the pop-up menus the program opens, in turn: 1 its first entry, 2 its third (after
// the separator), 0 dismissed.
class Menus : public QObject {
public:
    Menus()
    {
        connect(&m_reloj, &QTimer::timeout, this, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            ++abiertos;
            const int respuesta = respuestas.empty() ? 0 : respuestas.front();
            if (!respuestas.empty())
                respuestas.pop_front();
            if (respuesta != 0)
                menu->actions()[respuesta == 1 ? 0 : 2]->trigger();
            menu->close();
        });
        m_reloj.start(5);
    }
    std::deque<int> respuestas;
    int abiertos = 0;

private:
    QTimer m_reloj;
};

}  // namespace ListaFixture
