/*
 * Keeps the column settings as a list of shared items and presents them to Qt views by role. Rows
 * come from the built-in table, from saved settings or from another model, and enter through
 * AddColumnProperty, which connects the item and appends it. Edits pass through setData to the
 * item's setters; the item's dataChanged signal then comes back, queued, to OnItemDataChanged,
 * which finds the row and tells the views. The queries that take a row number read through data,
 * so a row outside the list gets a default answer.
 */
#include "modules/quotes/settings/signalizationaboutchangesmodel.h"

#include "framework/xml/cxmlworkdata.h"
#include "gui/quick/qmltypes.h"
#include "modules/quotes/view/table.h"

namespace Table {

namespace {
using Item = SignalizationAboutChangesItem;

struct DefaultRow
{
    const char* columnName;
    bool canBeHidden;
    bool hasSignalization;
    int signalizationType;
};

// The position in this array is the column number that Initialize passes to the view, so the order
// matters. A row can have hasSignalization set and still show nothing: ta0105 has the flag but
// type No, and only ta0102 meets both conditions for an arrow or a highlight.
constexpr DefaultRow kDefaultRows[] = {
    { "ta0101", false, false, Item::SignalizationType_No },
    { "ta0102", true, true, Item::SignalizationType_Both },
    { "ta0103", true, false, Item::SignalizationType_No },
    { "ta0104", true, false, Item::SignalizationType_No },
    { "ta0105", true, true, Item::SignalizationType_No },
    { "ta0106", true, true, Item::SignalizationType_No },
    { "ta0107", true, false, Item::SignalizationType_No },
    { "ta0108", true, true, Item::SignalizationType_No },
    { "ta0109", true, false, Item::SignalizationType_No },
    { "ta0110", true, false, Item::SignalizationType_No },
    { "ta0111", true, false, Item::SignalizationType_No },
};
} // namespace

SignalizationAboutChangesModel::SignalizationAboutChangesModel()
{
    Gui::QmlTypes::RegisterUncreatable<SignalizationAboutChangesItem>("ZqComponent", 1, 0,
        "SignalizationAboutChangesItem",
        QStringLiteral("Object of class 'SignalizationAboutChangesItem' can not be created."));
}

// The items go while the model is still whole; they unlink from it as QObject children.
SignalizationAboutChangesModel::~SignalizationAboutChangesModel()
{
    m_items.clear();
}

QHash<int, QByteArray> SignalizationAboutChangesModel::roleNames() const
{
    return { { ColumnNameRole, "columnName" }, { CanBeHiddenRole, "canBeHidden" },
        { IsVisibleRole, "isVisible" }, { HasSignalizationRole, "hasSignalization" },
        { SignalizationTypeRole, "signalizationType" } };
}

void SignalizationAboutChangesModel::Initialize(const components::Table* view)
{
    if (!view)
        return;
    // Rows are appended without clearing, so the model has to be empty here for row numbers to
    // match column numbers: the counter runs from 0 for ta0101 to 10 for ta0111.
    int column = 0;
    for (const DefaultRow& row : kDefaultRows)
        AddColumnProperty(view, QLatin1String(row.columnName), row.canBeHidden, row.hasSignalization,
            column++, row.signalizationType);
}

void SignalizationAboutChangesModel::AddColumnProperty(const components::Table* view,
    const QString& columnName, bool canBeHidden, bool hasSignalization, int column, int signalizationType)
{
    // The item gets its values before the other overload connects it, so filling it in queues no
    // change notifications.
    auto item = std::make_shared<SignalizationAboutChangesItem>(this);
    item->setColumnName(columnName);
    item->setCanBeHidden(canBeHidden);
    item->setHasSignalization(hasSignalization);
    // The column number serves only for this question to the view; without a view the column
    // counts as visible.
    item->setIsVisible(!(view && view->IsColumnHidden(column)));
    item->setSignalizationType(SignalizationAboutChangesItem::SignalizationTypes(signalizationType));
    AddColumnProperty(item);
}

void SignalizationAboutChangesModel::AddColumnProperty(const ItemPointer& item)
{
    if (!item)
        return;
    // A queued call runs when control is back in the event loop, so a setter returns before the
    // views are told, and the item may have left the list by then.
    connect(item.get(), &SignalizationAboutChangesItem::dataChanged, this,
        &SignalizationAboutChangesModel::OnItemDataChanged, Qt::QueuedConnection);
    // The new row goes at the end, so its number is the old size. The vector changes only between
    // the begin and end calls, which views rely on to keep their indexes right.
    const int row = int(m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    m_items.push_back(item);
    endInsertRows();
}

void SignalizationAboutChangesModel::Clear()
{
    // An empty list would give a last row of -1, below the first row 0, which beginRemoveRows does
    // not accept.
    if (m_items.empty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_items.size()) - 1);
    m_items.clear();
    endRemoveRows();
}

int SignalizationAboutChangesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant SignalizationAboutChangesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !InRange(index.row()))
        return {};
    const SignalizationAboutChangesItem& item = *m_items[size_t(index.row())];
    switch (role) {
    case ColumnNameRole:
        return item.columnName();
    case CanBeHiddenRole:
        return item.canBeHidden();
    case IsVisibleRole:
        return item.isVisible();
    case HasSignalizationRole:
        return item.hasSignalization();
    case SignalizationTypeRole:
        return int(item.signalizationType());
    default:
        return {};
    }
}

