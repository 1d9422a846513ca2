/*
 * Keeps a flat list of menu actions as QObject items and offers it two ways: to views through
 * roles, and to QML or C++ by row through get() and the small getters. All item reads go through
 * get(), which does the range check for them. AppendItem and Clear are the places that change the
 * rows, and each announces the change to views before emitting countChanged.
 */
#include "gui/models/comboboxmodel.h"

#include "gui/models/comboboxmodelitem.h"
#include "gui/quick/qmltypes.h"

namespace Model {

ComboBoxModel::ComboBoxModel(QObject* parent)
    : QAbstractListModel(parent)
{
    // QML reads the objects that get() returns.
    Gui::QmlTypes::Register<ComboBoxModelItem>("ZqComponent", 1, 0, "ComboBoxModelItem");
}

void ComboBoxModel::AppendItem(const QString& text, const QString& image, bool enabled,
    std::function<void()> callback, const QString& nameAction)
{
    // A model without an owner owns its items itself, so that they go with it.
    QObject* owner = parent() ? parent() : this;
    // Every item has a parent, so the QML engine does not take ownership of one that get() hands
    // to a document.
    auto* item = new ComboBoxModelItem(text, image, enabled, std::move(callback), owner, nameAction);
    const int row = int(m_items.size());
    // A single row goes in at the end: with 3 items present, first and last are both 3. The list
    // may change only between the begin and end calls, or attached views lose step with it.
    beginInsertRows(QModelIndex(), row, row);
    m_items.push_back(item);
    endInsertRows();
    emit countChanged();
}

// Deleting an item also takes it off its parent's child list, so the owner does not delete it a
// second time. Pointers obtained from get() are dangling afterwards.
void ComboBoxModel::Clear()
{
    // An empty list would give the range 0 to -1, which is not a valid removal.
    if (m_items.empty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_items.size()) - 1);
    for (ComboBoxModelItem* item : m_items)
        delete item;
    m_items.clear();
    endRemoveRows();
    emit countChanged();
}

// An index outside the rows does nothing.
void ComboBoxModel::ItemClicked(int index)
{
    if (const ComboBoxModelItem* item = get(index))
        item->Clicked();
}

int ComboBoxModel::rowCount(const QModelIndex&) const
{
    return int(m_items.size());
}

int ComboBoxModel::count() const
{
    return int(m_items.size());
}

// The one range check of the class: with 3 items, 0 to 2 give an item, while -1 and 3 give null.
// The sign is tested before the cast to size_t, where -1 would become a huge number.
ComboBoxModelItem* ComboBoxModel::get(int index) const
{
    return index >= 0 && index < count() ? m_items[size_t(index)] : nullptr;
}

QVariant ComboBoxModel::data(const QModelIndex& index, int role) const
{
    // An invalid QModelIndex has row -1 and so ends in the empty value below.
    const ComboBoxModelItem* item = get(index.row());
    if (!item)
        return QVariant();
    switch (role) {
    case TextRole:
        return item->text();
    case ImageRole:
        return item->image();
    case EnabledRole:
        return item->enabled();
    case NameActionRole:
        return item->nameAction();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ComboBoxModel::roleNames() const
{
    // These names are what QML delegates write, so renaming one breaks documents without a compile
    // error. The numbers run from Qt::UserRole + 1, that is 257 for text up to 260 for nameAction.
    return { { TextRole, "text" }, { ImageRole, "image" }, { EnabledRole, "enabled" },
        { NameActionRole, "nameAction" } };
}

QString ComboBoxModel::GetText(int index) const
{
    const ComboBoxModelItem* item = get(index);
    return item ? item->text() : QString();
}

QString ComboBoxModel::GetImage(int index) const
{
    const ComboBoxModelItem* item = get(index);
    return item ? item->image() : QString();
}

// A missing row counts as disabled.
bool ComboBoxModel::IsEnabled(int index) const
{
    const ComboBoxModelItem* item = get(index);
    return item && item->enabled();
}

QString ComboBoxModel::GetNamAction(int index) const
{
    const ComboBoxModelItem* item = get(index);
    return item ? item->nameAction() : QString();
}

} // namespace Model
