/*
 * Gathers entries in m_texts, m_icons or m_levels and turns them into list rows when the matching
 * show method runs. The list sits in the menu through a QWidgetAction, and Popup sizes both and
 * opens them. Hovering can move the list's current row; a click on an enabled row stores the
 * result, emits selectedChanged and hides the menu. The show methods append to the list, so each
 * opening needs clearMenuItems, then the add calls, then one show call.
 */
#include "gui/combo/menus/qtcomboboxmenu.h"

#include "gui/combo/menus/levelmenuitem.h"
#include "gui/combo/scenepoint.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QWidgetAction>

namespace {

const QString kLevelBackground = QStringLiteral(":/BackgroundContexMenu.png");
const QString kLevelBackgroundCurrent = QStringLiteral(":/BackgroundCurrentContexMenu.png");

// The fixed width keeps the texts aligned even when a row's picture is missing or has another
// size.
QLabel* PictureLabel(const QString& path, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap(path));
    label->setFixedWidth(18);
    return label;
}

} // namespace

// The action has no parent on purpose of lifetime: QMenu::clear deletes actions the menu owns, and
// this one has to survive clearMenuItems to be added again.
QtComboBoxMenu::QtComboBoxMenu(QObject* parent)
    : QObject(parent)
    , m_menu(new QMenu)
    , m_list(new QListWidget)
    , m_action(new QWidgetAction(nullptr))
{
    // Without mouse tracking the list would emit itemEntered only while a button is held down.
    m_list->setMouseTracking(true);
    m_action->setDefaultWidget(m_list);
}

// A QWidgetAction owns its default widget, so the list goes before the action; in the opposite
// order it would be deleted twice.
QtComboBoxMenu::~QtComboBoxMenu()
{
    delete m_menu;
    delete m_list;
    delete m_action;
}

QQmlListProperty<QObject> QtComboBoxMenu::menuItems()
{
    return QQmlListProperty<QObject>(this, &m_menuItems);
}

// The QObject parent is handed over as the context of the mapping, so the menu depends on the
// parent it was given.
QPoint QtComboBoxMenu::MapToGlobal(const QPoint& point) const
{
    return Gui::MapSceneToGlobal(parent(), point);
}

// Both strings are pasted into the style sheet and must be colours it can parse. A later call
// replaces the earlier style.
void QtComboBoxMenu::init(const QString& color, const QString& colorCurrentText)
{
    m_list->setStyleSheet(
        QStringLiteral("QListView { show-decoration-selected: 1; border: 0px none transparent}\n")
        + QStringLiteral("QListView::item:selected {background-color: ") + color + QStringLiteral(";}\n")
        + QStringLiteral("QListView::item:hover {background-color: ") + color + QStringLiteral("; color: ")
        + colorCurrentText + QStringLiteral(";}"));
    m_menu->setStyleSheet(QStringLiteral("QMenu {margin: 0px;}\n"));
}

void QtComboBoxMenu::addMenuItem(const QString& text)
{
    m_texts << text;
}

void QtComboBoxMenu::addIconMenuItem(const QString& text, const QString& image)
{
    m_icons << qMakePair(text, image);
}

void QtComboBoxMenu::addIconTextMenuItem(const QString& image, const QString& number, const QString& text,
    const QString& descriptionImage, const QString& descriptionText, bool enabled)
{
    m_levels << ListModelStruct { image, number, text, descriptionImage, descriptionText, enabled };
}

// Empties the stores and the visible rows together. The action is only taken out of the menu, and
// itemSelect and selected keep their values for the next opening.
void QtComboBoxMenu::clearMenuItems()
{
    m_texts.clear();
    m_icons.clear();
    m_levels.clear();
    m_list->clear();
    m_menu->clear();
}

void QtComboBoxMenu::showPopup(qreal x, qreal y)
{
    for (const QString& text : m_texts) {
        auto* item = new QListWidgetItem(text, m_list);
        item->setSizeHint(QSize(0, m_heightRow));
    }
    // The connections outlive the rows; without UniqueConnection each opening would add another
    // and one click would be reported several times.
    connect(m_list, &QListWidget::itemClicked, this, &QtComboBoxMenu::itemQListWidgetClicked,
        Qt::UniqueConnection);
    connect(m_list, &QListWidget::itemEntered, this, &QtComboBoxMenu::itemQListWidgetEntered,
        Qt::UniqueConnection);
    Popup(m_texts.size(), 4, x, y);
}

