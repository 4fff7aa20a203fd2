#include "ListClick.h"

#include <QApplication>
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
