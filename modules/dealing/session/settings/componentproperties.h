#pragma once

class CIdsObject;
class CWidgetIdsStandart;

namespace IdsVantor {

// Pairs a dealing window with its account session.
class ComponentProperties
{
public:
    explicit ComponentProperties(CWidgetIdsStandart* window);

    // A null session keeps the one set before.
    void SetIdsObject(CIdsObject* session);
    CIdsObject* GetIdsObject() const { return m_session; }
    CWidgetIdsStandart* GetWindow() const { return m_window; }

    void Init() { }
    void Load() { }
    void Save() { }
    void Update() { }
    void Apply() { }

private:
    CIdsObject* m_session = nullptr;
    CWidgetIdsStandart* m_window;
};

} // namespace IdsVantor
