#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on the Wayland platform under weston's headless backend, with a mock
# notification service on a private session bus: the main window must appear, the half-hour
# tip must go out as a notification, a second start must hand over and end, and nothing may
# be printed on the way.
# Usage: wayland_window_and_tip.sh <path to horavia>
set -eu
program=$1

if [ -z "${HORAVIA_E2E_INNER:-}" ]; then
    # Re-run this script on a session bus of its own.
    export HORAVIA_E2E_INNER=1
    exec dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
pids=""
cleanup() {
    for p in $pids; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime"
unset DISPLAY

fail() {
    echo "$1" >&2
    if [ -n "${2:-}" ] && [ -e "$2" ]; then tail -n 40 "$2" >&2; fi
    exit 1
}

# Waits up to ten seconds for a command to succeed.
wait_for() {
    for _ in $(seq 1 100); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}

weston --backend=headless-backend.so --socket=wayland-e2e --idle-time=0 --no-config \
    --width=1024 --height=768 >"$work/weston.log" 2>&1 &
pids="$pids $!"
wait_for test -S "$XDG_RUNTIME_DIR/wayland-e2e" || fail "weston did not start:" "$work/weston.log"

/usr/bin/python3 -m dbusmock --template notification_daemon -l "$work/notifications" \
    >"$work/mock.log" 2>&1 &
pids="$pids $!"
service_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications 2>/dev/null |
        grep -q 'boolean true'
}
wait_for service_up || fail "the mock notification service did not start:" "$work/mock.log"

# A zone whose local time reaches the next full or half hour a few seconds from now, so the
# tip is due soon after start-up. A POSIX zone offset may carry seconds.
now=$(date +%s)
ahead=$(((1800 - 8 - now % 1800 + 1800) % 1800))
TZ=$(printf 'HRV-%d:%02d:%02d' $((ahead / 3600)) $((ahead % 3600 / 60)) $((ahead % 60)))
export TZ WAYLAND_DISPLAY=wayland-e2e QT_QPA_PLATFORM=wayland

# The client's protocol log tells when the window is mapped; its lines begin with '['.
WAYLAND_DEBUG=client "$program" >"$work/log" 2>&1 &
pid=$!
pids="$pids $pid"

window_drawn() {
    # The title is set, then a buffer is attached to a surface and committed.
    awk '/xdg_toplevel@[0-9]+\.set_title\(" Horavia"\)/ { titled = 1 }
         titled && /wl_surface@[0-9]+\.attach\(wl_buffer@/ { found = 1 }
         END { exit !found }' "$work/log" 2>/dev/null
}
wait_for window_drawn || {
    kill -0 "$pid" 2>/dev/null || fail "horavia ended before showing its window:" "$work/log"
    fail "no window titled ' Horavia' was drawn within 10 seconds:" "$work/log"
}
echo "main window drawn"

notified() { grep -q ' Notify ' "$work/notifications" 2>/dev/null; }
wait_for notified || wait_for notified || fail "no notification within 20 seconds:" "$work/log"
notice=$(grep ' Notify ' "$work/notifications" | head -n 1)
echo "notification: $notice"
# Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout)
echo "$notice" | grep -Eq '^[0-9.]+ Notify "Horavia" 0 "org.example.Horavia" "Horavia Tips" "[0-9]{2}:(00|30):0[0-9]" \[\] \{.*\} 5000$' ||
    fail "the tip's notification is not the expected one"

# A second start hands over to the running copy and ends at once.
"$program" >"$work/second.log" 2>&1 || fail "the second start failed:" "$work/second.log"
kill -0 "$pid" || fail "the first copy ended on the second start:" "$work/log"
sleep 0.5

# Nothing but the protocol log may be printed by either start.
if grep -v '^\[' "$work/log" "$work/second.log" | grep -q .; then
    grep -v '^\[' "$work/log" "$work/second.log" >&2
    fail "horavia printed messages on a Wayland start"
fi
exit 0
