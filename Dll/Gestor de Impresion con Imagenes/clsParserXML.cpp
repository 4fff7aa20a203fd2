/*
 * Scans a field list character by character and builds a collection of fields keyed by name.
 * colObtenerDatosXRP gathers decoded text in one buffer, while a state tells whether the list is
 * still to come, open or over. When a closing field marker completes the buffer, AgregarCampoXRP
 * takes it apart and adds the field. An error inside one field is reported there and the scan goes
 * on; an error in reading the file ends it with nullptr.
 */
#include "clsParserXML.h"

#include "B_FUN_IMAGEN_Informe.h"
#include "FilePaths.h"
#include "ZRG_STR.h"
#include "ZRG_STR_Impresion.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtFileIo.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr qint64 TAMANO_BLOQUE = 1000;

// The state moves forward only, so a second list in the same file is not read.
enum class Estado { AntesDeLaLista, EnLaLista, DespuesDeLaLista };

bool booCaracterIgnorado(QChar c)
{
    return c == QChar(0) || c == u'\t' || c == u'\n' || c == u'\r';
}

}  // namespace

rt::CollectionPtr clsParserXML::colObtenerDatosXRP(const QString& p_strFichero, rt::CollectionPtr& p_colErrores)
{
    try {
        QFile fichero(win::resolvePath(p_strFichero));
        if (!QFileInfo(fichero.fileName()).isFile())
            rt::raise(rt::err::FileNotFound);
        rt::openFile(fichero, QIODevice::ReadOnly);
        auto campos = rt::Collection::create();
        Estado estado = Estado::AntesDeLaLista;
        QString strBuffer;
        // Counts bytes down by block: a 2500-byte file is read as 1000, 1000 and 500.
        for (qint64 lngPendiente = fichero.size(); lngPendiente > 0;) {
            const qint64 lngBloque = std::min(lngPendiente, TAMANO_BLOQUE);
            // Code page 1252 has one byte per character, so a block boundary cannot split one; a
            // marker cut by it is still found because strBuffer outlives the block.
            const QString strBloque = rt::fromCp1252(rt::readBytes(fichero, lngBloque));
            lngPendiente -= lngBloque;
            for (const QChar c : strBloque) {
                // Dropped before reaching the buffer, so a marker broken by a line end still
                // matches, and a value on two lines is joined without a space.
                if (booCaracterIgnorado(c))
                    continue;
                strBuffer += c;
                switch (estado) {
                case Estado::AntesDeLaLista:
                    if (booTerminaCon(strBuffer, QStringLiteral("<FIELDS>"))) {
                        estado = Estado::EnLaLista;
                        strBuffer.clear();
                    }
                    break;
                case Estado::EnLaLista:
                    if (booTerminaCon(strBuffer, QStringLiteral("</FIELDS>"))) {
                        estado = Estado::DespuesDeLaLista;
                        strBuffer.clear();
                    } else if (booTerminaCon(strBuffer, QStringLiteral("</FIELD>"))) {
                        AgregarCampoXRP(strBuffer, *campos, p_colErrores);
                        strBuffer.clear();
                    }
                    break;
                case Estado::DespuesDeLaLista:
                    strBuffer.clear();
                    break;
                }
            }
        }
        // A file without the list marker gives an empty collection, not nullptr.
        return campos;
    } catch (const rt::Error& e) {
        B_FUN_IMAGEN::AgregarErrorInforme(e.description(), QStringLiteral("colObtenerDatosXRP"), p_colErrores, true);
    }
    return nullptr;
}

