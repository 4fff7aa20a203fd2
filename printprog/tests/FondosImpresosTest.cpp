// The page backgrounds drawn as printed forms. Over the print definitions and the drawings
// beside the built program: every printed value falls inside a box of its own, has its
// caption over it (or, on the liquidation, its box number beside it), and nothing is drawn
// under or across the barcode's place, taken from a real print. Then the printed 110 and
// 111, in Spanish and in Basque, read back from the PDF with their concepts and box numbers.
#include "FicheroInternetPrueba.h"
#include "ImpresionPrueba.h"

#include "clsMain.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <set>

namespace {

// This is the width of a character that takes 0.6 of the font size: 8 x 0.6 = 4.8 points, and at
// 20 twips a point that makes 96.
constexpr int Caracter = 96;  // one character of the 8-point fixed-pitch font, in twips

// A rect element of a drawing. Its class attribute marks it as a casilla, a box that may hold a
// value. It counts as filled unless fill is "none", so also when the attribute is absent, as in
// SVG.
struct Recuadro {
    QRectF rect;
    bool relleno = false;
    bool casilla = false;
};
// A text element of a drawing. With no text-anchor, ancla is empty and the text starts at base;
// otherwise base is the point it is anchored to. The y of base is the baseline, not the top of the
// letters.
struct Rotulo {
    QString texto;
    QPointF base;
    QString ancla;
    bool blanco = false;  // white on a band's bar
};
struct Dibujo {
    std::vector<Recuadro> recuadros;
    std::vector<Rotulo> rotulos;
};

// A missing attribute counts as 0, which is also where SVG puts a rect without x or y. A number
// with a unit behind it would also read as 0, so the drawings must give plain numbers.
double numero(const QXmlStreamAttributes& a, const char* nombre)
{
    return a.value(QLatin1String(nombre)).toDouble();
}

// Collects the rect and text elements at any depth, in document order. Coordinates are taken as
// written, with no transform applied, so they can be compared with the print definitions only if
// the drawing places its elements directly in twips. A file that cannot be opened gives an empty
// drawing.
Dibujo LeerDibujo(const QString& ruta)
{
    Dibujo d;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return d;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        if (xml.name() == u"rect") {
            d.recuadros.push_back({QRectF(numero(a, "x"), numero(a, "y"), numero(a, "width"), numero(a, "height")),
                                   a.value("fill") != u"none", a.value("class") == u"casilla"});
        } else if (xml.name() == u"text") {
            const QPointF base(numero(a, "x"), numero(a, "y"));
            const QString ancla = a.value("text-anchor").toString();
            const bool blanco = a.value("fill") == u"#ffffff";
            // readElementText moves the reader on to the end tag, so the position, anchor and
            // colour are taken before it. It accepts plain text only: a child element inside the
            // text is an error and ends the reading there.
            d.rotulos.push_back({xml.readElementText(), base, ancla, blanco});
        }
    }
    return d;
}

// A caption label of the return form's screen.
QString LeyendaDePantalla(const dao::DatabasePtr& base, int indice, bool euskera)
{
    auto rs = base->openRecordset(QStringLiteral("SELECT DES_CAS, DES_EUS FROM DEFINICIONES_PAN WHERE PANTALLA = "
                                                 "'F_DECLARACION110' AND CONTROL = 'Lbl' AND INDICE = %1")
                                      .arg(indice));
    // Column 0 is the Spanish text and column 1 the Basque one. A label that is not in the table
    // gives an empty string.
    return rs->eof() ? QString() : rs->field(euskera ? 1 : 0).text();
}

// One printed value of a page: where its line of text falls, and its print object.
struct Valor {
    QString pagina;
    int contador = 0;
    QRectF linea;
    bool primeraLinea = true;  // of a list, the first line only carries the captions
};

