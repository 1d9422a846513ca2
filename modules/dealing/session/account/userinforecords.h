#pragma once

// The user-information frames 5, 201 and 213 and the deposit frames 35 and 214, as values read
// field by field from a body (a field past the body reads as zero).

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace Wire {
class Reader;
}

// Frame 5, 70 bytes.
struct UserInfo
{
    enum { Size = 70 };
    QByteArray login; // 21-byte field, to its first zero byte
    float minLot = 0;
    float maxLot = 0;
    float deposit = 0;
    double commission = 0;
    double swapCommission = 0;
    int32_t serverMargin = 0;
    double minLimitPL = 0;
    int32_t groupType = 0;
    int32_t bankId = 0;
    uint8_t accountKind = 0;

    static UserInfo Read(const Wire::Reader& body);
};

// Frame 201: 79 bytes of fields, then the login in UTF-16.
struct UserInfoEx
{
    enum { Size = 79 };
    double minLot = 0;
    double maxLot = 0;
    double deposit = 0;
    double commission = 0;
    double swapCommission = 0;
    int32_t serverMargin = 0;
    double minLimitPL = 0;
    int32_t groupType = 0;
    int32_t bankId = 0;
    uint8_t accountKind = 0;
    uint8_t extendedFlag = 0;
    int64_t extendedAmount1 = 0;
    int64_t extendedAmount2 = 0;

    static UserInfoEx Read(const Wire::Reader& body, QString& login);
};

// Frame 213: 70 bytes of fields, then the login in UTF-16.
struct UserInfoStep
{
    enum { Size = 70 };
    int64_t minLot = 0;
    int64_t maxLot = 0;
    int64_t stepLot = 0;
    double deposit = 0;
    double commission = 0;
    double swapCommission = 0;
    int32_t serverMargin = 0;
    double minLimitPL = 0;
    int32_t groupType = 0;
    int32_t bankId = 0;
    uint8_t accountKind = 0;

    static UserInfoStep Read(const Wire::Reader& body, QString& login);
};

// Frame 35: one float32.
struct ChangeDepo
{
    float deposit = 0;
};

// Frame 214: one float64.
struct ChangeDepoDouble
{
    double deposit = 0;
};
