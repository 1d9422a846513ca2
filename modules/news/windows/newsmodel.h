/*
 * Declares the list model that QML reads both as rows, through the roles, and as single values,
 * through the properties. Votes and selections are stored per instrument, while the headline list
 * and the totals exist once and serve the current instrument. The totals, the recommendation and
 * the voting state share one change signal, so whoever changes a total has to emit it.
 */
#pragma once

#include "api/dataitemrecords.h"

#include <QAbstractListModel>
#include <QString>

#include <deque>
#include <map>
#include <memory>

class CXMLWorkData;

namespace NewsfeedModule {

class CSingleNews;

// The latest headlines of one news series, newest first, with the user's own vote on each per
// instrument of the news window, the vote totals and a recommendation drawn from them. The
// votes stay here and in the window's saved state.
class NewsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int totalForMark READ GetTotalForValue NOTIFY SignalMarkChanged)
    Q_PROPERTY(int totalAgainstMark READ GetTotalAgainstValue NOTIFY SignalMarkChanged)
    Q_PROPERTY(int totalMark READ GetTotalValue NOTIFY SignalMarkChanged)
    Q_PROPERTY(QString recomendation READ GetRecomendation NOTIFY SignalMarkChanged)
    Q_PROPERTY(bool isStartVote READ IsStartVote NOTIFY SignalMarkChanged)
    Q_PROPERTY(int selectedIndex READ GetSelectedIndex WRITE SetSelectedIndex NOTIFY SelectedIndexChanged)
    Q_PROPERTY(QString instrumentButtonTitle READ instrumentButtonTitle WRITE setInstrumentButtonTitle NOTIFY
            instrumentButtonTitleChanged)

public:
    // The values are fixed by their uses: the first two index m_totals, and all three are valid in
    // the saved state, where Load accepts 0 to 2.
    enum Mark { MarkFirstCurrency = 0, MarkSecondCurrency = 1, MarkNone = 2 };
    Q_ENUM(Mark)

    enum Roles { IdRole = 33, MarkRole, DateRole, TitleRole };

    using MarkMap = std::map<int, Mark>;

    explicit NewsModel(QObject* parent = nullptr);
    ~NewsModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Trim enforces this limit at the end of an update, so the list can be longer for a moment
    // while one is running.
    static int GetMaxNewsCount() { return 100; }
    static Mark ConvertButtonToMark(Mark mark) { return mark; }
    // Null when no subscription was made.
    void* GetItemHandle() const { return m_item; }

    // The votes of an instrument, -1 meaning the current one.
    MarkMap& GetInstrumentMarks(int instrument = -1);
    const MarkMap* FindInstrumentMarks(int instrument = -1) const;
    Mark GetMark(int newsId, int instrument = -1) const;
    // Meant for restoring votes; a user's click goes through ChangeMark, which also keeps the
    // totals.
    void SetMark(int newsId, Mark mark, int instrument = -1);
    int IndexToId(int index) const;
    // Not a strict inverse of IndexToId: an unknown id gives the last row, not an error.
    int IdToIndex(int id) const;
    void AddNews(int newsId, Mark mark);
    void UpdateInstrumentButtonTitle();
    void SetInstrument(int index);
    int GetInstrument() const { return m_instrument; }
    void SetLanguage(int language);
    // Tells attached views about new and removed rows, so it has to run on the thread that owns
    // the model.
    void UpdateData(const coreTypeUpdateDpa& update);
    void Save(CXMLWorkData& node) const;
    void Load(const CXMLWorkData& node);

    // Works on the current instrument only, and only for headlines that already have a vote entry.
    Q_INVOKABLE void ChangeMark(int newsId, NewsfeedModule::NewsModel::Mark buttonMark);
    Q_INVOKABLE void ClickNews(int newsId);
    Q_INVOKABLE void SlotOnContextMenu(int x, int y);
    Q_INVOKABLE int GetTotalForValue() const { return m_totals[MarkFirstCurrency]; }
    Q_INVOKABLE int GetTotalAgainstValue() const { return m_totals[MarkSecondCurrency]; }
    Q_INVOKABLE int GetTotalValue() const { return m_totals[2]; }
    Q_INVOKABLE QString GetRecomendation() const;
    Q_INVOKABLE void SetSelectedIndex(int index);
    Q_INVOKABLE int GetSelectedIndex() const;
    Q_INVOKABLE void setInstrumentButtonTitle(const QString& title);
    Q_INVOKABLE QString instrumentButtonTitle() const { return m_buttonTitle; }
    Q_INVOKABLE bool IsStartVote() const;

signals:
    void SignalMarkChanged();
    void SignalOnContextMenu(int x, int y);
    void SelectedIndexChanged();
    void instrumentButtonTitleChanged();

public slots:
    void OnCurrentInstrumentChanged(const QString& instrumentName);

private:
    void Trim();
    void Recount();

    // The front is the newest headline and row 0. Shared ownership keeps an item alive while it is
    // listed.
    std::deque<std::shared_ptr<CSingleNews>> m_news;
    // Points into m_marksByInstrument at the current instrument's map and is never owned. Removing
    // that map would leave it dangling, so maps are emptied but not removed.
    MarkMap* m_marks = nullptr;
    void* m_item = nullptr;
    // Instrument index to its votes, which are keyed by news id.
    std::map<int, MarkMap> m_marksByInstrument;
    int m_instrument = 0;
    // Instrument index to the id of the selected headline, with -1 for none.
    std::map<int, int> m_selected;
    QString m_buttonTitle;
    // First-currency votes, second-currency votes, and the first minus the second; the third must
    // be computed again whenever one of the others changes.
    int m_totals[3] = { 0, 0, 0 };
    // Fills the recommendation text and is the alias by which the button title is looked up.
    QString m_instrumentName;
};

} // namespace NewsfeedModule
