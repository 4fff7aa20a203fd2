#pragma once
#include "IVentanaDocumento.h"
#include "IVentanaDocumentoAux.h"
#include "rtCollection.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class clsDocumentoAdjunto;

// The main window of an auxiliary document, the one design of the answer to a
// requirement, the rectification letter and the appeal: one button per section, opened in
// a fixed order of availability, each a modal dialog that validates and stores its part;
// the list of stored documents of the kind; the printing of the document as stored; and
// the exit. The windows differ only in the names, texts and sections of their `Diseno`.
class VentanaDocumento : public QDialog, public IVentanaDocumentoAux, public IVentanaDocumento {
    Q_OBJECT
public:
    // What tells the three windows apart.
    struct Diseno {
        const char* strNombre;              // screen definition and window name
        const char* strObjeto;              // object record of the document
        const char* strCaption;             // design caption
        const char* strTituloInicializar;   // error title of Inicializar
        std::vector<const char*> etiquetas; // design captions of the sections' labels
        int intEtiquetaAncha;               // the label 2895 wide, -1 when none
        const char* strFirma;               // signature property set before printing
        bool booImpresionSeDetiene;         // an unexpected error stops the print
        // The persons dialog: its connections, screen, property prefixes and bank account.
        const char* strConPer;
        const char* strConRep;
        const char* strConMod;
        const char* strPantallaPersonas;
        const char* strCabPer;
        const char* strCabRep;
        bool booDatosBancarios;
        // The long texts: property and connection of the allegations, then the documentation.
        const char* strPropAlegacion;
        const char* strConAlegacion;
        const char* strPropDocumentacion;
        const char* strConDocumentacion;
    };

    // The section dialogs, by the name of their window.
    static constexpr const char* Cabecera = "CABECERA";
    static constexpr const char* Personas = "F_PERSONAS";
    static constexpr const char* Identificacion = "F_IDENTIFICACION";
    static constexpr const char* Suspension = "F_SOL_SUSPENSION";

    ~VentanaDocumento() override;

    // SECUENCIA of the stored document chosen in the list; 0 while none is.
    std::int32_t lngSecuencia = 0;

    void Inicializar(clsDocumentoAdjunto& p_objDocumento, const rt::CollectionPtr& p_colContribuyente,
                     const rt::CollectionPtr& p_colRepresentante, const QString& p_strIdioma,
                     const QString& p_strModelo) override;
    void MostrarModal() override { exec(); }

    QString strNombre() const override { return objectName(); }
    QString strCaption() const override { return windowTitle(); }
    void setLngSecuencia(std::int32_t p_lngSecuencia) override { lngSecuencia = p_lngSecuencia; }

    void cmd_Click(int p_intIndice);
    void reject() override { cmd_Click(intSalir()); }

    // The index of the print, exit and stored-documents buttons.
    int intImprimir() const { return intSecciones(); }
    int intSalir() const { return intSecciones() + 1; }
    int intGuardados() const { return intSecciones() + 2; }
    bool booPrimeraVez() const { return m_booPrimeraVez; }
    clsDocumentoAdjunto& objDocumento() const { return *m_objDocumento; }
    const QString& strIdioma() const { return m_strIdioma; }
    const QString& strModelo() const { return m_strModelo; }

    // Shows one section dialog modally and tells whether it was accepted (having validated
    // and stored its part); tests set it in place of the dialogs.
    using MostrarDialogo = std::function<bool(VentanaDocumento& p_Ventana, const QString& p_strDialogo)>;
    static MostrarDialogo gMostrarDialogo;

protected:
    VentanaDocumento(Diseno p_Diseno, std::unique_ptr<clsDocumentoAdjunto> p_objVacio, QWidget* p_Padre);

    void showEvent(QShowEvent* p_Evento) override;
    // The dialogs of the document's own sections (header, identification, suspension).
    virtual bool booMostrarSeccion(const QString& p_strDialogo) = 0;
    bool booEsRecurso() const { return intSecciones() == 5; }

private:
    int intSecciones() const { return static_cast<int>(m_Diseno.etiquetas.size()); }
    void Form_Load();
    bool booMostrarDialogo(const QString& p_strDialogo);
    bool booMostrarPersonas();
    void MostrarSeccion(const QString& p_strDialogo, const QString& p_strTitulo, bool p_booPrimera,
                        int p_intDesde, int p_intHasta);
    void MostrarTexto(bool p_booAlegacion);
    void RecuperarGuardado();
    void ImprimirDocumento();
    void Habilitar(int p_intDesde, int p_intHasta);

    Diseno m_Diseno;
    std::unique_ptr<clsDocumentoAdjunto> m_objVacio;
    clsDocumentoAdjunto* m_objDocumento = nullptr;
    rt::CollectionPtr m_colPersona = rt::Collection::create();
    rt::CollectionPtr m_colRepresentante = rt::Collection::create();
    QString m_strIdioma = QStringLiteral("C");
    QString m_strModelo;
    bool m_booPrimeraVez = true;
    bool m_booCargado = false;

    QGroupBox* fra = nullptr;
    std::vector<QPushButton*> cmd;
    std::vector<QLabel*> lbl;
};
