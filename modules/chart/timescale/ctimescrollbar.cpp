/*
 * Turns slider moves into chart updates and lays out the bottom row of a chart window. A changed
 * value reaches the window through UpdateData, a picked time frame through SwitchTimeframe, and an
 * autoscroll click through ChangeAutoScrollStatus; finished user scrolls and autoscroll clicks
 * also leave undo milestones. Create has to follow construction, since it makes the autoscroll
 * button and connects valueChanged. A Settling object folds a run of range and value changes into
 * one repaint and one notification, while paintEvent records the look that ShowLook later compares
 * with to keep repaints small.
 */
#include "modules/chart/timescale/ctimescrollbar.h"

#include "api/instrumentrecords.h"
#include "framework/levels/levelsmanager.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/highlight/highlightmanager.h"
#include "modules/chart/timeframe/nativetimeframebar.h"
#include "modules/chart/timescale/autoscrollbuttonview.h"
#include "modules/chart/timescale/autoscrollmodel.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <memory>

namespace {
constexpr int kZoomObjectType = 5;
} // namespace

CTimeScrollBar::CTimeScrollBar(CRGraphWidget* widget)
    : QScrollBar(Qt::Horizontal, widget)
    , m_widget(widget)
    , m_token(widget->Context()->NextId())
{
    // Index -1 lies outside the axis, so the stored time starts at -1. This agrees with value 0,
    // whose preceding slot is also -1.
    if (CRTimeScale* scale = widget->GetTimeScale())
        m_lastVisibleTime = scale->GetPosTime(-1);
    setValue(0);
    setContextMenuPolicy(Qt::NoContextMenu);
}

CTimeScrollBar::~CTimeScrollBar()
{
    // Both pointers are owned here. They may still be null, when Create never ran or the pointer
    // is not over the bar, and delete accepts that.
    delete m_autoscrollButton;
    delete m_savedCursor;
}

ChartContext* CTimeScrollBar::Context() const
{
    return m_widget->Context();
}

void CTimeScrollBar::Create()
{
    QPalette red = palette();
    red.setColor(backgroundRole(), Qt::red);
    setPalette(red);
    setTracking(true);
    setSingleStep(1);

    m_autoscrollButton = new AutoscrollButtonView(Context(), m_widget);
    AutoscrollModel* model = m_autoscrollButton->GetModel();
    // Creation only takes over the time scale's switch: it moves nothing and marks no milestone.
    if (CRTimeScale* scale = m_widget->GetTimeScale())
        model->SetAutoscroll(scale->IsAutoScroll());
    // Connected only after the model has taken the switch, so that first SetAutoscroll cannot run
    // OnBnRightClicked.
    connect(model, &AutoscrollModel::SignalAutoscrollChanged, this, &CTimeScrollBar::OnBnRightClicked);
    m_autoscrollButton->SetButtonText(Context()->tr("gr0001"));
    m_autoscrollButton->show();

    OnResize();
    show();
    // Connected last, so nothing done during creation reaches UpdateData through this signal.
    connect(this, &QScrollBar::valueChanged, this, &CTimeScrollBar::OnValueChanged);
}

int CTimeScrollBar::GetFirstVisibleSlot() const
{
    // With 100 bars on screen, value 250 gives slot 150 and value 60 gives 0 instead of -40.
    return std::max(0, value() - m_nScreenDataPoints);
}

// Changes the cached pair only; the slider stays where it is until setValue. Value 250 caches the
// time of slot 249, the last visible one.
void CTimeScrollBar::SetScrollBarValue(int value)
{
    m_valueCache = value;
    if (CRTimeScale* scale = m_widget->GetTimeScale())
        m_lastVisibleTime = scale->GetPosTime(value - 1);
}

