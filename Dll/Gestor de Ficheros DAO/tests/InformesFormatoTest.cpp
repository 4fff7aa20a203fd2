/*
 * Checks what the record processor shows people about its layouts, and the plain line writers
 * beneath: layout reports to file and printer, summaries, grid rows, group tables and the listing
 * of a record's values. A fixture loads three small layouts from a fake table, gives each test a
 * temporary folder, and records message boxes so that failures can be checked by title and text.
 * Report files are read back from bytes, so the Windows-1252 encoding and CRLF line ends count
 * too. Most methods append to or replace a collection the caller passes in, and the tests seed it
 * with an old entry to tell which. Two module helpers, for fitting text and for section states,
 * are tested without the fixture.
 */
#include "ClsFormato.h"
#include "ColeccionesPrueba.h"
#include "ModFunction.h"
#include "RecordingPrinter.h"
#include "rtCodePage.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using prueba::coleccion;
using prueba::lista;
using prueba::textos;

namespace {

const QString GUIONES(100, u'-');
// 48 characters, eight more than the report's name column, so the cut at 40 shows.
const QString NOMBRE_LARGO = QStringLiteral("NOMBRE_DE_CAMPO_MUY_LARGO_QUE_PASA_DE_CUARENTA_X");

// A file that can't be opened gives a marker text and not empty bytes, so a missing file is never
// taken for an empty one.
QByteArray contenido(const QString& ruta)
{
    QFile fichero(ruta);
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray("<no existe>");
}

// RP: A 1-2, B 3-5, a group G of 3 rows of C and D (row length 3, from 6), E 15-21.
// SB: one field of declared length 120. VW: fields of two objects for the record view.
class InformesFormato : public ::testing::Test {
protected:
    // Loads the layouts through the fake table. In the row for G the type "3" is the number of
    // repetitions, the length "2" is how many of the following fields belong to the group, and
    // "TAB" is its name. RP therefore measures 2 + 3 + 3 * (1 + 2) + 7 = 21.
    void SetUp() override
    {
        ASSERT_TRUE(prueba::cargar(
            procesador, tabla,
            {
                {.tipoReg = "RP", .orden = 1, .nombre = "A", .tipoDato = "TXT", .longitud = "2"},
                {.tipoReg = "RP", .orden = 2, .nombre = "B", .tipoDato = "NUM", .longitud = "3", .contador = "7",
                 .valDef = "5", .objeto = "O", .propiedad = "B", .obligatorio = "S", .tipoVisor = "filler",
                 .defineReg = "S", .descripcion = "Bee"},
                {.tipoReg = "RP", .orden = 3, .nombre = "G", .tipoDato = "3", .longitud = "2", .contador = "TAB"},
                {.tipoReg = "RP", .orden = 4, .nombre = "C", .tipoDato = "TXT", .longitud = "1"},
                {.tipoReg = "RP", .orden = 5, .nombre = "D", .tipoDato = "NUM", .longitud = "2"},
                {.tipoReg = "RP", .orden = 6, .nombre = NOMBRE_LARGO, .tipoDato = "CENT3+-", .longitud = "7",
                 .valDef = "ABCDEFGHIJKL"},
                {.tipoReg = "SB", .orden = 1, .nombre = "F", .tipoDato = "TXT", .longitud = "120"},
                {.tipoReg = "VW", .orden = 1, .nombre = "X", .tipoDato = "TXT", .longitud = "2", .objeto = "P1",
                 .propiedad = "NOMBRE"},
                {.tipoReg = "VW", .orden = 2, .nombre = "Y", .tipoDato = "TXT", .longitud = "3", .objeto = "P1",
                 .propiedad = "NIF"},
                {.tipoReg = "VW", .orden = 3, .nombre = "Z", .tipoDato = "TXT", .longitud = "1", .objeto = "P2",
                 .propiedad = "K"},
                {.tipoReg = "VW", .orden = 4, .nombre = "W", .tipoDato = "TXT", .longitud = "1", .objeto = "P1",
                 .propiedad = "OTRO"},
                {.tipoReg = "VW", .orden = 5, .nombre = "N", .tipoDato = "TXT", .longitud = "1"},
            }));
        ASSERT_TRUE(carpeta.isValid());
    }

