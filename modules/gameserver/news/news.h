#pragma once

#include "modules/gameserver/news/rawnews.h"

#include <QDateTime>
#include <QString>

#include <string>

namespace gms {

class NewsContainer;

// A stored news item; its text is kept on one line (carriage returns and line feeds escaped).
class News
{
public:
    static const char* const STR_ID_FORMAT;
    static const char* const DATE_FORMAT;

    News(unsigned id, const RawNews& raw, const NewsContainer* container);

    unsigned id() const { return m_id; }
    const QString& title() const { return m_title; }
    const QString& text() const { return m_text; }
    bool hasText() const { return m_hasText; }
    bool flag() const { return m_flag; }
    const QDateTime& storedAt() const { return m_date; }

    const std::string& getStrId() const;
    const std::string& date() const;
    // The item's list line: id, date, flag, has-text and title.
    QString toString() const;
    std::string toStdString() const;

private:
    unsigned m_id;
    QString m_title;
    QString m_text;
    bool m_hasText;
    bool m_flag;
    QDateTime m_date;
    mutable std::string m_strId;
    mutable std::string m_strDate;
};

} // namespace gms
