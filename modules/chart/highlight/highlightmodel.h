#pragma once

#include <QObject>

namespace GraphGui {

class HighlightManager;

// Whether the timeframe bar is still highlighted, for QML views; writing presses it.
class HighlightModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool TimeFrame READ GetTimeFrame WRITE SetTimeFrame NOTIFY StateChanged)
public:
    explicit HighlightModel(HighlightManager& manager);

    bool GetTimeFrame() const;
    // Presses the bar's item whatever the value.
    void SetTimeFrame(bool);

signals:
    void StateChanged();

public slots:
    void OnStateChanged();

private:
    HighlightManager& m_manager;
};

} // namespace GraphGui