void CTimeScrollBar::SetTimeFrameBar(NativeTimeframeBar* bar)
{
    // The old bar is still used here, so it must be alive when it is replaced. Dropping both
    // connections also keeps a bar that is set twice from switching the chart twice.
    if (m_timeFrameBar) {
        disconnect(m_timeFrameBar, nullptr, this, nullptr);
        disconnect(m_timeFrameBar->GetModel(), nullptr, this, nullptr);
    }
    m_timeFrameBar = bar;
    if (bar) {
        TimeframeModel* model = bar->GetModel();
        // Takes over the model's type without a switch. With a null bar the last known type stays
        // in force.
        m_currentTimeFrame = int(model->GetTimeframe());
        connect(bar, &NativeTimeframeBar::Resized, this, &CTimeScrollBar::OnResize);
        connect(model, &TimeframeModel::TimeframeChanged, this,
            [this](TimeframeModel::TimeframeTypes type) { SlotTimeframeChanged(int(type)); });
    }
    OnResize();
}

void CTimeScrollBar::ShowTimeFrameBar(bool show)
{
    if (m_timeFrameBar)
        m_timeFrameBar->setVisible(show);
    OnResize();
}

void CTimeScrollBar::UpdateLevel(const levels::LevelsManager* manager, QWidget*)
{
    // Without a manager the level counts as 0; without a time-frame bar the highlight manager
    // still hears of the level, with a null model.
    const int level = manager ? manager->CurrentLevel() : 0;
    TimeframeModel* model = m_timeFrameBar ? m_timeFrameBar->GetModel() : nullptr;
    if (GraphGui::HighlightManager* highlight = Context() ? Context()->GetHighlightManager() : nullptr)
        highlight->ChangeLevel(level, model);
    if (model)
        model->OnChangeLevel(level);
}

void CTimeScrollBar::SetRBtnState(bool on)
{
    if (m_autoscrollButton)
        m_autoscrollButton->GetModel()->SetAutoscroll(on);
}

// Enables or disables the button and leaves its on or off state alone; SetRBtnState sets that
// state.
void CTimeScrollBar::SetAutoScroll(bool on)
{
    if (m_autoscrollButton)
        m_autoscrollButton->setEnabled(on);
}

// Minutes and hours overlap: 'I' with 60 and 'H' with 1 both give 4, 'I' with 180 and 'H' with 3
// both give 5. A length without a button, such as 'I' with 30, gives -1.
int CTimeScrollBar::TimeframeTypeOf(const namePeriod& period)
{
    switch (period.kind) {
    case 'I':
        switch (period.lenPeriod) {
        case 0:
            return 0;
        case 1:
            return 1;
        case 5:
            return 2;
        case 10:
            return 3;
        case 60:
            return 4;
        case 180:
            return 5;
        default:
            return -1;
        }
    case 'H':
        return period.lenPeriod == 1 ? 4 : period.lenPeriod == 3 ? 5 : -1;
    case 'D':
        return period.lenPeriod == 1 ? 6 : -1;
    case 'M':
        return period.lenPeriod == 1 ? 7 : -1;
    case 'Y':
        return period.lenPeriod == 1 ? 8 : -1;
    default:
        return -1;
    }
}

// The chart has switched already: the button follows without switching again.
void CTimeScrollBar::CheckButton(int type)
{
    // Without a bar there is no model to mark, so the type takes the path of a user's choice,
    // game-mode check included.
    if (!m_timeFrameBar) {
        SlotTimeframeChanged(type);
        return;
    }
    // Must be stored before the model is set: the model's change signal leads to
    // SlotTimeframeChanged, which returns at once only because the type already matches.
    m_currentTimeFrame = type;
    m_timeFrameBar->GetModel()->SetTimeframe(TimeframeModel::TimeframeTypes(type));
}

void CTimeScrollBar::CheckButton(const namePeriod& period)
{
    const int type = TimeframeTypeOf(period);
    // A period that no button stands for leaves the current mark as it was.
    if (type >= 0)
        CheckButton(type);
}

