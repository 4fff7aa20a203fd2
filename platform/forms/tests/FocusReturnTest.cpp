// The focus given back to a form when it comes to the front again: after a child window or
// a modal window closes, and when the form the focus was in closes.
#include "FocusReturn.h"
#include "MessageAnswerer.h"
#include "QtMsgBox.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

// When a child window closes while the form below had its controls disabled, the focus
// goes back to the form's control once they are enabled again, so its keys work at once.
TEST(FocusReturn, TheFormBelowGetsTheFocusBackAfterAChildCloses)
{
    QWidget main;
    auto* area = new QMdiArea(&main);
    (new QVBoxLayout(&main))->addWidget(area);
    auto* list = new QWidget;
    auto* frame = new QWidget(list);
    auto* modify = new QPushButton(QStringLiteral("&Modificar"), frame);
    int pressed = 0;
    QObject::connect(modify, &QPushButton::clicked, list, [&pressed] { ++pressed; });
    area->addSubWindow(list)->showMaximized();
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    modify->setFocus();
    frame->setEnabled(false);
    auto* child = new QLineEdit;
    QMdiSubWindow* sub = area->addSubWindow(child);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->showMaximized();
    child->setFocus();
    sub->close();
    QTest::qWait(20);
    frame->setEnabled(true);
    QTest::qWait(20);
    EXPECT_EQ(QApplication::focusWidget(), modify);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(pressed, 1);
}

// A child window that closes while it holds the focus hands it to the control that last
// had it in the form below, not to whatever control follows it in the focus chain.
TEST(FocusReturn, TheFormBelowGetsItsOwnControlBackWhenAChildWithTheFocusCloses)
{
    QWidget main;
    auto* area = new QMdiArea(&main);
    (new QVBoxLayout(&main))->addWidget(area);
    auto* list = new QWidget;
    auto* layout = new QVBoxLayout(list);
    auto* fresh = new QPushButton(QStringLiteral("&Nuevo"), list);
    auto* leave = new QPushButton(QStringLiteral("&Salir"), list);
    layout->addWidget(fresh);
    layout->addWidget(leave);
    area->addSubWindow(list)->showMaximized();
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    for (QPushButton* button : {fresh, leave}) {
        button->setFocus();
        auto* child = new QWidget;
        auto* box = new QLineEdit(child);
        QMdiSubWindow* sub = area->addSubWindow(child);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->showMaximized();
        box->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box);
        sub->close();
        QTest::qWait(20);
        EXPECT_EQ(QApplication::focusWidget(), button) << button->text().toStdString();
    }
}

// A form that closes runs no leaving handler of the control that had the focus: whatever
// stored it is done. A control hidden within a form that stays is left as usual.
TEST(FocusReturn, AClosingFormRunsNoLeavingHandlerOfItsControls)
{
    forms::FocusReturn::install();
    QWidget main;
    auto* area = new QMdiArea(&main);
    (new QVBoxLayout(&main))->addWidget(area);
    auto* below = new QLineEdit;
    area->addSubWindow(below)->show();
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    auto* form = new QWidget;
    auto* box = new QLineEdit(form);
    auto* other = new QLineEdit(form);
    other->move(0, 30);
    int left = 0;
    struct Leave : QObject {
        int* left;
        bool eventFilter(QObject*, QEvent* e) override
        {
            *left += e->type() == QEvent::FocusOut;
            return false;
        }
    } leave;
    leave.left = &left;
    for (QLineEdit* w : {box, other})
        w->installEventFilter(&leave);
    QMdiSubWindow* sub = area->addSubWindow(form);
    sub->show();
    other->setFocus();
    left = 0;
    other->hide();
    EXPECT_EQ(left, 1);
    box->setFocus();
    sub->close();
    QTest::qWait(20);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(QApplication::focusWidget(), below);

    // A dialog is a form of its own, whatever its owner's state.
    QWidget owner;  // never shown
    QDialog dialog(&owner);
    auto* first = new QLineEdit(&dialog);
    (new QLineEdit(&dialog))->move(0, 30);
    first->installEventFilter(&leave);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    first->setFocus();
    left = 0;
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(left, 1);
}

