// The chart window's context menu, deal entries, dialogs and error boxes.
#include "modules/chart/widget/crgraphwidget.h"

#include "api/undomessages.h"
#include "common/numbers/numbers.h"
#include "common/utf16/fixedutf16.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/dialogs/datetimedlg.h"
#include "modules/chart/dialogs/selectlsdlg.h"
#include "modules/chart/dialogs/selectsymdlg.h"
#include "modules/chart/geometry/chartutil.h"
#include "modules/chart/groups/cdatasourceadd.h"
#include "modules/chart/groups/cindicatorcreator.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/interaction/chartinput.h"
#include "modules/chart/levels/cgraphlevelproperties.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/menu/graphwidgetcontextmenu.h"
#include "modules/chart/timeframe/nativetimeframebar.h"
#include "modules/chart/timeframe/timeframebutton.h"
#include "modules/chart/toolbar/crmenu.h"
#include "modules/chart/trade/ctrademodule.h"
#include "modules/chart/trade/ctradeposition.h"
#include "modules/chart/visitors/chartvisitors.h"
#include "modules/chart/widget/dropcustomevent.h"
#include "modules/chart/widget/formmessage.h"
#include "modules/chart/wrappers/core.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QMetaObject>
#include <QMouseEvent>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
// The message box status of an error.
constexpr int kErrorStatus = 2;

// The instrument name of a line's array, cut at its first NUL.
QString LineInstrument(const CRPrimitive* line)
{
    // A null line and a line without an array both give a null string, so callers can pass
    // whatever they hold and test the result with isEmpty().
    return line && line->GetDpa() ? Common::FixedUtf16Text(line->GetDpa()->name.name) : QString();
}

// A price series' own instrument; an indicator's is that of the item at the root of its path.
QString GroupInstrument(ChartContext* context, const CRIndicator* group)
{
    // The first line of a root group is read here without a count check. The callers keep that
    // rule: IsInstrumentLive tests GetCount() first, and GetInstrumentsNames passes groups that
    // are not roots.
    if (group->IsRoot())
        return LineInstrument((*group)[0]);
    const std::vector<void*> path = Interface::Core(context).GetFullPathHandleDpa(group->GetHandle());
    CCoreModuleWrapper* wrapper = context->GetCoreModuleWrapper();
    // An empty path, a null root item or no core wrapper gives an empty name, as does a failed
    // description call below. An empty result therefore means that the instrument could not be
    // found out.
    if (path.empty() || !path.back() || !wrapper)
        return QString();
    auto description = std::make_unique<coreFullNameDpa>();
    std::memset(static_cast<void*>(description.get()), 0, sizeof(coreFullNameDpa));
    if (!wrapper->CoreGetDpaDesc(path.back(), *description))
        return QString();
    // The name lies at an odd offset of the packed record.
    char16_t name[sizeof(coreNameInstrument::name) / sizeof(char16_t)];
    // The bytes are copied into an aligned local array because reading char16_t through a pointer
    // to an odd address is undefined behaviour.
    std::memcpy(name, reinterpret_cast<const char*>(description.get()) + offsetof(coreFullNameDpa, name),
        sizeof name);
    return Common::FixedUtf16Text(name);
}

// The layers of the scopes chosen in a delete-by-type dialog, each once, in chart order.
std::vector<CRGraphLayer*> ScopeLayers(
    const CRGraphWidget* chart, const std::vector<DeleteByTypeDialog::Scope>& scopes)
{
    std::vector<CRGraphLayer*> layers;
    for (int a = 0; a < chart->GetAreaCount(); ++a) {
        CRGraphArea* area = chart->GetArea(a);
        for (CRGraphLayer* layer : area->GetLayers()) {
            // Scope kind 1 takes every layer, 2 the layers of one area, 3 a single layer. The test
            // runs once per layer, so overlapping scopes add nothing twice: with area A and one of
            // A's layers both chosen, that layer is still listed once. Scope pointers are compared
            // and not dereferenced.
            const bool chosen
                = std::any_of(scopes.begin(), scopes.end(), [&](const DeleteByTypeDialog::Scope& s) {
                      return s.first == 1 || (s.first == 2 && s.second == area)
                          || (s.first == 3 && s.second == layer);
                  });
            if (chosen)
                layers.push_back(layer);
        }
    }
    return layers;
}
} // namespace

