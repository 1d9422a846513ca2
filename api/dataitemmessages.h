#pragma once

// Messages of the core's data item registry: those it answers (module to core) and those it sends
// to an item's owner interface (p1 the owner object unless said otherwise) or its subscribers.

constexpr unsigned CORE_CREATE_DPA_ITEM = 3008;
constexpr unsigned CORE_UPDATE_DPA = 3009;
constexpr unsigned CORE_STOP_COMMAND = 3010;
constexpr unsigned CORE_START_COMMAND = 3011;
constexpr unsigned CORE_ADD_WINDOW_COMPONENT = 3013;
constexpr unsigned CORE_DEL_WINDOW_COMPONENT = 3014;
constexpr unsigned CORE_CALCULATE_DPA = 3015;
constexpr unsigned CORE_LOAD_REQUEST = 3020;
constexpr unsigned CORE_SAVE_REQUEST = 3021;
constexpr unsigned CORE_GET_DPA_SYSTEM_NUMBER = 3022;
constexpr unsigned CORE_CREATE_INDICATOR_OBJECT = 3040; // p1 coreCreateIndicator*; sent to the owner
constexpr unsigned CORE_GET_ITEM_KIND = 3041;           // p1 int* answer; sent to the owner
constexpr unsigned CORE_GET_OUT_DATA_ARRAY = 3042;
constexpr unsigned CORE_GET_COUNT_DATA_ARRAY = 3043;
constexpr unsigned CORE_GET_NEED_COUNT_IN_DATA_POINT = 3045;
constexpr unsigned CORE_ADD_OWNER_DPA = 3046;
constexpr unsigned CORE_GET_OWNER_INTERFACE = 3048;
constexpr unsigned CORE_CHANGE_LIMIT_DATA = 3049;
constexpr unsigned CORE_DELETE_INDICATOR_OBJECT = 3050; // sent to the owner
constexpr unsigned CORE_GET_COUNT_TYPE_SHOW = 3051;
constexpr unsigned CORE_GET_LIST_TYPE_SHOW = 3052;
constexpr unsigned CORE_GET_NUMBER_POINT_ARRAY = 3053;
constexpr unsigned CORE_GET_DPA_DESC = 3055;
constexpr unsigned CORE_UPDATE_DPA_HISTORY = 3056;
constexpr unsigned CORE_GET_OUT_DATARRAY_BY_NUMBER = 3057;
constexpr unsigned CORE_DPA_GET_HORIZONTAL_LINE = 3058;
constexpr unsigned CORE_DPA_CHANGE_CONNECT = 3059;
constexpr unsigned CORE_GET_LIMIT_DATE = 3060; // p2 coreLimitTimeForData* to fill; sent to the owner
constexpr unsigned CORE_CHANGE_LIMIT_START_DATA
    = 3061; // p1 item, p2 seconds to move the start back; sent to the owner
