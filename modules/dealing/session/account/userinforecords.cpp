/*
 * Decodes the three account frames by fixed byte offsets. They share most fields but not their
 * widths or positions, so an offset from one layout does not fit another, and widening a field
 * means moving each offset after it.
 */
#include "modules/dealing/session/account/userinforecords.h"

#include "modules/dealing/session/wire/wirereader.h"

UserInfo UserInfo::Read(const Wire::Reader& body)
{
    UserInfo r;
    // The login takes the first 21 bytes here; in the other two layouts it is UTF-16 text read
    // from Size on.
    r.login = body.Bytes(0, 21);
    r.minLot = body.F32(21);
    r.maxLot = body.F32(25);
    r.deposit = body.F32(29);
    r.commission = body.F64(33);
    r.swapCommission = body.F64(41);
    r.serverMargin = body.I32(49);
    r.minLimitPL = body.F64(53);
    r.groupType = body.I32(61);
    r.bankId = body.I32(65);
    r.accountKind = body.U8(69);
    return r;
}

UserInfoEx UserInfoEx::Read(const Wire::Reader& body, QString& login)
{
    UserInfoEx r;
    r.minLot = body.F64(0);
    r.maxLot = body.F64(8);
    r.deposit = body.F64(16);
    r.commission = body.F64(24);
    r.swapCommission = body.F64(32);
    r.serverMargin = body.I32(40);
    r.minLimitPL = body.F64(44);
    r.groupType = body.I32(52);
    r.bankId = body.I32(56);
    r.accountKind = body.U8(60);
    r.extendedFlag = body.U8(61);
    r.extendedAmount1 = body.I64(62);
    r.extendedAmount2 = body.I64(70);
    // The fixed fields end at 70 + 8 = 78.
    login = body.Utf16(Size);
    return r;
}

UserInfoStep UserInfoStep::Read(const Wire::Reader& body, QString& login)
{
    UserInfoStep r;
    r.minLot = body.I64(0);
    r.maxLot = body.I64(8);
    // The step takes bytes 16 to 23, which puts the fields from deposit to accountKind 8 bytes
    // later than in UserInfoEx: deposit is at 24 instead of 16.
    r.stepLot = body.I64(16);
    r.deposit = body.F64(24);
    r.commission = body.F64(32);
    r.swapCommission = body.F64(40);
    r.serverMargin = body.I32(48);
    r.minLimitPL = body.F64(52);
    r.groupType = body.I32(60);
    r.bankId = body.I32(64);
    r.accountKind = body.U8(68);
    login = body.Utf16(Size);
    return r;
}
