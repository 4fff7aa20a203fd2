/*
 * Collects what is found wrong in one record and builds a corrected copy beside it. Inicializar
 * starts the report; AgregarNota then adds one note per call and, for codes other than 1,
 * overwrites the field's span in the corrected copy, so corrections pile up there while
 * m_strRegistro keeps the original. lngCorregidos and InformeModificaciones read the notes
 * afterwards.
 */
#include "clsInformeErrores.h"

#include "ClsCampo.h"
#include "clsInformeNota.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

#include <memory>

clsInformeErrores::clsInformeErrores() : m_colNotas(rt::Collection::create()) {}

void clsInformeErrores::Inicializar(const QString& p_strFormato, const QString& p_strRegistro)
{
    m_strFormato = p_strFormato;
    m_strRegistro = p_strRegistro;
    m_strRegistroCorregido = p_strRegistro;
    m_colNotas = rt::Collection::create();
}

void clsInformeErrores::AgregarNota(const ClsCampo& p_objCampo, std::int32_t p_lngFila, const QString& p_strValor,
                                    std::int32_t p_lngError, const QString& p_strDesCas, const QString& p_strDesEus)
{
    auto nota = std::make_shared<clsInformeNota>();
    try {
        nota->setStrCampo(p_objCampo.strNombreCampo());
        nota->setStrDescripcionCampo(p_objCampo.strCampoDescripcion());
        nota->setLngContador(p_objCampo.lngContador());
        nota->setLngFila(p_lngFila);
        nota->setStrValor(p_strValor);
        nota->setLngError(p_lngError);
        nota->setStrDesCas(rt::Trim(p_strDesCas));
        nota->setStrDesEus(rt::Trim(p_strDesEus));
        // Code 1 leaves the record alone; its note is still listed, with booCorregido false.
        if (p_lngError != 1) {
            const std::int32_t inicio = p_objCampo.lngPosicionInicial(p_lngFila);
            const std::int32_t fin = p_objCampo.lngPosicionFinal(p_lngFila);
            // Positions run from 1. The raise lands in the catch below, so the note is kept but
            // the record stays unchanged.
            if (inicio < 1)
                rt::raise(rt::err::InvalidCall);
            const QString defecto = p_objCampo.strValorFichero_ValDefect();
            m_strRegistroCorregido = ClsCampo::strColocarTexto(m_strRegistroCorregido, inicio, fin, defecto);
            nota->setStrValorCorregido(defecto);
            // Set last, so a note whose correction raised an error is not counted by
            // lngCorregidos.
            nota->setBooCorregido(true);
        }
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Agregar Nota"));
    }
    m_colNotas->add(nota);
}

std::int32_t clsInformeErrores::lngCorregidos() const
{
    std::int32_t corregidos = 0;
    for (const auto& nota : *m_colNotas)
        if (nota.as<clsInformeNota>()->booCorregido())
            ++corregidos;
    return corregidos;
}

void clsInformeErrores::InformeModificaciones(const rt::CollectionPtr& p_colAvisos) const
{
    for (const auto& elemento : *m_colNotas) {
        const auto nota = elemento.as<clsInformeNota>();
        // Fields with counter 0 are corrected without a notice, so lngCorregidos can exceed the
        // notices added here.
        if (!nota->booCorregido() || nota->lngContador() == 0)
            continue;
        auto aviso = rt::Collection::create();
        aviso->add(QStringLiteral("Contenido no numérico, se asume '") + nota->strValorCorregido() +
                       QStringLiteral("'."),
                   QStringLiteral("ERROR_DESCRIPCION"));
        aviso->add(nota->strDescripcionCampo(), QStringLiteral("CAMPO_DESCRIPCION"));
        aviso->add(nota->strValor(), QStringLiteral("CAMPO_VALOR"));
        p_colAvisos->add(aviso);
    }
}
