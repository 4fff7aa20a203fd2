// Times a print job of 100 returns of 100 declarants on the virtual printer "PDF", as a user
// runs it: the program started on a copy of the build's program folder, the print command
// of the main window, the filing manager's selection screen with every row selected and
// its print button, the print options answered by script. The job is set beside what it
// cannot do without:
//   1. the job, from the rows the manager hands the filing bridge to the stamped returns,
//      and within it the run of the print program it started;
//   2. the print program KQM11007 alone, as a process, on a copy of the job's data and
//      parameter files;
//   3. the print program's run in this process on a printer that only records the pages
//      (the print program without the drawing);
//   4. the "PDF" printer alone drawing those recorded pages, call for call, into PDF files.
//   5. the Internet job of the same returns, the print program alone as a process: the
//      filing file of the batch and its Internet sheet;
//   6. the XML of that filing file alone, written with QXmlStreamWriter, digested with MD5
//      and zipped.
// Rows 2, 4, 5 and 6 run in rounds, in turn, so that each program and its denominator
// meet the same load; the table gives the medians and ranges and the ratios 2 / 4 and
// 5 / 6, each taken within a round.
// Usage: RALVO_2007_bench_impresion [returns] [rounds]. Not a test: it prints the table and
// exits 0 (1 when a run did not go through). KQ_BENCH_CONSERVAR keeps the staged folders.
#include "DisenoTwips.h"
#include "IGestorProgreso.h"
#include "IPresentacion.h"
#include "InstalledPrinters.h"
#include "Mdi.h"
#include "Principal.h"
#include "PuentePresentacionDeclaracion.h"
#include "QtPrinter.h"
#include "QtPrinterDirectory.h"
#include "RALVO_MAIN.h"
#include "SpecialFolders.h"
#include "ZRG_FINI.h"
#include "clsDeclaracion.h"
#include "clsDeclarante.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsgestorObjetos.h"
#include "daoDatabase.h"
#include "daoRecordset.h"
#include "rtCodePage.h"
#include "rtCurrency.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>
#include <zip.h>

namespace {

// ---------------------------------------------------------------- the program folder

struct Carpetas {
    QTemporaryDir raiz;
    QString prog, datos, pdfTrabajo, pdfPrograma, pdfImpresora, reloj;

    bool preparar()
    {
        prog = raiz.filePath("prog");
        datos = raiz.filePath("datos");
        pdfTrabajo = raiz.filePath("pdf-trabajo");
        pdfPrograma = raiz.filePath("pdf-programa");
        pdfImpresora = raiz.filePath("pdf-impresora");
        for (const QString& c : {prog + "/TARMEX/_WMF", datos, pdfTrabajo, pdfPrograma, pdfImpresora})
            QDir().mkpath(c);
        bool bien = true;
        for (const char* bd : {"RALVOR07.MDB", "RALVOW07.MDB", "RALVON07.MDB"}) {
            bien &= QFile::copy(QStringLiteral(KQ_CARPETA_PROGRAMA "/") + bd, prog + "/" + bd);
            bien &= QFile::copy(QStringLiteral(KQ_CARPETA_PROGRAMA "/") + bd, datos + "/" + bd);
        }
        bien &= QFile::copy(QStringLiteral(KQ_QBK), prog + "/QBK");
        const QString tarmex = QStringLiteral(KQ_CARPETA_PROGRAMA "/TARMEX");
        // The job starts TARMEX/KQM11007: a wrapper that notes when the print program
        // itself starts and ends, around the program beside it.
        bien &= QFile::copy(tarmex + "/KQM11007", prog + "/TARMEX/KQM11007.bin");
        reloj = raiz.filePath("reloj.txt");
        QFile envoltorio(prog + "/TARMEX/KQM11007");
        bien &= envoltorio.open(QIODevice::WriteOnly);
        envoltorio.write("#!/bin/sh\ndate +%s%N >> \"$KQ_BENCH_RELOJ\"\n\"$0.bin\" \"$@\"\nestado=$?\n"
                         "date +%s%N >> \"$KQ_BENCH_RELOJ\"\nexit $estado\n");
        envoltorio.close();
        envoltorio.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const QString& fondo : QDir(tarmex + "/_WMF").entryList(QDir::Files))
            bien &= QFile::copy(tarmex + "/_WMF/" + fondo, prog + "/TARMEX/_WMF/" + fondo);
        qputenv(win::ProgramDirVariable, QFile::encodeName(prog));
        qputenv(win::UserDataDirVariable, QFile::encodeName(datos));
        qputenv(win::WindowsDirVariable, QFile::encodeName(raiz.path()));
        qputenv(win::SystemDirVariable, QFile::encodeName(raiz.path()));
        qputenv("KQ_PDF_DIR", QFile::encodeName(pdfTrabajo));
        qputenv("KQ_BENCH_RELOJ", QFile::encodeName(reloj));
        ZRG_FINI::EscribirIni(prog + "/RALVO_2007.INI", "Instalacion", "PrimeraVez", "N");
        ZRG_FINI::EscribirIni(prog + "/RALVO_2007.INI", "Instalacion", "TipoInstalacion", "LOCAL");
        return bien;
    }
};

