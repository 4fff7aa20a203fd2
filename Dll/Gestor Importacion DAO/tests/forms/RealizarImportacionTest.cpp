// Step 3 of the wizard: the stored records handed to the host.
#include "Asistente.h"
#include "clsDatoImp.h"
#include "rtMsgBox.h"

#include <QListWidget>
#include <gtest/gtest.h>

using namespace prueba;

namespace {

// Processes the lines and imports them (step 2 passes without a question).
F_IMPORTAR& Importar(Asistente& a, const QStringList& lineas)
{
    // Two clicks on button 1 follow the processing: the first brings up the question step, where a
    // replace answer could be chosen, and the second starts the import. The frame comes back with
    // the import already run, so host callbacks must be set before this call.
    F_IMPORTAR& frm = a.Procesar(lineas);
    frm.cmd_Click(1);
    frm.cmd_Click(1);
    return frm;
}

}  // namespace

TEST(RealizarImportacion, ItemsGoInFileOrderWithTheirAncestorsAndTheNextItem)
{
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a;
    F_IMPORTAR& frm = Importar(a, {Pagador(QStringLiteral("P1")), Perceptor(QStringLiteral("H1")),
                                   Perceptor(QStringLiteral("H2")), Pagador(QStringLiteral("P2"))});
    EXPECT_EQ(frm.intPaso(), 3);
    EXPECT_EQ(a.anfitrion->ventanaAvisada, &frm);
    const auto& im = a.anfitrion->importaciones;
    ASSERT_EQ(im.size(), 4u);
    EXPECT_EQ(im[0].strEntidad, QStringLiteral("RETENEDOR"));
    EXPECT_EQ(im[0].grupo, QStringList{QStringLiteral("RETENEDOR")});
    EXPECT_EQ(im[0].strEntidadSiguiente, QStringLiteral("PERCEPTOR"));
    // A group lists the item's own entity first and then its ancestors, nearest first. For P1 the
    // next item is H1, so the next group is PERCEPTOR followed by its payer's RETENEDOR.
    EXPECT_EQ(im[0].grupoSiguiente, (QStringList{"PERCEPTOR", "RETENEDOR"}));
    EXPECT_EQ(im[1].grupo, (QStringList{"PERCEPTOR", "RETENEDOR"}));
    // P2 is the last of the four items, so both its next entity and its next group are empty.
    EXPECT_EQ(im[3].strEntidadSiguiente, QString());
    EXPECT_TRUE(im[3].grupoSiguiente.isEmpty());
    EXPECT_TRUE(im[0].booReservado);
    EXPECT_FALSE(im[0].booSustituir);
    EXPECT_EQ(a.Texto(QStringLiteral("lbl"), 9), QStringLiteral("[M_FINAL_IMPORTACION]"));
    EXPECT_FALSE(a.Boton(0)->isEnabled());
    EXPECT_FALSE(a.Boton(1)->isEnabled());
    EXPECT_TRUE(a.Boton(2)->isEnabled());
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join(u'|').toStdString();
}

TEST(RealizarImportacion, TheSkipFlagSkipsExactlyTheNextItem)
{
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a;
    int llamada = 0;
    // The flag is true on the first call alone. P1 asks for a skip, P2 is never handed over, and
    // P3 arrives as the second call with the flag false. Three lines therefore give two imports.
    a.anfitrion->importar = [&](bool& saltar, const rt::CollectionPtr&) { saltar = ++llamada == 1; };
    Importar(a, {Pagador(QStringLiteral("P1")), Pagador(QStringLiteral("P2")), Pagador(QStringLiteral("P3"))});
    const auto& im = a.anfitrion->importaciones;
    ASSERT_EQ(im.size(), 2u);
    EXPECT_EQ(im[1].strEntidadSiguiente, QString());  // the third item, the last
}

TEST(RealizarImportacion, HostMessagesAreListedUpTo500Lines)
{
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a;
    a.anfitrion->importar = [&](bool&, const rt::CollectionPtr& mensajes) {
        for (int i = 0; i < 300; ++i)
            mensajes->add(QStringLiteral("m%1").arg(i));
    };
    F_IMPORTAR& frm = Importar(a, {Pagador(QStringLiteral("P1")), Pagador(QStringLiteral("P2"))});
    auto* lista = DisenoTwips::buscar<QListWidget>(&frm, QStringLiteral("lstErrores"));
    // Two records with 300 messages each offer 600 lines, and the list stops at 500. Rows 0 to 299
    // hold the first record's messages and rows 300 to 499 hold m0 to m199 of the second, so row
    // 499 reads m199.
    ASSERT_EQ(lista->count(), 500);
    EXPECT_EQ(lista->item(499)->text(), QStringLiteral("m199"));
    EXPECT_EQ(lista->currentRow(), 499);
}

TEST(RealizarImportacion, AHostThatCannotImportIsShownAndListsNothingMore)
{
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a;
    a.anfitrion->booFallarImportar = true;
    F_IMPORTAR& frm = Importar(a, {Pagador(QStringLiteral("P1")), Pagador(QStringLiteral("P2"))});
    // One box for each of the two records: a failure on the first does not stop the second from
    // being tried, and the wizard still ends on step 3.
    EXPECT_EQ(cajas->titles(), (QStringList{"Realizar Importación", "Realizar Importación"}));
    EXPECT_EQ(DisenoTwips::buscar<QListWidget>(&frm, QStringLiteral("lstErrores"))->count(), 0);
    EXPECT_EQ(frm.intPaso(), 3);
}

TEST(RealizarImportacion, AParentKeyChangedByTheHostNeverLoopsTheAncestorWalk)
{
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a;
    // The host gives the recipient its own key as parent, and names a missing one next.
    int n = 0;
    a.anfitrion->validar = [&](const rt::CollectionPtr&, const QString& e, QString& clave, QString& padre, bool&, bool&,
                               const rt::CollectionPtr&) {
        // H1 becomes its own parent, a cycle of length one, and H2 points to K_99, a key that no
        // record has. The walk up the ancestors must end in both cases, and all three records must
        // still reach the host.
        if (e == QLatin1String("PERCEPTOR"))
            padre = ++n == 1 ? clave : QStringLiteral("K_99");
        return true;
    };
    Importar(a, {Pagador(QStringLiteral("P1")), Perceptor(QStringLiteral("H1")), Perceptor(QStringLiteral("H2"))});
    EXPECT_EQ(a.anfitrion->importaciones.size(), 3u);
    EXPECT_TRUE(cajas->titles().contains(QStringLiteral("Obtener Datos Importación")));
}

TEST(RealizarImportacion, WithoutRecordsPresentNothingIsReplacedAndAFailingNoticeIsIgnored)
{
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a;
    a.anfitrion->booFallarAntesDeImportar = true;
    F_IMPORTAR& frm = a.Procesar({Pagador(QStringLiteral("P1"))});
    frm.cmd_Click(1);
    frm.lblFrase_Click(3);  // the answer to replace, though the question does not apply
    frm.cmd_Click(1);
    // The import goes ahead although the notice before it failed. The replace flag stays false
    // despite the answer clicked above, and the host has no window noted.
    ASSERT_EQ(a.anfitrion->importaciones.size(), 1u);
    EXPECT_FALSE(a.anfitrion->importaciones[0].booSustituir);
    EXPECT_EQ(a.anfitrion->ventanaAvisada, nullptr);
    EXPECT_TRUE(cajas->calls().empty());
}
