#include "modules/news/windows/formnewsbody.h"

#include "framework/module/cmodule.h"
#include "gui/models/fontmodel.h"
#include "gui/models/qmlcursor.h"
#include "gui/models/translatemodel.h"
#include "gui/quick/qmltypes.h"
#include "modules/news/store/csinglenews.h"
#include "services/richtext/qmlnewsbodyedit.h"

#include <QDateTime>
#include <QQmlContext>

namespace NewsfeedModule {

FormNewsBody::FormNewsBody(QWidget* parent, const std::shared_ptr<CSingleNews>& news)
    : Gui::BaseQmlForm(parent)
{
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    Gui::QmlTypes::Register<Common::QmlNewsBodyEdit>("ZqComponent", 1, 0, "QmlNewsBodyEdit");
    QQmlContext* context = Context();
    const QString time = news ? QDateTime::fromSecsSinceEpoch(news->GetDateTime())
                                    .toLocalTime()
                                    .toString(QStringLiteral("hh:mm dd.MM"))
                              : QString();
    context->setContextProperty(QStringLiteral("newsTime"), time);
    context->setContextProperty(QStringLiteral("newsTitle"), news ? news->GetTitle() : QString());
    context->setContextProperty(
        QStringLiteral("newsBodyList"), news ? news->GetBodyHTMLList() : QStringList());
    context->setContextProperty(QStringLiteral("newsCloseText"), QStringLiteral("Close"));
    CModule* module = GetModule();
    auto translate = module ? module->GetProvider<Model::TranslateModel>() : nullptr;
    auto fonts = module ? module->GetProvider<Model::FontModel>() : nullptr;
    context->setContextProperty(QStringLiteral("translate"), translate.get());
    context->setContextProperty(QStringLiteral("fontModel"), fonts.get());
    context->setContextProperty(QStringLiteral("QmlCursor"), new QmlCursor(this));
    Init(QStringLiteral("qrc:/FormNewsBody.qml"), QStringLiteral("newsModel"));
}

void FormNewsBody::SlotCloseNewsBodyWindow()
{
    emit Close();
}

} // namespace NewsfeedModule
