#pragma once

#include "framework/levels/baseeventpropertyprovider.h"

namespace MainGui {

// The dealing desk's module-wide properties with their defaults: the account number's display,
// the remembered password, program sounds, the banner and, with a core, the sound files.
class ModuleProperties : public levels::BaseEventPropertyProvider
{
    Q_OBJECT
public:
    ModuleProperties();

private:
    template <class T> void Define(int group, int id, const T& value);
};

} // namespace MainGui
