#pragma once

#include <QString>

namespace ZqTest {
class InProcessCore;
}

// The user's data folder (templates go to its "etc") and the common template folder of a core
// in the test's process.
void SetTemplateFolders(ZqTest::InProcessCore& core, const QString& userData, const QString& common);