    // Writes a report and returns its lines without line ends. The last CRLF is removed before
    // splitting, as it would otherwise add an empty line at the end and put every expected count
    // out by one. An empty file gives an empty list. The checks are EXPECT because ASSERT can't be
    // used in a function that returns a value.
    QStringList informe(const QString& formato)
    {
        const QString ruta = carpeta.filePath(QStringLiteral("informe.txt"));
        EXPECT_TRUE(procesador.booFormato_A_Fichero(formato, ruta));
        QString texto = rt::fromCp1252(contenido(ruta));
        EXPECT_TRUE(texto.isEmpty() || texto.endsWith(QStringLiteral("\r\n")));
        texto.chop(2);
        return texto.isEmpty() ? QStringList() : texto.split(QStringLiteral("\r\n"));
    }

    std::shared_ptr<ClsFormato> formato(const char* nombre) const
    {
        return procesador.colFormatos()->item(QString::fromLatin1(nombre)).as<ClsFormato>();
    }

    TablaFormatosFalsa tabla;
    clsProcesadorFicheros procesador;
    QTemporaryDir carpeta;
    rt::ScopedMsgBoxRecorder cajas;
};

TEST_F(InformesFormato, LayoutReportListsEveryFieldOfEveryRowWithItsColumns)
{
    // The name is given with blanks around it and in lower case, and must still find RP.
    const QStringList lineas = informe(QStringLiteral(" rp "));
    // Three heading lines, nine entries and two closing lines. The nine are A, B, C and D three
    // times over, and the long field; the group itself has no line.
    ASSERT_EQ(lineas.size(), 3 + 9 + 2);
    EXPECT_EQ(lineas.mid(0, 3), QStringList({GUIONES, "    Formato: RP", GUIONES}));
    // The columns are running number, first and last position, length, counter, type, default and
    // name. A has no counter and no default, so both stay blank.
    EXPECT_EQ(lineas[3], QStringLiteral("    1     1     2     2       TXT            ") + QStringLiteral("A").leftJustified(40));
    EXPECT_EQ(lineas[4], QStringLiteral("    2     3     5     3     7 NUM  5         ") + QStringLiteral("B").leftJustified(40));
    // Group rows: C and D of row 1, row 2, row 3, each row 3 characters after the one before.
    const QStringList filas = lineas.mid(5, 6);
    // C and D take one and two characters, so the rows begin at 6, 9 and 12. The running number
    // goes on through the repetitions, and the first 17 characters hold just that number and the
    // two positions.
    const char* esperadas[] = {"    3     6     6", "    4     7     8", "    5     9     9",
                               "    6    10    11", "    7    12    12", "    8    13    14"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(filas[i].left(17), QString::fromLatin1(esperadas[i]));
    // Type, default and name cut to their columns.
    EXPECT_EQ(lineas[11], QStringLiteral("    9    15    21     7       CENT3ABCDEFGHIJ") + NOMBRE_LARGO.left(40));
    // 30 characters up to the type, then 5 of type, 10 of default and 40 of name.
    EXPECT_EQ(lineas[11].size(), 85);
    EXPECT_EQ(lineas.mid(12), QStringList({"", "    Formato: RP  tiene longitud de Registro 21"}));
    EXPECT_TRUE(cajas->calls().empty());

    // Every layout, one block after the other; a name not loaded gives an empty file.
    EXPECT_EQ(informe(QString()).size(), 14 + 6 + 3 + 5 + 2);
    // The helper also expects success here: an unknown name is no error for the file report.
    EXPECT_EQ(informe(QStringLiteral("NADA")), QStringList());
}

TEST_F(InformesFormato, ReportsGoToTheCurrentPrinterOneJobPerLayout)
{
    // While this object lives it stands in as the current printer and keeps the texts and finished
    // jobs. Its counts add up over the whole test, hence the growing sums below.
    printer::ScopedRecordingPrinter impresora;
    EXPECT_TRUE(procesador.booFormato_A_Impresora(QStringLiteral("RP")));
    // The same 14 lines as the file report. This list is indexed from 0, unlike the collections,
    // so [1] is the second line.
    ASSERT_EQ(impresora->texts().size(), 14u);
    EXPECT_EQ(impresora->texts()[1].text, QStringLiteral("    Formato: RP"));
    EXPECT_EQ(impresora->texts()[1].fontName, QStringLiteral("Courier New"));
    EXPECT_EQ(impresora->texts()[1].fontSize, 8);
    EXPECT_EQ(impresora->documentsEnded(), 1);

    // An empty name prints each of the three layouts as a job of its own, which differs from the
    // blank name tried next.
    EXPECT_TRUE(procesador.booFormato_A_Impresora(QString()));
    EXPECT_EQ(impresora->documentsEnded(), 1 + 3);
    // Blanks select every layout, in one job.
    EXPECT_TRUE(procesador.booFormato_A_Impresora(QStringLiteral("  ")));
    EXPECT_EQ(impresora->documentsEnded(), 1 + 3 + 1);
    // Taken before asking for a name that isn't loaded: that call succeeds, yet must print no line
    // and end no job.
    const auto impresos = impresora->texts().size();
    EXPECT_TRUE(procesador.booFormato_A_Impresora(QStringLiteral("NADA")));
    EXPECT_EQ(impresora->texts().size(), impresos);
    EXPECT_EQ(impresora->documentsEnded(), 1 + 3 + 1);
    EXPECT_TRUE(cajas->calls().empty());

    // With no layouts loaded, printing them all is still a success.
    clsProcesadorFicheros vacio;
    EXPECT_TRUE(vacio.booFormato_A_Impresora(QString()));
}

TEST_F(InformesFormato, LinePrinterEndsTheJobOnlyWhenAsked)
{
    printer::ScopedRecordingPrinter impresora;
    // With false the job stays open, so the line printed next joins it, and the single finished
    // job is counted only after the call with true.
    EXPECT_TRUE(procesador.booCOL_IMP(lista({"uno", "dos"}), false));
    EXPECT_EQ(impresora->texts().size(), 2u);
    EXPECT_EQ(impresora->texts()[1].y, 8 * 24);
    EXPECT_EQ(impresora->documentsEnded(), 0);
    EXPECT_TRUE(procesador.booGenerarImpreso(lista({"tres"}), true));
    EXPECT_EQ(impresora->texts().size(), 3u);
    EXPECT_EQ(impresora->documentsEnded(), 1);

    auto muchas = rt::Collection::create();
    // 32768 lines is one more than the largest signed 16-bit number, 32767. The request is refused
    // before anything is printed: the text count stays at 3 and there is one message, not one per
    // line.
    for (int i = 0; i < 32768; ++i)
        muchas->add(QStringLiteral("x"));
    EXPECT_FALSE(procesador.booCOL_IMP(muchas, true));
    EXPECT_EQ(impresora->texts().size(), 3u);
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("COL_IMP"));
}

TEST_F(InformesFormato, LinePrinterWithoutAPrinterReportsEachLine)
{
    // No recording printer is set up in this test. Two lines and the request to end the job give
    // three messages, so the writer does not stop at the first failure.
    EXPECT_FALSE(procesador.booCOL_IMP(lista({"uno", "dos"}), true));
    ASSERT_EQ(cajas->calls().size(), 3u);
    EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("COL_IMP"));
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
}

