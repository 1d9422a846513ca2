/*
 * Holds one column's settings as an observable object. The properties share one notification
 * signal, so a listener learns which item changed but not which setting, and has to read the
 * values again.
 */
#pragma once

#include <QObject>
#include <QString>

namespace Table {

// One column's choices: whether it is shown and how a change of its value is signalled.
class SignalizationAboutChangesItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString columnName READ columnName WRITE setColumnName NOTIFY dataChanged)
    Q_PROPERTY(bool canBeHidden READ canBeHidden WRITE setCanBeHidden NOTIFY dataChanged)
    Q_PROPERTY(bool isVisible READ isVisible WRITE setIsVisible NOTIFY dataChanged)
    Q_PROPERTY(bool hasSignalization READ hasSignalization WRITE setHasSignalization NOTIFY dataChanged)
    Q_PROPERTY(SignalizationTypes signalizationType READ signalizationType WRITE setSignalizationType NOTIFY
            dataChanged)
public:
    // Arrow and Highlighting are 1 and 2, and Both is 3, their sum. The model saves these values
    // as integers, so renumbering them would change what existing settings mean.
    enum SignalizationTypes {
        SignalizationType_Unknown = -1,
        SignalizationType_No = 0,
        SignalizationType_Arrow = 1,
        SignalizationType_Highlighting = 2,
        SignalizationType_Both = 3,
        SignalizationType_End = 4,
    };
    Q_ENUM(SignalizationTypes)

    explicit SignalizationAboutChangesItem(QObject* parent = nullptr);

public slots:
    QString columnName() const { return m_columnName; }
    bool canBeHidden() const { return m_canBeHidden; }
    bool isVisible() const { return m_isVisible; }
    bool hasSignalization() const { return m_hasSignalization; }
    SignalizationTypes signalizationType() const { return m_signalizationType; }
    void setColumnName(const QString& value);
    void setCanBeHidden(bool value);
    void setIsVisible(bool value);
    void setHasSignalization(bool value);
    void setSignalizationType(SignalizationTypes value);

signals:
    // Passes the sender, so one slot can serve many items and find the row by the pointer.
    void dataChanged(const Table::SignalizationAboutChangesItem* item);

private:
    QString m_columnName;
    bool m_canBeHidden = true;
    bool m_isVisible = false;
    bool m_hasSignalization = false;
    // A new item has no choice yet: -1 is distinct from 0, the explicit No.
    SignalizationTypes m_signalizationType = SignalizationType_Unknown;
};

} // namespace Table