void clsParserXML::AgregarCampoXRP(const QString& p_strTexto, rt::Collection& p_colCampos,
                                   rt::CollectionPtr& p_colErrores)
{
    const QString strLugar = QStringLiteral("AgregarCampoXRP");
    QString strNombre;
    try {
        const QString strCuerpo =
            rt::Trim(ZRG_STR::strExtraerTextoDelimitado(p_strTexto, QStringLiteral("<FIELD"), QStringLiteral("</FIELD>")));
        QString strValor =
            ZRG_STR::strExtraerTextoDelimitado(strCuerpo, QStringLiteral("<VALUE>"), QStringLiteral("</VALUE>"));
        const QString strAtributos =
            rt::Trim(ZRG_STR::strExtraerTextoDelimitado(p_strTexto, QStringLiteral("<FIELD"), QStringLiteral(">")));
        auto propiedades = rt::Collection::create();
        rt::Collection partes;
        ZRG_STR::DescomponerCadena(strAtributos, QStringLiteral(" "), partes, 0, true, false);
        for (const auto& varParte : partes) {
            const QString strParte = rt::CStr(varParte);
            if (!strParte.contains(u'='))
                continue;
            rt::Collection lados;
            ZRG_STR::DescomponerCadena(strParte, QStringLiteral("="), lados, 0, true, false);
            if (lados.count() != 2)
                continue;
            // Attribute names and values are upper-cased, so fields named total and TOTAL share
            // one key; the VALUE text keeps its case.
            const QString strAtributo = ZRG_STR::strQuitarComillas(rt::UCase(rt::Trim(rt::CStr(lados.item(1)))));
            const QString strValorAtributo = ZRG_STR::strQuitarComillas(rt::UCase(rt::Trim(rt::CStr(lados.item(2)))));
            auto propiedad = rt::Collection::create();
            propiedad->add(strAtributo, QStringLiteral("NOMBRE"));
            propiedad->add(strValorAtributo, QStringLiteral("VALOR"));
            propiedades->add(propiedad, strAtributo);
            if (strAtributo == u"NAME")
                strNombre = strValorAtributo;
        }
        // A field without a name has no key to be stored under and is dropped without an error
        // line.
        if (strNombre.isEmpty())
            return;
        // Both kinds of quote become '#': 5" O'Neil is stored as 5# O#Neil.
        strValor.replace(u'"', u'#').replace(u'\'', u'#');
        auto campo = rt::Collection::create();
        campo->add(strNombre, QStringLiteral("NOMBRE"));
        campo->add(strValor, QStringLiteral("VALOR"));
        campo->add(propiedades, QStringLiteral("PROPIEDADES"));
        // The first field of a name wins. The report gets two lines, the general key error and one
        // naming the field; the box appears in development mode only.
        if (p_colCampos.contains(strNombre)) {
            B_FUN_IMAGEN::AgregarErrorInforme(rt::errorText(rt::err::DuplicateKey), strLugar, p_colErrores, true);
            const QString strAviso =
                QStringLiteral("Campo duplicado en el XML: '") + strNombre + QStringLiteral("' (se ignora).");
            B_FUN_IMAGEN::AgregarErrorInforme(strAviso, strLugar, p_colErrores, false);
            if (B_FUN_IMAGEN::booModoDesarrollo())
                rt::MsgBox(strAviso, rt::vbInformation, QStringLiteral("Versión en desarrollo"));
            return;
        }
        p_colCampos.add(campo, strNombre);
    } catch (const rt::Error& e) {
        // The error stops here, so it costs this field and not the whole list.
        B_FUN_IMAGEN::AgregarErrorInforme(e.description(), strLugar, p_colErrores, true);
    }
}

// True when the first occurrence of the marker (without regard to case) ends the text.
bool clsParserXML::booTerminaCon(const QString& p_strTexto, const QString& p_strMarcador)
{
    // Runs for each character kept, so this test of the tail spares upper-casing the whole buffer
    // most of the time.
    if (!p_strTexto.endsWith(p_strMarcador, Qt::CaseInsensitive))
        return false;
    // InStr counts from 1: in "ab</FIELD>" the marker starts at 3, which is 10 - 8 + 1.
    return rt::InStr(rt::UCase(p_strTexto), rt::UCase(p_strMarcador)) ==
           rt::Len(p_strTexto) - rt::Len(p_strMarcador) + 1;
}
