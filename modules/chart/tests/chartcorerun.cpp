/*
 * Drives a chart through the messages a host program would send and through synthetic mouse
 * events. The constructor looks up the two interfaces; CreateChart then gives the window that the
 * other calls take, and AddInstrument gives the line on which PlaceTrendLine draws. An answer of 0
 * means success throughout, and refusals come back as null or false.
 */
#include "modules/chart/tests/chartcorerun.h"

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dataitemrecords.h"
#include "api/windowcomponentmessages.h"
#include "api/xmlmessages.h"
#include "api/xmlrecords.h"
#include "common/text/fixedcopy.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/geometry/screen.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/painting/layerpaintstate.h"
#include "modules/chart/timeframe/nativetimeframebar.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "testsupport/fixtures/priceowner/priceownermessages.h"
#include "testsupport/inprocesscore.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QtTest>

#include <cstring>
#include <memory>
#include <utility>

namespace {

// Packs a pointer into a message parameter. The type is lost on the way, so the record passed must
// be the one that the message expects.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

int Send(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return ZqTest::InProcessCore::Send(object, message, p1, p2);
}

} // namespace

ChartCoreRun::ChartCoreRun(ZqTest::InProcessCore& core)
    : m_core(core)
    , m_chart(core.Interface("Windowcomponent", "QUORVEL", "Graphics Vantor"))
    , m_price(core.Interface("CANDLE", "QUORVEL", ""))
{
}

CRGraphWidget* ChartCoreRun::CreateChart(QWidget* host) const
{
    zqwcCreateComponent create { host, nullptr, nullptr, 0 };
    if (!m_chart || Send(m_chart, ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0) != 0)
        return nullptr;
    auto* chart = static_cast<CRGraphWidget*>(create.component);
    chart->resize(host->size());
    Send(m_chart, ZQ_WINDOW_COMPONENT_TAKE_FOCUS, P(chart), 0);
    return chart;
}

bool ChartCoreRun::DeleteChart(CRGraphWidget* chart) const
{
    return Send(m_chart, ZQ_WINDOW_COMPONENT_DELETE, P(chart), 0) == 0;
}

CRPrimitive* ChartCoreRun::AddInstrument(CRGraphWidget* chart, int bars) const
{
    // The bars are pushed before the source is attached, so the fixture already holds them when
    // the chart takes it on.
    if (!m_price || Send(m_price, FIXTURE_PUSH_HISTORY, 0, bars) != 0)
        return nullptr;
    auto source = std::make_unique<zqwcDataSourceItem>();
    std::memset(source.get(), 0, sizeof(zqwcDataSourceItem));
    source->dataSource = m_price;
    const char16_t name[] = u"EURUSD";
    // The size is in bytes and includes the terminator: seven code units, 14 bytes.
    std::memcpy(source->instrument.name, name, sizeof name);
    Common::CopyFixed(source->instrument.type, "Bid");
    source->instrument.period = { 'I', 60, 0 };
    zqwcDataSourceList list { 1, source.get() };
    if (Send(m_chart, ZQ_WINDOW_COMPONENT_ADD_MDPA, P(chart), reinterpret_cast<ZQ_LPARAM>(&list)) != 0)
        return nullptr;
    // The reply carries no line, so it is looked up in the chart's first group. A group with no
    // line or with several gives null, as it would be unclear which one was meant.
    const CRIndicator* group = chart->GetIndicatorCount() >= 1 ? chart->GetIndicator(0) : nullptr;
    return group && group->GetCount() == 1 ? (*group)[0] : nullptr;
}

