// A window with the library's styled widgets side by side, for a person to look at.

#include "framework/module/moduleexports.h"
#include "gui/bars/menubarstyle.h"
#include "gui/bars/tabwidgetstyle.h"
#include "gui/combo/combobox.h"
#include "gui/combo/menus/comboboxmenutypes.h"
#include "gui/combo/nativecombobox.h"
#include "gui/combo/qmlcombobox.h"
#include "gui/combo/qmlnativecombobox.h"
#include "gui/dialogs/propertydialog.h"
#include "gui/factories/guicomponentsfactory.h"
#include "gui/factories/stylesfactory.h"
#include "gui/instruments/instrumentslistmodel.h"
#include "gui/models/zqcomboboxmodel.h"
#include "gui/painters/rowimagesbuttonpainter.h"
#include "gui/properties/visualpropertywidget.h"
#include "gui/quick/qmltypes.h"
#include "gui/ribbon/ribbontoolbarproxystyle.h"
#include "gui/ribbon/ribbontoolbutton.h"
#include "gui/ribbon/ribbontoolbuttonproxystyle.h"
#include "gui/splitter/splitter.h"
#include "gui/styles/buttonstyle.h"
#include "gui/tables/baseheadertable.h"
#include "gui/tables/basetable.h"
#include "gui/views/comboboxitemviewstyle.h"
#include "gui/views/comboboxstyle.h"
#include "gui/widgets/dualtooltipswidget.h"
#include "gui/widgets/layoutfunctions.h"
#include "gui/widgets/pushbutton.h"
#include "gui/widgets/styledwidget.h"
#include "gui/widgets/toolbarbuttonsseparator.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

// The library reaches its hosting module through GetModule(); the gallery is a module of its own.
class GalleryModule : public CModule
{
public:
    void InitializeModuleInfo() override { SetModuleName(QStringLiteral("GuiGallery")); }
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 1; }
    int DoInitialize(bool) override { return 0; }
};

ZQ_DECLARE_MODULE(GalleryModule)

namespace {

// Loads the pictures for one part of a button, in the order normal, hover, pressed. With end =
// "Left" the first path is ":/MainLeftButtonNormalPart.png". A path that doesn't exist gives a
// null pixmap rather than an error, so a misspelt part name shows up only on screen.
QList<QPixmap> Pieces(const char* end)
{
    QList<QPixmap> pieces;
    for (const char* state : { "Normal", "Hover", "Pressed" })
        pieces << QPixmap(
            QStringLiteral(":/Main%1Button%2Part.png").arg(QLatin1String(end), QLatin1String(state)));
    return pieces;
}

// Works like Pieces but for the menu bar items. "Normal" fills the hover place as well, so
// pointing at an item doesn't change its picture, and "Active" serves the pressed or open state.
// The part names are in lower case here, "left" giving ":/leftNormalTabBarButton.png", and
// resource paths are case-sensitive.
QList<QPixmap> TabPieces(const char* end)
{
    QList<QPixmap> pieces;
    for (const char* state : { "Normal", "Normal", "Active" })
        pieces << QPixmap(
            QStringLiteral(":/%1%2TabBarButton.png").arg(QLatin1String(end), QLatin1String(state)));
    return pieces;
}

// A simple icon drawn here: a rounded square with a letter.
QIcon Icon(int size, const QColor& colour, const QString& letter)
{
    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents, so it is cleared first; this also keeps the area
    // outside the rounded corners transparent.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(colour.darker(130));
    // The half-pixel offset puts the one-pixel outline on pixel centres, which keeps it sharp
    // under antialiasing. For size 28 the rectangle runs from 0.5 to 27.5 with a corner radius of
    // 5.6.
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 5.0, size / 5.0);
    QFont font;
    // The letter takes three fifths of the icon in whole pixels: 16 for size 28, 7 for size 12.
    font.setPixelSize(size * 3 / 5);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, letter);
    return QIcon(pixmap);
}