void CTimeScrollBar::SlotTimeframeChanged(int type)
{
    if (type == m_currentTimeFrame)
        return;
    // In game mode the switch is refused: the model goes back to the type still shown and the
    // refused one is marked as an error. m_currentTimeFrame is untouched, so the signal from
    // setting the model back ends at the comparison above.
    if (m_widget->IsInGameMode()) {
        if (m_timeFrameBar) {
            TimeframeModel* model = m_timeFrameBar->GetModel();
            model->SetTimeframe(TimeframeModel::TimeframeTypes(m_currentTimeFrame));
            model->SetErrorHoverItem(TimeframeModel::TimeframeTypes(type), true);
        }
        m_widget->OnGameModeError();
        return;
    }
    // Stored before the switch, so a call back into this slot with the same type returns early
    // instead of switching again.
    m_currentTimeFrame = type;
    m_widget->SwitchTimeframe(type);
    m_widget->UpdateToolButtonState();
}

QString CTimeScrollBar::GetCheckedButtonString() const
{
    // The period of the bars shown. The buttons of levels 1 to 3 name the span they show ("hour" is
    // an hour of ticks), which is no name for the bars themselves.
    static const char* const periods[]
        = { "tick", "1 min", "5 min", "10 min", "1 hour", "3 hours", "day", "month", "year" };
    // The type indexes the table directly, so 4 gives "1 hour". A new type needs both a table
    // entry in the same order and a wider bound here.
    const int type = m_currentTimeFrame;
    if (type < 0 || type > 8)
        return QString();
    // A missing levels manager counts as level 0, which yields an empty string, as does a level
    // above 5.
    auto levels = Context()->GetProvider<levels::LevelsManager>();
    const int level = levels ? levels->CurrentLevel() : 0;
    if (level >= 1 && level <= 5)
        return QString::fromLatin1(periods[type]);
    return QString();
}

void CTimeScrollBar::ToXml(CXMLWorkData* node, int zoomType) const
{
    if (!node)
        return;
    // The returned child node is owned here and freed on return, after its parameters are written.
    std::unique_ptr<CXMLWorkData> child(node->createNode("Node", 0));
    if (!child)
        return;
    child->writeInteger("ObjectType", kZoomObjectType);
    child->writeInteger("ObjHandle", m_token);
    child->writeInteger("m_nScreenDataPoints", m_nScreenDataPoints);
    child->writeInteger("nZoomType", zoomType);
    child->writeParameters();
}

void CTimeScrollBar::FromXml(CXMLWorkData* node)
{
    if (!node)
        return;
    node->readParameters();
    // Replay repeats one zoom step in the stored direction, 1 in and 0 out; the stored bar count
    // is not applied here. A missing nZoomType reads as -1 and does nothing.
    switch (node->readInteger("nZoomType", -1)) {
    case 1:
        m_widget->ZoomIn(false);
        break;
    case 0:
        m_widget->ZoomOut(false);
        break;
    default:
        break;
    }
}

void CTimeScrollBar::OnResize()
{
    // Renews the same pair that SetScrollBarValue stores, here from the slider's actual value.
    m_valueCache = value();
    if (CRTimeScale* scale = m_widget->GetTimeScale())
        m_lastVisibleTime = scale->GetPosTime(m_valueCache - 1);
    const int rowTop = m_widget->height() - height();
    int frameWidth = 0;
    if (m_timeFrameBar) {
        m_timeFrameBar->move(0, rowTop);
        auto levels = Context()->GetProvider<levels::LevelsManager>();
        // Not isVisible(): a window still hidden lays out its row before its children show.
        if (!m_timeFrameBar->isHidden() && levels && levels->CurrentLevel() > 1)
            frameWidth = m_timeFrameBar->width();
    }
    int buttonWidth = 0;
    int rowHeight = height();
    if (m_autoscrollButton) {
        buttonWidth = m_autoscrollButton->width();
        rowHeight = m_autoscrollButton->height();
        m_autoscrollButton->move(m_widget->width() - buttonWidth, rowTop);
    }
    // The scroll bar takes what its neighbours leave: in a window 800 wide, a 200 pixel time-frame
    // bar and a 20 pixel button leave 580 pixels starting at x = 200.
    setGeometry(frameWidth, rowTop, m_widget->width() - buttonWidth - frameWidth, rowHeight);
}

