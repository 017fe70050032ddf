// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GStreamerSoundPlayer.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <gst/gst.h>

#include <utility>

namespace {

// How often the pipeline's bus is looked at while a sound plays.
constexpr int BusPollMs = 20;

// playbin's flags: audio only (no video window for a file that has pictures), software volume.
constexpr guint PlayFlagAudio = 1u << 1;
constexpr guint PlayFlagSoftVolume = 1u << 4;

void initialiseOnce()
{
    if (!gst_is_initialized())
        gst_init(nullptr, nullptr);
}

// Owns a GStreamer object reference.
template <typename T> struct GstRef
{
    T *object = nullptr;
    explicit GstRef(T *o) : object(o) {}
    GstRef(const GstRef &) = delete;
    GstRef &operator=(const GstRef &) = delete;
    ~GstRef()
    {
        if (object)
            gst_object_unref(object);
    }
};

} // namespace

GStreamerSoundPlayer::GStreamerSoundPlayer(QString defaultSound, QString audioSink)
    : m_defaultSound(std::move(defaultSound)), m_audioSink(std::move(audioSink))
{
}

GStreamerSoundPlayer::~GStreamerSoundPlayer()
{
    stop();
}

void GStreamerSoundPlayer::playToEnd(const QString &file)
{
    // One sound at a time: a request while one plays (from a nested event) is dropped.
    if (m_loop)
        return;
    // GStreamer loads its plugin registry on first use; most runs never ring an alarm with a
    // sound, so that cost is not paid at start-up.
    initialiseOnce();
    m_stopRequested = false;
    if (play(file) != Outcome::Failed)
        return;
    if (m_stopRequested ||
        QFileInfo(file).absoluteFilePath() == QFileInfo(m_defaultSound).absoluteFilePath())
        return;
    play(m_defaultSound);
}

void GStreamerSoundPlayer::stop()
{
    m_stopRequested = true;
    if (m_loop)
        m_loop->quit();
}

GStreamerSoundPlayer::Outcome GStreamerSoundPlayer::play(const QString &file)
{
    const QFileInfo info(file);
    if (file.isEmpty() || !info.isFile() || !info.isReadable())
        return Outcome::Failed;

    GstElement *created = gst_element_factory_make("playbin", nullptr);
    if (!created)
        return Outcome::Failed;
    GstRef<GstElement> playbin(GST_ELEMENT(gst_object_ref_sink(created)));

    gchar *uri =
        gst_filename_to_uri(QFile::encodeName(info.absoluteFilePath()).constData(), nullptr);
    if (!uri)
        return Outcome::Failed;
    g_object_set(playbin.object, "uri", uri, "flags", PlayFlagAudio | PlayFlagSoftVolume, nullptr);
    g_free(uri);

    // A sink that cannot be made is a failure, not a reason to fall back on another device.
    GstElement *sink = gst_element_factory_make(m_audioSink.toUtf8().constData(), nullptr);
    if (!sink)
        return Outcome::Failed;
    // Play in real time also on a sink that would otherwise race through the file.
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(sink), "sync"))
        g_object_set(sink, "sync", TRUE, nullptr);
    g_object_set(playbin.object, "audio-sink", sink, nullptr); // playbin takes it

    GstRef<GstBus> bus(gst_element_get_bus(playbin.object));
    if (gst_element_set_state(playbin.object, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        gst_element_set_state(playbin.object, GST_STATE_NULL);
        return Outcome::Failed;
    }

    Outcome outcome = Outcome::Stopped;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(BusPollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        GstMessage *message =
            gst_bus_pop_filtered(bus.object, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
        if (!message)
            return;
        outcome =
            GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS ? Outcome::Finished : Outcome::Failed;
        gst_message_unref(message);
        loop.quit();
    });
    poll.start();
    m_loop = &loop;
    if (!m_stopRequested)
        loop.exec();
    m_loop = nullptr;
    poll.stop();

    gst_element_set_state(playbin.object, GST_STATE_NULL);
    return outcome;
}
