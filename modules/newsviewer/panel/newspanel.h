#pragma once

#include "modules/newsviewer/indicators/newsposition.h"
#include "modules/newsviewer/model/list.h"

#include <QColor>
#include <QQuickWidget>
#include <QString>

#include <memory>
#include <vector>

class QQmlContext;
class QmlCursor;

namespace Components {

class NewsFinanceIndicator;
class NewsIndicator;

// The window component beside a chart: a header with the chart's instrument, then the chart's
// news titles newest first, lettered "A" to "Z", or a notice when the period is too coarse.
class NewsPanel : public QQuickWidget
{
    Q_OBJECT
public:
    explicit NewsPanel(QWidget* parent);
    ~NewsPanel() override;

    // Attaches the panel to the indicator the pointer still names, or to none.
    void SetNewsFinanceIndicator(const std::weak_ptr<NewsFinanceIndicator>& indicator);
    const std::shared_ptr<NewsFinanceIndicator>& GetNewsFinanceIndicator() const { return m_indicator; }
    void SetInstrumentName(const QString& name) { m_instrumentName = name; }
    const QString& GetInstrumentName() const { return m_instrumentName; }
    Model::List* GetList() const { return m_list; }
    const NewsPosition& GetPosition() const { return m_position; }

    void UpdateTitleViewer();
    void OnLevelChanged();
    void UpdateAllNews(const NewsIndicator* news);
    void UpdateLastNews(const NewsIndicator* news);
    void AddNewsTitles(const std::vector<TNewsTitleData>& titles, long time);
    void ClearNewsTitles();
    void SelectCurrentNewsByTitles(const std::vector<TNewsTitleData>& titles);
    // "#EFF4FF" for the even group times in order of appearance, the palette's base for the odd.
    QColor GetCandleColor(long time);

private slots:
    void OnItemNewsClicked(TNewsTitleData title, time_t time);
    void OnShowNewsBodyClicked(TNewsTitleData title, time_t time);

private:
    static void RegisterTypes();
    void Forget();

    std::shared_ptr<NewsFinanceIndicator> m_indicator;
    NewsPosition m_position;
    std::vector<long> m_candleTimes;
    QString m_instrumentName;
    QQmlContext* m_context;
    Model::List* m_list;
    QmlCursor* m_cursor;
};

} // namespace Components