constexpr unsigned CORE_SAVE_REQUEST_DPA = 3063;
constexpr unsigned CORE_GET_FULLNAME_DPA = 3064;
constexpr unsigned CORE_INIC_INDICATOR_OBJECT = 3065; // sent to the owner
constexpr unsigned CORE_LOAD_REQUEST_DPA = 3067;
constexpr unsigned CORE_ADD_LS = 3068;
constexpr unsigned CORE_GET_COUNT_LS = 3069;
constexpr unsigned CORE_GET_DATA_LS = 3070;
constexpr unsigned CORE_DEL_LS = 3071;
constexpr unsigned CORE_DEL_SAFE_LS = 3072;
constexpr unsigned CORE_UPDATE_LS = 3073;
constexpr unsigned CORE_CHANGE_TIMEFRAME = 3074;
constexpr unsigned CORE_REBUILD_DPA = 3076;
constexpr unsigned CORE_GET_HIST_FOR_COMPONENTS = 3077;
constexpr unsigned CORE_GET_COUNT_NAMES_FOR_COMPONENTS = 3078;
constexpr unsigned CORE_GET_NAMES_FOR_COMPONENTS = 3079;
constexpr unsigned CORE_CALCULATE_CHILD = 3084;
constexpr unsigned CORE_NOTIFY_OWNER = 3092;
constexpr unsigned CORE_GET_FULL_PATH_HANDLE = 3093;
constexpr unsigned CORE_GET_OWNER_INTERFACE_NAME = 3094;
constexpr unsigned CORE_GET_NAME_INSTRUMENT = 3095;
constexpr unsigned CORE_COPY_SYMBOL = 3107;
constexpr unsigned CORE_GET_REAL_NAME_PERIOD = 3119;
constexpr unsigned CORE_CP_COPY_OBJECT = 3120;
constexpr unsigned CORE_CP_PASTE_OBJECT = 3121;
constexpr unsigned CORE_RENAME_DPA = 3130;
constexpr unsigned CORE_CHANGE_VIEW_TYPE = 3131;
constexpr unsigned CORE_CHANGE_COUNT_DPA = 3132;
constexpr unsigned CORE_GET_EXNAME_DPA = 3135;
constexpr unsigned CORE_CHECK_EMPTY_DATA_ITEM = 3137;
constexpr unsigned CORE_FIND_ITEM_FOR_NUMBER = 3151;
constexpr unsigned CORE_SHOW_DLG_PROPERTY_DATA = 3152;
constexpr unsigned CORE_CHANGE_CHILD_DATE = 3153;
constexpr unsigned CORE_OWNER_CHANGE_TIMEFRAME = 3154;
constexpr unsigned CORE_GET_MAIN_VIEW_OWNER = 3155;
constexpr unsigned CORE_SET_SHOW_CANDLE = 3156;
constexpr unsigned CORE_ADD_SHORT_DEPENDENT_ITEM = 3158;
constexpr unsigned CORE_CHANGE_LIMIT_DATE_FOR_RT = 3162; // p2 coreLimitTimeForData*; sent to the owner
constexpr unsigned CORE_GET_NUMBER_LINE_FOR_OWNER = 3186;
constexpr unsigned CORE_CLEAR_DATA = 3191;
constexpr unsigned CORE_GET_IND_PARAMS_STRING = 3193;
constexpr unsigned CORE_GET_FULL_PATH_NAME = 3208;
// A window's part of a desk: p1 the window, p2 a coreSzNode*; an indicator object takes the
// node in p1 and the object in p2.
constexpr unsigned CORE_SAVE_DESKTOP = 3216;
constexpr unsigned CORE_LOAD_DESKTOP = 3217;
constexpr unsigned CORE_DEL_INDICATOR = 3226;
constexpr unsigned CORE_STRONG_DEL_OBJECT = 3227; // sent to the subscribers
constexpr unsigned CORE_DEL_LS_FROM_MODULE = 3228;
constexpr unsigned CORE_STRONG_DEL_LS = 3229; // sent to the subscribers

// The kinds of a data item.
constexpr int ZQ_ITEM_SYMBOL = 0;
constexpr int ZQ_ITEM_VIEW = 1;
constexpr int ZQ_ITEM_INDEPENDENT = 2;
constexpr int ZQ_ITEM_ANY = 3; // searches only

// Update kinds of coreTypeUpdateDpa.
constexpr int ZQ_UPDATE_NEW_DATA = 0;
constexpr int ZQ_UPDATE_ALL = 1;
constexpr int ZQ_UPDATE_DISPLAY = 2;

// States of coreLimitTimeForData.
constexpr int ZQ_LIMIT_RANGE = 0;
constexpr int ZQ_LIMIT_FIRST_DATE = 1;
constexpr int ZQ_LIMIT_NONE = 2;
constexpr int ZQ_LIMIT_NOT_SET = 3;
constexpr int ZQ_LIMIT_HISTORY_ONLY = 4;
