#pragma once

// Messages answered by the news window component ("Windowcomponent", "QUORVEL", "zqNewsVantor").

#include "api/zqtypes.h"

constexpr unsigned NI_LIST_LANGUAGES = 16505;
constexpr unsigned NI_UPDATE_NEWS_MAIN = 16506; // sent to the main window; always answered 1
constexpr unsigned NI_SHOW_NEWS = 16507;
constexpr unsigned NEWS_SET_INDICATOR_INSTRUMENT = 16508;
constexpr unsigned NEWS_SET_INDICATOR_LANGUAGE = 16509;
constexpr unsigned NEWS_CHANGE_ALL_LANGUAGE = 16510; // p2 the language index

#pragma pack(push, 1)

struct newsLanguageEntry
{
    const char16_t* name;
    const char* code;
};
static_assert(sizeof(newsLanguageEntry) == 16, "newsLanguageEntry layout");

// 16505: the news module writes the address of its own list, which stays valid.
struct newsLanguageList
{
    int32_t count;
    const newsLanguageEntry* entries;
};
static_assert(sizeof(newsLanguageList) == 12, "newsLanguageList layout");

#pragma pack(pop)
