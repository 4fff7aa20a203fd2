#pragma once
#include <QDialog>
#include <QString>

class QLabel;

// The welcome screen: a shield and the same notice in Basque and in Spanish side by
// side, closed only with its one button.
class F_ESCUDO : public QDialog {
    Q_OBJECT
public:
    explicit F_ESCUDO(QWidget* parent = nullptr);

    QString strTituloEus = QStringLiteral("Ereduaren Descripzioa - XXX");
    QString strMsgEus1 = QStringLiteral("Programa hau, ... -ren aitorpena errazteko asmoz egina izan da.");
    QString strMsgEus2 = QStringLiteral("Oharra: Indarreko arautegiak besterik balio, lehentasuna emango zaio.");
    QString strTituloCas = QStringLiteral("Descripción Modelo - XXX");
    QString strMsgCas1 = QStringLiteral("Este programa ha sido elaborado con la finalidad de facilitarle la "
                                        "confección de su declaración de .... - Modelo ....");
    QString strMsgCas2 = QStringLiteral("Conviene señalar que en el supuesto de diferencias con la normativa "
                                        "vigente, en todo caso, prevalecerá esta.");

    // Neither Escape nor the window manager closes it.
    void reject() override {}

protected:
    void showEvent(QShowEvent* p_Evento) override;

private:
    QLabel* lblTitulo[2];
    QLabel* lblMsg[4];
};
