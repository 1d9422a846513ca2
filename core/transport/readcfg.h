#pragma once

#include <QString>

struct TransportConfig;

namespace Local {

// Fills `record` (cleared by the caller) from the server configuration file at `path`, reading
// the quote and history servers under the element `node` of the root "File" and the news,
// dealing and game-file entries shared by every node. Never fails: whatever is missing reads as
// its default; the defaults of the elements only the core reads are written into the file.
void ReadCfg(const QString& path, TransportConfig& record, const QString& node);

} // namespace Local
