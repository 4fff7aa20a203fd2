#include "Capturas.h"

#include "FormControls.h"
#include "Mdi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <algorithm>
#include <map>
#include <vector>

namespace Capturas {

namespace {

class Recorrido : public QObject {
public:
    Recorrido(QString p_strCarpeta, QObject* p_Padre) : QObject(p_Padre), m_strCarpeta(std::move(p_strCarpeta))
    {
        QDir().mkpath(m_strCarpeta);
        connect(&m_reloj, &QTimer::timeout, this, [this] { Mirar(); });
        m_reloj.start(300);
    }

private:
    void Guardar(QWidget* p_Ventana, const QString& p_strNombre)
    {
        p_Ventana->grab().save(QDir(m_strCarpeta).filePath(p_strNombre + QStringLiteral(".png")));
    }

    void Pulsar(QWidget* p_Ventana, const QString& p_strBoton)
    {
        if (auto* boton = qobject_cast<QAbstractButton*>(forms::findControl(p_Ventana, p_strBoton).widget()))
            boton->click();
    }

    // The filing manager's selection screen is modeless: grabbed, then closed.
    void CerrarSeleccion()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_SELECCION") && w->isVisible()) {
                Guardar(w, w->objectName());
                w->close();
            }
    }

    void Mirar()
    {
        if (QWidget* dialogo = QApplication::activeModalWidget()) {
            if (!dialogo->isVisible() ||
                std::any_of(m_vistos.begin(), m_vistos.end(), [&](const auto& visto) { return visto == dialogo; }))
                return;
            m_vistos.emplace_back(dialogo);
            QPointer<QWidget> ventana = dialogo;
            QTimer::singleShot(200, this, [this, ventana] {
                if (!ventana)
                    return;
                const int intVeces = m_veces[ventana->objectName()]++;
                Guardar(ventana, ventana->objectName() +
                                     (intVeces ? QStringLiteral("_") + QString::number(intVeces) : QString()));
                if (ventana->objectName() == QLatin1String("F_RED"))
                    Pulsar(ventana, QStringLiteral("cmdContinuar"));
                else if (ventana->objectName() == QLatin1String("F_ESCUDO"))
                    Pulsar(ventana, QStringLiteral("cmdAceptar"));
                else
                    ventana->close();
            });
            return;
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* mdi = qobject_cast<Mdi*>(w);
            if (!mdi || !mdi->isVisible())
                continue;
            ++m_intPaso;
            if (m_intPaso == 2)
                Guardar(mdi, QStringLiteral("Mdi"));
            else if (m_intPaso == 3)
                QTimer::singleShot(0, mdi, [mdi] { mdi->MnuDec_Click(1); });
            else if (m_intPaso == 4)
                Guardar(mdi, QStringLiteral("Mdi_Declarantes"));
            else if (m_intPaso == 5)
                mdi->findChild<QMdiArea*>()->closeAllSubWindows();
            else if (m_intPaso == 6)
                QTimer::singleShot(0, mdi, [mdi] { mdi->mnuAyCons_Click(); });
            else if (m_intPaso == 8)
                mdi->mnuIdEus_Click();
            else if (m_intPaso == 9)
                Guardar(mdi, QStringLiteral("Mdi_E"));
            else if (m_intPaso == 10)
                QTimer::singleShot(0, mdi, [mdi] { mdi->mnuAyCons_Click(); });
            else if (m_intPaso == 12)
                mdi->mnuIdCas_Click();
            else if (m_intPaso == 13)
                QTimer::singleShot(0, mdi, [mdi] { mdi->mnuImportar190_Click(); });
            else if (m_intPaso == 15)
                QTimer::singleShot(0, mdi, [mdi] { mdi->mnuImportarIVA_Click(); });
            else if (m_intPaso == 17)
                QTimer::singleShot(0, mdi, [mdi] { mdi->mnuHacerCS_Click(); });
            else if (m_intPaso == 19)
                QTimer::singleShot(0, mdi, [mdi] { mdi->mnuRecuperarCS_Click(); });
            else if (m_intPaso == 21)
                QTimer::singleShot(0, mdi, [mdi] { mdi->MnuImpresion_Click(); });
            else if (m_intPaso == 23)
                CerrarSeleccion();
            else if (m_intPaso == 25)
                mdi->close();
        }
    }

    QString m_strCarpeta;
    QTimer m_reloj;
    std::vector<QPointer<QWidget>> m_vistos;  // a deleted window's entry turns null
    std::map<QString, int> m_veces;
    int m_intPaso = 0;
};

}  // namespace

void Instalar()
{
    const QString strCarpeta = qEnvironmentVariable("KQ_CAPTURAS");
    if (!strCarpeta.isEmpty())
        new Recorrido(strCarpeta, QCoreApplication::instance());
}

}  // namespace Capturas
