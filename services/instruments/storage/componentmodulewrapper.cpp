/*
 * Asks another module's component whether it exists, what it is called and which icon it has. Each
 * query passes the address of a local result, which has to be filled before the call returns. Name
 * and icon use the same message and record, but only the icon query supplies a buffer.
 */
#include "services/instruments/storage/componentmodulewrapper.h"

#include "api/mainwindowmessages.h"
#include "api/mainwindowrecords.h"
#include "api/quotesmessages.h"

#include <cstring>
#include <memory>
#include <vector>

namespace Common {

namespace {
ZQ_WPARAM Param(void* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}
} // namespace

bool ComponentModuleWrapper::IsComponentExist() const
{
    // Stays 0, meaning absent, if the call succeeds without writing an answer.
    int exists = 0;
    return SendMessageWrap(CORE_IS_COMPONENT_EXIST, Param(&exists), 0) && exists != 0;
}

QString ComponentModuleWrapper::GetComponentName() const
{
    auto record = std::make_unique<zqwcNameCompUnicode>();
    std::memset(record.get(), 0, sizeof(zqwcNameCompUnicode));
    if (!SendMessageWrap(ZQ_WINDOW_COMPONENT_GET_UNAME, Param(record.get()), 0))
        return QString();
    char16_t units[500];
    std::memcpy(units, record->name, sizeof(units));
    // Ends a name that fills the field, so at most 499 characters are read.
    units[499] = 0;
    return QString::fromUtf16(units);
}

QPixmap ComponentModuleWrapper::GetComponentIcon() const
{
    auto record = std::make_unique<zqwcNameCompUnicode>();
    std::memset(record.get(), 0, sizeof(zqwcNameCompUnicode));
    std::vector<unsigned char> buffer(1024, 0);
    record->buffer = buffer.data();
    // Goes out as the room available, 1024 bytes, and comes back as the length.
    record->size = int32_t(buffer.size());
    QPixmap picture;
    if (!SendMessageWrap(ZQ_WINDOW_COMPONENT_GET_UNAME, Param(record.get()), 0) || record->size <= 0
        || !record->buffer)
        return picture;
    // The component reports the length it wrote; more than the buffer holds is not read.
    const int length = std::min<int>(record->size, int(buffer.size()));
    picture.loadFromData(buffer.data(), uint(length), "PNG");
    return picture;
}

} // namespace Common
