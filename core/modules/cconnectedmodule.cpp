/*
 * Opens a module library, binds its three entry points and accepts it only if its descriptor names
 * the expected core interface version. Load does all of this and reports the first check that
 * fails; after a failed check forgetLibrary drops the library and the pointers together, so no
 * entry stays bound to a rejected module.
 */
#include "core/modules/cconnectedmodule.h"

#include "common/text/fixedcopy.h"
#include "core/host/ccore.h"
#include "core/modules/clibrary.h"

#include <cstring>
#include <exception>

CConnectedModule::CConnectedModule(CCore* core, const QString& path)
    : m_core(core)
    , m_path(path)
{
    std::memset(&m_info, 0, sizeof(m_info));
}

CConnectedModule::~CConnectedModule() = default;

void CConnectedModule::forgetLibrary()
{
    if (m_library) {
        m_library->unload();
        m_library.reset();
    }
    m_receive = nullptr;
    m_getInfo = nullptr;
    m_initialize = nullptr;
}

int CConnectedModule::Load(std::shared_ptr<Core::CLibrary> library)
{
    // A library passed in is taken as it is, with no load hint set here, and is unloaded like any
    // other if a check fails.
    if (library) {
        m_library = std::move(library);
    } else {
        try {
            m_library = std::make_shared<Core::CLibrary>(m_path);
            // Module code must outlive the application object and the static destructors
            // that run after the modules were unloaded, so a library stays mapped.
            m_library->setLoadHints(QLibrary::PreventUnloadHint);
            if (!m_library->load()) {
                m_library.reset();
                return LoadNotOpened;
            }
        } catch (...) {
            m_library.reset();
            if (m_core)
                m_core->AddMessageFile(QStringLiteral("Error in <CConnectedModule::Load> ") + m_path, 1, 5);
            return LoadNotOpened;
        }
    }

    // Tries the plain name first, then the one with a leading underscore, which some toolchains
    // add to C symbols.
    auto bind = [this](const char* plain, const char* underscored) {
        QFunctionPointer f = m_library->resolve(plain);
        return f ? f : m_library->resolve(underscored);
    };
    m_getInfo = reinterpret_cast<ZQ_GET_MODULE_INFO>(bind("GetModuleInfo", "_GetModuleInfo"));
    m_initialize = reinterpret_cast<ZQ_INITIALIZE>(bind("Initialize", "_Initialize"));
    m_receive = reinterpret_cast<ZQ_RECEIVE_MESSAGE>(bind("ReceiveMessage", "_ReceiveMessage"));

    int result = LoadOk;
    if (!m_getInfo) {
        result = LoadNoModuleInfo;
    } else if (!m_initialize) {
        result = LoadNoInitialize;
    } else if (!m_receive) {
        result = LoadNoReceive;
    } else {
        // This name remains if the descriptor function writes none. The version then stays at the
        // constructor's zero and is compared like any other.
        Common::CopyFixed(m_info.name, "<Unknown module>");
        try {
            m_getInfo(&m_info);
        } catch (...) {
            // A module that throws out of its descriptor is treated like one that wrote nothing.
            qWarning("CConnectedModule: the descriptor of %s threw", qPrintable(m_path));
        }
        // A module may have written an unterminated name.
        m_info.name[sizeof(m_info.name) - 1] = 0;
        m_info.description[sizeof(m_info.description) - 1] = 0;
        m_info.translationZone[sizeof(m_info.translationZone) - 1] = 0;
        if (m_info.coreInterfaceVersion != ZQ_CORE_INTERFACE_VERSION)
            result = LoadWrongVersion;
    }
    if (result != LoadOk)
        forgetLibrary();
    return result;
}

// Keeps the library object and the bound pointers, unlike forgetLibrary. For a library opened by
// path, the hint set in Load keeps its code mapped after this call.
void CConnectedModule::Unload()
{
    if (m_library)
        m_library->unload();
}
