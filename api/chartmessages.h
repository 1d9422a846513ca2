#pragma once

// Messages answered by the chart window component ("Windowcomponent", "QUORVEL", "Graphics Vantor").

constexpr unsigned GRAPH_MWI_CREATE_MODULE_TOOLBAR = 3597; // p1 the host's window id
constexpr unsigned GRAPH_MWI_DELETE_MODULE_TOOLBAR = 3598; // p1 the host's window id
constexpr unsigned GRAPH_NEED_SHOW_NEWS = 19001;           // p1 int* out
