#pragma once

// Folder kinds and the records of the core's folder messages (3085, 3128, 3194, 3195, 3209).

#include "api/zqtypes.h"

// Every file location is named by one of these kinds; the core resolves it to a path.
enum ZQ_FOLDERS : int32_t {
    ZqFoldBin = 0,
    ZqFoldLib = 1,
    ZqFoldCommConf = 2,
    ZqFoldCommOmbrel = 3,
    ZqFoldSnd = 4,
    ZqFoldCommDesk = 5,
    ZqFoldL10n = 6,
    ZqFoldPic = 7,
    ZqFoldFont = 8,
    ZqFoldHelp = 9,
    ZqFoldDoc = 10,
    ZqFoldSystemFold = 11,
    ZqPluginsFold = 20,
    ZqImgPluginsFold = 21,
    ZqStylePluginsFold = 22,
    ZqImportsFold = 23,
    ZqFoldUserConf = 50,
    ZqFoldUserDesk = 51,
    ZqFoldUserOmbrel = 52,
    ZqFoldProv = 100,
    ZqFoldDownload = 101,
    ZqFoldLog = 102,
    ZqFoldDb = 103,
    ZqFoldSkin = 104,
    ZqFoldDefault = 150,
    ZqFoldPrefix = 151,
    ZqFoldHome = 152,
    ZqFoldSystemTester = 153,
    ZqFoldTemplate = 154,
    ZqFoldCommSystemTester = 155,
    ZqFoldCommTemplate = 156,
    ZqFoldGmData = 157,
    ZqFoldTradingTerminalReports = 158,
    ZqFoldSystemTesterReports = 159,
    ZqFoldHelpAll = 160,
    ZqFoldUsers = 161,
    ZqFoldKeyWord = 162,
    ZqFoldLocalMessages = 163,
    ZqFoldLocalTemp = 164,
};

// Units of every path field, the terminator included.
constexpr int kZqPathUnits = 1024;

#pragma pack(push, 1)

// 3128: the kind in, the UTF-16 path out (zero units after it).
struct coreGetTypeFolder
{
    int32_t kind;
    char16_t path[kZqPathUnits];
};
static_assert(sizeof(coreGetTypeFolder) == 2052, "coreGetTypeFolder layout");

// 3085: the user data folder in the local 8-bit encoding.
struct coreGetWorkFolder
{
    char path[1024];
};
static_assert(sizeof(coreGetWorkFolder) == 1024, "coreGetWorkFolder layout");

// Slots of coreUserDirs, in record order.
enum coreUserDirSlot {
    coreUserDirDesktops = 0,
    coreUserDirIndicators = 1,
    coreUserDirStrategies = 2,
    coreUserDirTemplates = 3,
    coreUserDirData = 4,
    coreUserDirTradingReports = 5,
    coreUserDirTesterReports = 6,
    coreUserDirCount = 7
};

// 3194 and 3195: seven zero-terminated UTF-16 folders.
struct coreUserDirs
{
    char16_t dirs[coreUserDirCount][kZqPathUnits];
};
static_assert(sizeof(coreUserDirs) == 14336, "coreUserDirs layout");

// 3209: a configuration name in, the path of its file out.
struct coreConfigFilePath
{
    char name[255];
    char16_t path[kZqPathUnits];
};
static_assert(sizeof(coreConfigFilePath) == 2303, "coreConfigFilePath layout");

#pragma pack(pop)
