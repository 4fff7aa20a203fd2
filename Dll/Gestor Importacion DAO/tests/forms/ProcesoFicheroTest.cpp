// Step 1 of the wizard: the data file processed record by record.
#include "Asistente.h"
#include "clsArbolErrores.h"
#include "clsDatoImp.h"
#include "rtCodePage.h"
#include "rtError.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace prueba;

namespace {

// Looks up a stored record by its record key, such as "K_1". The keys inside its colMac look the
// same but number the fields, from the layout's CONTADOR column.
std::shared_ptr<clsDatoImp> Dato(const F_IMPORTAR& frm, const QString& clave)
{
    return frm.colDatos()->item(clave).as<clsDatoImp>();
}

}  // namespace

// Six lines cover the ways a record can go: one payer and two recipients are stored, and three end
// in the "others" count. Those are a line no layout matches, an X record whose type no entity has,
// and a payer without its mandatory NIF. None of the three touches an entity's row.
TEST(ProcesoFichero, RecordsAreTypedMatchedKeyedAndTheRestCountedInOthersAndLogged)
{
    // Declared before the fixture, so it is destroyed after it and also catches boxes raised while
    // the fixture is built or torn down.
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a;
    const QString sinNif = QStringLiteral("R");  // too short for its mandatory NIF
    F_IMPORTAR& frm = a.Procesar({Pagador(QStringLiteral("a1111111a")), Perceptor(QStringLiteral("B2")),
                                  QStringLiteral("ZZZ no es nada"), QStringLiteral("X12345"), sinNif,
                                  Perceptor(QStringLiteral("C3"))});
    EXPECT_EQ(frm.intPaso(), 1);
    // A row reads processed/correct/erroneous/rejected.
    EXPECT_EQ(a.Fila(0), QStringLiteral("1/1/0/0"));
    EXPECT_EQ(a.Fila(1), QStringLiteral("2/2/0/0"));
    EXPECT_EQ(a.Otros(), QStringLiteral("3"));
    EXPECT_EQ(a.Claves(), (QStringList{"K_1", "K_2", "K_3"}));
    EXPECT_EQ(Dato(frm, QStringLiteral("K_1"))->strEntidad, QStringLiteral("RETENEDOR"));
    EXPECT_EQ(Dato(frm, QStringLiteral("K_1"))->strClavePadre, QString());
    // The outer K_1 is the record and the inner K_1 is the field with CONTADOR 1, the NIF. It was
    // written in lower case and is stored in upper case.
    EXPECT_EQ(Dato(frm, QStringLiteral("K_1"))->colMac->item(QStringLiteral("K_1")).toString().trimmed(),
              QStringLiteral("A1111111A"));
    // The lines rejected in between do not break the link: the last recipient still hangs from the
    // payer on the first line.
    EXPECT_EQ(Dato(frm, QStringLiteral("K_3"))->strClavePadre, QStringLiteral("K_1"));
    ASSERT_EQ(a.anfitrion->validaciones.size(), 3u);
    // The group handed to the host holds the record itself first and then its parent.
    EXPECT_EQ(a.anfitrion->validaciones[1].grupo, (QStringList{"PERCEPTOR", "RETENEDOR"}));
    EXPECT_EQ(a.anfitrion->llamadas.first(), QStringLiteral("CargarFormato:FTO_PRUEBA"));
    EXPECT_TRUE(frm.booDatosAlmacenados());
    EXPECT_TRUE(a.Boton(1)->isEnabled());
    EXPECT_FALSE(a.Boton(0)->isEnabled());
    EXPECT_TRUE(a.Boton(3)->isEnabled());
    EXPECT_FALSE(a.Boton(4)->isEnabled());
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join(u'|').toStdString();

    const QString log = a.carpeta.strLeerLog();
    const QString crlf = QStringLiteral("\r\n");
    // The number is the position among the rejected records, not in the file: this is the third
    // line but the first rejection.
    EXPECT_TRUE(log.startsWith(QStringLiteral("      1  ZZZ NO ES NADA") + crlf + u' ' + crlf +
                               QStringLiteral("          * [M_FORMATO_NO_TRATABLE]") + crlf + u' ' + crlf))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("      2  X12345") + crlf + u' ' + crlf +
                             QStringLiteral("          * [M_FORMATO_NO_TRATABLE]") + crlf));
    // The record whose mandatory field is empty: the verification's message, then the format's.
    const int desde = int(log.indexOf(QStringLiteral("      3  ") + sinNif));
    ASSERT_GE(desde, 0);
    const QStringList lineas = log.mid(desde).split(crlf);
    ASSERT_GE(lineas.size(), 5);
    EXPECT_TRUE(lineas[2].startsWith(QStringLiteral("          * El campo NIF")));
    EXPECT_EQ(lineas[3], QStringLiteral("          * [M_FORMATO_NO_TRATABLE]"));
}