bool SignalizationAboutChangesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !InRange(index.row()))
        return false;
    // No signal is emitted here: the item's setter does that when the value differs. True means
    // the role was handled, even if the value stayed the same.
    SignalizationAboutChangesItem& item = *m_items[size_t(index.row())];
    switch (role) {
    case ColumnNameRole:
        item.setColumnName(value.toString());
        return true;
    case CanBeHiddenRole:
        item.setCanBeHidden(value.toBool());
        return true;
    case IsVisibleRole:
        item.setIsVisible(value.toBool());
        return true;
    case HasSignalizationRole:
        item.setHasSignalization(value.toBool());
        return true;
    case SignalizationTypeRole:
        item.setSignalizationType(SignalizationAboutChangesItem::SignalizationTypes(value.toInt()));
        return true;
    default:
        return false;
    }
}

SignalizationAboutChangesModel::ItemPointer SignalizationAboutChangesModel::GetItem(const QModelIndex& index)
{
    return InRange(index.row()) ? m_items[size_t(index.row())] : ItemPointer();
}

std::shared_ptr<const SignalizationAboutChangesItem> SignalizationAboutChangesModel::GetItem(
    const QModelIndex& index) const
{
    return InRange(index.row()) ? m_items[size_t(index.row())] : ItemPointer();
}

int SignalizationAboutChangesModel::GetSignalizationType(int row) const
{
    // For a row outside the list, index returns an invalid index and data an invalid QVariant, so
    // the result is 0, the value of SignalizationType_No.
    const QVariant value = data(index(row, 0), SignalizationTypeRole);
    return value.isValid() ? value.toInt() : 0;
}

bool SignalizationAboutChangesModel::HasSignalization(int row) const
{
    const QVariant value = data(index(row, 0), HasSignalizationRole);
    return value.isValid() && value.toBool();
}

bool SignalizationAboutChangesModel::HasArrowSignalization(int row) const
{
    const int type = GetSignalizationType(row);
    // The flag and the type must agree: type Both with the flag off gives false, and so does the
    // flag with type No.
    return HasSignalization(row)
        && (type == SignalizationAboutChangesItem::SignalizationType_Arrow
            || type == SignalizationAboutChangesItem::SignalizationType_Both);
}

bool SignalizationAboutChangesModel::HasBackgroundSignalization(int row) const
{
    const int type = GetSignalizationType(row);
    return HasSignalization(row)
        && (type == SignalizationAboutChangesItem::SignalizationType_Highlighting
            || type == SignalizationAboutChangesItem::SignalizationType_Both);
}

