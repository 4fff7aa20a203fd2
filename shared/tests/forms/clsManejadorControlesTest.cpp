#include "clsManejadorControles.h"
#include "TestApplication.h"
#include "rtMsgBox.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QString App = QStringLiteral("Prueba");

template <class T>
T* named(QWidget* parent, const char* name, int index = -1)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    if (index >= 0)
        w->setProperty("index", index);
    return w;
}

QString readFile(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromLatin1(file.readAll());
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class ManejadorControles : public ::testing::Test {
protected:
    void SetUp() override
    {
        rt::setApplicationTitle(App);
        form.setGeometry(0, 0, 400, 300);  // 6000 x 4500 twips
        list = named<QLineEdit>(&form, "lstDatos");
        list->setGeometry(10, 20, 100, 50);  // 150, 300, 1500, 750 twips
        button = named<QPushButton>(&form, "cmdAceptar", 0);
        button->setGeometry(300, 250, 80, 30);
    }

    QWidget form;
    QLineEdit* list = nullptr;
    QPushButton* button = nullptr;
    clsManejadorControles manager;
};
}  // namespace

TEST_F(ManejadorControles, RegistrationNeedsTheDesignSize)
{
    rt::ScopedMsgBoxRecorder boxes;
    manager.Resize(&form);  // nothing registered: returns at once
    EXPECT_TRUE(boxes->calls().empty());

    manager.AsignarControlAdaptable(list, true, false, false, false, 1, 1);
    manager.AsignarControlConMemoria(list, "s", "k", "");
    manager.Resize(&form);
    ASSERT_EQ(boxes->calls().size(), 2u);
    for (const rt::MsgBoxCall& call : boxes->calls()) {
        EXPECT_EQ(call.prompt, QStringLiteral("No ha inicializado todavía el control"));
        EXPECT_EQ(call.style, rt::vbInformation);
        EXPECT_EQ(call.title, QStringLiteral("Desarrollo"));
    }

    // A control without a size (a menu action) is refused.
    boxes->clear();
    manager.InicializarFormularioNormal(&form);
    QAction action(&form);
    action.setObjectName(QStringLiteral("mnuAbrir"));
    manager.AsignarControlAdaptable(&action, true, false, false, false, 1, 1);
    form.resize(500, 300);
    manager.Resize(&form);
    EXPECT_EQ(boxes->prompts(), QStringList{"El objeto no admite esta propiedad o método"});
    EXPECT_EQ(boxes->titles(), QStringList{"Asignar Control Adaptable"});
}

