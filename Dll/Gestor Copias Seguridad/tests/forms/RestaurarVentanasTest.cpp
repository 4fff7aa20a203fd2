/*
 * Saves a database, changes it and restores it, with the real dialogs open and a simulated user
 * answering them. The user object polls for visible windows from a timer, which works because the
 * blocking dialogs run event loops of their own. It has to exist before the first save or nothing
 * would close the dialog. The test compares rows and bytes before and after, and checks that the
 * replaced database survives as a backup.
 */
#include "Controles.h"
#include "ClsLLamarInforme.h"
#include "F_ELEGIR.h"
#include "F_GUARDAR.h"
#include "F_INFORME_CS.h"
#include "clsGestorCopiaSeguridad.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Used by both managers, so the archive is read back with the same value it was written with.
const QString Clave = QStringLiteral("RALVO07W2008CLAV");

// Answers each window once as the user would: names the archive "copia", picks it to
// restore, and accepts the report after reading its declarants.
class Usuario : public QObject {
public:
    // Polls every 10 ms instead of firing once, because three windows appear one after another at
    // moments not known beforehand.
    Usuario()
    {
        connect(&m_reloj, &QTimer::timeout, this, [this] { Mirar(); });
        m_reloj.start(10);
    }
    // Names from the report's second column, in row order; the test reads them after the restore.
    QStringList declarantes;

private:
    // Looks at the visible top-level windows on each tick and handles those not yet in `m_vistas`.
    // A window is entered there before its buttons are pressed, so a later tick does not answer it
    // again.
    void Mirar()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || m_vistas.contains(w))
                continue;
            if (auto* guardar = qobject_cast<F_GUARDAR*>(w)) {
                m_vistas.insert(w);
                control<QLineEdit>(guardar, "txtArchivo")->setText(QStringLiteral("copia"));
                control<QPushButton>(guardar, "Cmd", 0)->click();
            } else if (auto* elegir = qobject_cast<F_ELEGIR*>(w)) {
                m_vistas.insert(w);
                auto* lista = control<QListWidget>(elegir, "Archivo");
                const auto items = lista->findItems(QStringLiteral("copia.ZRA"), Qt::MatchExactly);
                if (items.isEmpty())
                    continue;
                // Makes the row current and then emits the click, since the signal alone selects
                // nothing and the accept button waits for it.
                lista->setCurrentItem(items.first());
                emit lista->itemClicked(items.first());
                control<QPushButton>(elegir, "Cmd", 0)->click();
            } else if (auto* informe = qobject_cast<F_INFORME_CS*>(w)) {
                m_vistas.insert(w);
                auto* lista = control<QTreeWidget>(informe, "LtCS");
                // The rows are read before accepting, because the click ends the report.
                for (int r = 0; r < lista->topLevelItemCount(); ++r)
                    declarantes << lista->topLevelItem(r)->text(1);
                control<QPushButton>(informe, "Cmd", 0)->click();
            }
        }
    }

    QTimer m_reloj;
    QSet<QWidget*> m_vistas;
};

// Sorted in the query, so results can be compared whatever the order of insertion. It serves for
// the live database and for its backup file.
QStringList nombres(const QString& bd)
{
    auto dtb = dao::Engine::instance().openIsolated(bd, true);
    auto rst = dtb->openRecordset(QStringLiteral("SELECT NOMBRE FROM PERSONAS ORDER BY NOMBRE"));
    QStringList resultado;
    for (; !rst->eof(); rst->moveNext())
        resultado << rst->field(0).text();
    return resultado;
}

void ejecutar(const QString& bd, const QStringList& sentencias)
{
    auto dtb = dao::Engine::instance().openDatabase(bd);
    for (const QString& s : sentencias)
        dtb->execute(s);
}

