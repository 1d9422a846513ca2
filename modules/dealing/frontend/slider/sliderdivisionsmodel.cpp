/*
 * Presents the slider's percentage marks as a list model for QML and answers lookups by
 * percentage, lot value or horizontal position. Recalculate rebuilds the rows from a
 * SliderDivisionInfoStorage walk and then updates the range properties. The items hold the data:
 * edits go through setData to an item, and the item's own change signal comes back through
 * OnItemDataChanged as a row update. Lookups return a row, or -1 when there is none.
 */
#include "modules/dealing/frontend/slider/sliderdivisionsmodel.h"

#include "gui/quick/qmltypes.h"
#include "modules/dealing/core/deliverers/dealinfodeliverer.h"
#include "modules/dealing/core/deliverers/lotinfodeliverer.h"
#include "modules/dealing/frontend/slider/sliderdivisioninfostorage.h"
#include "modules/dealing/frontend/slider/sliderdivisionsmodelitem.h"

#include <cmath>

namespace Model {

namespace {

// Largest distance, in xPosition units, at which a position still counts as being on a mark.
constexpr double kExactDistance = 1.5;

} // namespace

SliderDivisionsModel::SliderDivisionsModel(
    const IdsModule::IdsInterface* session, const IdsModule::DealInfoDeliverer* deal, QObject* parent)
    : QAbstractListModel(parent)
    , m_session(session)
    , m_deal(deal)
{
    Gui::QmlTypes::RegisterUncreatable<SliderDivisionsModelItem>("ZqComponent", 1, 0,
        "SliderDivisionsModelItem",
        QStringLiteral("Object of class 'SliderDivisionsModelItem' can not be created."));
    Recalculate();
}

SliderDivisionsModel::~SliderDivisionsModel()
{
    // Deleting the items here also detaches them from their parent, so QObject does not delete
    // them a second time.
    qDeleteAll(m_items);
}

// An empty list returns early because a removal from row 0 to row -1 is not a valid range. The
// items are deleted only after beginRemoveRows, so its listeners can still read them.
void SliderDivisionsModel::Clear()
{
    if (m_items.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_items.size()) - 1);
    qDeleteAll(m_items);
    m_items.clear();
    endRemoveRows();
}

void SliderDivisionsModel::Recalculate()
{
    Clear();
    const IdsModule::LotInfoDeliverer* lot = m_deal ? m_deal->GetLotInfoDeliverer() : nullptr;
    SliderDivisionInfoStorage storage(m_session, lot, m_deal);
    QList<SliderDivisionsModelItem*> items;
    while (storage.HasDivision())
        items << storage.CreateSliderDivisionsModelItem();
    // The walk starts at 1 %, so there is at least one item and the range is valid.
    beginInsertRows(QModelIndex(), 0, int(items.size()) - 1);
    m_items = items;
    endInsertRows();
    for (SliderDivisionsModelItem* item : m_items) {
        item->setParent(this);
        // Queued, so a change reaches the views from the event loop, after the code that made it
        // has returned.
        connect(item, &SliderDivisionsModelItem::dataChanged, this, &SliderDivisionsModel::OnItemDataChanged,
            Qt::QueuedConnection);
    }
    // Signals only a real change, and only after the new rows are in place. The fields are set one
    // by one, so a listener to the minimal lot may still read the previous maximal lot.
    auto update = [this](auto& field, auto value, void (SliderDivisionsModel::*signal)()) {
        if (field == value)
            return;
        field = value;
        emit(this->*signal)();
    };
    update(m_minimalLotValue, lot ? static_cast<long long>(lot->GetMinLot()) : 0LL,
        &SliderDivisionsModel::minimalLotValueChanged);
    update(m_maximalLotValue, storage.GetMaxDealLotValue(), &SliderDivisionsModel::maximalLotValueChanged);
    update(
        m_minimalMultiplier, storage.GetMinimalMultiplier(), &SliderDivisionsModel::minimalMultiplierChanged);
    update(
        m_maximalMultiplier, storage.GetMaximalMultiplier(), &SliderDivisionsModel::maximalMultiplierChanged);
}

