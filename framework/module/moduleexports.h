#pragma once

#include "api/moduleinfo.h"
#include "framework/module/cmodulecreator.h"

#include <exception>

// Exceptions stop at the plug-in boundary: they are logged through the core and answered as failure.
int zqModuleBoundaryFailure(const char* entry, const std::exception* error);

// Defines GetModule() over the library's module class and the three exported functions.
#define ZQ_DECLARE_MODULE(ModuleClass)                                                                       \
    CModule* GetModule()                                                                                     \
    {                                                                                                        \
        return CModuleCreator<ModuleClass>::CreateInstance();                                                \
    }                                                                                                        \
    namespace {                                                                                              \
    struct ZqModuleGuard                                                                                     \
    {                                                                                                        \
        ~ZqModuleGuard() { CModuleCreator<ModuleClass>::DestroyInstance(); }                                 \
    } zqModuleGuard;                                                                                         \
    }                                                                                                        \
    ZQ_MODULE_EXPORT int GetModuleInfo(MODULE_INFO* info)                                                    \
    {                                                                                                        \
        try {                                                                                                \
            return GetModule()->GetModuleInfoWrap(info);                                                     \
        } catch (const std::exception& e) {                                                                  \
            return zqModuleBoundaryFailure("GetModuleInfo", &e);                                             \
        } catch (...) {                                                                                      \
            return zqModuleBoundaryFailure("GetModuleInfo", nullptr);                                        \
        }                                                                                                    \
    }                                                                                                        \
    ZQ_MODULE_EXPORT int Initialize(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle)              \
    {                                                                                                        \
        try {                                                                                                \
            return GetModule()->InitializeWrap(send, coreHandle, moduleHandle);                              \
        } catch (const std::exception& e) {                                                                  \
            return zqModuleBoundaryFailure("Initialize", &e);                                                \
        } catch (...) {                                                                                      \
            return zqModuleBoundaryFailure("Initialize", nullptr);                                           \
        }                                                                                                    \
    }                                                                                                        \
    ZQ_MODULE_EXPORT int ReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)          \
    {                                                                                                        \
        try {                                                                                                \
            return GetModule()->ReceiveMessageWrap(object, message, p1, p2);                                 \
        } catch (const std::exception& e) {                                                                  \
            return zqModuleBoundaryFailure("ReceiveMessage", &e);                                            \
        } catch (...) {                                                                                      \
            return zqModuleBoundaryFailure("ReceiveMessage", nullptr);                                       \
        }                                                                                                    \
    }
