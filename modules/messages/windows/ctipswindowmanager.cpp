/*
 * Opens tips that point at objects of the main window and reports how many are left when one
 * closes. ShowTipWindow wraps the target, fills and places the tip and keeps it in m_tips; the
 * tip's closed signal leads to OnClose, which removes it and passes on the remaining count. The
 * list holds QPointers, so a tip deleted elsewhere leaves a null entry until the next OnClose.
 */
#include "modules/messages/windows/ctipswindowmanager.h"

#include "modules/messages/windows/tooltipwidget.h"
#include "modules/messages/windows/wrapper.h"

#include <QSplitter>
#include <QWidget>

#include <algorithm>

CTipsWindowManager::CTipsWindowManager(
    std::function<QWidget*()> mainWindow, std::function<void(int)> tipClosed)
    : m_mainWindow(std::move(mainWindow))
    , m_tipClosed(std::move(tipClosed))
{
}

CTipsWindowManager::~CTipsWindowManager()
{
    HideTipWindows();
}

// The record must not be null; ShowTipWindow checks that before calling.
MsgGui::Wrapper* CTipsWindowManager::GetPointedWidget(const MsgStoreTipWindow* record)
{
    return MsgGui::Wrapper::Create(const_cast<QObject*>(static_cast<const QObject*>(record->pointed)),
        record->classType, const_cast<QObject*>(static_cast<const QObject*>(record->view)));
}

int CTipsWindowManager::ShowTipWindow(const MsgStoreTipWindow* record, void** handle)
{
    QWidget* main = m_mainWindow ? m_mainWindow() : nullptr;
    if (!main || !record)
        return 1;
    MsgGui::Wrapper* pointed = GetPointedWidget(record);
    // Nothing to point at: an unknown class, or an object that is not of its class.
    if (!pointed || !pointed->IsAlive()) {
        delete pointed;
        return 1;
    }
    auto* tip = new MsgGui::TooltipWidget(pointed, main);
    QString text;
    // The last unit counted by textLength is left out: a length of 6 gives 5 characters, and 0 or
    // 1 leaves the text empty.
    if (record->text && record->textLength > 1)
        text = QString::fromUtf16(record->text, record->textLength - 1);
    tip->SetContent(text);
    tip->resize(record->width, record->height);
    tip->SetNumber(unsigned(std::max(record->number, 0)));
    tip->SetPointerType(record->pointer);
    // Dragging a splitter moves the target without moving the main window, so the tip has to be
    // placed again. Splitters created later are not followed.
    for (QSplitter* splitter : main->findChildren<QSplitter*>())
        connect(splitter, &QSplitter::splitterMoved, tip, &MsgGui::TooltipWidget::UpdatePosition);
    connect(tip, qOverload<QWidget*>(&MsgGui::TooltipWidget::closed), this, &CTipsWindowManager::OnClose);
    m_tips.emplace_back(tip);
    tip->SetShift(QPoint(record->shiftX, record->shiftY));
    tip->UpdatePosition();
    // A tip with a hidden target or a negative y is not shown here, yet it stays in m_tips, is
    // counted and is handed back with result 0.
    if (pointed->IsVisible() && tip->pos().y() >= 0)
        tip->show();
    if (handle)
        *handle = static_cast<QWidget*>(tip);
    return 0;
}

int CTipsWindowManager::ShowTipWindowList(const MsgStoreTipWindowList* list, MsgStoreHandleList* handles)
{
    if (!list || list->count < 0 || (list->count > 0 && !list->windows))
        return 1;
    // One refusal does not stop the rest: if the second of three tips is refused, the first and
    // third still open and the result is 1. A given handle array needs at least `count` entries.
    int result = 0;
    for (int32_t i = 0; i < list->count; ++i)
        result
            |= ShowTipWindow(&list->windows[i], handles && handles->handles ? &handles->handles[i] : nullptr);
    return result;
}

void CTipsWindowManager::OnClose(QWidget* widget)
{
    // The closed tip leaves the list before the count is reported, so closing one of three reports
    // 2.
    auto it = std::find_if(m_tips.begin(), m_tips.end(),
        [widget](const QPointer<MsgGui::TooltipWidget>& tip) { return tip == widget; });
    if (it != m_tips.end())
        m_tips.erase(it);
    // Tips deleted some other way no longer count.
    m_tips.erase(std::remove_if(m_tips.begin(), m_tips.end(), [](const auto& tip) { return tip.isNull(); }),
        m_tips.end());
    if (m_tipClosed)
        m_tipClosed(int(m_tips.size()));
}

int CTipsWindowManager::HideTipWindows()
{
    std::vector<QPointer<MsgGui::TooltipWidget>> tips;
    // The list is swapped out first, so an OnClose raised by a delete works on the empty member
    // and not on the vector being walked.
    tips.swap(m_tips);
    for (const auto& tip : tips)
        delete tip.data();
    return 0;
}

int CTipsWindowManager::GetOpenedHintWindowsCount(int32_t* count) const
{
    if (count) {
        *count = int32_t(
            std::count_if(m_tips.begin(), m_tips.end(), [](const auto& tip) { return !tip.isNull(); }));
    }
    return 0;
}

std::vector<MsgGui::TooltipWidget*> CTipsWindowManager::OpenTips() const
{
    std::vector<MsgGui::TooltipWidget*> tips;
    for (const auto& tip : m_tips)
        if (tip)
            tips.push_back(tip.data());
    return tips;
}
