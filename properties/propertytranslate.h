#pragma once

#include <QString>

// Texts of the property editors by translation key. Each deliverable that links the property
// units hands in its own translation (the core's, or its module's); until one is installed the
// built-in English texts answer, and a key without one answers itself.
namespace Properties {

using Translator = QString (*)(const char* key);

void SetTranslator(Translator translator);
QString Translate(const char* key);

} // namespace Properties
