#pragma once
// What the print tests of the documents share: the print options answered without the
// dialog, the documents' environment printing on the virtual printer "PDF" over the page
// backgrounds, and the pages of a printed PDF read back as text with poppler-utils.
#include "EntornoDocumentos.h"
#include "ClsProcesadorImpresion.h"
#include "IOpcionesImpresion.h"
#include "QtPrinterDirectory.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace ImpresionPrueba {

// The options dialog answered with a place, the date 15/10/2008, a printer and the copies.
class OpcionesFijas : public IOpcionesImpresion {
public:
    OpcionesFijas(QString p_strLocalidad, int p_intCopias, QString p_strImpresora = QStringLiteral("IMPRESORA"))
        : m_strLocalidad(std::move(p_strLocalidad)), m_intCopias(p_intCopias), m_strImpresora(std::move(p_strImpresora))
    {
    }
    void setStrIdioma(const QString&) override {}
    void setBooAdministracion(bool) override {}
    void MostrarModal() override {}
    bool booAceptarPulsado() const override { return true; }
    QString strValorParametro(const QString& p_strClave) const override
    {
        if (p_strClave == "LOC")
            return m_strLocalidad;
        if (p_strClave == "FEC")
            return QStringLiteral("15/10/2008");
        if (p_strClave == "IMP")
            return m_strImpresora;
        return QString::number(m_intCopias);
    }

private:
    QString m_strLocalidad;
    int m_intCopias;
    QString m_strImpresora;
};

// The documents' page backgrounds copied into the program folder's "_DA/_WMF".
inline void CopiarFondos(const QTemporaryDir& p_Carpeta)
{
    for (const QString& fondo : QDir(DA07_FONDOS).entryList({"*.PNG"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(QDir(DA07_FONDOS).filePath(fondo), p_Carpeta.filePath("_DA/_WMF/" + fondo)));
}

// The documents' environment with the page backgrounds in place and the system's printers,
// "PDF" writing into a folder of the test's own.
class EntornoImpresion : public EntornoDocumentos {
protected:
    void SetUp() override
    {
        EntornoDocumentos::SetUp();
        ASSERT_TRUE(m_salida.isValid());
        qputenv("TMPDIR", QFile::encodeName(m_salida.path()));
        qputenv("KQ_PDF_DIR", QFile::encodeName(m_salida.filePath("pdf")));
        printer::useSystemPrinters();
        CopiarFondos(m_carpeta);
    }
    void TearDown() override
    {
        if (PRINCIPAL::goImpresion)
            PRINCIPAL::goImpresion->DestruirCarpetasTemporales();
        printer::setPrinterDirectory(nullptr);
        qunsetenv("KQ_PDF_DIR");
        qunsetenv("TMPDIR");
        EntornoDocumentos::TearDown();
    }

    QTemporaryDir m_salida;
};

inline QString Poppler(const QString& p_strHerramienta, const QStringList& p_Argumentos)
{
    QProcess proceso;
    proceso.start(p_strHerramienta, p_Argumentos);
    EXPECT_TRUE(proceso.waitForFinished(120000));
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

inline bool HayPoppler()
{
    return !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
           !QStandardPaths::findExecutable("pdfinfo").isEmpty();
}

inline int Paginas(const QString& p_strPdf)
{
    const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(Poppler("pdfinfo", {p_strPdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// With KQ_CAPTURAS set, keeps a copy of the printed PDF in that folder, to be looked at.
inline void Conservar(const QString& p_strPdf, const QString& p_strNombre)
{
    if (const QString strCarpeta = qEnvironmentVariable("KQ_CAPTURAS"); !strCarpeta.isEmpty())
        QFile::copy(p_strPdf, strCarpeta + QLatin1Char('/') + p_strNombre + QStringLiteral(".pdf"));
}

// The text of one page (from 1), laid out as printed.
inline QString Texto(const QString& p_strPdf, int p_intPagina)
{
    const QString n = QString::number(p_intPagina);
    return Poppler("pdftotext", {"-layout", "-f", n, "-l", n, p_strPdf, "-"});
}

}  // namespace ImpresionPrueba
