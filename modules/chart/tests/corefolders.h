#pragma once

#include <QString>

namespace ZqTest {
class InProcessCore;
}

// The user's data folder (templates go to its "etc") and the common template folder of a core
// in the test's process.
void SetTemplateFolders(ZqTest::InProcessCore& core, const QString& userData, const QString& common);
// The folder of the users' own files (each user's highlight store) of a core in the test's process.
void SetUsersFolder(ZqTest::InProcessCore& core, const QString& users);
