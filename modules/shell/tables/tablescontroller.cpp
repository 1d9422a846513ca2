/*
 * Builds the tables panel and keeps three things in step: the current level, the existence of the
 * trade table and the side the card shows. A level change reaches the property setter, whose
 * signal creates or destroys the trade table and shows or hides the switch. Button clicks go
 * through Turn, which records the target side in m_flipped at once, while OnTurnStep moves the
 * card there. Saving and loading pass the desk's data on to whichever tables exist.
 */
#include "modules/shell/tables/tablescontroller.h"

#include "framework/levels/levelsmanager.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/models/fontmodel.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/highlight/highlightmanager.h"
#include "modules/shell/highlight/highlightmodel.h"
#include "modules/shell/tables/tablehighlightmarks.h"
#include "modules/shell/tables/tablewidget.h"
#include "modules/shell/tables/tradetablewidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

// Stands outside the namespaces because Q_INIT_RESOURCE can't be used inside one.
static void InitTablesResources()
{
    Q_INIT_RESOURCE(shell);
}

namespace Gui {

namespace {

constexpr int kTradeTableProperty = 4;

// A missing module, levels manager or provider counts as not allowed, as does a property the
// provider doesn't have.
bool LevelAllows(int id)
{
    CModule* module = GetModule();
    auto levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr;
    return levels && levels->GetProvider()
        && levels->GetProvider()->GetProperties().GetProperty<bool>(0, id, false);
}

// Without a module object the key itself becomes the text.
QString Tr(const char* key)
{
    CModule* module = GetModule();
    return module ? module->tr(QString::fromLatin1(key)) : QString::fromLatin1(key);
}

QToolButton* SwitchButton(
    const char* name, const char* tip, const QString& normal, const QString& pressed, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(Tr(tip));
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setFixedSize(23, 20);
    QIcon icon;
    icon.addFile(normal, QSize(), QIcon::Normal, QIcon::Off);
    // QIcon::On is the checked state, so UpdateSwitch changes the picture merely by checking the
    // button.
    icon.addFile(pressed, QSize(), QIcon::Normal, QIcon::On);
    button->setIcon(icon);
    button->setIconSize(QSize(23, 20));
    return button;
}

} // namespace

TablesController::TablesController(QWidget* parent)
    : QWidget(parent)
    , m_turn(new QVariantAnimation(this))
{
    InitTablesResources();
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, QColor(QStringLiteral("#f8f8f8")));
    setPalette(colors);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("tablesHeader"));
    header->setFixedHeight(HeaderHeight);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(10, 0, 10, 0);
    m_title = new QLabel(Tr("ma0401"), header);
    m_title->setObjectName(QStringLiteral("tablesTitle"));
    m_title->setStyleSheet(QStringLiteral("color: #546a8b"));
    CModule* module = GetModule();
    if (auto fonts = module ? module->GetProvider<Model::FontModel>() : nullptr)
        m_title->setFont(fonts->GetFont(Model::FontModel::FontMainTitleTablesLabel));
    row->addWidget(m_title, 0, Qt::AlignVCenter);
    row->addStretch(1);

    m_switch = new QWidget(header);
    m_switch->setObjectName(QStringLiteral("tablesSwitch"));
    auto* buttons = new QHBoxLayout(m_switch);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    m_simpleButton
        = SwitchButton("buttonSimpleTrade", "ma0402", QStringLiteral(":/ButtonSimpleTradeNormal.png"),
            QStringLiteral(":/ButtonSimpleTradePressed.png"), m_switch);
    auto* separator = new QLabel(m_switch);
    separator->setPixmap(QPixmap(QStringLiteral(":/SplitterTableButtons.png")));
    m_tradeButton = SwitchButton("buttonTrade", "ma0403", QStringLiteral(":/ButtonTradeNormal.png"),
        QStringLiteral(":/ButtonTradePressed.png"), m_switch);
    buttons->addWidget(m_simpleButton);
    buttons->addWidget(separator);
    buttons->addWidget(m_tradeButton);
    row->addWidget(m_switch, 0, Qt::AlignVCenter);
    column->addWidget(header);

    m_cardArea = new QWidget(this);
    auto* area = new QHBoxLayout(m_cardArea);
    area->setContentsMargins(0, 0, 0, 0);
    m_card = new QStackedWidget(m_cardArea);
    area->addWidget(m_card);
    m_tableWidget = new TableWidget(m_card);
    // The back page is a plain container that outlives the trade table, so the card has both pages
    // even at levels without that table.
    m_back = new QWidget(m_card);
    m_back->setObjectName(QStringLiteral("tradeTableContainer"));
    auto* backLayout = new QVBoxLayout(m_back);
    backLayout->setContentsMargins(0, 0, 0, 0);
    m_card->addWidget(m_tableWidget);
    m_card->addWidget(m_back);
    column->addWidget(m_cardArea, 1);

    m_turn->setDuration(TurnMilliseconds);
    connect(m_turn, &QVariantAnimation::valueChanged, this, &TablesController::OnTurnStep);
    connect(m_simpleButton, &QToolButton::clicked, this, &TablesController::OnClickedLeft);
    connect(m_tradeButton, &QToolButton::clicked, this, &TablesController::OnClickedRight);
    connect(
        this, &TablesController::isTradeTableExistChanged, this, &TablesController::OnTradeTableExistChanged);

    auto levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr;
    GlobalLevelChanged(1, levels ? levels->CurrentLevel() : 1);
    if (levels)
        connect(
            levels.get(), &levels::LevelsManager::LevelChanged, this, &TablesController::GlobalLevelChanged);
    // The setter emits nothing when the level leaves the flag at its initial false, so this call
    // is what hides the switch then. When the level did create the table, the second run finds it
    // and changes little.
    OnTradeTableExistChanged();

    // Made last and raised, so it lies over the header and the card. It is given the card area and
    // not a table, so the frame surrounds whichever side is up.
    m_marks = new TableHighlightMarks(this, m_cardArea, m_switch);
    ShellContext* shell = ShellContext::Instance();
    if (MainGui::HighlightManager* manager = shell ? shell->GetHighlightManager() : nullptr) {
        m_highlight = std::make_unique<MainGui::HighlightModel>(*manager);
        m_marks->SetModel(m_highlight.get());
        // The model reads the manager: it goes with it.
        connect(manager, &QObject::destroyed, this, [this] {
            m_marks->SetModel(nullptr);
            m_highlight.reset();
        });
    }
}

