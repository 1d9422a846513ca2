#pragma once

#include "api/propertyrecords.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QVariant>

class CPropertyParamItem;

// Owns one property page and its whole record tree: groups, item pointer arrays, items,
// value blocks and list entries, all freed with the page or when it is replaced.
class CPropertyHead
{
public:
    CPropertyHead();
    CPropertyHead(const char16_t* name, const char16_t* description, const char16_t* caption,
        CORE_OBJECT_SYSTEM& owner);
    explicit CPropertyHead(const PROPERTY_PAGE& page);
    CPropertyHead(const CPropertyHead& other);
    CPropertyHead& operator=(const PROPERTY_PAGE& page);
    CPropertyHead& operator=(const CPropertyHead& other);
    virtual ~CPropertyHead();

    PROPERTY_PAGE& page() { return m_page; }
    const PROPERTY_PAGE& page() const { return m_page; }

    int ReInicDatePage(const QString& name, const QString& description, const QString& caption,
        const CORE_OBJECT_SYSTEM& owner);
    void ReNameDatePage(const QString& name);
    void* getInterface(CORE_OBJECT_SYSTEM& out);

    int CreatePropertyGroup(QString name);
    int addGroup(PROPERTY_GROUP& group);
    PROPERTY_GROUP* getPropertyGroup(int group);
    int getCountPropertyInGroup(int group);

    int AddPropertyIntItem(
        int group, const char16_t* name, const char16_t* caption, int value, int a, int b, bool option);
    int AddPropertyIntItem(
        int group, const QString& name, const QString& caption, int value, int a, int b, bool option);
    int AddPropertyDoubleItem(int group, const char16_t* name, const char16_t* caption, double value,
        bool ignored, int decimals, bool option);
    int AddPropertyDoubleItem(int group, const QString& name, const QString& caption, double value,
        bool ignored, int decimals, bool option);
    int AddPropertyTextItem(int group, const char16_t* name, const char16_t* caption, const char16_t* text);
    int AddPropertyColorItem(int group, const char16_t* name, const char16_t* caption, QColor color);
    int AddPropertyColorItem(int group, const QString& name, const QString& caption, QColor color);
    int AddPropertyFontItem(int group, const char16_t* name, const char16_t* caption, QFont font);
    int AddPropertyFontItem(int group, const QString& name, const QString& caption, QFont font);
    int AddPropertyListItem(
        int group, const char16_t* name, const char16_t* caption, const QStringList& entries, int selected);
    int AddPropertyListItem(
        int group, const QString& name, const QString& caption, const QStringList& entries, int selected);
    int AddPropertyDateTimeItem(int group, const char16_t* name, const char16_t* caption, QDateTime time);
    int AddPropertyDateTimeItem(int group, const QString& name, const QString& caption, QDateTime time);
    int AddPropertyBoolItem(int group, const char16_t* name, const char16_t* caption, bool value);
    int AddPropertyBoolItem(int group, const QString& name, const QString& caption, bool value);
    int AddPropertyWidget(int group, const char16_t* name, const char16_t* caption, int width, int height);
    int AddPropertyWidget(int group, const QString& name, const QString& caption, int width, int height);
    int addProperty(int group, PROPERTY& item);

    PROPERTY* getPropertyItem(int group, int index);
    QVariant GetPropertyItem(int group, int index);
    PROPERTY* SetProperty(int group, int index, QVariant value);
    int ChangePropertyListItem(int index, int group, QStringList entries, int count);

    CPropertyParamItem* createData(PROPERTY* item, bool copy);
    PROPERTY* copyProperty(PROPERTY* item);

    int CopyPage(const PROPERTY_PAGE& source);
    int CopyGroup(LIST_PROPERTY& source, LIST_PROPERTY& target, int group);
    void CopyWidgetParam(const PROPERTY_PAGE& target);
    void freeMemoAllProperty(LIST_PROPERTY& list);
    void freeMemoAllGroup();

private:
    int addItem(int group, int kind, const char16_t* name, const char16_t* caption, void* block, int option);

    PROPERTY_PAGE m_page;
};
