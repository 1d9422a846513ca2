#pragma once

// Records of the core's configuration messages (3086-3091). Texts are local 8-bit,
// zero-terminated and cut to the field's width less one. 3090 takes a plain
// zero-terminated local 8-bit path in p1; 3209 uses coreConfigFilePath (folderrecords.h).

#include "api/moduleinfo.h"

#include <cstddef>

// Kinds of the files a configuration lists.
enum ConfigurationItemType : int32_t {
    ConfigItemProgram = 1,
    ConfigItemModule = 2,
    ConfigItemData = 3,
    ConfigItemLanguage = 5,
    ConfigItemKeyWords = 12,
    ConfigItemUpdateConfig = 13,
};

// Kind of a configuration; the system creates only this one.
enum TavrinConfigType : int32_t {
    TavrinConfigDefault = 1,
};

#pragma pack(push, 1)

// One configuration, as 3087 lists it.
struct coreNameConfig
{
    char name[255];
    int32_t minorVersion;
    int32_t middleVersion;
    int32_t majorVersion;
    int32_t itemCount;
    int32_t position;
    int32_t kind;
    int32_t current;
    char title[255];
};
static_assert(sizeof(coreNameConfig) == 538, "coreNameConfig layout");
static_assert(offsetof(coreNameConfig, title) == 283, "coreNameConfig layout");

// 3087: count in (capacity) and out (filled).
struct coreGetAllConfig
{
    int32_t count;
    coreNameConfig* list;
};

// One item of a configuration, as 3088 lists it and 3089 finds it.
struct coreNameModuleConfig
{
    int32_t position;
    char fileName[255];
    char fullFileName[1024];
    char hash[255];
    MODULE_INFO descriptor;
    int32_t type;
};
static_assert(sizeof(coreNameModuleConfig) == 3857, "coreNameModuleConfig layout");
static_assert(offsetof(coreNameModuleConfig, descriptor) == 1538, "coreNameModuleConfig layout");

// 3088: the configuration's position; count in (capacity) and out (filled).
struct coreListConfigModule
{
    int32_t position;
    int32_t count;
    coreNameModuleConfig* list;
};

// 3091: registers a module file in the named configuration.
struct coreAddModuleInConfig
{
    char configName[255];
    char path[1024];
    int32_t updateOnly;
    MODULE_INFO descriptor;
};
static_assert(sizeof(coreAddModuleInConfig) == 3598, "coreAddModuleInConfig layout");
static_assert(offsetof(coreAddModuleInConfig, descriptor) == 1283, "coreAddModuleInConfig layout");

#pragma pack(pop)
