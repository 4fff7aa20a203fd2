#pragma once
#include "rtCollection.h"

#include <QString>
#include <QStringList>

// Turns a document delivered as data plus definitions (an XRP field list with the
// tables DOCS.TXT, PAGS.TXT, CPOS.TXT and FXML.TXT) into page-image records: the DOC
// record, then per page its PAG record and one CAM record per printed value. The records
// go into a list or a page-image file, or into their small XML form.
class clsConversorFormatos {
public:
    bool booOmitirMsgCampoNoEncontrado() const { return m_booOmitirMsgCampoNoEncontrado; }
    void setBooOmitirMsgCampoNoEncontrado(bool p_booOmitir) { m_booOmitirMsgCampoNoEncontrado = p_booOmitir; }

    // Converts with the four tables of the folder and writes the records' XML form.
    bool booGenerarXML_RIM(const QString& p_strFicXRP, const QString& p_strCarpetaFicherosDefinicion,
                           const QString& p_strFicResultado, const QString& p_strCodigoAplicacion,
                           const QString& p_strVersionAplicacion, const QString& p_strModelo,
                           const QString& p_strIdioma, rt::CollectionPtr& p_colInforme, bool& p_booFaltaAlgunDato);
    // Converts into `p_colRegsRIM` when it is a list, else into the page-image file
    // `p_strFicRIM` (a new temporary file when empty, its path given back).
    bool booXRP_to_RIM(const QString& p_strFicXRP, const QString& p_strFic_DOCS, const QString& p_strFic_PAGS,
                       const QString& p_strFic_CPOS, const QString& p_strFic_FXML, QString& p_strFicRIM,
                       const QString& p_strCodigoAplicacion, const QString& p_strVersionAplicacion,
                       const QString& p_strModelo, const QString& p_strIdioma, bool p_booOnline,
                       const rt::CollectionPtr& p_colRegsRIM, rt::CollectionPtr& p_colErrores,
                       bool& p_booErrorFaltaAlgunDato);

private:
    bool booObtenerValorXRP(const QString& p_strContador, const rt::CollectionPtr& p_colFormatos,
                            const rt::CollectionPtr& p_colCampos, const QString& p_strIdioma, QString& p_strValor,
                            rt::CollectionPtr& p_colInforme);
    bool booGenerarFicRIM_XML(const QString& p_strFichero, const rt::CollectionPtr& p_colRegistros,
                              rt::CollectionPtr& p_colInforme);

    bool m_booOmitirMsgCampoNoEncontrado = false;
};