// Works out from the print definitions where the values of a page fall, and from a real run where
// the barcode lands.
class FondosImpresos : public ImpresionPrueba {
protected:
    // Gives the first column of each row as text. Without rows the list is empty, and value(0) on
    // it gives an empty string, so a comparison fails instead of reading past the end.
    QStringList Columna(const QString& sql)
    {
        QStringList valores;
        for (auto rs = base->openRecordset(sql); !rs->eof(); rs->moveNext())
            valores << rs->field(0).text();
        return valores;
    }
    // Maps the counter of a print object to its box number. The tests take a number above 0 as a
    // box of the liquidation and 0 as any other object.
    std::map<int, int> Partidas()
    {
        std::map<int, int> partidas;
        for (auto rs = base->openRecordset("SELECT CONTADOR, PARTIDA FROM QT_OBJETOS"); !rs->eof(); rs->moveNext())
            partidas[int(rs->field(0).value().toLong())] = int(rs->field(1).value().toLong());
        return partidas;
    }
    // The text fields of the page, a list's detail fields once per line, and the detail
    // fields of the lists that overflow onto the page as an annex.
    std::vector<Valor> Valores(const QString& pagina)
    {
        std::vector<Valor> valores;
        // The space one line of text needs: num characters wide, at least one, from 10 twips above
        // the field's y and 185 high. A field of 10 characters at 500,1000 covers 500 to 1460
        // across and 990 to 1175 down.
        const auto linea = [](int px, int py, int num) {
            return QRectF(px, py - 10, std::max(num, 1) * Caracter, 185);
        };
        // The left join keeps the fields that belong to no list, with one line and a step of 0. A
        // detail field repeats downwards by SALTO: with py 1000 and a step of 200, its third line
        // is at 1400.
        auto rs = base->openRecordset(
            "SELECT C.PX, C.PY, C.NUM, C.CONTADORPARTIDA, C.LST_TIPO, IFNULL(L.NUM_LINEAS, 1), IFNULL(L.SALTO, 0) FROM QT_DEFIMP_CAMPOS C "
            "LEFT JOIN QT_DEFIMP_LISTAS L ON L.ID_PAGINA = C.ID_PAGINA AND L.ID_LISTA = C.LST_ID "
            "WHERE C.ID_PAGINA = '" + pagina + "' AND C.TIPO = 'TXT'");
        for (; !rs->eof(); rs->moveNext()) {
            const int px = int(rs->field(0).value().toLong()), py = int(rs->field(1).value().toLong());
            const int num = int(rs->field(2).value().toLong()), contador = int(rs->field(3).value().toLong());
            const bool detalle = rs->field(4).text() == "DETALLE";
            const int lineas = detalle ? int(rs->field(5).value().toLong()) : 1;
            for (int i = 0; i < lineas; ++i)
                valores.push_back({pagina, contador, linea(px, py + i * int(rs->field(6).value().toLong()), num), i == 0});
        }
        // A list that overflows onto this page has its detail fields defined on its own page. Two
        // subqueries find the leftmost and topmost detail positions there, and each field keeps
        // its distance from them when it is moved to the annex's origin. With an origin at x 300
        // and fields that begin at 500, a field at 1700 lands at 300 + 1700 - 500 = 1500.
        auto anexo = base->openRecordset(
            "SELECT L.ADI_PX, L.ADI_PY, L.ADI_NUM_LINEAS, L.SALTO, C.PX, C.PY, C.NUM, C.CONTADORPARTIDA, "
            "(SELECT MIN(PX) FROM QT_DEFIMP_CAMPOS D WHERE D.ID_PAGINA = L.ID_PAGINA AND D.LST_ID = L.ID_LISTA AND "
            "D.LST_TIPO = 'DETALLE'), (SELECT MIN(PY) FROM QT_DEFIMP_CAMPOS D WHERE D.ID_PAGINA = L.ID_PAGINA AND "
            "D.LST_ID = L.ID_LISTA AND D.LST_TIPO = 'DETALLE') FROM QT_DEFIMP_LISTAS L JOIN QT_DEFIMP_CAMPOS C ON "
            "C.ID_PAGINA = L.ID_PAGINA AND C.LST_ID = L.ID_LISTA AND C.LST_TIPO = 'DETALLE' "
            "WHERE L.ID_PAGINA_ADICIONAL = '" + pagina + "'");
        for (; !anexo->eof(); anexo->moveNext()) {
            // v(i) is column i of the query above, so a change in its order means renumbering
            // here: 0 to 3 are the annex's origin, lines and step, 4 to 7 the field, 8 and 9 the
            // corner the list starts from.
            const auto v = [&](int i) { return int(anexo->field(i).value().toLong()); };
            for (int i = 0; i < v(2); ++i)
                valores.push_back({pagina, v(7), linea(v(0) + v(4) - v(8), v(1) + v(5) - v(9) + i * v(3), v(6)), i == 0});
        }
        return valores;
    }
    // Where the barcode of the worked return lands on the administration copy.
    QRectF CodigoDeBarras()
    {
        // A whole run inside the test's process, with a single administration copy, so the
        // pictures looked at below come from that copy alone.
        EscribirDatos(DeclaracionEjemplo());
        EscribirParametros({"IMPRESORA=LASER", "COPIASADMINISTRACION=1", "COPIASINTERESADO=0"});
        EXPECT_EQ(Ejecutar(), clsMain::Correcto) << Codigos().join(",").toStdString();
        // The first bitmap among the printed pictures is taken as the barcode. If there is none,
        // the empty rectangle returned makes the test stop at its first assertion.
        for (const auto& imagen : Laser()->pictures())
            if (imagen.format == printer::Picture::Format::Bmp)
                return imagen.place;
        return {};
    }
};

