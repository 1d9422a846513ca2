#pragma once

// The statement's wire record of one operation and the small enumerations of a statement.

#include <cstddef>
#include <cstdint>
#include <cstring>

// The purpose of a statement request, echoed by the server's reply.
enum ReportType : int { ReportShow = 0, ReportPrint = 1, ReportExport = 2, ReportSave = 3 };

// How the next report id is made: version 1 starts over at 0, any other counts on.
enum VersionReport { VersionReportFirst = 1, VersionReportNext = 2 };

// One operation of a data frame (84 bytes, little-endian, no padding), read field by field.
struct OperationCommReportCommission
{
    static constexpr int Size = 84;

    unsigned char kind = 0;
    double time = 0;
    int32_t code = 0;
    double amount = 0;
    char firstCurrency[3] = {};
    char secondCurrency[3] = {};
    double price = 0;
    unsigned char digits = 0;
    double takeProfit = 0;
    double stopLoss = 0;
    double commission = 0;
    double completedResult = 0;
    double balance = 0;
    double currentResult = 0;

    // False when fewer than Size bytes are given.
    static bool Read(const unsigned char* p, size_t size, OperationCommReportCommission& out);
};
