/*
 * Checks the 100-character control record from both sides, first building it with
 * strRegistroControl and then taking it off and verifying it with booExtraerRC. The extraction
 * cases reuse records made by the class itself and alter one part at a time, so that each error
 * code can be traced to one cause. The message boxes are compared too, since they are how a failed
 * build shows its reason.
 */
#include "EntornoPrueba.h"
#include "clsPDF.h"

namespace {

class RegistroControlTest : public EntornoPrueba {
protected:
    // A numeric field of the record: nine characters, filled with zeros on the left, so 23 becomes
    // "000000023".
    static QString campo(int n) { return QString::number(n).rightJustified(9, u'0'); }
    clsPDF pdf;
};

TEST_F(RegistroControlTest, EmptyFileGivesTheA0Record)
{
    escribir(ruta("vacio"), {});
    // The lengths add up to 100: 11 for the mark and kind, 9 for the size, 77 blanks and the
    // closing "ZRA".
    EXPECT_EQ(pdf.strRegistroControl("A0", ruta("vacio")), "ZRANORVELA0000000000" + QString(77, u' ') + "ZRA");
}

TEST_F(RegistroControlTest, A1CountsVowelsDigitsAndBlanksOutsideLineEnds)
{
    // The first case, "abc 12" with CR LF, gives size 8, one vowel, two digits and one blank: line
    // ends count in the size but not as blanks. The letter y is no vowel, accented Latin-1 letters
    // are not counted, and a CR alone also ends a line. Four fields of 9 behind the 11 leading
    // characters leave 50 blanks before "ZRA".
    struct Caso {
        const char* nombre;
        QByteArray datos;
        int vocales, digitos, blancos;
    } casos[] = {
        {"one line", "abc 12\r\n", 1, 2, 1},
        {"all vowels", "AEIOUaeiou yY\r\nbcd", 10, 0, 1},
        {"accents count nowhere", "\xe1\xe9\xed\xf3\xfa\xc1 \r\n", 0, 0, 1},
        {"lines by CR alone", "a 1\ra 2\r\n\r\n", 2, 2, 2},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        escribir(ruta("f"), caso.datos);
        const QString rc = pdf.strRegistroControl("A1", ruta("f"));
        EXPECT_EQ(rc, "ZRANORVELA1" + campo(caso.datos.size()) + campo(caso.vocales) + campo(caso.digitos) +
                          campo(caso.blancos) + QString(50, u' ') + "ZRA");
    }
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(RegistroControlTest, UnknownKindShowsBothBoxes)
{
    escribir(ruta("f"), "abc\r\n");
    // The kind is compared with regard to case, so "a1" is refused just like "A2" or an empty
    // kind.
    for (const char* tipo : {"a1", "A2", ""}) {
        SCOPED_TRACE(tipo);
        cajas->clear();
        EXPECT_EQ(pdf.strRegistroControl(tipo, ruta("f")), "");
        EXPECT_EQ(cajas->prompts(),
                  QStringList({"Error de longitud en el área de datos al generar el registro de control.",
                               "No se pudo generar el registro de control del PDF"}));
    }
}

TEST_F(RegistroControlTest, MissingFileShowsItsBox)
{
    EXPECT_EQ(pdf.strRegistroControl("A1", ruta("falta")), "");
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, "No se encuentra el archivo '" + ruta("falta") + "'.");
    EXPECT_EQ(cajas->calls()[0].title, "strRegistroControl");
}

TEST_F(RegistroControlTest, ExtractCodes)
{
    const QByteArray datos = "PDF110 2008 12345678Z\r\n";
    escribir(ruta("datos"), datos);
    const QByteArray a1 = pdf.strRegistroControl("A1", ruta("datos")).toLatin1();
    const QByteArray a0 = pdf.strRegistroControl("A0", ruta("datos")).toLatin1();
    ASSERT_EQ(a1.size(), 100);
    // Positions are counted from 1: the kind is at 10 and the size at 12. The record is taken by
    // value, so a1 itself stays intact, and the new text replaces as many characters as it has,
    // which keeps the length at 100.
    auto cambiar = [](QByteArray rc, int posicion, const QByteArray& texto) {
        return rc.replace(posicion - 1, texto.size(), texto);
    };
    QByteArray otroDigito = datos;
    // The length stays at 23, so the size check passes, but the digits fall from 15 to 14 and the
    // recount gives "V".
    otroDigito[8] = 'X';  // "2008" -> "2X08"
    struct Caso {
        const char* nombre;
        QByteArray fichero;
        bool resultado;
        const char* codigo;
        // A file that carries no record is not an error: it comes back whole, whether shorter than
        // 100 bytes, exactly 100 or longer. A letter in the size gives the format code "F", while
        // a valid number that does not match gives "L".
        QByteArray datos;  // what comes back on success
    } casos[] = {
        {"A1 record", a1 + datos, true, "", datos},
        {"A0 record", a0 + datos, true, "", datos},
        {"no record", datos.repeated(5), true, "", datos.repeated(5)},
        {"99 bytes", QByteArray(99, 'z'), true, "", QByteArray(99, 'z')},
        {"exactly 100 bytes of text", QByteArray(100, 'z'), true, "", QByteArray(100, 'z')},
        {"empty", {}, true, "", {}},
        {"unknown kind", cambiar(a1, 10, "B7") + datos, false, "F", {}},
        {"kind in lower case", cambiar(a1, 10, "a1") + datos, false, "F", {}},
        {"letter in size", cambiar(a1, 15, "X") + datos, false, "F", {}},
        {"size one more", cambiar(a1, 12, campo(datos.size() + 1).toLatin1()) + datos, false, "L", {}},
        {"recount differs", a1 + otroDigito, false, "V", {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        cajas->clear();
        escribir(ruta("con"), caso.fichero);
        QString sin = QStringLiteral("x"), codigo = QStringLiteral("x");
        EXPECT_EQ(pdf.booExtraerRC(ruta("con"), sin, codigo), caso.resultado);
        EXPECT_EQ(codigo, caso.codigo);
        // The name of the new file is handed out even when the check fails, so the caller has to
        // delete it in both cases, as the loop does at its end.
        EXPECT_TRUE(sin.contains("/LPD")) << sin.toStdString();
        if (caso.resultado) {
            EXPECT_EQ(leer(sin), caso.datos);
        }
        EXPECT_EQ(leer(ruta("con")), caso.fichero);
        QFile::remove(sin);
    }
}

TEST_F(RegistroControlTest, ExtractFromAMissingFile)
{
    // Here no working file is handed out: the name must come back empty, not keep its "x".
    QString sin = QStringLiteral("x"), codigo;
    EXPECT_FALSE(pdf.booExtraerRC(ruta("falta"), sin, codigo));
    EXPECT_EQ(codigo, "-");
    EXPECT_EQ(sin, "");
    EXPECT_EQ(cajas->prompts(), QStringList{"No se encontró el fichero para extraer el RC: '" + ruta("falta") + "'."});
}

}  // namespace
