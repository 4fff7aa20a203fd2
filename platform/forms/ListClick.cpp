#include "ListClick.h"

#include <QEvent>
#include <QListWidget>
#include <algorithm>

namespace forms {

void ListClick::install(QListWidget* list, Action action)
{
    new ListClick(list, std::move(action));
}

ListClick::ListClick(QListWidget* list, Action action) : QObject(list), m_list(list), m_action(std::move(action))
{
    connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { m_action(item); });
    list->installEventFilter(this);
}

QList<int> ListClick::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_list->selectionModel()->selectedIndexes())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool ListClick::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        // Keys that arrive together each have their Click: the one before this one first.
        afterKey();
        // The list moves its selection when it handles the key, after this filter: the
        // selection is looked at again once the key has been handled.
        m_keyPending = true;
        m_beforeKey = selectedRows();
        QMetaObject::invokeMethod(this, &ListClick::afterKey, Qt::QueuedConnection);
    }
    return false;
}

void ListClick::afterKey()
{
    if (!m_keyPending)
        return;
    m_keyPending = false;
    // A key that took the selection off the current item (Ctrl+Space) clicks nothing.
    QListWidgetItem* current = m_list->currentItem();
    if (selectedRows() != m_beforeKey && current && current->isSelected())
        m_action(current);
}

}  // namespace forms
