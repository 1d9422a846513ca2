#pragma once

#include <QByteArray>
#include <QMetaType>

// The answer to a new-account request (68) as the server sent it.
struct RegisterNewAccount
{
    QByteArray body;
};
Q_DECLARE_METATYPE(RegisterNewAccount)
