/*
 * Lets the user point to a database file whose name is already fixed, and hands the chosen path
 * back in strBDE with booAceptado as the verdict. The constructor builds the window without the
 * caller's texts. exec then runs Form_Load, which fills it from the public members, so the caller
 * sets those first. Button clicks all go through Cmd_Click, which sends them on to browsing,
 * checking or cancelling. strBDE serves twice: until acceptance its file name is the one required,
 * afterwards it is the path the user chose.
 */
#include "F_BUSCAR_BD.h"

#include "ButtonKeys.h"
#include "CabeceraInstalacion.h"
#include "FilePaths.h"
#include "ZRG_FIC.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using FormasInstalacion::Nombrar;
using FormasInstalacion::rectTwips;

namespace {

const QString TITULO = QStringLiteral("Buscar Base de Datos");

// The file dialog's filters from the "description|pattern|..." form the callers give.
QStringList FiltrosQt(const QString& p_strFiltro)
{
    const QStringList partes = p_strFiltro.split(u'|');
    QStringList filtros;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString strDescripcion = rt::Trim(partes[i]);
        const QString strPatron = rt::Trim(partes[i + 1]);
        if (!strDescripcion.contains(u'('))
            strDescripcion += QStringLiteral(" (") + strPatron + u')';
        filtros << strDescripcion;
    }
    return filtros;
}

QString strNombreEsperado(const QString& p_strRuta)
{
    // Aceptar passes both names through here, so case and outer blanks cannot make them differ.
    return rt::UCase(rt::Trim(ZRG_FIC::strExtraerNombre(p_strRuta)));
}

}  // namespace

F_BUSCAR_BD::F_BUSCAR_BD(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    Nombrar(this, QStringLiteral("F_BUSCAR_BD"));
    setModal(true);
    auto* marco = new QGroupBox(this);
    Nombrar(marco, QStringLiteral("Fra"));
    marco->setGeometry(rectTwips(120, 60, 6240, 1980));
    QFont letraPequeña = font();
    letraPequeña.setPointSizeF(6.75);
    for (int i = 0; i < 2; ++i) {
        m_lbl[i] = new QLabel(marco);
        Nombrar(m_lbl[i], QStringLiteral("Lbl"), i);
        m_lbl[i]->setWordWrap(true);
        m_lbl[i]->setFont(letraPequeña);
    }
    m_lbl[0]->setGeometry(rectTwips(120, 180, 6000, 480));
    m_lbl[1]->setGeometry(rectTwips(120, 720, 6000, 300));
    m_lbl[1]->setText(QStringLiteral("Nota: sólo podrá ejecutar este proceso en este momento. "));
    QFont negrita = letraPequeña;
    negrita.setBold(true);
    m_lbl[1]->setFont(negrita);
    m_txt = new QLineEdit(marco);
    Nombrar(m_txt, QStringLiteral("Txt"), 0);
    m_txt->setGeometry(rectTwips(120, 1260, 4800, 330));

    const QString textos[3] = {QStringLiteral("Examinar"), QStringLiteral("&Aceptar"), QStringLiteral("&Cancelar")};
    const QRect lugares[3] = {rectTwips(5040, 1240, 1080, 375), rectTwips(3720, 2160, 1260, 375),
                              rectTwips(5100, 2160, 1260, 375)};
    for (int i = 0; i < 3; ++i) {
        // "Examinar" belongs to the frame and the other two to the dialog, so the rectangles above
        // are measured from different corners.
        m_cmd[i] = new QPushButton(textos[i], i == 0 ? static_cast<QWidget*>(marco) : this);
        Nombrar(m_cmd[i], QStringLiteral("Cmd"), i);
        m_cmd[i]->setGeometry(lugares[i]);
        m_cmd[i]->setAutoDefault(false);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    forms::ButtonKeys::setCancelButton(m_cmd[2]);
    FormasInstalacion::FijarTamanoCentrado(this, 6510, 2805);
}

int F_BUSCAR_BD::exec()
{
    Form_Load();
    return QDialog::exec();
}

void F_BUSCAR_BD::Form_Load()
{
    // Cleared before the trapped step, so that closing the window by any way other than Aceptar
    // leaves it false.
    booAceptado = false;
    rt::trapStep(QStringLiteral("Form Load"), [&] {
        // Recovery mode uses fixed Spanish texts and ignores strMensaje, strTitulo and strIdioma.
        if (booRecuperarAñoAnterior) {
            m_lbl[0]->setText(QStringLiteral("Indique la ubicación del archivo ") + ZRG_FIC::strExtraerNombre(strBDE) +
                              QStringLiteral(" si desea importar los datos que tenía grabados en la versión anterior."));
            setWindowTitle(strAplicacion + QStringLiteral(" - Recuperación de datos de la versión anterior."));
            m_lbl[1]->setVisible(true);
        } else {
            m_lbl[0]->setText(strMensaje);
            setWindowTitle(strTitulo);
            m_lbl[1]->setVisible(false);
            if (strIdioma == QLatin1String("E")) {
                m_cmd[1]->setText(QStringLiteral("&Onartu"));
                m_cmd[2]->setText(QStringLiteral("&Utzi"));
                m_cmd[0]->setText(QStringLiteral("&Bilatu"));
            }
        }
        m_txt->setText(strBDE);
    });
}

void F_BUSCAR_BD::Cmd_Click(int Index)
{
    rt::trapStep(TITULO, [&] {
        switch (Index) {
        case 0:
            Examinar();
            break;
        case 1:
            Aceptar();
            break;
        default:
            booAceptado = false;
            done(QDialog::Rejected);
            break;
        }
    });
}

// The database files are matched in any case: the sibling programs' names are upper case.
void F_BUSCAR_BD::Examinar()
{
    QFileDialog dialogo(this);
    dialogo.setObjectName(QStringLiteral("CDialog"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setFilter(dialogo.filter() & ~QDir::CaseSensitive);
    const QStringList filtros = FiltrosQt(strFiltro);
    dialogo.setNameFilters(filtros);
    // The second filter is preselected when there is one; with the default strFiltro that is the
    // *.mdb entry.
    if (filtros.size() > 1)
        dialogo.selectNameFilter(filtros[1]);
    const QFileInfo actual(win::resolvePath(m_txt->text()));
    dialogo.setDirectory(actual.absolutePath());
    dialogo.selectFile(actual.fileName());
    // Cancelling leaves the path in the box as it was.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    m_txt->setText(QDir::toNativeSeparators(dialogo.selectedFiles().first()));
}

void F_BUSCAR_BD::Aceptar()
{
    // Both checks keep the window open on failure and return the focus to the box, so the user can
    // correct the path and try again.
    booAceptado = false;
    const QString strRuta = m_txt->text();
    if (!ZRG_FIC::booExisteFichero(strRuta)) {
        rt::MsgBox(strErrorFicheroInexistente, rt::vbInformation, windowTitle());
        m_txt->setFocus();
        return;
    }
    if (strNombreEsperado(strRuta) != strNombreEsperado(strBDE)) {
        rt::MsgBox(strErrorNombreFichero + QStringLiteral(" '") + strNombreEsperado(strBDE) + u'\'', rt::vbInformation,
                   windowTitle());
        m_txt->setFocus();
        return;
    }
    // Overwritten only after both checks pass: until then strBDE still holds the name that the
    // next attempt is compared with.
    strBDE = strRuta;
    booAceptado = true;
    done(QDialog::Accepted);
}