void CRGraphWidget::ShowMessageError(const QString& text, const QString& title)
{
    // A hidden or loading chart drops the message without a trace, so callers must not count on
    // the user having seen it. Otherwise exec() blocks here until the box is closed.
    if (!isVisible() || m_hidden || m_loading)
        return;
    const CCoreModuleWrapper* core = m_context->GetCoreModuleWrapper();
    auto* form = new GraphGui::FormMessage(kErrorStatus, text, title, m_context->tr("gr0054"),
        core ? core->GetChatSupportLink() : QString(), m_context->tr("C0049Ok"));
    Gui::ResizableQmlFormDialog dialog(m_context->GetMainWindow(), form);
    dialog.exec();
}

// The arguments are translation keys, not finished texts. In game mode they are ignored and the
// fixed game-mode text is shown; both branches end in ShowMessageError and so share its visibility
// test.
void CRGraphWidget::ShowErrorOrGameMode(const char* text, const char* title)
{
    if (IsInGameMode())
        OnGameModeError();
    else
        ShowMessageError(m_context->tr(text), m_context->tr(title));
}

void CRGraphWidget::OnShowCandleError()
{
    ShowErrorOrGameMode("gr0051", "gr0052");
}

void CRGraphWidget::OnCreateLineError()
{
    ShowErrorOrGameMode("gr0053", "gr0057");
}

void CRGraphWidget::OnCreateIndicatorsError()
{
    ShowErrorOrGameMode("gr0055", "gr0056");
}

void CRGraphWidget::OnGameModeError()
{
    ShowMessageError(m_context->tr("gr0059"), m_context->tr("gr0060"));
}

void CRGraphWidget::OnDeleteLsByType()
{
    SelectLsDlg dialog(this);
    CustomEvent create(1001, -1, this);
    // sendEvent delivers before it returns and does not take ownership, so the event can live on
    // the stack and the dialog has handled it by the time it is run.
    QCoreApplication::sendEvent(&dialog, &create);
    if (DeleteByTypeDialog::Run(dialog) != QDialog::Accepted || dialog.GetTypes().isEmpty())
        return;
    // The studies are gathered first and deleted afterwards, because deleting inside the loops
    // would change the lists being walked. A cancelled dialog, an empty type choice or no match
    // leaves before anything is recorded.
    std::vector<CRLineStudy*> chosen;
    for (CRGraphLayer* layer : ScopeLayers(this, dialog.GetScopes())) {
        std::vector<CRPrimitive*> lines;
        GetLayerPrimitives(layer, lines, true);
        for (const CRPrimitive* line : lines)
            for (CRLineStudy* study : CRLineStudy::OfPrimitive(line))
                if (dialog.GetTypes().contains(QString::fromUtf8(study->GetKind())))
                    chosen.push_back(study);
    }
    if (chosen.empty())
        return;
    // The deletion is recorded while the studies still exist; after the loop below these pointers
    // must not be used.
    RecordDeletion({}, chosen);
    for (CRLineStudy* study : chosen)
        study->Delete();
    UpdatePrimitivePositions();
    update();
}

// Works like OnDeleteLsByType but on whole lines: it collects the matches from the chosen layers,
// records them, then removes them and tidies the layers.
void CRGraphWidget::OnDeleteIndByType()
{
    SelectSymDlg dialog(this);
    CustomEvent create(1001, -1, this);
    QCoreApplication::sendEvent(&dialog, &create);
    if (DeleteByTypeDialog::Run(dialog) != QDialog::Accepted || dialog.GetTypes().isEmpty())
        return;
    std::vector<CRPrimitive*> chosen;
    for (CRGraphLayer* layer : ScopeLayers(this, dialog.GetScopes())) {
        std::vector<CRPrimitive*> lines;
        GetLayerPrimitives(layer, lines, true);
        for (CRPrimitive* line : lines) {
            const CRIndicator* group = line->GetIndicator();
            // Root groups are the price series and are passed over even if their name matches a
            // chosen type. A line that belongs to no group is passed over too.
            if (group && !group->IsRoot() && dialog.GetTypes().contains(group->GetName()))
                chosen.push_back(line);
        }
    }
    if (chosen.empty())
        return;
    RecordDeletion(chosen, {});
    for (CRPrimitive* line : chosen)
        RemovePrimitive(line);
    // Layers are cleaned up once all lines are gone, since a layer becomes unused when its last
    // line leaves. The count and positions are then worked out from what remains.
    for (CRGraphArea* area : m_areas)
        area->DeleteUnusedLayers();
    UpdatePrimitiveCount();
    UpdatePrimitivePositions();
    update();
}

