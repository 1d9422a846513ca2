/*
 * Stores column titles and alignments and answers header queries for them, including font, colours
 * and size. Each column gets the next index, and the text and alignment getters read the same list
 * as the header queries.
 */
#include "gui/tables/basetablemodel.h"

#include "gui/models/getfontfromfontmodel.h"

#include <QColor>
#include <QFontMetrics>
#include <QSize>

namespace model {

namespace {
const QColor kHeaderTextColor(QStringLiteral("#494949"));
}

BaseTableModel::BaseTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

BaseTableModel::~BaseTableModel() = default;

void BaseTableModel::AddColumnHeader(const QString& title, const Qt::Alignment& alignment)
{
    m_columns.append({ title, alignment });
}

QString BaseTableModel::GetText(int column) const
{
    // An index out of range gives a null string instead of a failed list access.
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).title : QString();
}

Qt::Alignment BaseTableModel::GetTextAlignment(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).alignment : Qt::Alignment();
}

int BaseTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant BaseTableModel::headerData(int section, Qt::Orientation, int role) const
{
    // The range check comes first because the reference taken below needs a valid index.
    if (section < 0 || section >= m_columns.size())
        return QVariant();
    const Column& column = m_columns.at(section);
    switch (role) {
    case Qt::DisplayRole:
        return column.title;
    case Qt::FontRole:
        return Common::GetFontFromFontModel(Model::FontModel::FontTableHeading);
    case Qt::TextAlignmentRole:
        return uint(column.alignment);
    case Qt::BackgroundRole:
        return QColor(Qt::green);
    case Qt::ForegroundRole:
        return kHeaderTextColor;
    // The title is measured in the same font that FontRole hands out, with 10 pixels added; a
    // title 40 pixels wide gives 50 by 19.
    case Qt::SizeHintRole: {
        const QFontMetrics metrics(Common::GetFontFromFontModel(Model::FontModel::FontTableHeading));
        return QSize(metrics.horizontalAdvance(column.title) + 10, 19);
    }
    default:
        return QVariant();
    }
}

} // namespace model
