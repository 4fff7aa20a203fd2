// The whole road of a barcode: payload file, control record, compression, PDF417
// images, then reading them back with ZXing, extracting and checking the record.
#include "EntornoPrueba.h"
#include "StormDcl.h"
#include "ZxingReader.h"
#include "clsCompresorPkware.h"
#include "clsPDF.h"

#include <QRandomGenerator>

namespace {

// A PDF110 payload record as the print program writes it: 841 characters and CR LF.
QByteArray registroPDF110()
{
    // The fields have fixed widths: 24 characters up to the tax number, 40 for the name, 55 up to
    // the "N", 20 blanks and 30 for the tail, 169 in all. A field that changes width moves
    // everything behind it.
    QByteArray cabecera = "PDF110" "110" "2008" "1T" "12345678Z";
    cabecera += QByteArray("GARCIA LOPEZ JUAN").leftJustified(40, ' ');
    cabecera += "A" "6471   " "943000000" "2009012012345" "D" "1" "20090120" "00000000123456" "N";
    cabecera += QByteArray(20, ' ');
    cabecera += "12NNN08" "00000001" + QByteArray("V01.00").leftJustified(15, ' ');
    // Each of the 42 entries takes 16 characters, a two-digit number and a 14-digit amount, so
    // entry 1 is "01" followed by "00000000001234". The table adds 42 x 16 = 672 characters to the
    // 169 of the header, which gives the 841 checked below.
    QByteArray tabla;
    for (int partida = 1; partida <= 42; ++partida)
        tabla += QByteArray::number(partida).rightJustified(2, '0') +
                 QByteArray::number(partida * 1234).rightJustified(14, '0');
    const QByteArray registro = cabecera.leftJustified(169, ' ') + tabla;
    EXPECT_EQ(registro.size(), 841);
    return registro + "\r\n";
}

class CodigoBarrasTest : public EntornoPrueba {};

TEST_F(CodigoBarrasTest, ImageDecodesExplodesAndPassesTheRecordCheck)
{
    const QByteArray carga = registroPDF110();
    escribir(ruta("ZRAPDF.TXT"), carga);
    clsPDF pdf;
    pdf.setIntNum_Maximo_Bloques(1);
    pdf.setIntFormato(38);
    pdf.setStrNF_Origen(ruta("ZRAPDF.TXT"));
    bool rc = false;
    ASSERT_TRUE(pdf.booGenerar(rc));
    ASSERT_EQ(pdf.intNum_Bloques(), 1);
    EXPECT_TRUE(pdf.strNF_Bloque(1).endsWith(".TMP"));

    // The symbol holds the compressed bytes, not the payload, so what ZXing returns still has to
    // be exploded.
    const QByteArray leido = zxing::decodePdf417(pdf.strNF_Bloque(1));
    ASSERT_FALSE(leido.isEmpty());
    QByteArray deStorm;
    // StormLib explodes the bytes first, as a reader independent of the wrapper that compressed
    // them. The payload starts at offset 100, behind the control record.
    ASSERT_EQ(storm::explode(leido, deStorm), 0u);
    EXPECT_EQ(deStorm.mid(100), carga);

    escribir(ruta("leido.dcl"), leido);
    ASSERT_TRUE(clsCompresorPkware().bPKWExtract(ruta("leido.dcl"), ruta("con_rc.txt")));
    const QByteArray conRC = leer(ruta("con_rc.txt"));
    ASSERT_EQ(conRC.size(), carga.size() + 100);
    EXPECT_EQ(conRC.left(11), "ZRANORVELA1");
    // The size field counts the payload without the record: 841 characters plus CR LF give
    // "000000843".
    EXPECT_EQ(conRC.mid(11, 9), QByteArray::number(carga.size()).rightJustified(9, '0'));

    // The code starts as "x", so the empty string expected below must have been written by the
    // call.
    QString sinRC, codigo = QStringLiteral("x");
    ASSERT_TRUE(pdf.booExtraerRC(ruta("con_rc.txt"), sinRC, codigo));
    EXPECT_EQ(codigo, "");
    EXPECT_EQ(leer(sinRC), carga);
    QFile::remove(sinRC);
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(CodigoBarrasTest, PayloadNeedingTwoBlocksIsRefused)
{
    // The fixed seed gives the same bytes on every run, and random bytes hardly compress, so 4000
    // of them stay too many for one block. The block limit is left at its default of 1.
    QRandomGenerator azar(110);
    QByteArray carga(4000, '\0');
    for (char& c : carga)
        c = char(azar.bounded(256));
    escribir(ruta("grande"), carga);
    clsPDF pdf;
    pdf.setIntFormato(38);
    pdf.setStrNF_Origen(ruta("grande"));
    bool rc = false;
    EXPECT_FALSE(pdf.booGenerar(rc));
    EXPECT_EQ(pdf.intError(), 30);
    // A refused generation leaves nothing behind: no block count, no block name and no file in the
    // temporary folder.
    EXPECT_EQ(pdf.intNum_Bloques(), 0);
    EXPECT_EQ(pdf.strNF_Bloque(1), "");
    EXPECT_TRUE(temporales().isEmpty());
}

TEST_F(CodigoBarrasTest, SeveralBlocksJoinBackToThePayload)
{
    QByteArray carga;
    QRandomGenerator azar(111);
    for (int i = 0; i < 3000; ++i)
        carga.append(char(azar.bounded(256)));
    escribir(ruta("grande"), carga);
    clsPDF pdf;
    pdf.setIntFormato(38);
    pdf.setIntNum_Maximo_Bloques(10);
    pdf.setStrNF_Origen(ruta("grande"));
    bool rc = false;
    ASSERT_TRUE(pdf.booGenerar(rc));
    ASSERT_GE(pdf.intNum_Bloques(), 2);
    QByteArray unido;
    // The data is compressed once and then divided among the blocks, so the pieces must be joined
    // in order, from block 1, before they can be exploded.
    for (std::int16_t i = 1; i <= pdf.intNum_Bloques(); ++i)
        unido += zxing::decodePdf417(pdf.strNF_Bloque(i));
    QByteArray explotado;
    ASSERT_EQ(storm::explode(unido, explotado), 0u);
    EXPECT_EQ(explotado.mid(100), carga);
}

}  // namespace
