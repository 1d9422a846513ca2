/*
 * Shows the quotes list as a tree view over a TableModel in two looks: a single stretched column
 * below level 5, and a full set of columns with a header and open cell editors at level 5.
 * Instruments come from the toolbar menu, the list window or a saved node, and are found in the
 * storage by identifier before they reach the model. Changes of settings end in RepaintTable,
 * which applies column visibility and the empty input row. Delete buttons are placed again after
 * layouts, vertical scrolls and row changes. Settings must be loaded before the model is made, and
 * the model must exist before a look is applied.
 */
#include "modules/quotes/view/table.h"

#include "common/fonts/widgetfunctions.h"
#include "common/widgets/position/positionmapper.h"
#include "framework/levels/levelsmanager.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/combo/contextmenu.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "modules/quotes/context/quotescontext.h"
#include "modules/quotes/delegates/level5tabledelegate.h"
#include "modules/quotes/delegates/tablecomponentdelegate.h"
#include "modules/quotes/highlight/highlightmanager.h"
#include "modules/quotes/listwindow/instrumentslistwindow.h"
#include "modules/quotes/listwindow/instrumentslistwindowmodel.h"
#include "modules/quotes/model/tablemodel.h"
#include "modules/quotes/rows/item.h"
#include "modules/quotes/settings/defaultsettingsfile.h"
#include "modules/quotes/settings/formsettingstable.h"
#include "modules/quotes/toolbar/tabletoolbar.h"
#include "services/instruments/storage/commoninstrument.h"
#include "services/instruments/storage/instrumentsstorage.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSet>

#include <algorithm>

namespace components {

namespace {
constexpr int kLevel5 = 5;
constexpr int kDeleteColumn = 11;
constexpr int kColumnCount = 12;
// The last key is null because the delete column has no caption; the constructor turns it into an
// empty header text.
constexpr const char* kHeaderKeys[kColumnCount] = { "ta0101", "ta0102", "ta0103", "ta0104", "ta0105",
    "ta0106", "ta0107", "ta0108", "ta0109", "ta0110", "ta0111", nullptr };

QuotesContext* Quotes()
{
    return QuotesContext::Instance();
}

// Looked up at each use and null without a module or provider, so callers test the result.
std::shared_ptr<Common::InstrumentsStorage> Storage()
{
    CModule* module = GetModule();
    return module ? module->GetProvider<Common::InstrumentsStorage>() : nullptr;
}
} // namespace

Table::Table(QWidget* parent, QWidget* toolbarHost)
    : Gui::BaseTable(parent)
{
    m_signalling.Initialize(this);
    m_toolbar = new TableToolBar(toolbarHost, this);
    if (QuotesContext* quotes = Quotes())
        if (auto manager = quotes->GetHighlightManager())
            manager->SetTable(this);
    // The model and the delegates are handed m_settings, so the defaults are read first.
    LoadDefaultSettings();
    m_model = new model::TableModel(m_settings, this);
    CModule* module = GetModule();
    for (int column = 0; column < kColumnCount; ++column)
        m_model->AddColumnHeader(kHeaderKeys[column] && module ? module->tr(kHeaderKeys[column]) : QString(),
            Qt::AlignLeft | Qt::AlignBottom);
    setModel(m_model);
    // Every row of a look has its delegate's one height: the view need not measure each row.
    setUniformRowHeights(true);
    header()->setSectionResizeMode(kDeleteColumn, QHeaderView::ResizeToContents);
    m_levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr;
    // Without a levels manager the table takes level 1, which is the one-column look.
    SetDecorationTable(m_levels ? m_levels->CurrentLevel() : 1);
    if (m_levels)
        connect(m_levels.get(), &levels::LevelsManager::LevelChanged, this, &Table::GlobalLevelChanged);
    m_contextMenu = std::make_unique<Gui::ContextMenu>();
    m_contextMenu->SetMinimumWidth(100);
    // With this policy Qt itself shows no menu; the popup is opened from mouseReleaseEvent.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_toolbar, &TableToolBar::ShowInstrumentsListWindow, this, &Table::OnShowInstrumentsListWindow);
    connect(m_toolbar, &TableToolBar::PopupMenuTriggered, this, &Table::PopupMenuItemTriggered);
    connect(m_toolbar, &TableToolBar::OpenSettins, this, &Table::OnOpenSettings);
    connect(m_contextMenu.get(), &Gui::ContextMenu::ItemSelected, this, &Table::OnContextMenuSelected);
    connect(this, &QAbstractItemView::doubleClicked, this, &Table::OnDoubleClicked);
    connect(m_model, &model::TableModel::EmptyRowRemoved, this, &Table::OnEmptyRowRemoved);
    connect(header(), &QHeaderView::sectionMoved, this, &Table::OnSectionMoved);
    // The scroll bar emits actionTriggered for user actions such as dragging or the wheel, but not
    // when its value is set by code. Restoring the top row with scrollTo therefore does not cancel
    // itself here.
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { m_pendingTopRow = -1; });
    ClosePersistentEditors();
    // The look is applied again with no editors open. ConnectLevel5 returns early on this second
    // call, so its connections are not doubled.
    SetDecorationTable(m_levels ? m_levels->CurrentLevel() : 1);
}

