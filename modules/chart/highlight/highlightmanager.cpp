/*
 * Offers the chart's timeframe bar and indicator list rows to the highlight store when the user
 * level changes. ChangeLevel stores the level and the model and starts a zero timer; timerEvent
 * then registers the objects through ChangeLevelImpl and emits ItemPressed so that listeners read
 * the highlight state again. The same signal passes on presses reported by the store. Indicator
 * rows are looked up by name in the tool bar's combo box at that moment, so the tool bar must
 * exist by then for them to be registered.
 */
#include "modules/chart/highlight/highlightmanager.h"

#include "framework/highlight/highlightgroup.h"
#include "framework/highlight/highlightitem.h"
#include "framework/highlight/highlightproperties.h"
#include "gui/combo/combobox.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/timeframe/timeframemodel.h"
#include "modules/chart/toolbar/graphtoolbarelement.h"
#include "modules/chart/toolbar/graphtoolbarindicatorsmodel.h"
#include "modules/chart/toolbar/graphtoolbarwidget.h"

#include <QTimerEvent>

namespace GraphGui {

namespace {
struct IndicatorRow
{
    const char* name;
    int messageId;
};

// Each name is used twice: it must equal the row's ObjectNameRole text in the combo box model, and
// it becomes the item's name in the "Indicators" group.
constexpr IndicatorRow kIndicatorRows[] = {
    { "AlligatorIndicatorModel", 161 },
    { "ATRIndicatorModel", 154 },
    { "IchimokuIndicatorModel", 160 },
    { "MACDIndicatorModel", 155 },
    { "PriceChannelIndicatorModel", 159 },
    { "RSIIndicatorModel", 158 },
    { "SMAIndicatorModel", 156 },
    { "StochasticIndicatorModel", 157 },
};

constexpr MessageType kIndicatorMessageType = 1;
} // namespace

HighlightManager::HighlightManager(ChartContext& context)
    : zq_common::BaseHighlightManager(context.FrameworkModule())
    , m_context(context)
{
    connect(GetProperties(), &zq_common::HighlightProperties::ItemPressed, this,
        &HighlightManager::OnItemPressed);
}

// A second call before the event loop runs overwrites the stored level and model, so the
// registration works with the latest pair.
void HighlightManager::ChangeLevel(int level, TimeframeModel* model)
{
    m_pendingLevel = level;
    m_timeframeModel = model;
    startTimer(0);
}

void HighlightManager::timerEvent(QTimerEvent* event)
{
    // A Qt timer repeats until it is killed; without this the registration would run on each pass
    // of the event loop.
    killTimer(event->timerId());
    ChangeLevelImpl(m_pendingLevel);
    emit ItemPressed();
}

void HighlightManager::OnItemPressed()
{
    emit ItemPressed();
}

// Objects are added before the store hears of the level. Level 3 adds the timeframe bar alone,
// level 4 adds the bar and the indicator rows that are found, level 5 adds nothing. OnChangeLevel
// runs in each case, even when the model is gone.
void HighlightManager::ChangeLevelImpl(int level)
{
    zq_common::HighlightProperties* store = GetProperties();
    if (m_timeframeModel) {
        if (level >= 2 && level <= 4)
            store->AddObject(QStringLiteral("TimeFrame"), QStringLiteral("timeframeModel"), 2,
                static_cast<QObject*>(m_timeframeModel.data()), -1, MessageTypeNone);
        if (level == 4) {
            for (const IndicatorRow& row : kIndicatorRows) {
                const QString name = QString::fromLatin1(row.name);
                const zq_common::ObjectWithIndex element = GetIndicatorElement(name);
                if (element.object)
                    store->AddObject(
                        QStringLiteral("Indicators"), name, 4, element, row.messageId, kIndicatorMessageType);
            }
        }
    }
    store->OnChangeLevel(level);
}

zq_common::ObjectWithIndex HighlightManager::GetIndicatorElement(const QString& name) const
{
    const GraphToolBarWidget* toolbar = m_context.GetGraphToolBarWidget();
    if (!toolbar)
        return {};
    MainGui::GraphToolBarElement element;
    if (!GetToolBarElement(toolbar, QStringLiteral("addIndicatorElement"), name, element)
        || !element.GetElement())
        return {};
    return { element.GetElement(), element.GetIndex() };
}

// True means that the named child exists. The index is set only when the child is a combo box with
// a row of the wanted name, so a caller can't take true as proof of a matching row.
bool HighlightManager::GetToolBarElement(const GraphToolBarWidget* toolbar, const QString& elementName,
    const QString& subElementName, MainGui::GraphToolBarElement& element) const
{
    if (!toolbar)
        return false;
    const QList<QObject*> found = toolbar->findChildren<QObject*>(elementName);
    if (found.isEmpty())
        return false;
    QObject* first = found.first();
    element.SetElement(first);
    auto* combo = qobject_cast<Gui::ComboBox*>(first);
    const QAbstractItemModel* model = combo ? combo->model() : nullptr;
    if (model) {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(GraphToolBarIndicatorsModel::ObjectNameRole).toString()
                == subElementName) {
                element.SetIndex(row);
                break;
            }
        }
    }
    return true;
}

} // namespace GraphGui