// ANTES comes before any payer and H2 follows a rejected one, so both fail the association. H2
// must not fall back to BUENO, the last good payer.
TEST(ProcesoFichero, ChildrenOfARejectedOrMissingParentFailTheAssociationAndKeysSkip)
{
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a;
    a.anfitrion->validar = [](const rt::CollectionPtr& g, const QString& e, QString&, QString&, bool& rechazar, bool&,
                              const rt::CollectionPtr&) {
        // Here K_1 is the payer's NIF field, not a record key.
        rechazar = e == QLatin1String("RETENEDOR") &&
                   Valor(g, e, QStringLiteral("K_1")).startsWith(QLatin1String("MALO"));
        return true;
    };
    F_IMPORTAR& frm = a.Procesar({Perceptor(QStringLiteral("ANTES")), Pagador(QStringLiteral("BUENO")),
                                  Perceptor(QStringLiteral("H1")), Pagador(QStringLiteral("MALO")),
                                  Perceptor(QStringLiteral("H2"))});
    EXPECT_EQ(a.Fila(0), QStringLiteral("2/1/0/1"));
    EXPECT_EQ(a.Fila(1), QStringLiteral("3/1/0/2"));
    // Rejected records count twice, in their entity's row and here: ANTES, MALO and H2 make 3.
    EXPECT_EQ(a.Otros(), QStringLiteral("3"));
    // ANTES used up K_1 without being stored, so BUENO gets K_2 and H1 gets K_3. Keys can
    // therefore have gaps and must not be taken as positions.
    EXPECT_EQ(a.Claves(), (QStringList{"K_2", "K_3"}));
    EXPECT_EQ(frm.colDatos()->item(QStringLiteral("K_3")).as<clsDatoImp>()->strClavePadre, QStringLiteral("K_2"));
    const QString log = a.carpeta.strLeerLog();
    EXPECT_EQ(log.count(QStringLiteral("* [M_ERROR_ASOCIAR]")), 2);
    EXPECT_EQ(log.count(QStringLiteral("* Rechazado: RETENEDOR")), 1);
    EXPECT_TRUE(cajas->calls().empty());
}

// A record with errors is kept, unlike a rejected one, so both cases store two records. A false
// answer from the host makes the recipient erroneous (1/0/1/0). A letter in the numeric IMPORTE,
// "00A100", is corrected and counts as correct (1/1/0/0), yet still enables the error list, button
// 4.
TEST(ProcesoFichero, ErroneousAndCorrectedRecordsAreStoredAndOfferTheErrorList)
{
    struct Caso {
        const char* nombre;
        QString importe;
        bool correcto;
        QString fila;
    };
    for (const Caso& caso : {Caso{"erroneous by the host", QStringLiteral("000100"), false, QStringLiteral("1/0/1/0")},
                             Caso{"corrected by the layout", QStringLiteral("00A100"), true, QStringLiteral("1/1/0/0")}}) {
        rt::ScopedMsgBoxRecorder cajas;
        Asistente a;
        a.anfitrion->validar = [&](const rt::CollectionPtr&, const QString& e, QString&, QString&, bool&, bool&,
                                   const rt::CollectionPtr&) { return e != QLatin1String("PERCEPTOR") || caso.correcto; };
        a.Procesar({Pagador(QStringLiteral("P")), Perceptor(QStringLiteral("H"), caso.importe)});
        EXPECT_EQ(a.Fila(1), caso.fila) << caso.nombre;
        EXPECT_EQ(a.frm->colDatos()->count(), 2) << caso.nombre;
        EXPECT_TRUE(a.Boton(4)->isEnabled()) << caso.nombre;
        // Button 3 lists rejected records, and neither case has one.
        EXPECT_FALSE(a.Boton(3)->isEnabled()) << caso.nombre;
    }
}

