/*
 * Wraps a FormNewsBody in a dialog that it fills to the edges, and closes the dialog when the view
 * asks for it.
 */
#include "modules/news/windows/newsformdialog.h"

#include "framework/module/cmodule.h"
#include "framework/proxies/cmainwindowmodulewrapper.h"
#include "modules/news/windows/formnewsbody.h"

#include <QVBoxLayout>

namespace NewsfeedModule {

namespace {
QString ProductShortName()
{
    // Without a module or its send function the wrapper is not called and the title stays empty.
    CModule* module = GetModule();
    if (!module || !module->GetSendFunction())
        return QString();
    return CMainWindowModuleWrapper().GetProductShortName();
}
} // namespace

NewsFormDialog::NewsFormDialog(QWidget* parent, const std::shared_ptr<CSingleNews>& news)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setMinimumSize(640, 480);
    setWindowTitle(ProductShortName());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);
    auto* body = new FormNewsBody(this, news);
    layout->addWidget(body);
    connect(body, &FormNewsBody::Close, this, &QDialog::close);
}

FormNewsBody* NewsFormDialog::Body() const
{
    // A layout never becomes the parent of its widgets, so the view is a direct child of the
    // dialog and is found without a stored pointer.
    return findChild<FormNewsBody*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace NewsfeedModule
