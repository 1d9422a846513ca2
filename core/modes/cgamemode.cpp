/*
 * Switches game mode and competition mode by reading a transport record from a configuration file
 * and emitting it in the payload of a named event. Each switch takes the same path: readConfig
 * fills the record, event finds the handle, prepare sets up the event record and announce emits
 * it. Turning game mode on adds a test of the data file by the game-mode server and a prepare
 * event ahead of the switch. The switch methods return 0 on success and 1 on failure.
 */
#include "core/modes/cgamemode.h"

#include "api/coremessages.h"
#include "api/gamemoderecords.h"
#include "common/settings/csettingsio.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "core/host/ccore.h"
#include "core/transport/readcfg.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <vector>

namespace {
const char* const kAddressNode = "Address ZqV1";
const char* const kCompetitionNode = "Competition ZqV1";

// A zeroed record of the event, addressed from the core.
void prepare(ZQEvent& record, const char* name, CCore* core, int32_t code)
{
    std::memset(&record, 0, sizeof(record));
    Common::CopyFixed(record.text, name);
    record.receiverInterface = core;
    record.code = code;
}
} // namespace

QString CGameMode::configFolder() const
{
    return m_core->GetNameFolderForType(ZqFoldCommConf);
}

// Looks up the handle of a named event. The request is zeroed first, so the result stays null when
// the lookup fills nothing in, and callers treat null as failure.
void* CGameMode::event(const char* name) const
{
    coreGetEvents request;
    std::memset(&request, 0, sizeof(request));
    Common::CopyFixed(request.name, name);
    m_core->events().getEvent(request);
    return request.event;
}

void CGameMode::readConfig(const char* file, TransportConfig& record, const char* node) const
{
    // Zeroed first, so that a field the reader does not fill is zero and not stack garbage.
    std::memset(&record, 0, sizeof(record));
    Local::ReadCfg(configFolder() + QLatin1Char('/') + QLatin1String(file), record, QLatin1String(node));
}

// Emits nothing once the core is stopping, and the switch methods still return 0 then. The event
// record, and in most switches its payload, lives on the caller's stack, so a receiver must copy
// what it wants to keep.
void CGameMode::announce(void* handle, ZQEvent& record)
{
    if (!m_core->isStopping())
        m_core->EventEmit(handle, &record);
}

void* CGameMode::gameModeServer() const
{
    coreNameInterface request;
    std::memset(&request, 0, sizeof(request));
    Common::CopyFixed(request.type, ZQ_GAME_MODE_SERVER_TYPE);
    Common::CopyFixed(request.provider, ZQ_GAME_MODE_SERVER_PROVIDER);
    Common::CopyFixed(request.name, ZQ_GAME_MODE_SERVER_NAME);
    void* first = nullptr;
    // Asks for one handle at most, with first as the one-element array that receives it.
    request.count = 1;
    request.handles = &first;
    return m_core->getInterfaceData(&request) == 0 ? first : nullptr;
}

int CGameMode::GameModeTurnOn(coreStateStartGameMode* state)
{
    if (!state)
        return 1;
    TransportConfig config;
    readConfig("gm.cfg", config, kAddressNode);
    void* handle = event(ZQ_GAME_MODE_EVENT);
    if (!handle)
        return 1;
    ZQEvent on;
    prepare(on, ZQ_GAME_MODE_EVENT, m_core, ZQ_GAME_MODE_ON);

    const QString path = configFolder() + QLatin1Char('/')
        + Common::FixedUtf16Text(
            static_cast<const void*>(config.gameFileName), sizeof config.gameFileName / sizeof(char16_t));
    // Marked as failed until the file test passes, then set back to 0 below. The earlier returns
    // leave the caller's state untouched.
    state->state = 1;
    void* server = gameModeServer();
    coreGameModeTestFile test;
    // The path must leave room for a terminating zero: an array of 10 units would take a path of 9
    // and refuse one of 10.
    if (path.size() >= int(sizeof(test.path) / sizeof(test.path[0])))
        return 1;
    // The payload's bare file name is replaced by the full path, cut if the field is too short for
    // it.
    Common::SetFixedUtf16Text(static_cast<void*>(config.gameFileName),
        sizeof config.gameFileName / sizeof(char16_t), path, Common::FixedOverflow::Cut);

    // Zeroing also clears ok, so without a server, or with the core stopping, no test is sent and
    // the switch fails below.
    std::memset(&test, 0, sizeof(test));
    Common::SetFixedUtf16Text(
        static_cast<void*>(test.path), sizeof test.path / sizeof(char16_t), path, Common::FixedOverflow::Cut);
    if (server && !m_core->isStopping())
        m_core->SendToHandle(server, GAME_MODE_TEST_FILE, reinterpret_cast<ZQ_WPARAM>(&test), 0);
    if (!test.ok)
        return 1;

    state->state = 0;
    // The payload is the whole record, whatever older readers assumed of its size.
    on.data = &config;
    on.length = int32_t(sizeof(config));
    // Receivers get the prepare event before the switch itself, on the same handle.
    if (GameModePrepareBeforeTurnOn(handle) == 1)
        return 1;
    announce(handle, on);
    return 0;
}