// The table style paints rows and grid only; cell text is the delegate's, as in the modules' tables.
class TextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints in two steps: the view's style draws the background and grid, then the text goes on
    // top. Swapping them would let the current-row background cover the text. option.widget must
    // be set, because the style is taken from it.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item(option);
        // Fills the copy with the index's data, so item.text holds the display text; the option
        // passed in is const and carries only the view's settings.
        initStyleOption(&item, index);
        option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &item, painter, option.widget);
        // Six pixels are kept free on both sides so that the text doesn't touch the grid lines. A
        // longer text is not shortened with an ellipsis.
        painter->drawText(option.rect.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, item.text);
    }
};

// A sample page for the properties dialog. Its combo boxes have no items and Apply() stores
// nothing, so it shows only how a page is laid out.
class ColourPage : public Properties::VisualPropertyWidget
{
public:
    explicit ColourPage(const QString& title)
    {
        setWindowTitle(title);
        auto* layout = new QFormLayout(this);
        layout->addRow(QStringLiteral("Line colour"), new QComboBox);
        layout->addRow(QStringLiteral("Width"), new QComboBox);
    }
    void Apply() override { }
};

// Stacks a bold title above the content. The layout makes the content a child of the returned box,
// which has no parent itself, so the caller has to place it in a layout or another container.
QWidget* Section(const QString& title, QWidget* content)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    QFont font;
    font.setBold(true);
    layout->addWidget(Gui::CreateLabel(title, Gui::ColorBlack, font));
    layout->addWidget(content);
    return box;
}

QWidget* RibbonBar()
{
    auto* bar = GuiStyles::CreateStyledWidget<QToolBar>(new GuiStyles::RibbonToolBarProxyStyle);
    bar->setFixedHeight(61);
    const char* names[] = { "Chart", "Trade", "News" };
    const QColor colours[] = { QColor("#3b7dd8"), QColor("#2f9e5b"), QColor("#d9822b") };
    for (int i = 0; i < 3; ++i) {
        auto* button
            = GuiStyles::CreateStyledWidget<Gui::RibbonToolButton>(new GuiStyles::RibbonToolButtonProxyStyle);
        // Text and letter icon come from the same name, so "Chart" gets a "C". The arrays names
        // and colours are read with one index and must stay equally long, as must the loop limit
        // of 3.
        button->setText(QLatin1String(names[i]));
        button->setIcon(Icon(28, colours[i], QString(QLatin1Char(names[i][0]))));
        button->setIconSize(QSize(28, 28));
        button->setAutoRaise(true);
        button->setFixedSize(64, 54);
        // Only the first button has a menu. MenuButtonPopup gives it a separate arrow, so the
        // button itself can still be clicked without opening the menu.
        if (i == 0) {
            // setMenu() doesn't take ownership, so the button is made the menu's parent.
            auto* menu = new QMenu(button);
            menu->addAction(QStringLiteral("New chart"));
            button->setMenu(menu);
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
        bar->addWidget(button);
    }
    // Two small buttons stacked are as high as one large button: 4 + 22 + 2 + 22 + 4 = 54. A
    // change to the margins, the spacing or the small height breaks this alignment.
    auto* group = new QWidget;
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);
    for (const char* text : { "Lines", "Levels" }) {
        auto* small
            = GuiStyles::CreateStyledWidget<Gui::RibbonToolButton>(new GuiStyles::RibbonToolButtonProxyStyle);
        // The text stands beside the icon here, since a height of 22 has no room for a 12-pixel
        // icon with text below it.
        small->SetTextPosition(Gui::RibbonToolButton::TextBesideIcon);
        small->setText(QLatin1String(text));
        small->setIcon(Icon(12, QColor("#6c5fc7"), QString(QLatin1Char(text[0]))));
        small->setIconSize(QSize(12, 12));
        small->setAutoRaise(true);
        small->setFixedSize(80, 22);
        column->addWidget(small);
    }
    bar->addWidget(group);
    return bar;
}

