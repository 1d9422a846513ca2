/*
 * Holds the current timeframe and the user level, and builds the button texts from them.
 * SetTimeframe and OnChangeLevel store the new value and then signal it; GetText and
 * GetTextForPanel read the level at the moment of the call, so texts fetched earlier have to be
 * fetched again after LevelChanged.
 */
#include "modules/chart/timeframe/timeframemodel.h"

#include "framework/levels/levelsmanager.h"
#include "framework/module/cmodule.h"

namespace {
// The span label's key of each type; the types without a button at levels 1 to 3 share the
// key of their span for the level 4 and 5 texts.
const char* SpanKey(TimeframeModel::TimeframeTypes timeframe)
{
    switch (timeframe) {
    case TimeframeModel::TimeframeType_EHour:
        return "G0128";
    case TimeframeModel::TimeframeType_EDay:
    case TimeframeModel::TimeframeType_E5Min:
        return "G0129";
    case TimeframeModel::TimeframeType_EWeek:
        return "G0130";
    case TimeframeModel::TimeframeType_EMonth:
        return "G0131";
    case TimeframeModel::TimeframeType_EYear:
        return "G0132";
    case TimeframeModel::TimeframeType_EFullArchive:
    case TimeframeModel::TimeframeType_E1M:
    case TimeframeModel::TimeframeType_E1Y:
        return "G0133";
    }
    // Reached by a value outside the enumerators; the null key then gives an empty label and no
    // button.
    return nullptr;
}

QString SpanLabel(TimeframeModel::TimeframeTypes timeframe)
{
    const char* key = SpanKey(timeframe);
    if (!key)
        return QString();
    CModule* module = GetModule();
    // Without a module the bare key is shown instead of its translation.
    return module ? module->tr(QString::fromLatin1(key)) : QString::fromLatin1(key);
}

bool HasButtonAtLevel123(TimeframeModel::TimeframeTypes timeframe)
{
    return timeframe != TimeframeModel::TimeframeType_E5Min && timeframe != TimeframeModel::TimeframeType_E1M
        && timeframe != TimeframeModel::TimeframeType_E1Y && SpanKey(timeframe);
}
} // namespace

TimeframeModel::TimeframeModel(QObject* parent)
    : QAbstractListModel(parent)
{
    CModule* module = GetModule();
    // With no module or no manager the level stays 0, for which both text getters return an empty
    // string.
    if (auto levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr)
        m_level = levels->CurrentLevel();
    setObjectName(QStringLiteral("timeframeModel"));
}

int TimeframeModel::rowCount(const QModelIndex&) const
{
    return 0;
}

QVariant TimeframeModel::data(const QModelIndex&, int) const
{
    return QVariant();
}

void TimeframeModel::SetTimeframe(TimeframeTypes timeframe)
{
    // Stored before the signal, so a slot that calls GetTimeframe already sees the new value.
    // Setting the same timeframe again signals too.
    m_timeframe = timeframe;
    emit TimeframeChanged(timeframe);
}

void TimeframeModel::OnChangeLevel(int level)
{
    if (level != m_level) {
        m_level = level;
        emit LevelChanged(level);
    }
    // The buttons rebuilt for the new level check the current one again.
    emit TimeframeChanged(m_timeframe);
}

void TimeframeModel::SetErrorHoverItem(TimeframeTypes timeframe, bool isErrorHoverItem)
{
    emit setErrorHover(int(timeframe), isErrorHoverItem);
}

QString TimeframeModel::GetLabelForLevel123(TimeframeTypes timeframe)
{
    return HasButtonAtLevel123(timeframe) ? SpanLabel(timeframe) : QString();
}

QString TimeframeModel::GetLabelForLevel4(TimeframeTypes timeframe, const QString& label)
{
    // Both places are filled in one call, so a "%2" inside the label itself is not replaced. A
    // label "X" for the week type gives "X (" + the text of G0130 + ")".
    return QStringLiteral("%1 (%2)").arg(label, SpanLabel(timeframe));
}

QString TimeframeModel::GetText(TimeframeTypes timeframe, QString label) const
{
    if (m_level == 4 || m_level == 5)
        return GetLabelForLevel4(timeframe, label);
    if (m_level >= 1 && m_level <= 3)
        return GetLabelForLevel123(timeframe);
    return QString();
}

QString TimeframeModel::GetTextForPanel(TimeframeTypes timeframe, QString label) const
{
    // Unlike GetText, the panel shows the caller's label without the span in brackets at levels 4
    // and 5.
    if (m_level == 4 || m_level == 5)
        return label;
    if (m_level >= 1 && m_level <= 3)
        return GetLabelForLevel123(timeframe);
    return QString();
}
