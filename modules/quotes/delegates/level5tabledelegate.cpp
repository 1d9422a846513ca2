/*
 * Paints the level-5 cells and supplies the two editors, the instrument chooser and the delete
 * button. A paint lays down background and grid, then the content by column, with the signalling
 * model deciding which change marks appear. Both editors report through commitData, on which the
 * view calls setModelData, and that writes to the table model. The choosers share one instruments
 * list, which the delegate owns and rebuilds when the names differ.
 */
#include "modules/quotes/delegates/level5tabledelegate.h"

#include "framework/module/cmodule.h"
#include "gui/instruments/instrumentslistmodel.h"
#include "modules/quotes/editors/deletebuttoncolumnwidget.h"
#include "modules/quotes/editors/quotestablecombobox.h"
#include "modules/quotes/model/tablemodel.h"
#include "modules/quotes/settings/formsettingstablemodel.h"
#include "modules/quotes/settings/signalizationaboutchangesmodel.h"
#include "services/instruments/storage/instrumentsstorage.h"

#include <QPainter>

namespace QuotesModule {

namespace {
// The same height as BaseTableDelegate::sizeHint gives a cell; the two must change together.
constexpr int kRowHeight = 20;
// Used both to create the button and to recognise its commit in setModelData.
constexpr int kDeleteColumn = 11;

// Four pixels off the right keep the right-aligned prices clear of the grid line: a cell 60 wide
// leaves 56 for text.
QRect TextRect(const QRect& cell)
{
    return cell.adjusted(0, 1, -4, 0);
}
} // namespace

Level5TableDelegate::Level5TableDelegate(Gui::FormSettingsTableModel& settings,
    const Table::SignalizationAboutChangesModel& signalling, QObject* parent)
    : BaseTableDelegate(settings, parent)
    , m_gridColor(QStringLiteral("#e2e2e2"))
    , m_signalling(signalling)
{
    // Called by hand once, since the fonts and backgrounds must be set before the first signal
    // arrives.
    OnPropertiesUpdated();
    // Connected by name because the parent is known only as a QObject. A parent without this
    // signal still compiles and only gives a warning at run time.
    if (parent)
        connect(parent, SIGNAL(PropertiesUpdated()), this, SLOT(OnPropertiesUpdated()));
}

// At level 5 the quotes take the description font, and rows are never filled.
void Level5TableDelegate::OnPropertiesUpdated()
{
    // SetFonts stores copies, so without a new call here a changed font would never reach the
    // table.
    SetFonts(Settings().tableDescriptionFont(), Settings().tableDescriptionFont());
    SetBackground(Qt::transparent, Qt::transparent);
}

void Level5TableDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    DrawBackground(painter, option, index);
    DrawGrid(painter, option);
    const auto* table = qobject_cast<const model::TableModel*>(index.model());
    // The input row at the end gets only background and grid. With five rows that is row 4, and
    // only if the model also calls it empty. For a model of another class the cast gives null and
    // every row is painted in full.
    if (table && table->GetShowEmptyRow() && index.row() == table->rowCount() - 1 && table->IsEmptyRow(index))
        return;
    switch (index.column()) {
    case 0:
        DrawDescription(painter, option, index, option.rect.adjusted(5, 1, 0, 0));
        break;
    // Columns 1, 4, 5 and 7 carry change marks, each with its own pair of roles for background and
    // arrow.
    case 1:
        DrawSignalling(
            painter, option, index, model::TableModel::MidBackgroundRole, model::TableModel::MidArrowRole);
        break;
    case 4:
        DrawSignalling(painter, option, index, model::TableModel::Prev1BackgroundRole,
            model::TableModel::Prev1ArrowRole);
        break;
    case 5:
        DrawSignalling(painter, option, index, model::TableModel::Prev2BackgroundRole,
            model::TableModel::Prev2ArrowRole);
        break;
    case 7:
        DrawSignalling(
            painter, option, index, model::TableModel::HighBackgroundRole, model::TableModel::HighArrowRole);
        break;
    case 2:
    case 3:
    case 6:
    case 8:
    case 9:
    case 10:
        // The empty direction keeps these prices in the plain table colour, or the not-live one
        // when the link is down.
        DrawQuote(
            painter, option, index.data(Qt::DisplayRole), TextRect(option.rect), QVariant(), IsLive(index));
        break;
    // Column 11 ends here: its button is an editor widget, not something painted.
    default:
        break;
    }
}

// Paints from back to front: fill, arrow, then text, so that the price stays readable on top.
void Level5TableDelegate::DrawSignalling(QPainter* painter, const QStyleOptionViewItem& option,
    const QModelIndex& index, int backgroundRole, int arrowRole) const
{
    const int column = index.column();
    // Starts one pixel in from the left and top, so that the fill leaves those grid lines visible.
    if (m_signalling.HasBackgroundSignalization(column))
        DrawQuoteBackground(painter, index.data(backgroundRole), option.rect.adjusted(1, 1, 0, 0));
    // Stays invalid when the column shows no arrows, so the text is then not coloured by direction
    // either, even over a coloured background.
    QVariant direction;
    if (m_signalling.HasArrowSignalization(column)) {
        direction = index.data(arrowRole);
        DrawQuoteDirection(painter, direction, option.rect.adjusted(6, 2, 0, 0));
    }
    DrawQuote(painter, option, index.data(Qt::DisplayRole), TextRect(option.rect), direction, IsLive(index));
}