QWidget* Buttons(const Gui::GuiComponentsFactory& factory)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->addWidget(factory.CreateButton(QStringLiteral("Log in"), 12));
    layout->addWidget(factory.CreateButton(QStringLiteral("Open account"), 12));
    // One style object serves both the Buy and the Sell button, so changing its settings would
    // alter the two together.
    const std::shared_ptr<QStyle> style
        = std::make_shared<GuiStyles::ButtonStyle>(std::make_shared<GuiStyles::RowImagesButtonPainter>(
            Pieces("Left"), Pieces("Middle"), Pieces("Right")));
    auto* left = GuiStyles::CreateStyledWidget<Gui::DualToolTipsWidget<Gui::PushButton>>(style);
    auto* right = GuiStyles::CreateStyledWidget<Gui::DualToolTipsWidget<Gui::PushButton>>(style);
    for (auto* button : { left, right }) {
        button->setFixedSize(60, 20);
        // Sets the roles this constructor takes, the text colours among them, to white, so the
        // captions appear white over the button pictures.
        button->setPalette(
            QPalette(Qt::white, Qt::white, Qt::white, Qt::white, Qt::white, Qt::white, Qt::white));
    }
    left->setText(QStringLiteral("Buy"));
    right->setText(QStringLiteral("Sell"));
    left->SetToolTips(QStringLiteral("Buy at the market"), QStringLiteral("Log in to trade"));
    // The only gap in the row: it divides the factory's buttons from the Buy and Sell group.
    layout->addSpacing(12);
    layout->addWidget(left);
    // The separator is given pointers to both neighbours, so they have to exist before it, and it
    // is added between them to stand in the right place.
    layout->addWidget(
        new Gui::ToolBarButtonsSeparator(left, right, QStringLiteral(":/SplitterToggleButtonNormal.png"),
            QStringLiteral(":/SplitterToggleButtonPressed.png"), Gui::ToolBarButtonsSeparator::NoneDown));
    layout->addWidget(right);
    // Spacing belongs to the whole layout, including widgets already added, so Buy, separator and
    // Sell touch and look like one control. The addSpacing() gap above is a separate item and
    // stays.
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignVCenter);
    // Takes up the spare width, which keeps the buttons together at the left.
    layout->addStretch();
    return row;
}

QWidget* Bars()
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    auto* tabs = GuiStyles::CreateStyledWidget<QTabBar>(
        GuiStyles::StylesFactory::GetInstance()->CreateTabBarStyle());
    for (const char* text : { "Quotes", "Charts", "News" })
        tabs->addTab(QLatin1String(text));
    layout->addWidget(tabs);

    // Each item is 70 x 24 whatever its title, because MenuBarStyle reports the size given here
    // instead of measuring the text.
    auto* menuBar = GuiStyles::CreateStyledWidget<QMenuBar>(std::make_shared<GuiStyles::MenuBarStyle>(
        std::make_shared<GuiStyles::MenuBarPainter>(
            TabPieces("left"), TabPieces("middle"), TabPieces("right")),
        QSize(70, 24)));
    // The menus have no actions; only the look of their titles matters here.
    for (const char* text : { "File", "View", "Trade" })
        menuBar->addMenu(QLatin1String(text));
    layout->addWidget(menuBar);

    auto* combo = GuiStyles::CreateStyledWidget<QComboBox>(
        std::make_shared<GuiStyles::ComboBoxStyle>(Pieces("Left"), Pieces("Middle"), Pieces("Right")));
    // The cast holds because the combo box was created with a ComboBoxStyle just above. With a
    // style sheet set on the widget, style() would return a different object and the cast would be
    // invalid.
    static_cast<GuiStyles::ComboBoxStyle*>(combo->style())
        ->SetFixedTitleComboBox(QStringLiteral("Period: H1"));
    static_cast<GuiStyles::ComboBoxStyle*>(combo->style())->SetLeftMarginTitle(10);
    QPalette palette = combo->palette();
    // Only the Text role is changed, on a copy of the palette, so the other colours stay as they
    // were.
    palette.setColor(QPalette::Text, Qt::white);
    combo->setPalette(palette);
    combo->addItems({ QStringLiteral("M15"), QStringLiteral("H1"), QStringLiteral("D1") });
    // The drop-down list is a widget of its own and needs its own style; the one on the combo box
    // covers only the closed control.
    combo->view()->setStyle(new GuiStyles::ComboBoxItemViewStyle);
    // setStyle() takes no ownership, so the style is made a child of the view and is deleted with
    // it. This has to come after setStyle(), when style() returns the new object.
    combo->view()->style()->setParent(combo->view());
    combo->setFixedSize(130, 20);
    layout->addWidget(combo);

    auto* menu = Gui::GuiComponentsFactory::CreateComponentsFactory()->CreateContextMenu(nullptr);
    menu->addAction(QStringLiteral("Close position"));
    menu->addAction(QStringLiteral("Modify order"));
    menu->addSeparator();
    menu->addAction(QStringLiteral("Properties"));
    // A QMenu is normally a popup window that waits to be opened. As a plain widget it can sit in
    // the column and stay visible.
    menu->setWindowFlags(Qt::Widget);
    // The size hint depends on the entries, so it is taken only after the actions and the
    // separator are in place.
    menu->setFixedSize(menu->sizeHint());
    layout->addWidget(menu);
    layout->addStretch();
    return column;
}