// The single bounds check for rows. An invalid QModelIndex has row -1 and so gives null as well.
SliderDivisionsModelItem* SliderDivisionsModel::At(int row) const
{
    return row >= 0 && row < m_items.size() ? m_items.at(row) : nullptr;
}

int SliderDivisionsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant SliderDivisionsModel::data(const QModelIndex& index, int role) const
{
    const SliderDivisionsModelItem* item = At(index.row());
    if (!item)
        return QVariant();
    switch (role) {
    case LotValueRole:
        return item->lotValue();
    case MultiplierRole:
        return item->multiplier();
    case XPositionRole:
        return item->xPosition();
    case XExtentRole:
        return item->xExtent();
    case IsEnabledRole:
        return item->isEnabled();
    case IsBoldRole:
        return item->isBold();
    case IsLotValueTitleVisibleRole:
        return item->isLotValueTitleVisible();
    case IsMultiplierTitleVisibleRole:
        return item->isMultiplierTitleVisible();
    case TitlesAlignmentRole:
        return int(item->titlesAlignment());
    default:
        return QVariant();
    }
}

// Emits nothing itself; views hear of a change through the item's signal. A value that does not
// convert is written as 0 or false.
bool SliderDivisionsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    SliderDivisionsModelItem* item = At(index.row());
    if (!item)
        return false;
    switch (role) {
    case LotValueRole:
        item->setLotValue(value.toLongLong());
        return true;
    case MultiplierRole:
        item->setMultiplier(value.toInt());
        return true;
    case XPositionRole:
        item->setXPosition(value.toDouble());
        return true;
    case XExtentRole:
        item->setXExtent(value.toInt());
        return true;
    case IsEnabledRole:
        item->setIsEnabled(value.toBool());
        return true;
    case IsBoldRole:
        item->setIsBold(value.toBool());
        return true;
    case IsLotValueTitleVisibleRole:
        item->setIsLotValueTitleVisible(value.toBool());
        return true;
    case IsMultiplierTitleVisibleRole:
        item->setIsMultiplierTitleVisible(value.toBool());
        return true;
    case TitlesAlignmentRole:
        item->setTitlesAlignment(SliderDivisionsModelItem::TitleAlignments(value.toInt()));
        return true;
    default:
        return false;
    }
}

