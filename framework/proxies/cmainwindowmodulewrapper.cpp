/*
 * Typed calls over the messages the main window understands. Arguments travel in the two message
 * parameters, often as the address of a local that the receiver fills before the send returns.
 * InitHandle supplies the target interface, or null when there is no module. Where a raw
 * SendMessage result is checked, 0 means success; most bool methods hand on what SendMessageWrap
 * says. GetProductShortName combines both sides, taking the branding from the core and the game
 * mode from the window.
 */
#include "framework/proxies/cmainwindowmodulewrapper.h"

#include "api/brandingrecords.h"
#include "api/coremessages.h"
#include "api/mainwindowmessages.h"
#include "api/xmlrecords.h"
#include "framework/api/frameworkmessages.h"
#include "framework/module/cmodule.h"

#include <QWidget>

#include <cstring>
#include <memory>
#include <vector>

namespace {
template <class T> ZQ_WPARAM param(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// A UTF-16 field of a packed record, which may sit at an odd address.
QString fromUnits(const void* field, size_t capacity)
{
    // Copying by bytes avoids a misaligned char16_t read. The last unit is overwritten with 0 so
    // that fromUtf16 stops inside the buffer: with a capacity of 255 at most 254 units survive.
    // The capacity counts units, not bytes, and must not be 0, since back() needs an element.
    std::vector<char16_t> units(capacity);
    std::memcpy(units.data(), field, capacity * sizeof(char16_t));
    units.back() = 0;
    return QString::fromUtf16(units.data());
}
} // namespace

void* CMainWindowModuleWrapper::InitHandle() const
{
    CModule* module = GetModule();
    return module ? module->GetInterface("MAINWINDOW", "quorvelMainWindow", "QUORVEL") : nullptr;
}

QWidget* CMainWindowModuleWrapper::GetWindow() const
{
    QWidget* window = nullptr;
    return SendMessage(MWI_GET_WINDOW_HANDLE, param(&window), 0) == 0 ? window : nullptr;
}

QWidget* CMainWindowModuleWrapper::CreateToolbar(MainWidowToolbarType type) const
{
    mwiMainWindowToolbar record { type, nullptr };
    if (SendMessage(MWI_CREATE_TOOLBAR, param(&record), 0) != 0)
        return nullptr;
    return record.window;
}

int CMainWindowModuleWrapper::GetToolbarElement(ToolBarElementType element) const
{
    // A result of 0 can be the element's real value or a failed send; the caller cannot tell
    // which.
    int value = 0;
    return SendMessage(MWI_GET_TOOLBAR_ELEMENT, ZQ_WPARAM(element), param(&value)) == 0 ? value : 0;
}

bool CMainWindowModuleWrapper::SwitchToLevel(int level) const
{
    return SendMessageWrap(MWI_SWITCH_TO_LEVEL, ZQ_WPARAM(level), 0);
}

bool CMainWindowModuleWrapper::GetPropertyContainer(levels::PropertyContainer*& container) const
{
    return SendMessageWrap(CORE_GET_PROPERTY_CONTAINER, param(&container), 0);
}

levels::PropertyContainer* CMainWindowModuleWrapper::GetPropertyContainer() const
{
    // Null covers both a failed send and a success that left the pointer unset.
    levels::PropertyContainer* container = nullptr;
    return GetPropertyContainer(container) ? container : nullptr;
}

bool CMainWindowModuleWrapper::GetMainPropertyContainer(levels::PropertyContainer*& container) const
{
    return SendMessageWrap(MWI_GET_MAIN_PROPERTY_CONTAINER, param(&container), 0);
}

levels::PropertyContainer* CMainWindowModuleWrapper::GetMainPropertyContainer() const
{
    levels::PropertyContainer* container = nullptr;
    return GetMainPropertyContainer(container) ? container : nullptr;
}

bool CMainWindowModuleWrapper::SaveProperties() const
{
    return SendMessageWrap(MWI_SAVE_PROPERTIES, 0, 0);
}

bool CMainWindowModuleWrapper::PropertiesSerialize(const coreSzNode& node, const SerializeType& kind) const
{
    return SendMessageWrap(MWI_PROPERTIES_SERIALIZE, param(&node), param(&kind));
}

bool CMainWindowModuleWrapper::CloseMainWindowDialogs() const
{
    return SendMessageWrap(MWI_CLOSE_MAIN_WINDOW_DIALOGS, 0, 0);
}

int CMainWindowModuleWrapper::UpdateStatusBar(const mwiUpdateStatusBar* update) const
{
    if (!update)
        return 1;
    SendMessage(MWI_UPDATE_STATUS_BAR, param(update), 0);
    return 0;
}

int CMainWindowModuleWrapper::IsInGameMode(mwiCheckGameModeStatus* status) const
{
    if (!status)
        return 1;
    // The send result is dropped, so a return of 0 does not prove that the record was filled. A
    // caller should zero it first, as GetProductShortName does.
    SendMessage(MWI_CHECK_GAME_MODE_STATUS, param(status), 0);
    return 0;
}

int CMainWindowModuleWrapper::GetToolbarGraphModel() const
{
    int model = 0;
    SendMessage(MWI_GET_TOOLBAR_GRAPH_MODEL, param(&model), 0);
    return model;
}

bool CMainWindowModuleWrapper::SetToolbarGraphModel(void* model) const
{
    // The model pointer itself is p1 here, whereas the getter passes the address of its local.
    return SendMessageWrap(MWI_SET_TOOLBAR_GRAPH_MODEL, param(model), 0);
}

bool CMainWindowModuleWrapper::ZqWindowComponentChangeShow(const zqwcChangeShow& change) const
{
    return SendMessageWrap(ZQ_WINDOW_COMPONENT_CHANGE_SHOW, param(&change), 0);
}

QString CMainWindowModuleWrapper::GetProductShortName() const
{
    QString name = QStringLiteral("QuorvelTerminal");
    auto branding = std::make_unique<csmNameCompany>();
    // Zeroed so that a field the receiver leaves alone reads as empty text, and below as no game
    // mode.
    std::memset(branding.get(), 0, sizeof(csmNameCompany));
    if (!SendCoreMessageWrap(CORE_GET_CUSTOMIZE_NAME, param(branding.get()), 0))
        return name;
    // Replaces the fallback name as soon as the core answers, even with an empty text. A product
    // name "Abc" with a running mode "Demo" gives "Abc (Demo)".
    name = fromUnits(branding->productName, 255);
    auto status = std::make_unique<mwiCheckGameModeStatus>();
    std::memset(status.get(), 0, sizeof(mwiCheckGameModeStatus));
    IsInGameMode(status.get());
    if (status->inGameMode)
        name += QStringLiteral(" (") + fromUnits(status->name, 1024) + QLatin1Char(')');
    return name;
}
