/*
 * Joins the button bar and the chart stack, and keeps button and page positions matched by
 * inserting into both at the same index. A switch made through the bar's SetCurrentIndex arrives
 * at SetCurrentIndex here, which turns the page, emits currentChanged and tells the automatic
 * level switch. The method here does not move the bar's model, so code that wants both to move has
 * to start at the bar. m_count follows AppendInstrument and RemoveInstrument;
 * InsertInstrumentWidget and RemoveInstrumentWidget leave it alone.
 */
#include "modules/shell/charts/qtgraphframewidget.h"

#include "framework/levels/levelsmanager.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/shell/charts/graphframewidgetbodypart.h"
#include "modules/shell/charts/graphframewidgetheadpart.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/hosts/graphmodulewidget.h"
#include "modules/shell/models/instrumentslist.h"
#include "services/instruments/storage/commoninstrument.h"
#include "services/instruments/storage/instrumentsstorage.h"

#include <QVBoxLayout>

namespace Gui {

// Members are built in the order the header declares them, bar before stack, so m_body is not yet
// set while the bar's constructor runs.
QtGraphFrameWidget::QtGraphFrameWidget(void* chartHandle, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_chartHandle(chartHandle)
    , m_head(new GraphFrameWidgetHeadPart(this))
    , m_body(new GraphFrameWidgetBodyPart(chartHandle, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_head, 0);
    layout->addWidget(m_body, 0);
    CModule* module = GetModule();
    if (auto levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr)
        connect(levels.get(), &levels::LevelsManager::LevelChanged, this,
            &QtGraphFrameWidget::GlobalLevelChanged);
}

void QtGraphFrameWidget::AppendInstrument(int index, const Common::CommonInstrument* instrument)
{
    if (!instrument)
        return;
    // A negative index would become a huge unsigned value, so it is taken as 0: -1 puts the
    // instrument first.
    InsertInstrumentWidget(index < 0 ? 0 : (unsigned long)index, instrument);
    // Only the first instrument is announced, when the count goes from 0 to 1. A later insert,
    // even at position 0, leaves the same chart in front.
    if (m_count++ == 0) {
        m_body->setCurrentIndex(0);
        emit currentChanged(0);
    }
}

void QtGraphFrameWidget::InsertInstrumentWidget(
    unsigned long index, const Common::CommonInstrument* instrument)
{
    m_head->InsertInstrument(int(index), instrument);
    m_body->InsertInstrumentWidget(index, instrument);
}

void QtGraphFrameWidget::RemoveInstrument(const Common::CommonInstrument* instrument)
{
    // Checked here so that a null or unknown instrument does not lower m_count.
    if (!m_body->FindWidget(instrument))
        return;
    RemoveInstrumentWidget(instrument);
    --m_count;
}

void QtGraphFrameWidget::RemoveInstrumentWidget(const Common::CommonInstrument* instrument)
{
    GraphModuleWidget* page = m_body->FindWidget(instrument);
    if (!page)
        return;
    const int index = m_body->indexOf(page);
    // The front page is left before it is deleted, and through the bar, so that button and chart
    // move together. With page 2 in front and being removed, page 1 comes forward and
    // currentChanged(1) goes out while page 2 still exists.
    if (index == m_body->currentIndex())
        m_head->SetCurrentIndex(qMax(0, index - 1));
    m_head->RemoveInstrument(instrument);
    // This deletes the page, so the pointer found above must not be used afterwards. If page 2 is
    // in front and page 0 goes, the stack's index drops to 1 and the model is set to 1. An emptied
    // stack reports -1, which qMax turns into 0.
    m_body->RemoveInstrumentWidget(instrument);
    // A page removed before the current one moves it up: the pressed button follows.
    m_head->GetModel()->setCurrentIndex(qMax(0, m_body->currentIndex()));
}

void QtGraphFrameWidget::SetCurrentIndex(int index)
{
    m_body->setCurrentIndex(index);
    // Emitted even when the index is the one already in front; Load compares first to avoid that.
    emit currentChanged(index);
    if (ShellContext* module = ShellContext::Instance())
        module->GetAutoLevelSwitchManager().SetInstrumentIndex(index);
}

// A chart brought to the front from outside the instrument bar is announced as a button's is:
// the news panel beside the frame follows it.
void QtGraphFrameWidget::Activate(const QString& identifier)
{
    // An identifier without a page leaves the index equal to this value, and nothing is announced.
    const int before = m_body->currentIndex();
    m_head->Activate(identifier);
    m_body->Activate(identifier);
    if (m_body->currentIndex() != before)
        emit currentChanged(m_body->currentIndex());
}

void QtGraphFrameWidget::SetFocusOnWidget(const coreNameInstrument& key) const
{
    m_body->SetFocusOnWidget(key);
}

bool QtGraphFrameWidget::GetCurrentInstrument(coreNameInstrument& out) const
{
    return m_body->GetCurrentInstrument(out);
}

void QtGraphFrameWidget::SetPriceChangeDirection(
    const QString& identifier, Model::InstrumentsListItem::MainModulePriceDirection direction)
{
    m_head->SetPriceChangeDirection(identifier, direction);
}

namespace {
std::shared_ptr<Common::InstrumentsStorage> Storage()
{
    ShellContext* module = ShellContext::Instance();
    return module ? module->GetProvider<Common::InstrumentsStorage>() : nullptr;
}
} // namespace

void QtGraphFrameWidget::Save(CXMLWorkData& parent)
{
    m_body->Save(parent);
    // The chart in front comes back in front.
    coreNameInstrument key;
    const auto storage = Storage();
    // The key is read only after GetCurrentInstrument has filled it. With no storage or no chart
    // in front the instrument is null, and an empty string is written, which Load takes as no
    // choice.
    const auto instrument
        = storage && m_body->GetCurrentInstrument(key) ? storage->GetInstrument(key) : nullptr;
    parent.writeString(CurrentInstrumentAttribute, instrument ? instrument->GetIdentifier() : QString());
    parent.writeParameters();
}

void QtGraphFrameWidget::Load(CXMLWorkData& parent)
{
    m_body->Load(parent);
    const QString current = parent.readString(CurrentInstrumentAttribute, QString());
    const auto storage = current.isEmpty() ? nullptr : Storage();
    const auto instrument = storage ? storage->GetInstrumentByIdentifier(current) : nullptr;
    // An empty attribute, a missing storage, an unknown instrument and one without a page all end
    // in a null page here, for which indexOf gives -1.
    const int index = m_body->indexOf(m_body->FindWidget(instrument.get()));
    // An instrument no longer shown leaves the front page as it is.
    if (index >= 0 && index != m_body->currentIndex())
        m_head->SetCurrentIndex(index);
}

} // namespace Gui
