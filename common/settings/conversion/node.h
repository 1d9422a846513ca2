#pragma once

#include <QString>

#include <map>
#include <memory>

class QIODevice;

namespace Common {

// A small element tree that writes itself as XML with children and attributes in name
// order. The INI conversion of the server-address files builds one.
class Node
{
public:
    explicit Node(const QString& name);

    // The first child of that name, made when absent; with alwaysNew a new child after
    // the existing ones of that name.
    std::shared_ptr<Node> GetChild(const QString& name, bool alwaysNew);
    void SetAttribute(const QString& name, const QString& value);

    void Write(QIODevice& file, int depth) const;
    void WriteLayer(QIODevice& file, int depth) const;

private:
    QString m_name;
    std::multimap<QString, std::shared_ptr<Node>> m_children;
    std::map<QString, QString> m_attributes;
};

} // namespace Common