// Edges that coincide count as inside, so a value may fill its box exactly.
bool Contiene(const QRectF& fuera, const QRectF& dentro)
{
    return fuera.left() <= dentro.left() && fuera.top() <= dentro.top() && fuera.right() >= dentro.right() &&
           fuera.bottom() >= dentro.bottom();
}

// Positions are defined once for each page, so the same values are held against both of its
// drawings, the Spanish and the Basque. The run that prints the barcode comes first, because the
// drawings are then checked against its place.
TEST_F(FondosImpresos, CadaValorTieneSuCasillaYSuRotuloYNadaPisaElCodigoDeBarras)
{
    const QRectF barras = CodigoDeBarras();
    ASSERT_FALSE(barras.isEmpty());
    // It lands where its field stands, in the drawings' own twips.
    EXPECT_EQ(QString::number(barras.left()),
              Columna("SELECT PX FROM QT_DEFIMP_CAMPOS WHERE ID_PAGINA = '110A' AND TIPO = 'BMP'").value(0));
    const auto partidas = Partidas();
    const QDir fondos(programa + "/_WMF");
    // An A4 sheet in twips: 210 mm / 25.4 x 1440 = 11906 and 297 mm / 25.4 x 1440 = 16838. The
    // rectangle that is exactly this size is let off the barcode check below, so the drawings must
    // use these same figures.
    const QRectF hoja(0, 0, 11906, 16838);
    auto rs = base->openRecordset("SELECT ID_PAGINA, FIC_CAS, FIC_EUS FROM QT_DEFIMP_PAGINAS ORDER BY ID_DOCUMENTO, ORDEN");
    int comprobadas = 0;
    for (; !rs->eof(); rs->moveNext()) {
        const QString pagina = rs->field(0).text();
        const std::vector<Valor> valores = Valores(pagina);
        // With no values the loops below would pass without having checked the page.
        ASSERT_FALSE(valores.empty()) << pagina.toStdString();
        for (const QString& fichero : {rs->field(1).text(), rs->field(2).text()}) {
            SCOPED_TRACE((pagina + " " + fichero).toStdString());
            const Dibujo d = LeerDibujo(fondos.filePath(fichero));
            ASSERT_FALSE(d.recuadros.empty());
            ++comprobadas;
            for (const Valor& v : valores) {
                // The whole line has to fit in one casilla, not just its start, so a field with
                // more characters than its box can hold fails here.
                const bool enCasilla = std::any_of(d.recuadros.begin(), d.recuadros.end(), [&](const Recuadro& r) {
                    return r.casilla && Contiene(r.rect, v.linea);
                });
                EXPECT_TRUE(enCasilla) << "counter " << v.contador << " at " << v.linea.x() << "," << v.linea.y();
                // The later lines of a list share the caption over the first, so for them only the
                // box is checked.
                if (!v.primeraLinea)
                    continue;
                // A box of the liquidation has its number at its left; any other value a
                // caption over its left end (but the copy's name).
                const auto partida = partidas.find(v.contador);
                if (partida != partidas.end() && partida->second > 0) {
                    const QString n = QStringLiteral("%1").arg(partida->second, 2, 10, QLatin1Char('0'));
                    // The number must start less than 400 twips to the left of the value, with its
                    // baseline within the value's line. For a value at 5000,1000 that is x between
                    // 4600 and 5000 and y between 990 and 1175.
                    const bool numerada = std::any_of(d.rotulos.begin(), d.rotulos.end(), [&](const Rotulo& r) {
                        return r.texto == n && r.base.x() < v.linea.left() && r.base.x() > v.linea.left() - 400 &&
                               r.base.y() > v.linea.top() && r.base.y() < v.linea.bottom();
                    });
                    EXPECT_TRUE(numerada) << "box " << n.toStdString();
                } else if (v.contador != 220) {
                    // The caption must be a text without an anchor, so that base is its left end,
                    // and must sit close above the value. For a value at 5000,1000 its start lies
                    // from 4600 to 5100 and its baseline between 870 and 990.
                    const bool rotulada = std::any_of(d.rotulos.begin(), d.rotulos.end(), [&](const Rotulo& r) {
                        return !r.texto.trimmed().isEmpty() && r.ancla.isEmpty() &&
                               r.base.x() >= v.linea.left() - 400 && r.base.x() <= v.linea.left() + 100 &&
                               r.base.y() < v.linea.top() &&
                               r.base.y() > v.linea.top() - 120;
                    });
                    EXPECT_TRUE(rotulada) << "counter " << v.contador << " has no caption";
                }
            }
            // The barcode prints on the forms: nothing drawn under or across it but the
            // white sheet (and the page's frame around it, which does not cross it).
            if (!fichero.startsWith("M11"))
                continue;
            for (const Recuadro& r : d.recuadros) {
                if (r.rect == hoja)
                    continue;
                // A filled rectangle may not touch the barcode at all, because its colour would
                // lie under the bars. An outline may surround the barcode completely; one that
                // cuts it or lies inside it counts as crossing.
                const bool cruza = r.relleno ? r.rect.intersects(barras) : r.rect.intersects(barras) && !Contiene(r.rect, barras);
                EXPECT_FALSE(cruza) << "a box at " << r.rect.x() << "," << r.rect.y() << " " << r.rect.width() << "x"
                                    << r.rect.height() << " meets the barcode";
            }
            // A text is judged by its base point alone, so a margin of 100 twips is added around
            // the barcode.
            for (const Rotulo& r : d.rotulos)
                EXPECT_FALSE(barras.adjusted(-100, -100, 100, 100).contains(r.base)) << r.texto.toStdString();
        }
    }
    // Two drawings for each of 12 pages. The count also fails if the query returns no pages, when
    // nothing above would have run; a page added to the definitions has to be counted here.
    EXPECT_EQ(comprobadas, 24);
}

