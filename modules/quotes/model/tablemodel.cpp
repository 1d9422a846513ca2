/*
 * Keeps the list of instrument rows and presents it as a table, with one extra input row after the
 * items while level 5 is current and the row is switched on. Edits arrive through setData: an
 * alias in column 0 adds or replaces an instrument, and a write to the delete column removes a
 * row. Changes inside an item come back through handleItemChange and are announced for its whole
 * row. The input row has no item behind it, so lookups by row return null for it and callers must
 * check.
 */
#include "modules/quotes/model/tablemodel.h"

#include "framework/instruments/hightlightusd.h"
#include "framework/levels/levelsmanager.h"
#include "modules/quotes/context/quotescontext.h"
#include "modules/quotes/rows/item.h"
#include "modules/quotes/settings/formsettingstablemodel.h"
#include "services/files/processmemoryinfo.h"
#include "services/instruments/storage/instrumentsstorage.h"

#include <QWidget>

#include <algorithm>

namespace model {

namespace {
constexpr int kLevel5 = 5;
// Follows the eleven text columns 0 to 10. It shows no text, and writing to it means deleting the
// row.
constexpr int kDeleteColumn = 11;

QuotesContext* Quotes()
{
    return QuotesContext::Instance();
}

// Does nothing when there is no quotes context or no memory information, so callers need not
// check.
void ControlPoint(const char* name)
{
    QuotesContext* module = Quotes();
    if (module && module->GetProcessMemoryInfo())
        module->GetProcessMemoryInfo()->AddControlPoint(QString::fromLatin1(name));
}

QString CellText(const Item& item, int column)
{
    switch (column) {
    case 0:
        return item.description();
    case 1:
        return item.middle();
    case 2:
        return item.middleTime();
    case 3:
        return item.middleChange();
    case 4:
        return item.previous1Middle();
    case 5:
        return item.previous2Middle();
    case 6:
        return item.highMiddleGMT();
    case 7:
        return item.highMiddle();
    case 8:
        return item.lowMiddleGMT();
    case 9:
        return item.lowMiddle();
    case 10:
        return item.openMiddle();
    default:
        return QString();
    }
}
} // namespace

TableModel::TableModel(Gui::FormSettingsTableModel& settings, QObject* parent)
    : BaseTableModel(parent)
    , m_settings(settings)
{
    CModule* module = GetModule();
    m_levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr;
    // Starting from the current level makes the first rowCount right without any signal. With no
    // manager the level is 0, so there is no input row.
    m_level = m_levels ? m_levels->CurrentLevel() : 0;
    if (m_levels)
        connect(m_levels.get(), &levels::LevelsManager::LevelChanged, this, &TableModel::GlobalLevelChanged);
}

// The rows belong to the view.
TableModel::~TableModel() = default;

bool TableModel::IsLevel5() const
{
    return m_level == kLevel5;
}

int TableModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: cells have no children.
    if (parent.isValid())
        return 0;
    // The input row comes on top of the items: 3 items give 4 rows at level 5 with the row
    // switched on, and 3 otherwise.
    return int(m_items.size()) + (HasEmptyRow() ? 1 : 0);
}

