/*
 * Passes most calls straight to FuncionesBasicas, where the rules and edge cases of those
 * operations are kept. Among the logic held here, the splitting walks the text character by
 * character and hands each finished part to AgregarParte, which trims it, filters it and adds it
 * to the collection. Failures come back as a bool that the splitting gathers into one result while
 * it carries on with the remaining parts. With no fields in the object, the calls need no
 * particular order.
 */
#include "General.h"

#include "FuncionesBasicas.h"
#include "WinApiGetWinHandle.h"
#include "rtStrings.h"
#include "rtTrap.h"

namespace fb = FuncionesBasicas;

namespace {

// Characters that split the text as a blank would.
bool esControl(QChar c)
{
    return c == QChar(0) || c == u'\t' || c == u'\n' || c == u'\r' || c == QChar(27);
}

}  // namespace

General& General::Global()
{
    // Built on the first call and shared from then on; C++ runs this initialization once even when
    // several threads arrive together.
    static General general;
    return general;
}

void General::Parar(std::int32_t p_lngMilliseconds) const { fb::Pausar(p_lngMilliseconds); }

QString General::strGetTempPath() const { return fb::strCarpetaTemporal(); }

rt::Variant General::strGetShortFileName(const QString& p_strFileName) const
{
    return fb::varNombreCorto(p_strFileName);
}

bool General::booStrVacio(const QString& p_strString) const { return fb::booCadenaVacia(p_strString); }

QString General::strAddBS(const QString& p_strPath) const { return fb::strConBarraFinal(p_strPath); }

QString General::strAlinNumeroDer(const QString& p_strNumero, std::int16_t p_intLong,
                                  const QString& p_strCarRelleno) const
{
    return fb::strAlinearNumeroDerecha(p_strNumero, p_intLong, p_strCarRelleno);
}

QString General::strAlinNumeroIzq(const QString& p_strNumero, std::int16_t p_intLong,
                                  const QString& p_strCarRelleno) const
{
    return fb::strAlinearNumeroIzquierda(p_strNumero, p_intLong, p_strCarRelleno);
}

QString General::strAlinCadenaIzq(const QString& p_strCadena, std::int16_t p_longitud,
                                  const QString& p_strCarRelleno) const
{
    return fb::strAlinearCadenaIzquierda(p_strCadena, p_longitud, p_strCarRelleno);
}

QString General::strAlinCadenaCen(const QString& p_strCadena, std::int16_t p_longitud,
                                  const QString& p_strCarRelleno) const
{
    return fb::strAlinearCadenaCentro(p_strCadena, p_longitud, p_strCarRelleno);
}

QString General::strAlinCadenaDer(const QString& p_strCadena, std::int16_t p_longitud,
                                  const QString& p_strCarRelleno) const
{
    return fb::strAlinearCadenaDerecha(p_strCadena, p_longitud, p_strCarRelleno);
}

double General::dblMax(double p_dblNumero1, double p_dblNumero2) const
{
    return fb::dblMayor(p_dblNumero1, p_dblNumero2);
}

double General::dblMin(double p_dblNumero1, double p_dblNumero2) const
{
    return fb::dblMenor(p_dblNumero1, p_dblNumero2);
}

double General::dblRound(double p_dblNumero, std::int16_t p_intDecimales) const
{
    // The variant is tested before it is read. NaN and infinity also come back empty, so they give
    // 0 just as an overflow does.
    const rt::Variant redondeo = fb::varRedondear(p_dblNumero, p_intDecimales);
    return redondeo.isEmpty() ? 0.0 : redondeo.doubleValue();
}

double General::dblTruncar(double p_dblNumero, std::int16_t p_intDecimales) const
{
    return fb::dblTruncarDecimales(p_dblNumero, p_intDecimales);
}

rt::Currency General::curRound(rt::Currency p_curNumero, std::int16_t p_intDecimales) const
{
    // No test is needed as in dblRound, because an overflow already arrives as 0.
    return fb::curRedondearImporte(p_curNumero, p_intDecimales);
}

bool General::booExisteFile(const QString& p_strFile) const { return fb::booExisteRuta(p_strFile); }

std::int16_t General::INI_intLeerSeccion(const QString& p_strFichero, const QString& p_strSeccion,
                                         QStringList& p_strEntradas) const
{
    return fb::intLeerSeccionIni(p_strFichero, p_strSeccion, p_strEntradas);
}

QString General::INI_strLeerString(const QString& p_strFichero, const QString& p_strSeccion,
                                   const QString& p_strEntrada, const QString& p_strDefecto) const
{
    return fb::strLeerCadenaIni(p_strFichero, p_strSeccion, p_strEntrada, p_strDefecto);
}

std::int16_t General::INI_intEscribirString(const QString& p_strFichero, const QString& p_strSeccion,
                                            const QString& p_strEntrada, const QString& p_strValor) const
{
    return fb::intEscribirCadenaIni(p_strFichero, p_strSeccion, p_strEntrada, p_strValor);
}

