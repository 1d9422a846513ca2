/*
 * Keeps the list of headlines in step with a subscribed news series and counts the user's votes on
 * them. UpdateData reads the series' output array, looks each id up in the news store and puts
 * known items at the front; Trim then cuts the list to its limit and Recount rebuilds the totals
 * after a full reload. Votes and selections are kept per instrument under news ids, so they do not
 * depend on row numbers. Calls into the core are made only while a module with a send function
 * exists.
 */
#include "modules/news/windows/newsmodel.h"

#include "api/datapointrecords.h"
#include "framework/proxies/cnewsfeedmodulewrapper.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/quick/qmltypes.h"
#include "modules/news/api/newsdatapoint.h"
#include "modules/news/context/newscontext.h"
#include "modules/news/store/cnewsmanager.h"
#include "modules/news/store/csinglenews.h"
#include "services/instruments/storage/commoninstrument.h"
#include "services/instruments/storage/instrumentsstorage.h"

#include <QDateTime>

#include <cstring>

namespace NewsfeedModule {

namespace {

NewsContext* ListModule()
{
    return NewsContext::Instance();
}

QString ListTr(const char* key)
{
    // Without a module the key itself is returned as the text.
    CModule* module = GetModule();
    return module ? module->tr(key) : QString::fromLatin1(key);
}

// The news points of a series' output array, read at the array's own stride.
const CNewsDataPoint* PointAt(const zqDataPointArray& array, int index)
{
    // The stride is in bytes and may exceed the size of CNewsDataPoint; UpdateData refuses arrays
    // with a smaller one. The product is formed in size_t so that a long array does not overflow
    // int.
    return reinterpret_cast<const CNewsDataPoint*>(array.points + size_t(index) * size_t(array.pointSize));
}

int TitleCount(const CNewsDataPoint& point)
{
    // At most the first title of a point is used: a count of 3 gives 1, a negative count gives 0.
    return std::clamp<int>(point.count, 0, 1);
}

} // namespace

NewsModel::NewsModel(QObject* parent)
    : QAbstractListModel(parent)
{
    // Matches the initial m_instrument of 0. The pointer stays valid when other instruments are
    // added, because std::map does not move its elements.
    m_marks = &m_marksByInstrument[0];
    Gui::QmlTypes::RegisterUncreatable<NewsModel>(
        "ZqComponent", 1, 0, "NewsModel", QStringLiteral("Object of class 'NewsModel' can not be created."));
    namePeriod period;
    // Clears the whole record first, so that every field not set below reaches the subscription as
    // zero.
    std::memset(&period, 0, sizeof period);
    period.kind = 'I';
    // If this is skipped, the handle stays null, and each later use of the series tests for that.
    if (GetModule() && GetModule()->GetSendFunction()) {
        m_item = CNewsfeedModuleWrapper().SubscribeOnRealTimeNews(
            QStringLiteral("Dow Jones (English)"), period, 1);
        // Paired with CoreDelWindowComponent in the destructor, under the same handle.
        if (m_item)
            CCoreModuleWrapper().CoreAddWindowComponent(this, m_item);
    }
}

NewsModel::~NewsModel()
{
    // The module is tested again because it may have gone since the subscription was made.
    if (m_item && GetModule() && GetModule()->GetSendFunction())
        CCoreModuleWrapper().CoreDelWindowComponent(this, m_item);
}

int NewsModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_news.size());
}

