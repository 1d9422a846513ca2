/*
 * Holds the state of one slider mark as Qt properties that share a single notify signal. The
 * signal carries the item, so a receiver that serves many marks can tell which one changed, though
 * not which field. Reading goes through inline getters, writing through setters that signal only
 * when the value differs.
 */
#pragma once

#include <QObject>

namespace Model {

// One mark of the lot slider: its percentage of the largest lot, the lot it stands for, how it is
// drawn, and where the view placed it.
class SliderDivisionsModelItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(long long lotValue READ lotValue WRITE setLotValue NOTIFY dataChanged)
    Q_PROPERTY(int multiplier READ multiplier WRITE setMultiplier NOTIFY dataChanged)
    Q_PROPERTY(double xPosition READ xPosition WRITE setXPosition NOTIFY dataChanged)
    Q_PROPERTY(int xExtent READ xExtent WRITE setXExtent NOTIFY dataChanged)
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setIsEnabled NOTIFY dataChanged)
    Q_PROPERTY(bool isBold READ isBold WRITE setIsBold NOTIFY dataChanged)
    Q_PROPERTY(bool isLotValueTitleVisible READ isLotValueTitleVisible WRITE setIsLotValueTitleVisible NOTIFY
            dataChanged)
    Q_PROPERTY(bool isMultiplierTitleVisible READ isMultiplierTitleVisible WRITE setIsMultiplierTitleVisible
            NOTIFY dataChanged)
    Q_PROPERTY(
        TitleAlignments titlesAlignment READ titlesAlignment WRITE setTitlesAlignment NOTIFY dataChanged)
public:
    // The numbers reach the view through the model's alignment role, where 0 is expected for the
    // mark at 1 %, 1 for the next one and 2 for the one at 100 %, so they must not be reordered.
    enum TitleAlignments { TitleAlignment_Left = 0, TitleAlignment_Center = 1, TitleAlignment_Right = 2 };
    Q_ENUM(TitleAlignments)

    using QObject::QObject;

    long long lotValue() const { return m_lotValue; }
    int multiplier() const { return m_multiplier; }
    double xPosition() const { return m_xPosition; }
    int xExtent() const { return m_xExtent; }
    bool isEnabled() const { return m_enabled; }
    bool isBold() const { return m_bold; }
    bool isLotValueTitleVisible() const { return m_lotTitle; }
    bool isMultiplierTitleVisible() const { return m_multiplierTitle; }
    TitleAlignments titlesAlignment() const { return m_alignment; }

    void setLotValue(long long value);
    void setMultiplier(int value);
    void setXPosition(double value);
    void setXExtent(int value);
    void setIsEnabled(bool value);
    void setIsBold(bool value);
    void setIsLotValueTitleVisible(bool value);
    void setIsMultiplierTitleVisible(bool value);
    void setTitlesAlignment(TitleAlignments value);

signals:
    // Since one signal serves all the properties, a change of one field makes QML bindings on the
    // item's other properties evaluate again too.
    void dataChanged(const Model::SliderDivisionsModelItem* item);

private:
    template <class T> void Set(T& field, T value);

    // A fresh mark is disabled, plain and without titles, so only what is to be shown has to be
    // set.
    long long m_lotValue = 0;
    int m_multiplier = 0;
    double m_xPosition = 0;
    int m_xExtent = 0;
    bool m_enabled = false;
    bool m_bold = false;
    bool m_lotTitle = false;
    bool m_multiplierTitle = false;
    TitleAlignments m_alignment = TitleAlignment_Center;
};

} // namespace Model