int pdfs(const QString& carpeta)
{
    return QDir(carpeta).entryList({"*.pdf"}, QDir::Files).size();
}

// ---------------------------------------------------------------- the returns

// A NIF of a natural person: eight digits and their check letter.
QString nif(int numero)
{
    static const char LETRAS[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    return QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0')) + QLatin1Char(LETRAS[numero % 23]);
}

bool poner(const char* objeto, const rt::CollectionPtr& registro, const char* propiedad, const rt::Variant& valor)
{
    return RALVO_MAIN::gobjGestorObjetos->AsignarValor(objeto, propiedad, valor, registro);
}

// One declarant with bank data and its form-110 return of the third quarter of 2008, its
// boxes in agreement, through the program's own record classes.
bool alta(int i)
{
    auto declarante = rt::Collection::create();
    clsDeclarante objDeclarante;
    bool bien = objDeclarante.booNuevo(declarante);
    const std::pair<const char*, rt::Variant> valores[] = {
        {"NIF", nif(10000000 + i * 7919)}, {"NOMBRE", QStringLiteral("DECLARANTE %1 BENCH").arg(i, 3, 10, QLatin1Char('0'))},
        {"SIGLAS", "CL"}, {"CALLE", "NAGUSIA"}, {"PORTAL", "12"}, {"CP", "20001"}, {"MUNICIPIO", "DONOSTIA"},
        {"PROVINCIA", "GIPUZKOA"}, {"PRO_COD", std::int32_t(20)}, {"TELEFONO", "943000000"}, {"ACT_CLA", "1"},
        {"ACT_EPI", "6471"}, {"ENTIDAD", "21"}, {"SUCURSAL", "5"}, {"DC", "58"}, {"CUENTA", "1234567"}};
    for (const auto& [propiedad, valor] : valores)
        bien &= poner("DECLARANTE", declarante, propiedad, valor);
    auto trabajo = rt::Collection::create();
    trabajo->add(declarante, "DECLARANTE");
    bien &= objDeclarante.booMEM_BAS(trabajo, true, "C", false);

    clsDeclaracion objDeclaracion;
    auto declaracion = rt::Collection::create();
    bien &= objDeclaracion.booNueva(declaracion);
    const rt::Currency base = rt::Currency::fromLong(1000 + i), retencion = rt::Currency::fromLong(150 + i);
    const std::pair<const char*, rt::Variant> partidas[] = {
        {"EJERCICIO", std::int32_t(2008)}, {"PERIODO", "3T"},      {"MODELO", "110"},
        {"PARTIDA01", std::int32_t(3)},    {"PARTIDA12", base},    {"PARTIDA23", retencion},
        {"PARTIDA34", std::int32_t(3)},    {"PARTIDA35", base},    {"PARTIDA36", retencion},
        {"PARTIDA39", retencion}};
    for (const auto& [propiedad, valor] : partidas)
        bien &= poner("DEC110", declaracion, propiedad, valor);
    trabajo->add(declaracion, "DEC110");
    bien &= objDeclaracion.booMEM_BAS(trabajo, true, "C");
    return bien;
}

int contar(const QString& sql)
{
    auto rs = RALVO_MAIN::gobjBDEscritura->Dtb()->openRecordset(sql);
    return rs->eof() ? 0 : rs->field(0).text().toInt();
}

// ---------------------------------------------------------------- row 1: the job

// The program's filing bridge with a stopwatch on the job.
class PuenteCronometrado : public IPresentacion {
public:
    explicit PuenteCronometrado(std::shared_ptr<IPresentacion> p_Puente) : m_Puente(std::move(p_Puente)) {}

    bool booValidarSeleccion(const rt::CollectionPtr& p_colFilas, const QString& p_strTipo,
                             const rt::CollectionPtr& p_colErrores, bool p_booPantalla) override
    {
        return m_Puente->booValidarSeleccion(p_colFilas, p_strTipo, p_colErrores, p_booPantalla);
    }
    bool booRealizarPresentacion(const rt::CollectionPtr& p_colFilas, const QString& p_strTipo, bool& p_booRefrescar,
                                 const std::shared_ptr<clsGesPresentacion>& p_objGes) override
    {
        s_filas = p_colFilas->count();
        QElapsedTimer t;
        t.start();
        s_bien = m_Puente->booRealizarPresentacion(p_colFilas, p_strTipo, p_booRefrescar, p_objGes);
        s_segundos = t.nsecsElapsed() / 1e9;
        return s_bien;
    }
    bool booModificarFormaPago(const std::shared_ptr<clsGesPresentacion>& p_objGes,
                               const rt::CollectionPtr& p_colFila) override
    {
        return m_Puente->booModificarFormaPago(p_objGes, p_colFila);
    }

    static inline int s_filas = 0;
    static inline bool s_bien = false;
    static inline double s_segundos = 0;

private:
    std::shared_ptr<IPresentacion> m_Puente;
};

// Answers the windows as a user would: the welcome screen; on the selection screen every
// row and the print button, then Exit; in the print options the place, the date and "PDF".
// Any other dialog is a failed run: it is named and closed.
class Guion {
public:
    Guion()
    {
        QObject::connect(&m_reloj, &QTimer::timeout, [this] { Mirar(); });
        m_reloj.start(5);
    }
    QStringList inesperados;
    bool booBienvenida = false;

private:
    void Mirar()
    {
        if (QWidget* dialogo = QApplication::activeModalWidget()) {
            if (m_vistos.contains(dialogo))
                return;
            m_vistos << dialogo;
            QTimer::singleShot(0, dialogo, [this, dialogo] { Contestar(dialogo); });
            return;
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_SELECCION") && w->isVisible() && !m_vistos.contains(w)) {
                m_vistos << w;
                QTimer::singleShot(0, w, [w] {
                    DisenoTwips::buscar<QPushButton>(w, "cmdSelAll")->click();
                    DisenoTwips::buscar<QPushButton>(w, "cmd", 1)->click();  // returns once the job is over
                    w->close();
                });
            }
    }
    void Contestar(QWidget* dialogo)
    {
        if (dialogo->objectName() == QLatin1String("F_ESCUDO")) {
            booBienvenida = true;
            qobject_cast<QDialog*>(dialogo)->accept();
        } else if (dialogo->objectName() == QLatin1String("F_IMPRESORA")) {
            DisenoTwips::buscar<QLineEdit>(dialogo, "txt", 0)->setText("DONOSTIA");
            DisenoTwips::buscar<QLineEdit>(dialogo, "txt", 3)->setText("05/10/2008");
            auto* impresoras = DisenoTwips::buscar<QComboBox>(dialogo, "cboImpresoras");
            impresoras->setCurrentIndex(impresoras->findText(printer::PdfPrinterName));
            DisenoTwips::buscar<QPushButton>(dialogo, "Cmd", 0)->click();
        } else {
            inesperados << dialogo->objectName();
            dialogo->close();
        }
    }

    QTimer m_reloj;
    QList<QWidget*> m_vistos;
};

// ---------------------------------------------------------------- rows 3 and 4: the pages

// A printer that draws nothing: it keeps every drawing call with the settings it was made
// in, to be drawn again on another printer, and measures texts and pages as "PDF" does.
class GrabadoraPaginas : public printer::Printer {
public:
    QString deviceName() const override { return printer::PdfPrinterName; }

    // Draws the recorded documents on the printer, call for call.
    void dibujar(printer::Printer& p_Impresora) const
    {
        for (const Llamada& l : m_llamadas) {
            if (p_Impresora.orientation() != l.orientacion)
                p_Impresora.setOrientation(l.orientacion);
            if (p_Impresora.copies() != l.copias)
                p_Impresora.setCopies(l.copias);
            p_Impresora.setForeColor(l.color);
            switch (l.tipo) {
            case Tipo::Texto:
                p_Impresora.setFontName(l.fuente.name);
                p_Impresora.setFontSize(l.fuente.size);
                p_Impresora.setFontBold(l.fuente.bold);
                p_Impresora.setFontItalic(l.fuente.italic);
                p_Impresora.setFontTransparent(l.transparente);
                p_Impresora.setCurrentX(l.lugar.x());
                p_Impresora.setCurrentY(l.lugar.y());
                p_Impresora.print(l.texto);
                break;
            case Tipo::Linea:
                p_Impresora.line(l.lugar.left(), l.lugar.top(), l.lugar.right(), l.lugar.bottom());
                break;
            case Tipo::Caja:
                p_Impresora.box(l.lugar.left(), l.lugar.top(), l.lugar.right(), l.lugar.bottom(), l.relleno);
                break;
            case Tipo::Imagen:
                p_Impresora.paintPicture(*l.imagen, l.lugar.x(), l.lugar.y(), l.lugar.width(), l.lugar.height(), l.op);
                break;
            case Tipo::Pagina:
                p_Impresora.newPage();
                break;
            case Tipo::Fin:
                p_Impresora.endDoc();
                break;
            }
        }
    }
    // The pages with something drawn on them.
    int paginas() const
    {
        int intPaginas = 0;
        bool booAbierta = false;
        for (const Llamada& l : m_llamadas) {
            if (l.tipo == Tipo::Pagina || l.tipo == Tipo::Fin) {
                booAbierta = false;
            } else if (!booAbierta) {
                booAbierta = true;
                ++intPaginas;
            }
        }
        return intPaginas;
    }
    int documentos() const { return m_documentos; }

protected:
    QSizeF pageSize() const override
    {
        m_medida.setOrientation(orientation());
        return {m_medida.scaleWidth(), m_medida.scaleHeight()};
    }
    QString resolveFontName(const QString& name) const override { return printer::resolvedFontName(name); }
    QSizeF measureLine(const QString& line) const override
    {
        m_medida.setFontName(font().name);
        m_medida.setFontSize(font().size);
        m_medida.setFontBold(font().bold);
        m_medida.setFontItalic(font().italic);
        return {m_medida.textWidth(line), m_medida.textHeight(line)};
    }
    void drawText(QPointF at, const QString& text) override
    {
        Llamada& l = nueva(Tipo::Texto);
        l.lugar = QRectF(at, QSizeF());
        l.texto = text;
        l.fuente = font();
        l.transparente = fontTransparent();
    }
    void drawLine(QPointF from, QPointF to) override { nueva(Tipo::Linea).lugar = QRectF(from, to); }
    void drawBox(QRectF box, bool filled) override
    {
        Llamada& l = nueva(Tipo::Caja);
        l.lugar = box;
        l.relleno = filled;
    }
    void drawPicture(const printer::Picture& picture, QRectF place, printer::RasterOp op) override
    {
        Llamada& l = nueva(Tipo::Imagen);
        l.imagen = picture;
        l.lugar = place;
        l.op = op;
    }
    void startNewPage() override { nueva(Tipo::Pagina); }
    void finishDocument() override
    {
        nueva(Tipo::Fin);
        ++m_documentos;
    }

private:
    enum class Tipo { Texto, Linea, Caja, Imagen, Pagina, Fin };
    struct Llamada {
        Tipo tipo = Tipo::Texto;
        int orientacion = printer::Portrait;
        int copias = 1;
        printer::Color color = printer::Black;
        QRectF lugar;
        QString texto;
        printer::Font fuente;
        bool transparente = true;
        bool relleno = false;
        std::optional<printer::Picture> imagen;
        printer::RasterOp op = printer::RasterOp::Copy;
    };
    Llamada& nueva(Tipo p_Tipo)
    {
        Llamada& l = m_llamadas.emplace_back();
        l.tipo = p_Tipo;
        l.orientacion = orientation();
        l.copias = copies();
        l.color = foreColor();
        return l;
    }

    mutable printer::QtPrinter m_medida{printer::PdfPrinterName};
    std::vector<Llamada> m_llamadas;
    int m_documentos = 0;
};

// "PDF" as the only installed printer, each one opened a recording.
class DirectorioGrabado : public printer::PrinterDirectory {
public:
    QStringList names() const override { return {printer::PdfPrinterName}; }
    QString defaultName() const override { return printer::PdfPrinterName; }
    std::shared_ptr<printer::Printer> open(const QString&) const override
    {
        grabadoras.push_back(std::make_shared<GrabadoraPaginas>());
        return grabadoras.back();
    }
    mutable std::vector<std::shared_ptr<GrabadoraPaginas>> grabadoras;
};

// The print program's progress, shown nowhere.
class SinProgreso : public IGestorProgreso {
public:
    void setStrIdioma(const QString&) override {}
    void setStrTituloProceso(const QString&) override {}
    void setStrIconoAplicacion(const QString&) override {}
    void setStrMensajeCancelacion(const QString&) override {}
    void setCurProgreso(rt::Currency p_curValor) override { m_curProgreso = p_curValor; }
    rt::Currency curProgreso() const override { return m_curProgreso; }
    void Mostrar() override {}
    void setStrProcesoEnCurso(const QString&) override {}
    void setStrProcesoGeneral(const QString&) override {}
    bool booCancelado() const override { return false; }
    void ProcesarEventos() override {}

private:
    rt::Currency m_curProgreso;
};

// ---------------------------------------------------------------- the job's files again

// A copy of the job's parameter file (kept beside the program) that names copies of its
// data and marks files and an errors file of its own.
QString copiaParametros(const Carpetas& c, const QString& p_strNombre)
{
    const QString parametros = c.raiz.filePath(p_strNombre + ".ini");
    const QString datos = c.raiz.filePath(p_strNombre + "-datos.txt");
    const QString marcas = c.raiz.filePath(p_strNombre + "-marcas.txt");
    QFile::copy(c.prog + "/ZRAPAR.TXT", parametros);
    QFile::copy(c.prog + "/ZRADAT.TXT", datos);
    QFile::copy(c.prog + "/ZRAMAR.TXT", marcas);
    ZRG_FINI::EscribirIni(parametros, "Parametros", "FICHERODATOS", datos);
    ZRG_FINI::EscribirIni(parametros, "Parametros", "FICHEROERRORES", c.raiz.filePath(p_strNombre + "-errores.txt"));
    ZRG_FINI::EscribirIni(parametros, "ZRA", "FicheroMarcasImportacion", marcas);
    return parametros;
}

// The last code of the errors file: "209" when the run went through.
QString ultimoCodigo(const QString& p_strErrores)
{
    QFile f(p_strErrores);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<no errors file>");
    const QList<QByteArray> lineas = f.readAll().trimmed().split('\n');
    return QString::fromLatin1(lineas.back()).contains("209") ? QStringLiteral("209") : QString::fromLatin1(lineas.back());
}

// The seconds between the two instants the wrapper noted; 0 when it did not note both.
double segundosEnvoltorio(const QString& p_strReloj)
{
    QFile f(p_strReloj);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> instantes = f.readAll().trimmed().split('\n');
    return instantes.size() == 2 ? (instantes[1].toLongLong() - instantes[0].toLongLong()) / 1e9 : 0;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// One row: the median of the rounds, per return, and the range when there were several.
void fila(const char* paso, int declaraciones, const std::vector<double>& segundos)
{
    const double m = mediana(segundos);
    const auto [menor, mayor] = std::minmax_element(segundos.begin(), segundos.end());
    const QByteArray rango = segundos.size() > 1 ? QStringLiteral("%1 - %2").arg(*menor, 0, 'f', 2).arg(*mayor, 0, 'f', 2).toLatin1()
                                                 : QByteArray();
    std::printf("| %-62s | %7d | %8.2f | %10.1f ms | %15s |\n", paso, declaraciones, m, m * 1000 / declaraciones,
                rango.constData());
}

// The ratios of the rounds, each program against the denominator of its own round: the
// median and the range.
QString cocientes(const std::vector<double>& programa, const std::vector<double>& denominador)
{
    std::vector<double> r;
    for (std::size_t i = 0; i < programa.size(); ++i)
        r.push_back(programa[i] / denominador[i]);
    const auto [menor, mayor] = std::minmax_element(r.begin(), r.end());
    return QStringLiteral("%1 (rounds %2 - %3)").arg(mediana(r), 0, 'f', 2).arg(*menor, 0, 'f', 2).arg(*mayor, 0, 'f', 2);
}

// The print program as a process on a parameter file, its PDF files into the folder; the
// seconds it took, or nothing after the failure's note.
std::optional<double> ejecutarPrograma(const Carpetas& c, const QString& p_strParametros, const QString& p_strPdf,
                                       const QString& p_strErrores)
{
    QDir().mkpath(p_strPdf);
    QProcess proceso;
    auto entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("KQ_PDF_DIR", p_strPdf);
    entorno.remove(win::ProgramDirVariable);
    proceso.setProcessEnvironment(entorno);
    QElapsedTimer t;
    t.start();
    proceso.start(c.prog + "/TARMEX/KQM11007.bin", {p_strParametros});
    const bool terminado = proceso.waitForFinished(-1);
    const double segundos = t.nsecsElapsed() / 1e9;
    const QString codigo = ultimoCodigo(p_strErrores);
    // Its boxes go to standard error, among the toolkit's notes.
    QStringList cajasPrograma;
    for (const QString& linea : QString::fromLocal8Bit(proceso.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts))
        if (!linea.startsWith(u"QStandardPaths:") && !linea.startsWith(u"This plugin"))
            cajasPrograma << linea;
    if (!terminado || proceso.exitCode() != 0 || codigo != u"209" || !cajasPrograma.isEmpty()) {
        std::fprintf(stderr, "the print program failed on %s (%d, %s): %s\n", qPrintable(p_strParametros),
                     proceso.exitCode(), qPrintable(codigo), qPrintable(cajasPrograma.join(u'\n')));
        return std::nullopt;
    }
    return segundos;
}

// The XML of a filing file as the tokens a writer makes it from: the file is read first,
// untimed, and then written again with QXmlStreamWriter, digested with MD5 and zipped
// into one member, as a program would that had the values in hand. The seconds of the
// writing, digest and zip, or nothing after the failure's note.
std::optional<double> xmlSolo(const QString& p_strXml, const QString& p_strZip)
{
    QFile origen(p_strXml);
    if (!origen.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no %s\n", qPrintable(p_strXml));
        return std::nullopt;
    }
    struct Marca {
        QXmlStreamReader::TokenType tipo;
        QString nombre;
        QXmlStreamAttributes atributos;
    };
    std::vector<Marca> marcas;
    QXmlStreamReader lector(rt::fromCp1252(origen.readAll()));
    while (!lector.atEnd()) {
        switch (lector.readNext()) {
        case QXmlStreamReader::StartElement:
            marcas.push_back({lector.tokenType(), lector.name().toString(), lector.attributes()});
            break;
        case QXmlStreamReader::EndElement:
            marcas.push_back({lector.tokenType(), {}, {}});
            break;
        case QXmlStreamReader::Characters:
            if (!lector.isWhitespace())
                marcas.push_back({lector.tokenType(), lector.text().toString(), {}});
            break;
        default:
            break;
        }
    }
    if (lector.hasError()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(p_strXml), qPrintable(lector.errorString()));
        return std::nullopt;
    }
    QElapsedTimer t;
    t.start();
    QByteArray cuerpo;
    QXmlStreamWriter escritor(&cuerpo);
    escritor.setAutoFormatting(true);
    for (const Marca& m : marcas) {
        if (m.tipo == QXmlStreamReader::StartElement) {
            escritor.writeStartElement(m.nombre);
            escritor.writeAttributes(m.atributos);
        } else if (m.tipo == QXmlStreamReader::EndElement) {
            escritor.writeEndElement();
        } else {
            escritor.writeCharacters(m.nombre);
        }
    }
    const QByteArray resumen = QCryptographicHash::hash(cuerpo, QCryptographicHash::Md5).toHex().toUpper();
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(p_strZip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    zip_source_t* fuente = zip ? zip_source_buffer(zip, cuerpo.constData(), zip_uint64_t(cuerpo.size()), 0) : nullptr;
    const bool bien = fuente && zip_file_add(zip, "SOLO.XML", fuente, 0) >= 0 && zip_close(zip) == 0;
    const double segundos = t.nsecsElapsed() / 1e9;
    if (!bien || resumen.size() != 32) {
        std::fprintf(stderr, "the XML alone could not be zipped into %s\n", qPrintable(p_strZip));
        return std::nullopt;
    }
    return segundos;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("RALVO_2007"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    rt::setApplicationTitle(QStringLiteral("RALVO_2007"));
    rt::ScopedMsgBoxRecorder cajas;
    printer::useSystemPrinters();
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 100;
    const int vueltas = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    Carpetas c;
    // KQ_BENCH_CONSERVAR keeps the staged folders, to profile the print program on them.
    if (qEnvironmentVariableIsSet("KQ_BENCH_CONSERVAR")) {
        c.raiz.setAutoRemove(false);
        std::printf("staged in %s\n", qPrintable(c.raiz.path()));
    }
    if (!c.preparar()) {
        std::fprintf(stderr, "the program folder could not be staged\n");
        return 1;
    }

    // The program as started, with the program's own filing bridge behind a stopwatch.
    PuentePresentacionDeclaracion::Registrar();
    Mdi::setCreadorPuentePresentacion([](const QString& p_strIdioma) {
        auto puente = std::make_shared<ClsPresentacion>();
        puente->strIdioma = p_strIdioma;
        return std::make_shared<PuenteCronometrado>(puente);
    });
    Guion guion;
    QElapsedTimer t;
    t.start();
    RALVO_MAIN::Main();
    const double arranque = t.nsecsElapsed() / 1e9;
    Mdi* mdi = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<Mdi*>(w))
            mdi = m;
    if (!mdi || !RALVO_MAIN::gobjBDEscritura) {
        std::fprintf(stderr, "the main program did not start: %s\n", qPrintable(cajas->prompts().join(" | ")));
        return 1;
    }

    t.start();
    bool bien = true;
    for (int i = 1; i <= n; ++i)
        bien &= alta(i);
    const double siembra = t.nsecsElapsed() / 1e9;
    if (!bien || contar("SELECT COUNT(*) FROM DECLARACION110") != n) {
        std::fprintf(stderr, "the returns could not be stored: %s\n", qPrintable(cajas->prompts().join(" | ")));
        return 1;
    }

    // 1. The job from the selection screen, once the welcome screen is gone.
    QElapsedTimer espera;
    espera.start();
    while (!guion.booBienvenida && espera.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();
    cajas->clear();
    mdi->MnuImpresion_Click();
    const int sellos = contar("SELECT COUNT(*) FROM DECLARACION110 WHERE DESTINO = 'P'");
    const int pdfTrabajo = pdfs(c.pdfTrabajo);
    const double programaEnTrabajo = segundosEnvoltorio(c.reloj);
    if (!PuenteCronometrado::s_bien || sellos != n || !guion.inesperados.isEmpty()) {
        std::fprintf(stderr, "the job failed: %d of %d rows, %d stamped; dialogs %s; boxes %s\n",
                     PuenteCronometrado::s_filas, n, sellos, qPrintable(guion.inesperados.join(",")),
                     qPrintable(cajas->prompts().join(" | ")));
        return 1;
    }
    mdi->close();
    QApplication::processEvents();

    // 3. The print program's run here, its pages recorded and not drawn.
    const QString parametros3 = copiaParametros(c, "grabado");
    auto directorio = std::make_shared<DirectorioGrabado>();
    printer::setPrinterDirectory(directorio);
    printer::setCurrentPrinter(nullptr);
    rt::setApplicationTitle(QStringLiteral("KQM11007"));
    qputenv(win::ProgramDirVariable, QFile::encodeName(c.prog + "/TARMEX"));
    t.start();
    const int resultado3 = Principal::Main({parametros3}, c.prog + "/TARMEX", "KQM11007",
                                           [] { return std::make_shared<SinProgreso>(); });
    const double sinDibujo = t.nsecsElapsed() / 1e9;
    const QString codigo3 = ultimoCodigo(c.raiz.filePath("grabado-errores.txt"));
    if (resultado3 != 0 || codigo3 != u"209") {
        std::fprintf(stderr, "the recorded run failed (%d, %s): %s\n", resultado3, qPrintable(codigo3),
                     qPrintable(cajas->prompts().join(" | ")));
        return 1;
    }
    printer::setPrinterDirectory(nullptr);

    // Rounds of 2, 4, 5 and 6 in turn, so that each pair meets the same load on the machine.
    const QString parametros2 = copiaParametros(c, "programa");
    const QString parametros5 = copiaParametros(c, "internet");
    const QString internet = c.raiz.filePath("internet/FICHERO.110");
    QDir().mkpath(QFileInfo(internet).path());
    ZRG_FINI::EscribirIni(parametros5, "Parametros", "FICHEROINTERNET", internet);
    const QString zranet = c.prog + "/TARMEX/ZRANET.TXT";
    std::vector<double> programa, dibujo, trabajoInternet, xml;
    int paginas = 0, documentos = 0;
    for (int vuelta = 1; vuelta <= vueltas; ++vuelta) {
        // 2. The print program alone, as the job starts it, on the same files.
        const QString pdf2 = QStringLiteral("%1/%2").arg(c.pdfPrograma).arg(vuelta);
        const auto segundos2 = ejecutarPrograma(c, parametros2, pdf2, c.raiz.filePath("programa-errores.txt"));
        if (!segundos2)
            return 1;
        programa.push_back(*segundos2);

        // 4. The "PDF" printer alone on the pages recorded in 3.
        const QString pdf4 = QStringLiteral("%1/%2").arg(c.pdfImpresora).arg(vuelta);
        QDir().mkpath(pdf4);
        qputenv("KQ_PDF_DIR", QFile::encodeName(pdf4));
        paginas = documentos = 0;
        t.start();
        for (const auto& grabadora : directorio->grabadoras) {
            printer::QtPrinter pdf(printer::PdfPrinterName);
            grabadora->dibujar(pdf);
            paginas += grabadora->paginas();
            documentos += grabadora->documentos();
        }
        dibujo.push_back(t.nsecsElapsed() / 1e9);

        // 5. The Internet job of the same returns: the filing file and its sheet.
        const QString pdf5 = QStringLiteral("%1/internet-%2").arg(c.pdfPrograma).arg(vuelta);
        const auto segundos5 = ejecutarPrograma(c, parametros5, pdf5, c.raiz.filePath("internet-errores.txt"));
        if (!segundos5 || !QFileInfo::exists(internet)) {
            std::fprintf(stderr, "the Internet job left no filing file\n");
            return 1;
        }
        trabajoInternet.push_back(*segundos5);

        // 6. The same XML alone: written, digested and zipped.
        const auto segundos6 = xmlSolo(zranet, c.raiz.filePath("internet/SOLO.110"));
        if (!segundos6)
            return 1;
        xml.push_back(*segundos6);
    }

    const double segundos1 = PuenteCronometrado::s_segundos;
    std::printf("start-up %.2f s; %d declarants and returns stored in %.2f s\n", arranque, n, siembra);
    std::printf("%d pages in %d documents; PDF files: job %d, print program %d, printer alone %d; %d rounds\n\n",
                paginas, documentos, pdfTrabajo, pdfs(c.pdfPrograma + "/1"), pdfs(c.pdfImpresora + "/1"), vueltas);
    std::printf("| %-62s | %7s | %8s | %13s | %15s |\n", "step", "returns", "seconds", "per return", "range (s)");
    std::printf("|%s|%s|%s|%s|%s|\n", QByteArray(64, '-').constData(), QByteArray(9, '-').constData(),
                QByteArray(10, '-').constData(), QByteArray(15, '-').constData(), QByteArray(17, '-').constData());
    fila("1. job: manager's rows to stamped returns", n, {segundos1});
    fila("   of which its own run of KQM11007", n, {programaEnTrabajo});
    fila("2. print program KQM11007 alone (process, same files)", n, programa);
    fila("3. print program in this process, pages recorded not drawn", n, {sinDibujo});
    fila("4. \"PDF\" printer alone drawing the recorded pages", n, dibujo);
    fila("5. Internet job of the same returns (KQM11007, process)", n, trabajoInternet);
    fila("6. the same XML alone: QXmlStreamWriter, MD5, zip", n, xml);
    std::printf("\nratio 2 / 4 (print program / its pages drawn): %s\n", qPrintable(cocientes(programa, dibujo)));
    std::printf("ratio 5 / 6 (Internet job / its XML, MD5 and zip): %s\n", qPrintable(cocientes(trabajoInternet, xml)));
    std::printf("share of 1 outside its own run of KQM11007: %.1f %%\n",
                100 * (segundos1 - programaEnTrabajo) / segundos1);
    if (!cajas->calls().empty()) {
        std::printf("boxes shown: %d\n", static_cast<int>(cajas->calls().size()));
        for (const QString& texto : cajas->prompts())
            std::printf("  %s\n", qPrintable(texto));
    }
    RALVO_MAIN::LiberarObjetosGlobales();
    RALVO_MAIN::FinalizarGestorRed();
    return 0;
}