// A message box opened from the child window in front, with an older child behind it:
// however it is answered, the child in front has the keys again afterwards, at the control
// that had the focus. So also when the form disables its controls while it handles the
// answer and a window manager activates the window meanwhile, and when no window manager
// activates it at all.
TEST(FocusReturn, AfterAMessageBoxTheChildInFrontHasTheKeysAgain)
{
    const auto previous = rt::msgBoxBackend();
    forms::QtMsgBox::install();
    QWidget main;
    auto* area = new QMdiArea(&main);
    (new QVBoxLayout(&main))->addWidget(area);
    main.resize(400, 300);
    auto* older = new QWidget;
    auto* olderDelete = new QPushButton(QStringLiteral("&Borrar"), older);
    int olderPressed = 0;
    QObject::connect(olderDelete, &QPushButton::clicked, older, [&olderPressed] { ++olderPressed; });
    area->addSubWindow(older)->showMaximized();
    auto* front = new QWidget;
    auto* frame = new QWidget(front);
    auto* remove = new QPushButton(QStringLiteral("&Borrar"), frame);
    (new QPushButton(QStringLiteral("&Salir"), frame))->move(0, 40);
    QMdiSubWindow* frontChild = area->addSubWindow(front);
    frontChild->showMaximized();
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    bool windowManager = false;
    int answer = -1;
    QObject::connect(remove, &QPushButton::clicked, front, [&] {
        answer = rt::MsgBox("¿Borrar?", rt::vbYesNo | rt::vbQuestion);
        // The form reads its rows again with its controls disabled.
        frame->setEnabled(false);
        if (windowManager) {
            main.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        }
        QTest::qWait(20);
        frame->setEnabled(true);
    });
    enum Way { Enter, AltN, ClickNo, Esc };
    const struct {
        Way way;
        int answer;
    } cases[] = {{Enter, rt::vbYes}, {AltN, rt::vbNo}, {ClickNo, rt::vbNo}, {Esc, rt::vbNo}};
    for (bool manager : {true, false})
        for (const auto& c : cases) {
            const std::string name = std::to_string(c.way) + (manager ? " with a window manager" : "");
            windowManager = manager;
            remove->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), remove) << name;
            QTimer answerer;
            QObject::connect(&answerer, &QTimer::timeout, [&answerer, way = c.way] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box || !box->windowHandle()->isExposed())
                    return;
                answerer.stop();
                QWindow* window = box->windowHandle();
                if (way == ClickNo) {
                    QAbstractButton* no = box->button(QMessageBox::No);
                    QTest::mouseClick(window, Qt::LeftButton, {}, no->mapTo(box, no->rect().center()));
                } else {
                    const Qt::Key key = way == Enter ? Qt::Key_Return : way == AltN ? Qt::Key_N : Qt::Key_Escape;
                    QTest::keyClick(window, key, way == AltN ? Qt::AltModifier : Qt::NoModifier);
                }
            });
            answerer.start(10);
            answer = -1;
            QTest::keyClick(main.windowHandle(), Qt::Key_B, Qt::AltModifier);
            EXPECT_EQ(answer, c.answer) << name;
            ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000)) << name;
            QTest::qWait(20);
            EXPECT_TRUE(main.isActiveWindow()) << name;
            EXPECT_EQ(area->activeSubWindow(), frontChild) << name;
            EXPECT_EQ(QApplication::focusWidget(), remove) << name;
            EXPECT_EQ(olderPressed, 0) << name;
        }
    rt::setMsgBoxBackend(previous);
}

