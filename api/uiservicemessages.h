#pragma once

// Messages of the core's help page, style and configuration dialog.

constexpr unsigned CORE_SHOW_GLOBAL_HELP = 3127;
constexpr unsigned CORE_CREATE_STYLE = 3206;
constexpr unsigned CORE_SHOW_DIALOG_CONFIG = 5511;
