# Sourced by the tests of the real window, whose argument is the folder of the built programs. It gives them a display of
# their own, a mouse, and a game on a fresh data folder. Places are fractions of the window, from its top left. Nothing
# here has a deadline, so a slow machine passes; ctest's timeout ends a test that waits in vain.
set -euo pipefail

programs=$1
scratch=$(mktemp -d)
width=640
height=360
crumple=("$programs/crumple" --data-dir "$scratch/data" --set server.port=0 --set server.http_port=0)

export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR

finish() {
    local status=$?
    jobs -p | xargs -r kill 2>/dev/null || true
    wait
    ((status == 0)) || tail -n 40 "$scratch"/*.log >&2
    rm -rf "$scratch"
}
trap finish EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

start_display() {
    mkfifo "$scratch/display"
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${width}x${height}x24" 3>"$scratch/display" 2>"$scratch/xvfb.log" &
    read -r number <"$scratch/display" || fail "Xvfb did not start"
    export DISPLAY=:$number
}

# Repeats a command until it succeeds, for as long as the game runs.
eventually() {
    until "$@" >/dev/null 2>&1; do
        kill -0 "$game" 2>/dev/null || fail "the game ended before: $*"
        sleep 0.1
    done
}

open_game() {
    "${crumple[@]}" --size "${width}x${height}" --seed 1 "$@" >"$scratch/game.log" 2>&1 &
    game=$!
    eventually grep -q "is running" "$scratch/game.log"
    window=$(xdotool search --sync --onlyvisible --name '^Crumple$')
    xdotool windowfocus --sync "$window"
}

# SDL takes this signal for a click on the window's close box.
close_game() {
    kill -TERM "$game"
    wait "$game" || fail "the game exited with $?"
    ! grep -q ' error: ' "$scratch/game.log" || fail "the game logged an error"
}

# hold X Y SECONDS
hold() {
    local x y
    read -r x y < <(awk "BEGIN { print int($1 * $width), int($2 * $height) }")
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1 sleep "$3" mouseup 1
}

# click X Y
click() {
    hold "$1" "$2" 0.05
}

# saved KEY prints the preference as the game last committed it, even while it runs.
saved() {
    local copy
    copy=$(mktemp -d -p "$scratch")
    cp "$scratch"/data/preferences.db* "$copy"
    "$programs/crumple-drive" --data-dir "$copy" <<<"pref $1" | cut -d= -f2-
}

# refuses STATUS MESSAGE [OPTION]... expects the game not to start.
refuses() {
    local wanted=$1 message=$2 status=0
    shift 2
    "${crumple[@]}" "$@" >"$scratch/refused.log" 2>&1 || status=$?
    ((status == wanted)) || fail "crumple $* exited with $status, not $wanted"
    grep -qF -- "$message" "$scratch/refused.log" || fail "crumple $* did not say '$message'"
}