void CRGraphWidget::SelectPrimitive(const QString& title, const QString& source, void* data,
    const coreNameInstrument* instrument, bool templateMode)
{
    // One selection panel can be open at a time; a second request is ignored while the first is
    // pending. The special cursor stays until CloseSelectPanel or OnCancelSelectPrimitive resets
    // it.
    if (m_selectPanel)
        return;
    setCursor(QCursor(Pixmap::fromMimeSource(QStringLiteral("graphcusor.png"))));
    m_selectPanel
        = new CSelectPrimitiveWidget(this, title, source, data, QString(), instrument, templateMode);
    m_selectPanel->show();
}

// Ends the selection and hands back both the panel and the chosen line. No open panel gives null
// for both; a panel without a valid choice gives the panel and a null line, so a non-null line
// implies a non-null panel.
CSelectPrimitiveWidget* CRGraphWidget::CloseSelectPanel(CRPrimitive*& line)
{
    line = nullptr;
    if (!m_selectPanel)
        return nullptr;
    ResetCursor();
    CSelectPrimitiveWidget* panel = m_selectPanel;
    // Clearing the member lets SelectPrimitive open a new panel. deleteLater puts the destruction
    // off until control returns to the event loop, which is why the callers can still read the
    // source and data from the returned pointer, but must not keep it.
    m_selectPanel = nullptr;
    panel->hide();
    panel->deleteLater();
    std::vector<CRPrimitive*> lines;
    GetAllPrimitives(lines, true);
    CRPrimitive* chosen = panel->GetCurrentPrimitive();
    // The line may have been removed while the panel was open, so its address is looked up among
    // the chart's present lines before anyone uses it. A choice that is no longer there counts as
    // no choice.
    if (chosen && std::find(lines.begin(), lines.end(), chosen) != lines.end())
        line = chosen;
    return panel;
}

void CRGraphWidget::OnSelectPrimitive()
{
    CRPrimitive* line = nullptr;
    CSelectPrimitiveWidget* panel = CloseSelectPanel(line);
    if (line) {
        // utf16() points into the string's own buffer, so the string is held in a local variable
        // that outlives the call below.
        const QString source = panel->GetSource();
        CIndicatorCreator(this).AddSecondaryPrimitive(
            reinterpret_cast<const char16_t*>(source.utf16()), panel->GetData(), line, nullptr, false);
    }
}

void CRGraphWidget::OnApplyTemplate()
{
    CRPrimitive* line = nullptr;
    CSelectPrimitiveWidget* panel = CloseSelectPanel(line);
    if (line)
        CDataSourceAdd(this).TemplateApply(panel->GetSource(), line);
}

void CRGraphWidget::OnShowProperties()
{
    SendToMainWindow(PROP_SHOW_PROPERTIES, 0, 0);
    ShowPropertyPage();
}