// Each field of Look must be compared here. One left out would let ShowLook take a changed bar for
// an unchanged one and skip the repaint.
bool CTimeScrollBar::Look::operator==(const Look& other) const
{
    return rect == other.rect && handle == other.handle && state == other.state && controls == other.controls
        && activeControls == other.activeControls && atMinimum == other.atMinimum
        && atMaximum == other.atMaximum && palette == other.palette;
}

// Reduces the bar's value to what can be seen: the handle's pixel rectangle and whether either end
// is reached. Two values that round to the same pixels away from the ends therefore compare equal.
CTimeScrollBar::Look CTimeScrollBar::CurrentLook() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    Look look;
    look.rect = option.rect;
    look.handle = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    look.state = int(option.state);
    look.controls = int(option.subControls);
    look.activeControls = int(option.activeSubControls);
    look.atMinimum = option.sliderValue == option.minimum;
    look.atMaximum = option.sliderValue == option.maximum;
    look.palette = option.palette.cacheKey();
    return look;
}

bool CTimeScrollBar::ShowLook()
{
    // Before the first paint there is no look to compare with, and a hidden bar is left to Qt as
    // well.
    if (!m_painted || !isVisible())
        return false;
    const Look now = CurrentLook();
    if (now == m_paintedLook)
        return true;
    // The handle moved or changed its length and an end's arrow may have changed its state (a
    // new bar): the bar repaints where the handle was and is and those arrows, clipped there,
    // with a whole paint's pixels.
    Look moved = now;
    // Copies the parts that a partial repaint can handle, so that a remaining difference, such as
    // size, state or palette, asks for a whole repaint.
    moved.handle = m_paintedLook.handle;
    moved.atMinimum = m_paintedLook.atMinimum;
    moved.atMaximum = m_paintedLook.atMaximum;
    if (!(moved == m_paintedLook))
        return false;
    // A style may draw the handle's outline just outside its rectangle.
    constexpr int kOutline = 2;
    // The old place comes from the last paint, not from the last change, so several moves before
    // one paint still cover the handle that is on screen.
    QRegion changed = m_paintedLook.handle.united(now.handle).adjusted(-kOutline, 0, kOutline, 0);
    QStyleOptionSlider option;
    initStyleOption(&option);
    if (now.atMinimum != m_paintedLook.atMinimum)
        changed += style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSubLine, this);
    if (now.atMaximum != m_paintedLook.atMaximum)
        changed += style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, this);
    update(changed);
    return true;
}

void CTimeScrollBar::sliderChange(SliderChange change)
{
    // Only notes that something changed; the last Settling to go decides what to repaint.
    if (m_settling > 0) {
        m_settlingChanged = true;
        return;
    }
    if (!ShowLook())
        QScrollBar::sliderChange(change);
}

CTimeScrollBar::Settling::Settling(CTimeScrollBar* bar)
    : m_bar(bar)
{
    if (!m_bar)
        return;
    // Objects may nest: only the outermost one records the starting value, and inner ones just
    // raise the count.
    if (m_bar->m_settling++ == 0) {
        m_bar->m_settlingFrom = m_bar->value();
        m_bar->m_settlingChanged = false;
    }
}

CTimeScrollBar::Settling::~Settling()
{
    // The QPointer turns null if the bar is destroyed first, and then nothing is touched.
    // Otherwise the count drops here, before OnValueChanged below, which ignores calls while it is
    // above 0.
    if (!m_bar || --m_bar->m_settling > 0)
        return;
    if (m_bar->m_settlingChanged && !m_bar->ShowLook())
        m_bar->QScrollBar::sliderChange(SliderValueChange);
    // Compares the end with the start, so a value that went from 100 to 140 and back to 100 does
    // not update the window.
    if (m_bar->value() != m_bar->m_settlingFrom)
        m_bar->OnValueChanged(m_bar->value());
}