// The rows are children of the view and go with it; the editors first, while the model lives.
Table::~Table()
{
    ClosePersistentEditors();
    // The one-column delegate has no parent.
    QAbstractItemDelegate* delegate = itemDelegate();
    // The view lets go of the delegate before it is deleted and so never holds a dangling pointer.
    setItemDelegate(nullptr);
    delete delegate;
}

void Table::RemoveFromModelList(const Common::CommonInstrument* instrument)
{
    m_model->RemoveItem(instrument);
}

void Table::AppendToModelList(const Common::CommonInstrument* instrument)
{
    AppendToModelList(m_model->ItemCount(), instrument);
}

void Table::AppendToModelList(int row, const Common::CommonInstrument* instrument)
{
    m_model->AppendItem(row, instrument);
}

// An identifier that is not in the list leaves the current row as it is.
void Table::SetCurrentInstrument(const QString& identifier)
{
    const QModelIndex index = m_model->GetItemIndex(identifier);
    if (index.isValid())
        setCurrentIndex(index);
}

QWidget* Table::GetWidget()
{
    return this;
}

void Table::setSelectedItem(int row)
{
    setCurrentIndex(m_model->index(row, 0));
}

// Gives -1 when no row is current.
int Table::selectedItem() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

// Below level 5 the look hides the columns, not the user.
bool Table::IsColumnHidden(int column) const
{
    return IsMariganeLevel() && isColumnHidden(column);
}

void Table::AppendInstrumentToTable(const QString& identifier)
{
    auto storage = Storage();
    const auto instrument = storage ? storage->GetInstrumentByIdentifier(identifier) : nullptr;
    if (instrument)
        AppendToModelList(instrument.get());
}

bool Table::IsMariganeLevel() const
{
    return m_levels && m_levels->CurrentLevel() == kLevel5;
}

void Table::GlobalLevelChanged(int, int newLevel)
{
    // The open editors were made by the delegate in place, so they are closed before
    // SetDecorationTable deletes it.
    ClosePersistentEditors();
    SetDecorationTable(newLevel);
}

// Switches the view between the two looks. Each branch sets column visibility, header, delegate
// and connections, so it can be entered from either look.
void Table::SetDecorationTable(int level)
{
    if (level < kLevel5) {
        for (int column = 1; column < kColumnCount; ++column)
            setColumnHidden(column, true);
        setHeaderHidden(true);
        ReplaceDelegate(new QuotesModule::TableComponentDelegate(m_settings));
        ConnectLevel5(false);
        header()->setStretchLastSection(true);
        return;
    }
    // All columns are shown first; RepaintTable below hides again those that the settings switch
    // off.
    for (int column = 1; column < kColumnCount; ++column)
        setColumnHidden(column, false);
    setHeaderHidden(false);
    // Widths restored from a saved desk win over the computed ones.
    if (!m_columnsRestored)
        SetSectionsMinimumSize();
    ReplaceDelegate(new QuotesModule::Level5TableDelegate(m_settings, m_signalling, this));
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(kDeleteColumn, QHeaderView::Fixed);
    header()->resizeSection(kDeleteColumn, 23);
    ConnectLevel5(true);
    OpenPersistentEditors();
    RepaintTable();
    // With an empty model this index is invalid, which leaves no current row.
    setCurrentIndex(m_model->index(0, 0));
}