void Level5TableDelegate::DrawGrid(QPainter* painter, const QStyleOptionViewItem& option) const
{
    const QPen pen = painter->pen();
    const bool clipping = painter->hasClipping();
    // drawRect with a one-pixel pen reaches one pixel past the rect on the right and bottom: a
    // cell of x 0 to 59 gets its right line at 60, the next cell's first pixel. Clipping to the
    // cell would cut that line off, and neighbours share it.
    painter->setClipping(false);
    painter->setPen(m_gridColor);
    painter->drawRect(option.rect);
    painter->setClipping(clipping);
    painter->setPen(pen);
}

void Level5TableDelegate::DrawQuoteBackground(
    QPainter* painter, const QVariant& direction, const QRect& rect) const
{
    const QString name = direction.toString();
    // An unknown or missing direction fills with transparent, which leaves the cell as it was.
    QColor color(Qt::transparent);
    if (name == QLatin1String("UpDirection"))
        color = Settings().increaseBackgroundColor();
    else if (name == QLatin1String("DownDirection"))
        color = Settings().decreaseBackgroundColor();
    painter->fillRect(rect, QBrush(color, Qt::SolidPattern));
}

QWidget* Level5TableDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() == 0) {
        auto* chooser = new Gui::QuotesTableComboBox(index, parent);
        chooser->SetFixedHeight(kRowHeight);
        connect(
            chooser, &Gui::BaseComboBox::EditingFinished, this, &Level5TableDelegate::CommitAndCloseEditor);
        // The delegate may go before a chooser closed for good is deleted.
        chooser->SetInstruments(
            [delegate = QPointer<const Level5TableDelegate>(this)]() -> QAbstractItemModel* {
                return delegate ? delegate->SharedInstruments() : nullptr;
            });
        InitEditorData(chooser, index);
        return chooser;
    }
    if (index.column() == kDeleteColumn) {
        // One look for every row's button: a style of its own per row costs a base style each.
        if (!m_deleteStyle)
            m_deleteStyle = DeleteButtonColumnWidget::CreateStyle(const_cast<Level5TableDelegate*>(this));
        auto* button = new DeleteButtonColumnWidget(parent, m_deleteStyle);
        connect(button, &DeleteButtonColumnWidget::CloseButtonClicked, this,
            &Level5TableDelegate::OnCloseButtonClicked);
        return button;
    }
    return BaseTableDelegate::createEditor(parent, option, index);
}

// Compares the names at each call and returns the same list while they are equal. The list belongs
// to the delegate, so callers must not delete it.
Model::InstrumentsListModel* Level5TableDelegate::SharedInstruments() const
{
    CModule* module = GetModule();
    auto storage = module ? module->GetProvider<Common::InstrumentsStorage>() : nullptr;
    // Without a module or storage the last list made is still served, or null when there was none.
    if (!storage)
        return m_instruments;
    QStringList names = storage->GetInstrumentsAliases();
    if (!m_instruments || names != m_instrumentNames) {
        // A chooser still showing the old list keeps its menu; the list goes with the delegate.
        delete m_instruments;
        m_instruments = new Model::InstrumentsListModel(names, false, const_cast<Level5TableDelegate*>(this));
        // Moved only after the model has been built from the names; the kept copy is what the next
        // call compares with.
        m_instrumentNames = std::move(names);
    }
    return m_instruments;
}

void Level5TableDelegate::InitEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* chooser = qobject_cast<Gui::QuotesTableComboBox*>(editor);
    if (!chooser)
        return;
    // A cell without a value opens with nothing chosen. Otherwise the choice goes by the
    // description, not by the displayed text.
    if (index.data(Qt::DisplayRole).isNull()) {
        chooser->SetDefaultCurrentItem(-1);
    } else {
        chooser->FillInstruments();
        chooser->SetDefaultCurrentItem(index.data(model::TableModel::DescriptionRole).toString());
    }
    chooser->SetTitle(QString());
}

// The chooser stays open: the input row is ready for the next instrument.
void Level5TableDelegate::CommitAndCloseEditor()
{
    // One slot serves all choosers, and sender() tells which one finished. It is null when the
    // slot is called directly, and then nothing happens.
    auto* chooser = qobject_cast<Gui::QuotesTableComboBox*>(sender());
    if (!chooser)
        return;
    // Must come before the reset: the view answers by calling setModelData, which reads the
    // chooser's checked item.
    emit commitData(chooser);
    chooser->SetDefaultCurrentItem(-1);
    chooser->SetTitle(QString());
}

// Deletes nothing itself: the commit leads to setModelData, which passes the click on to the
// model.
void Level5TableDelegate::OnCloseButtonClicked()
{
    if (auto* button = qobject_cast<DeleteButtonColumnWidget*>(sender()))
        emit commitData(button);
}

void Level5TableDelegate::setModelData(
    QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (index.column() == 0) {
        auto* chooser = qobject_cast<Gui::QuotesTableComboBox*>(editor);
        // A null text means no choice and leaves the model alone; an empty text that is not null
        // would still be written.
        const QString text = chooser ? chooser->GetCheckedItemText() : QString();
        if (!text.isNull())
            model->setData(index, text, Qt::EditRole);
    } else if (index.column() == kDeleteColumn) {
        // The button has no value to hand over. The 0 is just a filler, and the call for column 11
        // is itself the message to the model.
        model->setData(index, 0, Qt::EditRole);
    }
}

// The editor covers the whole cell, without the margins that the painted text keeps.
void Level5TableDelegate::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

} // namespace QuotesModule