int CGameMode::GameModePrepareBeforeTurnOn(void* handle)
{
    if (!handle)
        return 1;
    ZQEvent prepareRecord;
    prepare(prepareRecord, ZQ_GAME_MODE_EVENT, m_core, ZQ_GAME_MODE_PREPARE);
    announce(handle, prepareRecord);
    return 0;
}

// Reads transport.cfg where GameModeTurnOn reads gm.cfg, so the event carries the addresses to
// return to.
int CGameMode::GameModeTurnOff()
{
    TransportConfig config;
    readConfig("transport.cfg", config, kAddressNode);
    void* handle = event(ZQ_GAME_MODE_EVENT);
    if (!handle)
        return 1;
    ZQEvent off;
    prepare(off, ZQ_GAME_MODE_EVENT, m_core, ZQ_GAME_MODE_OFF);
    off.data = &config;
    off.length = int32_t(sizeof(config));
    announce(handle, off);
    return 0;
}

int CGameMode::CompModeTurnOn(coreStateCompetitionMode* state)
{
    if (!state)
        return 1;
    // Read straight into the caller's record, which is therefore filled even when the event is not
    // found and 1 is returned.
    readConfig("transport.cfg", state->config, kCompetitionNode);
    void* handle = event(ZQ_COMPETITION_MODE_EVENT);
    if (!handle)
        return 1;
    ZQEvent on;
    prepare(on, ZQ_COMPETITION_MODE_EVENT, m_core, ZQ_COMP_MODE_ON);
    on.data = state;
    on.length = int32_t(sizeof(*state));
    announce(handle, on);
    return 0;
}

int CGameMode::CompModeTurnOff()
{
    // Uses the plain address node, not the competition node that CompModeTurnOn reads.
    TransportConfig config;
    readConfig("transport.cfg", config, kAddressNode);
    void* handle = event(ZQ_COMPETITION_MODE_EVENT);
    if (!handle)
        return 1;
    ZQEvent off;
    prepare(off, ZQ_COMPETITION_MODE_EVENT, m_core, ZQ_COMP_MODE_OFF);
    off.data = &config;
    off.length = int32_t(sizeof(config));
    announce(handle, off);
    return 0;
}

// Returns -1 when gm.cfg is missing or the data file cannot be opened, and 0 when the file is
// shorter than four bytes. The number is big-endian: bytes 00 00 01 02 give 258.
int CGameMode::GetGMFileVersion() const
{
    const QString cfg = configFolder() + QStringLiteral("/gm.cfg");
    if (!QFileInfo::exists(cfg))
        return -1;
    QString name;
    {
        Common::CSettingsIO file(Common::CSettings::ReturnDummy, QStringLiteral("File"));
        file.Open(cfg, Common::CSettings::ReturnDummy);
        name = file.GetChild(QStringLiteral("GMFile"))
                   .GetAttribute<QString>(QStringLiteral("FileName"), QStringLiteral("GMData.qgf"));
    }
    QFile data(configFolder() + QLatin1Char('/') + name);
    if (!data.open(QIODevice::ReadOnly))
        return -1;
    QDataStream stream(&data);
    stream.setByteOrder(QDataStream::BigEndian);
    qint32 version = 0;
    stream >> version;
    return stream.status() == QDataStream::Ok ? version : 0;
}

MessageTable CGameMode::BuildMessages()
{
    return {
        MessageTable::On(CORE_GAME_MODE_ON, this, &CGameMode::GameModeTurnOn),
        MessageTable::On(CORE_GAME_MODE_OFF, this, &CGameMode::GameModeTurnOff),
        MessageTable::On(CORE_COMP_MODE_ON, this, &CGameMode::CompModeTurnOn),
        MessageTable::On(CORE_COMP_MODE_OFF, this, &CGameMode::CompModeTurnOff),
    };
}

int CGameMode::ReceiveMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, bool* handled)
{
    return m_messages.Answer(message, p1, p2, handled);
}