// Takes a short path for the frequent case of new values within one row. The tree view would check
// whether the row's height changed, which cannot happen while a BaseTableDelegate draws it, so the
// plain item view's update is enough. A change in columns 2 to 5 of row 7 goes the short way; one
// over rows 7 and 8 goes through QTreeView.
void Table::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    const bool oneRow = topLeft.isValid() && bottomRight.isValid() && topLeft.row() == bottomRight.row()
        && topLeft.parent() == rootIndex() && !itemDelegateForRow(topLeft.row());
    bool ownHeights = oneRow && dynamic_cast<const QuotesModule::BaseTableDelegate*>(itemDelegate());
    // A delegate set for a single column could have a height of its own, so one such column in the
    // range sends the change the long way.
    for (int column = topLeft.column(); ownHeights && column <= bottomRight.column(); ++column)
        ownHeights = !itemDelegateForColumn(column);
    if (ownHeights)
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    else
        QTreeView::dataChanged(topLeft, bottomRight, roles);
}

// setItemDelegate does not delete the delegate it replaces, so that is done here, after the new
// one is in place. Callers hand over a delegate made with new.
void Table::ReplaceDelegate(QAbstractItemDelegate* delegate)
{
    QAbstractItemDelegate* old = itemDelegate();
    setItemDelegate(delegate);
    delete old;
}

void Table::ConnectLevel5(bool on)
{
    // Plain connects add up: without this test, applying the level 5 look twice would run each
    // slot twice per signal.
    if (on == m_level5Connected)
        return;
    m_level5Connected = on;
    if (on) {
        connect(
            this, &QAbstractItemView::clicked, this, qOverload<const QModelIndex&>(&QAbstractItemView::edit));
        // The editors follow their rows as rows come and go: a row that comes on screen gets its
        // delete button, and the input row keeps its one chooser.
        connect(m_model, &QAbstractItemModel::rowsInserted, this, &Table::OpenRowEditors);
        // The input row's editor is opened at once, while OpenRowEditors only queues a pass for
        // the delete buttons.
        connect(m_model, &QAbstractItemModel::rowsRemoved, this, &Table::OpenEmptyRowEditor);
        connect(m_model, &QAbstractItemModel::rowsRemoved, this, &Table::OpenRowEditors);
        return;
    }
    disconnect(
        this, &QAbstractItemView::clicked, this, qOverload<const QModelIndex&>(&QAbstractItemView::edit));
    disconnect(m_model, &QAbstractItemModel::rowsInserted, this, &Table::OpenRowEditors);
    disconnect(m_model, &QAbstractItemModel::rowsRemoved, this, &Table::OpenEmptyRowEditor);
    disconnect(m_model, &QAbstractItemModel::rowsRemoved, this, &Table::OpenRowEditors);
}

// Computes starting widths from the texts. A first cell 60 pixels wide gives column 0 a width of
// 89, and an empty one gives 84. If the widest header hint is 75, the other quote columns get 55;
// hints of 20 or less fall back to 50. The delete column counts towards the widest hint but keeps
// its own width.
void Table::SetSectionsMinimumSize()
{
    const QFontMetrics metrics(m_settings.tableFont());
    const QString first = m_model->index(0, 0).data(Qt::DisplayRole).toString();
    header()->resizeSection(0, first.isEmpty() ? 84 : metrics.horizontalAdvance(first) + 29);
    int largest = 0;
    for (int column = 0; column < m_model->columnCount(); ++column)
        largest = std::max(largest, header()->sectionSizeHint(column));
    const int minimum = largest > 20 ? largest - 20 : 50;
    header()->setMinimumSectionSize(minimum);
    for (int column = 1; column < kDeleteColumn; ++column)
        header()->resizeSection(column, minimum);
}

// Applies m_settings and m_signalling to the view, and is called after either of them changes.
void Table::RepaintTable()
{
    emit PropertiesUpdated();
    SetPaletteColor(this, QPalette::Base, m_settings.backgroundColor());
    const QModelIndex last = m_model->GetLastIndex();
    // The input row is about to go, so it must not stay the current row.
    if (m_model->IsEmptyRow(last) && currentIndex().row() == last.row() && !m_settings.showEmptyRow())
        setCurrentIndex(QModelIndex());
    // The editor is found through the model's last index, so it is closed while the input row is
    // still there and opened again only after the model has its new state.
    CloseEmptyRowEditor();
    m_model->SetShowEmptyRow(m_settings.showEmptyRow());
    OpenEmptyRowEditor();
    // Below level 5 the one-column look keeps the quote columns hidden whatever they say.
    const bool level5 = IsMariganeLevel();
    // At level 3, column 4 is hidden even if its setting says visible, while column 0 follows its
    // setting at every level.
    for (int column = 0; column < kDeleteColumn; ++column)
        setColumnHidden(column, !m_signalling.IsVisible(column) || (!level5 && column > 0));
    // The delete buttons have no settings row: they follow the level.
    setColumnHidden(kDeleteColumn, !level5);
    viewport()->update();
}

