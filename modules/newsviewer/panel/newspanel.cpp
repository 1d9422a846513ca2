/*
 * Shows the titles of one instrument's news series in a QML view and passes clicks on. Titles flow
 * from the indicator through UpdateAllNews or UpdateLastNews into the list model, which the QML
 * knows as viewModel. Clicks return as signals of that model: one is emitted to the core, the
 * other asks the indicator for the news body. The position, the list and the candle times belong
 * to one reading of the series, so Forget resets them together.
 */
#include "modules/newsviewer/panel/newspanel.h"

#include "gui/models/fontmodel.h"
#include "gui/models/qmlcursor.h"
#include "gui/quick/qmltypes.h"
#include "modules/newsviewer/context/newsviewercontext.h"
#include "modules/newsviewer/indicators/newsfinanceindicator.h"
#include "modules/newsviewer/indicators/newsindicator.h"
#include "modules/newsviewer/panel/qmlnewstitleviewer.h"
#include "services/instruments/storage/commoninstrument.h"

#include <QLayout>
#include <QPalette>
#include <QQmlContext>

#include <algorithm>

namespace Components {

namespace {

const QColor& EvenColor()
{
    static const QColor colour(QStringLiteral("#EFF4FF"));
    return colour;
}

const QColor& OddColor()
{
    // Read from the palette once, at the first call; a later palette change does not alter it.
    static const QColor colour = QPalette().color(QPalette::Current, QPalette::Base);
    return colour;
}

} // namespace

NewsPanel::NewsPanel(QWidget* parent)
    : QQuickWidget(parent)
    , m_context(rootContext())
    , m_list(new Model::List(this))
    , m_cursor(new QmlCursor(this))
{
    if (parent && parent->layout())
        parent->layout()->addWidget(this);
    RegisterTypes();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    m_context->setContextProperty(QStringLiteral("viewer"), this);
    m_context->setContextProperty(QStringLiteral("viewModel"), m_list);
    OnLevelChanged();
    m_context->setContextProperty(QStringLiteral("QmlCursor"), m_cursor);
    NewsViewerContext* module = NewsViewerContext::Instance();
    m_context->setContextProperty(
        QStringLiteral("fontModel"), module ? module->GetProvider<Model::FontModel>().get() : nullptr);
    m_context->setContextProperty(QStringLiteral("newsTranslateHeader"), QString());
    // Loaded after the types are registered and the context properties set, so the QML finds these
    // names when its bindings are first evaluated.
    setSource(QUrl(QStringLiteral("qrc:/NewsPanel.qml")));
    connect(m_list, &Model::List::ShowNewsBodyClicked, this, &NewsPanel::OnShowNewsBodyClicked);
    connect(m_list, &Model::List::ItemNewsClicked, this, &NewsPanel::OnItemNewsClicked);
}

NewsPanel::~NewsPanel()
{
    // Taking leave here makes the indicator remove this viewer while the panel and its list are
    // still whole.
    SetNewsFinanceIndicator({});
    if (QWidget* host = parentWidget()) {
        if (host->layout())
            host->layout()->removeWidget(this);
    }
    // The QML goes before the models it reads.
    setSource(QUrl());
}

void NewsPanel::RegisterTypes()
{
    Gui::QmlTypes::RegisterComponents();
    Gui::QmlTypes::RegisterDesktopComponents();
    Gui::QmlTypes::Register<QmlNewsTitleViewer>("ZqComponent", 1, 0, "QmlNewsTitleViewer");
}

void NewsPanel::SetNewsFinanceIndicator(const std::weak_ptr<NewsFinanceIndicator>& indicator)
{
    std::shared_ptr<NewsFinanceIndicator> candidate = indicator.lock();
    // Setting the same indicator again changes nothing, so the titles on show stay.
    if (candidate == m_indicator)
        return;
    // The member is emptied before RemoveViewer, so a call that comes back meanwhile sees a panel
    // without an indicator. Old titles are cleared before AddViewer, so anything the new indicator
    // fills in lands in an empty list.
    std::shared_ptr<NewsFinanceIndicator> previous = std::move(m_indicator);
    m_indicator.reset();
    if (previous)
        previous->RemoveViewer(this);
    previous.reset();
    Forget();
    m_indicator = std::move(candidate);
    if (m_indicator)
        m_indicator->AddViewer(this);
}

void NewsPanel::Forget()
{
    m_position = NewsPosition();
    m_list->Clear();
    m_candleTimes.clear();
}

void NewsPanel::UpdateTitleViewer()
{
    NewsViewerContext* module = NewsViewerContext::Instance();
    if (!module)
        return;
    auto instrument = module->GetInstrumentByIdentifier(m_instrumentName);
    // An unknown instrument gives an empty alias, so the built-in text "News for %1" ends after
    // "for ".
    const QString alias = instrument ? instrument->GetAlias() : QString();
    m_context->setContextProperty(QStringLiteral("newsTranslateHeader"),
        module->Translated("nf0001").replace(QLatin1String("%1"), alias));
}

void NewsPanel::OnLevelChanged()
{
    NewsViewerContext* module = NewsViewerContext::Instance();
    if (!m_context || !module)
        return;
    // Level 3 still gets nf0002, level 4 gets nf0003.
    m_context->setContextProperty(QStringLiteral("newsSpecialMessage"),
        module->Translated(module->CurrentLevel() > 3 ? "nf0003" : "nf0002"));
}

void NewsPanel::UpdateAllNews(const NewsIndicator* news)
{
    if (!news)
        return;
    // Resetting the position first makes UpdateLastNews start afresh instead of continuing; the
    // chosen title is selected last, when its row can exist again.
    Forget();
    UpdateLastNews(news);
    m_list->UpdateSelected();
}

void NewsPanel::UpdateLastNews(const NewsIndicator* news)
{
    if (!news)
        return;
    m_list->SetBigTimeframe(news->IsBigTimeframe());
    for (const NewsTitleGroup& group : news->GetNewsTitles(m_position))
        AddNewsTitles(group.first, group.second);
}

void NewsPanel::AddNewsTitles(const std::vector<TNewsTitleData>& titles, long time)
{
    const QColor colour = GetCandleColor(time);
    for (const TNewsTitleData& title : titles)
        m_list->AppendItem(title, time, colour);
}

void NewsPanel::ClearNewsTitles()
{
    Forget();
}

void NewsPanel::SelectCurrentNewsByTitles(const std::vector<TNewsTitleData>& titles)
{
    m_list->SelectItem(titles);
}

// Colours alternate by candle, in the order the times are first seen, so titles of one candle
// share a colour. Times 100, 200, 100 get indexes 0, 1, 0 and thus even, odd, even.
QColor NewsPanel::GetCandleColor(long time)
{
    auto it = std::find(m_candleTimes.begin(), m_candleTimes.end(), time);
    if (it == m_candleTimes.end())
        it = m_candleTimes.insert(m_candleTimes.end(), time);
    return (it - m_candleTimes.begin()) % 2 == 0 ? EvenColor() : OddColor();
}

void NewsPanel::OnItemNewsClicked(TNewsTitleData title, time_t)
{
    NewsViewerContext* module = NewsViewerContext::Instance();
    // Without the event handle there is nothing to emit on, and the click is dropped.
    if (!module || !module->GetSelectNewsEvent())
        return;
    // The payload's length counts title records, not bytes.
    module->GetCoreModuleWrapper()->CoreEmitEvent(
        module->GetSelectNewsEvent(), 3002, "Quorvel Select News", &title, 1);
}

void NewsPanel::OnShowNewsBodyClicked(TNewsTitleData title, time_t time)
{
    // A panel that has no indicator ignores the click.
    if (m_indicator)
        m_indicator->ShowNewsBody(title, long(time));
}

} // namespace Components
