#include "ctrlLista.h"

#include "basLista.h"
#include "daoConstants.h"
#include "daoField.h"
#include "daoQueryDef.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

#include <QRegularExpression>

ctrlLista::ctrlLista(QWidget* parent) : QWidget(parent), m_lsvLista(new QTreeWidget(this))
{
    m_lsvLista->setObjectName(QStringLiteral("lsvLista"));
}

void ctrlLista::setIdioma(const QString& p_strIdioma)
{
    const QString idioma = rt::UCase(p_strIdioma);
    if (idioma == QLatin1String("E") || idioma == QLatin1String("EUS"))
        m_strSufijoIdioma = QStringLiteral("EUS");
    else if (idioma == QLatin1String("C") || idioma == QLatin1String("CAS"))
        m_strSufijoIdioma = QStringLiteral("CAS");
}

void ctrlLista::ConfigurarLista(const QString& p_strNombre, const QString& p_strDefGListasTabla)
{
    const auto fallo = [&] { rt::MsgBox(QStringLiteral("Error en la configuración de la lista: ") + p_strNombre, rt::vbOKOnly,
                                        QString()); };
    try {
        const rt::CollectionPtr definicion = colCargarDefinicion(p_strNombre, p_strDefGListasTabla);
        if (!definicion) {
            fallo();
            return;
        }
        m_clsListView.strNombre = p_strNombre;
        m_clsListView.Conectar(m_lsvLista, true, false, false);
        m_strNombreLista = p_strNombre;
        m_lngAnchoColumnas = 0;
        for (const auto& item : *definicion) {
            const auto columna = item.as<clsControlLista>();
            if (columna->lngAncho() < 0)
                continue;
            m_clsListView.booAgregarColumna(columna->strEtiqueta(), columna->lngAncho(),
                                            lngAlinearColumna(columna->strAlineacion()), columna->lngAncho() != 0, 0, {});
            m_lngAnchoColumnas += columna->lngAncho();
        }
        m_Definicion = definicion;
        m_clsListView.booAgregarColumna(QStringLiteral("CLAVE"), 0, 0, true, 0, {});
    } catch (const rt::Error&) {
        fallo();
    }
}

// The list's name reaches the statement as a bound value; the table's name is part of the
// statement, so one that could end it or open another is refused.
rt::CollectionPtr ctrlLista::colCargarDefinicion(const QString& strNombre, const QString& strTabla)
{
    try {
        static const QRegularExpression nombreTabla(QStringLiteral("^[A-Za-z_][A-Za-z0-9_ ]*$"));
        if (!nombreTabla.match(strTabla).hasMatch())
            rt::raise(dao::err::NoSuchTable, QStringLiteral("El nombre de tabla '%1' no es válido.").arg(strTabla));
        if (!m_BDRead)
            rt::raise(rt::err::ObjectNotSet);
        const auto consulta = m_BDRead->createQueryDef(
            QStringLiteral("SELECT * FROM [%1] WHERE dgNombre = :nombre ORDER BY dgPosicion").arg(strTabla));
        consulta->setParameter(QStringLiteral("nombre"), strNombre);
        const auto filas = colRegistrosAColeccion(consulta->openRecordset(dao::dbOpenSnapshot, dao::dbReadOnly), -1);
        if (!filas)
            rt::raise(rt::err::InvalidCall);
        auto definicion = rt::Collection::create();
        std::int16_t indice = 0;
        for (const auto& item : *filas) {
            auto fila = item.as<rt::Collection>();
            fila->remove(QStringLiteral("K_CLAVE"));
            auto columna = std::make_shared<clsControlLista>();
            columna->setColPropiedades(fila);
            columna->setBooCabecera(columna->intPropiedad(QStringLiteral("dgPosicion")) == 0);
            columna->setIntIndex(++indice);
            columna->setStrAlineacion(columna->strPropiedad(QStringLiteral("dgAlineacion")));
            columna->setIntMaxLong(std::max<std::int16_t>(columna->intPropiedad(QStringLiteral("dgMaxLong")), 0));
            columna->setLngAncho(columna->lngPropiedad(QStringLiteral("dgAncho")));
            columna->setStrOrigenDato(columna->strPropiedad(QStringLiteral("dgOrigenDato")));
            columna->setStrTipoDato(columna->strPropiedad(QStringLiteral("dgTipoDato")));
            columna->setStrTabla(columna->strPropiedad(QStringLiteral("dgTabla")));
            const bool clave = rt::UCase(columna->strPropiedad(QStringLiteral("dgClave"))) == QLatin1String("X");
            columna->setBooEsClave(clave);
            if (clave)
                m_colClaves->add(columna->strOrigenDato());
            columna->setStrEtiqueta(columna->strPropiedad(QStringLiteral("dgTexto") + m_strSufijoIdioma));
            definicion->add(columna, basLista::booTextoVacio(columna->strOrigenDato()) ? QString() : columna->strOrigenDato());
        }
        return definicion;
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbOKOnly, QString());
        return nullptr;
    }
}