TEST_F(InformesFormato, TextFileWriter)
{
    const QString ruta = carpeta.filePath(QStringLiteral("pdf.txt"));
    // The flag drops only the line end after the last line; those between lines stay. The fourth
    // case fixes the encoding, one byte each for the accented letter (E9) and the euro sign (80),
    // and the last shows that no lines still give a file, of zero bytes.
    const struct {
        rt::CollectionPtr lineas;
        bool sinSalto;
        QByteArray bytes;
    } casos[] = {
        {lista({"a", "b"}), true, "a\r\nb"},
        {lista({"a", "b"}), false, "a\r\nb\r\n"},
        {lista({"a"}), true, "a"},
        {lista({"\u00e9\u20ac"}), false, "\xe9\x80\r\n"},
        {rt::Collection::create(), false, ""},
    };
    // Every case writes to the same path, so shorter contents after longer ones also prove that
    // the old file is replaced whole.
    for (const auto& caso : casos) {
        EXPECT_TRUE(procesador.booCOL_FTX(ruta, caso.lineas, caso.sinSalto));
        EXPECT_EQ(contenido(ruta), caso.bytes);
    }
    // The second entry point ends the last line when no flag is passed.
    EXPECT_TRUE(procesador.booGenerarFichero(ruta, lista({"z"})));
    EXPECT_EQ(contenido(ruta), QByteArray("z\r\n"));
    EXPECT_TRUE(cajas->calls().empty());

    // The folder does not exist and the writer does not create it: the call fails with the
    // runtime's text for a path not found.
    EXPECT_FALSE(procesador.booCOL_FTX(carpeta.filePath(QStringLiteral("falta/pdf.txt")), lista({"a"})));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, rt::errorText(rt::err::PathNotFound));
    EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("COL_FXT"));

    // Too many lines: refused, and the file as it was.
    auto muchas = rt::Collection::create();
    for (int i = 0; i < 32768; ++i)
        muchas->add(QStringLiteral("x"));
    EXPECT_FALSE(procesador.booCOL_FTX(ruta, muchas));
    EXPECT_EQ(contenido(ruta), QByteArray("z\r\n"));
    // Hidden files are listed as well, and the filter matches any name containing pdf.txt, so a
    // temporary file left behind by the refused write would show up here.
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("pdf.txt")),
              QStringList{"pdf.txt"});

    // What a writer killed in the middle left beside the file goes with the next write.
    const QString restos = carpeta.filePath(QStringLiteral(".pdf.txt.~R3st05.tmp"));
    QFile dejado(restos);
    ASSERT_TRUE(dejado.open(QIODevice::WriteOnly));
    dejado.close();
    EXPECT_TRUE(procesador.booCOL_FTX(ruta, lista({"y"})));
    EXPECT_FALSE(QFile::exists(restos));
}

