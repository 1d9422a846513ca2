#pragma once

// Messages answered by the main window interface ("MAINWINDOW", "QUORVEL", "quorvelMainWindow").

constexpr unsigned MWI_GET_WINDOW_HANDLE = 3502;
