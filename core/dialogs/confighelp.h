#pragma once

// Opens the help page of the configuration dialogs ("conf_new.htm") through the core.
void ShowConfigurationHelp();