TEST_F(InformesFormato, TextFileWriterOverAnEmptyFileWithALinkOrASecondName)
{
    // The new file takes the name's place: a second name of the empty file keeps it
    // empty, and a link is written where it points and stays a link.
    const QString ruta = carpeta.filePath(QStringLiteral("pdf.txt"));
    const QString otro = carpeta.filePath(QStringLiteral("otro.txt"));
    // The temporary QFile is destroyed at the end of the statement, which closes it and leaves an
    // empty file on disk.
    QFile(otro).open(QIODevice::WriteOnly);
    // A hard link gives one file two names. Writing into the existing file would change what both
    // show; putting a new file in place of the name changes one alone, which is what the two
    // checks after the write tell apart.
    ASSERT_EQ(::link(QFile::encodeName(otro).constData(), QFile::encodeName(ruta).constData()), 0);
    EXPECT_TRUE(procesador.booCOL_FTX(ruta, lista({"a"})));
    EXPECT_EQ(contenido(ruta), QByteArray("a\r\n"));
    EXPECT_EQ(contenido(otro), QByteArray());
    ASSERT_TRUE(QFile::remove(ruta));
    // This time the name is a symbolic link to the other file. Replacing the link itself would
    // leave the target empty, so the test wants the link kept and the bytes in the target.
    ASSERT_TRUE(QFile::link(otro, ruta));
    EXPECT_TRUE(procesador.booCOL_FTX(ruta, lista({"b"})));
    EXPECT_TRUE(QFileInfo(ruta).isSymLink());
    EXPECT_EQ(contenido(otro), QByteArray("b\r\n"));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(InformesFormato, SummaryAndGridLines)
{
    auto lineas = rt::Collection::create();
    formato("RP")->ObtenerResumen(lineas);
    QStringList resumen = textos(lineas);
    // Three headings and one line each for A, B and the long field; the group and its members are
    // left out.
    ASSERT_EQ(resumen.size(), 3 + 3);
    // Each line is padded to 103 characters, 4 + 99, and the type is cut to its first letter. A
    // field without a counter shows 0.
    EXPECT_EQ(resumen[3], QStringLiteral("    0  A                 T 2 0  ").leftJustified(4 + 99));
    EXPECT_EQ(resumen[4], QStringLiteral("    7  B                 N 3 7  5     Bee                             O              B                 "));
    EXPECT_EQ(resumen[4].size(), 4 + 99);
    // Emptied first, so that item 4 is SB's only field, right after the three headings.
    lineas->clear();
    formato("SB")->ObtenerResumen(lineas);
    // A length of 100 or more shows its first two digits.
    EXPECT_EQ(rt::CStr(lineas->item(4)).mid(4 + 21, 4), QStringLiteral("T 12"));

    lineas = lista({"antes"});
    // A group can't be shown in a field grid, so the result is false with a message. The fields
    // outside the group are added all the same, the one after it included, and the old entry
    // stays. Columns are separated by tabs, a missing counter shows as "-", and here nothing is
    // cut: the name keeps its 48 characters.
    EXPECT_FALSE(procesador.booGridCampos_Formato(QStringLiteral("RP"), lineas));
    EXPECT_EQ(textos(lineas), QStringList({"antes", "-\tA\tTXT\t2\t\t \t\t \t\t\t", "7\tB\tNUM\t3\t5\tS\tBee\tS\tO\tB\tFILLER",
                                           "-\t" + NOMBRE_LARGO + "\tCENT3+-\t7\tABCDEFGHIJKL\t \t\t \t\t\t"}));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, QStringLiteral("Esta intentando cargar una Tabla en un Grid Campos"));
    EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("Carga de Campos"));

    cajas->clear();
    procesador.ResumenFormatos(lineas);
    // The sum follows the fields outside groups: three in RP, one in SB and five in VW.
    EXPECT_EQ(lineas->count(), 3 + 1 + 5);
    EXPECT_FALSE(procesador.booGridCampos_Formato(QStringLiteral("NADA"), lineas));
    EXPECT_EQ(cajas->calls().back().title, QStringLiteral("Grid Campos"));
}

