#pragma once

#include <QStringList>

// The user's preferred user-interface languages, most preferred first ("ru-RU", "en").
QStringList GetUILanguages();