// Only the rows on screen hold a delete button: a list of thousands of instruments makes and moves
// a screenful of buttons, not one for each row.
void Table::OpenPersistentEditors()
{
    if (!IsMariganeLevel())
        return;
    PlaceDeleteButtons();
    OpenEmptyRowEditor();
}

// Brings the open delete buttons in line with the rows on screen: buttons of rows that left are
// closed, missing ones are opened, and the rest stay untouched. With rows 10 to 14 on screen and
// buttons open on 8 to 12, it closes 8 and 9 and opens 13 and 14.
void Table::PlaceDeleteButtons()
{
    // Opening a button may lay the view out, which places the buttons again.
    if (!IsMariganeLevel() || m_placingButtons)
        return;
    // The flag is put back on every way out of the method, so a nested call returns at once and
    // the next ordinary call works.
    const QScopedValueRollback<bool> placing(m_placingButtons, true);
    const auto [first, last] = RowsOnScreen();
    const QWidget* focused = QApplication::focusWidget();
    std::vector<QPersistentModelIndex> open;
    open.reserve(size_t(std::max(0, last - first + 1)));
    // Persistent indexes follow their rows when others are inserted or removed; those whose row is
    // gone turn invalid and are dropped.
    for (const QPersistentModelIndex& cell : m_deleteButtons) {
        if (!cell.isValid())
            continue;
        const QWidget* button = indexWidget(cell);
        const bool shown = cell.row() >= first && cell.row() <= last;
        // A button that holds the keyboard focus stays open off screen, since closing it would
        // take the focus away from the user.
        if (shown || (button && focused && (button == focused || button->isAncestorOf(focused))))
            open.push_back(cell);
        else
            closePersistentEditor(cell);
    }
    for (int row = first; row <= last; ++row) {
        const QModelIndex cell = m_model->index(row, kDeleteColumn);
        if (isPersistentEditorOpen(cell))
            continue;
        openPersistentEditor(cell);
        open.push_back(cell);
    }
    m_deleteButtons = std::move(open);
}

// Returns the first and last visible row, both included; { 0, -1 } means none and makes the
// callers' loops run zero times.
std::pair<int, int> Table::RowsOnScreen() const
{
    const int height = viewport()->height();
    if (m_model->rowCount() == 0 || height <= 0)
        return { 0, -1 };
    // The delete column is shown at level 5 whatever quote columns the user hides, so its position
    // serves for both probes.
    const int x = columnViewportPosition(kDeleteColumn);
    const QModelIndex top = indexAt(QPoint(x, 0));
    if (!top.isValid())
        return { 0, -1 };
    const QModelIndex bottom = indexAt(QPoint(x, height - 1));
    // Nothing lies under the bottom edge when the rows end above it, so the last row is taken:
    // four rows in a tall view give { 0, 3 }.
    return { top.row(), bottom.isValid() ? bottom.row() : m_model->rowCount() - 1 };
}

// Rows often come many at a time (a desk's list, the default instruments): their delete buttons
// are placed once the rows are in, in one pass.
void Table::OpenRowEditors()
{
    // A pass already queued will see these rows too; a hundred insertions in a row cost one pass.
    if (m_rowEditorsPending)
        return;
    m_rowEditorsPending = true;
    // With the view as context, a queued call is dropped if the view is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the work so that rows arriving from now on can queue another pass.
            m_rowEditorsPending = false;
            OpenPersistentEditors();
        },
        Qt::QueuedConnection);
}

void Table::OpenEmptyRowEditor()
{
    // The input row is the model's last row, and exists only while the model shows it.
    if (IsMariganeLevel() && m_model->GetShowEmptyRow())
        openPersistentEditor(m_model->GetLastIndex());
}

void Table::CloseEmptyRowEditor()
{
    if (IsMariganeLevel() && m_model->GetShowEmptyRow())
        closePersistentEditor(m_model->GetLastIndex());
}

