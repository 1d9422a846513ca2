#pragma once

// The texts of a statement: translations, money, sizes and times as its HTML writes them.

#include <QString>

namespace instruments {
class Item;
class List;
} // namespace instruments

namespace Report {

// The module's translation of a key (the key itself outside a module).
QString Text(const char* key);
// The translation written as numeric character references.
QString EscapedText(const char* key);
// 2 decimals with the module's money position and currency sign.
QString Money(double value);
// Table cells: a text cell, a money cell of an escaped amount, `count` empty cells.
QString TextCell(const QString& content);
QString MoneyCell(double value);
QString EmptyCells(int count = 1);
// The instrument's alias, escaped, with each "USD" marked as a selection; empty without one.
QString InstrumentText(const instruments::Item* item);

} // namespace Report

// The UTC time of the Unix seconds in the system locale's short date and time format; empty
// when the time cannot be broken down.
QString& GetLocalTimeFormat(QString& text, long unixSeconds);
