#pragma once

// Messages of the property pages: a page's host and the core log's property change.

constexpr unsigned PROP_SHOW_PROPERTIES = 10041;       // p1 0, p2 0: the main window shows properties
constexpr unsigned PROP_SHOW_PROPERTY_PAGE = 10051;    // p1 the PROPERTY_PAGE, to its host
constexpr unsigned PROP_REFRESH_PROPERTY_PAGE = 10052; // p1 the page, p2 0: refills the open page
constexpr unsigned PROP_PROPERTY_CHANGED = 10053;      // p1 the page, p2 the PROPERTY written
constexpr unsigned PROP_PROPERTY_CHANGE_DATA = 10054;
constexpr unsigned PROP_PAGE_CLOSED = 10055;      // p1 the page, p2 0
constexpr unsigned PROP_AUTOSCROLL_VALUE = 10057; // p1 the page, p2 int*: 1 when it is open