QWidget* Tables()
{
    auto* splitter = new Gui::Splitter(Qt::Vertical);
    auto* table = new Gui::BaseTable;
    // The table is the model's parent because setModel() takes no ownership; the delegate below
    // gets its parent for the same reason. The items, in contrast, belong to the model once
    // setItem() has stored them.
    auto* model = new QStandardItemModel(4, 3, table);
    model->setHorizontalHeaderLabels(
        { QStringLiteral("Symbol"), QStringLiteral("Bid"), QStringLiteral("Ask") });
    const char* rows[][3] = { { "EURUSD", "1.0841", "1.0843" }, { "GBPUSD", "1.2650", "1.2653" },
        { "USDJPY", "149.21", "149.24" }, { "XAUUSD", "2031.5", "2032.1" } };
    // The limits 4 and 3 repeat the dimensions of the array and of the model, so a new row or
    // column has to be added in all three places.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            model->setItem(r, c, new QStandardItem(QLatin1String(rows[r][c])));
    table->setModel(model);
    table->setItemDelegate(new TextDelegate(table));
    // Has to follow setModel(), which gives the view a new selection model and would drop an
    // earlier selection.
    table->setCurrentIndex(model->index(1, 0));
    // The current index is a single cell. The Rows flag widens the selection to all three columns,
    // so the whole GBPUSD row is shown as selected.
    table->selectionModel()->select(
        model->index(1, 0), QItemSelectionModel::Rows | QItemSelectionModel::Select);
    splitter->addWidget(table);
    auto* header = new Gui::BaseHeaderTable(Qt::Horizontal);
    header->AddColumnHeader(QStringLiteral("Time"), Qt::AlignLeft, QHeaderView::Fixed, 80);
    // Headline stretches over the width that the fixed 80 pixels of Time leave, so it needs no
    // width of its own and passes 0.
    header->AddColumnHeader(QStringLiteral("Headline"), Qt::AlignLeft, QHeaderView::Stretch, 0);
    // The header goes into a holder with a stretch below it, so it keeps its natural height at the
    // top while the splitter resizes the pane.
    auto* holder = new QWidget;
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->addWidget(header);
    holderLayout->addStretch();
    splitter->addWidget(holder);
    // One size per pane, table first, so this comes after both panes have been added.
    splitter->SetSizes({ 140, 60 });
    return splitter;
}

QWidget* GroupBoxes(const Gui::GuiComponentsFactory& factory)
{
    auto* panel = new QWidget;
    // A plain child widget doesn't paint its palette background by itself; without this line the
    // dark colour below would not appear.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    // A dark ground makes the edges of the white box and the see-through box visible, and the
    // white label in the second one readable.
    palette.setColor(QPalette::Window, QColor("#4a5563"));
    panel->setPalette(palette);
    auto* layout = new QHBoxLayout(panel);
    // Created without a parent; adding it to the layout makes it a child of the panel.
    QGroupBox* white = factory.CreateWhiteGroupBox(QSize(441, 478), nullptr);
    auto* whiteLayout = new QVBoxLayout(white);
    whiteLayout->setContentsMargins(16, 16, 16, 16);
    whiteLayout->addWidget(new QLabel(QStringLiteral("Balance: 10,000.00")));
    whiteLayout->addWidget(new QLabel(QStringLiteral("Equity: 10,215.40")));
    layout->addWidget(white);
    QGroupBox* clear = factory.CreateTransparentGroupBox(QSize(437, 475), nullptr);
    auto* clearLayout = new QVBoxLayout(clear);
    clearLayout->setContentsMargins(14, 14, 14, 14);
    clearLayout->addWidget(Gui::CreateLabel(QStringLiteral("Margin level: 812%"), Gui::ColorWhite, QFont()));
    layout->addWidget(clear);
    layout->addStretch();
    return panel;
}

