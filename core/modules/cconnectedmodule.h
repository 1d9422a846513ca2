/*
 * Declares the holder of one module library, which is built with a path, loaded once and then
 * asked for its entry points and descriptor. It cannot be copied.
 */
#pragma once

#include "api/moduleinfo.h"

#include <QString>

#include <memory>

class CCore;
namespace Core {
class CLibrary;
}

// One loaded module library with its three bound entries.
class CConnectedModule
{
public:
    // Results of Load.
    enum LoadResult {
        LoadOk = 0,
        LoadNotOpened = 1,
        LoadNoModuleInfo = 2,
        LoadNoInitialize = 4,
        LoadNoReceive = 5,
        LoadWrongVersion = 6,
    };

    CConnectedModule(CCore* core, const QString& path);
    ~CConnectedModule();
    CConnectedModule(const CConnectedModule&) = delete;
    CConnectedModule& operator=(const CConnectedModule&) = delete;

    // Pass null to open the library at path(). After any result but LoadOk the entry getters
    // return null.
    int Load(std::shared_ptr<Core::CLibrary> library);
    void Unload();

    const QString& path() const { return m_path; }
    // Meaningful after LoadOk; before Load it is all zero, and a rejected module may leave its own
    // values in it.
    const MODULE_INFO& descriptor() const { return m_info; }
    ZQ_RECEIVE_MESSAGE receiveFunction() const { return m_receive; }
    ZQ_INITIALIZE initializeFunction() const { return m_initialize; }

private:
    void forgetLibrary();

    CCore* m_core;
    QString m_path;
    std::shared_ptr<Core::CLibrary> m_library;
    ZQ_RECEIVE_MESSAGE m_receive = nullptr;
    ZQ_GET_MODULE_INFO m_getInfo = nullptr;
    ZQ_INITIALIZE m_initialize = nullptr;
    MODULE_INFO m_info;
};