// The flag rises while P1 is being validated, so P1 still counts as correct. P2 and H then go
// straight to "others" without reaching their entities' rows.
TEST(ProcesoFichero, AHostThatRejectsEverythingStopsTheEntitiesCounters)
{
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a;
    a.anfitrion->validar = [&](const rt::CollectionPtr&, const QString&, QString&, QString&, bool&, bool& existe,
                               const rt::CollectionPtr&) {
        // Set on the field and not through the setter, so a "setBooRechazarTodo" entry in llamadas
        // can only come from the wizard.
        a.anfitrion->m_booRechazarTodo = true;
        existe = true;
        return true;
    };
    F_IMPORTAR& frm = a.Procesar({Pagador(QStringLiteral("P1")), Pagador(QStringLiteral("P2")),
                                  Perceptor(QStringLiteral("H"))});
    EXPECT_EQ(a.Fila(0), QStringLiteral("1/1/0/0"));
    EXPECT_EQ(a.Fila(1), QStringLiteral("0/0/0/0"));
    EXPECT_EQ(a.Otros(), QStringLiteral("2"));
    EXPECT_TRUE(frm.booRegistrosExistentes());
    EXPECT_TRUE(a.anfitrion->llamadas.contains(QStringLiteral("setBooRechazarTodo:0")));
    const QString log = a.carpeta.strLeerLog();
    EXPECT_EQ(log.count(QStringLiteral("* No se tratan más registros debido un error graves en el fichero.\r\n"
                                       "          * [M_FORMATO_NO_TRATABLE]")),
              2);
}

TEST(ProcesoFichero, AnEmptyFileLeavesEverythingAtZeroAndNoLog)
{
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a;
    // An old log is left in place first; without it, the check that no log exists would pass even
    // if the run never removed one.
    QFile viejo(a.carpeta.strLog());
    viejo.open(QIODevice::WriteOnly);
    viejo.write("de otra vez");
    viejo.close();
    a.Procesar({});
    EXPECT_EQ(a.Fila(0), QStringLiteral("0/0/0/0"));
    EXPECT_EQ(a.Otros(), QStringLiteral("0"));
    // With nothing stored there is nothing to go on with, so the next step stays closed.
    EXPECT_FALSE(a.Boton(1)->isEnabled());
    EXPECT_FALSE(a.Boton(3)->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(a.carpeta.strLog()));
    EXPECT_TRUE(cajas->calls().empty());
}

// Setting 1 converts from OEM, so the two bytes become "é" and then a plain "E" in the host's
// form, giving JOSEE. Setting 0 leaves them without a letter, and they end as blanks.
TEST(ProcesoFichero, TheCharacterSetDecidesTheOemConversionBeforeTheHostForm)
{
    // "é" in the OEM code page is byte 130, which the Windows code page has no letter for.
    for (const auto& [juego, esperado] : {std::pair{0, QStringLiteral("JOS  ")}, std::pair{1, QStringLiteral("JOSEE")}}) {
        rt::ScopedMsgBoxRecorder cajas;
        Asistente a;
        a.gestor = Gestor(a.carpeta, a.anfitrion);
        a.gestor->setStrParametroIni(QStringLiteral("Juego Caracteres"), QString::number(juego));
        QFile datos(a.carpeta.ruta(QStringLiteral("OEM.TXT")));
        datos.open(QIODevice::WriteOnly);
        // One full payer record of 20 characters: "R", a NIF of 9 and a name of 10. The bytes are
        // written raw, since EscribirDatos would encode the text as Windows-1252.
        datos.write(QByteArray("RP        jos\x82\x82     \r\n"));
        datos.close();
        a.gestor->setStrParametroIni(QStringLiteral("Fichero"), datos.fileName());
        // The form is created only after both settings are stored, as nothing is typed into it:
        // the file name and the character set come from the manager.
        a.frm = std::make_unique<F_IMPORTAR>();
        a.frm->objGesImportacion = a.gestor;
        a.frm->show();
        a.frm->cmd_Click(1);
        ASSERT_EQ(a.frm->colDatos()->count(), 1) << juego;
        // K_2 is the field with CONTADOR 2, the name; the cut to 5 drops its padding.
        EXPECT_EQ(a.frm->colDatos()->item(1).as<clsDatoImp>()->colMac->item(QStringLiteral("K_2")).toString().left(5),
                  esperado)
            << juego;
    }
}