void Table::ClosePersistentEditors()
{
    for (const QPersistentModelIndex& cell : m_deleteButtons)
        if (cell.isValid())
            closePersistentEditor(cell);
    m_deleteButtons.clear();
    // Editors in column 0 are not recorded in m_deleteButtons, so every row is asked; closing a
    // cell without an editor does nothing.
    for (int row = 0; row < m_model->rowCount(); ++row)
        closePersistentEditor(m_model->index(row, 0));
}

void Table::OnEmptyRowRemoved()
{
    // The model has dropped the input row by itself; the setting follows, or RepaintTable would
    // bring the row back.
    m_settings.setShowEmptyRow(false);
    RepaintTable();
}

void Table::OnSectionMoved(int logical, int oldVisual, int newVisual)
{
    // The second test runs only if the first found nothing, so one move posts at most one revert.
    if (!TestPinnedMove(0, logical, oldVisual, newVisual))
        TestPinnedMove(kDeleteColumn, logical, oldVisual, newVisual);
}

// Detects a move that takes a pinned column from its place or puts another column there. Dragging
// column 3 to position 0 is reverted; moving column 4 to position 6 touches neither pinned column
// and stands.
bool Table::TestPinnedMove(int pinned, int logical, int oldVisual, int newVisual)
{
    const bool movedPinned = logical == pinned && oldVisual != newVisual;
    const bool ontoPinned = logical != pinned && newVisual == pinned;
    if (!movedPinned && !ontoPinned)
        return false;
    // The header is still reporting its move at this point, so the move back waits for the event
    // loop, which then owns the event.
    QCoreApplication::postEvent(this, new SectionMoveRevertEvent(logical, oldVisual, newVisual));
    return true;
}

void Table::customEvent(QEvent* event)
{
    if (event->type() != QEvent::Type(SectionMoveRevertEvent::kType)) {
        Gui::BaseTable::customEvent(event);
        return;
    }
    const auto* revert = static_cast<SectionMoveRevertEvent*>(event);
    // The move back would emit sectionMoved again and post a further revert.
    const QSignalBlocker blocker(header());
    header()->moveSection(revert->newVisualIndex, revert->oldVisualIndex);
}

void Table::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Rows rebuilt from a saved desk move the selection by themselves: that is no choice of the
    // user's to announce.
    if (!selected.isEmpty() && !m_loadingRows) {
        const QModelIndexList indexes = selected.indexes();
        // A selected row without an item behind it announces nothing.
        const model::Item* row = indexes.isEmpty() ? nullptr : m_model->item(indexes.last().row());
        QuotesContext* module = Quotes();
        if (row && module)
            module->EmitHighlightActiveInstrument(row->Instrument());
    }
    Gui::BaseTable::selectionChanged(selected, deselected);
}

void Table::OnDoubleClicked(const QModelIndex& index)
{
    m_model->ItemDoubleClick(index.row());
}

void Table::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        OnCustomContextMenuRequested(event->position().toPoint(), event->globalPosition().toPoint());
    Gui::BaseTable::mouseReleaseEvent(event);
}

void Table::OnCustomContextMenuRequested(const QPoint& position, const QPoint& globalPosition)
{
    QuotesContext* module = Quotes();
    // No menu is opened unless trading is enabled and a main window is present.
    if (!module || !module->IsTradingEnabled() || !module->GetMainWindow() || !model())
        return;
    const QModelIndex index = indexAt(position);
    if (!index.isValid() || m_model->IsEmptyRow(index))
        return;
    UpdateContextMenu(index.row());
    m_contextMenu->ShowPopup(GetContextMenuPosition(position, globalPosition));
}

// Refills the menu for one row. Without a position only the deal entry appears. With a position,
// the deal entry is left out under simple deals, the change entry is left out under simple
// changes, and the close entry is present.
void Table::UpdateContextMenu(int row)
{
    m_contextMenu->Clear();
    m_menuActions.clear();
    QuotesContext* module = Quotes();
    model::Item* target = m_model->item(row);
    if (!module || !target || !module->GetMainWindow())
        return;
    // While dealing is busy the entries stay visible but disabled.
    const bool enabled = !module->IsDealingBusy();
    // No deal at a price whose link is down; its limits can still be changed.
    const bool deal = enabled && target->live();
    const bool position = target->isPositionExists();
    if (!(position && module->IsSimpleDeal()))
        AddContextMenuItem(
            module->tr("ta0006"), [this, row] { m_model->MakeDealItem(row); }, deal);
    if (position && !module->IsSimpleChange())
        AddContextMenuItem(
            module->tr("ta0009"), [this, row] { m_model->ChangeDealItem(row); }, enabled);
    if (position)
        AddContextMenuItem(
            module->tr("ta0007"), [this, row] { m_model->CloseDealItem(row); }, deal);
    m_contextMenu->AdjustSize();
}