TEST_F(InformesFormato, GroupsTableLeavesOutLayoutsWithoutEntries)
{
    // The old entry must be gone afterwards, since just the three layouts are counted.
    auto grupos = lista({"viejo"});
    EXPECT_TRUE(procesador.booFormat_Con_Sin_Tabla(grupos));
    ASSERT_EQ(grupos->count(), 3);
    // Each layout's entry has a TAB key: it holds the group's name when there is one and is empty
    // when there is none. A layout without groups also carries its own name as a key.
    EXPECT_EQ(rt::CStr(coleccion(grupos->item("RP"))->item("TAB")), QStringLiteral("TAB"));
    EXPECT_EQ(rt::CStr(coleccion(grupos->item("SB"))->item("TAB")), QString());
    EXPECT_EQ(rt::CStr(coleccion(grupos->item("SB"))->item("SB")), QStringLiteral("SB"));

    // A layout with no fields makes the result false, quietly. The table is still filled with the
    // other three, so a false result here does not mean it is empty.
    ASSERT_TRUE(procesador.booAgregarFormato(QStringLiteral("AA")));
    EXPECT_FALSE(procesador.booFormat_Con_Sin_Tabla(grupos));
    EXPECT_EQ(grupos->count(), 3);
    EXPECT_FALSE(grupos->contains(QStringLiteral("AA")));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(InformesFormato, LayoutDataHasThirteenValuesPerFieldInReportOrder)
{
    auto datos = lista({"antes"});
    EXPECT_TRUE(procesador.ObtenerDatosFormato(QStringLiteral("RP"), datos).isEmpty());
    // The old entry stays and nine are added, one for each field and repetition, as in the report.
    // With it in first place, A is item 2 and B item 3.
    ASSERT_EQ(datos->count(), 1 + 9);
    const auto b = coleccion(datos->item(3));
    ASSERT_EQ(b->count(), 13);
    EXPECT_EQ(rt::CStr(b->item(1)), QStringLiteral("RP"));
    EXPECT_EQ(b->item(2).integerValue(), 2);
    EXPECT_EQ(b->item(3).longValue(), 3);
    EXPECT_EQ(b->item(4).longValue(), 5);
    EXPECT_EQ(b->item(5).integerValue(), 3);
    // Values 6 to 8: type, default and name. The list made by textos counts from 0, the collection
    // from 1.
    EXPECT_EQ(textos(b).mid(5, 3), QStringList({"NUM", "5", "B"}));
    EXPECT_EQ(rt::CStr(b->item(9)), QStringLiteral("Bee"));
    EXPECT_TRUE(b->item(10).booleanValue());
    EXPECT_TRUE(b->item(11).booleanValue());
    EXPECT_EQ(b->item(12).integerValue(), 3);
    EXPECT_EQ(rt::CStr(b->item(13)), QStringLiteral("FILLER"));
    // Row 3's D.
    EXPECT_EQ(coleccion(datos->item(9))->item(3).longValue(), 13);
    // D declares no default, yet its number type yields "0" and not an empty text.
    EXPECT_EQ(rt::CStr(coleccion(datos->item(9))->item(7)), QStringLiteral("0"));

    procesador.ObtenerDatosFormato(QStringLiteral("NADA"), datos);
    // An unknown layout brings a message and leaves the collection as it was.
    EXPECT_EQ(datos->count(), 10);
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("Obtener Datos Formato"));
}

