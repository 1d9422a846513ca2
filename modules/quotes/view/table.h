#pragma once

#include "gui/tables/basetable.h"
#include "modules/quotes/settings/formsettingstablemodel.h"
#include "modules/quotes/settings/signalizationaboutchangesmodel.h"
#include "modules/quotes/view/tablecomponentinterface.h"

#include <QEvent>
#include <QPersistentModelIndex>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QAbstractItemDelegate;

namespace Gui {
class ContextMenu;
}

namespace levels {
class LevelsManager;
}

namespace model {
class TableModel;
}

namespace components {

class TableToolBar;

// The undo of a header move onto or off a pinned column, handled on a later turn of the loop.
class SectionMoveRevertEvent : public QEvent
{
public:
    static constexpr int kType = 11100;
    SectionMoveRevertEvent(int logical, int oldVisual, int newVisual)
        : QEvent(QEvent::Type(kType))
        , logicalIndex(logical)
        , oldVisualIndex(oldVisual)
        , newVisualIndex(newVisual)
    {
    }
    int logicalIndex;
    int oldVisualIndex;
    int newVisualIndex;
};

// One quotes table: the view over its rows, its tool bar, settings, context menu and its part
// of the desktop.
class Table : public Gui::BaseTable, public virtual QuotesModule::TableComponentInterface
{
    Q_OBJECT
    Q_INTERFACES(QuotesModule::TableComponentInterface)
public:
    // The attribute of the saved "Table" node holding the row at the top of the list.
    static constexpr char TopRowAttribute[] = "TopRow";

    Table(QWidget* parent, QWidget* toolbarHost);
    ~Table() override;

    void RemoveFromModelList(const Common::CommonInstrument* instrument) override;
    void AppendToModelList(const Common::CommonInstrument* instrument) override;
    void AppendToModelList(int row, const Common::CommonInstrument* instrument) override;
    void SetCurrentInstrument(const QString& identifier) override;
    void Serialize(CXMLWorkData& node) override;
    void Deserialize(CXMLWorkData& node) override;
    QWidget* GetWidget() override;

    int selectedItem() const;
    void AppendInstrumentToTable(const QString& identifier);

    model::TableModel* Model() const { return m_model; }
    TableToolBar* ToolBar() const { return m_toolbar; }
    Gui::ContextMenu* Menu() const { return m_contextMenu.get(); }
    Gui::FormSettingsTableModel& AppearanceSettings() { return m_settings; }
    ::Table::SignalizationAboutChangesModel& SignallingSettings() { return m_signalling; }
    bool IsColumnHidden(int column) const;
    // The row made current, -1 for none.
    int CurrentRow() const { return selectedItem(); }
    bool ColumnsRestored() const { return m_columnsRestored; }
    // Fills the menu for a row as a right click would, without showing it.
    void UpdateContextMenu(int row);
    void RepaintTable();

signals:
    void PropertiesUpdated();

public slots:
    void setSelectedItem(int row);

    // The row a restored desk puts at the top of the list, -1 once it is there to stay.
    int PendingTopRow() const { return m_pendingTopRow; }

protected:
    // A quote changes a row's texts, and the delegates give a cell the height of their look
    // whatever its text: a change of one row's data repaints it without QTreeView measuring the
    // row's height again through every cell, which is most of a quote's work in the view.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
        const QList<int>& roles = QList<int>()) override;
    void customEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

protected slots:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private slots:
    void GlobalLevelChanged(int oldLevel, int newLevel);
    void OnShowInstrumentsListWindow();
    void OnCustomContextMenuRequested(const QPoint& position, const QPoint& globalPosition);
    void OnDoubleClicked(const QModelIndex& index);
    void OnContextMenuSelected(int id);
    void PopupMenuItemTriggered(QAction* action);
    void OpenPersistentEditors();
    void OpenRowEditors();
    void CloseEmptyRowEditor();
    void OnOpenSettings();
    void OnEmptyRowRemoved();
    void OnSectionMoved(int logical, int oldVisual, int newVisual);

private:
    void SetDecorationTable(int level);
    void SetSectionsMinimumSize();
    void ReplaceDelegate(QAbstractItemDelegate* delegate);
    void ConnectLevel5(bool on);
    bool IsMariganeLevel() const;
    void OpenEmptyRowEditor();
    void ClosePersistentEditors();
    // The delete buttons follow the rows on screen: a row scrolled into view gets its button, one
    // scrolled out gives it up, unless the button holds the focus.
    void PlaceDeleteButtons();
    // The first and last row the viewport shows; last < first when it shows none.
    std::pair<int, int> RowsOnScreen() const;
    bool TestPinnedMove(int pinned, int logical, int oldVisual, int newVisual);
    void AddContextMenuItem(const QString& text, const std::function<void()>& action, bool enabled);
    QPoint GetContextMenuPosition(const QPoint& position, const QPoint& globalPosition) const;
    void LoadInstruments(CXMLWorkData& node);
    void LoadColumns(CXMLWorkData& node);
    void ApplyPendingTopRow();
    void LoadDefaultSettings();
    void SaveDefaultSettings();

    TableToolBar* m_toolbar = nullptr;
    model::TableModel* m_model = nullptr;
    std::unique_ptr<Gui::ContextMenu> m_contextMenu;
    std::map<int, std::function<void()>> m_menuActions;
    Gui::FormSettingsTableModel m_settings;
    ::Table::SignalizationAboutChangesModel m_signalling;
    bool m_columnsRestored = false;
    std::shared_ptr<levels::LevelsManager> m_levels;
    bool m_level5Connected = false;
    bool m_rowEditorsPending = false;
    int m_pendingTopRow = -1;
    bool m_loadingRows = false;
    // The cells whose delete button is open.
    std::vector<QPersistentModelIndex> m_deleteButtons;
    bool m_placingButtons = false;
};

} // namespace components
