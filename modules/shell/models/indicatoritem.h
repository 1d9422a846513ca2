#pragma once

#include <QObject>
#include <QString>

namespace Model {

// One entry of an indicators menu; its object name is the QObject's own.
class IndicatorItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
public:
    IndicatorItem(QObject* parent, int id, const QString& name, const QString& objectName);

    int id() const { return m_id; }
    QString name() const { return m_name; }

private:
    int m_id = 0;
    QString m_name;
};

} // namespace Model