// The title of the band a value stands in: the nearest band title above the value and
// not right of it.
QString Banda(const Dibujo& d, const QRectF& linea)
{
    const Rotulo* banda = nullptr;
    // The white texts are the band titles. Of those that lie above the value and start no more
    // than 100 twips to the right of it, the lowest on the page wins: with titles at y 800 and
    // 2000, a value at 2300 belongs to the second. At equal height the first in the drawing stays,
    // and with no title the result is empty.
    for (const Rotulo& r : d.rotulos)
        if (r.blanco && r.base.y() < linea.top() && r.base.x() <= linea.left() + 100 &&
            (!banda || r.base.y() > banda->base.y()))
            banda = &r;
    return banda ? banda->texto : QString();
}

TEST_F(FondosImpresos, CadaValorEstaBajoLaBandaQueLoNombraYCadaColumnaBajoSuCabecera)
{
    // Turns Partidas round, so that the expectations below can name a box by its number. Objects
    // with box 0 are left out, since that number does not identify one of them.
    std::map<int, int> contadorDePartida;
    for (const auto& [contador, partida] : Partidas())
        if (partida > 0)
            contadorDePartida[partida] = contador;
    const std::pair<QString, QString> declarante{"Declarante", "Aitortzailea"},
        liquidacion{"Liquidación", "Likidazioa"},
        complementaria{"Declaración complementaria, aplazamiento o deuda", "Aitorpen osagarria, geroratzea edo zorra"},
        firma{"Lugar y fecha de firma", "Sinadura-lekua eta -data"}, ingreso{"Ingreso", "Diru-sarrera"},
        fichero{"Fichero de presentación", "Aurkezpen-fitxategia"};
    // The keys are print counters and each pair holds the band's title in Spanish and in Basque.
    // Boxes 1 and 39 stand for the liquidation, and their counters are looked up in the database
    // instead of being written here.
    const std::map<int, std::pair<QString, QString>> formulario = {
        {1, declarante}, {13, declarante}, {16, declarante}, {contadorDePartida[1], liquidacion},
        {contadorDePartida[39], liquidacion}, {240, complementaria}, {239, complementaria}, {201, firma},
        {236, firma}, {206, ingreso}};
    // Only the two forms set liquidacion, so the column headings are looked for in them alone; the
    // other two pages are checked for their bands only.
    const struct {
        const char* pagina;
        std::map<int, std::pair<QString, QString>> bandas;
        bool liquidacion = false;
    } casos[] = {
        {"110A", formulario, true},
        {"111A", formulario, true},
        {"110HI", {{301, {"Declaración", "Aitorpena"}}, {307, {"Declaración", "Aitorpena"}}, {319, fichero},
                   {322, fichero}, {311, fichero}}},
        {"110HC", {{301, {"Declaraciones", "Aitorpenak"}}, {319, fichero}, {311, fichero}}},
    };
    const QDir fondos(programa + "/_WMF");
    for (const auto& c : casos) {
        // Columna returns one column, so the two file names travel joined by a bar and are split
        // again. For an unknown page the split gives a single empty item, and the size check below
        // stops the test.
        const QStringList ficheros =
            Columna(QStringLiteral("SELECT FIC_CAS || '|' || FIC_EUS FROM QT_DEFIMP_PAGINAS WHERE ID_PAGINA = '%1'")
                        .arg(c.pagina))
                .value(0)
                .split(u'|');
        ASSERT_EQ(ficheros.size(), 2) << c.pagina;
        for (int euskera = 0; euskera < 2; ++euskera) {
            SCOPED_TRACE(ficheros[euskera].toStdString());
            const Dibujo d = LeerDibujo(fondos.filePath(ficheros[euskera]));
            // The liquidation's column headings over their columns (the boxes of its first row).
            for (const auto& [indice, partida] : std::map<int, int>{{10, 1}, {11, 12}, {12, 23}}) {
                if (!c.liquidacion)
                    break;
                const std::vector<Valor> valores = Valores(c.pagina);
                const auto v = std::find_if(valores.begin(), valores.end(),
                                            [&](const Valor& v) { return v.contador == contadorDePartida[partida]; });
                ASSERT_NE(v, valores.end()) << partida;
                const QString cabecera = LeyendaDePantalla(base, indice, euskera);
                // The heading's base point must lie within the width of the value and less than
                // 600 twips above it. The text must equal the screen's label exactly, so a change
                // to the label in the database calls for the same change in the drawing.
                EXPECT_TRUE(std::any_of(d.rotulos.begin(), d.rotulos.end(), [&](const Rotulo& r) {
                    return r.texto == cabecera && r.base.x() > v->linea.left() && r.base.x() < v->linea.right() &&
                           r.base.y() < v->linea.top() && r.base.y() > v->linea.top() - 600;
                })) << cabecera.toStdString();
            }
            for (const auto& [contador, titulos] : c.bandas) {
                const std::vector<Valor> valores = Valores(c.pagina);
                // For a counter that is printed more than once on the page, the first position
                // found is the one checked.
                const auto v = std::find_if(valores.begin(), valores.end(),
                                            [&](const Valor& v) { return v.contador == contador; });
                ASSERT_NE(v, valores.end()) << contador;
                EXPECT_EQ(Banda(d, v->linea).toStdString(), (euskera ? titulos.second : titulos.first).toStdString())
                    << "counter " << contador;
            }
        }
    }
}

