// SPDX-License-Identifier: GPL-3.0-or-later
// Watches an X server from outside the program being measured, so the program needs no
// hooks of its own.
//
//   xprobe startup --name TITLE [--keep] -- COMMAND [ARG...]
//       Starts COMMAND and prints the milliseconds from just before its start until its
//       top-level window titled TITLE was mapped and until that window's content was first
//       painted (the window holds three colours or more). Without --keep, ends COMMAND
//       (SIGTERM) afterwards; with it, leaves it running and prints its process id.
//   xprobe tray
//       Stands in for a desktop's notification area: owns the system tray selection and
//       embeds the icons docked to it (XEmbed), until ended. Prints "tray ready".
//   xprobe close --name TITLE
//       Asks the window titled TITLE to close (WM_DELETE_WINDOW), as a window manager does
//       for the close button, and waits until it is no longer mapped.
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> reply(T *p)
{
    return Reply<T>(p, &std::free);
}

double nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct X
{
    xcb_connection_t *c = nullptr;
    xcb_screen_t *screen = nullptr;
    int screenNumber = 0;

    bool open()
    {
        c = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(c)) {
            std::fprintf(stderr, "xprobe: cannot open the display\n");
            return false;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&it);
        screen = it.data;
        return true;
    }

    xcb_atom_t atom(const char *name) const
    {
        auto r = reply(xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    std::string textProperty(xcb_window_t window, xcb_atom_t property) const
    {
        auto r = reply(xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr));
        if (!r || r->format != 8)
            return {};
        return std::string(static_cast<const char *>(xcb_get_property_value(r.get())),
                           std::size_t(xcb_get_property_value_length(r.get())));
    }

    bool titled(xcb_window_t window, const std::string &title) const
    {
        return textProperty(window, atom("_NET_WM_NAME")) == title ||
               textProperty(window, XCB_ATOM_WM_NAME) == title;
    }

    std::optional<xcb_window_t> findTopLevel(const std::string &title) const
    {
        auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, screen->root), nullptr));
        if (!tree)
            return std::nullopt;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            if (titled(children[i], title))
                return children[i];
        }
        return std::nullopt;
    }

    bool mapped(xcb_window_t window) const
    {
        auto r = reply(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
        return r && r->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // Whether the window shows at least three colours: painted text on a background.
    bool painted(xcb_window_t window) const
    {
        auto geometry = reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
        if (!geometry)
            return false;
        auto image =
            reply(xcb_get_image_reply(c,
                                      xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                                    geometry->width, geometry->height, ~0u),
                                      nullptr));
        if (!image || geometry->depth < 24)
            return false;
        const auto *pixels = reinterpret_cast<const uint32_t *>(xcb_get_image_data(image.get()));
        const int count = xcb_get_image_data_length(image.get()) / 4;
        std::set<uint32_t> colours;
        for (int i = 0; i < count && colours.size() < 3; ++i)
            colours.insert(pixels[i] & 0xFFFFFF);
        return colours.size() >= 3;
    }
};

int startup(X &x, const std::string &title, bool keep, char **command)
{
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x.c, x.screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x.c);

    const double start = nowMs();
    // The program writes to this probe's error stream only: a program that runs on must not
    // hold the output of the probe, which its caller reads to the end.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, command[0], &actions, nullptr, command, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "xprobe: cannot start %s\n", command[0]);
        return 1;
    }

    std::optional<xcb_window_t> window;
    double mappedAt = 0;
    double paintedAt = 0;
    const double deadline = start + 30000;
    pollfd fd{xcb_get_file_descriptor(x.c), POLLIN, 0};
    while (nowMs() < deadline && paintedAt == 0) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(x.c)) {
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY && !window) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (x.titled(map->window, title)) {
                    window = map->window;
                    mappedAt = nowMs();
                }
            }
            std::free(event);
        }
        if (window) {
            if (x.painted(*window))
                paintedAt = nowMs();
            else
                usleep(500);
        } else {
            poll(&fd, 1, 5);
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "xprobe: %s ended before showing its window\n", command[0]);
            return 1;
        }
    }
    if (paintedAt == 0) {
        std::fprintf(stderr, "xprobe: no painted window titled '%s' within 30 s\n", title.c_str());
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
    }
    std::printf("mapped_ms %.1f painted_ms %.1f pid %d\n", mappedAt - start, paintedAt - start,
                int(pid));
    std::fflush(stdout);
    if (!keep) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    return 0;
}

volatile std::sig_atomic_t stopping = 0;

