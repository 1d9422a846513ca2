/*
 * Fills the property store with defaults at construction, each one set and then announced through
 * Define. The sound paths need the core's folder, so without a module or send function group 7
 * stays undefined.
 */
#include "modules/dealing/module/properties/moduleproperties.h"

#include "framework/module/cmodule.h"
#include "services/files/folders.h"

#include <QDir>

namespace MainGui {

namespace {
// Property ids 0 to 8 of group 7, in order.
const char* const kSoundFiles[] = { "/startVantor.wav", "/logout.wav", "/GetPrice.wav", "/ConfPlus.wav",
    "/ConfMinus.wav", "/ConfMinus.wav", "/mail.wav", "/ConfDeal.wav", "/Doing.wav" };
} // namespace

ModuleProperties::ModuleProperties()
{
    Define<bool>(0, 0, true);
    Define<bool>(0, 1, true);
    Define<bool>(0, 3, false);
    Define<bool>(2, 3, true);
    Define<bool>(2, 1, true);
    CModule* module = GetModule();
    if (!module || !module->GetSendFunction())
        return;
    const QString folder = QDir::fromNativeSeparators(
        Common::GetPathByFolderType(*module, module->GetCoreHandle(), ZqFoldSnd));
    // The position in kSoundFiles is the property id, so reordering the names moves the sounds:
    // "/mail.wav" is id 6.
    int id = 0;
    for (const char* file : kSoundFiles)
        Define<QString>(7, id++, folder + QLatin1String(file));
}

template <class T> void ModuleProperties::Define(int group, int id, const T& value)
{
    GetProperties().SetProperty<T>(group, id, value);
    OnPropertyChanged(group, id);
}

} // namespace MainGui