// The classic combo boxes beside their QML forms, all over the same instrument names.
QWidget* ComboBoxes()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    const QStringList names { QStringLiteral("EURUSD"), QStringLiteral("GBPUSD"), QStringLiteral("USDJPY"),
        QStringLiteral("XAUUSD") };
    // One model feeds both Gui::ComboBox widgets and the QML form. The page owns it, so it lasts
    // as long as the controls on that page.
    auto* instruments = new Model::InstrumentsListModel(names, false, page);

    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    auto* combo = new Gui::ComboBox;
    combo->SetFixedWidth(150);
    combo->SetModel(instruments);
    combo->SetDefaultCurrentItem(1);
    rowLayout->addWidget(combo);
    auto* button = new Gui::ComboBox;
    button->SetFixedWidth(150);
    button->SetModel(instruments);
    button->SetFixedTitle(QStringLiteral("Add instrument"));
    rowLayout->addWidget(button);
    auto* native = new Gui::NativeComboBox;
    // This control gets a plain string list model instead of the shared instrument model, and owns
    // it through the parent argument.
    native->setModel(new QStringListModel(names, native));
    native->setFixedWidth(150);
    rowLayout->addWidget(native);
    rowLayout->addStretch();
    layout->addWidget(Section(QStringLiteral("Classic"), row));

    // The types must be registered before setSource(), because "import ZqComponent 1.0" is
    // resolved when the QML is loaded.
    Gui::QmlTypes::Register<Gui::QmlComboBox>("ZqComponent", 1, 0, "QmlComboBox");
    Gui::QmlTypes::Register<Gui::QmlNativeComboBox>("ZqComponent", 1, 0, "QmlNativeComboBox");
    Gui::RegisterComboBoxMenus();
    auto* form = new QQuickWidget;
    // Both names are set before setSource() too, since the combo boxes bind to them as they are
    // created.
    form->rootContext()->setContextProperty(QStringLiteral("instruments"), instruments);
    form->rootContext()->setContextProperty(QStringLiteral("names"), new QStringListModel(names, form));
    // The root Rectangle gives no size of its own, so it takes the size of the widget.
    form->setResizeMode(QQuickWidget::SizeRootObjectToView);
    form->setFixedHeight(60);
    // The QML travels inside a data URL, so no separate QML file is needed. openMenu() refills the
    // list on each call, then maps the bottom-left corner of the "Levels" box into root
    // coordinates and opens the menu there. Three controls 150 wide with gaps of 12 put the box at
    // x = 8 + 3 * 162 = 494, and its lower edge is at y = 16 + 22 = 38. The function sits on the
    // root object so that C++ can call it by name as well.
    form->setSource(QUrl(QStringLiteral("data:text/plain,") + QStringLiteral(R"(
import QtQuick
import ZqComponent 1.0
Rectangle {
    id: root
    color: "#f4f5f7"
    function openMenu() {
        menu.Clear()
        menu.itemSelect = 1
        var levels = ["Support 1.0800", "Pivot <font color=#325683>1.0850</font>", "Resistance 1.0900", "Off"]
        for (var i = 0; i < levels.length; ++i)
            menu.AddItem("", levels[i], i != 3)
        var p = pick.mapToItem(root, 0, pick.height)
        menu.ShowPopup(p.x, p.y)
    }
    Row {
        x: 8; y: 16; spacing: 12
        QmlComboBox { width: 150; model: instruments; indexSelected: 2 }
        QmlComboBox { width: 150; model: instruments; title: "Add instrument" }
        QmlNativeComboBox { width: 150; model: names; Component.onCompleted: indexSelected = 3 }
        Rectangle {
            id: pick
            width: 150; height: 22; radius: 3; border.color: "#a7afb9"
            Text { x: 8; anchors.verticalCenter: parent.verticalCenter; text: "Levels" }
            MouseArea { anchors.fill: parent; onClicked: root.openMenu() }
        }
    }
    CheckIconTextComboBoxMenu {
        id: menu
        width: 150; height: 209; heightRow: 19; isCheckable: true
        Component.onCompleted: Init("#292be0", "black", 5)
    }
}
)")));
    // "--open-menu" opens the QML list menu once the window is up, for screenshots.
    if (QCoreApplication::arguments().contains(QStringLiteral("--open-menu")))
        QTimer::singleShot(1500, form, [form] { QMetaObject::invokeMethod(form->rootObject(), "openMenu"); });
    layout->addWidget(Section(QStringLiteral("QML forms"), form));
    layout->addStretch();
    return page;
}

} // namespace

