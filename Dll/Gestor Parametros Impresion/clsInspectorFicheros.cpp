/*
 * Reads a text file line by line and counts records by their leading characters. The caller sets
 * the rules first, then booProcesarFichero applies them and leaves the count in
 * m_lngRegistrosProcesados. booCalculoGeneral_MarcaH sets a fixed group of rules and compares the
 * count with a limit.
 */
#include "clsInspectorFicheros.h"

#include "FilePaths.h"
#include "ZRG_FIC.h"
#include "rtCodePage.h"
#include "rtFileErrors.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QFile>

clsInspectorFicheros::clsInspectorFicheros()
{
    Clear();
}

void clsInspectorFicheros::Clear()
{
    m_lngRegistrosProcesados = 0;
    strPrimerRegistroEsperado.clear();
    booIgnorarRegistrosEnBlanco = false;
    m_colIgnorables = rt::Collection::create();
    m_colExcluyentes = rt::Collection::create();
}

void clsInspectorFicheros::AgregarTipo(const rt::CollectionPtr& p_colTipos, const QString& p_strTipo)
{
    // Types are trimmed and upper-cased just as the lines are, otherwise "a" would never match.
    // strPrimerRegistroEsperado gets no such treatment and must be given in upper case.
    const QString tipo = rt::UCase(rt::Trim(p_strTipo));
    if (!p_colTipos->contains(tipo))
        p_colTipos->add(tipo, tipo);
}

void clsInspectorFicheros::AgregarTipoRegistroIgnorable(const QString& p_strTipo)
{
    AgregarTipo(m_colIgnorables, p_strTipo);
}

void clsInspectorFicheros::AgregarTipoRegistroExcluyente(const QString& p_strTipo)
{
    AgregarTipo(m_colExcluyentes, p_strTipo);
}

bool clsInspectorFicheros::booEsDeTipo(const QString& p_strLinea, const QString& p_strTipo)
{
    // A blank line has no type. When blank lines count, one in first place therefore fails an
    // expected type.
    return !p_strLinea.isEmpty() && p_strLinea.startsWith(p_strTipo);
}

bool clsInspectorFicheros::booEsDeAlgunTipo(const QString& p_strLinea, const rt::CollectionPtr& p_colTipos)
{
    for (const rt::Variant& tipo : *p_colTipos) {
        if (booEsDeTipo(p_strLinea, tipo.toString()))
            return true;
    }
    return false;
}

bool clsInspectorFicheros::booProcesarFichero(const QString& p_strFichero, std::int32_t p_lngMaxRegistros)
{
    if (!ZRG_FIC::booExisteFichero(p_strFichero))
        return false;
    bool fallo = false;
    bool error = false;
    rt::trap(QStringLiteral("booProcesarFichero"), false, [&] {
        // Found as the existence check finds it: trimmed, the name in any letter case.
        QFile fichero(win::resolvePath(rt::Trim(p_strFichero)));
        if (!fichero.open(QIODevice::ReadOnly))
            rt::raiseOpenError(p_strFichero, rt::OpenFor::Reading);
        // Reset only once the file is open, so after a missing or unopenable file the count is
        // still that of the previous run.
        m_lngRegistrosProcesados = 0;
        // The limit applies to counted records; ignorable lines do not use it up. Lines beyond the
        // limit are not checked against any rule.
        while (!fichero.atEnd() && !error && (p_lngMaxRegistros <= 0 || m_lngRegistrosProcesados < p_lngMaxRegistros)) {
            QByteArray bytes = fichero.readLine();
            // readLine keeps the line end, so LF and CR LF are both cut off here.
            while (bytes.endsWith('\n') || bytes.endsWith('\r'))
                bytes.chop(1);
            const QString linea = rt::UCase(rt::Trim(rt::fromCp1252(bytes)));
            if (booIgnorarRegistrosEnBlanco && linea.isEmpty())
                continue;
            // Excluding types are tested first, so a type on both lists stops the count.
            if (booEsDeAlgunTipo(linea, m_colExcluyentes)) {
                error = true;
            } else if (!booEsDeAlgunTipo(linea, m_colIgnorables)) {
                ++m_lngRegistrosProcesados;
                error = m_lngRegistrosProcesados == 1 && !strPrimerRegistroEsperado.isEmpty() &&
                        !booEsDeTipo(linea, strPrimerRegistroEsperado);
            }
        }
        return true;
    }, rt::vbInformation, &fallo);
    return !fallo && !error;
}

bool clsInspectorFicheros::booCalculoGeneral_MarcaH(const QString& p_strFichero, std::int32_t p_lngTopeRegs)
{
    return rt::trap(QStringLiteral("booCalculoGeneral_MarcaH"), false, [&] {
        // Drops any rules the caller had set on this object.
        Clear();
        const std::int32_t tope = p_lngTopeRegs > 0 ? p_lngTopeRegs : 50000;
        booIgnorarRegistrosEnBlanco = true;
        strPrimerRegistroEsperado = QStringLiteral("1");
        AgregarTipoRegistroExcluyente(QStringLiteral("0"));
        AgregarTipoRegistroIgnorable(QStringLiteral("6"));
        AgregarTipoRegistroIgnorable(QStringLiteral("8"));
        // One record past the limit is enough to decide: with 50000, a file of 50000 records gives
        // False and the count stops at 50001 with True. False also covers a file that breaks the
        // rules or cannot be read.
        if (!booProcesarFichero(p_strFichero, tope + 1))
            return false;
        return m_lngRegistrosProcesados > tope;
    });
}
