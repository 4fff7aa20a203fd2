#pragma once
#include "FilasFormato.h"
#include "rtCollection.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

// A layout definition table in memory that answers the two queries of the load as the
// query helper does (text columns compared without regard to case), and keeps every SQL
// text it was asked.
struct TablaFormatosFalsa {
    std::vector<filas::Definicion> filas;
    QStringList consultas;
    bool falla = false;    // every query fails
    QString tipoQueFalla;  // the rows query of this record type fails

    rt::CollectionPtr operator()(const QString& sql)
    {
        consultas << sql;
        if (falla)
            return nullptr;
        auto resultado = rt::Collection::create();
        if (sql.startsWith(QStringLiteral("SELECT DISTINCT"))) {
            QStringList tipos;
            for (const auto& f : filas)
                if (!tipos.contains(f.tipoReg, Qt::CaseInsensitive))
                    tipos << f.tipoReg;
            std::sort(tipos.begin(), tipos.end(),
                      [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
            for (const auto& tipo : tipos) {
                auto fila = rt::Collection::create();
                fila->add(tipo, QStringLiteral("TIPO_REG"));
                resultado->add(fila);
            }
            return resultado;
        }
        const int desde = sql.indexOf(QStringLiteral("= '")) + 3;
        const QString tipo = sql.mid(desde, sql.lastIndexOf(QStringLiteral("' ORDER BY")) - desde)
                                 .replace(QStringLiteral("''"), QStringLiteral("'"));
        if (!tipoQueFalla.isEmpty() && tipo.compare(tipoQueFalla, Qt::CaseInsensitive) == 0)
            return nullptr;
        std::vector<filas::Definicion> delTipo;
        std::copy_if(filas.begin(), filas.end(), std::back_inserter(delTipo),
                     [&](const auto& f) { return f.tipoReg.compare(tipo, Qt::CaseInsensitive) == 0; });
        std::stable_sort(delTipo.begin(), delTipo.end(), [](const auto& a, const auto& b) { return a.orden < b.orden; });
        for (const auto& f : delTipo)
            resultado->add(filas::fila(f));
        return resultado;
    }
};