int main(int argc, char** argv)
{
    // Must exist before any widget or pixmap is created. It is also declared before the window, so
    // the window is destroyed first.
    QApplication app(argc, argv);
    const auto factory = Gui::GuiComponentsFactory::CreateComponentsFactory();

    QWidget window;
    window.setWindowTitle(QStringLiteral("GUI library gallery"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(RibbonBar());

    // The strip behind the tabs takes its height from this picture, so scaling it to 10 x 30 gives
    // a strip 30 pixels high. The proportions are not kept, and the width matters little because
    // the picture is tiled.
    auto* pages = GuiStyles::CreateStyledWidget<QTabWidget>(std::make_shared<GuiStyles::TabWidgetStyle>(
        QPixmap(QStringLiteral(":/ToolBarBackgroud.png")).scaled(10, 30)));
    auto* grid = new QWidget;
    auto* columns = new QHBoxLayout(grid);
    auto* left = new QVBoxLayout;
    left->addWidget(Section(QStringLiteral("Buttons and separator"), Buttons(*factory)));
    left->addWidget(Section(QStringLiteral("Bars, combo box, menu"), Bars()));
    left->addStretch();
    columns->addLayout(left);
    // The stretch factor of 1 gives the tables the spare width when the window grows; the left
    // column has none.
    columns->addWidget(Section(QStringLiteral("Splitter and tables"), Tables()), 1);
    pages->addTab(grid, QStringLiteral("Widgets"));
    pages->addTab(GroupBoxes(*factory), QStringLiteral("Group boxes"));
    pages->addTab(ComboBoxes(), QStringLiteral("Combo boxes"));
    // "--page N" opens on another tab, for screenshots.
    const int page = app.arguments().indexOf(QStringLiteral("--page"));
    // Index 0 is the program itself and -1 means the option is absent; the second test makes sure
    // a value follows. "--page 2" opens the combo boxes, as tabs count from 0. Text that isn't a
    // number becomes 0, the first tab, and a number out of range changes nothing.
    if (page > 0 && page + 1 < app.arguments().size())
        pages->setCurrentIndex(app.arguments().at(page + 1).toInt());
    layout->addWidget(pages, 1);

    auto* open = factory->CreateButton(QStringLiteral("Properties…"), 12);
    layout->addWidget(open, 0, Qt::AlignRight);
    // Passing the window as context ends the connection when the window is destroyed, so the
    // captured reference can't be used after that.
    QObject::connect(open, &QPushButton::clicked, &window, [&window] {
        // A new dialog is built for each click and exec() blocks until it is closed, so nothing
        // entered in it carries over to the next one.
        Gui::PropertyDialog dialog(&window, QStringLiteral("Moving average"));
        dialog.AddPage(QStringLiteral("Lines"), new ColourPage(QStringLiteral("Lines")));
        dialog.AddPage(QStringLiteral("Levels"), new ColourPage(QStringLiteral("Levels")));
        // Called after both pages are in, so that the size can take them into account.
        dialog.AdjustSize();
        dialog.exec();
    });

    window.resize(1000, 660);
    window.show();
    // "--quit-after MS" closes the window by itself, for unattended screenshots.
    const int quit = app.arguments().indexOf(QStringLiteral("--quit-after"));
    // Checked in the same way as "--page". Text that isn't a number gives 0, which quits as soon
    // as the event loop runs.
    if (quit > 0 && quit + 1 < app.arguments().size())
        QTimer::singleShot(app.arguments().at(quit + 1).toInt(), &app, &QApplication::quit);
    // The timers set up above fire only inside this loop; quit() makes it return, and its result
    // becomes the exit code.
    return app.exec();
}
