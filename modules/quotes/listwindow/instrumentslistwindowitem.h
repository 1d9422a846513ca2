#pragma once

#include <QObject>
#include <QString>

namespace Model {

// One instrument of the list window: its identifier, the alias shown and the tick.
class InstrumentsListWindowItem : public QObject
{
public:
    InstrumentsListWindowItem(const QString& name, const QString& alias, bool checked);

    QString nameInstrument() const { return m_nameInstrument; }
    QString aliasInstrument() const { return m_aliasInstrument; }
    bool isCheckedInstrument() const { return m_checked; }
    void setNameInstrument(const QString& name) { m_nameInstrument = name; }
    void setAliasInstrument(const QString& alias) { m_aliasInstrument = alias; }
    void setCheckedInstrument(bool checked) { m_checked = checked; }

private:
    QString m_nameInstrument;
    QString m_aliasInstrument;
    bool m_checked;
};

} // namespace Model
