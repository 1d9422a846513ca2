#pragma once

#include "api/windowcomponentmessages.h"
#include "modules/chart/widget/customevent.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <memory>
#include <vector>

class QDropEvent;
class QMimeData;

// A drop copied whole, so the chart can handle it after the drag and its source are gone.
class DropCustomEvent : public CustomEvent
{
public:
    static constexpr int kType = 1006;
    // The format of an in-process list of instrument and indicator descriptions.
    static const char* const kSymbolIndicatorFormat;

    explicit DropCustomEvent(const QDropEvent* drop);
    ~DropCustomEvent() override;

    QByteArray encodedData(const QString& format) const;
    bool provides(const QString& format) const;
    const std::vector<zqwcDataSourceItem>& GetDescriptions() const { return m_descriptions; }
    QPoint GetPos() const { return m_pos; }

private:
    std::unique_ptr<QMimeData> m_mimeData;
    std::vector<zqwcDataSourceItem> m_descriptions;
    QPoint m_pos;
};
