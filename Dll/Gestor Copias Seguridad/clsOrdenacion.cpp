#include "clsOrdenacion.h"

#include "rtConvert.h"
#include "rtError.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <optional>

namespace {

QString strTitulo(const char* strPaso)
{
    return QStringLiteral("Método de ordenación del montículo:") + QLatin1String(strPaso);
}

// The number an amount text begins with, "," read as the decimal point; 0 when none.
double dblImporte(const QString& strTexto)
{
    return rt::Val(rt::Replace(strTexto, QStringLiteral(","), QStringLiteral(".")));
}

}  // namespace

void clsOrdenacion::Ordenar(Filas& p_Col, const QString& p_strTipo, std::int16_t p_intColumna, bool p_booDescendente)
{
    rt::trapStep(strTitulo("Ordenar"), [&] {
        m_Col = &p_Col;
        m_booImporte = rt::Left(p_strTipo, 2) == QLatin1String("IM");
        m_intColumna = p_intColumna;
        m_booDescendente = p_booDescendente;
        std::size_t n = p_Col.size();
        std::size_t L = n / 2 + 1;
        while (L > 1) {
            --L;
            Criba(L, n);
        }
        while (n > 1) {
            IntercambiarElementos(1, n);
            --n;
            Criba(L, n);
        }
    });
    m_Col = nullptr;
}

// Sifts the element at L down the heap that positions L to R form.
void clsOrdenacion::Criba(std::size_t L, std::size_t R)
{
    std::size_t i = L;
    std::optional<Fila> x;
    rt::trapStep(strTitulo("Criba"), [&] {
        std::size_t j = 2 * i;
        x = Elemento(i);
        while (j <= R) {
            if (j < R && booComparar(Elemento(j), Elemento(j + 1)))
                ++j;
            if (!booComparar(*x, Elemento(j)))
                break;
            SustituirElemento(i, Elemento(j));
            i = j;
            j = 2 * i;
        }
    });
    // Also after a failed comparison the element taken out goes back at the place the
    // sift reached, so that no row is lost and none is listed twice.
    if (x)
        SustituirElemento(i, *x);
}

void clsOrdenacion::IntercambiarElementos(std::size_t p1, std::size_t p2)
{
    rt::trapStep(strTitulo("IntercambiarElementos"), [&] {
        if (p1 == p2)
            return;
        const Fila primero = Elemento(p1);
        const Fila segundo = Elemento(p2);
        SustituirElemento(p2, primero);
        SustituirElemento(p1, segundo);
    });
}

void clsOrdenacion::SustituirElemento(std::size_t lngPosicion, const Fila& Elemento_)
{
    rt::trapStep(strTitulo("SustituirElemento"), [&] { Elemento(lngPosicion) = Elemento_; });
}

// True when row A goes strictly before row B in the requested order.
bool clsOrdenacion::booComparar(const Fila& A, const Fila& B) const
{
    const QString& a = strClave(A);
    const QString& b = strClave(B);
    if (m_booImporte) {
        const double x = dblImporte(a);
        const double y = dblImporte(b);
        return m_booDescendente ? x > y : x < y;
    }
    const int c = a.compare(b, Qt::CaseSensitive);
    return m_booDescendente ? c > 0 : c < 0;
}

const QString& clsOrdenacion::strClave(const Fila& fila) const
{
    if (m_intColumna < 1 || m_intColumna > fila.size())
        rt::raise(rt::err::SubscriptOutOfRange);
    return fila[m_intColumna - 1];
}

clsOrdenacion::Fila& clsOrdenacion::Elemento(std::size_t lngPosicion)
{
    if (!m_Col || lngPosicion < 1 || lngPosicion > m_Col->size())
        rt::raise(rt::err::SubscriptOutOfRange);
    return (*m_Col)[lngPosicion - 1];
}
