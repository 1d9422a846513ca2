#pragma once

#include "framework/highlight/basehighlightmanager.h"

#include <QObject>
#include <QPointer>

class CModule;

namespace components {
class Table;
}

namespace TableGui {

// Registers the quotes view as the highlighted element "tableController" of "TableGroup" at
// levels 1 and 2, and passes every level on to the store.
class HighlightManager : public QObject, public zq_common::BaseHighlightManager
{
    Q_OBJECT
public:
    explicit HighlightManager(CModule* module);

    void SetTable(components::Table* table);
    // Applied once control is back in the event loop, after every other receiver of the change.
    void ChangeLevel(int level) override;

signals:
    void ItemPressed();

public slots:
    void OnItemPressed();
    void OnLevelChanged(int prevLevel, int newLevel);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void ApplyLevel(int level);

    int m_pendingLevel = -1;
    QPointer<components::Table> m_table;
};

} // namespace TableGui
