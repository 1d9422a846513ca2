// The session's form requests: other modules name an instrument, the session finds it and its
// position and posts the request to its window, which picks the form.

#include "modules/dealing/session/object/cidsobject.h"

#include "modules/dealing/api/changeexposrecord.h"
#include "modules/dealing/api/positionrecords.h"
#include "modules/dealing/core/events/eventposition.h"
#include "modules/dealing/session/links/externallinkmanager.h"
#include "modules/dealing/session/object/sessionhost.h"

#include <QCoreApplication>

#include <cstring>
#include <string>

namespace {

constexpr int kPositionRequest = 64010;

// The value travels as a plain int inside the event, so renumbering an entry changes what the
// window receives.
enum RequestKind {
    DealRequest = 0,
    LimitRequest = 1,
    CloseRequest = 2,
    WizardRequest = 3,
    ChangeRequest = 5
};

// These keys come from the shared translation files; their English text stands in without them.
QString TextOr(const ids::SessionHost& host, const char* key, const char* english)
{
    // A lookup that returns nothing, or just echoes the key back, counts as a missing translation,
    // so the user never sees a raw key such as Tr0270.
    const QString text = host.Text(key);
    return text.isEmpty() || text == QLatin1String(key) ? QString::fromLatin1(english) : text;
}

// The length is capped at the array size because a name that fills the whole field may have no
// terminating zero; a shorter name ends at its first zero.
std::string NameOf(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

// Posts the request; the window reads it once the calling message has returned.
void Post(QWidget* window, int kind, const CPositionNlf* position, const instruments::Item* item,
    bool noPosition, const zqdChangeExPos* exPos = nullptr)
{
    // Without a window the request is dropped silently, and a caller that did not test the window
    // itself still returns 0.
    if (!window)
        return;
    // The event must be on the heap: postEvent hands it to Qt's queue, which deletes it after
    // delivery. For the same reason the extra data is set before posting, and the event is not
    // touched afterwards.
    auto* request = new events::EventPosition(kPositionRequest, kind, position, item, noPosition);
    request->SetExPosData(exPos);
    QCoreApplication::postEvent(window, request);
}

} // namespace

// Returns 1 when the record is null or nobody is logged in, otherwise 0, even if the name matched
// no instrument.
int CIdsObject::AddOrder(const zqdChangeOrder* record)
{
    if (!record)
        return 1;
    if (!IsLogIn()) {
        if (m_host)
            m_host->ShowNoLoginErrorDialog();
        return 1;
    }
    const std::string name = NameOf(record->instrument, sizeof record->instrument);
    const instruments::Item* item = getInstrumentForName(name.c_str(), false);
    const CPositionNlf* position = item ? m_positions.GetPosition(item->GetId()) : nullptr;
    // An open position gives a limit request on that position. A known instrument without one
    // gives a deal request, and an unknown name gives a limit request with nothing filled in.
    if (position)
        Post(m_window, LimitRequest, position, nullptr, false);
    else if (item)
        Post(m_window, DealRequest, nullptr, item, false);
    else
        Post(m_window, LimitRequest, nullptr, nullptr, false);
    return 0;
}

// Unlike AddOrder, this posts nothing when the instrument or its position is not found, yet still
// returns 0.
int CIdsObject::EditOrderItem(const zqdChangeOrder* record)
{
    if (!record)
        return 1;
    if (!IsLogIn()) {
        if (m_host)
            m_host->ShowNoLoginErrorDialog();
        return 1;
    }
    // The instrument id sits above the low 16 bits of the order id: 327683 is 5 * 65536 + 3, so
    // the shift yields instrument 5.
    const int instrumentId = record->orderId >> 16;
    const instruments::Item* item = getInstrumentForId(instrumentId);
    const CPositionNlf* position = item ? m_positions.GetPosition(item->GetId()) : nullptr;
    if (position)
        Post(m_window, LimitRequest, position, nullptr, false);
    return 0;
}

// Removes nothing by itself; it posts the same limit request as an edit.
int CIdsObject::DelOrder(const zqdChangeOrder* record)
{
    return EditOrderItem(record);
}

int CIdsObject::ClosePosition(const zqdChangePos* record)
{
    if (!record)
        return 1;
    if (!IsLogIn()) {
        if (m_host)
            m_host->ShowNoLoginErrorDialog();
        return 1;
    }
    const std::string name = NameOf(record->instrument, sizeof record->instrument);
    const instruments::Item* item = getInstrumentForName(name.c_str(), false);
    // The request goes out even when no position was found; the window then receives a null
    // position.
    Post(m_window, CloseRequest, item ? m_positions.GetPosition(item->GetId()) : nullptr, nullptr, false);
    return 0;
}

int CIdsObject::ChangePosition(const zqdChangePos* record)
{
    // The window is tested before the login, so a session without one returns 1 and shows no login
    // dialog.
    if (!record || !m_window)
        return 1;
    if (!IsLogIn()) {
        if (m_host)
            m_host->ShowNoLoginErrorDialog();
        return 1;
    }
    const std::string name = NameOf(record->instrument, sizeof record->instrument);
    const instruments::Item* item = getInstrumentForName(name.c_str(), false);
    Post(m_window, ChangeRequest, item ? m_positions.GetPosition(item->GetId()) : nullptr, nullptr, false);
    return 0;
}

int CIdsObject::SetPosition(const zqdChangePos* record)
{
    return ShowSettingPositionDialog(record, DealRequest);
}

int CIdsObject::SetPositionWizard(const zqdChangePos* record)
{
    return ShowSettingPositionDialog(record, WizardRequest);
}

// Shared by SetPosition and SetPositionWizard; the kind is both the request sent and the switch
// that turns off the fallback to the current selection.
int CIdsObject::ShowSettingPositionDialog(const zqdChangePos* record, int kind)
{
    if (!record || !m_window)
        return 1;
    if (!IsLogIn()) {
        if (m_host)
            m_host->ShowNoLoginErrorDialog();
        return 1;
    }
    const CPositionNlf* position = nullptr;
    const instruments::Item* item = nullptr;
    const bool noPosition = GetInfoForSettingPosition(record, position, item, kind == WizardRequest);
    Post(m_window, kind, position, item, noPosition);
    return 0;
}

// Fills both pointers and returns the noPosition flag. The flag is true only when the record names
// no instrument and no current position is used; a named instrument without a position returns
// false with a null position.
bool CIdsObject::GetInfoForSettingPosition(const zqdChangePos* record, const CPositionNlf*& position,
    const instruments::Item*& item, bool wizard) const
{
    const std::string name = NameOf(record->instrument, sizeof record->instrument);
    if (!name.empty()) {
        item = getInstrumentForName(name.c_str(), false);
        position = item ? m_positions.GetPosition(item->GetId()) : nullptr;
        return false;
    }
    // With no name given, an ordinary request takes the host's current selection, while the wizard
    // starts empty.
    if (wizard || !m_host) {
        position = nullptr;
        item = nullptr;
    } else {
        position = m_host->GetCurrentExPosition();
        item = m_host->GetCurrentExInstr();
    }
    return position == nullptr;
}

void CIdsObject::SetExPosition(const zqdChangeExPos* record)
{
    // No dialog appears here when nobody is logged in; the call just ends.
    if (!record || !IsLogIn())
        return;
    const std::string name = NameOf(record->instrument, sizeof record->instrument);
    const instruments::Item* item = getInstrumentForName(name.c_str(), false);
    if (!m_host)
        return;
    if (!item) {
        m_host->ShowErrorDialog(
            -107, TextOr(*m_host, "Tr0270", "The instrument is not traded on this account."), 2, QString());
        return;
    }
    // A lot step of 0 leaves no multiple to check against: the lot is refused.
    const int64_t step = item->GetStepLot();
    // The step is tested first so that the remainder never divides by zero. With a step of 1000, a
    // lot of 3000 passes, while 2500 leaves 500 and is refused.
    if (step <= 0 || record->lot % step != 0) {
        m_host->ShowErrorDialog(-108,
            TextOr(*m_host, "Tr0083Message",
                "Invalid lot: the lot must be a multiple of the instrument's lot step."),
            2, QString());
        return;
    }
    // The instrument is passed along with the position because the position may be null. This is
    // the one request that carries the record itself.
    Post(m_window, DealRequest, m_positions.GetPosition(item->GetId()), item, false, record);
}

// Tells whether at least one instrument has no position yet, stopping at the first one found.
bool CIdsObject::HaveNewDeal(const instruments::Item*& item) const
{
    for (const auto& candidate : m_instruments.GetItems()) {
        if (!candidate || m_positions.isExistPosition(candidate->GetIdentifier()))
            continue;
        // An instrument the caller already chose is kept; only a null pointer is filled, so it
        // must be initialised before the call.
        if (!item)
            item = candidate.get();
        return true;
    }
    return false;
}

// This and the similar forwarding methods below do nothing when the session has no host.
void CIdsObject::ShowPageGraph(const QString& name)
{
    if (m_host)
        m_host->ShowPageGraph(name);
}

void CIdsObject::SendMessageToStore(const QString& title, const QString& text, bool show)
{
    if (m_host)
        m_host->SendMessageToStore(title, text, show);
}

void CIdsObject::CheckAddMoneyMessage()
{
    if (m_host)
        m_host->CheckAddMoneyMessage();
}

void CIdsObject::CheckDelMoneyMessage()
{
    if (m_host)
        m_host->CheckDelMoneyMessage();
}

void CIdsObject::CheckOverTurnMoneyMessage()
{
    if (m_host)
        m_host->CheckOverTurnMoneyMessage();
}

bool CIdsObject::IsExternalLinkManagerBusy() const
{
    return m_linkManager && m_linkManager->IsBusy();
}

void CIdsObject::StartShowExternalLinkProcess(unsigned short linkKind)
{
    // A request that arrives while the host or another link is busy is discarded, not queued. A
    // missing host does not block it.
    if (!IsLogIn() || !HasServerOption(64) || (m_host && m_host->IsBusy()) || IsExternalLinkManagerBusy())
        return;
    m_linkManager->ShowLink(linkKind);
}

void CIdsObject::EmitDealingNotify(int type)
{
    m_tradeNotifier.EmitDealingNotify(type, nullptr);
}