TEST_F(InformesFormato, RecordViewListsObjectsAndConsumesTheirValues)
{
    auto mao = rt::Collection::create();
    // The text below does not start with a type, so the layout has to be named. The eight letters
    // split by length into ab, cde, f, g and h.
    QString nombre = QStringLiteral("VW");
    ASSERT_TRUE(procesador.booFTO_MAO(QStringLiteral("abcdefgh"), mao, nombre));
    auto lineas = lista({"viejo"});
    EXPECT_TRUE(procesador.booLstbox_Maestro_For(QStringLiteral("vw"), mao, lineas));
    // A heading is written whenever the object changes from one field to the next, in layout
    // order, so P1 appears again after P2. The field N has no object or property and is not
    // listed.
    EXPECT_EQ(textos(lineas), QStringList({GUIONES, "    Formato: VW", GUIONES, " ", "    Objeto: P1", " ",
                                           "    Propiedad  NOMBRE ab", "    Propiedad  NIF cde", " ",
                                           "    Objeto: P2", " ", "    Propiedad  K f", " ", "    Objeto: P1", " ",
                                           "    Propiedad  OTRO g"}));
    // Listing takes the values out of the container, which leaves P1 present but empty. A caller
    // who needs them again has to rebuild it.
    EXPECT_EQ(coleccion(mao->item("P1"))->count(), 0);
    EXPECT_TRUE(cajas->calls().empty());

    // An empty container: the headings, and the message once per field with object and property.
    EXPECT_TRUE(procesador.booLstbox_Maestro_For(QStringLiteral("VW"), rt::Collection::create(), lineas));
    EXPECT_EQ(lineas->count(), 3 + 3 * 3);
    ASSERT_EQ(cajas->calls().size(), 4u);
    EXPECT_EQ(cajas->calls()[0].prompt, QStringLiteral("La colección esta incompleta ,faltan datos"));
    EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("Carga de Listbox"));

    // A value missing from the container fails that field and the listing goes on.
    cajas->clear();
    // Only P2 has a value. X, Y and W fail with one message each, and unlike the empty container
    // this partial one makes the result false.
    EXPECT_FALSE(procesador.booLstbox_Maestro_For(QStringLiteral("VW"), prueba::datos({{"P2", prueba::datos({{"K", "q"}})}}),
                                                  lineas));
    EXPECT_EQ(textos(lineas).filter(QStringLiteral("Propiedad")), QStringList({"    Propiedad  K q"}));
    EXPECT_EQ(cajas->calls().size(), 3u);

    cajas->clear();
    auto intacta = lista({"viejo"});
    EXPECT_FALSE(procesador.booLstbox_Maestro_For(QStringLiteral("NADA"), mao, intacta));
    // The old lines are dropped only once the layout is found, so a wrong name leaves the list
    // untouched.
    EXPECT_EQ(textos(intacta), QStringList({"viejo"}));
    EXPECT_EQ(cajas->calls().at(0).title, QStringLiteral("Listbox_MAO"));
}

