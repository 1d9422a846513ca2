/*
 * Holds the appearance settings of a quotes table as Qt properties, so that QML and C++ read and
 * change the same values. Reads are inline and return copies of the private fields, while writes
 * go through slots, and each property has a change signal of its own for bindings to listen to.
 * Load and Save exchange the settings with a CXMLWorkData node, and CopyFrom takes them from
 * another instance.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>

class CXMLWorkData;

namespace Gui {

// The look of a quotes table: colours, fonts and whether the empty input row is shown.
class FormSettingsTableModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor tableFontColor READ tableFontColor WRITE setTableFontColor NOTIFY tableFontColorChanged)
    Q_PROPERTY(QFont tableFont READ tableFont WRITE setTableFont NOTIFY tableFontChanged)
    Q_PROPERTY(QFont tableDescriptionFont READ tableDescriptionFont WRITE setTableDescriptionFont NOTIFY
            tableDescriptionFontChanged)
    Q_PROPERTY(
        QFont tableHeadingFont READ tableHeadingFont WRITE setTableHeadingFont NOTIFY tableHeadingFontChanged)
    Q_PROPERTY(bool showEmptyRow READ showEmptyRow WRITE setShowEmptyRow NOTIFY showEmptyRowChanged)
    Q_PROPERTY(bool saveAsDefaultSettings READ saveAsDefaultSettings WRITE setSaveAsDefaultSettings NOTIFY
            saveAsDefaultSettingsChanged)
    Q_PROPERTY(QColor increaseBackgroundColor READ increaseBackgroundColor WRITE setIncreaseBackgroundColor
            NOTIFY increaseBackgroundColorChanged)
    Q_PROPERTY(QColor increaseForegroundColor READ increaseForegroundColor WRITE setIncreaseForegroundColor
            NOTIFY increaseForegroundColorChanged)
    Q_PROPERTY(QColor decreaseBackgroundColor READ decreaseBackgroundColor WRITE setDecreaseBackgroundColor
            NOTIFY decreaseBackgroundColorChanged)
    Q_PROPERTY(QColor decreaseForegroundColor READ decreaseForegroundColor WRITE setDecreaseForegroundColor
            NOTIFY decreaseForegroundColorChanged)
public:
    explicit FormSettingsTableModel(QObject* parent = nullptr);

    // The getters return by value, so altering a returned colour or font leaves the model as it
    // was; a change must go through the matching slot.
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor tableFontColor() const { return m_tableFontColor; }
    QFont tableFont() const { return m_tableFont; }
    QFont tableDescriptionFont() const { return m_tableDescriptionFont; }
    QFont tableHeadingFont() const { return m_tableHeadingFont; }
    bool showEmptyRow() const { return m_showEmptyRow; }
    bool saveAsDefaultSettings() const { return m_saveAsDefaultSettings; }
    QColor increaseBackgroundColor() const { return m_increaseBackgroundColor; }
    QColor increaseForegroundColor() const { return m_increaseForegroundColor; }
    QColor decreaseBackgroundColor() const { return m_decreaseBackgroundColor; }
    QColor decreaseForegroundColor() const { return m_decreaseForegroundColor; }

    // QObject has its copy constructor and assignment disabled, so copying settings between two
    // instances needs a method of its own.
    void CopyFrom(const FormSettingsTableModel& other);
    void Load(CXMLWorkData& node);
    void Save(CXMLWorkData& node) const;

public slots:
    void setBackgroundColor(const QColor& value);
    void setTableFontColor(const QColor& value);
    void setTableFont(const QFont& value);
    void setTableDescriptionFont(const QFont& value);
    void setTableHeadingFont(const QFont& value);
    void setShowEmptyRow(bool value);
    void setSaveAsDefaultSettings(bool value);
    void setIncreaseBackgroundColor(const QColor& value);
    void setIncreaseForegroundColor(const QColor& value);
    void setDecreaseBackgroundColor(const QColor& value);
    void setDecreaseForegroundColor(const QColor& value);

signals:
    // These are the NOTIFY signals named in the properties above. They carry no value, so a
    // listener calls the getter to learn the new one.
    void backgroundColorChanged();
    void tableFontColorChanged();
    void tableFontChanged();
    void tableDescriptionFontChanged();
    void tableHeadingFontChanged();
    void showEmptyRowChanged();
    void saveAsDefaultSettingsChanged();
    void increaseBackgroundColorChanged();
    void increaseForegroundColorChanged();
    void decreaseBackgroundColorChanged();
    void decreaseForegroundColorChanged();

private:
    // Without an initializer here a colour starts as an invalid QColor, and a font as the
    // application's default font, unless the constructor sets it.
    QColor m_backgroundColor;
    QColor m_tableFontColor;
    QFont m_tableFont;
    QFont m_tableDescriptionFont;
    QFont m_tableHeadingFont;
    // Plain bools get no value by themselves, so the two flags need these starting values, unlike
    // the colours and fonts, which have default constructors.
    bool m_showEmptyRow = true;
    bool m_saveAsDefaultSettings = false;
    QColor m_increaseBackgroundColor;
    QColor m_increaseForegroundColor;
    QColor m_decreaseBackgroundColor;
    QColor m_decreaseForegroundColor;
};

} // namespace Gui
