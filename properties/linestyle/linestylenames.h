#pragma once

#include "api/pentypes.h"
#include "common/series/ecandlefield.h"

#include <QString>

// Names of moving-average codes, candle fields, pen styles and shown price fields.
QString& getMovCode(QString& out, int code);
QString& getFieldForCode(QString& out, Common::DataArray::eCandleField field);
QString& getTypeShowLine(QString& out, eCoreTypeShowPen pen);
bool isShowField(const char* name);