TEST(RestoreThroughTheWindows, SavedChangedAndRestoredBack)
{
    QTemporaryDir dir;
    const QString trabajo = dir.filePath("trabajo");
    const QString copias = dir.filePath("copias");
    QDir().mkpath(trabajo);
    QDir().mkpath(copias);
    const QString bd = trabajo + "/RALVOW07.MDB";
    ASSERT_TRUE(QFile::copy(QStringLiteral(KQ_RALVOW07), bd));
    // The copy keeps the permissions of its source, and both the inserts and the restore have to
    // write to it.
    QFile::setPermissions(bd, QFile::ReadOwner | QFile::WriteOwner);
    ejecutar(bd, {"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'ARRIETA')",
                  "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'BILBAO')",
                  "INSERT INTO DECLARANTES (NIF) VALUES ('11111111H')", "INSERT INTO DECLARANTES (NIF) VALUES ('22222222J')",
                  "INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, PARTIDA39) "
                  "VALUES (1, '22222222J', 2008, '1T', 125.5)"});
    F_GUARDAR::Registrar();
    F_ELEGIR::Registrar();
    ClsLLamarInforme::Registrar();
    rt::ScopedMsgBoxRecorder cajas;
    // A single answer, for the question the report asks on accepting.
    cajas->answer(rt::vbYes);
    Usuario usuario;

    clsGestorCopiaSeguridad salvar;
    salvar.strClave = Clave;
    salvar.strCarpetaTrabajo = trabajo;
    salvar.strCarpetaSeleccionArchivos = copias;
    salvar.booAgregarFichero(QString(), QStringLiteral("RALVOW07.MDB"));
    QString archivo;
    bool cancelado = true;
    ASSERT_TRUE(salvar.booSalvar(archivo, cancelado));
    EXPECT_EQ(archivo, copias + "/copia.ZRA");
    // Taken right after saving and before the changes below, as the reference for the final
    // comparison.
    const QByteArray guardada = [&] {
        QFile f(bd);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    // Removes one person and adds another, so a restore that did nothing, or that merged the two
    // states, would show up in the names.
    ejecutar(bd, {"DELETE FROM PERSONAS WHERE NIF = '22222222J'",
                  "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('33333333P', 'CAMPOS')",
                  "INSERT INTO DECLARANTES (NIF) VALUES ('33333333P')"});
    ASSERT_EQ(nombres(bd), (QStringList{"ARRIETA", "CAMPOS"}));

    // The restore as the main program sets it up.
    clsGestorCopiaSeguridad restaurar;
    restaurar.strIdioma = QStringLiteral("C");
    restaurar.strClave = Clave;
    restaurar.strCarpetaTrabajo = trabajo;
    restaurar.strCarpetaSeleccionArchivos = copias;
    restaurar.strBDLectura = QStringLiteral(KQ_RALVOR07);
    restaurar.strFIni = dir.filePath("RALVO_2007.INI");
    // Supplies the report with its list of declarants, which the simulated user collects.
    restaurar.colConsultas->add(QStringLiteral("RESUMEN_DECLARANTES"));
    for (const char* tabla : {"T_VERSION", "T_DESTINOS"})
        restaurar.objConversorBD->booAgregarTabla(QString::fromLatin1(tabla), false);
    for (const char* tabla : {"PERSONAS", "DECLARANTES", "DECLARACION110"})
        restaurar.objConversorBD->booAgregarTabla(QString::fromLatin1(tabla), true);
    for (const char* tabla : {"MARCAS_IMPORTACION", "EJERCICIO", "LISTA_PERIODOS"})
        restaurar.objConversorBD->booAgregarTabla(QString::fromLatin1(tabla), false);
    restaurar.booAgregarFichero(QString(), QStringLiteral("RALVOW07.MDB"));
    ASSERT_TRUE(restaurar.booRestaurar(cancelado, true));
    EXPECT_FALSE(cancelado);

    // BILBAO is listed and CAMPOS is not, so the report showed the archive's data and not those of
    // the current database.
    EXPECT_EQ(usuario.declarantes, (QStringList{"ARRIETA", "BILBAO"}));
    EXPECT_EQ(nombres(bd), (QStringList{"ARRIETA", "BILBAO"}));
    QFile f(bd);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Equal names could still hide other differences, so the restored file must also match byte
    // for byte.
    EXPECT_EQ(f.readAll(), guardada);
    // The database it replaced is kept after the copy of the archive's.
    EXPECT_EQ(restaurar.strFicheroBAK, trabajo + "/_bak/RALVOW072.BAK");
    // The backup holds the state just before the restore, with CAMPOS and without BILBAO.
    EXPECT_EQ(nombres(restaurar.strFicheroBAK), (QStringList{"ARRIETA", "CAMPOS"}));
    // The temporary work folder must be gone once the restore has ended.
    EXPECT_FALSE(QFileInfo::exists(trabajo + "/_TmpCs"));
    // Only the report's question was shown; any error box would raise the count, and its text is
    // printed on failure.
    EXPECT_EQ(cajas->calls().size(), 1u) << cajas->prompts().join('\n').toStdString();

    // These defaults are static, so they are emptied to keep later tests from opening real
    // windows.
    clsGestorCopiaSeguridad::setFabricaDialogoGuardarDefecto({});
    clsGestorCopiaSeguridad::setFabricaDialogoElegirDefecto({});
    clsGestorCopiaSeguridad::setFabricaInformeDefecto({});
}

}  // namespace
