#pragma once

#include "gui/painters/textlayoutcache.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QStyledItemDelegate>

#include <map>
#include <utility>

namespace Gui {
class FormSettingsTableModel;
}

namespace QuotesModule {

// The drawing steps both looks of the quotes table share: row background, coloured quote text,
// direction arrow and the two-part description with the US dollar marked.
class BaseTableDelegate : public QStyledItemDelegate
{
public:
    BaseTableDelegate(Gui::FormSettingsTableModel& settings, QObject* parent);

    // A cell's size is measured once and kept until the cell's look changes: its font, the
    // length of its text (the quote texts' digits are of one width) or the rows of the model.
    // The view asks for the size of every cell of a row at each change of the row.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    void SetBackground(const QColor& even, const QColor& odd);
    void DrawBackground(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // A price whose link is down is drawn in the not-live colour, without its direction's colour.
    void DrawQuote(QPainter* painter, const QStyleOptionViewItem& option, const QVariant& text,
        const QRect& rect, const QVariant& direction, bool live) const;
    static bool IsLive(const QModelIndex& index);
    static QColor NotLiveColor();
    void DrawQuoteDirection(QPainter* painter, const QVariant& direction, const QRect& rect) const;
    void DrawDescription(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index, QRect rect) const;
    void GetCurrencyNames(const QModelIndex& index, QString& left, QString& right) const;
    void DrawDescriptionPart(QPainter* painter, QRect& rect, const QString& part) const;
    QString GetDirectionPixmapName(const QString& direction) const;
    static QString GetDirectionProperty(
        const QMap<QString, QString>& map, const QString& key, const QString& defaultValue);
    static QString CorrectPixmapName(const QString& name);

protected:
    Gui::FormSettingsTableModel& Settings() const { return m_settings; }
    // A look's own fonts; they never go back into the shared settings.
    void SetFonts(const QFont& quote, const QFont& description);
    // A picture by its path; one of the resources is loaded once it is found, so that a paint looks
    // up no path.
    QPixmap Picture(const QString& path) const;

private:
    struct CellSize
    {
        QFont font;
        qsizetype textLength = 0;
        QSize size;
    };

    QFont QuoteFont() const;
    QFont DescriptionFont() const;
    // Follows the rows of the model the sizes were measured on; another model starts afresh.
    void Watch(const QAbstractItemModel* model) const;

    QString m_separator;
    QMap<QString, QString> m_directionPictures;
    QPixmap m_currentRowPicture;
    mutable QHash<QString, QPixmap> m_pictures;
    QColor m_background[2];
    Gui::FormSettingsTableModel& m_settings;
    bool m_ownFonts = false;
    QFont m_quoteFont;
    QFont m_descriptionFont;
    mutable std::map<std::pair<int, int>, CellSize> m_sizes;
    mutable QPointer<const QAbstractItemModel> m_watched;
    // The names' and prices' layouts, kept from paint to paint.
    mutable TextLayoutCache m_texts;
};

} // namespace QuotesModule
