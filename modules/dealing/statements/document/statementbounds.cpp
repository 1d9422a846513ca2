/*
 * Rewrites a statement's HTML in one pass so that it comes out properly nested and limited in
 * depth, cells and characters, and separately takes header-like meta elements out of a statement
 * otherwise copied as it is. Both entry points read tags with ReadTag, which also gives the index
 * to go on from. BoundForView keeps a stack of open element names: OpenIndex and ImplicitlyClosed
 * only look up a position in it, and closeFrom does the closing. The name comparisons rely on
 * ReadTag having put element and attribute names in lower case.
 */
#include "modules/dealing/statements/document/statementbounds.h"

#include <QStringList>
#include <QStringView>

#include <vector>

namespace Report {

namespace {

// How far down the open elements an end tag or a cell looks for what it closes: further down, a
// browser would close more than is written here, never less.
constexpr qsizetype kSearched = 256;
// The cells a row may run past the bound before it is cut inside.
constexpr int kRowSlack = 256;
// Only the tag with a longer name is dropped; the text after it still goes through.
constexpr qsizetype kLongestName = 16;

bool IsNameChar(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('_')
        || c == QLatin1Char(':');
}

bool IsSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')
        || c == QLatin1Char('\f');
}

bool OneOf(const QString& name, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}

// The elements the view draws without content.
bool IsKeptVoid(const QString& name)
{
    return OneOf(name, { "br", "hr", "img" });
}

// The elements that never hold content, or whose content the view must not read as elements.
bool IsOtherVoid(const QString& name)
{
    return OneOf(name,
        { "meta", "link", "input", "col", "area", "base", "wbr", "param", "source", "track", "embed", "frame",
            "basefont", "isindex", "keygen" });
}

// BoundForView jumps over what these hold up to their end tag, so a '<' inside a script is not
// taken for a tag. Of them only style leaves anything in the output.
bool IsRawText(const QString& name)
{
    return OneOf(name,
        { "script", "style", "title", "textarea", "xmp", "noscript", "iframe", "noembed", "noframes",
            "plaintext", "template", "object", "svg", "math" });
}

struct Attribute
{
    QString name;
    QString value;
    // Tells a bare attribute such as nowrap from one with an empty value, so that OpenTag can
    // write each in its own form.
    bool hasValue = false;
};

// One tag from '<' on: its name in lower case, whether it closes, its attributes and the index
// past its '>'.
struct Tag
{
    QString name;
    bool closing = false;
    bool selfClosing = false;
    std::vector<Attribute> attributes;
    qsizetype end = 0;
};

// Expects s[at] to be '<'. False means that no tag starts there and the '<' is plain text, as in
// "a < b" or "<5"; tag.end is then 0 and must not be used. A tag that the input ends inside still
// counts as read, with its end at the end of the input.
bool ReadTag(QStringView s, qsizetype at, Tag& tag)
{
    const qsizetype n = s.size();
    qsizetype i = at + 1;
    tag = Tag();
    if (i < n && s[i] == QLatin1Char('/')) {
        tag.closing = true;
        ++i;
    }
    const qsizetype nameStart = i;
    while (i < n && IsNameChar(s[i]))
        ++i;
    if (i == nameStart || !s[nameStart].isLetter())
        return false;
    tag.name = s.mid(nameStart, i - nameStart).toString().toLower();
    while (i < n) {
        while (i < n && (IsSpace(s[i]) || s[i] == QLatin1Char('/'))) {
            // The last character before '>' decides: "br/" counts as self-closing, while a space
            // or an attribute after the slash clears the flag again.
            tag.selfClosing = s[i] == QLatin1Char('/');
            ++i;
        }
        if (i >= n)
            break;
        if (s[i] == QLatin1Char('>')) {
            tag.end = i + 1;
            return true;
        }
        tag.selfClosing = false;
        const qsizetype attributeStart = i;
        while (i < n && !IsSpace(s[i]) && s[i] != QLatin1Char('=') && s[i] != QLatin1Char('>')
            && s[i] != QLatin1Char('/'))
            ++i;
        if (i == attributeStart)
            ++i; // a lone '=' is no attribute
        Attribute attribute;
        attribute.name = s.mid(attributeStart, i - attributeStart).toString().toLower();
        qsizetype j = i;
        while (j < n && IsSpace(s[j]))
            ++j;
        if (j < n && s[j] == QLatin1Char('=')) {
            ++j;
            while (j < n && IsSpace(s[j]))
                ++j;
            attribute.hasValue = true;
            if (j < n && (s[j] == QLatin1Char('"') || s[j] == QLatin1Char('\''))) {
                const QChar quote = s[j];
                const qsizetype close = s.indexOf(quote, j + 1);
                // A quote that is never closed takes the rest of the input as the value, which
                // ends the tag there as well.
                const qsizetype stop = close < 0 ? n : close;
                attribute.value = s.mid(j + 1, stop - j - 1).toString();
                i = close < 0 ? n : close + 1;
            } else {
                const qsizetype valueStart = j;
                // A slash belongs to an unquoted value: href=a/ followed by '>' gives the value
                // "a/" and no self-closing tag.
                while (j < n && !IsSpace(s[j]) && s[j] != QLatin1Char('>'))
                    ++j;
                attribute.value = s.mid(valueStart, j - valueStart).toString();
                i = j;
            }
        }
        if (!attribute.name.isEmpty() && IsNameChar(attribute.name.front()))
            tag.attributes.push_back(std::move(attribute));
    }
    tag.end = n;
    return true;
}

// Values are written between double quotes, whichever quotes they had, so a double quote inside
// must not end them. '&' is left alone: the value still holds its references as the source wrote
// them, and escaping again would turn &amp; into &amp;amp;.
QString Quoted(const QString& value)
{
    QString out = value;
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return out;
}

QString OpenTag(const Tag& tag)
{
    QString out = QLatin1Char('<') + tag.name;
    for (const Attribute& attribute : tag.attributes) {
        // Handlers run nowhere here; they are not written.
        if (attribute.name.startsWith(QLatin1String("on")))
            continue;
        out += QLatin1Char(' ') + attribute.name;
        if (attribute.hasValue)
            out += QLatin1String("=\"") + Quoted(attribute.value) + QLatin1Char('"');
    }
    return out + QLatin1Char('>');
}

// Searches from the innermost element outwards, so an end tag closes the nearest element of its
// name. With 300 open elements it looks at indexes 299 down to 44; -1 means nothing to close.
qsizetype OpenIndex(const QStringList& open, const QString& name)
{
    for (qsizetype k = open.size() - 1; k >= 0 && k >= open.size() - kSearched; --k)
        if (open[k] == name)
            return k;
    return -1;
}

// The open elements a new one closes first, as a browser closes them: a cell the next cell, a
// row the next row, and so on, never past the table or list that holds them.
int ImplicitlyClosed(const QStringList& open, const QString& name)
{
    // The fence is tested first at each level. With table, tr, td, table open, a new td meets the
    // inner table at once and gets -1, so the outer cell stays open; with table, tr, td open it
    // gets 2, the index of the cell before it.
    auto closeTo
        = [&open](std::initializer_list<const char*> closed, std::initializer_list<const char*> fence) {
              for (qsizetype k = open.size() - 1; k >= 0 && k >= open.size() - kSearched; --k) {
                  if (OneOf(open[k], fence))
                      return -1;
                  if (OneOf(open[k], closed))
                      return int(k);
              }
              return -1;
          };
    if (OneOf(name, { "td", "th" }))
        return closeTo({ "td", "th" }, { "table", "tr" });
    if (name == QLatin1String("tr"))
        return closeTo({ "tr" }, { "table" });
    if (OneOf(name, { "thead", "tbody", "tfoot" }))
        return closeTo({ "thead", "tbody", "tfoot" }, { "table" });
    if (name == QLatin1String("li"))
        return closeTo({ "li" }, { "ul", "ol" });
    if (OneOf(name, { "dt", "dd" }))
        return closeTo({ "dt", "dd" }, { "dl" });
    if (name == QLatin1String("option"))
        return closeTo({ "option" }, { "select" });
    // A paragraph is closed this way only when it is the innermost open element.
    if (!open.isEmpty() && open.last() == QLatin1String("p")
        && OneOf(name,
            { "p", "div", "table", "ul", "ol", "dl", "h1", "h2", "h3", "h4", "h5", "h6", "pre", "blockquote",
                "hr", "center" }))
        return int(open.size() - 1);
    return -1;
}

} // namespace