// Defined here, where HighlightModel is a complete type, as the unique_ptr needs for its deletion.
TablesController::~TablesController() = default;

void TablesController::setIsTradeTableExist(bool exist)
{
    if (m_tradeTableExist == exist)
        return;
    m_tradeTableExist = exist;
    emit isTradeTableExistChanged();
}

// Both levels are ignored: the permission is read afresh from the provider, so the constructor can
// call this with any pair.
void TablesController::GlobalLevelChanged(int, int)
{
    setIsTradeTableExist(LevelAllows(kTradeTableProperty));
}

QWidget* TablesController::GetElementByType(MainTableElement element) const
{
    switch (element) {
    case MainTableTradeButton:
        return m_tradeButton;
    case MainTableSimpleTradeButton:
        return m_simpleButton;
    default:
        return nullptr;
    }
}

bool TablesController::IsTurning() const
{
    return m_turn->state() == QAbstractAnimation::Running;
}

// Can differ from m_flipped during the first half of a turn, when the target is set but the old
// side is still up.
bool TablesController::ShowsBack() const
{
    return m_card->currentWidget() == m_back;
}

void TablesController::OnTradeTableExistChanged()
{
    // The table is handled before the switch, because destroying it may reset m_flipped, which
    // UpdateSwitch reads.
    if (m_tradeTableExist)
        CreateTradeTable();
    else
        DestroyTradeTable();
    m_switch->setVisible(m_tradeTableExist);
    UpdateSwitch();
}

