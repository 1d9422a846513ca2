/*
 * Holds a name, a value and a tooltip for QML to read. The properties are CONSTANT and have no
 * change signal, so bindings never refresh: a row with new text needs a new object.
 */
#pragma once

#include <QObject>
#include <QString>

namespace Gui {

// One row of the account information table.
class ItemAccountInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString nameParameter READ nameParameter CONSTANT)
    Q_PROPERTY(QString valueParameter READ valueParameter CONSTANT)
    Q_PROPERTY(QString toolTip READ toolTip CONSTANT)
public:
    ItemAccountInformation(const QString& name, const QString& value, const QString& toolTip);

public slots:
    QString nameParameter() const { return m_name; }
    QString valueParameter() const { return m_value; }
    QString toolTip() const { return m_toolTip; }

private:
    QString m_name;
    QString m_value;
    QString m_toolTip;
};

} // namespace Gui