TEST_F(ManejadorControles, NormalAndMdiChildFormsAreInitialisedApart)
{
    QMdiArea area;
    auto* child = new QWidget;
    area.addSubWindow(child);
    rt::ScopedMsgBoxRecorder boxes;
    manager.InicializarFormularioNormal(child);
    manager.InicializarFormularioMdiChild(&form, 6000, 4500);
    EXPECT_EQ(boxes->prompts(),
              (QStringList{
                  "Lo formularios MDIChild deben inicilizarse con la función InicializarFormularioMDIChild",
                  "Lo formularios Normales (no MDIchild) deben inicilizarse con la función InicializarFormularioNormal"}));
    EXPECT_EQ(boxes->calls()[0].style, rt::vbOKOnly);
    EXPECT_EQ(boxes->calls()[0].title, App);
    boxes->clear();
    manager.AsignarControlAdaptable(list, true, false, false, false, 1, 1);
    EXPECT_EQ(boxes->prompts(), QStringList{"No ha inicializado todavía el control"});

    boxes->clear();
    manager.InicializarFormularioMdiChild(child, 6000, 4500);
    manager.AsignarControlAdaptable(list, true, false, false, false, 1, 1);
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(ManejadorControles, ControlsFollowTheFormsSize)
{
    manager.InicializarFormularioNormal(&form);
    manager.AsignarControlAdaptable(list, false, false, true, false, 1, 1);  // moves the whole change
    manager.AsignarControlAdaptable(button, true, true, false, true, 3, 2);  // a third / half of it
    rt::ScopedMsgBoxRecorder boxes;

    form.resize(500, 340);  // 1500 twips wider, 600 higher
    manager.Resize(&form);
    EXPECT_EQ(list->geometry(), QRect(110, 20, 100, 50));
    // width 1200 + 500 = 1700 twips (113.3 px); top 3750 + 300; height 450 + 300
    EXPECT_EQ(button->geometry(), QRect(300, 270, 113, 50));

    form.resize(400, 300);  // back: computed from the registered values, nothing accumulates
    manager.Resize(&form);
    EXPECT_EQ(list->geometry(), QRect(10, 20, 100, 50));
    EXPECT_EQ(button->geometry(), QRect(300, 250, 80, 30));
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(ManejadorControles, ValuesRoundHalfToEvenAndOnlyPositiveOnesApply)
{
    manager.InicializarFormularioNormal(&form);
    manager.AsignarControlAdaptable(list, true, false, true, false, 2, 1);
    // 255 twips narrower: width 1500 - 127,5 -> 1372 (91,47 px), not 1373 (91,53 px);
    // Left 150 - 127,5 -> 22 (1,47 px), not 23 (1,53 px)
    form.resize(383, 300);
    manager.Resize(&form);
    EXPECT_EQ(list->geometry(), QRect(1, 20, 91, 50));

    form.resize(385, 300);  // 225 narrower: width 1387,5 -> 1388 (92,53 px), Left 37,5 -> 38 (2,53 px)
    manager.Resize(&form);
    EXPECT_EQ(list->geometry(), QRect(3, 20, 93, 50));
    form.resize(80, 300);  // 4800 narrower: width and Left would be below 0
    manager.Resize(&form);
    EXPECT_EQ(list->geometry(), QRect(3, 20, 93, 50));
}

TEST_F(ManejadorControles, ALeftOfExactlyZeroIsNotApplied)
{
    manager.InicializarFormularioNormal(&form);
    manager.AsignarControlAdaptable(list, false, false, true, false, 1, 1);
    list->move(7, 20);
    form.resize(390, 300);  // 150 twips narrower: Left 150 - 150 = 0
    manager.Resize(&form);
    EXPECT_EQ(list->x(), 7);
}

TEST_F(ManejadorControles, ControlArraysMissingControlsAndBadProportions)
{
    named<QPushButton>(&form, "cmdAceptar", 1)->setGeometry(200, 250, 80, 30);
    manager.InicializarFormularioNormal(&form);
    manager.AsignarControlAdaptable(button, false, false, true, false, 1, 1);
    manager.AsignarControlAdaptable(list, true, true, false, false, 0, 1);
    auto* gone = named<QLabel>(&form, "lblTemporal");
    manager.AsignarControlAdaptable(gone, true, false, false, false, 1, 1);
    delete gone;
    auto* gone2 = named<QLabel>(&form, "lblFila", 4);
    manager.AsignarControlAdaptable(gone2, true, false, false, false, 1, 1);
    delete gone2;

    rt::ScopedMsgBoxRecorder boxes;
    form.resize(430, 330);  // 450 twips wider and higher
    manager.Resize(&form);
    EXPECT_EQ(button->x(), 330);  // element 0, not element 1
    EXPECT_EQ(list->height(), 80);  // height still applied after the width's division failed
    EXPECT_EQ(list->width(), 100);
    EXPECT_EQ(boxes->prompts(), (QStringList{"División por cero", "No se encuentra el control 'lblTemporal'",
                                             "No se pudo recuperar el control 'lblTemporal'.",
                                             "No se encuentra el control 'lblFila'",
                                             "No se pudo recuperar el control 'lblFila' de índice '4'."}));
    EXPECT_EQ(boxes->titles(), (QStringList{"Resize Control", "Resize Control", App, "Resize Control", App}));
}

TEST_F(ManejadorControles, RememberedValuesLoadAndSaveThroughTheIni)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Prog.INI"));
    writeFile(ini, "[Datos]\r\nNif=  12345678Z  \r\nOtro=x\r\n");
    auto* check = named<QCheckBox>(&form, "chkCopia", 2);
    manager.strFicheroConfiguracion = ini;
    manager.InicializarFormularioNormal(&form);
    manager.AsignarControlConMemoria(list, QStringLiteral(" Datos "), QStringLiteral(" nif "), QStringLiteral("x"));
    manager.AsignarControlConMemoria(check, QStringLiteral("Datos"), QStringLiteral("Copia"), QStringLiteral("1"));
    rt::ScopedMsgBoxRecorder boxes;
    manager.CargarControlesConMemoria(&form);
    EXPECT_EQ(list->text(), QStringLiteral("12345678Z"));
    EXPECT_EQ(check->checkState(), Qt::Checked);

    list->setText(QStringLiteral(" B1 "));
    check->setCheckState(Qt::Unchecked);
    manager.GuardarControlesConMemoria(&form);
    EXPECT_EQ(readFile(ini), QStringLiteral("[Datos]\r\nNif= B1 \r\nOtro=x\r\nCopia=0\r\n"));

    delete check;  // a control missing from the form leaves its stored value alone
    list->setText(QStringLiteral("C2"));
    manager.GuardarControlesConMemoria(&form);
    EXPECT_EQ(readFile(ini), QStringLiteral("[Datos]\r\nNif=C2\r\nOtro=x\r\nCopia=0\r\n"));
    EXPECT_EQ(boxes->prompts(), QStringList{"No se encuentra el control 'chkCopia'"});
    EXPECT_EQ(boxes->titles(), QStringList{"Guardar Controles con Memoria"});
}

TEST_F(ManejadorControles, ThePrintBuildNamesTheIniAtEachCall)
{
    clsManejadorControles print(clsManejadorControles::Variante::Impresion);
    EXPECT_EQ(print.strFicheroConfiguracion, QString());
    QTemporaryDir dir;
    print.InicializarFormularioNormal(&form);
    print.AsignarControlConMemoria(list, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral(" por defecto "));
    rt::ScopedMsgBoxRecorder boxes;
    print.CargarControlesConMemoria(&form, dir.filePath(QStringLiteral("no-existe.ini")));
    EXPECT_EQ(list->text(), QStringLiteral("por defecto"));  // read back trimmed, as a stored value
    const QString ini = dir.filePath(QStringLiteral("nuevo.ini"));
    list->setText(QStringLiteral(" otro "));
    print.GuardarControlesConMemoria(&form, ini);
    EXPECT_EQ(readFile(ini), QStringLiteral("[S]\r\nK= otro \r\n"));
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(ManejadorControles, AnIniValueIsCutTo255Characters)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("largo.ini"));
    writeFile(ini, "[S]\r\nK=" + QByteArray(300, 'a') + "\r\n");
    manager.InicializarFormularioNormal(&form);
    manager.AsignarControlConMemoria(list, QStringLiteral("S"), QStringLiteral("K"), QString());
    manager.CargarControlesConMemoria(&form, ini);
    EXPECT_EQ(list->text().size(), 255);
}