// The printed 110 and 111, in Spanish and Basque, through the real program on the virtual
// printer "PDF": each page carries the concepts and column headings of the return form's
// screen, each concept on the line of its boxes' numbers, and the captions of the declarant.
class ImpresosEnPdf : public EjecucionPrueba {
protected:
    void SetUp() override
    {
        EjecucionPrueba::SetUp();
        // Skipping inside SetUp keeps the test body from running, so on a machine without the tool
        // these tests are reported as skipped and not as failed.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    // The pages of the only PDF the run wrote, as pdftotext lays them out.
    QStringList Paginas()
    {
        const QDir carpeta(dir.filePath("pdf"));
        const QStringList pdfs = carpeta.entryList({"*.pdf"}, QDir::Files, QDir::Name);
        // No PDF or more than one gives an empty list, which the page counts in the tests then
        // reject.
        if (pdfs.size() != 1)
            return {};
        const QString pdf = carpeta.filePath(pdfs[0]);
        // When KQ_CAPTURAS names a folder, a copy of each PDF is kept there. QFile::copy does not
        // overwrite, so the running number gives each copy a name of its own.
        if (const QString capturas = qEnvironmentVariable("KQ_CAPTURAS"); !capturas.isEmpty())
            QFile::copy(pdf, QDir(capturas).filePath(QStringLiteral("impreso-%1-%2").arg(++m_intCopias).arg(pdfs[0])));
        QProcess p;
        // The -layout option keeps what stands side by side on the page in one line of text. The
        // search for a concept and its box numbers on the same line depends on it.
        p.start("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
        p.waitForFinished(60000);
        // Removed after reading, so that the next run in the same test again leaves just one PDF.
        // A test that runs the program several times must call Paginas after each run.
        QFile::remove(pdf);
        // pdftotext ends each page with a form feed, so the empty piece behind the last one is
        // dropped and the list has one item for each page that carries text.
        return QString::fromUtf8(p.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
    }
    QString Leyenda(int indice, bool euskera) { return LeyendaDePantalla(base, indice, euskera); }

private:
    // Static because GoogleTest makes a new fixture object for each test; the numbering has to go
    // on from one test to the next.
    inline static int m_intCopias = 0;
};

// The box number has two digits and must stand alone between blanks or the ends of the line. Box 1
// is looked for as 01, and 12 is found in "a 12 b" but not in 2012.
bool TieneNumero(const QString& linea, int partida)
{
    return QRegularExpression(QStringLiteral("(^|\\s)%1(\\s|$)").arg(partida, 2, 10, QLatin1Char('0')))
        .match(linea)
        .hasMatch();
}

TEST_F(ImpresosEnPdf, ElCientoDiezYElCientoOnceEnLosDosIdiomasLeenSusConceptosYCasillas)
{
    // The concept label of the screen and the boxes of its row.
    const std::vector<std::pair<int, std::vector<int>>> filas = {
        {13, {1, 12, 23}}, {14, {2, 13, 24}}, {15, {3, 14, 25}}, {16, {4, 15, 26}}, {17, {5, 16, 27}},
        {18, {6, 17, 28}}, {19, {7, 18, 29}}, {33, {50, 51, 52}}, {20, {8, 19, 30}}, {21, {9, 20, 31}},
        {22, {10, 21, 32}}, {23, {11, 22, 33}}, {28, {34, 35, 36}}, {29, {37}}, {30, {39}}};
    // Both models are printed in both languages. The declarant's captions differ from case to
    // case, while the concepts and boxes in filas are the same for all four.
    const struct {
        const char* modelo;
        const char* periodo;
        bool euskera;
        QStringList declarante;
    } casos[] = {
        {"110", "3T ", false, {"NIF", "Apellidos y nombre o razón social", "Código postal", "Municipio", "Provincia",
                               "Sección", "Epígrafe", "Ejercicio", "Periodo", "Complementaria", "Aplazamiento o deuda",
                               "Lugar y fecha de firma", "Ingreso"}},
        {"110", "3T ", true, {"IFZ", "Posta-kodea", "Udalerria", "Probintzia", "Atala", "Epigrafea", "Ekitaldia",
                              "Aldia", "Osagarria", "Geroratzea edo zorra", "Sinadura-lekua eta -data", "Diru-sarrera"}},
        {"111", "01 ", false, {"NIF", "Municipio", "Sección", "Epígrafe", "Ejercicio", "Periodo", "Complementaria",
                               "Aplazamiento o deuda"}},
        {"111", "01 ", true, {"IFZ", "Udalerria", "Atala", "Epigrafea", "Ekitaldia", "Aldia", "Osagarria",
                              "Geroratzea edo zorra"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + (c.euskera ? " E" : " C"));
        QStringList datosDeclaracion = DeclaracionEjemplo();
        // The period keeps its trailing blank because the record has fixed widths. Model 110 with
        // "3T " gives R0111020083T CNNN, the first line of the example; a shorter period would
        // move the letters behind it.
        datosDeclaracion[0] = QStringLiteral("R01%1%2%3CNNN").arg(c.modelo, "2008", c.periodo);
        EscribirDatos(datosDeclaracion);
        EscribirParametros({"IMPRESORA=PDF", "COPIASADMINISTRACION=1", "COPIASINTERESADO=1", "SOLO_UN_DOC=X",
                            QStringLiteral("IDIOMA=") + (c.euskera ? "E" : "C")});
        QString salida;
        ASSERT_EQ(EjecutarPrograma(&salida), clsMain::Correcto) << salida.toStdString();
        const QStringList paginas = Paginas();
        // One page for each of the two copies asked for, and each must carry the full set of
        // texts.
        ASSERT_EQ(paginas.size(), 2);
        for (const QString& pagina : paginas) {
            const QStringList lineas = pagina.split(u'\n');
            EXPECT_TRUE(pagina.contains(c.euskera ? QString("%1 eredua").arg(c.modelo) : QString("Modelo %1").arg(c.modelo)));
            for (int indice : {9, 10, 11, 12})
                EXPECT_TRUE(pagina.contains(Leyenda(indice, c.euskera))) << Leyenda(indice, c.euskera).toStdString();
            for (const QString& rotulo : c.declarante)
                EXPECT_TRUE(pagina.contains(rotulo)) << rotulo.toStdString();
            for (const auto& [indice, cajas] : filas) {
                const QString concepto = Leyenda(indice, c.euskera);
                // An empty concept would match the first line of the page, as any text starts with
                // the empty string.
                ASSERT_FALSE(concepto.isEmpty());
                const auto linea = std::find_if(lineas.begin(), lineas.end(),
                                                [&](const QString& l) { return l.trimmed().startsWith(concepto); });
                ASSERT_NE(linea, lineas.end()) << concepto.toStdString() << "\n" << pagina.toStdString();
                // The boxes are looked for on the very line that starts with the concept, so a
                // number printed one row too high or too low fails.
                for (int caja : cajas)
                    EXPECT_TRUE(TieneNumero(*linea, caja)) << caja << " not on " << linea->toStdString();
            }
            // Box 38 is in no row of filas, so it is accepted on any line of the page.
            EXPECT_TRUE(std::any_of(lineas.begin(), lineas.end(), [](const QString& l) { return TieneNumero(l, 38); }));
        }
    }
}

// A declarant without an address prints an empty address: its province code is not "00".
TEST_F(ImpresosEnPdf, UnDomicilioVacioNoImprimeCeros)
{
    // Both address records keep their length, so that only their content changes. R05 becomes its
    // tag and blanks; R06 ends in 00, the two characters of the province code, so its 65
    // characters become the tag, 60 blanks and 00.
    QStringList lineas = DeclaracionEjemplo();
    for (QString& linea : lineas) {
        if (linea.startsWith("R05"))
            linea = "R05" + QString(linea.size() - 3, u' ');
        else if (linea.startsWith("R06"))
            linea = "R06" + QString(linea.size() - 5, u' ') + "00";
    }
    EscribirDatos(lineas);
    EscribirParametros({"IMPRESORA=PDF", "COPIASADMINISTRACION=1", "COPIASINTERESADO=0"});
    QString salida;
    // The text behind the assertion is built only when it fails, and then lists the code and
    // description of each record in the errors file.
    ASSERT_EQ(EjecutarPrograma(&salida), clsMain::Correcto) << [&] {
        std::string s;
        for (const auto& r : LeerErrores())
            s += (r.codigo + " " + r.descripcion + "\n").toStdString();
        return s;
    }();
    const QStringList paginas = Paginas();
    ASSERT_EQ(paginas.size(), 1);
    // Only a 00 that stands alone counts; the zeros in an amount such as 0,00 follow a comma and
    // do not match.
    EXPECT_FALSE(QRegularExpression("(^|\\s)00(\\s|$)", QRegularExpression::MultilineOption).match(paginas[0]).hasMatch())
        << paginas[0].toStdString();
    EXPECT_TRUE(paginas[0].contains("GARCIA LOPEZ JUAN"));

    // With an address the code prints as ever.
    EscribirDatos(DeclaracionEjemplo());
    // The parameter file of the first run is still in place; only the data has changed.
    ASSERT_EQ(EjecutarPrograma(&salida), clsMain::Correcto) << salida.toStdString();
    const QStringList conDomicilio = Paginas();
    ASSERT_EQ(conDomicilio.size(), 1);
    // The code is looked for right behind the province name, since a 20 somewhere else on the page
    // would prove nothing.
    EXPECT_TRUE(QRegularExpression("GIPUZKOA\\s+20(\\s|$)").match(conDomicilio[0]).hasMatch()) << conDomicilio[0].toStdString();

    // The filing file is no print: its province element keeps the code as the data holds it.
    const QString internet = dir.filePath("sindomicilio.110");
    EscribirDatos(lineas);
    // The file is written afresh from the defaults, so the copy settings of the runs before no
    // longer apply.
    EscribirParametros({"IMPRESORA=PDF", "FICHEROINTERNET=" + internet});
    ASSERT_EQ(EjecutarPrograma(&salida), clsMain::Correcto) << salida.toStdString();
    // The pages themselves are not needed here; the call keeps a copy of the PDF when captures are
    // asked for, and removes it.
    Paginas();
    const auto fichero = LeerFicheroInternet(internet, dir.filePath("fuera"));
    ASSERT_TRUE(fichero.leido);
    EXPECT_TRUE(fichero.xml.contains("<PROVINCIA>00</PROVINCIA>")) << fichero.xml.mid(fichero.xml.indexOf("<PROVINCIA"), 40).toStdString();
}

}  // namespace
