/*
 * Copies the records of one page-image file into the XML as REG elements holding numbered SUBREG
 * lines. Each line is split into a type and a remainder: a DOC line is held back, a PAG line may
 * open a new REG, and other lines join the REG that is open. Accepted lines pass through a queue
 * that is written out after each record. The open REG, its group and the held DOC line live in
 * members that are not reset between files, so each file needs a new object.
 */
#include "clsImpresosXML.h"

#include "B_FUN_IMAGEN.h"
#include "FilePaths.h"
#include "LineaXML.h"
#include "ZRG_FIC.h"
#include "clsFicheroXML.h"
#include "rtError.h"
#include "rtFileErrors.h"
#include "rtLineInput.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QFile>

bool clsImpresosXML::booAgregarInfoImpresos(const QString& p_strRuta, std::int16_t p_intPosicion,
                                            bool p_booUnRegPorPag)
{
    if (!ZRG_FIC::booExisteFichero(p_strRuta)) {
        rt::MsgBox(QStringLiteral("Error al agregar la generación de información de los impresos al fichero XML: "
                                  "No se encuentra '") +
                       p_strRuta + QStringLiteral("'."),
                   rt::vbInformation);
        return false;
    }
    // Number of the first REG. A file at position 3 starts with NAME 3, while one REG per page
    // starts at 1 in each file.
    m_intREG = p_booUnRegPorPag ? std::int16_t{1} : p_intPosicion;
    bool booFallo = false;
    rt::trap(QStringLiteral("booAgregarInfoImpresos"), false, [&] {
        QFile fichero(win::resolvePath(rt::Trim(p_strRuta)));
        if (!fichero.open(QIODevice::ReadOnly))
            rt::raiseOpenError(fichero.fileName(), rt::OpenFor::Reading);
        rt::LineInput lector(fichero);
        QString strLinea;
        // Reading stops at the first line that cannot be handled; what was written before it stays
        // in the output.
        while (!booFallo && lector.next(strLinea))
            booFallo = !booTratarLinea(strLinea, p_booUnRegPorPag);
        return true;
    }, rt::vbInformation, &booFallo);
    // Done after a failure as well, so that the REG element is always closed.
    if (m_booREGAbierto)
        m_Fichero.EscribirLinea(QStringLiteral("</REG>"));
    // Neither a DOC nor a PAG line was reached. The caller reads booSinRegistros to tell this case
    // from other failures and sets E3.
    if (!m_booEncontrado) {
        m_booSinRegistros = true;
        return false;
    }
    return !booFallo;
}

bool clsImpresosXML::booTratarLinea(const QString& p_strLinea, bool p_booUnRegPorPag)
{
    QString strTipo;
    QString strResto;
    if (!B_FUN_IMAGEN::booDescomponerRegistroImpresion(p_strLinea, strTipo, strResto)) {
        rt::MsgBox(QStringLiteral("Error al descomponer el registro '") + p_strLinea + QStringLiteral("'."),
                   rt::vbInformation);
        return false;
    }
    if (strTipo == QLatin1String("DOC")) {
        // Kept and not written yet: AbrirREG repeats it at the head of each REG. A later DOC line
        // replaces it for the REGs opened from then on.
        m_strLineaDOC = p_strLinea;
        m_booEncontrado = true;
        return true;
    }
    if (strTipo == QLatin1String("PAG")) {
        if (!booTratarPagina(p_strLinea, strResto, p_booUnRegPorPag))
            return false;
    } else if (m_booREGAbierto) {
        // A record before the file's first page belongs to no REG and is left out.
        m_colCola.append(p_strLinea);
    }
    EscribirCola();
    return true;
}

bool clsImpresosXML::booTratarPagina(const QString& p_strLinea, const QString& p_strResto, bool p_booUnRegPorPag)
{
    m_booEncontrado = true;
    const rt::CollectionPtr colValores = B_FUN_IMAGEN::colObtenerValoresRegistro(p_strResto);
    if (!colValores || colValores->count() == 0) {
        rt::MsgBox(QStringLiteral("Error en el fichero de impresos: No se pudieron obtener los valores '") + p_strResto +
                       QStringLiteral("'."),
                   rt::vbInformation);
        return false;
    }
    // With one REG per page the group is the next REG number. Page one gets group 1 and AbrirREG
    // raises the counter to 2, so page two has group 2, differs from the stored 1 and opens its
    // own REG. Otherwise pages stay together while GRUPO is the same, ignoring case and outer
    // spaces.
    const QString strGrupo =
        p_booUnRegPorPag ? QString::number(m_intREG)
                         : rt::UCase(rt::Trim(B_FUN_IMAGEN::strPropiedadObjeto(colValores, QStringLiteral("GRUPO"))));
    if (!m_booREGAbierto || strGrupo != m_strGrupo)
        AbrirREG(strGrupo);
    m_colCola.append(p_strLinea);
    return true;
}

void clsImpresosXML::AbrirREG(const QString& p_strGrupo)
{
    // REG elements do not nest, so the previous one is closed first.
    if (m_booREGAbierto)
        m_Fichero.EscribirLinea(QStringLiteral("</REG>"));
    m_Fichero.EscribirLinea(
        LineaXML::strAbrirConAtributo(QStringLiteral("REG"), QStringLiteral("NAME"), QString::number(m_intREG)));
    m_booREGAbierto = true;
    m_strGrupo = p_strGrupo;
    ++m_intREG;
    // ORDEN starts over in each REG.
    m_lngSubREG = 0;
    // Queued before the caller adds the page line, so the DOC line becomes SUBREG 1 and the page
    // SUBREG 2.
    m_colCola.append(m_strLineaDOC);
}

void clsImpresosXML::EscribirCola()
{
    for (const QString& strLinea : std::as_const(m_colCola))
        m_Fichero.EscribirLinea(LineaXML::strElementoConAtributo(QStringLiteral("SUBREG"), QStringLiteral("ORDEN"),
                                                                 QString::number(++m_lngSubREG), strLinea));
    // Without this the lines already written would come out again with the next record.
    m_colCola.clear();
}