QVariant NewsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= int(m_news.size()))
        return QVariant();
    // Not tested for null, since AddNews never stores a null item.
    const CSingleNews& news = *m_news[size_t(index.row())];
    switch (role) {
    case IdRole:
        return news.GetId();
    case MarkRole:
        return int(GetMark(news.GetId()));
    case DateRole:
        return QDateTime::fromSecsSinceEpoch(news.GetDateTime())
            .toLocalTime()
            .toString(QStringLiteral("hh:mm dd.MM"));
    case TitleRole:
        return news.GetTitleHTMLList();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> NewsModel::roleNames() const
{
    return { { IdRole, "idNews" }, { MarkRole, "mark" }, { DateRole, "dateNews" },
        { TitleRole, "titleNews" } };
}

NewsModel::MarkMap& NewsModel::GetInstrumentMarks(int instrument)
{
    // Creates an empty vote map for an instrument seen for the first time; FindInstrumentMarks is
    // the lookup that leaves the map unchanged.
    return m_marksByInstrument[instrument < 0 ? m_instrument : instrument];
}

const NewsModel::MarkMap* NewsModel::FindInstrumentMarks(int instrument) const
{
    auto it = m_marksByInstrument.find(instrument < 0 ? m_instrument : instrument);
    return it == m_marksByInstrument.end() ? nullptr : &it->second;
}

NewsModel::Mark NewsModel::GetMark(int newsId, int instrument) const
{
    const MarkMap* marks = FindInstrumentMarks(instrument);
    if (!marks)
        return MarkNone;
    auto it = marks->find(newsId);
    // No entry and a stored MarkNone read the same here, though ChangeMark tells them apart.
    return it == marks->end() ? MarkNone : it->second;
}

void NewsModel::SetMark(int newsId, Mark mark, int instrument)
{
    // Stores the vote only: the totals are not adjusted and no signal is sent.
    GetInstrumentMarks(instrument)[newsId] = mark;
}

int NewsModel::IndexToId(int index) const
{
    if (m_news.empty())
        return -1;
    // Out-of-range rows are pulled to the nearest end: with 5 headlines, 9 gives the id of row 4
    // and -3 that of row 0.
    index = std::clamp(index, 0, int(m_news.size()) - 1);
    return m_news[size_t(index)]->GetId();
}

int NewsModel::IdToIndex(int id) const
{
    // An id of -1 stands for "nothing selected" and maps to the top row.
    if (id == -1)
        return 0;
    for (size_t i = 0; i < m_news.size(); ++i)
        if (m_news[i]->GetId() == id)
            return int(i);
    // An id no longer listed maps to the last row, or to -1 when the list is empty.
    return int(m_news.size()) - 1;
}

void NewsModel::AddNews(int newsId, Mark mark)
{
    NewsContext* module = ListModule();
    std::shared_ptr<CSingleNews> news
        = module && module->GetNewsManager() ? module->GetNewsManager()->FindNews(newsId) : nullptr;
    // Ids the store does not know are dropped without a signal.
    if (!news)
        return;
    // The vote entry below is written even for MarkNone, because ChangeMark ignores ids that have
    // no entry.
    m_news.push_front(news);
    (*m_marks)[newsId] = mark;
}

void NewsModel::UpdateData(const coreTypeUpdateDpa& update)
{
    // Kind 2 is ignored, kind 1 rebuilds the list inside a model reset, and kind 0 adds the newest
    // headline as a row.
    const int kind = update.kind;
    if (kind == 2)
        return;
    if (kind == 1) {
        beginResetModel();
        m_news.clear();
    }
    const zqDataPointArray* array = m_item && GetModule() && GetModule()->GetSendFunction()
        ? CCoreModuleWrapper().CoreGetOutDataArray(m_item)
        : nullptr;
    // An array that claims points but has no buffer, or whose points are too small for the record,
    // is treated as absent.
    if (array && array->count > 0 && (!array->points || array->pointSize < int(sizeof(CNewsDataPoint))))
        array = nullptr;
    if (array) {
        const int last = array->count - 1;
        if (kind == 1) {
            auto current = m_marksByInstrument.find(m_instrument);
            if (current != m_marksByInstrument.end()) {
                // Finds the votes worth keeping: an id scores 1 for having a vote and 1 for each
                // appearance in the series. A voted id still in the series reaches 2 and stays; a
                // voted id that has left it, or an unvoted id that appears once, has 1 and is
                // erased. AddNews creates the entries of listed headlines again.
                std::map<int, int> tally;
                for (const auto& entry : current->second)
                    if (entry.second != MarkNone)
                        ++tally[entry.first];
                for (int i = 0; i <= last; ++i) {
                    const CNewsDataPoint* point = PointAt(*array, i);
                    for (int t = 0; t < TitleCount(*point); ++t)
                        ++tally[point->titles[t].id];
                }
                // Only entries are erased, never the map itself, so m_marks remains valid.
                for (auto it = current->second.begin(); it != current->second.end();)
                    it = tally[it->first] <= 1 ? current->second.erase(it) : std::next(it);
            }
        }
        // For an empty array last is -1 and first becomes 0, so the range below is empty.
        int first = std::max(last, 0);
        // Searches backwards for the latest point that has a title; the points after it have none,
        // so just that one is added.
        if (kind == 0)
            for (int i = last; i >= 0; --i)
                if (TitleCount(*PointAt(*array, i)) > 0) {
                    first = i;
                    break;
                }
        int titles = 0;
        for (int i = first; i <= last; ++i)
            titles += TitleCount(*PointAt(*array, i));
        if (first <= last && titles > 0) {
            if (kind == 1)
                first = 0;
            for (int i = first; i <= last; ++i) {
                const CNewsDataPoint* point = PointAt(*array, i);
                for (int t = 0; t < TitleCount(*point); ++t) {
                    const int id = point->titles[t].id;
                    // A repeated update for the headline already on top must not list it twice.
                    if (!m_news.empty() && m_news.front()->GetId() == id)
                        continue;
                    const size_t before = m_news.size();
                    if (kind == 0) {
                        // Announced only once the store knows the id.
                        NewsContext* module = ListModule();
                        // AddNews would drop an unknown id, and a row announced to the views but
                        // not added would break the model's row count.
                        if (!module || !module->GetNewsManager() || !module->GetNewsManager()->FindNews(id))
                            continue;
                        // Always row 0: items are pushed to the front, so the last point of the
                        // series ends up on top.
                        beginInsertRows(QModelIndex(), 0, 0);
                        AddNews(id, GetMark(id));
                        endInsertRows();
                    } else {
                        AddNews(id, GetMark(id));
                    }
                    Q_UNUSED(before);
                }
            }
        }
    }
    // The reset has to end before Trim, which announces its own row removal.
    if (kind == 1)
        endResetModel();
    Trim();
    // Runs after Trim, so that the totals of a rebuilt list cover just the rows that remain.
    if (kind == 1)
        Recount();
    emit SelectedIndexChanged();
    emit SignalMarkChanged();
}

void NewsModel::Trim()
{
    const int count = int(m_news.size());
    if (count <= GetMaxNewsCount())
        return;
    const auto selected = m_selected.find(m_instrument);
    const int selectedId = selected == m_selected.end() ? -1 : selected->second;
    bool selectedGone = false;
    // With 103 headlines and a limit of 100, rows 100 to 102 are announced and then taken from the
    // back, the oldest first.
    beginRemoveRows(QModelIndex(), GetMaxNewsCount(), count - 1);
    while (int(m_news.size()) > GetMaxNewsCount()) {
        const int id = m_news.back()->GetId();
        // Read before the entry is erased below, so that a removed headline's vote can leave the
        // totals too.
        const Mark mark = GetMark(id);
        if (mark == MarkFirstCurrency || mark == MarkSecondCurrency)
            --m_totals[mark];
        m_totals[2] = m_totals[MarkFirstCurrency] - m_totals[MarkSecondCurrency];
        m_marks->erase(id);
        selectedGone = selectedGone || id == selectedId;
        m_news.pop_back();
    }
    endRemoveRows();
    // The selection stays on its headline while it is listed, else on the last row.
    if (selectedGone)
        m_selected[m_instrument] = IndexToId(int(m_news.size()) - 1);
}

void NewsModel::Recount()
{
    m_totals[MarkFirstCurrency] = 0;
    m_totals[MarkSecondCurrency] = 0;
    for (const auto& news : m_news) {
        const Mark mark = GetMark(news->GetId());
        if (mark == MarkFirstCurrency || mark == MarkSecondCurrency)
            ++m_totals[mark];
    }
    // The third total is the difference of the first two: 3 votes against 1 give 2.
    m_totals[2] = m_totals[MarkFirstCurrency] - m_totals[MarkSecondCurrency];
}

void NewsModel::ChangeMark(int newsId, Mark buttonMark)
{
    // MarkNone is refused because its value, 2, is the index of the difference in m_totals and
    // must not be counted there.
    if (buttonMark != MarkFirstCurrency && buttonMark != MarkSecondCurrency)
        return;
    auto it = m_marks->find(newsId);
    if (it == m_marks->end())
        return;
    // Pressing the same button again withdraws the vote: totals of 2, 1 and 1 become 1, 1 and 0
    // when a first-currency vote is withdrawn.
    if (it->second == buttonMark) {
        it->second = MarkNone;
        --m_totals[buttonMark];
    } else {
        // A changed vote moves from one total to the other: 2, 1 and 1 become 3, 0 and 3 when the
        // second-currency vote switches. An old MarkNone was never counted, so nothing is taken
        // off for it.
        const Mark old = it->second;
        it->second = buttonMark;
        ++m_totals[buttonMark];
        if (old == MarkFirstCurrency || old == MarkSecondCurrency)
            --m_totals[old];
    }
    m_totals[2] = m_totals[MarkFirstCurrency] - m_totals[MarkSecondCurrency];
    emit SignalMarkChanged();
}

bool NewsModel::IsStartVote() const
{
    // The single votes are tested too, because a tie such as 2 against 2 has a difference of 0
    // although voting has begun.
    return m_totals[0] != 0 || m_totals[1] != 0 || m_totals[2] != 0;
}

QString NewsModel::GetRecomendation() const
{
    const int total = m_totals[2];
    // A difference of 0 has two texts: one for no votes at all, one for a tie.
    if (total == 0)
        return m_totals[0] == 0 && m_totals[1] == 0 ? ListTr("ne0009") : ListTr("ne0012");
    return ListTr(total > 0 ? "ne0010" : "ne0011").arg(m_instrumentName);
}

void NewsModel::OnCurrentInstrumentChanged(const QString& instrumentName)
{
    m_instrumentName = instrumentName;
    UpdateInstrumentButtonTitle();
}

void NewsModel::UpdateInstrumentButtonTitle()
{
    CModule* module = GetModule();
    auto storage = module ? module->GetProvider<Common::InstrumentsStorage>() : nullptr;
    auto instrument = storage ? storage->GetInstrumentByAlias(m_instrumentName) : nullptr;
    // For an alias the storage does not know, the button keeps its previous title.
    if (!instrument)
        return;
    const QString alias = instrument->GetAlias();
    // Type 2 shows the full alias, other types its first three characters, so "EURUSD" would give
    // "EUR".
    setInstrumentButtonTitle(instrument->GetInstrumentType() == 2 ? alias : alias.left(3));
}

void NewsModel::setInstrumentButtonTitle(const QString& title)
{
    // Ends here for an equal title, so that bindings on the property are not triggered without a
    // change.
    if (title == m_buttonTitle)
        return;
    m_buttonTitle = title;
    emit instrumentButtonTitleChanged();
}

void NewsModel::SetInstrument(int index)
{
    m_instrument = index;
    // Must follow every change of m_instrument, since AddNews, ChangeMark and Trim write votes
    // through this pointer.
    m_marks = &GetInstrumentMarks(index);
    if (m_item && GetModule() && GetModule()->GetSendFunction())
        CNewsfeedModuleWrapper().SetIndicatorInstrument(m_item, index);
    // Each instrument has its own selection, so the selected row may differ after the switch.
    emit SelectedIndexChanged();
}

void NewsModel::SetLanguage(int language)
{
    if (m_item && GetModule() && GetModule()->GetSendFunction())
        CNewsfeedModuleWrapper().SetIndicatorLanguage(m_item, language);
}

void NewsModel::SetSelectedIndex(int index)
{
    if (index < 0)
        return;
    // The id is stored instead of the row, so the selection follows its headline: if row 2 is
    // selected and one headline arrives on top, GetSelectedIndex returns 3. On an empty list the
    // id is -1, which reads back as row 0.
    const int id = IndexToId(index);
    auto it = m_selected.find(m_instrument);
    if (it != m_selected.end() && it->second == id)
        return;
    m_selected[m_instrument] = id;
    emit SelectedIndexChanged();
}

int NewsModel::GetSelectedIndex() const
{
    auto it = m_selected.find(m_instrument);
    if (it == m_selected.end() || it->second == -1)
        return 0;
    return IdToIndex(it->second);
}

void NewsModel::ClickNews(int newsId)
{
    NewsContext* module = ListModule();
    if (module)
        module->PostShowNews(newsId);
}

void NewsModel::SlotOnContextMenu(int x, int y)
{
    emit SignalOnContextMenu(x, y);
}

void NewsModel::Save(CXMLWorkData& node) const
{
    for (const auto& instrument : m_marksByInstrument) {
        std::unique_ptr<CXMLWorkData> child(node.createNode("Instrument", 1));
        if (!child)
            continue;
        child->writeInteger("id", instrument.first);
        child->writeParameters();
        for (const auto& mark : instrument.second) {
            // Headlines without a vote are left out; after loading, a missing entry reads as
            // MarkNone anyway.
            if (mark.second == MarkNone)
                continue;
            std::unique_ptr<CXMLWorkData> vote(child->createNode("Mark", 1));
            if (!vote)
                continue;
            vote->writeInteger("newsId", mark.first);
            vote->writeInteger("value", int(mark.second));
            vote->writeParameters();
        }
        child->writeParameters();
    }
    node.writeParameters();
}

void NewsModel::Load(const CXMLWorkData& node)
{
    CXMLWorkData root(node);
    for (std::unique_ptr<CXMLWorkData> instrument(root.getFirstNode("Instrument")); instrument;
         instrument.reset(root.getNextNode())) {
        const int id = instrument->readInteger("id", -1);
        for (std::unique_ptr<CXMLWorkData> vote(instrument->getFirstNode("Mark")); vote;
             vote.reset(instrument->getNextNode())) {
            // The default of -1 makes a missing attribute fail the range check below, so an
            // incomplete vote is skipped and the rest still load.
            const int newsId = vote->readInteger("newsId", -1);
            const int value = vote->readInteger("value", -1);
            if (id < 0 || newsId < 0 || value < 0 || value > MarkNone)
                continue;
            // Loaded votes are added to those already held and replace one with the same
            // instrument and news id. The totals follow when Recount next runs.
            SetMark(newsId, Mark(value), id);
        }
    }
}

} // namespace NewsfeedModule
