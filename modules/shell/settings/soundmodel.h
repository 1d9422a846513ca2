#pragma once

#include "gui/models/zqcomboboxmodel.h"
#include "services/sound/soundplayer.h"

#include <QStringList>

namespace levels {
class PropertyContainer;
}

namespace settings {

// The nine trading events whose sounds the dealing module plays: the file of each event is the
// text property (7, event) of the settings window's copy of the dealing module's container.
class SoundModel : public Model::ZQComboBoxModel
{
    Q_OBJECT
    Q_PROPERTY(QString soundFileName READ GetSoundFileName WRITE SetSoundFileName NOTIFY soundFileNameChanged)
public:
    SoundModel(levels::PropertyContainer& dealingCopy, QObject* parent = nullptr);

    Q_INVOKABLE virtual QString GetSoundFileName() const;
    Q_INVOKABLE virtual void SetSoundFileName(const QString& fileName);
    Q_INVOKABLE void SetDefaultCurrentItem(int defaultCurrentItem);
    Q_INVOKABLE int GetDefaultCurrentItem() const { return m_current; }

    void AppendItemContextMenu(const QString& text, const QString& defaultFile);
    const Sound::Player& Player() const { return m_player; }

signals:
    void soundFileNameChanged();

public slots:
    void OnBrowse();
    void OnPlay();

private:
    QString StoredFile() const;

    levels::PropertyContainer& m_dealing;
    QStringList m_defaults;
    int m_current = 0;
    Sound::Player m_player;
};

} // namespace settings
