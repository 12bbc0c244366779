#pragma once

#include "downloadservice.h"

#include <QBuffer>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QAudioOutput;
class QMediaPlayer;

// The sound of an audio message, fetched once per bubble (http or https only, at most 50 MB,
// status 200) and played from memory: Ogg Vorbis for an address ending in ".ogg", MP3 otherwise.
class SoundClip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DownloadService *downloads READ downloads WRITE setDownloads NOTIFY changed)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY changed)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    // The play button's sign and what a screen reader calls it, which follow whether it plays.
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY playingChanged)
    Q_PROPERTY(QString buttonName READ buttonName NOTIFY playingChanged)
public:
    explicit SoundClip(QObject *parent = nullptr);
    ~SoundClip() override;

    DownloadService *downloads() const { return m_downloads; }
    void setDownloads(DownloadService *downloads);
    QString url() const { return m_url; }
    void setUrl(const QString &url);
    bool playing() const { return m_playing; }
    QString buttonText() const;
    QString buttonName() const;

    // Stops a playing sound; otherwise plays the kept sound, or fetches it first.
    Q_INVOKABLE void toggle();

signals:
    void changed();
    void playingChanged();

private:
    QPointer<DownloadService> m_downloads;
    QString m_url;
    QByteArray m_sound;
    QBuffer m_buffer;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    QPointer<DownloadReply> m_reply;
    bool m_playing = false;

    void play();
    void setPlaying(bool playing);
};
