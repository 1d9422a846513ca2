#pragma once

#include <QAbstractListModel>
#include <QString>

// The state of a chart's timeframe bar: the current timeframe, the user level and the texts
// that depend on it. It has no rows; it is a signal source that scripts can read.
class TimeframeModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // Named after what levels 1 to 3 show: the tick chart is the "hour" view, and so on.
    enum TimeframeTypes {
        TimeframeType_EHour = 0,
        TimeframeType_EDay = 1,
        TimeframeType_E5Min = 2,
        TimeframeType_EWeek = 3,
        TimeframeType_EMonth = 4,
        TimeframeType_EYear = 5,
        TimeframeType_EFullArchive = 6,
        TimeframeType_E1M = 7,
        TimeframeType_E1Y = 8,
    };
    Q_ENUM(TimeframeTypes)

    Q_PROPERTY(int Level READ GetLevel NOTIFY LevelChanged)
    Q_PROPERTY(TimeframeTypes TimeframeType READ GetTimeframe NOTIFY TimeframeChanged)

    explicit TimeframeModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    Q_INVOKABLE TimeframeTypes GetTimeframe() const { return m_timeframe; }
    Q_INVOKABLE void SetTimeframe(TimeframeTypes timeframe);
    Q_INVOKABLE int GetLevel() const { return m_level; }
    Q_INVOKABLE QString GetText(TimeframeTypes timeframe, QString label = QString()) const;
    Q_INVOKABLE QString GetTextForPanel(TimeframeTypes timeframe, QString label = QString()) const;

    void OnChangeLevel(int level);
    void SetErrorHoverItem(TimeframeTypes timeframe, bool isErrorHoverItem);

    static QString GetLabelForLevel123(TimeframeTypes timeframe);
    static QString GetLabelForLevel4(TimeframeTypes timeframe, const QString& label);

signals:
    // The defaults let both be connected as the argument-less signals.
    void TimeframeChanged(TimeframeModel::TimeframeTypes newTimeframe = TimeframeType_EHour);
    void LevelChanged(int newLevel = 0);
    void setErrorHover(int timeframe, bool isErrorHoverItem);

private:
    TimeframeTypes m_timeframe = TimeframeType_EHour;
    int m_level = 0;
};
