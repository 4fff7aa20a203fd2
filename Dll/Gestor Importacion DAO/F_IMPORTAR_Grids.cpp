// The preview grids of step 1: per entity, one column per field of its record layout,
// headed by the fields' descriptions, and one row per stored record (at most 500).
#include "F_IMPORTAR.h"

#include "Control.h"
#include "FlexGrid.h"
#include "clsEntidad.h"
#include "clsFtoImportacion.h"
#include "clsGesImportacion.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>

namespace {

// Counts records, not grid rows: AgregarFilaGrid compares it with rows(), which includes the
// heading row.
constexpr int MaximoFilas = 500;
constexpr int AnchoMinimo = 500;
// Name of the dynamic property in which each grid carries its count of added records.
// ConfigurarGrid resets it and AgregarFilaGrid raises it, so both must use this same name.
constexpr const char* FilasAlmacenadas = "filasAlmacenadas";

QString strDato(const rt::CollectionPtr& p_colCampo, int p_intElemento)
{
    return p_colCampo->item(p_intElemento).toString();
}

}  // namespace

// Decides by element 13 of the field's layout entry. An entry whose element cannot be read counts
// as not showable, so its column ends up hidden and no message appears.
bool F_IMPORTAR::booCampoMostrable(const rt::CollectionPtr& p_colCampo)
{
    try {
        const QString strVisor = strDato(p_colCampo, 13);
        return strVisor != QLatin1String("IMPORTACION_OCULTO") && strVisor != QLatin1String("FILLER");
    } catch (...) {
        return false;
    }
}

// Empties the grid and sizes its columns from the entity's record layout. Each step is guarded on
// its own: a failure is shown and the next step still runs, so one bad field costs one column and
// not the whole grid.
void F_IMPORTAR::ConfigurarGrid(forms::FlexGrid* p_Grid, const std::shared_ptr<clsEntidad>& p_objEntidad)
{
    const QString titulo = QStringLiteral("Configurar Grid");
    const auto paso = [&](auto&& p_Accion) {
        try {
            p_Accion();
            return true;
        } catch (const rt::Error& e) {
            rt::MsgBox(e.description(), rt::vbInformation, titulo);
            return false;
        }
    };
    // Removes rows until the heading and one more row remain, then blanks that row instead of
    // removing it. Setting the count to 0 tells AgregarFilaGrid that this blank row is still there
    // and has to go once a record arrives.
    paso([&] {
        while (p_Grid->rows() > 2)
            p_Grid->removeItem(1);
        for (int c = 0; c < p_Grid->cols(); ++c)
            p_Grid->setTextMatrix(1, c, QString());
        p_Grid->setProperty(FilasAlmacenadas, 0);
    });
    auto colCampos = rt::Collection::create();
    // If no layout arrives, colCampos stays empty and the loop below gives all columns width 0.
    paso([&] { objFormatoElegido()->objGesFicheros->ObtenerDatosFormato(p_objEntidad->strTipoRegistro, colCampos); });
    const int anchoX = QFontMetrics(font()).horizontalAdvance(u'X') * forms::TwipsPerPixel;
    // A column is never narrower than its heading, so that each heading shows whole (in
    // bold, as the heading of the current cell's column is drawn).
    QHeaderView* cabecera = p_Grid->horizontalHeader();
    const int margen = 2 * cabecera->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera) + 1;
    QFont negrita = cabecera->font();
    negrita.setBold(true);
    const QFontMetrics letras(negrita);
    const auto anchoCabecera = [&](const QString& p_strTexto) {
        return (letras.horizontalAdvance(p_strTexto) + margen) * forms::TwipsPerPixel;
    };
    for (int c = 0; c < p_Grid->cols(); ++c) {
        paso([&] {
            const int n = c + 1;
            // Collections count from 1 and grid columns from 0, hence n = c + 1. Columns beyond
            // the last field of the layout fall into the hidden branch.
            if (colCampos->count() >= n && booCampoMostrable(colCampos->item(n).as<rt::Collection>())) {
                const auto colCampo = colCampos->item(n).as<rt::Collection>();
                const QString strDescripcion = strDato(colCampo, 9);
                p_Grid->setTextMatrix(0, c, strDescripcion);
                // The widest of three values in twips wins. With anchoX at 120, a field of length
                // 3 asks for 360 and gets at least 500, while one of length 10 asks for 1200; a
                // wider heading overrides both. A field without a description is hidden.
                p_Grid->setColWidth(c, strDescripcion.isEmpty()
                                           ? 0
                                           : std::max({AnchoMinimo, int(rt::Val(strDato(colCampo, 5)) * anchoX),
                                                       anchoCabecera(strDescripcion)}));
                p_Grid->setColAlignment(c, rt::UCase(rt::Trim(strDato(colCampo, 6))) == QLatin1String("NUM") ? 7 : 1);
            } else {
                // The column is hidden by width and not removed, so column c keeps matching field
                // c + 1, as the rows built by AgregarFilaGrid expect.
                p_Grid->setColWidth(c, 0);
            }
        });
    }
}

void F_IMPORTAR::AgregarFilaGrid(const QString& p_strRegistro, const QString& p_strTipo, forms::FlexGrid* p_Grid,
                                 const QString& p_strFormato)
{
    try {
        // rows() includes the heading: with 500 records it is 501, and the next record is left out
        // of the preview. The caller has stored the record already, so this limits just what is
        // shown.
        if (!p_Grid || p_Grid->rows() > MaximoFilas)
            return;
        const auto objProcesador = objFormatoElegido()->objGesFicheros;
        auto colCampos = rt::Collection::create();
        objProcesador->ObtenerDatosFormato(p_strTipo, colCampos);
        QString strFila;
        // Hidden fields are extracted too. Skipping one would shift the later values one column to
        // the left of their headings.
        for (const rt::Variant& campo : *colCampos)
            strFila += objProcesador->strFTO_ExtraerCampo(p_strRegistro, strDato(campo.as<rt::Collection>(), 8),
                                                          QString(), 0, p_strFormato) +
                       u'\t';
        p_Grid->addItem(strFila);
        const int intAlmacenadas = p_Grid->property(FilasAlmacenadas).toInt() + 1;
        p_Grid->setProperty(FilasAlmacenadas, intAlmacenadas);
        // The blank row goes after the first record is in, so the grid does not drop to its
        // heading alone. rows() could not tell the two cases apart, as it is 2 both with the blank
        // row and with one record.
        if (intAlmacenadas == 1)
            p_Grid->removeItem(1);
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Configurar Grid"));
    }
}