bool ChartCoreRun::Desk(CRGraphWidget* chart, const QString& path, bool save) const
{
    coreSzCreate record;
    // The zeroes end the path, which is copied without its terminator, and make a serializer that
    // the core did not fill in show up as null.
    std::memset(&record, 0, sizeof record);
    std::memcpy(record.path, path.utf16(), size_t(path.size()) * sizeof(char16_t));
    if (Send(m_core.get(), CORE_SZ_START, P(&record), 0) != 0 || !record.serializer)
        return false;
    bool done = true;
    {
        // The inner scope destroys the root before CORE_SZ_STOP ends the serializer it uses.
        CXMLWorkData root(m_core.get(), record.serializer, "Desktop", &ZqTest::InProcessCore::Send);
        for (const auto& [name, message] :
            { std::make_pair("Chart", save ? CORE_SAVE_REQUEST : CORE_LOAD_REQUEST),
                std::make_pair("ChartDesk", save ? CORE_SAVE_DESKTOP : CORE_LOAD_DESKTOP) }) {
            // Saving makes a new node, while loading needs an existing one; if it is missing, the
            // loop ends and the result is false. The node is owned here and released after each
            // round.
            std::unique_ptr<CXMLWorkData> node(save ? root.createNode(name, 0) : root.getFirstNode(name));
            if (!node) {
                done = false;
                break;
            }
            coreSzNode reference {};
            node->fillNodeData(reference);
            // Once the chart refuses "Chart", the short circuit keeps the "ChartDesk" message from
            // being sent.
            done = done && Send(m_chart, message, P(chart), reinterpret_cast<ZQ_LPARAM>(&reference)) == 0;
        }
        if (save)
            root.writeParameters();
    }
    // The stop stands to the left of the && so that it is sent even when an earlier step failed.
    return Send(m_core.get(), CORE_SZ_STOP, P(record.serializer), 0) == 0 && done;
}

QPoint ChartCoreRun::At(CRGraphWidget* chart, int bar, double value, const CRGraphLayer* layer)
{
    if (!layer)
        layer = chart->GetArea(0)->GetLayers().front();
    const LayerPaintState& s = layer->PaintState();
    // The view comes from the layer's current paint state, so a point worked out before a scroll
    // or zoom no longer matches its bar afterwards.
    const Screen::BarView view { s.barWidth, s.firstVisible, s.barsOnScreen };
    return QPoint(int(Screen::Detail::BarX(layer, view, bar)), layer->CalcY(value));
}

void ChartCoreRun::Mouse(CRGraphWidget* chart, QEvent::Type type, const QPoint& p, Qt::MouseButtons buttons)
{
    // Qt separates the button that caused an event from those held after it. A move has no causing
    // button; a release names the left button here while the caller passes none as held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, p, chart->mapToGlobal(p), button, buttons, {});
    // sendEvent delivers at once, so the chart has handled the event when this returns and the
    // event can live on the stack.
    QCoreApplication::sendEvent(chart, &event);
}

std::vector<CRLineStudy*> ChartCoreRun::Studies(const CRPrimitive* line)
{
    std::vector<CRLineStudy*> studies;
    for (QObject* child : line->children()) {
        // qobject_cast compares meta-object addresses, which differ between the library's copy of
        // the class and the test's; the name is the same in both. Only direct children of the line
        // are looked at.
        if (qstrcmp(child->metaObject()->className(), "CRLineStudy") == 0)
            studies.push_back(static_cast<CRLineStudy*>(child));
    }
    return studies;
}

CRLineStudy* ChartCoreRun::PlaceTrendLine(CRGraphWidget* chart, CRPrimitive* line, QPoint from, QPoint to)
{
    const size_t before = Studies(line).size();
    chart->GetToolbarModel()->SetCreateArbitraryLineAvailable(true);
    chart->GetToolbarModel()->SetCreateArbitraryLine(true);
    // Two separate clicks with a move between them and no button held, not a drag: the first sets
    // the start, the second the end.
    Mouse(chart, QEvent::MouseButtonPress, from, Qt::LeftButton);
    Mouse(chart, QEvent::MouseButtonRelease, from, Qt::NoButton);
    Mouse(chart, QEvent::MouseMove, to, Qt::NoButton);
    Mouse(chart, QEvent::MouseButtonPress, to, Qt::LeftButton);
    Mouse(chart, QEvent::MouseButtonRelease, to, Qt::NoButton);
    const std::vector<CRLineStudy*> studies = Studies(line);
    // Qt appends new children, so the newest study is last. Exactly one more is required: from two
    // studies to three gives the third, while no change gives null.
    return studies.size() == before + 1 ? studies.back() : nullptr;
}

bool ChartCoreRun::ChooseTimeframe(CRGraphWidget* chart, int type)
{
    for (QAbstractButton* button : chart->GetTimeframeBar()->GetButtonGroup()->buttons()) {
        if (button->property("Type").toInt() == type) {
            // Goes through the button's own click handling, as a user's click would. The true that
            // follows says that a matching button was found, not that the chart changed its time
            // frame.
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    }
    return false;
}
