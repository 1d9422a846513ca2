#pragma once

// Messages of the core's branding.

constexpr unsigned CORE_GET_CUSTOMIZE_NAME = 3125;
constexpr unsigned CORE_GET_ACCOUNT_INFO = 3133;
constexpr unsigned CORE_GET_CUSTOMIZE_SITE = 3134;
constexpr unsigned CORE_GET_TYPE_COMPANY = 3157;