TEST(ProcesoFichero, LinesEndedByLineFeedAloneAreRecordsToo)
{
    // The line feed that ends the last line, alone or after CR, adds no empty record.
    for (const char* fin : {"", "\n", "\r\n"}) {
        rt::ScopedMsgBoxRecorder cajas;
        Asistente a;
        a.Abrir({});
        QFile datos(a.carpeta.ruta(QStringLiteral("DATOS.TXT")));
        datos.open(QIODevice::WriteOnly);
        // Written by hand because EscribirDatos joins lines with CR LF. The separator here is a
        // lone line feed, while the ending varies, so the last case mixes both kinds in one file.
        datos.write((Pagador(QStringLiteral("P")) + u'\n' + Perceptor(QStringLiteral("H"))).toLatin1() + fin);
        datos.close();
        a.frm->cmd_Click(1);
        EXPECT_EQ(a.Fila(0), QStringLiteral("1/1/0/0")) << fin;
        EXPECT_EQ(a.Fila(1), QStringLiteral("1/1/0/0")) << fin;
        // An empty record after the last line end would be counted here.
        EXPECT_EQ(a.Otros(), QStringLiteral("0")) << fin;
    }
}

TEST(ProcesoFichero, TheFileThatPassedTheStepCheckIsTheOneMeasuredAndRead)
{
    // Blanks around the name and another case of it pass the check of step 0: the
    // same file is then measured and processed.
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a;
    a.Abrir({Pagador(QStringLiteral("P")), Perceptor(QStringLiteral("H"))});
    // The file on disk is DATOS.TXT; only the case differs.
    const QString ruta = a.carpeta.ruta(QStringLiteral("datos.txt"));
    a.Control<QLineEdit>(QStringLiteral("txt"), 0)->setText(QStringLiteral("  ") + ruta + QStringLiteral(" "));
    a.frm->cmd_Click(1);
    ASSERT_EQ(a.frm->intPaso(), 1);
    // Two records of 20 characters, each with its CR LF: 2 x 22 = 44.
    EXPECT_EQ(a.Texto(QStringLiteral("lblTama"), -1), QStringLiteral("44 [M_BYTES]"));
    EXPECT_EQ(a.Fila(0), QStringLiteral("1/1/0/0"));
    EXPECT_EQ(a.Fila(1), QStringLiteral("1/1/0/0"));
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join(u'|').toStdString();
}

// The limit holds for the log only, as the counter still reaches 503. Numbering starts at MAL0, so
// the 500th and last logged record is MAL499.
TEST(ProcesoFichero, OnlyTheFirst500RejectedRecordsAreLogged)
{
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a;
    QStringList lineas;
    for (int i = 0; i < 503; ++i)
        lineas << QStringLiteral("MAL%1").arg(i);
    a.Procesar(lineas);
    EXPECT_EQ(a.Otros(), QStringLiteral("503"));
    const QString log = a.carpeta.strLeerLog();
    EXPECT_EQ(log.count(QStringLiteral("* [M_FORMATO_NO_TRATABLE]")), 500);
    EXPECT_TRUE(log.contains(QStringLiteral("    500  MAL499")));
    EXPECT_FALSE(log.contains(QStringLiteral("MAL500")));
}

// The step changes to 1 all the same, but the run stops with one message box, zero counters and
// nothing stored.
TEST(ProcesoFichero, AMissingHostEndsTheRunBeforeAnyLineIsRead)
{
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a;
    a.gestor = Gestor(a.carpeta, nullptr);
    F_IMPORTAR& frm = a.Procesar({Pagador(QStringLiteral("P"))});
    EXPECT_EQ(frm.intPaso(), 1);
    EXPECT_EQ(a.Fila(0), QStringLiteral("0/0/0/0"));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->titles().first(), QStringLiteral("Procesar Fichero"));
    EXPECT_EQ(frm.colDatos()->count(), 0);
}

