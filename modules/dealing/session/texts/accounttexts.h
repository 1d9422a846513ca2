#pragma once

// The account as headers and reports name it.

#include <QString>

class CIdsObject;

// "(" + the translated kind + ")" for account types 0 to 3; empty for any other.
QString GetAccountTypeName(int type);
// A logged-in session's account name, with its kind outside game mode, when the window shows
// the account number; otherwise the fallback. Empty without a session.
QString ShowNameAccount(CIdsObject* session, const QString& fallback);
