/*
 * Measures the quotes table's cells and paints the pieces that a concrete look puts together in
 * its own paint. Measured sizes are kept by row and column, and Watch drops them when the model's
 * structure changes. The drawing steps take colours from the shared settings, and fonts too until
 * SetFonts gives the look its own. Steps that change the painter's pen or font put the old one
 * back, so they can be called one after another.
 */
#include "modules/quotes/delegates/basetabledelegate.h"

#include "modules/quotes/model/tablemodel.h"
#include "modules/quotes/settings/formsettingstablemodel.h"

#include <QFontMetrics>
#include <QPainter>

namespace QuotesModule {

namespace {
const QString kNoDirection = QStringLiteral("qrc:/NoDirection.png");
const QColor kUsdColor(QStringLiteral("#325683"));
} // namespace

// The settings are held by reference and read at each paint, so they must outlive the delegate.
BaseTableDelegate::BaseTableDelegate(Gui::FormSettingsTableModel& settings, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_separator(QStringLiteral("/"))
    , m_directionPictures { { QStringLiteral("NoDirection"), kNoDirection },
        { QStringLiteral("UpDirection"), QStringLiteral("qrc:/UpDirection.png") },
        { QStringLiteral("DownDirection"), QStringLiteral("qrc:/DownDirection.png") } }
    , m_currentRowPicture(QStringLiteral(":/backgroundCurrentRowTable.png"))
    , m_settings(settings)
{
}

// The width comes from the base class, the height is fixed at 20. A text going from "1.2345" to
// "1.2346" keeps its six characters and its kept size; "1.23456" has seven and is measured again.
QSize BaseTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Must come before the lookup: for another model it empties the map, whose keys name only a
    // row and a column.
    Watch(index.model());
    const qsizetype length = index.data(Qt::DisplayRole).toString().size();
    const auto kept = m_sizes.find({ index.row(), index.column() });
    if (kept != m_sizes.end() && kept->second.textLength == length && kept->second.font == option.font)
        return kept->second.size;
    const QSize size(QStyledItemDelegate::sizeHint(option, index).width(), 20);
    m_sizes[{ index.row(), index.column() }] = CellSize { option.font, length, size };
    return size;
}

void BaseTableDelegate::Watch(const QAbstractItemModel* model) const
{
    // The QPointer turns null when its model is destroyed, so a new model at the same address
    // still counts as another.
    if (model == m_watched)
        return;
    // With null for signal and slot, every connection from the old model to this delegate goes.
    if (m_watched)
        disconnect(m_watched, nullptr, this, nullptr);
    m_sizes.clear();
    m_watched = model;
    if (!model)
        return;
    // Inserting or moving rows shifts the cells under their keys, so the whole map goes. A plain
    // data change needs no signal here: sizeHint compares font and text length itself.
    const auto forget = [this] { m_sizes.clear(); };
    connect(model, &QAbstractItemModel::rowsInserted, this, forget);
    connect(model, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(model, &QAbstractItemModel::rowsMoved, this, forget);
    connect(model, &QAbstractItemModel::columnsInserted, this, forget);
    connect(model, &QAbstractItemModel::columnsRemoved, this, forget);
    connect(model, &QAbstractItemModel::modelReset, this, forget);
    connect(model, &QAbstractItemModel::layoutChanged, this, forget);
}

// From this call on the settings' fonts are no longer read, so a look that follows the settings
// must call again when they change.
void BaseTableDelegate::SetFonts(const QFont& quote, const QFont& description)
{
    m_ownFonts = true;
    m_quoteFont = quote;
    m_descriptionFont = description;
}

QFont BaseTableDelegate::QuoteFont() const
{
    return m_ownFonts ? m_quoteFont : m_settings.tableFont();
}

QFont BaseTableDelegate::DescriptionFont() const
{
    return m_ownFonts ? m_descriptionFont : m_settings.tableDescriptionFont();
}

void BaseTableDelegate::SetBackground(const QColor& even, const QColor& odd)
{
    m_background[0] = even;
    m_background[1] = odd;
}

void BaseTableDelegate::DrawBackground(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A selected row shows the picture stretched over each cell, whatever its even or odd colour.
    if (option.state & QStyle::State_Selected) {
        painter->drawPixmap(option.rect, m_currentRowPicture);
        return;
    }
    // Row 3 takes entry 1, the odd colour. An invalid index has row -1, and -1 % 2 is -1 in C++,
    // so the test sends it to entry 0.
    painter->fillRect(option.rect, m_background[index.row() > 0 ? index.row() % 2 : 0]);
}

// A model that gives no value for the role counts as live, so its prices keep their normal
// colours.
bool BaseTableDelegate::IsLive(const QModelIndex& index)
{
    const QVariant live = index.data(model::TableModel::LiveRole);
    return !live.isValid() || live.toBool();
}

QColor BaseTableDelegate::NotLiveColor()
{
    return QColor(QStringLiteral("#A0A0A0"));
}

void BaseTableDelegate::DrawQuote(QPainter* painter, const QStyleOptionViewItem&, const QVariant& text,
    const QRect& rect, const QVariant& direction, bool live) const
{
    const QFont font = painter->font();
    const QPen pen = painter->pen();
    const QString name = direction.toString();
    // Tested first, so that a dead link outweighs any direction. An empty or unknown direction
    // ends in the table's font colour.
    if (!live)
        painter->setPen(NotLiveColor());
    else if (name == QLatin1String("UpDirection"))
        painter->setPen(m_settings.increaseForegroundColor());
    else if (name == QLatin1String("DownDirection"))
        painter->setPen(m_settings.decreaseForegroundColor());
    else
        painter->setPen(m_settings.tableFontColor());
    painter->setFont(QuoteFont());
    m_texts.Draw(*painter, rect, Qt::AlignRight | Qt::AlignVCenter, text.toString());
    painter->setFont(font);
    painter->setPen(pen);
}

// A picture that fails to load is not kept, so its path is tried again at the next call. Paths
// must already be in the ":/" form, which CorrectPixmapName makes.
QPixmap BaseTableDelegate::Picture(const QString& path) const
{
    const auto found = m_pictures.constFind(path);
    if (found != m_pictures.constEnd())
        return *found;
    const QPixmap picture(path);
    // Only the resources' pictures never change under the same path.
    if (!picture.isNull() && path.startsWith(QLatin1String(":/")))
        m_pictures.insert(path, picture);
    return picture;
}

void BaseTableDelegate::DrawQuoteDirection(
    QPainter* painter, const QVariant& direction, const QRect& rect) const
{
    const QPixmap picture = Picture(GetDirectionPixmapName(direction.toString()));
    if (picture.isNull())
        return;
    // Centres the picture in height at the left edge: one 8 high in a rect 18 high starts 5 below
    // the top.
    painter->drawPixmap(rect.left(), rect.top() + (rect.height() - picture.height()) / 2, picture);
}

// The rect is a copy that each part narrows from the left, so "EUR/USD" is drawn as "EUR", "/" and
// "USD" side by side.
void BaseTableDelegate::DrawDescription(
    QPainter* painter, const QStyleOptionViewItem&, const QModelIndex& index, QRect rect) const
{
    QString left;
    QString right;
    GetCurrencyNames(index, left, right);
    const QFont font = painter->font();
    // DrawDescriptionPart sets only the pen, so the font must be in place before the first part.
    painter->setFont(DescriptionFont());
    DrawDescriptionPart(painter, rect, left);
    if (!right.isEmpty()) {
        DrawDescriptionPart(painter, rect, m_separator);
        DrawDescriptionPart(painter, rect, right);
    }
    painter->setFont(font);
}

// Without a separator the whole text goes left and right stays empty, as value() gives an empty
// string past the end. Parts after the second are dropped.
void BaseTableDelegate::GetCurrencyNames(const QModelIndex& index, QString& left, QString& right) const
{
    const QStringList parts
        = index.data(model::TableModel::DescriptionRole).toString().split(m_separator, Qt::KeepEmptyParts);
    left = parts.value(0);
    right = parts.value(1);
}

void BaseTableDelegate::DrawDescriptionPart(QPainter* painter, QRect& rect, const QString& part) const
{
    const QPen pen = painter->pen();
    painter->setPen(part == QLatin1String("USD") ? kUsdColor : m_settings.tableFontColor());
    m_texts.Draw(*painter, rect, Qt::AlignLeft | Qt::AlignVCenter, part);
    painter->setPen(pen);
    // The caller's rect moves on by the width of the text: a part 24 wide drawn at 5 leaves the
    // next one starting at 29.
    rect.setLeft(rect.left() + m_texts.Advance(*painter, part));
}

QString BaseTableDelegate::GetDirectionPixmapName(const QString& direction) const
{
    return CorrectPixmapName(GetDirectionProperty(m_directionPictures, direction, kNoDirection));
}

QString BaseTableDelegate::GetDirectionProperty(
    const QMap<QString, QString>& map, const QString& key, const QString& defaultValue)
{
    return map.value(key, defaultValue);
}

// QPixmap reads resources as ":/", not as a URL: "qrc:/UpDirection.png" loses three characters and
// becomes ":/UpDirection.png".
QString BaseTableDelegate::CorrectPixmapName(const QString& name)
{
    return name.startsWith(QLatin1String("qrc:/")) ? name.mid(3) : name;
}

} // namespace QuotesModule
