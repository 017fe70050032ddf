// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GStreamerSoundPlayer.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <gst/gst.h>

#include <functional>
#include <utility>

namespace {

// playbin's flags: audio only (no video window for a file that has pictures), software volume.
constexpr guint PlayFlagAudio = 1u << 1;
constexpr guint PlayFlagSoftVolume = 1u << 4;

void initialiseOnce()
{
    if (!gst_is_initialized())
        gst_init(nullptr, nullptr);
}

// What the bus handler needs to know, owned by the bus.
struct BusWatch
{
    QObject *player;
    std::function<void(bool failed)> ended;
};

// Runs on GStreamer's threads: the end of the stream and errors go to the GUI thread as a
// queued call; every message is dropped here, so none piles up on the bus.
GstBusSyncReply onBusMessage(GstBus *, GstMessage *message, gpointer data)
{
    const GstMessageType type = GST_MESSAGE_TYPE(message);
    if (type == GST_MESSAGE_EOS || type == GST_MESSAGE_ERROR) {
        const auto *watch = static_cast<const BusWatch *>(data);
        QMetaObject::invokeMethod(
            watch->player,
            [ended = watch->ended, failed = type == GST_MESSAGE_ERROR] { ended(failed); },
            Qt::QueuedConnection);
    }
    gst_message_unref(message);
    return GST_BUS_DROP;
}

} // namespace

GStreamerSoundPlayer::GStreamerSoundPlayer(QString defaultSound, QString audioSink, QObject *parent)
    : SoundPlayer(parent), m_defaultSound(std::move(defaultSound)),
      m_audioSink(std::move(audioSink))
{}

GStreamerSoundPlayer::~GStreamerSoundPlayer()
{
    release();
}

void GStreamerSoundPlayer::play(const QString &file)
{
    release();
    ++m_sound;
    // GStreamer loads its plugin registry on first use; most runs never ring an alarm with a
    // sound, so that cost is not paid at start-up.
    initialiseOnce();
    m_playingDefault =
        QFileInfo(file).absoluteFilePath() == QFileInfo(m_defaultSound).absoluteFilePath();
    if (start(file))
        return;
    if (!m_playingDefault) {
        m_playingDefault = true;
        if (start(m_defaultSound))
            return;
    }
    finishLater();
}

void GStreamerSoundPlayer::stop()
{
    if (!m_playbin)
        return;
    release();
    finishLater();
}

bool GStreamerSoundPlayer::start(const QString &file)
{
    release();
    const QFileInfo info(file);
    if (file.isEmpty() || !info.isFile() || !info.isReadable())
        return false;

    GstElement *created = gst_element_factory_make("playbin", nullptr);
    if (!created)
        return false;
    GstElement *playbin = GST_ELEMENT(gst_object_ref_sink(created));

    gchar *uri =
        gst_filename_to_uri(QFile::encodeName(info.absoluteFilePath()).constData(), nullptr);
    // A sink that cannot be made is a failure, not a reason to fall back on another device.
    GstElement *sink = gst_element_factory_make(m_audioSink.toUtf8().constData(), nullptr);
    if (!uri || !sink) {
        g_free(uri);
        if (sink)
            gst_object_unref(gst_object_ref_sink(sink));
        gst_object_unref(playbin);
        return false;
    }
    g_object_set(playbin, "uri", uri, "flags", PlayFlagAudio | PlayFlagSoftVolume, nullptr);
    g_free(uri);
    // Play in real time also on a sink that would otherwise race through the file.
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(sink), "sync"))
        g_object_set(sink, "sync", TRUE, nullptr);
    g_object_set(playbin, "audio-sink", sink, nullptr); // playbin takes it

    GstBus *bus = gst_element_get_bus(playbin);
    const quint64 sound = ++m_sound; // a late report of an earlier pipeline is not this one's
    gst_bus_set_sync_handler(
        bus, onBusMessage,
        new BusWatch{this, [this, sound](bool failed) { streamEnded(sound, failed); }},
        [](gpointer watch) { delete static_cast<BusWatch *>(watch); });
    gst_object_unref(bus);

    m_playbin = playbin;
    if (gst_element_set_state(playbin, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        release();
        return false;
    }
    return true;
}

void GStreamerSoundPlayer::release()
{
    if (!m_playbin)
        return;
    // Stopping waits for GStreamer's threads, so no bus message comes after this.
    gst_element_set_state(m_playbin, GST_STATE_NULL);
    GstBus *bus = gst_element_get_bus(m_playbin);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_object_unref(bus);
    gst_object_unref(m_playbin);
    m_playbin = nullptr;
}

void GStreamerSoundPlayer::streamEnded(quint64 sound, bool failed)
{
    if (sound != m_sound || !m_playbin)
        return; // a report of a sound already ended
    release();
    if (failed && !m_playingDefault) {
        m_playingDefault = true;
        if (start(m_defaultSound))
            return;
    }
    finishLater();
}

void GStreamerSoundPlayer::finishLater()
{
    // finished() never comes from inside play() or stop(), and only for the sound asked for.
    QMetaObject::invokeMethod(
        this,
        [this, sound = m_sound] {
            if (sound == m_sound && !m_playbin)
                emit finished();
        },
        Qt::QueuedConnection);
}
