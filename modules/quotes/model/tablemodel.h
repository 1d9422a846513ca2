/*
 * Declares a table model that combines a list of item pointers with an optional input row that
 * exists only in the row count. Whether that row counts depends on both m_showEmptyRow and
 * m_level, so a change of either one at level 5, or across it, must be announced to the views.
 * Methods that take a row number accept the input row's number but find no item there.
 */
#pragma once

#include "gui/tables/basetablemodel.h"

#include <QList>

namespace Common {
class CommonInstrument;
}

namespace Gui {
class FormSettingsTableModel;
}

namespace levels {
class LevelsManager;
}

namespace model {

class Item;

// The rows of a quotes table, one item per instrument, plus the empty input row at level 5.
class TableModel : public BaseTableModel
{
    Q_OBJECT
public:
    // Numbered in order from Qt::UserRole + 1, so inserting a role in the middle shifts all those
    // after it.
    enum Roles {
        LeftImageRole = Qt::UserRole + 1,
        DescriptionRole,
        RightImageRole,
        MiddleRole,
        MiddleDirectionRole,
        LoginedRole,
        MiddleBackgroundDirectionRole,
        // This and MidBackgroundRole return the same values as MiddleDirectionRole and
        // MiddleBackgroundDirectionRole.
        MidArrowRole,
        MidBackgroundRole,
        Prev1ArrowRole,
        Prev1BackgroundRole,
        Prev2ArrowRole,
        Prev2BackgroundRole,
        HighArrowRole,
        HighBackgroundRole,
        // False while the row's price link is down.
        LiveRole,
    };

    TableModel(Gui::FormSettingsTableModel& settings, QObject* parent);
    ~TableModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    Item* item(int row);
    const Item* item(int row) const;
    // Counts items only; rowCount may be one higher because of the input row.
    int ItemCount() const { return int(m_items.size()); }
    Item* GetItem(const QString& identifier) const;
    QModelIndex GetItemIndex(const QString& identifier) const;
    // The row of the item, -1 when it is not in the model.
    int GetItemIndex(Item const* const& item) const;
    Item* GetItemByInstrument(Common::CommonInstrument const* instrument) const;
    // Gives the list's end when nothing matches; the iterator must not be used after rows are
    // added or removed.
    QList<Item*>::iterator GetModelIteratorByInstrument(Common::CommonInstrument const* instrument);
    void AppendItem(int row, Common::CommonInstrument const* instrument);
    void RemoveItem(Common::CommonInstrument const* instrument);
    void ReplaceItem(const QModelIndex& index, Common::CommonInstrument const* instrument);

    bool GetShowEmptyRow() const { return m_showEmptyRow; }
    void SetShowEmptyRow(bool show);
    bool IsEmptyRow(const QModelIndex& index) const;
    QModelIndex GetLastIndex() const;
    QModelIndex createIndex(int row, int column, void* data = nullptr) const;

    void MakeDealItem(int row);
    void ChangeDealItem(int row);
    void CloseDealItem(int row);
    Q_INVOKABLE void ItemDoubleClick(int index);
    Q_INVOKABLE void ItemContextMenuClicked(int index, int x, int y);
    Q_INVOKABLE QString HightlightUSD(const QString& string) const;

public slots:
    void handleItemChange();
    void GlobalLevelChanged(int oldLevel, int newLevel);

signals:
    // Sent when deletion is asked for on the input row, which is still shown at that moment.
    void EmptyRowRemoved();

private:
    bool IsLevel5() const;
    // The single condition behind rowCount and IsEmptyRow, which keeps the two in agreement.
    bool HasEmptyRow() const { return m_showEmptyRow && IsLevel5(); }
    void Dispose(Item* item) const;

    // Holds pointers without owning them: the items are children of the view widget, and the
    // model's destructor leaves them alone.
    QList<Item*> m_items;
    bool m_showEmptyRow = true;
    // The level the rows were last announced for: the manager stores a new level before it tells.
    int m_level = 0;
    // Held by reference, so the settings must outlive the model.
    Gui::FormSettingsTableModel& m_settings;
    std::shared_ptr<levels::LevelsManager> m_levels;
};

} // namespace model