QVariant TableModel::data(const QModelIndex& index, int role) const
{
    const Item* row = index.isValid() ? item(index.row()) : nullptr;
    // The input row ends here too, so it returns an empty value for every role.
    if (!row)
        return QVariant();
    if (role == Qt::DisplayRole) {
        if (index.column() >= kDeleteColumn)
            return QVariant();
        return CellText(*row, index.column());
    }
    switch (role) {
    case LeftImageRole:
        return row->leftImage();
    case DescriptionRole:
        return row->description();
    case RightImageRole:
        return row->rightImage();
    case MiddleRole:
        return row->middle();
    case MiddleDirectionRole:
    case MidArrowRole:
        return row->middleDirection();
    case LoginedRole:
        return row->logined();
    case MiddleBackgroundDirectionRole:
    case MidBackgroundRole:
        return row->middleBackgroundDirection();
    case Prev1ArrowRole:
        return row->previous1MiddleDirection();
    case Prev1BackgroundRole:
        return row->previous1MiddleBackgroundDirection();
    case Prev2ArrowRole:
        return row->previous2MiddleDirection();
    case Prev2BackgroundRole:
        return row->previous2MiddleBackgroundDirection();
    case HighArrowRole:
        return row->highMiddleDirection();
    case HighBackgroundRole:
        return row->highMiddleBackgroundDirection();
    case LiveRole:
        return row->live();
    default:
        return QVariant();
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::FontRole)
        return m_settings.tableHeadingFont();
    return BaseTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const
{
    // The root has no flags: item views and the model tester expect none.
    if (!index.isValid() || index.model() != this)
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = QAbstractTableModel::flags(index);
    // Editing opens at level 5 and above, and only in the first column, where an instrument's
    // alias is entered.
    if (index.column() == 0 && m_levels && m_levels->CurrentLevel() >= kLevel5)
        return base | Qt::ItemIsEditable;
    return base;
}

// The column decides what a write means. An alias unknown to the storage changes nothing and
// returns false.
bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (index.isValid() && index.column() == kDeleteColumn) {
        if (IsEmptyRow(index)) {
            // The input row is not removed here; the signal leaves that to whoever listens.
            emit EmptyRowRemoved();
            // The row is still there: nothing of it changed.
            return false;
        }
        removeRows(index.row(), 1);
        return true;
    }
    if (index.isValid() && index.column() == 0) {
        CModule* module = GetModule();
        auto storage = module ? module->GetProvider<Common::InstrumentsStorage>() : nullptr;
        if (!storage)
            return false;
        const auto instrument = storage->GetInstrumentByAlias(value.toString());
        if (!instrument)
            return false;
        // The input row's number equals the item count, so the new item takes its place and the
        // input row moves down: with 3 items, the item goes to row 3 and the input row becomes row
        // 4.
        if (IsEmptyRow(index))
            AppendItem(index.row(), instrument.get());
        else if (Item* row = item(index.row()))
            row->ReplaceInstrument(instrument.get());
    }
    if (role == Qt::EditRole && index.isValid() && index.row() < rowCount()) {
        emit dataChanged(index, index);
        return true;
    }
    return false;
}

bool TableModel::removeRows(int row, int, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || row >= rowCount())
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    Item* removed = row < m_items.size() ? m_items.takeAt(row) : nullptr;
    endRemoveRows();
    // The item is disposed of only after endRemoveRows, when the view no longer counts the row.
    if (removed)
        Dispose(removed);
    return true;
}

Item* TableModel::item(int row)
{
    return row >= 0 && row < m_items.size() ? m_items.at(row) : nullptr;
}

const Item* TableModel::item(int row) const
{
    return row >= 0 && row < m_items.size() ? m_items.at(row) : nullptr;
}

// Searches from the top and returns the first row with this identifier, or null when there is
// none.
Item* TableModel::GetItem(const QString& identifier) const
{
    for (Item* row : m_items)
        if (row && row->Instrument() && row->Instrument()->GetIdentifier() == identifier)
            return row;
    return nullptr;
}

QModelIndex TableModel::GetItemIndex(const QString& identifier) const
{
    const Item* row = GetItem(identifier);
    return row ? index(GetItemIndex(row), 0) : QModelIndex();
}

int TableModel::GetItemIndex(Item const* const& row) const
{
    return int(m_items.indexOf(const_cast<Item*>(row)));
}

// Compares instrument pointers, not identifiers, so it finds a row only by the very object the row
// holds.
Item* TableModel::GetItemByInstrument(Common::CommonInstrument const* instrument) const
{
    auto it = std::find_if(m_items.begin(), m_items.end(),
        [instrument](const Item* row) { return row && row->Instrument() == instrument; });
    return it == m_items.end() ? nullptr : *it;
}

QList<Item*>::iterator TableModel::GetModelIteratorByInstrument(Common::CommonInstrument const* instrument)
{
    return std::find_if(m_items.begin(), m_items.end(),
        [instrument](const Item* row) { return row && row->Instrument() == instrument; });
}

void TableModel::AppendItem(int row, Common::CommonInstrument const* instrument)
{
    if (!instrument)
        return;
    ControlPoint("Before Create Table Item");
    // Items are created as children of the parent widget; if the model's parent is not a widget,
    // no row is added.
    if (auto* view = qobject_cast<QWidget*>(QObject::parent())) {
        auto* added = new Item(instrument, view);
        // Connecting before the insertion does no harm: handleItemChange ignores an item that is
        // not in the list yet.
        connect(added, &Item::dataChanged, this, &TableModel::handleItemChange);
        // Brings any requested row into the valid range: with 3 items, row 10 becomes 3 and row -1
        // becomes 0.
        const int at = std::clamp(row, 0, int(m_items.size()));
        beginInsertRows(QModelIndex(), at, at);
        m_items.insert(at, added);
        endInsertRows();
    }
    ControlPoint("After Create Table Item");
}

