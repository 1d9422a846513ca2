#pragma once

#include <QString>

namespace Report {

// How much of a statement the window's view lays out: Qt's rich text takes time that grows with
// the cells and faster than linearly with the nesting, so a statement past these is cut there.
struct ViewBounds
{
    // Open elements at once, and tables inside one another.
    int depth = 32;
    int tableDepth = 6;
    // Table cells and characters written; the cut falls before the row or tag past them.
    int cells = 2400;
    int characters = 400000;
};

struct BoundedStatement
{
    // The statement as the view lays it out: every element closed, nothing past the bounds, and
    // where something was left out, a line first that says what.
    QString html;
    bool deepLeftOut = false;
    bool longCut = false;
    // Rows shown when the statement was cut.
    int rows = 0;
};

// The statement written again from its own elements and text, within the bounds. Comments,
// declarations, scripts and the elements the view does not draw are dropped; attributes are
// written quoted, so the view reads the same elements as this did.
BoundedStatement BoundForView(const QString& html, const ViewBounds& bounds = ViewBounds());

// A statement for a file a browser opens: every meta element that acts as a header (a refresh to
// another page, a cookie, a policy of the server's own) is taken out, a space in its place; the
// statement stays whole otherwise.
QString WithoutHeaderElements(const QString& html);

} // namespace Report