// After a validation message the focus goes where the form's own code puts it: whether the
// window is active again by then or not yet (a window manager activates it late, once the
// form has handled the answer), and whether the form read its rows again meanwhile with its
// controls disabled. Where the form puts it nowhere, the control that had it gets it back.
TEST(FocusReturn, TheFocusTheFormGivesAfterAMessageBoxStays)
{
    forms::MessageAnswerer answers;  // Enter, the window's activation held back till the form is done
    QWidget main;
    auto* area = new QMdiArea(&main);
    (new QVBoxLayout(&main))->addWidget(area);
    main.resize(400, 300);
    auto* form = new QWidget;
    auto* frame = new QWidget(form);
    auto* layout = new QVBoxLayout(frame);
    auto* nif = new QLineEdit(frame);
    auto* name = new QLineEdit(frame);
    auto* accept = new QPushButton(QStringLiteral("&Aceptar"), frame);
    for (QWidget* w : std::initializer_list<QWidget*>{nif, name, accept})
        layout->addWidget(w);
    QMdiSubWindow* child = area->addSubWindow(form);
    child->showMaximized();
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    struct Case {
        bool activeFirst;  // the window is active again before the form gives the focus
        bool reload;       // the form disables its controls while it handles the answer
        bool gives;        // the form puts the focus in the NIF
    };
    Case c{};
    bool activeWhenGiven = false;
    QObject::connect(accept, &QPushButton::clicked, form, [&] {
        rt::MsgBox(QStringLiteral("NIF incorrecto."), rt::vbExclamation);
        if (c.reload)
            frame->setEnabled(false);
        if (c.activeFirst) {
            main.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
            QTest::qWait(20);
        }
        if (c.reload)
            frame->setEnabled(true);
        activeWhenGiven = main.isActiveWindow();
        if (c.gives)
            nif->setFocus(Qt::OtherFocusReason);
    });
    for (bool activeFirst : {false, true})
        for (bool reload : {false, true})
            for (bool gives : {true, false}) {
                c = {activeFirst, reload, gives};
                const std::string name_ = std::string(activeFirst ? "active first" : "activated late") +
                                          (reload ? ", reloaded" : "") + (gives ? ", NIF given" : ", none given");
                nif->clear();
                accept->setFocus(Qt::MouseFocusReason);
                QTest::keyClick(main.windowHandle(), Qt::Key_A, Qt::AltModifier);
                ASSERT_TRUE(QTest::qWaitFor([&] { return main.isActiveWindow() && QApplication::focusWidget(); }, 2000))
                    << name_;
                QTest::qWait(50);
                if (!activeFirst && QGuiApplication::platformName() == QLatin1String("offscreen")) {
                    EXPECT_FALSE(activeWhenGiven) << name_;  // the window manager's late activation
                }
                EXPECT_EQ(area->activeSubWindow(), child) << name_;
                EXPECT_EQ(QApplication::focusWidget(), gives ? static_cast<QWidget*>(nif) : accept) << name_;
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
                EXPECT_EQ(nif->text(), gives ? "1" : "") << name_;
            }
    EXPECT_EQ(answers.texts().size(), 8);
}

