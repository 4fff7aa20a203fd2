#pragma once
#include "clsFormato_XML.h"
#include "daoDatabase.h"
#include "rtCollection.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class clsFicheroXML;

// The Internet filing file of one batch of returns. Set the members, load the format,
// hand over each declaration with its barcode records and page-image file, then build
// the file once; after a failure `strCodigoError` says which limit was hit: "E1" too
// many declarations (no file), "E2" a file above the size limit (deleted), "E3" page-image
// files that do not match the declarations (file written, build failed).
class clsGestor_XML {
public:
    clsGestor_XML();
    ~clsGestor_XML();
    clsGestor_XML(const clsGestor_XML&) = delete;
    clsGestor_XML& operator=(const clsGestor_XML&) = delete;

    bool booDesarrollo() const { return m_booDesarrollo; }
    void setBooDesarrollo(bool v) { m_booDesarrollo = v; }
    std::int32_t lngMaxDeclaraciones() const { return m_lngMaxDeclaraciones; }
    void setLngMaxDeclaraciones(std::int32_t v) { m_lngMaxDeclaraciones = v; }
    std::int32_t lngMaxTamaño() const { return m_lngMaxTamaño; }
    void setLngMaxTamaño(std::int32_t v) { m_lngMaxTamaño = v; }
    const QString& strNomRegistroP() const { return m_strNomRegistroP; }
    void setStrNomRegistroP(const QString& v) { m_strNomRegistroP = v; }
    const QString& strCodigoError() const { return m_strCodigoError; }
    void setStrCodigoError(const QString& v) { m_strCodigoError = v; }
    const QString& strZRANET() const { return m_strZRANET; }
    void setStrZRANET(const QString& v) { m_strZRANET = v; }

    bool booCargarFormato(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla);
    // The values of the presenter (the first one stored) or of the p_lngDeclarante-th
    // other declaration, counted from 1; nullptr after its message when there is none.
    rt::CollectionPtr colObtenerMAC_RP(bool p_booPresentador, std::int32_t p_lngDeclarante);
    void AddDeclaracion(const rt::CollectionPtr& p_Datos, const rt::CollectionPtr& p_colDatosTablas,
                        const rt::CollectionPtr& p_colPDF, bool p_booPresentador,
                        const QString& p_strFicheroCoordenadas);
    bool booGenerarFichero(const QString& p_strFichero, const rt::CollectionPtr& p_colDatos,
                           bool p_booGenerarUnRegPorPag, std::int16_t p_intNumDeclaraciones, bool p_booComprimir);
    // The filing file from a body file: control section with the body's keyed digest,
    // the body, the network copy, then the target zipped or copied, within the size limit.
    bool booCrearFicNet(const QString& p_strFic, const QString& p_strFicNet, bool p_booComprimir);

private:
    struct AlmacenRP {
        std::vector<rt::CollectionPtr> colPresentador;
        std::vector<rt::CollectionPtr> colDeclarantes;
    };

    void AgregarMAC_RP(const rt::CollectionPtr& p_Datos, bool p_booPresentador);
    void EscribirDatosPDF(clsFicheroXML& p_Fichero, bool p_booSaltoFinal);
    bool booEscribirImpresos(clsFicheroXML& p_Fichero, bool p_booGenerarUnRegPorPag);
    void BorrarFicherosImpresos();
    bool booEscribirFicheroFinal(const QString& p_strIntermedio, const QString& p_strFic, const QString& p_strHash);
    bool booEscribirDestino(const QString& p_strIntermedio, const QString& p_strFicNet, bool p_booComprimir);
    bool booComprobarTamaño(const QString& p_strFicNet);

    bool m_booDesarrollo = false;
    std::int32_t m_lngMaxDeclaraciones = 100;
    std::int32_t m_lngMaxTamaño = 10000;
    QString m_strNomRegistroP = QStringLiteral("RP");
    QString m_strCodigoError;
    QString m_strZRANET;

    clsFormato_XML m_colFormato;
    std::vector<rt::CollectionPtr> m_colListaPDF;
    QStringList m_colFicherosImpresos;
    QString m_strFicheroDeclaraciones;
    std::optional<AlmacenRP> m_colMAC_RP;
    bool m_booErrorEscritura = false;  // a line of the declarations file was not written
};
