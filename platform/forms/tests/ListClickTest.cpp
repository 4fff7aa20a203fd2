#include "ListClick.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

// A list's Click runs on a click of an item and on each key that moves the selection, once
// the key has been handled, so that it may refill the list; what the program or the action
// itself does to the list runs it no more.
TEST(ListClick, RunsOnAClickAndOnTheKeysThatMoveTheSelection)
{
    const QStringList items{"alfa", "beta", "gamma"};
    QListWidget list;
    QStringList clicks;
    const auto refill = [&](const QString& current) {
        list.clear();
        list.addItems(items);
        list.setCurrentRow(int(items.indexOf(current)));
    };
    refill("alfa");
    forms::ListClick::install(&list, [&](QListWidgetItem* item) {
        clicks << item->text();
        refill(item->text());  // deletes the item
    });
    list.show();
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    list.setFocus();
    const struct {
        Qt::Key key;
        QStringList clicks;
    } cases[] = {
        {Qt::Key_Down, {"beta"}}, {Qt::Key_End, {"gamma"}}, {Qt::Key_End, {}}, {Qt::Key_Home, {"alfa"}},
        {Qt::Key_G, {"gamma"}},   {Qt::Key_X, {}},          {Qt::Key_Tab, {}},
    };
    for (const auto& c : cases) {
        clicks.clear();
        QTest::qWait(QApplication::keyboardInputInterval());  // each letter a search of its own
        list.setFocus();
        QTest::keyClick(&list, c.key);
        QCoreApplication::processEvents();
        EXPECT_EQ(clicks, c.clicks) << int(c.key);
    }
    clicks.clear();
    list.setCurrentRow(1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(clicks.isEmpty());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(2)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, QStringList{"gamma"});
    EXPECT_EQ(list.currentRow(), 2);
}

namespace {

// A list of those items, the first current, shown and with the keyboard; its clicks noted.
struct ListaMostrada {
    explicit ListaMostrada(const QStringList& items, int current)
    {
        list.addItems(items);
        list.setCurrentRow(current);
        forms::ListClick::install(&list, [this](QListWidgetItem* item) {
            clicks << (item->isSelected() ? QString() : QStringLiteral("unselected ")) + item->text();
        });
        list.show();
        list.activateWindow();
        list.setFocus();
    }
    QListWidget list;
    QStringList clicks;
};

}  // namespace

// Keys that reach the program together (typed fast, or a held key repeating while the action
// refills the list) each run their Click, as each key on the original's list boxes does.
TEST(ListClick, KeysThatArriveTogetherEachRunTheirClick)
{
    ListaMostrada lista({"alfa", "beta", "gamma", "delta"}, 0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lista.list));
    for (int i = 0; i < 2; ++i) {  // one after the other, before the events queued between them run
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(&lista.list, &press);
    }
    QTest::qWait(50);
    EXPECT_EQ(lista.list.currentRow(), 2);
    EXPECT_EQ(lista.clicks, (QStringList{"beta", "gamma"}));
}

// A key that takes the selection off the current item (Ctrl+Space) clicks nothing: no action
// runs with an item that is not chosen.
TEST(ListClick, AKeyThatTakesTheSelectionOffClicksNothing)
{
    ListaMostrada lista({"alfa", "beta"}, 1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lista.list));
    QTest::keyClick(&lista.list, Qt::Key_Space, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(lista.clicks.isEmpty()) << lista.clicks.join(',').toStdString();
}