void TablesController::CreateTradeTable()
{
    if (m_tradeTableWidget)
        return;
    m_tradeTableWidget = new TradeTableWidget(m_back);
    m_back->layout()->addWidget(m_tradeTableWidget);
}

void TablesController::DestroyTradeTable()
{
    if (!m_tradeTableWidget)
        return;
    // The quotes table comes to the front before the trade table goes.
    if (m_flipped)
        Turn(false, false);
    TradeTableWidget* table = m_tradeTableWidget;
    // The member is cleared before the deletion, so GetTradeTableWidget can't return a table that
    // is being destroyed.
    m_tradeTableWidget = nullptr;
    m_back->layout()->removeWidget(table);
    delete table;
}

void TablesController::OnClickedLeft()
{
    if (m_tradeTableWidget && m_flipped)
        Turn(false, true);
    // A click toggles a checkable button by itself, so clicking the side already shown would
    // uncheck it. UpdateSwitch puts both buttons back in line with m_flipped.
    UpdateSwitch();
}

void TablesController::OnClickedRight()
{
    if (m_tradeTableWidget && !m_flipped)
        Turn(true, true);
    UpdateSwitch();
}

void TablesController::Turn(bool toBack, bool animated)
{
    m_flipped = toBack;
    // Stopping first keeps a running turn from overwriting the immediate step below with a later
    // angle.
    m_turn->stop();
    if (!animated) {
        // At 0 and 180 degrees the inset is zero, so the card lands at full width on the wanted
        // side.
        OnTurnStep(toBack ? 180.0 : 0.0);
        return;
    }
    m_turn->setStartValue(toBack ? 0.0 : 180.0);
    m_turn->setEndValue(toBack ? 180.0 : 0.0);
    m_turn->start();
}

void TablesController::OnTurnStep(const QVariant& value)
{
    // The card narrows to its edge and opens again with the other side up.
    const double angle = value.toDouble();
    const double radians = angle * M_PI / 180.0;
    // The card's width follows the absolute cosine of the angle, with half of the loss on each
    // side. With an area 400 wide, 60 degrees gives an inset of 100 and a card of 200; 90 degrees
    // gives 200 and no width at all.
    const int inset = int(std::lround((1.0 - std::fabs(std::cos(radians))) * m_cardArea->width() / 2.0));
    m_cardArea->layout()->setContentsMargins(inset, 0, inset, 0);
    // The page changes just past 90 degrees, where the card is at its narrowest and the swap is
    // hardly seen. This holds in both directions, since a turn to the front runs from 180 down to
    // 0.
    m_card->setCurrentWidget(angle > 90.0 ? m_back : static_cast<QWidget*>(m_tableWidget));
}

void TablesController::UpdateSwitch()
{
    m_simpleButton->setChecked(!m_flipped);
    m_tradeButton->setChecked(m_flipped);
}

} // namespace Gui

namespace Gui {

void TablesController::Save(CXMLWorkData& parent)
{
    // The quotes table goes first. The trade table's pointer is null at levels without it, and
    // then nothing is written for it.
    for (SimpleModuleQmlWidget* table : { static_cast<SimpleModuleQmlWidget*>(m_tableWidget),
             static_cast<SimpleModuleQmlWidget*>(m_tradeTableWidget) }) {
        if (table) {
            table->Save(parent);
            parent.writeParameters();
        }
    }
}

void TablesController::Load(CXMLWorkData& parent)
{
    m_tableWidget->Load(parent);
    // Loading doesn't create the trade table: its state is read just when the level has already
    // made it.
    if (m_tradeTableWidget)
        m_tradeTableWidget->Load(parent);
}

} // namespace Gui
