#pragma once
#include <QFrame>
#include <QRect>
#include <QString>

class QWidget;

// The dark-blue heading band of the installation dialogs: the program icon at its left
// and a white bold title.
class CabeceraInstalacion : public QFrame {
public:
    CabeceraInstalacion(const QString& strTitulo, QWidget* parent);
};

// Layout helpers of the installation dialogs, which give their geometry in twips.
namespace FormasInstalacion {

QRect rectTwips(int intIzquierda, int intArriba, int intAncho, int intAlto);
// Fixed size in twips, centred on the screen.
void FijarTamanoCentrado(QWidget* form, int intAncho, int intAlto);
// Names the widget as the control `strNombre`, element `intIndice` of its array (-1: none).
void Nombrar(QObject* control, const QString& strNombre, int intIndice = -1);

}  // namespace FormasInstalacion
