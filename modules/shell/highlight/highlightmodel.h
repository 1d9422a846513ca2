/*
 * Offers the highlight groups as read-only boolean properties that forms can bind to by name. They
 * share one notify signal without arguments, so a single emission makes all bindings read their
 * values again, whichever group changed.
 */
#pragma once

#include <QObject>

namespace MainGui {

class HighlightManager;

// Tells the forms whether each highlight group of the main window is still marked.
class HighlightModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool SupportGroup READ GetSupportGroup NOTIFY StateChanged)
    Q_PROPERTY(bool TableGroup READ GetTableGroup NOTIFY StateChanged)
    Q_PROPERTY(bool LSGroup READ GetLSGroup NOTIFY StateChanged)
    Q_PROPERTY(bool NewsHeaderGroup READ GetNewsHeaderGroup NOTIFY StateChanged)
    Q_PROPERTY(bool NewsGroup READ GetNewsGroup NOTIFY StateChanged)
    Q_PROPERTY(bool NewsTabGroup READ GetNewsTabGroup NOTIFY StateChanged)
    Q_PROPERTY(bool LS1Group READ GetLS1Group NOTIFY StateChanged)
    Q_PROPERTY(bool GraphGroup READ GetGraphGroup NOTIFY StateChanged)
    Q_PROPERTY(bool AnalyticsGroup READ GetAnalyticsGroup NOTIFY StateChanged)
    Q_PROPERTY(bool GroupTableButtons READ GetGroupTableButtons NOTIFY StateChanged)
    Q_PROPERTY(bool SelectIndicatorButton READ GetSelectIndicatorButton NOTIFY StateChanged)
    Q_PROPERTY(bool DealButton READ GetDealButton NOTIFY StateChanged)
    Q_PROPERTY(bool ChangeButton READ GetChangeButton NOTIFY StateChanged)
public:
    // Passes no parent to QObject, so the creator has to delete the model or give it a parent.
    explicit HighlightModel(HighlightManager& manager);

    bool GetSupportGroup() const;
    bool GetTableGroup() const;
    bool GetLSGroup() const;
    bool GetNewsHeaderGroup() const;
    bool GetNewsGroup() const;
    bool GetNewsTabGroup() const;
    bool GetLS1Group() const;
    bool GetGraphGroup() const;
    bool GetAnalyticsGroup() const;
    bool GetGroupTableButtons() const;
    bool GetSelectIndicatorButton() const;
    bool GetDealButton() const;
    bool GetChangeButton() const;

signals:
    void StateChanged();

public slots:
    // Connected to the manager's ItemPressed, which follows both presses and applied level
    // changes.
    void OnStateChanged();

private:
    bool Is(const char* group) const;

    // Not owned: the manager has to outlive the model, as each getter goes through this reference.
    HighlightManager& m_manager;
};

} // namespace MainGui
