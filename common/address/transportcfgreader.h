#pragma once

#include "api/transportconfig.h"
#include "common/address/address.h"
#include "common/settings/csettingsio.h"

#include <QString>

namespace Common {

// The one reader of the server files "transport.cfg" and "gm.cfg". One table holds the
// default of every server element for each reader; a reader without a row of its own for
// an element reads it with the default of the element's owner. The file is only read: a
// missing value is its default each time, and no reader writes the file.
class TransportCfgReader
{
public:
    enum Reader { Core, Link, LinkProxyTest, Dealing };

    // Reads the file at `path`; a missing or unreadable file reads as empty.
    TransportCfgReader(const QString& path, Reader reader);
    TransportCfgReader(const TransportCfgReader&) = delete;
    TransportCfgReader& operator=(const TransportCfgReader&) = delete;
    ~TransportCfgReader();

    // One server element: "First" or "Second" of "RealTime" or "History" under the address
    // set `set`, or of "News Server" or "MFReal" (two ports) under the root when `set` is
    // empty. A "Second" without a row of its own is the "First" read.
    Address Server(const QString& set, const QString& service, const QString& slot);
    // The first and second quote and history servers of a set, into a record cleared first.
    void ReadQuotes(const QString& set, TransportConfig::Address& record);
    // Every field of the record: the set's quote and history servers, the news and dealing
    // servers and the game file shared by every set. The caller clears the record.
    void Read(const QString& set, TransportConfig& record);
    QString GameFileName();

    // The root element "File", for the reader's other keys (read without creating).
    CSettings Root() const { return m_file; }

private:
    CSettingsIO m_file;
    QString m_fileName;
    Reader m_reader;
};

} // namespace Common
