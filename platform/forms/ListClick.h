#pragma once
#include <QList>
#include <QObject>
#include <functional>

class QListWidget;
class QListWidgetItem;

namespace forms {

// The Click of a list as the original's list boxes raise it: when an item is clicked, and
// when the user moves the selection by keys (the arrows, Home, End, the page keys, a letter
// that finds an item). A click runs the action at once with the item clicked; a key runs it
// once the key has been handled, with the current item, so the action may refill the list.
// What the action or the program itself does to the list runs it no more.
class ListClick : public QObject {
public:
    using Action = std::function<void(QListWidgetItem* item)>;

    // Installs the Click on the list, for as long as the list lives.
    static void install(QListWidget* list, Action action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ListClick(QListWidget* list, Action action);
    QList<int> selectedRows() const;
    void afterKey();

    QListWidget* m_list;
    Action m_action;
    bool m_keyPending = false;
    QList<int> m_beforeKey;  // the rows selected before the keys still to be looked at
};

}  // namespace forms