void TableModel::RemoveItem(Common::CommonInstrument const* instrument)
{
    if (!instrument)
        return;
    ControlPoint("Before Delete Table Item");
    auto it = GetModelIteratorByInstrument(instrument);
    // An instrument without a row is passed over and no removal is announced.
    if (it != m_items.end()) {
        const int row = int(it - m_items.begin());
        beginRemoveRows(QModelIndex(), row, row);
        Item* removed = m_items.takeAt(row);
        endRemoveRows();
        Dispose(removed);
    }
    ControlPoint("After Delete Table Item");
}

void TableModel::ReplaceItem(const QModelIndex& index, Common::CommonInstrument const* instrument)
{
    if (Item* row = item(index.row()))
        row->ReplaceInstrument(instrument);
}

void TableModel::Dispose(Item* row) const
{
    // Cuts the link first, so a removed row can no longer reach handleItemChange.
    disconnect(row, nullptr, this, nullptr);
    row->DeleteLater();
}

void TableModel::SetShowEmptyRow(bool show)
{
    if (show == m_showEmptyRow)
        return;
    // The view learns of the row before the count moves.
    const int items = int(m_items.size());
    // The input row always sits at index items, just after the last item. The flag changes between
    // the begin and end calls because rowCount depends on it, and the view must see the old count
    // before and the new one after.
    if (IsLevel5()) {
        if (show) {
            beginInsertRows(QModelIndex(), items, items);
            m_showEmptyRow = show;
            endInsertRows();
        } else {
            beginRemoveRows(QModelIndex(), items, items);
            m_showEmptyRow = show;
            endRemoveRows();
        }
        return;
    }
    // At other levels the row is not counted, so the flag is only remembered until level 5 is
    // reached.
    m_showEmptyRow = show;
}

bool TableModel::IsEmptyRow(const QModelIndex& index) const
{
    return HasEmptyRow() && index.isValid() && index.row() == rowCount() - 1;
}

QModelIndex TableModel::GetLastIndex() const
{
    const int rows = rowCount();
    return rows > 0 ? index(rows - 1, 0) : QModelIndex();
}

// Hides the protected Qt function of the same name with a public one that goes through index() and
// ignores the pointer argument.
QModelIndex TableModel::createIndex(int row, int column, void*) const
{
    return index(row, column);
}

// As in the deal, click and menu methods below, a row without an item, such as the input row, is
// ignored.
void TableModel::MakeDealItem(int row)
{
    if (Item* target = item(row))
        target->MakeDeal();
}

void TableModel::ChangeDealItem(int row)
{
    if (Item* target = item(row))
        target->ChangeDeal();
}

void TableModel::CloseDealItem(int row)
{
    if (Item* target = item(row))
        target->CloseDeal();
}

void TableModel::ItemDoubleClick(int index)
{
    if (Item* target = item(index))
        target->ItemDoubleClick();
}

void TableModel::ItemContextMenuClicked(int index, int x, int y)
{
    if (Item* target = item(index))
        target->ItemContextMenuClicked(x, y);
}

QString TableModel::HightlightUSD(const QString& string) const
{
    return Instruments::HightlightUSD(string);
}

void TableModel::handleItemChange()
{
    // The changed item is known only as the signal's sender, so a direct call from ordinary code
    // finds none and returns.
    auto* changed = qobject_cast<Item*>(sender());
    const int row = changed ? GetItemIndex(changed) : -1;
    if (row < 0)
        return;
    // One notice covers the first to the last column, since the item does not say which value
    // changed.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// Only entering or leaving level 5 changes the row count. With 3 items, going from 4 to 5
// announces a new row 3, while going from 3 to 4 just stores the level.
void TableModel::GlobalLevelChanged(int oldLevel, int newLevel)
{
    const int items = int(m_items.size());
    if (m_showEmptyRow && newLevel == kLevel5 && oldLevel != kLevel5) {
        beginInsertRows(QModelIndex(), items, items);
        // Has to happen between the begin and end calls, because rowCount reads m_level to decide
        // whether the input row exists.
        m_level = newLevel;
        endInsertRows();
    } else if (m_showEmptyRow && oldLevel == kLevel5 && newLevel != kLevel5) {
        beginRemoveRows(QModelIndex(), items, items);
        m_level = newLevel;
        endRemoveRows();
    }
    m_level = newLevel;
}

} // namespace model
