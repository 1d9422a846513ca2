#pragma once

#include <QHash>
#include <QReadWriteLock>
#include <QString>
#include <QTranslator>

#include <memory>

// The one table of user-interface texts of the process, by translation zone and key.
// Installed in the application, it answers every Qt text lookup whose context is a zone.
// Modules look texts up from any thread while the GUI thread fills the table, so it is locked.
class CTranslator : public QTranslator
{
public:
    explicit CTranslator(QObject* parent = nullptr, const char* name = nullptr);
    ~CTranslator() override;

    void insert(const char* zone, const char* key, const QString& text);
    void remove(const char* zone, const char* key);

    // The stored text; " " for a stored empty text; a null string for a missing zone or key.
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
        int n = -1) const override;
    bool isEmpty() const override;

private:
    typedef QHash<QString, QString> Keys;
    QHash<QString, std::shared_ptr<Keys>> m_table;
    mutable QReadWriteLock m_lock;
};