int tray(X &x)
{
    const xcb_window_t owner = xcb_generate_id(x.c);
    const uint32_t values[] = {x.screen->black_pixel, 1,
                               XCB_EVENT_MASK_STRUCTURE_NOTIFY |
                                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_create_window(x.c, XCB_COPY_FROM_PARENT, owner, x.screen->root, 0, 0, 240, 24, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, x.screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_map_window(x.c, owner);

    const std::string selectionName = "_NET_SYSTEM_TRAY_S" + std::to_string(x.screenNumber);
    const xcb_atom_t selection = x.atom(selectionName.c_str());
    const xcb_atom_t opcode = x.atom("_NET_SYSTEM_TRAY_OPCODE");
    const xcb_atom_t xembed = x.atom("_XEMBED");
    const xcb_atom_t orientation = x.atom("_NET_SYSTEM_TRAY_ORIENTATION");
    const uint32_t horizontal = 0;
    xcb_change_property(x.c, XCB_PROP_MODE_REPLACE, owner, orientation, XCB_ATOM_CARDINAL, 32, 1,
                        &horizontal);
    xcb_set_selection_owner(x.c, owner, selection, XCB_CURRENT_TIME);

    xcb_client_message_event_t manager{};
    manager.response_type = XCB_CLIENT_MESSAGE;
    manager.format = 32;
    manager.window = x.screen->root;
    manager.type = x.atom("MANAGER");
    manager.data.data32[0] = XCB_CURRENT_TIME;
    manager.data.data32[1] = selection;
    manager.data.data32[2] = owner;
    xcb_send_event(x.c, 0, x.screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&manager));
    xcb_flush(x.c);
    std::printf("tray ready\n");
    std::fflush(stdout);

    std::signal(SIGTERM, [](int) { stopping = 1; });
    std::signal(SIGINT, [](int) { stopping = 1; });
    int16_t nextX = 0;
    pollfd fd{xcb_get_file_descriptor(x.c), POLLIN, 0};
    while (!stopping && !xcb_connection_has_error(x.c)) {
        poll(&fd, 1, 1000);
        while (xcb_generic_event_t *event = xcb_poll_for_event(x.c)) {
            const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
            if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE && message->type == opcode &&
                message->data.data32[1] == 0 /* SYSTEM_TRAY_REQUEST_DOCK */) {
                const xcb_window_t icon = message->data.data32[2];
                xcb_reparent_window(x.c, icon, owner, nextX, 0);
                const uint32_t size[] = {22, 22};
                xcb_configure_window(x.c, icon, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                                     size);
                xcb_map_window(x.c, icon);
                xcb_client_message_event_t notify{};
                notify.response_type = XCB_CLIENT_MESSAGE;
                notify.format = 32;
                notify.window = icon;
                notify.type = xembed;
                notify.data.data32[0] = XCB_CURRENT_TIME;
                notify.data.data32[1] = 0; // XEMBED_EMBEDDED_NOTIFY
                notify.data.data32[3] = owner;
                xcb_send_event(x.c, 0, icon, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char *>(&notify));
                xcb_flush(x.c);
                nextX = int16_t(nextX + 24);
            }
            std::free(event);
        }
    }
    return 0;
}

int close(X &x, const std::string &title)
{
    const std::optional<xcb_window_t> window = x.findTopLevel(title);
    if (!window) {
        std::fprintf(stderr, "xprobe: no window titled '%s'\n", title.c_str());
        return 1;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = *window;
    message.type = x.atom("WM_PROTOCOLS");
    message.data.data32[0] = x.atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x.c, 0, *window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(x.c);
    for (int i = 0; i < 500; ++i) {
        if (!x.mapped(*window)) {
            std::printf("hidden\n");
            return 0;
        }
        usleep(10000);
    }
    std::fprintf(stderr, "xprobe: '%s' is still mapped\n", title.c_str());
    return 1;
}

int usage()
{
    std::fprintf(stderr, "usage: xprobe startup --name TITLE [--keep] -- COMMAND [ARG...]\n"
                         "       xprobe tray\n"
                         "       xprobe close --name TITLE\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2)
        return usage();
    const std::string mode = argv[1];
    std::string title;
    bool keep = false;
    char **command = nullptr;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--name" && i + 1 < argc) {
            title = argv[++i];
        } else if (arg == "--keep") {
            keep = true;
        } else if (arg == "--") {
            command = argv + i + 1;
            break;
        } else {
            return usage();
        }
    }
    X x;
    if (!x.open())
        return 1;
    if (mode == "startup" && !title.empty() && command && command[0])
        return startup(x, title, keep, command);
    if (mode == "tray")
        return tray(x);
    if (mode == "close" && !title.empty())
        return close(x, title);
    return usage();
}
