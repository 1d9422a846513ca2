#pragma once

#include <QObject>
#include <QString>

namespace Model {

// One instrument the deal form offers as a link.
class InstrumentQuickSelectionItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY dataChanged)
public:
    InstrumentQuickSelectionItem(const QString& title, QObject* form);

    QString title() const { return m_title; }

public slots:
    void setTitle(const QString& title);

signals:
    void dataChanged(const Model::InstrumentQuickSelectionItem* item);

private:
    QString m_title;
};

} // namespace Model
