#pragma once

// The dialog runner is the widget library's, shared with the shell.
#include "gui/dialogs/dialogpresenter.h"
