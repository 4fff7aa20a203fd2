#pragma once
#include "CascadaListas.h"
#include "DialogoSeccion.h"

#include <QString>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class clsDocumentoAdjunto;
class ctlTextBox;

// The header of the answer to a requirement and of the rectification letter, one design
// on two sets of names: the issuing organ (shown, not editable), the tax concept, the
// exercise and the period offered for the concept's model, and for the requirement its
// number. Accepting checks the document's rules for the screen and stores the header
// through the document's header connection; `booAceptar` is True only when that store
// succeeded. A header inserted over a stored one is refused by the document with its
// message and the dialog stays open. Cancelling stores nothing.
class F_CABECERA : public DialogoSeccion {
    Q_OBJECT
public:
    // What the two headers differ in.
    struct Diseno {
        const char* strNombre;         // screen and form name
        const char* strCaption;        // window caption placeholder
        int lngAlto;                   // window height in twips
        const char* strObjeto;         // object record
        const char* strPrefijo;        // property prefix
        const char* strConexion;       // connection of the header
        bool booNumero;                // the requirement-number box
        bool booSoloCargado;           // shows the stored values only when the whole document loaded
        const char* strTituloInicializar;
        const char* strTituloMEM_PAN;
    };

    // The list of that index had an entry chosen.
    void cbo_Click(int p_intIndice) { m_Listas.cbo_Click(p_intIndice); }

    // The chosen concept, exercise and period (its ORDEN), as text.
    const QString& strConcepto() const { return m_Listas.strConcepto; }
    const QString& strEjercicio() const { return m_Listas.strEjercicio; }
    const QString& strPeriodo() const { return m_Listas.strPeriodo; }

protected:
    F_CABECERA(QWidget* p_Padre, const Diseno& p_Diseno, clsDocumentoAdjunto& p_objPropio);

    void Inicializar(clsDocumentoAdjunto& p_objDocumento, const QString& p_strIdioma, const QString& p_strModelo,
                     bool p_booAlta);
    void Form_Load() override;
    // Screen to memory (CabeceraPAN_MEM) and memory to screen (CabeceraMEM_PAN).
    void PAN_MEM(const rt::CollectionPtr& p_Datos) override;
    void MEM_PAN(const rt::CollectionPtr& p_Datos) override;
    bool booEnfocarPropio(const QString& p_strPropiedad) override;

private:
    QString strPropiedad(const char* p_strSufijo) const;

    const Diseno& m_Diseno;
    clsDocumentoAdjunto* objDocumento;
    QString p_strModelo;

    QGroupBox* fra = nullptr;
    std::array<QLabel*, 5> lblCab{};
    std::array<ctlTextBox*, 3> txt{};
    std::array<QComboBox*, 3> cbo{};
    std::array<QPushButton*, 2> cmd{};
    CascadaListas m_Listas;
};