rt::CollectionPtr ctrlLista::colRegistrosAColeccion(const dao::RecordsetPtr& recordset, int lngMaximo)
{
    try {
        auto filas = rt::Collection::create();
        if (!recordset)
            return filas;
        while ((lngMaximo == -1 || filas->count() < lngMaximo) && !recordset->eof()) {
            auto fila = rt::Collection::create();
            for (int i = 0; i < recordset->fieldCount(); ++i) {
                const dao::Field campo = recordset->field(i);
                fila->add(campo.value(), campo.name());
            }
            fila->add(std::int32_t(filas->count() + 1), QStringLiteral("K_CLAVE"));
            filas->add(fila);
            recordset->moveNext();
        }
        return filas;
    } catch (const rt::Error&) {
        return nullptr;
    }
}

int ctrlLista::lngAlinearColumna(const QString& strAlineacion)
{
    if (strAlineacion == QLatin1String("I"))
        return 0;
    return strAlineacion == QLatin1String("D") ? 1 : 2;
}

bool ctrlLista::booObtenerCamposVisibles(rt::Collection& colDestino)
{
    try {
        for (const auto& item : *m_Definicion) {
            const auto columna = item.as<clsControlLista>();
            if (columna->lngAncho() > 0)
                colDestino.add(columna->strEtiqueta());
        }
        return true;
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Obtener Campos Visibles"));
        return false;
    }
}

std::int16_t ctrlLista::booTipo(const QString& strCampo) const
{
    for (const auto& item : *m_Definicion) {
        const auto columna = item.as<clsControlLista>();
        if (columna->strOrigenDato() != strCampo)
            continue;
        if (columna->booFecha())
            return 2;
        if (columna->booImporte())
            return 3;
        if (columna->booPorcentaje())
            return 4;
        return columna->booNumerico() ? 1 : 0;
    }
    return 0;
}

QString ctrlLista::ValidarTipo(const QString& strCampo, const QString& strValor) const
{
    switch (booTipo(strCampo)) {
    case 2: return QLatin1Char('#') + strValor + QLatin1Char('#');
    case 1:
    case 3: return strValor;
    case 4: return QString();
    default: return QLatin1Char('\'') + rt::Replace(strValor, QStringLiteral("'"), QStringLiteral("''")) + QLatin1Char('\'');
    }
}

rt::CollectionPtr ctrlLista::colValoresLista(const rt::Collection& p_colFila) const
{
    auto valores = rt::Collection::create();
    for (const auto& item : *m_Definicion) {
        const auto columna = item.as<clsControlLista>();
        if (columna->lngAncho() >= 0)
            valores->add(p_colFila.item(columna->strOrigenDato()));
    }
    valores->add(p_colFila.item(QStringLiteral("K_CLAVE")));
    return valores;
}
