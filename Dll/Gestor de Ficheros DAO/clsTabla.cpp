/*
 * Holds one repeated group of a record layout and turns each operation on the group into calls on
 * its fields. While the layout loads, AsignarPropiedades has to come first, because it sets how
 * many fields AgregarCampo will accept; booAgregar_LngIni_Campos then numbers the finished field
 * list. The later methods walk rows 1 to m_lngFilas in an outer loop and the fields in an inner
 * one, so the group is handled in the order in which it lies in the record. Most of them run
 * inside rt::trap or rt::trapStep under a title of their own, with false or an empty text as the
 * result on failure.
 */
#include "clsTabla.h"

#include "rtConvert.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

clsTabla::clsTabla() : m_colCampos(rt::Collection::create()) {}

// Kept trimmed and in upper case, so " g " becomes "G"; strValorFichero looks the group's data up
// under this form.
void clsTabla::setStrNombre(const QString& p_strNombre) { m_strNombre = rt::UCase(rt::Trim(p_strNombre)); }

std::int16_t clsTabla::intCampos() const { return rt::CInt(lngCampos()); }

std::int32_t clsTabla::lngLongitudFila() const
{
    // Added up in 64 bits, so that the sum cannot wrap before lngSinDesbordar brings it back to
    // 32.
    std::int64_t longitud = 0;
    for (const auto& entrada : *m_colCampos)
        longitud += entrada.as<ClsCampo>()->lngLongRealCampo();
    return lngSinDesbordar(longitud);
}

std::int32_t clsTabla::lngLongRealTabla() const
{
    // The cast widens before the multiplication. Two rows of 10 give 20, but 2000000000 rows of
    // 30000 characters would already have wrapped in 32 bits.
    return lngSinDesbordar(std::int64_t(lngLongitudFila()) * m_lngFilas);
}

std::shared_ptr<ClsCampo> clsTabla::campo(int p_intPosicion) const
{
    // Positions count from 1, so campo(1) is the group's first field.
    return m_colCampos->item(p_intPosicion).as<ClsCampo>();
}

void clsTabla::AsignarPropiedades(const rt::CollectionPtr& p_Datos)
{
    rt::trapStep(QStringLiteral("Asignar Propiedades"), [&] {
        // A group's definition row reuses the columns of a field: TIPO_DATO holds the number of
        // rows and LONGITUD the number of fields that follow.
        const QString filas = rt::CStr(p_Datos->item("TIPO_DATO"));
        // Text that is no number gives 0 rows: the row loops below then do nothing and the group's
        // real length is 0.
        m_lngFilas = rt::IsNumeric(filas) ? rt::CLng(filas) : 0;
        setStrNombre(rt::CStr(p_Datos->item("NOMBRE")));
        intCamposEsperados = rt::CLng(rt::Val(rt::CStr(p_Datos->item("LONGITUD"))));
    });
}

void clsTabla::AgregarCampo(const rt::CollectionPtr& p_Datos, const QString& p_strFormato,
                            const QString& p_strTablaBD)
{
    // A group that expects nothing more refuses the field and leaves the counter as it is.
    if (intCamposEsperados <= 0) {
        rt::MsgBox(QStringLiteral("La tabla '") + m_strNombre + QStringLiteral("' ya tiene los campos que necesita."),
                   rt::vbInformation, QStringLiteral("Gestor Ficheros"));
        return;
    }
    rt::trapStep(QStringLiteral("Agregar Campo"), [&] {
        auto campo = std::make_shared<ClsCampo>();
        if (campo->booAsignarPropiedades(p_Datos, p_strFormato, p_strTablaBD))
            m_colCampos->add(campo, campo->strNombreCampo());
    });
    // Counted down even when booAsignarPropiedades refuses the row, because that row has been used
    // up; otherwise the group would still expect a field and claim a row that belongs after it.
    --intCamposEsperados;
}

