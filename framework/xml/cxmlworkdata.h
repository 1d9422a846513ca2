/*
 * Holds one serializer element in memory, with attributes in a map and children in a list, next to
 * the raw handles needed to reach the core. A caller binds an object to a node, which loads it,
 * uses the typed read and write calls, and calls writeParameters when the changes should reach the
 * core. Walking the children starts with getFirstNode and goes on with getNextNode, which share
 * the cursor and name filter kept here.
 */
#pragma once

#include "api/zqtypes.h"
#include "common/fonts/czqfontbase.h"
#include "framework/xml/ccoreszitem.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <list>
#include <map>
#include <memory>

struct coreDemandsIndicator;
struct coreSzNode;
struct zqDataPointArray;

// Reads and writes one element of a core serializer: a local copy of the element's
// attributes and the list of its children, filled from the core and pushed back with
// writeParameters. Nothing is refreshed implicitly; unpushed changes are lost.
class CXMLWorkData
{
public:
    using Children = std::list<CCoreSzItem>;

    CXMLWorkData();
    // The type of the third argument decides what happens: text requests a node by name, a void
    // pointer binds to an existing one.
    CXMLWorkData(void* target, void* serializer, const char* rootName, ZQ_SEND_MESSAGE send);
    CXMLWorkData(void* target, void* serializer, void* node, ZQ_SEND_MESSAGE send);
    CXMLWorkData(const CXMLWorkData& other);
    CXMLWorkData& operator=(const CXMLWorkData& other);

    int inicParameters(void* target, void* serializer, const char* rootName, ZQ_SEND_MESSAGE send);
    int inicParameters(void* target, void* serializer, void* node, ZQ_SEND_MESSAGE send);
    void fillNodeData(coreSzNode& node) const;
    void* GetNode() const { return m_node; }

    int readParameters();
    int writeParameters();
    int clearNode();
    int getCountParamsInTag();
    CCoreSzItem* FindAttr(const char* name);

    // This method and the three after it return a new object that the caller must delete, or null;
    // GetChild wraps its object in a shared_ptr instead.
    CXMLWorkData* createNode(const char* name, int mode);
    CXMLWorkData* getFirstNode(const char* name);
    CXMLWorkData* getNextNode();
    CXMLWorkData* getNode();
    const std::map<QString, CCoreSzItem>& Attributes() const { return m_attrs; }
    // These iterators are meant for GetChild and stop being valid when readParameters, clearNode
    // or an assignment replaces the list.
    Children::const_iterator BeginChildren() const { return m_children.begin(); }
    Children::const_iterator EndChildren() const { return m_children.end(); }
    std::shared_ptr<CXMLWorkData> GetChild(Children::const_iterator position, QString& name) const;

    int writeString(const char* name, const QString& value);
    int writeString(const char* name, const char16_t* value);
    int writeString(const char* name, const char* value);
    int writeInteger(const char* name, int value);
    int writeInt64(const char* name, qint64 value);
    int writeBool(const char* name, bool value);
    int writeDouble(const char* name, double value, int precision);
    int writeFloat(const char* name, float value, int precision);
    int writeColor(const char* name, const QColor& value);

    QString readString(const char* name, const QString& defaultValue);
    void readString(const char* name, const QString& defaultValue, QString& out);
    void readString(const char* name, const char16_t* defaultValue, char16_t* buffer, int capacity);
    void readString(const char* name, const char* defaultValue, char* buffer, int capacity);
    int readInteger(const char* name, int defaultValue);
    qint64 readInt64(const char* name, qint64 defaultValue);
    bool readBool(const char* name, bool defaultValue);
    double readDouble(const char* name, double defaultValue);
    float readFloat(const char* name, float defaultValue);
    QColor readColor(const char* name, const QColor& defaultValue);
    QColor readColorString(const char* name, const QColor& defaultValue);

    int writeHeadNode(void* object);
    int readHeadNode(char* type, char* provider, char* name);

    int writeDpaInfo(const zqDataPointArray* array);
    int readDpaInfo(coreDemandsIndicator* record, int* numberLine);

    int writeFont(const char* name, const QFont& font);
    // Stores the nominal point size, the one the settings named before the platform correction.
    int writeFont(const char* name, const CZqFontBase& font);
    QFont readFont(const char* name, const QFont& defaultFont);
    // The size and family go through the object's setters, the rest onto its font directly.
    void readFont(const char* name, CZqFontBase& out, const CZqFontBase& defaultFont);

private:
    int send(unsigned message, const void* p1, const void* p2) const;
    CXMLWorkData* bindTo(void* node) const;
    void setAttr(const char* name, const QString& value);
    const QString* attrText(const char* name) const;

    void* m_serializer = nullptr;
    // A plain handle: copies of the object share it, and no destructor declared here releases it.
    void* m_node = nullptr;
    void* m_target = nullptr;
    // Null means unbound; methods that need the core then return early.
    ZQ_SEND_MESSAGE m_send = nullptr;
    Children m_children;
    // Ordered by name, so writeParameters sends attributes in name order and not in the order they
    // were set.
    std::map<QString, CCoreSzItem> m_attrs;
    // Must stay declared after m_children, because the constructors initialise it from that list.
    Children::iterator m_cursor;
    QString m_filter;
};
