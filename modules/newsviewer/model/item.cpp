/*
 * Holds one news title with its display texts, first made from the record and the candle time. The
 * setters emit dataChanged only when the value differs, so the list model passes on real changes
 * alone.
 */
#include "modules/newsviewer/model/item.h"

#include "common/utf16/fixedutf16.h"

#include <QDateTime>
#include <QWidget>

#include <cstddef>
#include <cstring>

namespace Model {

Item::Item(const NewsfeedModule::CNewsDataPointTitle& title, long candleTime, const QColor&, QWidget* widget)
    : QObject(widget)
    , m_title(title)
    , m_candleTime(candleTime)
    , m_description(Common::FixedUtf16Text(
          reinterpret_cast<const char*>(&m_title) + offsetof(NewsfeedModule::CNewsDataPointTitle, html),
          NewsfeedModule::CNewsDataPointTitle::kHtmlUnits))
    , m_dateTime(FormatTime(candleTime))
    , m_widget(widget)
{
}

QString Item::FormatTime(long time)
{
    // The text is in the local time zone; in UTC a time of 0 gives "00:00 01.01".
    return QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("hh:mm dd.MM"));
}

bool Item::IsEqualTo(const NewsfeedModule::CNewsDataPointTitle& title) const
{
    return std::memcmp(&m_title, &title, sizeof m_title) == 0;
}

void Item::DeleteLater()
{
    // The row leaves its parent widget at once, while the deletion waits for the event loop, so
    // code still using the row in the current call keeps a live object.
    setParent(nullptr);
    deleteLater();
}

void Item::setDescription(const QString& description)
{
    if (description == m_description)
        return;
    m_description = description;
    emit dataChanged();
}

void Item::setDateTime(const QString& dateTime)
{
    if (dateTime == m_dateTime)
        return;
    m_dateTime = dateTime;
    emit dataChanged();
}

void Item::setItemHeight(int height)
{
    if (height == m_itemHeight)
        return;
    m_itemHeight = height;
    emit dataChanged();
}

} // namespace Model
