/*
 * Turns the nodes of an error tree into text lines and prints them in pages. ComponerListado
 * indents each node by its level and wraps long lines through lngCalcularPosicionCorte and
 * SepararEnTrozos. ImprimirListado then counts the pages and calls ImprimirCabeceras at the top of
 * each one. SeleccionarImpresora changes the current printer, so it has to run before the
 * printing.
 */
#include "ListadoArbolErrores.h"

#include "InstalledPrinters.h"
#include "ZRG_IMP.h"
#include "ZRG_STR.h"
#include "rtClock.h"
#include "rtError.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <algorithm>
#include <functional>

namespace ListadoArbolErrores {

namespace {

constexpr int AnchoCabecera = 125;
constexpr int ColumnaEtiquetas = 90;
constexpr int AnchoTitulo = 70;
constexpr int AnchoEtiqueta = 6;

// A step of the print job that fails is passed over.
template <class F>
void Saltar(F&& p_Paso)
{
    // Only rt::Error is swallowed; any other exception still reaches the caller.
    try {
        p_Paso();
    } catch (const rt::Error&) {
    }
}

// Right alignment to six characters makes the values after the labels start in one column: "Hora"
// gets two blanks before it, "Modelo" none.
QString strEtiqueta(const QString& p_strEtiqueta)
{
    return ZRG_STR::strJustificar(p_strEtiqueta, ZRG_STR::TIPO_TEXTO, ZRG_STR::ALINEAR_DERECHA, AnchoEtiqueta);
}

// The line of a node, wrapped when longer than the listing's width.
void AgregarLinea(const QString& p_strLinea, int p_intNivel, QStringList& p_colLineas)
{
    if (p_strLinea.length() <= AnchoLinea) {
        p_colLineas << p_strLinea;
        return;
    }
    // Continuation lines start under the text after the first colon, or at the node's
    // own indent; never so far right that no room is left for the text.
    const int intDosPuntos = rt::InStr(p_strLinea, QStringLiteral(":"));
    // In "Error: text" the colon is at position 6, so the indent is 7, the width of "Error: ".
    // Without a colon, or with one too far right, the node's own indent of two blanks a level is
    // used.
    int intSangria = intDosPuntos + 1;
    if (intDosPuntos == 0 || intSangria >= 105)
        intSangria = 2 * p_intNivel;
    intSangria = std::min(intSangria, MaximaSangria);
    // The first piece has the full width; the rest is split to a smaller width because the indent
    // is put before each piece.
    const int intCorte = lngCalcularPosicionCorte(p_strLinea, AnchoLinea);
    p_colLineas << rt::Left(p_strLinea, intCorte);
    QStringList colTrozos;
    rt::trapStep(QStringLiteral("Separar en Trozos"),
                 [&] { SepararEnTrozos(p_strLinea.mid(intCorte), AnchoLinea - intSangria, colTrozos); });
    for (const QString& strTrozo : colTrozos)
        p_colLineas << rt::Space(intSangria) + rt::Trim(strTrozo);
}

}  // namespace

std::int32_t lngCalcularPosicionCorte(const QString& p_strTexto, std::int32_t p_lngAncho)
{
    return rt::trap(QString::fromUtf8("Calcular Posición corte"), p_lngAncho, [&] {
        // Searches backwards for the last blank within the width. For "uno dos tres" and width 6
        // it returns 4, so the blank stays at the end of the first piece. A text without a blank
        // there is cut at the full width, even inside a word.
        for (std::int32_t i = p_lngAncho; i >= 1; --i) {
            if (rt::Mid(p_strTexto, i, 1) == QLatin1String(" "))
                return i;
        }
        return p_lngAncho;
    });
}

void SepararEnTrozos(QString p_strTexto, std::int32_t p_lngAncho, QStringList& p_colTrozos)
{
    // A width below one character could never shorten the text.
    if (p_lngAncho < 1)
        rt::raise(rt::err::InvalidCall);
    // Each pass removes at least one character, so the loop ends. With width 6, "uno dos tres"
    // gives "uno ", "dos " and "tres"; an empty text gives one empty piece.
    while (p_strTexto.length() >= p_lngAncho) {
        const std::int32_t lngCorte = lngCalcularPosicionCorte(p_strTexto, p_lngAncho);
        p_colTrozos << rt::Left(p_strTexto, lngCorte);
        p_strTexto = p_strTexto.mid(lngCorte);
    }
    p_colTrozos << p_strTexto;
}

QStringList ComponerListado(const std::vector<Nodo>& p_colNodos)
{
    QStringList colLineas;
    int intNivelAnterior = 0;
    std::size_t lngCuenta = 0;
    for (const Nodo& nodo : p_colNodos) {
        // The limit counts nodes, not lines: exactly MaximoNodos nodes are listed in full, and one
        // more adds the truncation line and stops.
        if (++lngCuenta > std::size_t(MaximoNodos)) {
            colLineas << LineaTruncado;
            break;
        }
        // A blank line where the tree goes back up.
        if (nodo.intNivel < intNivelAnterior)
            colLineas << QStringLiteral(" ");
        // Only the node just before is compared: levels 0, 1, 1, 0 give a single blank line, ahead
        // of the last node.
        intNivelAnterior = nodo.intNivel;
        AgregarLinea(rt::Space(2 * nodo.intNivel) + nodo.strTexto, nodo.intNivel, colLineas);
    }
    return colLineas;
}

void ImprimirCabeceras(const QString& p_strFecha, const QString& p_strHora, const QString& p_strTitulo,
                       std::int32_t p_lngPagina, std::int32_t p_lngPaginas, const QString& p_strModelo,
                       const QString& p_strIdioma, std::int32_t p_lngTamaLetra)
{
    // Any language other than C gets the Basque labels.
    const bool booCastellano = rt::UCase(rt::Trim(p_strIdioma)) == QStringLiteral("C");
    const QString strFecha = strEtiqueta(booCastellano ? QStringLiteral("Fecha") : QStringLiteral("Data"));
    const QString strHora = strEtiqueta(booCastellano ? QStringLiteral("Hora") : QStringLiteral("Ordua"));
    const QString strPagina = strEtiqueta(booCastellano ? QString::fromUtf8("Página") : QStringLiteral("Orria"));
    const QString strModelo = strEtiqueta(booCastellano ? QStringLiteral("Modelo") : QStringLiteral("Eredua"));
    const QString strRaya = rt::String(AnchoCabecera, u'_');
    const QString strBlanca = rt::Space(AnchoCabecera);
    const QString strMargen = rt::Space(ColumnaEtiquetas);
    // The lines are functions so that each is composed as well as printed within its own trapped
    // step below.
    const std::function<QString()> colLineas[] = {
        [&] { return strRaya; },
        [&] { return strBlanca; },
        [&] { return strMargen + strFecha + QLatin1Char(' ') + p_strFecha; },
        [&] {
            // 5 + 70 + 15 makes 90, the column at which the labels of the other heading lines
            // start.
            return rt::Space(5) +
                   ZRG_STR::strJustificar(p_strTitulo, ZRG_STR::TIPO_TEXTO, ZRG_STR::ALINEAR_IZQUIERDA, AnchoTitulo) +
                   rt::Space(15) + strHora + QLatin1Char(' ') + p_strHora;
        },
        [&] {
            return strMargen + strPagina + QLatin1Char(' ') + QString::number(p_lngPagina) + QLatin1Char('/') +
                   QString::number(p_lngPaginas);
        },
        [&] { return strMargen + strModelo + QLatin1Char(' ') + rt::Trim(p_strModelo); },
        [&] { return strRaya; },
        [&] { return strBlanca; },
    };
    for (const auto& linea : colLineas)
        rt::trapStep(QStringLiteral("Imprimir Cabeceras"), [&] { ZRG_IMP::ImprimirCadena(false, linea(), p_lngTamaLetra); });
}

void SeleccionarImpresora(const QString& p_strNombre)
{
    // An empty name keeps the current printer, as does a name that matches no installed one.
    if (p_strNombre.isEmpty())
        return;
    const QString strBuscado = rt::Trim(p_strNombre);
    for (const QString& strNombre : printer::installedPrinters()) {
        // Names match regardless of case and outer blanks, and the installed spelling is the one
        // selected.
        if (rt::Trim(strNombre).compare(strBuscado, Qt::CaseInsensitive) == 0)
            Saltar([&] { printer::selectPrinter(strNombre); });
    }
}

void ImprimirListado(const QStringList& p_colLineas, const QString& p_strTitulo, const QString& p_strModelo,
                     const QString& p_strIdioma, std::int32_t p_lngTamaLetra)
{
    // Rounds up: at 60 lines a page, 61 lines would give (61 + 59) / 60 = 2 pages.
    const std::int32_t lngPaginas = std::int32_t((p_colLineas.size() + LineasPorPagina - 1) / LineasPorPagina);
    // Read once, so all pages carry the same date and time.
    const QDateTime ahora = rt::currentDateTime();
    const QString strFecha = ahora.toString(QStringLiteral("dd/MM/yyyy"));
    const QString strHora = ahora.toString(QStringLiteral("HH:mm:ss"));
    std::int32_t lngPagina = 0;
    int intLinea = 1;
    for (const QString& strLinea : p_colLineas) {
        // The first line opens page 1 without a page feed; later pages need one before their
        // heading. intLinea counts listing lines only, so the heading is not part of
        // LineasPorPagina.
        if (lngPagina == 0 || intLinea > LineasPorPagina) {
            if (lngPagina != 0)
                Saltar([] { printer::currentPrinter().newPage(); });
            ++lngPagina;
            intLinea = 1;
            ImprimirCabeceras(strFecha, strHora, p_strTitulo, lngPagina, lngPaginas, p_strModelo, p_strIdioma,
                              p_lngTamaLetra);
        }
        ZRG_IMP::ImprimirCadena(false, strLinea, p_lngTamaLetra);
        ++intLinea;
    }
    // Reached for an empty listing too, which prints no heading.
    Saltar([] { printer::currentPrinter().endDoc(); });
}

}  // namespace ListadoArbolErrores
