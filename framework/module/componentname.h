#pragma once

#include "common/utf16/fixedutf16.h"

#include <QByteArray>
#include <QString>

struct zqwcNameCompUnicode;

namespace Common {

// A picture of the resources as PNG bytes; empty when there is none.
QByteArray ResourcePng(const QString& path);

// A window component's name and picture as the core asks for them: the name in the record, the
// PNG bytes only into a caller's buffer that holds them all, with their size written back.
// 1 without a record.
int FillComponentName(zqwcNameCompUnicode* record, const QString& name, const QString& picture,
    FixedOverflow overflow = FixedOverflow::Cut);

} // namespace Common
