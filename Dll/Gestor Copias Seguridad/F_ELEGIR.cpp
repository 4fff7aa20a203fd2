/*
 * Lets the user pick one existing file by narrowing down from drive to folder to file. Registrar
 * hands the backup manager a factory of DialogoElegir, a thin adapter that owns the form. The
 * caller sets language, start folder and filters before showing the dialog, because the first show
 * reads them in Form_Load. A change of drive, folder or filter then ends in MostrarArchivos, which
 * rebuilds the file list from the open folder and m_strPatron. Cmd_Click copies the choice into
 * m_strRuta and m_strArchivo, and strArchivoEscogido joins them.
 */
#include "F_ELEGIR.h"

#include "ButtonKeys.h"
#include "Control.h"
#include "IDialogoElegir.h"
#include "ListClick.h"
#include "ListaCarpetas.h"
#include "clsGestorCopiaSeguridad.h"
#include "rtError.h"
#include "rtMousePointer.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Positions are given in twips, 15 to the pixel as on a 96 dpi screen: 240, 150, 3000, 315 becomes
// a box at 16, 10 of 200 by 21 pixels.
QRect twips(int x, int y, int w, int h)
{
    return QRect(x / 15, y / 15, w / 15, h / 15);
}

// The drive errors that offer a retry, in Spanish and Basque.
QString strErrorUnidad(int intNumero, bool booEspanol)
{
    // An empty result means that the error offers no retry; Unidad_Change relies on that to choose
    // between its two messages.
    switch (intNumero) {
    case 61: return booEspanol ? QStringLiteral("Disco lleno") : QStringLiteral("Diskoa beteta dago.");
    case 68: return booEspanol ? QStringLiteral("Unidad no preparada") : QStringLiteral("Unitatea ez dago prest.");
    case 76: return booEspanol ? QStringLiteral("No se ha encontrado la Ruta") : QStringLiteral("Ez da aurkitu bidea.");
    default: return {};
    }
}

// The dialog as the restore reaches it.
class DialogoElegir : public IDialogoElegir {
public:
    void setStrIdioma(const QString& p_strIdioma) override { m_form.strIdioma = p_strIdioma; }
    void setStrPathDefecto(const QString& p_strPathDefecto) override { m_form.strPathDefecto = p_strPathDefecto; }
    void AddExtension(const QString& p_strWildCard, const QString& p_strDes_Cas, const QString& p_StrDes_Eus) override
    {
        m_form.AddExtension(p_strWildCard, p_strDes_Cas, p_StrDes_Eus);
    }
    void Mostrar() override { m_form.exec(); }
    bool booAceptar() const override { return m_form.booAceptar; }
    QString strArchivoEscogido() const override { return m_form.strArchivoEscogido(); }

private:
    F_ELEGIR m_form;
};

}  // namespace

void F_ELEGIR::Registrar()
{
    clsGestorCopiaSeguridad::setFabricaDialogoElegirDefecto([] { return std::make_unique<DialogoElegir>(); });
}

F_ELEGIR::F_ELEGIR(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("F_ELEGIR"));
    setModal(true);
    setFixedSize(6705 / 15, 3795 / 15);
    m_unidad = new QComboBox(this);
    m_unidad->setObjectName(QStringLiteral("Unidad"));
    m_unidad->setGeometry(twips(240, 150, 3000, 315));
    m_carpeta = new QListWidget(this);
    m_carpeta->setObjectName(QStringLiteral("Carpeta"));
    m_carpeta->setGeometry(twips(210, 600, 3000, 2565));
    m_archivo = new QListWidget(this);
    m_archivo->setObjectName(QStringLiteral("Archivo"));
    m_archivo->setGeometry(twips(3480, 150, 3000, 3015));
    m_cboExtension = new QComboBox(this);
    m_cboExtension->setObjectName(QStringLiteral("cboExtension"));
    m_cboExtension->setGeometry(twips(210, 3270, 3015, 315));
    // Both buttons share the name Cmd and differ by their index: 0 accepts, 1 cancels. With
    // auto-default off, Enter in a list does not press either of them.
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = new QPushButton(this);
        m_cmd[i]->setObjectName(QStringLiteral("Cmd"));
        m_cmd[i]->setProperty(forms::IndexProperty, i);
        m_cmd[i]->setGeometry(twips(i == 0 ? 3540 : 5130, 3270, 1335, 435));
        m_cmd[i]->setAutoDefault(false);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    forms::ButtonKeys::setCancelButton(m_cmd[1]);
    // The drives are filled in before the signal is connected, so filling the box does not start
    // Unidad_Change while the dialog is still being built.
    ListaCarpetas::LlenarUnidades(m_unidad);
    connect(m_unidad, &QComboBox::currentIndexChanged, this, [this] { Unidad_Change(); });
    forms::ListClick::install(m_carpeta, [this](QListWidgetItem*) { Carpeta_Click(); });
    forms::ListClick::install(m_archivo, [this](QListWidgetItem*) { Archivo_Click(); });
    connect(m_cboExtension, &QComboBox::currentIndexChanged, this, [this] { cboExtension_Click(); });
}