// The mark's own isEnabled does not affect these flags; it is available through IsEnabledRole.
Qt::ItemFlags SliderDivisionsModel::flags(const QModelIndex& index) const
{
    if (!At(index.row()))
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QHash<int, QByteArray> SliderDivisionsModel::roleNames() const
{
    return { { LotValueRole, "lotValue" }, { MultiplierRole, "multiplier" }, { XPositionRole, "xPosition" },
        { XExtentRole, "xExtent" }, { IsEnabledRole, "isEnabled" }, { IsBoldRole, "isBold" },
        { IsLotValueTitleVisibleRole, "isLotValueTitleVisible" },
        { IsMultiplierTitleVisibleRole, "isMultiplierTitleVisible" },
        { TitlesAlignmentRole, "titlesAlignment" } };
}

// A queued call may arrive after Clear has deleted the item. The pointer is therefore only
// compared, never dereferenced, and an unknown one is dropped.
void SliderDivisionsModel::OnItemDataChanged(const SliderDivisionsModelItem* item)
{
    const int row = int(m_items.indexOf(const_cast<SliderDivisionsModelItem*>(item)));
    if (row >= 0)
        emit dataChanged(index(row), index(row));
}

int SliderDivisionsModel::FindExactDivisionByMultiplier(int multiplier) const
{
    for (int row = 0; row < m_items.size(); ++row)
        if (m_items.at(row)->multiplier() == multiplier)
            return row;
    return -1;
}

// Takes the first mark in range, not the closest: with marks at 10 and 12, 11.4 gives the mark at
// 10.
int SliderDivisionsModel::FindExactDivisionByXPosition(double x) const
{
    for (int row = 0; row < m_items.size(); ++row)
        if (std::fabs(m_items.at(row)->xPosition() - x) <= kExactDistance)
            return row;
    return -1;
}

// Expects positions that rise with the row. Positions outside the marks go to the first or last
// row, and a tie goes right: between 10 and 20, 15 gives the mark at 20.
int SliderDivisionsModel::FindNearestDivisionByXPosition(double x) const
{
    if (m_items.isEmpty())
        return -1;
    if (x <= m_items.first()->xPosition())
        return 0;
    const int last = int(m_items.size()) - 1;
    if (x >= m_items.last()->xPosition())
        return last;
    for (int row = 0; row < last; ++row) {
        const double left = m_items.at(row)->xPosition();
        const double right = m_items.at(row + 1)->xPosition();
        if (x >= left && x <= right)
            return x - left < right - x ? row : row + 1;
    }
    // Reached by a NaN position, which fails every comparison above.
    return last;
}

// 11 gives the row of 12 %, while anything above 100 gives the last row.
int SliderDivisionsModel::FindNearestRightDivisionByMultiplier(int multiplier) const
{
    if (m_items.isEmpty())
        return -1;
    for (int row = 0; row < m_items.size(); ++row)
        if (m_items.at(row)->multiplier() >= multiplier)
            return row;
    return int(m_items.size()) - 1;
}

// Marks capped at the largest lot share one value; the lowest percentage among them is returned. A
// lot above them all gives the last row.
int SliderDivisionsModel::FindNearestRightDivisionByLotValue(long long lot) const
{
    if (m_items.isEmpty())
        return -1;
    for (int row = 0; row < m_items.size(); ++row)
        if (m_items.at(row)->lotValue() >= lot)
            return row;
    return int(m_items.size()) - 1;
}

// Keeps the last match: 11 gives the row of 10 %, and 0 lies before the first mark and gives -1.
int SliderDivisionsModel::FindNearestLeftDivisionByMultiplier(int multiplier) const
{
    if (m_items.isEmpty() || multiplier < m_items.first()->multiplier())
        return -1;
    int found = -1;
    for (int row = 0; row < m_items.size(); ++row)
        if (m_items.at(row)->multiplier() <= multiplier)
            found = row;
    return found;
}

int SliderDivisionsModel::GetBoldDivisionsCount() const
{
    int count = 0;
    for (const SliderDivisionsModelItem* item : m_items)
        count += item->isBold() ? 1 : 0;
    return count;
}

// Returns 0 for a row out of range, which a caller cannot tell from a mark whose lot is 0.
long long SliderDivisionsModel::GetLotValue(int row) const
{
    const SliderDivisionsModelItem* item = At(row);
    return item ? item->lotValue() : 0;
}

int SliderDivisionsModel::GetMultiplier(int row) const
{
    const SliderDivisionsModelItem* item = At(row);
    return item ? item->multiplier() : 0;
}

bool SliderDivisionsModel::GetIsEnabled(int row) const
{
    const SliderDivisionsModelItem* item = At(row);
    return item && item->isEnabled();
}

double SliderDivisionsModel::GetXPosition(int row) const
{
    const SliderDivisionsModelItem* item = At(row);
    return item ? item->xPosition() : 0;
}

int SliderDivisionsModel::GetXExtent(int row) const
{
    const SliderDivisionsModelItem* item = At(row);
    return item ? item->xExtent() : 0;
}

// For a row out of range, index() is invalid and setData ignores the call.
void SliderDivisionsModel::SetXPosition(int row, double x)
{
    setData(index(row), x, XPositionRole);
}

void SliderDivisionsModel::SetXExtent(int row, int width)
{
    setData(index(row), width, XExtentRole);
}

} // namespace Model