TEST_F(ManejadorControles, TheDefaultIniIsTheProgramsOwn)
{
    rt::ScopedMsgBoxRecorder boxes;
    qputenv("KQ_PROGRAM_DIR", "/opt/ralvo");
    clsManejadorControles fresh;
    clsManejadorControles print(clsManejadorControles::Variante::Impresion);
    qunsetenv("KQ_PROGRAM_DIR");
    EXPECT_EQ(fresh.strFicheroConfiguracion, QStringLiteral("/opt/ralvo/kq_shared_forms_tests.INI"));
    EXPECT_TRUE(boxes->calls().empty());  // creation shows nothing
}

TEST_F(ManejadorControles, EnabledSnapshotDisableAndRestore)
{
    auto* menu = new QMenu(&form);
    menu->setObjectName(QStringLiteral("mnuArchivo"));
    QAction* open = menu->addAction(QStringLiteral("Abrir"));
    open->setObjectName(QStringLiteral("mnuAbrir"));
    button->setEnabled(false);
    rt::ScopedMsgBoxRecorder boxes;

    manager.GuardarEstadoControles(&form);
    manager.DeshabilitarControles(&form);
    EXPECT_FALSE(list->isEnabled());
    EXPECT_FALSE(open->isEnabled());
    manager.RecuperarEstadoControles(&form);
    EXPECT_TRUE(list->isEnabled());
    EXPECT_TRUE(open->isEnabled());
    EXPECT_FALSE(button->isEnabled());

    manager.DeshabilitarControles(&form);
    manager.RecuperarEstadoControles(&form);  // the snapshot stays
    EXPECT_TRUE(list->isEnabled());

    manager.GuardarEstadoControles(&form);  // replaces the first snapshot
    list->setEnabled(false);
    delete open;
    manager.RecuperarEstadoControles(&form);
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(boxes->prompts(), QStringList{"No se encuentra el control 'mnuAbrir'"});
    EXPECT_EQ(boxes->titles(), QStringList{"Restaurar Control"});
}