void Table::AddContextMenuItem(const QString& text, const std::function<void()>& action, bool enabled)
{
    // The number of stored actions serves as the next id: 0, 1, 2. This holds because the menu and
    // the map are cleared together before each refill.
    const int id = int(m_menuActions.size());
    m_menuActions[id] = action;
    m_contextMenu->AddMenuItem(QString(), text, id, enabled);
}

QPoint Table::GetContextMenuPosition(const QPoint& position, const QPoint& globalPosition) const
{
    // Inside a QML scene the view's own coordinates are mapped by PositionMapper; elsewhere the
    // event's global position is used.
    if (Common::PositionMapper::ContainedAtQml(this))
        return Common::PositionMapper::Create(this)->MapToGlobal(position);
    return globalPosition;
}

void Table::OnContextMenuSelected(int id)
{
    auto it = m_menuActions.find(id);
    if (it != m_menuActions.end() && it->second)
        it->second();
}

void Table::PopupMenuItemTriggered(QAction* action)
{
    if (!action)
        return;
    // Entries without data, such as the one that opens the list window, have an empty identifier
    // and add nothing here.
    const QString identifier = action->data().toString();
    if (!identifier.isEmpty())
        AppendInstrumentToTable(identifier);
}

void Table::OnShowInstrumentsListWindow()
{
    // Declared before the dialog, the model is destroyed after it and can still be read once the
    // dialog has closed.
    Model::InstrumentsListWindowModel model;
    auto* window = new Gui::InstrumentsListWindow(&model);
    Gui::ResizableQmlFormDialog dialog(this, window);
    // Any result but 1, the accepted code of a dialog, leaves the table unchanged.
    if (dialog.exec() != 1)
        return;
    const QStringList added = model.GetAddedInstrumentsList();
    for (const QString& identifier : added)
        AppendInstrumentToTable(identifier);
}

void Table::OnOpenSettings()
{
    auto* form = new Gui::FormSettingsTable(m_settings, m_signalling, nullptr);
    Gui::ResizableQmlFormDialog dialog(this, form);
    if (dialog.exec() != 1)
        return;
    RepaintTable();
    // The defaults for new tables are written only when the user asked for it in the form.
    if (m_settings.saveAsDefaultSettings())
        SaveDefaultSettings();
}

// Writes rows, column state, top row and settings into a "Table" node that Deserialize reads back.
// Nothing is written without the storage, since rows are saved by identifier and not by the alias
// they show.
void Table::Serialize(CXMLWorkData& node)
{
    auto storage = Storage();
    if (!model() || !storage)
        return;
    QString instruments;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QString alias = m_model->index(row, 0).data(model::TableModel::DescriptionRole).toString();
        // Rows without an alias have no instrument to save.
        if (alias.isEmpty())
            continue;
        if (const auto instrument = storage->GetInstrumentByAlias(alias))
            instruments += instrument->GetIdentifier() + QLatin1Char(';');
    }
    std::unique_ptr<CXMLWorkData> table(node.createNode("Table", 0));
    if (!table)
        return;
    table->clearNode();
    table->writeString("Instruments", instruments);
    // The header state is binary, so it is compressed and written as hex text; LoadColumns undoes
    // this in the reverse order.
    table->writeString("Columns", QString::fromLatin1(qCompress(header()->saveState()).toHex()));
    const QModelIndex top = indexAt(QPoint(1, 1));
    // A top row still waiting to be restored is saved in place of the visible one, so saving while
    // the desk comes up does not lose it. With no row at the top, 0 is written.
    table->writeInteger(TopRowAttribute, m_pendingTopRow >= 0 ? m_pendingTopRow : std::max(0, top.row()));
    m_settings.Save(*table);
    m_signalling.Save(*table);
    table->writeParameters();
}

