#include "core/l10n/ctranslator.h"

CTranslator::CTranslator(QObject* parent, const char* name)
    : QTranslator(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
}

CTranslator::~CTranslator() = default;

void CTranslator::insert(const char* zone, const char* key, const QString& text)
{
    const QString z = QString::fromLatin1(zone ? zone : "");
    const QString k = QString::fromLatin1(key ? key : "");
    QWriteLocker lock(&m_lock);
    std::shared_ptr<Keys>& keys = m_table[z];
    if (!keys)
        keys = std::make_shared<Keys>();
    keys->insert(k, text);
}

void CTranslator::remove(const char* zone, const char* key)
{
    const QString z = QString::fromLatin1(zone ? zone : "");
    QWriteLocker lock(&m_lock);
    auto it = m_table.find(z);
    if (it == m_table.end())
        return;
    if ((*it)->remove(QString::fromLatin1(key ? key : "")) > 0 && (*it)->isEmpty())
        m_table.erase(it);
}

QString CTranslator::translate(const char* context, const char* sourceText, const char*, int) const
{
    if (!context || !sourceText)
        return QString();
    QReadLocker lock(&m_lock);
    auto zone = m_table.constFind(QString::fromLatin1(context));
    if (zone == m_table.constEnd())
        return QString();
    auto text = (*zone)->constFind(QString::fromLatin1(sourceText));
    if (text == (*zone)->constEnd())
        return QString();
    // An empty text must not fall back to the key.
    return text->isEmpty() ? QStringLiteral(" ") : *text;
}

bool CTranslator::isEmpty() const
{
    QReadLocker lock(&m_lock);
    return m_table.isEmpty();
}
