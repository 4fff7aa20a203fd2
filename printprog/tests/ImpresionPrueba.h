#pragma once
// The run tests with printing: the page backgrounds beside the program, recording
// printers installed, a preview window that answers as told, and what reached a printer
// split into its print jobs.
#include "EjecucionPrueba.h"
#include "IF_PREVIEW.h"
#include "RecordingPrinterDirectory.h"
#include "rtStrings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// One print job as a recording printer saw it.
struct TrabajoImpreso {
    QStringList ejemplares;  // the copy labels printed, in order
    int paginas = 0;         // the pages of the job
    int codigosBarras = 0;   // the barcode pictures (BMP) drawn
    QStringList textos;
};

inline std::vector<TrabajoImpreso> Trabajos(const printer::RecordingPrinter& p_Impresora, bool p_booAbierto = false)
{
    std::vector<TrabajoImpreso> trabajos;
    TrabajoImpreso actual;
    std::size_t t = 0, f = 0;
    int pagina = 0;
    for (const QString& llamada : p_Impresora.calls()) {
        if (llamada == "text") {
            const auto& texto = p_Impresora.texts().at(t++);
            pagina = std::max(pagina, texto.page);
            actual.textos << texto.text;
            if (texto.text.contains("Ejemplar para"))
                actual.ejemplares << rt::Trim(texto.text);
        } else if (llamada == "picture") {
            const auto& imagen = p_Impresora.pictures().at(f++);
            pagina = std::max(pagina, imagen.page);
            if (imagen.format == printer::Picture::Format::Bmp)
                ++actual.codigosBarras;
        } else if (llamada == "endDoc") {
            actual.paginas = pagina;
            trabajos.push_back(actual);
            actual = {};
            pagina = 0;
        }
    }
    if (p_booAbierto && (pagina > 0 || !actual.textos.isEmpty())) {
        actual.paginas = pagina;
        trabajos.push_back(actual);
    }
    return trabajos;
}

// A preview window that is closed at once, with or without the user asking to print.
class PreviewPrueba : public IF_PREVIEW {
public:
    struct Registro {
        int mostradas = 0;
        QString referencia, impresora, fichero;
        bool imprimir = true;
    };
    explicit PreviewPrueba(Registro& r) : m_r(r) {}
    void setStrImpresora(const QString& v) override { m_r.impresora = v; }
    void setStrReferencia(const QString& v) override { m_r.referencia = v; }
    void setBooMostrarEjemplarNoValido(bool) override {}
    void setObjPI(ClsProcesadorImpresion*) override {}
    void setStrFichero(const QString& v) override { m_r.fichero = v; }
    void setLngTipoPreview(std::int32_t) override {}
    void Show() override { ++m_r.mostradas; }
    bool booActivo() const override { return false; }
    bool booImprimir() const override { return m_r.imprimir; }

private:
    Registro& m_r;
};

class ImpresionPrueba : public EjecucionPrueba {
protected:
    void SetUp() override
    {
        EjecucionPrueba::SetUp();
        // The page backgrounds staged beside the built program.
        const QDir fondos(QFileInfo(QStringLiteral(KQM11007_EXE)).path() + "/_WMF");
        QDir().mkpath(programa + "/_WMF");
        for (const QString& fondo : fondos.entryList(QDir::Files))
            QFile::copy(fondos.filePath(fondo), programa + "/_WMF/" + fondo);
        qputenv("TMPDIR", dir.filePath("tmp").toUtf8());
        QDir().mkpath(dir.filePath("tmp"));
        F_PREVIEW::setFabrica([this] { return std::make_unique<PreviewPrueba>(preview); });
    }
    void TearDown() override
    {
        F_PREVIEW::setFabrica(nullptr);
        qunsetenv("TMPDIR");
        EjecucionPrueba::TearDown();
    }
    std::shared_ptr<printer::RecordingPrinter> Laser() const { return impresoras.printer("LASER"); }

    printer::ScopedRecordingPrinters impresoras{{"LASER"}};
    PreviewPrueba::Registro preview;
};