// The stack holds left-out elements too, so their end tags still match, but out, cells and rows
// grow only while skipFrom is -1. Each turn of the loop writes the text up to the next '<', then
// handles the one construct that starts there. A cut leaves the loop by break, and what is still
// open is closed after it.
BoundedStatement BoundForView(const QString& html, const ViewBounds& bounds)
{
    BoundedStatement result;
    const QStringView s(html);
    const qsizetype n = s.size();
    QString out;
    out.reserve(qMin<qsizetype>(n, bounds.characters) + 1024);
    QStringList open;
    int tables = 0;
    int cells = 0;
    int rows = 0;
    // While an element past the depth is left out: the depth it opened at.
    qsizetype skipFrom = -1;

    // Closes everything from the index inwards, innermost first: an end tag for table with table,
    // tr and td open writes the ends of td, tr and table. The name is popped before skipFrom is
    // compared, so the element that began the left-out part gets no end tag, having had no start
    // tag, and writing resumes right after it.
    auto closeFrom = [&](qsizetype index) {
        while (open.size() > index) {
            const QString name = open.takeLast();
            if (name == QLatin1String("table"))
                --tables;
            if (skipFrom < 0)
                out += QLatin1String("</") + name + QLatin1Char('>');
            if (skipFrom >= open.size())
                skipFrom = -1;
        }
    };

    qsizetype i = 0;
    while (i < n) {
        const qsizetype lt = s.indexOf(QLatin1Char('<'), i);
        const qsizetype textEnd = lt < 0 ? n : lt;
        if (skipFrom < 0 && textEnd > i) {
            // Text is cut at the character: with 399990 written of 400000, a run of 30 keeps its
            // first 10.
            if (out.size() + (textEnd - i) > bounds.characters) {
                out += s.mid(i, qMax<qsizetype>(0, bounds.characters - out.size()));
                result.longCut = true;
                break;
            }
            out += s.mid(i, textEnd - i);
        }
        if (lt < 0)
            break;
        i = lt;
        if (s.mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype close = s.indexOf(QLatin1String("-->"), i + 4);
            i = close < 0 ? n : close + 3;
            continue;
        }
        if (i + 1 < n && (s[i + 1] == QLatin1Char('!') || s[i + 1] == QLatin1Char('?'))) {
            const qsizetype close = s.indexOf(QLatin1Char('>'), i);
            i = close < 0 ? n : close + 1;
            continue;
        }
        Tag tag;
        if (!ReadTag(s, i, tag)) {
            // Written as a reference, so the view cannot read this '<' and the text after it as a
            // tag. Only the one character is consumed.
            if (skipFrom < 0)
                out += QLatin1String("&lt;");
            ++i;
            continue;
        }
        i = tag.end;
        if (tag.closing) {
            // An end tag that matches nothing open is dropped; written out, it could close an
            // element it does not belong to.
            const qsizetype at = OpenIndex(open, tag.name);
            if (at >= 0)
                closeFrom(at);
            continue;
        }
        if (IsRawText(tag.name)) {
            // Its text up to its own end tag, the text of a style sheet kept.
            const QString end = QLatin1String("</") + tag.name;
            const qsizetype close = s.indexOf(end, i, Qt::CaseInsensitive);
            const qsizetype stop = close < 0 ? n : close;
            // The 15 is the length of the style start and end tags together. Each '<' in the sheet
            // becomes a space, so the sheet cannot open or close an element.
            if (skipFrom < 0 && tag.name == QLatin1String("style")
                && out.size() + (stop - i) + 15 <= bounds.characters) {
                QString sheet = s.mid(i, stop - i).toString();
                sheet.replace(QLatin1Char('<'), QLatin1Char(' '));
                out += QLatin1String("<style>") + sheet + QLatin1String("</style>");
            }
            const qsizetype after = close < 0 ? n : s.indexOf(QLatin1Char('>'), close);
            i = after < 0 ? n : after + 1;
            continue;
        }
        // No element the view knows has a longer name.
        if (IsOtherVoid(tag.name) || tag.name.size() > kLongestName)
            continue;
        // Comes before the limits are checked, so that a cell which follows an unclosed cell
        // becomes its sibling and does not add to the depth.
        const int closed = ImplicitlyClosed(open, tag.name);
        if (closed >= 0)
            closeFrom(closed);
        const bool cell = tag.name == QLatin1String("td") || tag.name == QLatin1String("th");
        const QString written = skipFrom < 0 ? OpenTag(tag) : QString();
        // With the default bounds no row starts once 2400 cells are written, but a row begun at
        // 2395 may finish. Only a row that would run past 2656 cells is cut inside.
        if (skipFrom < 0
            && (out.size() + written.size() > bounds.characters
                || (tag.name == QLatin1String("tr") && cells >= bounds.cells)
                || (cell && cells >= bounds.cells + kRowSlack))) {
            result.longCut = true;
            break;
        }
        if (IsKeptVoid(tag.name)) {
            out += written;
            continue;
        }
        if (tag.selfClosing)
            continue;
        const bool table = tag.name == QLatin1String("table");
        // By default the 33rd element open at once, or a seventh table inside six others, starts
        // the left-out part. skipFrom takes the stack size before the push, which is the index
        // this element gets.
        if (skipFrom < 0 && (open.size() >= bounds.depth || (table && tables >= bounds.tableDepth))) {
            result.deepLeftOut = true;
            skipFrom = open.size();
        }
        if (skipFrom < 0) {
            out += written;
            if (cell)
                ++cells;
            if (tag.name == QLatin1String("tr"))
                ++rows;
        }
        open << tag.name;
        if (table)
            ++tables;
    }
    // Has to come before the note is put in front, and closes what the end of the input or a cut
    // left open.
    closeFrom(0);
    result.rows = rows;
    QString note;
    if (result.longCut)
        note = QStringLiteral("This statement is too long to show here whole: shown up to its row %1.")
                   .arg(rows);
    if (result.deepLeftOut)
        note += (note.isEmpty() ? QString() : QStringLiteral(" "))
            + QStringLiteral("Parts nested too deeply are left out here.");
    if (!note.isEmpty())
        out.prepend(QStringLiteral("<p style=\"color:#8a1f11\"><b>") + note
            + QStringLiteral(" The file opened in the browser holds it whole.</b></p>"));
    result.html = out;
    return result;
}

// Copies the input verbatim between the meta tags it finds. A meta without http-equiv, such as one
// that gives a charset, is copied unchanged.
QString WithoutHeaderElements(const QString& html)
{
    const QStringView s(html);
    const qsizetype n = s.size();
    QString out;
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        const qsizetype at = s.indexOf(QLatin1String("<meta"), i, Qt::CaseInsensitive);
        if (at < 0) {
            out += s.mid(i);
            break;
        }
        out += s.mid(i, at - i);
        Tag tag;
        // "<meta" followed by a space, a slash or the end of the tag, as a browser reads it.
        if (!ReadTag(s, at, tag) || tag.name != QLatin1String("meta")) {
            // For a longer name such as "metadata" just these five characters are copied, and the
            // search goes on behind them.
            out += s.mid(at, 5);
            i = at + 5;
            continue;
        }
        bool header = false;
        for (const Attribute& attribute : tag.attributes)
            header = header || attribute.name == QLatin1String("http-equiv");
        // A space where one goes: the text on either side never joins into a new tag.
        out += header ? QStringView(u" ") : s.mid(at, tag.end - at);
        i = tag.end;
    }
    return out;
}

} // namespace Report
