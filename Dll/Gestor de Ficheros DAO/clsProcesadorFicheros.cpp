#include "clsProcesadorFicheros.h"

#include "ClsCampo.h"
#include "rtError.h"
#include "rtMsgBox.h"

#include <algorithm>

clsProcesadorFicheros::clsProcesadorFicheros() : m_strSeparador(QStringLiteral("|")) {}

QString clsProcesadorFicheros::strCUR_FIC(rt::Currency p_curValor, std::int16_t p_intDecimal,
                                          const QString& p_strSeparadorDecimales, bool /*p_booConsigno*/) const
{
    try {
        if (p_intDecimal < 0)
            rt::raise(rt::err::InvalidCall);
        const bool negativo = p_curValor < rt::Currency();
        const std::int64_t diezMilesimas = (negativo ? -p_curValor : p_curValor).raw();
        const int exactos = std::min<int>(p_intDecimal, 4);
        std::int64_t escala = 1;
        for (int i = 0; i < exactos; ++i)
            escala *= 10;
        // Rounded half away from zero to the asked decimals; beyond four they are zeros.
        const std::int64_t paso = rt::Currency::Scale / escala;
        const std::int64_t redondeado = diezMilesimas / paso + (diezMilesimas % paso * 2 >= paso ? 1 : 0);
        QString decimales =
            exactos > 0 ? QString::number(redondeado % escala).rightJustified(exactos, u'0') : QString();
        decimales += QString(p_intDecimal - exactos, u'0');
        return (negativo ? QStringLiteral("-") : QString()) + QString::number(redondeado / escala) +
               p_strSeparadorDecimales + decimales;
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("strCUR_FIC"));
        return {};
    }
}

QString clsProcesadorFicheros::strLNG_FIC(std::int32_t p_lngValor) const { return QString::number(p_lngValor); }

QString clsProcesadorFicheros::strBOO_FIC_SN(bool p_booValor) const
{
    return p_booValor ? QStringLiteral("S") : QStringLiteral("N");
}

QString clsProcesadorFicheros::strBOO_FIC_X(bool p_booValor) const
{
    return p_booValor ? QStringLiteral("X") : QStringLiteral(" ");
}

void clsProcesadorFicheros::ListaTiposDeCampo(const rt::CollectionPtr& p_Col) const
{
    ClsCampo::ObtenerListaTipos(p_Col);
}