bool clsTabla::booAgregar_LngIni_Campos(std::int32_t& p_lngInicial)
{
    return rt::trap(QStringLiteral("Longitud Inicial Campo"), false, [&] {
        if (m_colCampos->count() == 0) {
            // Reported as a failed look-up of the first field, but harmless: the group
            // occupies nothing and the numbering goes on from the same position.
            rt::MsgBox(rt::errorText(rt::err::SubscriptOutOfRange), rt::vbInformation,
                       QStringLiteral("Longitud Inicial Campo"));
            return true;
        }
        // Needed before the loop, since every field receives the full row length to work out its
        // start in later rows: a field at 13 in rows of 10 starts at 23 in row 2.
        const std::int32_t longitudFila = lngLongitudFila();
        for (const auto& entrada : *m_colCampos)
            if (!entrada.as<ClsCampo>()->booAgregar_LngIni_Campos(true, p_lngInicial, longitudFila))
                return false;
        // Computed from the first field's start, not from where the loop left p_lngInicial, which
        // has passed one row at most. With a start of 13 and 2 rows of 10 the next free position
        // is 33; with 0 rows it is the group's own start.
        p_lngInicial = lngSinDesbordar(campo(1)->lngPosicionInicial(1) + std::int64_t(m_lngFilas) * longitudFila);
        return true;
    });
}

QString clsTabla::strValorFichero(const rt::CollectionPtr& p_Datos, const QString& /*p_strMa*/,
                                  std::int32_t* p_lngRechazos) const
{
    return rt::trap(QStringLiteral("Fichero Datos"), QString(), [&]() -> QString {
        // The look-up has a trap of its own, so a missing item gives null here and gets the
        // message below instead of ending the outer step.
        const auto filas = rt::trap(QStringLiteral("Fichero Datos"), rt::CollectionPtr(),
                                    [&] { return colColeccion(p_Datos->item(rt::Trim(m_strNombre))); });
        if (!filas) {
            rt::MsgBox(QStringLiteral("No se encuentra la Tabla '") + m_strNombre + QStringLiteral("' en el objeto '") +
                           m_strNombre + QStringLiteral("'."),
                       rt::vbInformation, QStringLiteral("Valor Fichero"));
            return {};
        }
        QString texto;
        const auto filaVacia = rt::Collection::create();
        for (std::int32_t fila = 1; fila <= m_lngFilas; ++fila) {
            // Rows that the data do not reach are still written, from an empty collection: with 2
            // rows and one item, row 2 reads filaVacia. Items past m_lngFilas are ignored.
            const auto datosFila = fila <= filas->count() ? colColeccion(filas->item(fila)) : filaVacia;
            for (const auto& entrada : *m_colCampos)
                texto += entrada.as<ClsCampo>()->strValorFichero_PorNombre(datosFila, p_lngRechazos);
        }
        return texto;
    });
}

bool clsTabla::booVerificarRegistro(const QString& p_strRegistro, std::int16_t /*p_intFila*/,
                                    const rt::CollectionPtr& p_Errores, clsInformeErrores* p_objInforme) const
{
    bool correcto = true;
    return rt::trap(QStringLiteral("Verificar Registro"), false, [&] {
        // No early exit: a failing field only clears the flag, so p_Errores can gather the errors
        // of the whole group in one pass.
        for (std::int32_t fila = 1; fila <= m_lngFilas; ++fila)
            for (const auto& entrada : *m_colCampos)
                if (!entrada.as<ClsCampo>()->booVerificarRegistro(p_strRegistro, fila, p_Errores, p_objInforme, true))
                    correcto = false;
        return correcto;
    });
}

bool clsTabla::booObtenerValorCampo(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos) const
{
    return rt::trap(QStringLiteral("Valor Campo"), false, [&] {
        bool correcto = true;
        for (std::int32_t fila = 1; fila <= m_lngFilas; ++fila) {
            auto valores = rt::Collection::create();
            for (const auto& entrada : *m_colCampos)
                if (!entrada.as<ClsCampo>()->booLlenarColeccion(p_strRegistro, fila, valores))
                    correcto = false;
            // Rows without values are left out, so an item's place in p_Datos need not be its row
            // number.
            if (valores->count() > 0)
                p_Datos->add(valores);
        }
        return correcto;
    });
}

