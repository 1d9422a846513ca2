#pragma once

#include "modules/news/protocol/cstate.h"

#include <QByteArray>

#include <cstdint>

namespace NewsfeedModule {

// Reads news lines: "[marker] id hh:mm:ss dd/mm/yyyy important hasBody title...".
class CReadItemNews : public CState
{
public:
    // One parsed line; the title keeps the server's bytes, one character per byte.
    struct Item
    {
        int id = 0;
        int64_t time = 0;
        QString title;
        bool important = false;
        bool hasBody = false;
    };

    using CState::CState;
    int DoWork(const Communication::Buffer& line) override;

    // The text up to the first NUL of the line.
    static Item AddNews(const char* data, unsigned long size);
    // Local standard time of the parts, as seconds since 1970; missing parts count as 0.
    static int64_t CreateDateTime(const QByteArray& time, const QByteArray& date);
};

} // namespace NewsfeedModule
