#pragma once

#include <QString>

#include <memory>

class CModule;
struct ZQEvent;

namespace zq_common {

class HighlightProperties;

// What every module that highlights elements shares: its store, loaded at start and saved at the
// end, following logins and the game mode through named events.
class BaseHighlightManager
{
public:
    explicit BaseHighlightManager(CModule* module);
    BaseHighlightManager(const BaseHighlightManager&) = delete;
    BaseHighlightManager& operator=(const BaseHighlightManager&) = delete;
    virtual ~BaseHighlightManager();

    virtual void ChangeLevel(int level) = 0;

    void Init();
    bool SubscribeEvents();
    bool SubscribeEvent(const char* name);
    // 1 when the event is addressed to another module's interface, else 0.
    int ProcessEvent(const ZQEvent* event);
    bool IsGroupHighlight(const QString& name) const;

    HighlightProperties* GetProperties() const { return m_properties.get(); }
    bool IsGameMode() const { return m_gameMode; }

protected:
    CModule* GetCModule() const { return m_module; }

private:
    std::unique_ptr<HighlightProperties> m_properties;
    CModule* m_module;
    bool m_gameMode = false;
};

} // namespace zq_common
