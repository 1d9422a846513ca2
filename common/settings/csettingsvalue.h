/*
 * Turns typed attribute values into text and back through one pair of static functions per type,
 * chosen at compile time by the template argument. The general pair streams a value to bytes and
 * writes these as hex; the full specialisations replace it for the types listed below. QString has
 * its pair in place, while the other specialisations only declare theirs here.
 */
#pragma once

#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QDataStream>
#include <QIODevice>
#include <QString>

#include <type_traits>

namespace Common {
namespace Private {

// The text form of a typed attribute. Every type the files and packets carry has a
// locale-free text form below; any other streamable type is kept as the lowercase
// hexadecimal bytes of its QDataStream form.
template <typename T> struct CSettingsValue
{
    static QString ToText(const T& value)
    {
        QByteArray bytes;
        // The stream writes integers with the high byte first, so QPoint(1, 2) becomes two 32-bit
        // numbers and the text 0000000100000002. FromText must keep the same stream settings to
        // read it back.
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << value;
        return QString::fromLatin1(bytes.toHex());
    }
    static T FromText(const QString& text)
    {
        QByteArray bytes = QByteArray::fromHex(text.toLatin1());
        QDataStream stream(bytes);
        // The stream operator fills an existing object, so T needs a default constructor as well
        // as both stream operators.
        T value {};
        stream >> value;
        return value;
    }
};

// Text stands for itself; the general form would store its byte length and UTF-16 units instead,
// turning A into 000000020041.
template <> struct CSettingsValue<QString>
{
    static QString ToText(const QString& value) { return value; }
    static QString FromText(const QString& text) { return text; }
};

template <> struct CSettingsValue<bool>
{
    static QString ToText(bool value);
    static bool FromText(const QString& text);
};

template <> struct CSettingsValue<int>
{
    static QString ToText(int value);
    static int FromText(const QString& text);
};

template <> struct CSettingsValue<unsigned int>
{
    static QString ToText(unsigned int value);
    static unsigned int FromText(const QString& text);
};

template <> struct CSettingsValue<long long>
{
    static QString ToText(long long value);
    static long long FromText(const QString& text);
};

template <> struct CSettingsValue<short>
{
    static QString ToText(short value);
    static short FromText(const QString& text);
};

template <> struct CSettingsValue<unsigned short>
{
    static QString ToText(unsigned short value);
    static unsigned short FromText(const QString& text);
};

template <> struct CSettingsValue<unsigned char>
{
    static QString ToText(unsigned char value);
    static unsigned char FromText(const QString& text);
};

template <> struct CSettingsValue<double>
{
    static QString ToText(double value);
    static double FromText(const QString& text);
};

template <> struct CSettingsValue<QChar>
{
    static QString ToText(QChar value);
    static QChar FromText(const QString& text);
};

template <> struct CSettingsValue<QColor>
{
    static QString ToText(const QColor& value);
    static QColor FromText(const QString& text);
};

} // namespace Private
} // namespace Common
