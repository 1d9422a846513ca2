/*
 * Copies a drop's formats into its own QMimeData, so the event can be read after Qt has ended the
 * drop. The constructor does the work; for the symbol format it also copies the listed items and
 * points the stored bytes at that copy. The reading methods use only these copies.
 */
#include "modules/chart/widget/dropcustomevent.h"

#include <QDropEvent>
#include <QLoggingCategory>
#include <QMimeData>

#include <cstring>

namespace {
Q_LOGGING_CATEGORY(lcDrop, "zq.chart.drop")
}

const char* const DropCustomEvent::kSymbolIndicatorFormat = "tavrin/symbol-indicator";

DropCustomEvent::DropCustomEvent(const QDropEvent* drop)
    : CustomEvent(kType, -1, nullptr)
    , m_mimeData(std::make_unique<QMimeData>())
    , m_pos(drop->position().toPoint())
{
    const QMimeData* data = drop->mimeData();
    if (!data)
        return;
    const QString symbols = QString::fromLatin1(kSymbolIndicatorFormat);
    for (const QString& format : data->formats()) {
        QByteArray bytes = data->data(format);
        if (format != symbols) {
            m_mimeData->setData(format, bytes);
            continue;
        }
        // The record names memory of the dragging program: only a drag of this one can be read.
        if (!drop->source() || bytes.size() < int(sizeof(zqwcDataSourceList))) {
            qCWarning(lcDrop) << "skipped" << format << "from outside the program";
            continue;
        }
        // QByteArray promises no alignment for the packed bytes, so the two fields are copied out
        // rather than read through a cast pointer.
        zqwcDataSourceList list;
        std::memcpy(&list.count, bytes.constData() + offsetof(zqwcDataSourceList, count), sizeof list.count);
        std::memcpy(&list.items, bytes.constData() + offsetof(zqwcDataSourceList, items), sizeof list.items);
        m_descriptions.clear();
        if (list.count > 0 && list.items)
            m_descriptions.assign(list.items, list.items + list.count);
        // The stored bytes now point into m_descriptions: a pointer taken from encodedData is good
        // only while this event lives and the vector stays unchanged.
        zqwcDataSourceItem* own = m_descriptions.data();
        std::memcpy(bytes.data() + offsetof(zqwcDataSourceList, items), &own, sizeof own);
        m_mimeData->setData(format, bytes);
    }
}

DropCustomEvent::~DropCustomEvent() = default;

QByteArray DropCustomEvent::encodedData(const QString& format) const
{
    return m_mimeData->data(format);
}

bool DropCustomEvent::provides(const QString& format) const
{
    return m_mimeData->formats().contains(format, Qt::CaseSensitive);
}