TEST(FuncionesModulo, TextAndNumberFitting)
{
    using ModFunction::strRellenarNumero;
    using ModFunction::strRellenarTexto;
    // The flag decides about text that is too long: true cuts it to the width, false returns it
    // whole, even though it then exceeds the width.
    EXPECT_EQ(strRellenarTexto(3, QStringLiteral("ab"), true), QStringLiteral("ab "));
    EXPECT_EQ(strRellenarTexto(3, QStringLiteral("abc"), true), QStringLiteral("abc"));
    EXPECT_EQ(strRellenarTexto(3, QStringLiteral("abcd"), true), QStringLiteral("abc"));
    EXPECT_EQ(strRellenarTexto(3, QStringLiteral("abcd"), false), QStringLiteral("abcd"));
    // Zero is written as blanks, not as a digit. Other numbers are set to the right, and one that
    // is too long keeps its leading digits, so 1234567 in five places reads 12345.
    EXPECT_EQ(strRellenarNumero(0, 5), QStringLiteral("     "));
    EXPECT_EQ(strRellenarNumero(-12, 5), QStringLiteral("  -12"));
    EXPECT_EQ(strRellenarNumero(1234567, 5), QStringLiteral("12345"));
}

TEST(FuncionesModulo, SectionStates)
{
    const struct {
        const char* estado;
        const char* primero;
        const char* nuevo;
        bool abre;
    } casos[] = {
        {" ", "INI", "I", true},  {" ", "DEC", " ", false}, {"I", "DEC", "D", true},  {"I", "INI", "I", false},
        {"I", "FIR", "I", false}, {"D", "INI", "I", true},  {"D", "FIR", " ", true},  {"D", "DEC", "D", false},
        {" ", "ini", " ", false}, {"D", "FIR ", "D", false},
    };
    for (const auto& caso : casos) {
        // The state is read and rewritten by the call, so each case starts from its own copy, and
        // both result and new state are checked.
        QString estado = QString::fromLatin1(caso.estado);
        EXPECT_EQ(ModFunction::booNuevaSeccion(QString::fromLatin1(caso.primero), estado), caso.abre)
            << caso.estado << caso.primero;
        EXPECT_EQ(estado, QString::fromLatin1(caso.nuevo)) << caso.estado << caso.primero;
    }
}

}  // namespace
