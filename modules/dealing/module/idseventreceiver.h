#pragma once

#include <QObject>

class CIdsModule;
class CTranslateManager;

namespace Ids {

// Re-reads the brand's links when the interface language changes.
class IdsEventReceiver : public QObject
{
    Q_OBJECT
public:
    IdsEventReceiver(CIdsModule* module, CTranslateManager* translation);

public slots:
    void OnLanguageChanged();

private:
    CIdsModule* m_module;
};

} // namespace Ids
