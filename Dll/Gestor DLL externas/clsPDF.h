#pragma once
#include "ICompresor.h"
#include "Pdf417Encoder.h"
#include "rtCollection.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The PDF417 barcode of a payload file: a 100-character control record in front of the
// payload, the whole compressed with the PKWARE wrapper and encoded as PDF417 (Macro
// PDF417 over several blocks), one bitmap file per block in the temporary folder. The
// barcode settings come from section "PDF" of ZRA.INI; while its key Debug is "S" each
// generation appends its steps to "Zra.log" in the Windows folder.
class clsPDF {
public:
    using FabricaCompresor = std::function<std::unique_ptr<ICompresor>()>;

    // Without arguments: the encoder over libzint and the PKWARE wrapper.
    explicit clsPDF(std::shared_ptr<pdf417::Encoder> encoder = nullptr, FabricaCompresor fabricaCompresor = {});
    ~clsPDF();
    clsPDF(const clsPDF&) = delete;
    clsPDF& operator=(const clsPDF&) = delete;

    bool booBorrarBMPsCreados = true;  // Borrar deletes the block images only when True

    std::int16_t intFormato() const { return m_intFormato; }
    void setIntFormato(std::int16_t p_intFormato) { m_intFormato = p_intFormato; }
    std::int16_t intNum_Maximo_Bloques() const { return m_intNum_Maximo_Bloques; }
    std::int16_t intNum_Bloques() const { return m_intNum_Bloques; }
    std::int16_t intError() const { return m_intError; }
    std::int16_t intContador() const { return m_intContador; }
    bool booGenerado() const { return m_booGenerado; }
    bool booIniciado() const { return m_booIniciado; }
    void setIntNum_Maximo_Bloques(std::int16_t p_intMaximo) { m_intNum_Maximo_Bloques = p_intMaximo; }
    void setIntContador(std::int16_t p_intContador) { m_intContador = p_intContador; }
    // True when every block image was made; the control record is always put in front,
    // and p_booGenerarRC comes back True.
    bool booGenerar(bool& p_booGenerarRC);
    // The control record of kind "A0" or "A1" for the file; "" on failure.
    QString strRegistroControl(const QString& p_strTipo, const QString& p_strFichero);
    void Borrar();
    QString strNF_Bloque(std::int16_t p_intInd) const;
    QString strNF_Origen() const { return m_strNF_Origen; }
    // A non-blank path deletes the files of the last generation and reserves a new working file.
    void setStrNF_Origen(const QString& p_strNF_Origen);
    // Takes the control record off the file and checks it: the data behind it goes to a
    // new temporary file (the caller's), the code is "" or one of "-", "C", "F", "L", "V".
    bool booExtraerRC(const QString& p_strFicheroConRC, QString& p_strFicheroSinRC, QString& p_strCodigoError);

private:
    bool SetupEncoder();
    bool booCodificarBloques();
    void Reiniciar();
    bool booAgregarRC(const QString& strOrigen, const QString& strRegistro, const QString& strDestino);
    QString strConstruirRegistro(std::vector<QString>& colPiezas, int intLongitudEsperada);
    void lngVocales(const QString& strLinea, std::int32_t& lngVocales, std::int32_t& lngDigitos,
                    std::int32_t& lngBlancos);
    QString strCampoNumericoControl(double dblNumero);
    void EscribirLineaLog(const QString& strTexto);
    bool booTipoRCValido(const QString& strTipo) const;
    void LeerConfiguracion(QString& strTipo);
    void CopiarDepuracion(const QString& strOrigen, const QString& strDestino);

    std::shared_ptr<pdf417::Encoder> m_encoder;
    FabricaCompresor m_fabricaCompresor;
    std::int16_t m_intFormato = 58;
    std::int16_t m_intNum_Maximo_Bloques = 1;
    std::int16_t m_intNum_Bloques = 0;
    std::int16_t m_intError = 0;
    std::int16_t m_intContador = 0;
    bool m_booGenerado = false;
    bool m_booIniciado = false;
    QString m_strNF_Origen;
    QString m_strNF_Comprimido;
    QStringList m_colBloques{QString()};
    bool m_booLog = false;
    bool m_booCopia = false;
    rt::Collection m_colTiposRC;
};
