// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GStreamerSoundPlayer.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QMetaObject>

#include <gst/gst.h>

#include <functional>
#include <utility>

namespace {

// playbin's flags: audio only (no video window for a file that has pictures), software volume.
constexpr guint PlayFlagAudio = 1u << 1;
constexpr guint PlayFlagSoftVolume = 1u << 4;

// The GStreamer functions the player calls. GStreamer and the libraries it brings along are
// loaded on the first sound, not at start-up: most runs never ring an alarm with a sound,
// and a tray program that starts with the desktop should start quickly.
struct GStreamer
{
    decltype(&::gst_is_initialized) isInitialized = nullptr;
    decltype(&::gst_init_check) initCheck = nullptr;
    decltype(&::gst_element_factory_make) makeElement = nullptr;
    decltype(&::gst_object_ref_sink) refSink = nullptr;
    decltype(&::gst_object_unref) unref = nullptr;
    decltype(&::gst_filename_to_uri) filenameToUri = nullptr;
    decltype(&::gst_element_get_bus) elementBus = nullptr;
    decltype(&::gst_bus_set_sync_handler) setSyncHandler = nullptr;
    decltype(&::gst_element_set_state) setState = nullptr;
    decltype(&::gst_mini_object_unref) unrefMessage = nullptr;
    decltype(&::g_object_set) setProperties = nullptr;
    decltype(&::g_object_class_find_property) findProperty = nullptr;
    decltype(&::g_free) free = nullptr;

    // Loaded and initialised on the first call; null when GStreamer cannot be used here.
    static const GStreamer *get()
    {
        static const std::optional<GStreamer> loaded = load();
        return loaded ? &*loaded : nullptr;
    }

private:
    static std::optional<GStreamer> load()
    {
        QLibrary library(QStringLiteral("gstreamer-1.0"), 0);
        library.setLoadHints(QLibrary::ExportExternalSymbolsHint);
        if (!library.load())
            return std::nullopt;
        GStreamer g;
        bool found = true;
        const auto resolve = [&](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                library.resolve(name));
            found = found && function;
        };
        resolve(g.isInitialized, "gst_is_initialized");
        resolve(g.initCheck, "gst_init_check");
        resolve(g.makeElement, "gst_element_factory_make");
        resolve(g.refSink, "gst_object_ref_sink");
        resolve(g.unref, "gst_object_unref");
        resolve(g.filenameToUri, "gst_filename_to_uri");
        resolve(g.elementBus, "gst_element_get_bus");
        resolve(g.setSyncHandler, "gst_bus_set_sync_handler");
        resolve(g.setState, "gst_element_set_state");
        resolve(g.unrefMessage, "gst_mini_object_unref");
        // GLib's object functions come with GStreamer, which depends on them.
        resolve(g.setProperties, "g_object_set");
        resolve(g.findProperty, "g_object_class_find_property");
        resolve(g.free, "g_free");
        if (!found)
            return std::nullopt;
        if (!g.isInitialized() && !g.initCheck(nullptr, nullptr, nullptr))
            return std::nullopt;
        return g; // the library stays loaded for the rest of the run
    }
};

// What the bus handler needs to know, owned by the bus.
struct BusWatch
{
    QObject *player;
    const GStreamer *gst;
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
    static_cast<const BusWatch *>(data)->gst->unrefMessage(GST_MINI_OBJECT_CAST(message));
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
    const GStreamer *gst = GStreamer::get();
    const QFileInfo info(file);
    if (!gst || file.isEmpty() || !info.isFile() || !info.isReadable())
        return false;

    GstElement *created = gst->makeElement("playbin", nullptr);
    if (!created)
        return false;
    auto *playbin = static_cast<GstElement *>(gst->refSink(created));

    gchar *uri =
        gst->filenameToUri(QFile::encodeName(info.absoluteFilePath()).constData(), nullptr);
    // A sink that cannot be made is a failure, not a reason to fall back on another device.
    GstElement *sink = gst->makeElement(m_audioSink.toUtf8().constData(), nullptr);
    if (!uri || !sink) {
        gst->free(uri);
        if (sink)
            gst->unref(gst->refSink(sink));
        gst->unref(playbin);
        return false;
    }
    gst->setProperties(playbin, "uri", uri, "flags", PlayFlagAudio | PlayFlagSoftVolume, nullptr);
    gst->free(uri);
    // Play in real time also on a sink that would otherwise race through the file.
    if (gst->findProperty(G_OBJECT_GET_CLASS(sink), "sync"))
        gst->setProperties(sink, "sync", TRUE, nullptr);
    gst->setProperties(playbin, "audio-sink", sink, nullptr); // playbin takes it

    GstBus *bus = gst->elementBus(playbin);
    const quint64 sound = ++m_sound;
    gst->setSyncHandler(
        bus, onBusMessage,
        new BusWatch{this, gst, [this, sound](bool failed) { streamEnded(sound, failed); }},
        [](gpointer watch) { delete static_cast<BusWatch *>(watch); });
    gst->unref(bus);

    m_playbin = playbin;
    if (gst->setState(playbin, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        release();
        return false;
    }
    return true;
}

void GStreamerSoundPlayer::release()
{
    if (!m_playbin)
        return;
    const GStreamer *gst = GStreamer::get();
    // Stopping waits for GStreamer's threads, so no bus message comes after this.
    gst->setState(m_playbin, GST_STATE_NULL);
    GstBus *bus = gst->elementBus(m_playbin);
    gst->setSyncHandler(bus, nullptr, nullptr, nullptr);
    gst->unref(bus);
    gst->unref(m_playbin);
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
