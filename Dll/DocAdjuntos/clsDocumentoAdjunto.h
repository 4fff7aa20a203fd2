#pragma once
#include "IDocumentoAux.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IVentanaDocumentoAux;

// What the answer to a requirement, the rectification letter and the appeal share: the
// persons handed over by their creator, the document number, the record made, loaded,
// stored and validated through the document environment, and the modal document window.
// The documents differ only in the names, texts and extra rules of their definition.
class clsDocumentoAdjunto : public IDocumentoAux {
public:
    struct Definicion {
        QString strObjeto;            // object record and job-data key
        QString strPrefijo;           // property prefix
        QString strTabla;             // table of the stored documents
        QString strCodigo;            // document code of the environment
        QString strPantallaPersonas;  // screen of the persons dialog
        QString strPersona;           // property infix of the document's own person ("CON_", "REC_")
        // Loaded in this order; the last two are the own person's and the representative's.
        std::vector<QString> conexiones;
        QString strTituloCas, strTituloEus;  // title of the validation messages
        QString strTituloMostrar, strTituloNuevo, strTituloValidar, strTituloMEM_BAS, strTituloBAS_MEM,
            strTituloPeriodo;
        // The appeal's own rules: the bank account on the persons screen, the appealed act
        // and the guarantee on their screens ("" when the document has none); the check
        // boxes of the act's kinds and of the guarantee's kinds ("S") printed as "X", and
        // the property that prints the ticked act kind by its name.
        bool booCuentaBancaria = false;
        QString strPantallaActo, strPantallaGarantia;
        std::vector<QString> actos, garantias;
        QString strNombreActo;
    };
    using CreadorVentana = std::function<std::unique_ptr<IVentanaDocumentoAux>()>;

    clsDocumentoAdjunto(Definicion p_Definicion, CreadorVentana p_CrearVentana);

    bool booPrimeraVez() const override { return m_booPrimeraVez; }
    void setBooPrimeraVez(bool p_booPrimeraVez) override { m_booPrimeraVez = p_booPrimeraVez; }
    std::int32_t lngSecuencia() const override { return m_lngSecuencia; }
    void setLngSecuencia(std::int32_t p_lngSecuencia) override { m_lngSecuencia = p_lngSecuencia; }
    rt::CollectionPtr colConceptos = rt::Collection::create();
    QString strOrgano;
    bool booVariosModelos = false;

    void AsignarNIF(bool p_booRepre, const QString& p_strValor);
    void AsignarNombre(bool p_booRepre, const QString& p_strValor);
    void AsignarDomicilio(bool p_booRepre, const QString& p_strValor);
    void AsignarNumero(bool p_booRepre, const QString& p_strValor);
    void AsignarPiso(bool p_booRepre, const QString& p_strValor);
    void AsignarEscalera(bool p_booRepre, const QString& p_strValor);
    void AsignarPuerta(bool p_booRepre, const QString& p_strValor);
    void AsignarCPO(bool p_booRepre, const QString& p_strValor);
    void AsignarMunicipio(bool p_booRepre, const QString& p_strValor);
    void AsignarProvincia(bool p_booRepre, const QString& p_strValor);
    void AsignarTelefono(bool p_booRepre, const QString& p_strValor);
    void AsignarEmail(bool p_booRepre, const QString& p_strValor);

    bool booNuevo(const rt::CollectionPtr& p_Datos) override;
    bool booMEM_BAS(const rt::CollectionPtr& p_Datos, const QString& p_strIdioma, const QString& p_strConexion,
                    bool p_booAlta, bool p_booPersona) override;
    bool booValidar(const rt::CollectionPtr& p_Datos, const QString& p_strIdioma, QString& p_strCampo,
                    const QString& p_strForm) override;
    bool booBAS_MEM(const rt::CollectionPtr& p_Datos) override;

    // Before printing: the check boxes as "X" or "", the ticked act kind's name and the
    // period's text in the language.
    void Tratar(const rt::CollectionPtr& p_Datos, const QString& p_strIdioma);

    const Definicion& Definiciones() const { return m_Definicion; }
    const rt::CollectionPtr& colContribuyente() const { return m_colContribuyente; }
    const rt::CollectionPtr& colRepresentante() const { return m_colRepresentante; }

protected:
    // Opens the document environment, shows the window modally and closes the environment.
    void Mostrar(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas);
    // The next free document number into `lngSecuencia`; 0 when it cannot be read.
    void CalcularSecuencia();

private:
    void AsignarCampo(bool p_booRepre, const QString& p_strClave, const QString& p_strValor);
    void Asignar(const char* p_strTitulo, bool p_booRepre, const char* p_strClave, const QString& p_strValor);
    QString strPropiedad(const QString& p_strSufijo) const { return m_Definicion.strPrefijo + p_strSufijo; }
    QString strPropiedad(const char* p_strSufijo) const { return strPropiedad(QString::fromLatin1(p_strSufijo)); }

    Definicion m_Definicion;
    CreadorVentana m_CrearVentana;
    bool m_booPrimeraVez = true;
    std::int32_t m_lngSecuencia = 0;
    rt::CollectionPtr m_colContribuyente = rt::Collection::create();
    rt::CollectionPtr m_colRepresentante = rt::Collection::create();
    bool m_booContribuyenteAsignado = false;
    bool m_booRepresentanteAsignado = false;
};
