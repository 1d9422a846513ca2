// The web library's entry: the dealing desk maps this library, and the web engine with it, when
// it shows its first page.
#include "closablewebpagewithpartiallylinkdelegation.h"
#include "formdemoaccountconverting.h"
#include "formweb.h"
#include "webwindows.h"

namespace {

class Windows final : public Gui::WebWindows
{
public:
    void SetBrowser(std::function<bool(QString const&)> open) override
    {
        IdsModule::ClosableWebPageWithPartiallyLinkDelegation::SetBrowser(std::move(open));
    }
    Gui::WebWindow* CreateFormWeb(QWidget* parent, QString const& link, unsigned short type) override
    {
        return new Gui::FormWeb(parent, link, type);
    }
    Gui::RegistrationWindow* CreateAccountConverting(QWidget* parent, ids::CIdsBase* session,
        QString const& registrationAddress, Command::ICommand* command, QObject* window) override
    {
        return new Gui::FormDemoAccountConverting(parent, session, registrationAddress, command, window);
    }
};

} // namespace

extern "C" __attribute__((visibility("default"))) Gui::WebWindows* ZqWebWindows()
{
    static Windows windows;
    return &windows;
}
