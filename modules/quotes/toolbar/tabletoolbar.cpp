/*
 * Fills a host widget with an add button and a settings button and builds the popup menu of the
 * add button. Instrument entries take their label from the instruments storage and carry the
 * identifier as action data, which is what the receiver of PopupMenuTriggered reads. Without a
 * host widget nothing is built and both button getters return null.
 */
#include "modules/quotes/toolbar/tabletoolbar.h"

#include "framework/module/cmodule.h"
#include "gui/factories/guicomponentsfactory.h"
#include "services/instruments/storage/instrumentsstorage.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

namespace components {

const QStringList TableToolBar::m_popupMenuItems { QStringLiteral("EUR"), QStringLiteral("GBP"),
    QStringLiteral("JPY"), QStringLiteral("CHF"), QStringLiteral("XAUUSD"), QStringLiteral("XAGUSD") };

namespace {
// The order is normal, hover, pressed: "AddButton" gives ":/AddButtonNormalIcon.png" first.
QList<QPixmap> Images(const char* name)
{
    const QString base = QStringLiteral(":/") + QLatin1String(name);
    return { QPixmap(base + QStringLiteral("NormalIcon.png")),
        QPixmap(base + QStringLiteral("HoverIcon.png")), QPixmap(base + QStringLiteral("PressedIcon.png")) };
}

// Without a module the key itself is shown, for example "ta0052".
QString Translate(const char* key)
{
    CModule* module = GetModule();
    return module ? module->tr(key) : QString::fromLatin1(key);
}
} // namespace

TableToolBar::TableToolBar(QWidget* hostWidget, QObject* parent)
    : QObject(parent)
    , m_host(hostWidget)
{
    if (!hostWidget)
        return;
    hostWidget->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QHBoxLayout(hostWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto factory = Gui::GuiComponentsFactory::CreateComponentsFactory();
    m_addButton = factory->CreateButton(Images("AddButton"), hostWidget);
    m_menu.reset(CreateMenu());
    // A push button does not take ownership of its menu, so m_menu has to keep it alive.
    m_addButton->setMenu(m_menu.get());
    m_settingsButton = factory->CreateButton(Images("SettingsButton"), hostWidget);
    m_settingsButton->setFixedSize(14, 15);
    layout->addSpacing(5);
    // The stretch of 1 gives the add button's cell the spare width, which pushes the settings
    // button to the right edge.
    layout->addWidget(m_addButton, 1, Qt::AlignLeft);
    layout->addWidget(m_settingsButton, 0, Qt::AlignRight);
    m_addButton->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    m_settingsButton->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    connect(m_settingsButton, &QPushButton::clicked, this, &TableToolBar::OpenSettins);
}

// The host may already have taken its buttons with it; the menu is ours.
TableToolBar::~TableToolBar()
{
    if (m_addButton)
        m_addButton->setMenu(nullptr);
}

QMenu* TableToolBar::CreateMenu() const
{
    CModule* module = GetModule();
    auto storage = module ? module->GetProvider<Common::InstrumentsStorage>() : nullptr;
    QMenu* menu = Gui::GuiComponentsFactory::CreateComponentsFactory()->CreateContextMenu(nullptr);
    if (storage)
        for (const QString& identifier : m_popupMenuItems)
            AddActionToMenu(menu, storage, identifier);
    menu->addSeparator();
    // It is created without a parent and adopted below; passing its window flags again keeps it a
    // popup, as a plain setParent would reset them.
    QMenu* favorites = CreateFavoritesMenu();
    // The submenu goes with the menu.
    favorites->setParent(menu, favorites->windowFlags());
    menu->addMenu(favorites);
    // This action carries no data, so a receiver of PopupMenuTriggered finds an empty identifier
    // for it.
    menu->addAction(Translate("ta0052"), this, &TableToolBar::ShowInstrumentsListWindow);
    connect(menu, &QMenu::triggered, this, &TableToolBar::PopupMenuTriggered);
    return menu;
}

QMenu* TableToolBar::CreateFavoritesMenu() const
{
    QMenu* menu = Gui::GuiComponentsFactory::CreateComponentsFactory()->CreateContextMenu(nullptr);
    menu->setTitle(Translate("ta0051"));
    for (int i = 1; i <= 6; ++i)
        menu->addAction(QStringLiteral("Element %1").arg(i));
    return menu;
}

void TableToolBar::AddActionToMenu(
    QMenu* menu, std::shared_ptr<Common::InstrumentsStorage> storage, const QString& identifier) const
{
    // An identifier the storage does not know adds no entry.
    const auto instrument = storage ? storage->GetInstrumentByIdentifier(identifier) : nullptr;
    if (!instrument)
        return;
    auto* action = new QAction(instrument->GetAlias(), menu);
    // The label is the alias, while lookups go by identifier, so the identifier travels with the
    // action.
    action->setData(identifier);
    menu->addAction(action);
}

} // namespace components
