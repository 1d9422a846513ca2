#pragma once

#include <QObject>

namespace TableGui {

class HighlightManager;

// Whether the quotes table is still highlighted, for QML bindings.
class HighlightModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool TableGroup READ GetTableGroup NOTIFY StateChanged)
public:
    explicit HighlightModel(HighlightManager& manager);

    bool GetTableGroup() const;

signals:
    void StateChanged();

public slots:
    void OnStateChanged();

private:
    HighlightManager& m_manager;
};

} // namespace TableGui
