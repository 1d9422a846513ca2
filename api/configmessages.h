#pragma once

// Messages of the core's configuration list.

constexpr unsigned CORE_GET_CONFIG_COUNT = 3086;
constexpr unsigned CORE_GET_CONFIG_LIST = 3087;
constexpr unsigned CORE_GET_ALL_MODULES_CONFIG = 3088;
constexpr unsigned CORE_FIND_DESC_MODULE = 3089;
constexpr unsigned CORE_ADD_EXIST_CONFIG = 3090;
constexpr unsigned CORE_ADD_MODULE_IN_CONFIG = 3091;
constexpr unsigned CORE_GET_PATH_TO_CONFIG_FILE = 3209;
