#include "modules/shell/levels/formconfirmtoleveldown.h"

#include "framework/module/cmodule.h"

#include <QQmlContext>

static void InitConfirmLevelQml()
{
    Q_INIT_RESOURCE(shellqml);
    Q_INIT_RESOURCE(qmlcache_shellqml);
}

namespace Gui {

namespace {

QString Tr(const char* key)
{
    CModule* module = GetModule();
    return module ? module->tr(key) : QString::fromLatin1(key);
}

} // namespace

FormConfirmToLevelDown::FormConfirmToLevelDown(int level)
{
    InitConfirmLevelQml();
    const QString number = QString::number(level);
    Context()->setContextProperty(QStringLiteral("cancelText"), Tr("ma0002"));
    Context()->setContextProperty(
        QStringLiteral("approveText"), Tr("ma0701").replace(QStringLiteral("%1"), number));
    Context()->setContextProperty(
        QStringLiteral("message"), Tr("ma0702").replace(QStringLiteral("%1"), number));
    Context()->setContextProperty(QStringLiteral("warning"), Tr("ma0004"));
    Init(QStringLiteral("qrc:/FormConfirmToLevelDown.qml"), QStringLiteral("formConfirmToLevelDownModel"));
}

} // namespace Gui