// Returns the core's answer, or -1 when the context has no send function.
int CRGraphWidget::SendMessageCore(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const
{
    ZQ_SEND_MESSAGE send = m_context->GetSendFunction();
    return send ? send(m_context->GetCoreHandle(), message, p1, p2) : -1;
}

void CRGraphWidget::OnUndo()
{
    SendMessageCore(CORE_DO_UNDO, 0, 0);
}

void CRGraphWidget::ShowPropertyIfNeed()
{
    // An open page is shown again for the current state; a closed one stays closed.
    // OnTextTabProperty has the reverse test and acts when no page is open.
    if (IsPropertyPageOpen())
        ShowPropertyPage();
}

void CRGraphWidget::OnTextTabProperty()
{
    if (IsPropertyPageOpen())
        return;
    SendToMainWindow(PROP_SHOW_PROPERTY_PAGE, reinterpret_cast<ZQ_WPARAM>(&page()), 0);
}

void CRGraphWidget::ShowProperties()
{
    m_input->ShowProperties();
}

CRMenu* CRGraphWidget::GetObjectMenu() const
{
    return m_objectMenu.data();
}

// The chart holds one object menu at a time, and building a new one destroys the last, so a
// pointer taken earlier from GetObjectMenu dangles after this call. Deleting null does nothing,
// which covers the first use. The menu must outlive the method that fills it, because popup()
// returns at once.
CRMenu* CRGraphWidget::NewObjectMenu()
{
    delete m_objectMenu.data();
    m_objectMenu = new CRMenu(this);
    return m_objectMenu;
}

void CRGraphWidget::OnBnClickedSelectMenu()
{
    CRMenu* menu = NewObjectMenu();
    bool studies = false;
    for (CRIndicator* group : m_indicators) {
        for (int i = 0; i < group->GetCount(); ++i) {
            CRPrimitive* line = (*group)[i];
            // The line itself is the receiver, so Qt drops the connection if the line is destroyed
            // while the menu is open, and the entry then does nothing. The study entries below
            // work the same way.
            connect(menu->addAction(line->GetDisplayName()), &QAction::triggered, line,
                &CRPrimitive::OnSelectChange);
            for (CRLineStudy* study : CRLineStudy::OfPrimitive(line)) {
                connect(menu->addAction(study->GetTitle()), &QAction::triggered, study,
                    &CRLineStudy::OnChangeSelected);
                studies = true;
            }
        }
    }
    // The entry that selects all studies appears if at least one study was listed above.
    if (studies) {
        menu->addSeparator();
        connect(menu->addAction(m_context->tr("M0147")), &QAction::triggered, this,
            &CRGraphWidget::OnSelectAllLS);
    }
    menu->popup(QCursor::pos());
}

void CRGraphWidget::OnBnClickedPropertiesMenu()
{
    CRMenu* menu = NewObjectMenu();
    connect(
        menu->addAction(m_context->tr("G0019")), &QAction::triggered, this, &CRGraphWidget::OnShowProperties);
    if (!m_indicators.empty())
        menu->addSeparator();
    for (CRIndicator* group : m_indicators) {
        for (int i = 0; i < group->GetCount(); ++i) {
            // The line is passed to connect as the context object besides being captured by the
            // lambda. Without that, triggering the entry after the line's destruction would call
            // through a dead pointer.
            CRPrimitive* line = (*group)[i];
            // The line's slot is protected: the menu reaches it by name.
            connect(menu->addAction(line->GetDisplayName()), &QAction::triggered, line,
                [line] { QMetaObject::invokeMethod(line, "OnShowProperty"); });
            for (CRLineStudy* study : CRLineStudy::OfPrimitive(line))
                connect(menu->addAction(study->GetTitle()), &QAction::triggered, study,
                    &CRLineStudy::OnShowProperties);
        }
    }
    menu->popup(QCursor::pos());
}

// The time-frame bar's buttons as entries, in its order.
void CRGraphWidget::OnBnClickedTimeFrameMenu()
{
    // No menu is offered without an area to switch, or while flag 1 of the level properties is
    // set. Missing level properties do not block it.
    if (m_areas.empty() || (m_levelProperties && m_levelProperties->GetFlag(1)))
        return;
    CRMenu* menu = NewObjectMenu();
    static const char* const kTexts[]
        = { "tick", "1 min", "5 min", "10 min", "1 hour", "3 hours", "day", "month", "year" };
    const int checked = GetCheckedTimeframe();
    for (QAbstractButton* button : m_timeframeBar->GetButtonGroup()->buttons()) {
        const auto* timeframe = qobject_cast<TimeframeButton*>(button);
        const int type = timeframe ? int(timeframe->GetType()) : -1;
        // The type indexes the nine fallback texts, so it must lie in 0 to 8; buttons of another
        // class become -1 and are skipped. For example, a button of type 4 with no text of its own
        // is listed as "1 hour".
        if (type < 0 || type > 8)
            continue;
        const QString text = button->text().isEmpty() ? QString::fromLatin1(kTexts[type]) : button->text();
        QAction* action = menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(type == checked);
        // The type is captured by value, so the entry does not depend on the button once the menu
        // is built.
        connect(action, &QAction::triggered, this, [this, type] { SwitchTimeframe(type); });
    }
    menu->popup(QCursor::pos());
}

void CRGraphWidget::OnBnClickedMenuUnselectAll()
{
    SelectAllPrimitives(false);
    SelectAllLS(false);
    update();
}

void CRGraphWidget::OnSelectAllLS()
{
    SelectAllLS(true);
    update();
}

void CRGraphWidget::AddIndicatorFromMenu(QAction* action)
{
    bool ok = false;
    // toInt gives 0 on failure, so ok is what keeps an entry without a number from adding
    // indicator 0. The upper bound covers a list that has become shorter than the index stored in
    // the entry.
    const int index = action ? action->data().toInt(&ok) : -1;
    if (!ok || index < 0 || index >= int(m_globalIndicators.size()))
        return;
    CIndicatorCreator(this).AddIndicator(
        Common::FixedUtf16Text(m_globalIndicators[size_t(index)].entry.name));
    update();
}

// Price alerts are set on a drawing object's own form; no menu of the chart lists alerts.
void CRGraphWidget::OnMenuAlertActivated(QAction*) { }

void CRGraphWidget::OnBnClickedLastCandleIndicator()
{
    // The label follows flag 2 of the level properties and is off when there are none. The scale
    // width is recalculated before the repaint, and the undo milestone comes last, when the new
    // state is in place.
    m_lastValueLabel = m_levelProperties && m_levelProperties->GetFlag(2);
    UpdateScaleWidth();
    update();
    UndoMilestone(m_context->tr("G0033"));
}

void CRGraphWidget::OnBnClickedNewAreaButton()
{
    // A negative result means no area was created, and the layout stays as it is. Otherwise the
    // areas get their rectangles first, then the lines are positioned within them.
    if (CreateArea(-1) < 0)
        return;
    SetAreasRects(GetChartRect());
    UpdatePrimitivePositions();
    update();
}

void CRGraphWidget::OnBnClickedDealButtonMenu()
{
    if (m_loading)
        return;
    StartContextMenu();
    m_contextMenu->ShowPopup(QCursor::pos());
}

// Both context menus begin here: the old entries are cleared, then the trade entries are added
// unless this is a report chart or there is no dealing interface. The list handed over with them,
// m_dealMenuItems, is the one activatedComponentMenu later indexes.
void CRGraphWidget::StartContextMenu()
{
    m_contextMenu->Clear();
    CTradeModule* trade = m_context->GetTradeModule();
    if (trade && !trade->DealingInterfaces().empty() && !m_reportChart)
        m_contextMenu->AddTradeMenuItems(IsPositionExists(), m_dealMenuItems);
}

// Instruments reach a chart from the quotes list and the desk; the chart has no menu of its own
// that adds one, so the button shows nothing.
void CRGraphWidget::OnBnClickedAddGraphMenu() { }

void CRGraphWidget::OnQuickAddGraphSelected(QAction* nMenuID)
{
    if (!nMenuID)
        return;
    // Menu texts may carry '&' as the mnemonic mark, which is not part of the instrument's name:
    // "&EURUSD" is stored as "EURUSD".
    Common::SetFixedUtf16Text(m_quickAdd->instrument, nMenuID->text().remove(QLatin1Char('&')));
}

void CRGraphWidget::OnQuickAddGraphSelectedPeriod(QAction* nMenuID)
{
    // The presets of the time-frame bar's codes.
    static const namePeriod kPeriods[] = { { 'I', 0, 0 }, { 'I', 1, 0 }, { 'I', 5, 0 }, { 'I', 10, 0 },
        { 'I', 60, 0 }, { 'I', 180, 0 }, { 'D', 1, 0 }, { 'M', 1, 0 }, { 'Y', 1, 0 } };
    bool ok = false;
    // The action's number indexes the table above: code 5 gives kind 'I' with 180. A null action,
    // a missing number or a code outside 0 to 8 leaves the stored period unchanged.
    const int code = nMenuID ? nMenuID->data().toInt(&ok) : -1;
    if (ok && code >= 0 && code < int(sizeof kPeriods / sizeof kPeriods[0]))
        m_quickAdd->period = kPeriods[code];
}

void CRGraphWidget::OnQuickAddGraphPressed(QAction* nMenuID)
{
    // A null action keeps the instrument stored earlier, so the call then adds that one again; if
    // none was stored, nothing happens.
    OnQuickAddGraphSelected(nMenuID);
    if (m_quickAdd->instrument[0] == u'\0')
        return;
    // Unset choices fall back to defaults: a zero kind means no period was picked and gives 'I'
    // with 60, and an empty price type gives "Bid".
    const namePeriod period = m_quickAdd->period.kind ? m_quickAdd->period : namePeriod { 'I', 60, 0 };
    AddPrimaryPrimitive(m_quickAdd->instrument, m_quickAdd->priceType[0] ? m_quickAdd->priceType : "Bid",
        period, m_quickAdd->provider, m_quickAdd->viewType, nullptr);
    UpdatePrimitivePositions();
    update();
}

// Entries of that instrument menu: with no such menu there is no entry to run.
void CRGraphWidget::OnVANTORQuickAddGraphPressed(int) { }

void CRGraphWidget::OnVANTORAddGraphPressed(int) { }

// The dealing history test needs the dealing-history provider, which no module of the terminal
// registers.
void CRGraphWidget::OnTestDealingHist() { }

void CRGraphWidget::OnSwitchGameMode()
{
    for (CRGraphArea* area : m_areas)
        for (CRGraphLayer* layer : area->GetLayers())
            layer->ResetAutoScaleAdjust();
    update();
}

void CRGraphWidget::OnShowTradeProperties()
{
    if (CTradeModule* trade = m_context->GetTradeModule())
        trade->ShowPropertyPage(static_cast<QWidget*>(this));
}

void CRGraphWidget::OnJumpToDate()
{
    GraphModule::CFindDateData data = m_context->GetFindDateData();
    CRPrimitive* line = nullptr;
    // The first line of the first group that has any stands for the chart. It may stay null on an
    // empty chart; the dialog is then told that the data is not intraday, and JumpToDate receives
    // the null line.
    for (const CRIndicator* group : m_indicators) {
        if (group->GetCount() > 0) {
            line = (*group)[0];
            break;
        }
    }
    int amount = 0;
    const bool intraday = line && line->GetTimeInterval(amount) == DATE_INTRADAY;
    // Without an earlier date the dialog starts at the last candle, cut down to a whole minute:
    // 125 seconds becomes 125 / 60 * 60 = 120.
    if (!data.GetSavedDateTime().isValid())
        data.SetSavedDateTime(QDateTime::fromSecsSinceEpoch(GetCandlesLastTime() / 60 * 60, Qt::UTC));
    DateTimeDlg dialog(this);
    dialog.SetData(data, intraday);
    if (dialog.exec() != QDialog::Accepted)
        return;
    data = dialog.GetData();
    // The date is tested again because the dialog can be accepted with an unusable one. The
    // warning path returns before the context is written, so the previously stored date survives.
    if (!data.GetSavedDateTime().isValid()) {
        const QString text = QStringLiteral("Invalid date/time");
        ShowWarning(this, m_context->tr("C0071Warn"), text);
        m_context->ShowLogInfo(LogTypeError, LogLevel5, text);
        return;
    }
    // The date is kept in the context rather than the chart, so the next call starts its dialog
    // from it.
    m_context->SetFindDateData(data);
    // The next price would take the view back to the newest bars: autoscroll goes off, as if the
    // user had switched it off with its button.
    if (m_scrollBar && m_timeScale->IsAutoScroll())
        m_scrollBar->SetRBtnState(false);
    JumpToDate(data, line, false, false);
    update();
}

void CRGraphWidget::OnCancelSelectPrimitive()
{
    if (!m_selectPanel)
        return;
    ResetCursor();
    m_selectPanel->hide();
    // Deletion is deferred so that a cancel raised from the panel's own handler does not destroy
    // the panel while that handler is still running.
    m_selectPanel->deleteLater();
    m_selectPanel = nullptr;
}

// The position is in the chart's own coordinates and is mapped to the screen for the popup. Unlike
// the deal button's menu, this one adds the chart and test entries after the trade entries.
void CRGraphWidget::RightMouseMenu(const QPoint& position)
{
    if (m_loading)
        return;
    StartContextMenu();
    m_contextMenu->AddGraphMenuItems();
    m_contextMenu->AddTestMenuItems(position);
    m_contextMenu->ShowPopup(mapToGlobal(position));
}

// Lists the instruments of the current area without repeats: price series first, then those that
// other groups are built on. An indicator shown here whose series sits in another area still
// contributes its instrument. With no current area the list is empty.
QStringList CRGraphWidget::GetInstrumentsNames() const
{
    QStringList names;
    const CRGraphArea* active = GetArea(m_currentArea);
    if (!active)
        return names;
    auto add = [&names](const QString& name) {
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    };
    auto inActive = [active](const CRPrimitive* line) {
        return line && line->GetLayer() && line->GetLayer()->GetArea() == active;
    };
    for (const CRIndicator* group : m_indicators)
        if (group->IsRoot() && group->GetCount() > 0 && inActive((*group)[0]))
            add(LineInstrument((*group)[0]));
    for (const CRIndicator* group : m_indicators) {
        if (group->IsRoot())
            continue;
        bool shown = false;
        // One line in the active area is enough for the group to count, since its lines may be
        // spread over several areas. Price series are judged by their first line alone.
        for (int i = 0; i < group->GetCount() && !shown; ++i)
            shown = inActive((*group)[i]);
        if (shown)
            add(GroupInstrument(m_context, group));
    }
    return names;
}

// Looks at the chart's first group only: the instrument of its first line is compared with each
// position's name, in the local 8-bit encoding. No trade module, group, line or array means no
// position.
bool CRGraphWidget::IsPositionExists() const
{
    const CTradeModule* trade = m_context->GetTradeModule();
    const CRIndicator* first = GetIndicator(0);
    if (!trade || !first || first->GetCount() == 0 || !(*first)[0]->GetDpa())
        return false;
    const QByteArray name = LineInstrument((*first)[0]).toLocal8Bit();
    for (const CTradePosition* position : trade->Positions())
        if (position->NameIs(name.constData()))
            return true;
    return false;
}

bool CRGraphWidget::ChangeConnect(const coreStateConnect& record)
{
    bool found = false;
    // The loop does not stop at the first match, because several groups may share a handle. State
    // 0 marks a group live and any other value not live; the result tells whether this chart held
    // the item at all.
    for (CRIndicator* group : m_indicators) {
        if (group->GetHandle() != record.item)
            continue;
        group->SetLive(record.state == 0);
        found = true;
    }
    return found;
}

bool CRGraphWidget::IsInstrumentLive(const QString& instrument) const
{
    // One group that is not live settles the answer, while an instrument absent from the chart
    // counts as live. The count is tested before GroupInstrument, which reads the first line of a
    // root group.
    for (const CRIndicator* group : m_indicators)
        if (!group->IsLive() && group->GetCount() > 0 && GroupInstrument(m_context, group) == instrument)
            return false;
    return true;
}

void CRGraphWidget::ShowDealingWindow(QMouseEvent* event, CRIndicator* group)
{
    CTradeModule* trade = m_context->GetTradeModule();
    if (!event || !group || !trade || group->GetCount() == 0)
        return;
    const int x = event->position().toPoint().x();
    // Clicks on the right-hand scale are not for dealing. With a width of 800 and a scale of 60, x
    // from 740 to 800 is ignored.
    if (x >= width() - m_rightScaleWidth && x <= width())
        return;
    const QByteArray instrument = LineInstrument((*group)[0]).toLocal8Bit();
    const char* account = trade->GetAccName(0);
    const bool exists = IsPositionExists();
    zqdChangePos request;
    std::memset(static_cast<void*>(&request), 0, sizeof request);
    // With a position and nothing selected the click closes it; with no position it adds one. When
    // a position exists and something is selected, neither branch runs.
    if (exists && !trade->IsSomeSelected())
        trade->ClosePosition(account, instrument.constData(), true, request);
    else if (!exists)
        trade->AddPosition(account, instrument.constData(), true, request);
}

// A single-precision price is off in its last digits (1.23456 becomes 1.2345600128): the value is
// kept in double precision and rounded to the digits of the instrument's series.
double CRGraphWidget::GetMenuPointPrice(const QString& instrument) const
{
    const QPoint point = m_input->GetMenuPoint();
    // The extra element leaves room for the terminating NUL, so the full name fits and the Cut
    // mode has nothing to cut.
    std::vector<char16_t> name(size_t(instrument.size()) + 1);
    Common::SetFixedUtf16Text(name.data(), name.size(), instrument, Common::FixedOverflow::Cut);
    for (const CRGraphArea* area : m_areas) {
        if (!area->GetRect().contains(point))
            continue;
        for (const CRGraphLayer* layer : area->GetLayers()) {
            if (!layer->GetRect().contains(point))
                continue;
            // The price comes from the layer under the menu point, and only if that layer holds a
            // line of the instrument, whose precision is then used.
            for (const CRPrimitive* line : layer->GetPrimitives()) {
                if (!line->NameIs(name.data()))
                    continue;
                const double price = layer->GetValueByPoint(point);
                const int digits = line->GetDpa()->precision;
                // With 5 digits, 1.2345678 becomes 1.23457. A precision outside 0 to 10 is not
                // used, and the price is returned unrounded.
                return digits >= 0 && digits <= 10 ? Common::RoundDouble(price, digits) : price;
            }
        }
    }
    // Zero means that no line of the instrument lies in a layer under the point. The order branch
    // of activatedComponentMenu passes this value on unchanged.
    return 0.0;
}

void CRGraphWidget::activatedComponentMenu(int index)
{
    // The index refers to m_dealMenuItems as it was last filled, so it is checked against the
    // present size before use.
    if (index < 0 || index >= int(m_dealMenuItems.size()))
        return;
    if (!m_context->IsTradeDataAvailable()) {
        const QString text = m_context->tr("Tr0177");
        ShowInformation(m_context->tr("C0071Warn"), text);
        m_context->ShowLogInfo(LogTypeInfo, LogLevel5, text);
        return;
    }
    CTradeModule* trade = m_context->GetTradeModule();
    if (!trade)
        return;
    // A copy: the overlay's messages may come back and refill the list.
    const AccValStruct entry = m_dealMenuItems[size_t(index)];
    // The byte arrays are named locals because constData() points into them and must stay valid
    // through the trade call.
    const QByteArray account = entry.account.toLocal8Bit();
    const QByteArray instrument = entry.instrument.toLocal8Bit();
    zqdChangePos position;
    // The request starts zeroed, so no field reaches the trade module with an indeterminate value;
    // the order record below gets the same treatment.
    std::memset(static_cast<void*>(&position), 0, sizeof position);
    switch (entry.type) {
    case AccValStruct::Deal:
        trade->AddPosition(account.constData(), instrument.constData(), true, position);
        break;
    case AccValStruct::Order: {
        zqdChangeOrder order;
        std::memset(static_cast<void*>(&order), 0, sizeof order);
        trade->AddOrder(
            account.constData(), instrument.constData(), GetMenuPointPrice(entry.instrument), true, order);
        break;
    }
    case AccValStruct::Close:
        trade->ClosePosition(account.constData(), instrument.constData(), true, position);
        break;
    case AccValStruct::Change:
        trade->ChangePosition(account.constData(), instrument.constData(), true, position);
        break;
    default:
        break;
    }
}

void CRGraphWidget::activatedComponentMenu(QAction* action)
{
    if (!action)
        return;
    bool ok = false;
    // An action without a numeric value would read as 0 and run the first deal entry, so ok
    // decides. The range check is left to the overload that takes the index.
    const int index = action->data().toInt(&ok);
    if (ok)
        activatedComponentMenu(index);
}