TEST_F(ManejadorControles, ThePrintBuildFindsControlsByTag)
{
    clsManejadorControles print(clsManejadorControles::Variante::Impresion);
    list->setProperty("tag", QStringLiteral("nif"));
    list->setText(QStringLiteral("  12345678Z "));
    auto* label = named<QLabel>(&form, "lblNif");
    label->setProperty("tag", QStringLiteral(" NIF "));
    auto* title = named<QLabel>(&form, "lblTitulo");
    title->setText(QStringLiteral(" Modelo 110 "));
    title->setProperty("tag", QStringLiteral("Titulo"));
    rt::ScopedMsgBoxRecorder boxes;

    EXPECT_EQ(print.strValorControl(QStringLiteral("NIF")), QString());
    print.RecuperarTagControles(&form);
    EXPECT_EQ(print.strValorControl(QStringLiteral(" nIf")), QStringLiteral("12345678Z"));
    EXPECT_EQ(print.strValorControl(QStringLiteral("titulo")), QStringLiteral("Modelo 110"));
    print.strValorControl(QStringLiteral("TITULO"), QStringLiteral(" Modelo 111"));
    EXPECT_EQ(title->text(), QStringLiteral(" Modelo 111"));
    print.strValorControl(QStringLiteral(" "), QStringLiteral("x"));
    print.strValorControl(QStringLiteral("otro"), QStringLiteral("x"));
    EXPECT_EQ(boxes->prompts(), (QStringList{"No se pudo encontrar ningún control con el TAG: 'NIF'",
                                             "Hay valor de Tag duplicado: 'NIF'.",
                                             "No se pudo encontrar ningún control con el TAG: 'OTRO'"}));
    EXPECT_EQ(boxes->calls()[1].style, rt::vbOKOnly);
    EXPECT_EQ(boxes->calls()[2].style, rt::vbInformation);
}

TEST_F(ManejadorControles, AFormInitialisedBeforeItIsShownKeepsItsLayoutWhenShown)
{
    QWidget window;  // a window of its own, framed once it is shown
    window.setGeometry(50, 50, 400, 300);
    auto* field = named<QLineEdit>(&window, "txtCampo");
    field->setGeometry(10, 250, 100, 25);
    manager.InicializarFormularioNormal(&window);  // in its load, before it is shown
    manager.AsignarControlAdaptable(field, true, false, false, true, 1, 1);
    window.show();
    ASSERT_NE(window.frameGeometry().size(), window.size());
    rt::ScopedMsgBoxRecorder boxes;
    manager.Resize(&window);
    EXPECT_EQ(field->geometry(), QRect(10, 250, 100, 25));
    window.resize(500, 340);
    manager.Resize(&window);
    EXPECT_EQ(field->geometry(), QRect(10, 290, 200, 25));
    EXPECT_TRUE(boxes->calls().empty());
}
