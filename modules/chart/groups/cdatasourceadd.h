#pragma once

#include <QString>

class CRGraphWidget;
class CRPrimitive;
struct zqwcDataSourceItem;
struct zqwcDataSourceList;

// Data sources a host adds to a chart window beside instruments: indicators on the chart's
// lines, or a template applied to one of them.
class CDataSourceAdd
{
public:
    explicit CDataSourceAdd(CRGraphWidget* widget);

    // 1 when a template could not be applied, else 0.
    int AddDpa(const zqwcDataSourceList* list);
    // Without a line the chart's only line takes it.
    void TemplateApply(const QString& path, CRPrimitive* line);

    // The template file of a description: an instrument name is a path, else the display name
    // in the template folder, else in the common template folder. `missing` takes the path the
    // warning names. Empty when no such ".tpl" file lies in one of the two folders.
    QString TemplateFile(const zqwcDataSourceItem& item, QString* missing) const;

private:
    int AddTemplate(const zqwcDataSourceItem& item);
    void AddIndicators(const zqwcDataSourceList& list);
    void Warn(const QString& title, const QString& text) const;

    CRGraphWidget* m_widget;
};