QString F_ELEGIR::strArchivoEscogido() const
{
    // A separator is added where the folder lacks one: C:/Copias and a.ZRA give C:/Copias/a.ZRA,
    // while D:/ keeps its single slash. After a cancel both parts are empty, and so is the result.
    return rt::trap(QStringLiteral("Nombre fichero"), QString(), [&] {
        QString strRuta = rt::Trim(m_strRuta);
        if (!strRuta.isEmpty() && !strRuta.endsWith(u'/') && !strRuta.endsWith(u'\\'))
            strRuta += u'/';
        return rt::Trim(strRuta + rt::Trim(m_strArchivo));
    });
}

void F_ELEGIR::AddExtension(const QString& p_strWildCard, const QString& p_strDes_Cas, const QString& p_StrDes_Eus)
{
    // Filters keep the order of the calls, and their place here is also their index in the filter
    // box. That box is filled once, so later additions would not appear in it.
    rt::trapStep(QStringLiteral("AddExtension"),
                 [&] { m_colExtensiones.push_back({p_strWildCard, p_strDes_Cas, p_StrDes_Eus}); });
}

void F_ELEGIR::showEvent(QShowEvent* event)
{
    // A dialog can be shown more than once; without the flag a second show would add the all-files
    // filter and the box entries again.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

bool F_ELEGIR::booEuskera() const
{
    return strIdioma == QLatin1String("E");
}

void F_ELEGIR::Form_Load()
{
    rt::trapStep(QStringLiteral("Form Load"), [&] {
        // The all-files filter goes in last, so the caller's first filter sits at index 0 and is
        // the one selected at the start.
        AddExtension(QStringLiteral("*.*"), QStringLiteral("Todos los archivos"), QStringLiteral("Artxibo Guztiak"));
        {
            // Adding the first entry to an empty box makes it current and would signal at once.
            // With that signal blocked, setCurrentIndex(0) finds nothing to change, which is why
            // cboExtension_Click is called by hand below.
            const QSignalBlocker bloqueo(m_cboExtension);
            for (const Extension& e : m_colExtensiones)
                m_cboExtension->addItem((booEuskera() ? e.EUS : e.CAS) + QStringLiteral(" (") + e.EXT + u')');
        }
        if (m_cboExtension->count() > 0) {
            m_cboExtension->setCurrentIndex(0);
            cboExtension_Click();
        }
    });
    rt::trapStep(QStringLiteral("Form Load"), [&] {
        ListaCarpetas::AbrirCarpeta(m_carpeta, strPathDefecto.isEmpty() ? QDir::currentPath() : strPathDefecto);
        ListaCarpetas::SeleccionarUnidad(m_unidad, ListaCarpetas::strCarpeta(m_carpeta));
        MostrarArchivos();
    });
    m_cmd[0]->setEnabled(false);
    setWindowTitle(booEuskera() ? QStringLiteral("Hautatu berreskuratu beharreko segurtasun kopia dagoen fitxategia")
                                : QStringLiteral("Seleccionar el fichero de copia de seguridad para restaurar"));
    m_cmd[0]->setText(booEuskera() ? QStringLiteral("&Onartu") : QStringLiteral("&Aceptar"));
    m_cmd[1]->setText(booEuskera() ? QStringLiteral("&Ezeztatu") : QStringLiteral("&Cancelar"));
}

// The files of the current folder that match the selected filter's pattern.
void F_ELEGIR::MostrarArchivos()
{
    m_archivo->clear();
    const QString strCarpeta = ListaCarpetas::strCarpeta(m_carpeta);
    if (strCarpeta.isEmpty())
        return;
    const QDir carpeta(strCarpeta);
    // As a wildcard, *.* asks for a dot in the name, so it is replaced by * to list names such as
    // LEEME too.
    const QStringList patrones = m_strPatron == QLatin1String("*.*") ? QStringList{"*"} : QStringList{m_strPatron};
    QDir::Filters filtros = QDir::Files;
    m_archivo->addItems(carpeta.entryList(patrones, filtros, QDir::Name | QDir::IgnoreCase));
}

void F_ELEGIR::cboExtension_Click()
{
    const int i = m_cboExtension->currentIndex();
    if (i < 0 || i >= int(m_colExtensiones.size()))
        return;
    m_strPatron = m_colExtensiones[std::size_t(i)].EXT;
    MostrarArchivos();
}

void F_ELEGIR::Archivo_Click()
{
    m_cmd[0]->setEnabled(true);
}

void F_ELEGIR::Carpeta_Click()
{
    rt::trapStep(QStringLiteral("Dir List Box"), [&] {
        QListWidgetItem* item = m_carpeta->currentItem();
        if (!item)
            return;
        // The path comes from the item's data, not its text. toString() gives a separate string,
        // which stays valid even if opening the folder deletes the item.
        ListaCarpetas::AbrirCarpeta(m_carpeta, item->data(ListaCarpetas::RutaRol).toString());
        MostrarArchivos();
        const QString strCarpeta = ListaCarpetas::strCarpeta(m_carpeta);
        if (ListaCarpetas::strUnidad(strCarpeta) != m_unidad->currentText())
            ListaCarpetas::SeleccionarUnidad(m_unidad, strCarpeta);
    });
}

void F_ELEGIR::Unidad_Change()
{
    // This folder is the place to return to on a cancel. Leaving early when it already lies on the
    // chosen drive stops a selection made by Carpeta_Click or Form_Load from reopening the drive
    // over it.
    const QString strCarpeta = ListaCarpetas::strCarpeta(m_carpeta);
    if (ListaCarpetas::strUnidad(strCarpeta) == m_unidad->currentText())
        return;
    // Runs until the drive opens, an error without a retry text is reported, or the user declines
    // the retry. Error 68 on D:/ asks "Unidad no preparada: D:/" in Spanish.
    for (;;) {
        try {
            {
                rt::ScopedHourglass reloj;
                ListaCarpetas::AbrirCarpeta(m_carpeta, m_unidad->currentText());
            }
            MostrarArchivos();
            return;
        } catch (const rt::Error& e) {
            rt::setMousePointer(rt::vbDefault);
            const QString strTexto =
                strErrorUnidad(e.number(), rt::UCase(rt::Trim(strIdioma)) == QLatin1String("C"));
            if (strTexto.isEmpty()) {
                rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Unidad Change"));
                return;
            }
            if (rt::MsgBox(strTexto + QStringLiteral(": ") + m_unidad->currentText(), rt::vbRetryCancel | rt::vbCritical,
                           QStringLiteral("Unidad Change")) != rt::vbRetry) {
                ListaCarpetas::SeleccionarUnidad(m_unidad, strCarpeta);
                return;
            }
        }
    }
}

void F_ELEGIR::Cmd_Click(int Index)
{
    rt::trapStep(QStringLiteral("Cmd_Click"), [&] {
        if (Index == 0) {
            m_strArchivo = m_archivo->currentItem() && m_archivo->currentItem()->isSelected()
                               ? m_archivo->currentItem()->text()
                               : QString();
            m_strRuta = ListaCarpetas::strCarpeta(m_carpeta);
            booAceptar = true;
            accept();
        } else {
            m_strArchivo.clear();
            m_strRuta.clear();
            booAceptar = false;
            reject();
        }
    });
}
