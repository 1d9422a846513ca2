#pragma once

#include <QObject>
#include <QString>

namespace Model {

// Money texts of the dealing forms' QML ("conversionModel") in the system's number format, and
// the numbers the user types read back. Every slot is static: the classes call them directly.
class ConversionModel : public QObject
{
    Q_OBJECT
public:
    explicit ConversionModel(QObject* parent = nullptr);

public slots:
    static QString GetProfitColor();
    static QString GetLossColor();
    static QString GetGreyColor();

    static QString ToString(double value, int precision, bool alwaysAddSign = false);
    static QString DoubleToString(double value, int precision);
    static QString ToColoredString(double value, int precision, bool alwaysAddSign = false);
    static QString ToSystemString(
        double value, int precision, bool alwaysAddSign = false, bool grouped = true);
    static QString ToColoredSystemString(
        double value, int precision, bool alwaysAddSign = false, bool grouped = true);
    static QString ToSystemUngroupedString(double value, int precision, bool alwaysAddSign = false);
    static QString ToColoredSystemUngroupedString(double value, int precision, bool alwaysAddSign = false);

    static QString ToString(int value);
    static QString ToSystemString(int value, bool grouped = true);
    static QString ToString(long long value);
    static QString ToSystemString(long long value, bool grouped = true);
    static QString ToSystemUngroupedString(int value);
    static QString ToSystemUngroupedString(long long value);

    // A text that is no number reads as 0.
    static int ToInt(QString value);
    static int ToSystemInt(QString value);
    static long long ToLongLong(QString value);
    static long long ToSystemLongLong(QString value);
    static double ToDouble(QString value);
    static double StringToDouble(QString value);
    static double ToSystemDouble(QString value);

    static QString AddDollar(QString value, bool addSpace = false, bool coloredDollar = true);
};

} // namespace Model