void Table::Deserialize(CXMLWorkData& node)
{
    if (!model())
        return;
    std::unique_ptr<CXMLWorkData> table(node.getFirstNode("Table"));
    if (!table)
        return;
    m_signalling.Load(*table);
    m_settings.Load(*table);
    {
        // The flag covers just the row loading, where selectionChanged must stay silent.
        const QScopedValueRollback<bool> loading(m_loadingRows, true);
        LoadInstruments(*table);
    }
    // A restored header state brings its own hidden columns, so RepaintTable comes afterwards and
    // applies the settings and the level.
    LoadColumns(*table);
    RepaintTable();
    // Negative values all become -1, which means no row is waiting.
    m_pendingTopRow = std::max(-1, table->readInteger(TopRowAttribute, -1));
    ApplyPendingTopRow();
}

// The list is laid out over and again while the desk comes up: the restored top row is put back
// each time, until the user scrolls, clicks or types in the list.
void Table::ApplyPendingTopRow()
{
    // The request stays pending while there are too few rows or the view has no height, and a
    // later layout tries again.
    if (m_pendingTopRow < 0 || !m_model || m_pendingTopRow >= m_model->rowCount()
        || viewport()->height() <= 0)
        return;
    scrollTo(m_model->index(m_pendingTopRow, 0), QAbstractItemView::PositionAtTop);
}

void Table::updateGeometries()
{
    Gui::BaseTable::updateGeometries();
    // Restoring the top row may scroll, so it comes before the buttons are placed for the rows
    // then on screen.
    ApplyPendingTopRow();
    PlaceDeleteButtons();
}

void Table::scrollContentsBy(int dx, int dy)
{
    Gui::BaseTable::scrollContentsBy(dx, dy);
    // Sideways scrolling brings no new rows on screen.
    if (dy != 0)
        PlaceDeleteButtons();
}

void Table::mousePressEvent(QMouseEvent* event)
{
    // Cleared before the base class acts, so that a scroll caused by the click is not undone by
    // the next layout.
    m_pendingTopRow = -1;
    Gui::BaseTable::mousePressEvent(event);
}

void Table::keyPressEvent(QKeyEvent* event)
{
    m_pendingTopRow = -1;
    Gui::BaseTable::keyPressEvent(event);
}

void Table::LoadInstruments(CXMLWorkData& node)
{
    auto storage = Storage();
    if (!storage)
        return;
    // A node without the list leaves the rows as they are.
    const QString absent(QChar(1));
    // The one-character default tells a missing list from an empty one: an empty list clears the
    // table.
    const QString saved = node.readString("Instruments", absent);
    if (saved == absent)
        return;
    // Splitting "EUR;GBP;" gives a third, empty part, and an empty text gives a single empty part;
    // both are removed.
    QStringList identifiers = saved.split(QLatin1Char(';'));
    if (!identifiers.isEmpty() && identifiers.last().isEmpty())
        identifiers.removeLast();
    // The saved list is the table's whole list: rows put in before, the default instruments
    // included, go; an instrument saved twice is shown once, where it first stood.
    while (m_model->item(0))
        m_model->removeRows(0, 1);
    QSet<QString> shown;
    // Only accepted instruments advance the row. With "EUR;ABC;EUR;GBP;" and ABC unknown to the
    // storage, EUR goes to row 0 and GBP to row 1, with no gap.
    int row = 0;
    for (const QString& identifier : identifiers) {
        const auto instrument = storage->GetInstrumentByIdentifier(identifier);
        if (!instrument || shown.contains(instrument->GetIdentifier()))
            continue;
        shown.insert(instrument->GetIdentifier());
        m_model->AppendItem(row++, instrument.get());
    }
}

void Table::LoadColumns(CXMLWorkData& node)
{
    const QByteArray text = node.readString("Columns", QString()).toLatin1();
    if (text.isEmpty())
        return;
    const QByteArray state = qUncompress(QByteArray::fromHex(text));
    // Text that does not decompress gives an empty array, and the header stays as it is.
    if (state.isEmpty())
        return;
    // Remembered only when the header accepts the state; otherwise the next switch to level 5
    // still computes widths.
    m_columnsRestored = header()->restoreState(state);
}

void Table::LoadDefaultSettings()
{
    ::Table::DefaultSettingsFile::Load(m_settings, m_signalling);
}

void Table::SaveDefaultSettings()
{
    ::Table::DefaultSettingsFile::Save(m_settings, m_signalling);
}

} // namespace components
