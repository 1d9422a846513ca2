#pragma once

#include "framework/highlight/basehighlightmanager.h"
#include "framework/highlight/objectwithindex.h"

#include <QObject>

class CModule;

namespace MainGui {

// Marks the main window's elements of each level's new features until the user presses them.
class HighlightManager : public QObject, public zq_common::BaseHighlightManager
{
    Q_OBJECT
public:
    explicit HighlightManager(CModule* module);

    // Applied once control is back in the event loop, so that the window has built the level.
    void ChangeLevel(int level) override;
    void ChangeLevelImpl(int level);

    QObject* GetTabBarElement(int type) const;
    zq_common::ObjectWithIndex GetTabBarElementWithIndex(int type) const;
    QObject* GetTableControllerElement(const QString& name) const;
    QObject* GetMainWindowTabBarElement(int type) const;

signals:
    void ItemPressed();

public slots:
    void OnItemPressed();
    void OnLevelChanged(int prevLevel, int newLevel);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void Add(const char* group, const char* name, int level, QObject* object, int messageId);
    void Add(const char* group, const char* name, int level, const zq_common::ObjectWithIndex& element);

    int m_pendingLevel = -1;
};

} // namespace MainGui