bool clsTabla::booFTO_CamposValoresCOL(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos) const
{
    return rt::trap(QStringLiteral("FTO CampoValoresCOL"), false, [&] {
        bool correcto = true;
        // The fields write straight into p_Datos; nothing here separates one row from the next.
        for (std::int32_t fila = 1; fila <= m_lngFilas; ++fila)
            for (const auto& entrada : *m_colCampos)
                if (!entrada.as<ClsCampo>()->booFTO_CamposValoresCOL(p_strRegistro, fila, p_Datos))
                    correcto = false;
        return correcto;
    });
}

bool clsTabla::booCargar_Maestro(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos,
                                 const QString& p_strMa) const
{
    return rt::trap(QStringLiteral("Carga Maestro"), false, [&] {
        bool correcto = true;
        for (std::int32_t fila = 1; fila <= m_lngFilas; ++fila) {
            auto valores = rt::Collection::create();
            for (const auto& entrada : *m_colCampos) {
                if (!entrada.as<ClsCampo>()->booCargar_Maestro(p_strRegistro, fila, valores, p_strMa)) {
                    correcto = false;
                    // Leaves only the field loop: the values already read from this row are still
                    // added below, and the next row is still tried.
                    break;
                }
            }
            if (valores->count() > 0)
                p_Datos->add(valores);
        }
        return correcto;
    });
}

std::int32_t clsTabla::lngLongitudCampo(const QString& p_strCampo) const
{
    // Not trapped here, so a failed look-up reaches the caller.
    return m_colCampos->item(p_strCampo).as<ClsCampo>()->intLongCampo();
}

bool clsTabla::booLstbox_Maestro(const rt::CollectionPtr& p_Maestro, const rt::CollectionPtr& p_Lineas,
                                 QString& p_strUltimoObjeto) const
{
    return rt::trap(QStringLiteral("Listbox_Maestro"), false, [&] {
        bool correcto = true;
        for (std::int32_t fila = 1; fila <= m_lngFilas; ++fila) {
            for (const auto& entrada : *m_colCampos) {
                // p_strUltimoObjeto goes by reference through all the calls, so what one field
                // leaves in it is what the next one finds.
                if (!entrada.as<ClsCampo>()->booLstbox_Maestro(p_Maestro, p_Lineas, p_strUltimoObjeto)) {
                    correcto = false;
                    break;
                }
            }
        }
        return correcto;
    });
}

void clsTabla::ObtenerInforme(const rt::CollectionPtr& p_Lineas, std::int16_t& p_intNumero) const
{
    rt::trapStep(QStringLiteral("Obtener Informe"), [&] {
        for (std::int32_t fila = 1; fila <= m_lngFilas; ++fila)
            for (const auto& entrada : *m_colCampos)
                entrada.as<ClsCampo>()->ObtenerInforme(fila, p_Lineas, ++p_intNumero);
    });
}

void clsTabla::ObtenerDatosTabla(const rt::CollectionPtr& p_Datos, std::int16_t& p_intNumero,
                                 const QString& p_strFormato) const
{
    rt::trapStep(QStringLiteral("Obtener Informe"), [&] {
        for (std::int32_t fila = 1; fila <= m_lngFilas; ++fila) {
            for (const auto& entrada : *m_colCampos) {
                // A fresh collection for each field in each row, with the layout's name always as
                // its first item, ahead of what the field adds.
                auto datos = rt::Collection::create();
                datos->add(p_strFormato);
                entrada.as<ClsCampo>()->ObtenerDatosCampo(++p_intNumero, fila, datos);
                p_Datos->add(datos);
            }
        }
    });
}
