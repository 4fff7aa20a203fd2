#pragma once
// What a test prints through a processor copy in file mode, read back from its page-image
// file: per page its background code and its values as "x,y=value".
#include "rtCodePage.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

struct PaginaEscrita {
    QString codigo;
    QStringList valores;
};

inline std::vector<PaginaEscrita> paginasEscritas(const QString& fichero)
{
    std::vector<PaginaEscrita> paginas;
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly))
        return paginas;
    const QRegularExpression pag("^PAG: COD_PAGINA='([^']*)'");
    const QRegularExpression cam("^CAM: PX='(-?\\d+)' PY='(-?\\d+)' VALOR='([^']*)' TIPO='[^']*'$");
    for (const QString& linea : rt::fromCp1252(f.readAll()).split("\r\n")) {
        if (const auto m = pag.match(linea); m.hasMatch())
            paginas.push_back({m.captured(1), {}});
        else if (const auto c = cam.match(linea); c.hasMatch() && !paginas.empty())
            paginas.back().valores << c.captured(1) + "," + c.captured(2) + "=" + c.captured(3);
    }
    return paginas;
}

// A field row with its vital and table codes.
inline QString filaCampoImpresion(const char* pagina, int px, int py, int contador, int ancho, const char* vital = "",
                                  const char* tabla = "", const char* lista = "", const char* tipoLista = "",
                                  const char* tipo = "TXT", const char* alineacion = "I")
{
    return QStringLiteral("INSERT INTO CAMPOS VALUES ('D1', '%1', %2, %3, %4, %5, '%6', '%7', '%8', '%9', '', '%10', "
                          "'', '%11');\n")
        .arg(QString::fromUtf8(pagina))
        .arg(px)
        .arg(py)
        .arg(contador)
        .arg(ancho)
        .arg(QString::fromUtf8(tipo), QString::fromUtf8(alineacion), QString::fromUtf8(vital),
             QString::fromUtf8(tabla), QString::fromUtf8(lista), QString::fromUtf8(tipoLista));
}

// A new-version list row: rows per column, step, annex page and its rows, sublists.
inline QString filaListaImpresion(const char* pagina, const char* lista, int lineas, int salto, const char* anexo = "",
                                  int adiLineas = 0, int sublistas = 0, int saltoSublista = 0,
                                  const char* tipo = "SIMPLE")
{
    return QStringLiteral("INSERT INTO LISTAS VALUES ('D1', '%1', '%2', 0, %3, %4, 'F', '%5', 500, 1500, %6, %7, %8, "
                          "'%9', '');\n")
        .arg(QString::fromUtf8(pagina), QString::fromUtf8(lista))
        .arg(lineas)
        .arg(salto)
        .arg(QString::fromUtf8(anexo))
        .arg(adiLineas)
        .arg(sublistas)
        .arg(saltoSublista)
        .arg(QString::fromUtf8(tipo));
}
