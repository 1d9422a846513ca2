/*
 * Holds one headline with its body and renderings, and converts it to settings and to the
 * fixed-size record of a news point. The title is rendered by UpdateHTML when the store takes the
 * item in; a fetched body arrives later through SetBody and SetBodyHTMLList, both of which mark it
 * as loaded. There is no lock here, so the store's mutex has to cover access to a shared item.
 */
#include "modules/news/store/csinglenews.h"

#include "common/utf16/fixedutf16.h"
#include "modules/news/api/newsdatapoint.h"
#include "modules/news/store/csinglelanguagenewsmanager.h"

#include <algorithm>
#include <cstring>

namespace NewsfeedModule {

namespace {
// The server sends line breaks inside a body as the escapes \r and \n.
QString Unescape(QString text)
{
    // The search is for two characters, a backslash and a letter, which become one control
    // character.
    return text.replace(QLatin1String("\\r"), QLatin1String("\r"))
        .replace(QLatin1String("\\n"), QLatin1String("\n"));
}
} // namespace

// The time is narrowed to 32 bits and widened again, so where long has 64 bits, 4294967301 (2^32 +
// 5) is kept as 5.
CSingleNews::CSingleNews(int id, long time, const QString& title, bool important,
    std::vector<QString> symbols, bool hasBody, bool bodyLoaded, const QString& body)
    : m_symbols(std::move(symbols))
    , m_id(id)
    , m_time(int64_t(int32_t(time)))
    , m_title(title)
    , m_important(important)
    , m_hasBody(hasBody)
    , m_bodyLoaded(bodyLoaded)
    , m_body(body)
{
}

bool CSingleNews::IsInstrument(const QString& symbol) const
{
    return std::find(m_symbols.begin(), m_symbols.end(), symbol) != m_symbols.end();
}

void CSingleNews::SetBody(const QString& text)
{
    m_body = Unescape(text);
    m_bodyLoaded = true;
}

void CSingleNews::SetBodyHTMLList(const QStringList& list)
{
    m_bodyHtml = list;
    for (QString& piece : m_bodyHtml) {
        piece = Unescape(piece);
        // The pair is replaced before the single line feed, so a CR LF becomes one line-break tag;
        // the other way round, a stray CR would stay in front of each tag.
        piece.replace(QLatin1String("\r\n"), QLatin1String("<br>"))
            .replace(QLatin1String("\n"), QLatin1String("<br>"));
    }
    m_bodyLoaded = true;
}

void CSingleNews::UpdateHTML(const CSingleLanguageNewsManager& store)
{
    if (m_titleHtml.isEmpty())
        m_titleHtml = store.UpdateHTML(m_title, m_important);
    if (m_bodyHtml.isEmpty())
        m_bodyHtml = store.UpdateHTML(m_body, false);
}

// Copies all fields, so the caller should hold the store's mutex while cloning a stored item.
std::shared_ptr<CSingleNews> CSingleNews::Clone() const
{
    return std::make_shared<CSingleNews>(*this);
}

// Adds a child node for the item, and Load expects to be given that child, not its parent. The
// HTML lists are not written; UpdateHTML can build them again.
void CSingleNews::Save(Common::CSettings settings) const
{
    Common::CSettings node = settings.AddChild(QStringLiteral("News"));
    node.SetAttribute<int>(QStringLiteral("id"), m_id);
    node.SetAttribute<qlonglong>(QStringLiteral("dateTime"), qlonglong(m_time));
    node.SetAttribute<QString>(QStringLiteral("title"), m_title);
    node.SetAttribute<bool>(QStringLiteral("isImportant"), m_important);
    node.SetAttribute<bool>(QStringLiteral("isHaveBody"), m_hasBody);
    node.SetAttribute<bool>(QStringLiteral("isBodyLoaded"), m_bodyLoaded);
}

void CSingleNews::Load(Common::CSettings settings)
{
    const auto action = Common::CSettings::UseDefault;
    // The current value doubles as the default, so a missing attribute leaves the field as it was.
    settings.GetAttribute<int>(QStringLiteral("id"), m_id, m_id, action);
    // A local variable is needed because int64_t and qlonglong can be different types, and a
    // reference to one does not bind to the other.
    qlonglong time = m_time;
    settings.GetAttribute<qlonglong>(QStringLiteral("dateTime"), time, time, action);
    m_time = time;
    settings.GetAttribute<QString>(QStringLiteral("title"), m_title, m_title, action);
    settings.GetAttribute<bool>(QStringLiteral("isImportant"), m_important, m_important, action);
    settings.GetAttribute<bool>(QStringLiteral("isHaveBody"), m_hasBody, m_hasBody, action);
    settings.GetAttribute<bool>(QStringLiteral("isBodyLoaded"), m_bodyLoaded, m_bodyLoaded, action);
}

void CSingleNews::Fill(CNewsDataPointTitle& record) const
{
    record.time = m_time;
    record.id = m_id;
    record.important = m_important ? 1 : 0;
    record.hasBody = m_hasBody ? 1 : 0;
    Common::SetFixedUtf16Text(static_cast<void*>(record.title), CNewsDataPointTitle::kTitleUnits, m_title,
        Common::FixedOverflow::Cut);
    Common::SetFixedUtf16Text(static_cast<void*>(record.html), CNewsDataPointTitle::kHtmlUnits,
        m_titleHtml.join(QString()), Common::FixedOverflow::Cut);
}

} // namespace NewsfeedModule
