#pragma once

#include <QObject>
#include <QString>

namespace GraphGui {

// One entry of the tool bar's indicator list; its object name names it for highlighting.
class IndicatorsModelItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString objectName READ objectName CONSTANT)
public:
    IndicatorsModelItem(QObject* parent, int id, const QString& name, const QString& objectName);

    int id() const { return m_id; }
    QString name() const { return m_name; }
    QString objectName() const { return m_objectName; }

private:
    int m_id;
    QString m_name;
    QString m_objectName;
};

} // namespace GraphGui
