#pragma once

#include "api/folderrecords.h"

#include <QString>

class CModule;

namespace Common {

// The path of a folder kind; the application's folder when the core does not answer.
QString GetPathByFolderType(ZQ_SEND_MESSAGE callback, void* handle, ZQ_FOLDERS kind);
QString GetPathByFolderType(CModule& module, void* handle, ZQ_FOLDERS kind);
// The user data folder as the main window at `handle` answers it, whatever the answer.
QString GetUserDir(ZQ_SEND_MESSAGE callback, void* handle);
// The same from the registered main window; empty when it does not answer.
QString GetUserDir(CModule* module);
QString GetWorkFolderFromMain(const CModule& module, void* handle);
QString GetWorkFolderFromMain(const CModule* module, void* handle);

} // namespace Common