bool SignalizationAboutChangesModel::IsVisible(int row) const
{
    const QVariant canBeHidden = data(index(row, 0), CanBeHiddenRole);
    const QVariant visible = data(index(row, 0), IsVisibleRole);
    // A column that cannot be hidden is visible whatever its isVisible flag says, and so is a row
    // outside the list.
    if (!canBeHidden.isValid() || !visible.isValid() || !canBeHidden.toBool())
        return true;
    return visible.toBool();
}

void SignalizationAboutChangesModel::SetIsVisible(int index, bool isVisible)
{
    setData(this->index(index, 0), isVisible, IsVisibleRole);
}

void SignalizationAboutChangesModel::SetSignalizationType(int index, int signalizationType)
{
    setData(this->index(index, 0), signalizationType, SignalizationTypeRole);
}

void SignalizationAboutChangesModel::OnItemDataChanged(const SignalizationAboutChangesItem* item)
{
    if (!item)
        return;
    for (size_t row = 0; row < m_items.size(); ++row) {
        // Only the address is compared and the item is not read, because a queued call can arrive
        // after Clear has released it. If no row matches, nothing is emitted.
        if (m_items[row].get() == item) {
            const QModelIndex at = index(int(row), 0);
            if (at.isValid())
                emit dataChanged(at, at);
            return;
        }
    }
}

void SignalizationAboutChangesModel::Load(CXMLWorkData& node)
{
    // Without this node the current rows stay as they are; a node with no children leaves the
    // model empty.
    std::unique_ptr<CXMLWorkData> container(node.getFirstNode("SignalizationSettings"));
    if (!container)
        return;
    Clear();
    for (auto it = container->BeginChildren(); it != container->EndChildren(); ++it) {
        QString name;
        std::shared_ptr<CXMLWorkData> child = container->GetChild(it, name);
        auto item = std::make_shared<SignalizationAboutChangesItem>(this);
        // The new item's own defaults are passed along as fallback values: canBeHidden true,
        // isVisible false, type -1.
        item->setColumnName(child->readString("columnName", item->columnName()));
        item->setCanBeHidden(child->readBool("canBeHidden", item->canBeHidden()));
        item->setIsVisible(child->readBool("isVisible", item->isVisible()));
        item->setHasSignalization(child->readBool("hasSignalization", item->hasSignalization()));
        item->setSignalizationType(SignalizationAboutChangesItem::SignalizationTypes(
            child->readInteger("signalizationType", int(item->signalizationType()))));
        AddColumnProperty(item);
    }
}

void SignalizationAboutChangesModel::Save(CXMLWorkData& node) const
{
    std::unique_ptr<CXMLWorkData> container(node.createNode("SignalizationSettings", 0));
    if (!container)
        return;
    for (const ItemPointer& item : m_items) {
        std::unique_ptr<CXMLWorkData> child(container->createNode("SignalizationSettingsItem", 1));
        if (!child)
            continue;
        // These names must match the ones Load reads. No row number is stored, so the order of the
        // children stands for the row order.
        child->writeString("columnName", item->columnName());
        child->writeBool("canBeHidden", item->canBeHidden());
        child->writeBool("isVisible", item->isVisible());
        child->writeBool("hasSignalization", item->hasSignalization());
        child->writeInteger("signalizationType", int(item->signalizationType()));
        child->writeParameters();
    }
    container->writeParameters();
}

void SignalizationAboutChangesModel::CopyFrom(const SignalizationAboutChangesModel& other)
{
    Clear();
    for (const ItemPointer& source : other.m_items) {
        // New items are made instead of sharing the pointers, so a later edit in one model does
        // not show in the other.
        auto item = std::make_shared<SignalizationAboutChangesItem>(this);
        item->setColumnName(source->columnName());
        item->setCanBeHidden(source->canBeHidden());
        item->setIsVisible(source->isVisible());
        item->setHasSignalization(source->hasSignalization());
        item->setSignalizationType(source->signalizationType());
        AddColumnProperty(item);
    }
}

} // namespace Table
