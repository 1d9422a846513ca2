#pragma once

// Messages of the core's folder service.

constexpr unsigned CORE_GET_WORK_FOLDER = 3085;
constexpr unsigned CORE_GET_TYPE_FOLDER = 3128;
constexpr unsigned CORE_SAVE_USER_DIRS = 3194;
constexpr unsigned CORE_GET_CHANGES_AND_CURRENT_DIRS = 3195;
constexpr unsigned CORE_IS_PROGRAM_FIRST_RUN = 3220;
