/*
 * Fetches a voice message on the first toggle, keeps its bytes and plays them from a buffer. The
 * finished download starts playing by itself, and later toggles reuse the kept bytes until the
 * address changes. The playing flag is set here and cleared by a stop, a new address or the
 * player's own end or error status.
 */
#include "soundclip.h"

#include "assistantlogging.h"
#include "downloadservice.h"
#include "mediarules.h"

#include <QAudioOutput>
#include <QMediaPlayer>

SoundClip::SoundClip(QObject *parent)
    : QObject(parent)
{
}

SoundClip::~SoundClip() { delete m_reply.data(); }

QString SoundClip::buttonText() const { return m_playing ? QStringLiteral("⏸️") : QStringLiteral("▶️"); }

QString SoundClip::buttonName() const
{
    return m_playing ? QStringLiteral("إيقاف الرسالة الصوتية") : QStringLiteral("تشغيل الرسالة الصوتية");
}

void SoundClip::setDownloads(DownloadService *downloads)
{
    if (downloads == m_downloads)
        return;
    m_downloads = downloads;
    emit changed();
}

void SoundClip::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    // The pending download belongs to the old address; left alive, it would store and play the
    // wrong sound.
    delete m_reply.data();
    if (m_player)
        m_player->stop();
    m_sound.clear();
    m_url = url;
    setPlaying(false);
    emit changed();
}

void SoundClip::toggle()
{
    if (m_playing) {
        // The player exists here, since only play() sets the flag and it creates the player first.
        m_player->stop();
        setPlaying(false);
        return;
    }
    if (!m_sound.isEmpty()) {
        play();
        return;
    }
    // A second tap while the download is out starts no second one.
    if (m_reply || !m_downloads || !MediaRules::isWebAddress(m_url))
        return;
    m_reply = m_downloads->get({ QUrl(m_url.trimmed()), MediaRules::SOUND_DOWNLOAD_CAP_BYTES });
    if (!m_reply)
        return;
    connect(m_reply,
        &DownloadReply::finished,
        this,
        [this](DownloadReply::Outcome outcome, int status, const QByteArray &body) {
            if (outcome != DownloadReply::Outcome::Success || status != 200 || body.isEmpty()) {
                qCInfo(lcAssistant) << "a voice message did not load; outcome" << outcome << "status" << status;
                return;
            }
            m_sound = body;
            play();
        });
}

void SoundClip::play()
{
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_output = new QAudioOutput(this);
        m_player->setAudioOutput(m_output);
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
                setPlaying(false);
        });
    }
    // The player lets go of the buffer before it is refilled, and QBuffer ignores setData while it
    // is open.
    m_player->stop();
    m_buffer.close();
    m_buffer.setData(m_sound);
    m_buffer.open(QIODevice::ReadOnly);
    const bool ogg = MediaRules::soundFormatFor(m_url) == MediaRules::SoundFormat::OggVorbis;
    // The bytes come from the buffer; the file name only hints the format to the player.
    m_player->setSourceDevice(&m_buffer, QUrl(ogg ? QStringLiteral("voice.ogg") : QStringLiteral("voice.mp3")));
    m_player->play();
    setPlaying(true);
}

void SoundClip::setPlaying(bool playing)
{
    if (playing == m_playing)
        return;
    m_playing = playing;
    emit playingChanged();
}
