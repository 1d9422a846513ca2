#pragma once

// Messages of the core's languages and translator.

constexpr unsigned CORE_INSERT_TRANSLATE = 3019;
constexpr unsigned CORE_ADD_TRANSLATE_FILE = 3023;
constexpr unsigned CORE_GET_COUNT_LANGUAGES = 3116;
constexpr unsigned CORE_GET_LIST_LANGUAGES = 3117;
constexpr unsigned CORE_CHANGE_LANG = 3118;
constexpr unsigned CORE_GET_DATETIME_FORMATTERS = 3207;
