#pragma once

// The language code of the login: 1 Russian, 3 Chinese (Simplified), 4 Portugues, 5 Spanish,
// 2 any other language (or none), by the exact name of the current interface language.
int GetTypeLanguage();