void CTimeScrollBar::paintEvent(QPaintEvent* event)
{
    // Taken before either drawing path, so the next ShowLook compares with what this paint shows.
    m_paintedLook = CurrentLook();
    m_painted = true;
    // Neither pressed nor under the pointer, the bar is drawn as QScrollBar draws it at rest,
    // through a painter clipped to the event's region: Qt's raster engine then draws the
    // groove's and the handle's long lines here rather than handing them to its thread pool,
    // the same pixels in a fraction of the time. Otherwise QScrollBar draws its active parts.
    if (m_mouseDown || isSliderDown() || underMouse()) {
        QScrollBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setClipRegion(event->region());
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
}

void CTimeScrollBar::OnValueChanged(int)
{
    // A settling bar tells the window once, of the value it ends at.
    if (m_settling == 0)
        m_widget->UpdateData();
}

void CTimeScrollBar::OnBnRightClicked()
{
    if (!m_autoscrollButton)
        return;
    AutoscrollModel* model = m_autoscrollButton->GetModel();
    // Read once before the time scale acts and written back afterwards, so the button ends in the
    // state that was chosen.
    const bool on = model->GetAutoscroll();
    if (CRTimeScale* scale = m_widget->GetTimeScale())
        scale->ChangeAutoScrollStatus(on);
    model->SetAutoscroll(on);
    m_widget->UndoMilestone(Context()->tr("G0085"));
}

void CTimeScrollBar::enterEvent(QEnterEvent* event)
{
    delete m_savedCursor;
    // A copy is kept because the window's own cursor is replaced while the pointer is over the
    // bar; leaveEvent puts it back.
    m_savedCursor = new QCursor(m_widget->cursor());
    m_widget->setCursor(Qt::ArrowCursor);
    QScrollBar::enterEvent(event);
}

void CTimeScrollBar::leaveEvent(QEvent* event)
{
    if (m_savedCursor) {
        m_widget->setCursor(*m_savedCursor);
        delete m_savedCursor;
        m_savedCursor = nullptr;
    }
    QScrollBar::leaveEvent(event);
}

void CTimeScrollBar::mousePressEvent(QMouseEvent* event)
{
    m_mouseDown = true;
    // Taken before QScrollBar handles the press, which may already move the value by a page. A
    // start already recorded is kept, since -1 alone means that no scroll is under way.
    if (m_scrolledFrom < 0)
        m_scrolledFrom = value();
    QScrollBar::mousePressEvent(event);
}

void CTimeScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    QScrollBar::mouseReleaseEvent(event);
    // On a release, buttons() holds only the buttons still down, so the flag stays set while
    // another one is held.
    m_mouseDown = event->buttons() != Qt::NoButton;
    EndUserScroll();
}

void CTimeScrollBar::keyPressEvent(QKeyEvent* event)
{
    if (m_scrolledFrom < 0)
        m_scrolledFrom = value();
    QScrollBar::keyPressEvent(event);
}

void CTimeScrollBar::keyReleaseEvent(QKeyEvent* event)
{
    QScrollBar::keyReleaseEvent(event);
    // A held key sends auto-repeat releases too. Skipping them makes a scroll from 200 to 230 with
    // one held key a single milestone.
    if (!event->isAutoRepeat())
        EndUserScroll();
}

void CTimeScrollBar::EndUserScroll()
{
    // Compared before the start is reset; a press that ends at the value it began with leaves no
    // milestone.
    const bool moved = m_scrolledFrom >= 0 && m_scrolledFrom != value();
    m_scrolledFrom = -1;
    if (moved)
        m_widget->UndoMilestone(Context()->tr("Scroll"));
}