void QtComboBoxMenu::showIconPopup(qreal x, qreal y)
{
    for (int i = 0; i < m_icons.size(); ++i) {
        auto* row = new QWidget;
        row->setFixedSize(m_width, m_heightRow);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        // The marker is chosen while the row is built, so a later change of itemSelect shows only
        // after the rows are rebuilt.
        layout->addWidget(PictureLabel(i == m_itemSelect ? m_imageCheked : m_imageEmpty, row));
        layout->addWidget(PictureLabel(m_icons.at(i).second, row));
        auto* text = new QLabel(m_icons.at(i).first, row);
        QFont font = text->font();
        font.setPointSize(9);
        text->setFont(font);
        layout->addWidget(text);
        // Constructing the item with the list appends it, which must happen before setItemWidget;
        // the list then owns both the item and the row widget.
        auto* item = new QListWidgetItem(m_list);
        item->setSizeHint(QSize(0, m_heightRow));
        m_list->setItemWidget(item, row);
    }
    connect(m_list, &QListWidget::itemClicked, this, &QtComboBoxMenu::itemQListIconWidgetClicked,
        Qt::UniqueConnection);
    connect(m_list, &QListWidget::itemEntered, this, &QtComboBoxMenu::itemQListWidgetEntered,
        Qt::UniqueConnection);
    Popup(m_icons.size(), 4, x, y);
}

void QtComboBoxMenu::showIconTextPopup(qreal x, qreal y)
{
    for (int i = 0; i < m_levels.size(); ++i) {
        const ListModelStruct& level = m_levels.at(i);
        auto* row = new LevelMenuItem(nullptr, i,
            i == m_itemSelect ? kLevelBackgroundCurrent : kLevelBackground, level.image, level.number,
            level.text, level.descriptionImage, level.descriptionText, level.enabled);
        row->setFixedSize(m_width, m_heightRow);
        auto* item = new QListWidgetItem(m_list);
        item->setSizeHint(QSize(0, m_heightRow));
        m_list->setItemWidget(item, row);
        // The row widget covers its list item, so hovering is followed through the widget's own
        // signal instead of itemEntered.
        connect(row, &LevelMenuItem::itemEnter, this, &QtComboBoxMenu::setCurrentItem);
    }
    connect(m_list, &QListWidget::itemClicked, this, &QtComboBoxMenu::itemQListIconWidgetClicked,
        Qt::UniqueConnection);
    Popup(m_levels.size(), 0, x, y);
}

// Shows all rows if they fit and otherwise stops at m_height, leaving the rest to scrolling. With
// 5 rows of 20 pixels, a height of 80 and an extra of 4, the menu is min(100, 80) + 4 = 84 pixels
// high. Width, height and row height start at 0, so they must be set before opening.
void QtComboBoxMenu::Popup(int rows, int extra, qreal x, qreal y)
{
    m_list->setCurrentRow(m_itemSelect);
    m_menu->addAction(m_action);
    m_menu->setFixedSize(m_width, qMin(rows * m_heightRow, m_height) + extra);
    m_list->setFixedSize(m_menu->size());
    m_list->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    const QPoint point = MapToGlobal(QPoint(static_cast<int>(x), static_cast<int>(y)));
    m_list->setFocus();
    // popup() returns at once, so the choice arrives later through selectedChanged.
    m_menu->popup(point);
}

void QtComboBoxMenu::emitSelected()
{
    if (auto* action = qobject_cast<QAction*>(sender())) {
        m_selected = action->text();
        emit selectedChanged();
    }
}

// The plain layout reports the row's text through `selected` and leaves m_itemSelect as it was.
void QtComboBoxMenu::itemQListWidgetClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    m_selected = item->text();
    emit selectedChanged();
    m_menu->hide();
}

// The icon and level layouts report the row number through `itemSelect` and leave `selected`
// alone. Icon rows are plain widgets, so the cast gives null and they skip the enabled test; a
// disabled level row returns early and keeps the menu open.
void QtComboBoxMenu::itemQListIconWidgetClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    // A disabled level row is shown greyed and cannot be chosen.
    const auto* level = qobject_cast<LevelMenuItem*>(m_list->itemWidget(item));
    if (level && !level->IsEnabled())
        return;
    m_itemSelect = m_list->row(item);
    emit selectedChanged();
    m_menu->hide();
}

void QtComboBoxMenu::itemQListWidgetEntered(QListWidgetItem* item)
{
    m_list->setCurrentItem(item);
}

// Moves the highlight to the level row under the pointer; m_itemSelect changes only on a click.
// Going from row 2 to row 4 gives row 2 the ordinary tile and row 4 the current one. Nothing
// happens unless both the current and the entered row hold a LevelMenuItem.
void QtComboBoxMenu::setCurrentItem(int item)
{
    QListWidgetItem* row = m_list->item(item);
    QListWidgetItem* current = m_list->currentItem();
    // The old row has to be looked up before setCurrentItem below replaces it.
    auto* previous = current ? qobject_cast<LevelMenuItem*>(m_list->itemWidget(current)) : nullptr;
    auto* next = row ? qobject_cast<LevelMenuItem*>(m_list->itemWidget(row)) : nullptr;
    if (!previous || !next || previous == next)
        return;
    previous->setPictureBackground(kLevelBackground);
    next->setPictureBackground(kLevelBackgroundCurrent);
    row->setSelected(true);
    m_list->setCurrentItem(row);
}