// After a dialog the button that opened it has the focus again, so that Enter or Space
// presses it once more: also when the form disabled every control while its job ran (the
// toolkit takes the focus from a control as it is disabled, and the window is left to the
// window manager while the job's progress window, with a message of its own, and a program
// of the job show their windows) and enabled them again after it, and when the form then
// gives the focus to itself, not to one of its controls.
// So in a window of its own and in an MDI child, after a dialog and after a message box.
TEST(FocusReturn, AfterADialogTheButtonThatOpenedItHasTheFocusAgain)
{
    const auto previous = rt::msgBoxBackend();
    forms::QtMsgBox::install();
    for (bool inChild : {false, true})
        for (bool message : {false, true})
            for (bool job : {false, true})
                for (bool formFocus : {false, true}) {
                    const std::string name = std::string(inChild ? "child" : "window") +
                                             (message ? ", message" : ", dialog") + (job ? ", job" : "") +
                                             (formFocus ? ", form focused" : "");
                    QWidget main;
                    main.resize(400, 300);
                    auto* form = new QWidget;
                    auto* layout = new QVBoxLayout(form);
                    auto* box = new QLineEdit(form);
                    auto* print = new QPushButton(QStringLiteral("&Imprimir"), form);
                    auto* accept = new QPushButton(QStringLiteral("&Aceptar"), form);
                    const std::initializer_list<QWidget*> controls{box, print, accept};
                    for (QWidget* w : controls)
                        layout->addWidget(w);
                    if (inChild) {
                        auto* area = new QMdiArea(&main);
                        (new QVBoxLayout(&main))->addWidget(area);
                        area->addSubWindow(form)->showMaximized();
                    } else {
                        (new QVBoxLayout(&main))->addWidget(form);
                    }
                    main.show();
                    main.activateWindow();
                    ASSERT_TRUE(QTest::qWaitForWindowActive(&main)) << name;
                    QObject::connect(print, &QPushButton::clicked, form, [&] {
                        if (job)
                            for (QWidget* w : controls)
                                w->setEnabled(false);
                        // A job shows one dialog after another.
                        for (int i = 0; i < (job ? 2 : 1); ++i)
                            if (message) {
                                rt::MsgBox(QStringLiteral("Seleccione una declaración."), rt::vbInformation);
                            } else {
                                QDialog options(&main);
                                auto* ok = new QPushButton(QStringLiteral("Aceptar"), &options);
                                QObject::connect(ok, &QPushButton::clicked, &options, &QDialog::accept);
                                options.exec();
                            }
                        if (job) {
                            // The job's progress window, with a message of its own, then the
                            // preview, a window of another program: the window manager
                            // activates each and, once they close, the form's window again.
                            QWidget progress;
                            auto* stop = new QPushButton(QStringLiteral("Cancelar"), &progress);
                            progress.show();
                            progress.activateWindow();
                            EXPECT_TRUE(QTest::qWaitForWindowActive(&progress)) << name;
                            stop->setFocus(Qt::ActiveWindowFocusReason);
                            rt::MsgBox(QStringLiteral("No se ha encontrado el archivo"), rt::vbInformation);
                            progress.close();
                            QWidget preview;
                            preview.show();
                            preview.activateWindow();
                            EXPECT_TRUE(QTest::qWaitForWindowActive(&preview)) << name;
                            preview.close();
                            main.activateWindow();
                            EXPECT_TRUE(QTest::qWaitForWindowActive(&main)) << name;
                            for (QWidget* w : controls)
                                w->setEnabled(true);
                        }
                        if (formFocus)
                            form->setFocus();
                    });
                    QTimer answerer;
                    QPointer<QWidget> answered;
                    QObject::connect(&answerer, &QTimer::timeout, [&answered] {
                        QWidget* modal = QApplication::activeModalWidget();
                        if (!modal || modal == answered || !modal->windowHandle()->isExposed() ||
                            !modal->isActiveWindow())
                            return;
                        answered = modal;
                        QTest::keyClick(modal->windowHandle(), Qt::Key_Return);
                    });
                    answerer.start(10);
                    print->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(print, Qt::Key_Space);
                    QTest::qWait(50);
                    EXPECT_TRUE(main.isActiveWindow()) << name;
                    QWidget* focused = QApplication::focusWidget();
                    EXPECT_EQ(focused, print) << name << " in " << (focused ? focused->metaObject()->className() : "none");
                }
    rt::setMsgBoxBackend(previous);
}

// A form that answers a first box, gives the focus to a box of its own and shows a second box,
// setting nothing after it, with the window activated late by a window manager: the focus
// stays where the form put it between the two.
TEST(FocusReturn, TheFocusTheFormGivesBetweenTwoMessageBoxesStays)
{
    forms::MessageAnswerer answers;
    QWidget main;
    auto* layout = new QVBoxLayout(&main);
    auto* nif = new QLineEdit(&main);
    auto* accept = new QPushButton(QStringLiteral("&Aceptar"), &main);
    layout->addWidget(nif);
    layout->addWidget(accept);
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QObject::connect(accept, &QPushButton::clicked, &main, [&] {
        rt::MsgBox(QStringLiteral("¿Grabar?"), rt::vbExclamation);
        nif->setFocus(Qt::OtherFocusReason);
        rt::MsgBox(QStringLiteral("NIF incorrecto."), rt::vbExclamation);
    });
    accept->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(main.windowHandle(), Qt::Key_A, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.isActiveWindow() && QApplication::focusWidget(); }, 2000));
    QTest::qWait(50);
    EXPECT_EQ(answers.texts().size(), 2);
    EXPECT_EQ(QApplication::focusWidget(), nif);
}