// The call fails on P2, the second line. That line is still typed by the layouts and counted,
// which gives 2/2/0/0, and P3 is never read. What was stored stays usable, so the next step is
// open.
TEST(ProcesoFichero, AHostCallThatFailsEndsTheReadingAfterItsLine)
{
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a;
    a.anfitrion->identificar = [](QString& linea, QString&) -> bool {
        // A payer line is "R" followed by the NIF, hence "RP2" for P2.
        if (linea.startsWith(QLatin1String("RP2")))
            throw rt::Error(438, QStringLiteral("El objeto no acepta esta propiedad o método"));
        return false;
    };
    a.Procesar({Pagador(QStringLiteral("P1")), Pagador(QStringLiteral("P2")), Pagador(QStringLiteral("P3"))});
    EXPECT_EQ(a.Fila(0), QStringLiteral("2/2/0/0"));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls().front().prompt, QStringLiteral("El objeto no acepta esta propiedad o método"));
    EXPECT_EQ(cajas->titles().first(), QStringLiteral("Procesar Fichero"));
    EXPECT_TRUE(a.Boton(1)->isEnabled());
}

TEST(ProcesoFichero, TheHostTypesSpecialRecordsOnlyWhenItSaysSo)
{
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a;
    // The host claims lines that begin with "*" as payers, and leaves a type it does not
    // claim in another line, which the layouts then type.
    a.anfitrion->identificar = [](QString& linea, QString& tipo) {
        // Set even when the answer is false: if the wizard used it then, the recipient line would
        // be taken for a payer and the second row would stay at zero.
        tipo = QStringLiteral("R");
        if (!linea.startsWith(u'('))
            return false;
        // The line is passed by reference, so the host can replace it with a full record. The
        // first row can only reach 1 through this branch, so the "<" written in the file has to
        // arrive here as "(".
        linea = Pagador(QStringLiteral("ESPECIAL"));
        return true;
    };
    a.Procesar({QStringLiteral("<especial>"), Perceptor(QStringLiteral("H"))});
    EXPECT_EQ(a.Fila(0), QStringLiteral("1/1/0/0"));
    EXPECT_EQ(a.Fila(1), QStringLiteral("1/1/0/0"));
}

// The file has 44 bytes with the last CR LF and 42 without it. Counting two bytes for a line end
// that is not there, or missing one that is, would end away from 100%.
TEST(ProcesoFichero, TheProgressReachesTheWholeFileWithOrWithoutTheLastLineEnd)
{
    for (const bool salto : {true, false}) {
        rt::ScopedMsgBoxRecorder cajas;
        Asistente a;
        a.Procesar({Pagador(QStringLiteral("P1")), Pagador(QStringLiteral("P2"))}, salto);
        EXPECT_EQ(a.Texto(QStringLiteral("lblProgreso"), -1), QStringLiteral("100,00%")) << salto;
        // The label is hidden after the run but keeps its last text, which is why it can still be
        // read above.
        EXPECT_FALSE(a.Control<QLabel>(QStringLiteral("lblProgreso"))->isVisible());
    }
}

// The cancel arrives while P1 is being validated. P1 is completed and stored, and the other two
// lines are not processed, so MAL is never rejected and button 3 stays disabled. Buttons 0 and 1
// end as they do after a full run.
TEST(ProcesoFichero, CancellingKeepsWhatWasProcessedAndEndsAsACompleteRun)
{
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a;
    a.anfitrion->validar = [](const rt::CollectionPtr&, const QString&, QString&, QString&, bool&, bool&,
                              const rt::CollectionPtr&) {
        // Validation runs inside Procesar, so the button has to be pressed from within the
        // callback. It is searched for by name among the top-level windows, and hidden ones are
        // skipped.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* cancelar = w->findChild<QPushButton*>(QStringLiteral("cmdCancelar")); cancelar && w->isVisible())
                cancelar->click();
        return true;
    };
    F_IMPORTAR& frm = a.Procesar({Pagador(QStringLiteral("P1")), Pagador(QStringLiteral("P2")), QStringLiteral("MAL")});
    EXPECT_EQ(a.Fila(0), QStringLiteral("1/1/0/0"));
    EXPECT_EQ(frm.colDatos()->count(), 1);
    EXPECT_TRUE(a.Boton(1)->isEnabled());
    EXPECT_FALSE(a.Boton(0)->isEnabled());
    EXPECT_FALSE(a.Boton(3)->isEnabled());
    EXPECT_TRUE(cajas->calls().empty());
}