std::int16_t General::intTrocear(const QString& p_strLinea, const QString& p_strSeparador,
                                 QStringList& p_strDestino) const
{
    return fb::intTrocearLinea(p_strLinea, p_strSeparador, p_strDestino);
}

QString General::strGetWindowsDirectory() const { return fb::strCarpetaWindows(); }

QString General::strGetSystemDirectory() const { return fb::strCarpetaSistema(); }

// The pointer is taken by reference because it is reset: the caller's pointer is null afterwards,
// while lngClearColeccion leaves it in place for further use.
std::int32_t General::lngBorrarColeccion(rt::CollectionPtr& p_Col) const { return fb::lngDestruirColeccion(p_Col); }

std::int32_t General::lngClearColeccion(const rt::CollectionPtr& p_Col) const { return fb::lngVaciarColeccion(p_Col); }

QString General::strOemToAnsi(const QString& p_strOEM) const { return fb::strOemAAnsi(p_strOEM); }

QString General::strAnsiToOem(const QString& p_strANSI) const { return fb::strConvertirAOem(p_strANSI); }

QString General::strGetComputerName() const { return fb::strNombreEquipo(); }

// Only the window handle is tested, so a process that runs without a top-level window gives false.
bool General::booIsAppRunning(std::int32_t p_hInstanceShell) const { return lngGetWinHandle(p_hInstanceShell) != 0; }

std::int32_t General::lngGetWinHandle(std::int32_t p_hInstanceShell) const
{
    return WinApiGetWinHandle::lngVentanaDeProceso(p_hInstanceShell);
}

QString General::strSustituirString(const QString& p_strDonde, const QString& p_strOrigen,
                                    const QString& p_strDestino, bool p_booCaseSensitive,
                                    std::int16_t p_intVeces) const
{
    // With the declared defaults only the first match is replaced, and case counts.
    return fb::strReemplazarTexto(p_strDonde, p_strOrigen, p_strDestino, p_booCaseSensitive, p_intVeces);
}

bool General::booBetween(std::int16_t p_intValor, std::int16_t p_intInicio, std::int16_t p_intFinal) const
{
    // Both ends belong to the range; when the start is above the end, no value fits.
    return p_intInicio <= p_intValor && p_intValor <= p_intFinal;
}

bool General::booExisteClave(rt::Collection& p_Col, const QString& p_strClave) const
{
    // An empty key names no item.
    return !p_strClave.isEmpty() && p_Col.contains(p_strClave);
}

// Cut at ",", the text "a, b,,c" gives "a", "b" and "c", or four parts with an empty third one
// when empty parts are asked for and the parts are not used as keys.
bool General::booDescomponerCadena(const QString& p_strCadena, rt::Collection& p_Partes,
                                   const QString& p_strSeparador, bool p_booAgregarPartesVacias,
                                   bool p_booUtilizarValorComoClave) const
{
    // Emptied first, so that parts of an earlier call neither mix with the new ones nor clash with
    // their keys.
    p_Partes.clear();
    bool correcto = true;
    // When the parts serve as keys, empty ones are left out whatever the caller asked, since an
    // empty text cannot name an item.
    const bool vacias = p_booAgregarPartesVacias && !p_booUtilizarValorComoClave;
    QString parte;
    for (QChar c : p_strCadena) {
        // The loop variable is a copy, so the source text is not changed. The replacement comes
        // before the comparison: with a blank as separator a tab splits the text too, while a
        // separator that is itself a tab matches nothing.
        if (esControl(c))
            c = u' ';
        // A separator that is empty or longer than one character never equals a single character,
        // so the text then stays in one part.
        if (QString(c) != p_strSeparador) {
            parte += c;
            continue;
        }
        // A part that could not be added is dropped, so that the next part starts anew.
        correcto = AgregarParte(parte, vacias, p_booUtilizarValorComoClave, p_Partes) && correcto;
        parte.clear();
    }
    // No separator closes the last part, so it is added here; for an empty text this is the only
    // call. Here and in the loop the call stands to the left of &&, otherwise an earlier failure
    // would skip the adding of later parts.
    return AgregarParte(parte, vacias, p_booUtilizarValorComoClave, p_Partes) && correcto;
}

bool General::AgregarParte(const QString& p_strParte, bool p_booAgregarPartesVacias,
                           bool p_booUtilizarValorComoClave, rt::Collection& p_Partes) const
{
    // Trimming comes before the empty test, so a part made only of blanks counts as empty.
    const QString parte = rt::Trim(p_strParte);
    // Leaving out an empty part is a success and does not turn the caller's result false.
    if (parte.isEmpty() && !p_booAgregarPartesVacias)
        return true;
    // With the parts as keys, "a,b,a" adds the first two; the repeated key makes the third step
    // fail, and its false reaches the result of the whole splitting.
    return rt::trapStep(QStringLiteral("Agregar Parte"),
                        [&] { p_Partes.add(parte, p_booUtilizarValorComoClave ? parte : QString()); });
}
