# A picture still being written when the game closes is written whole before it ends, and only under its own name; one
# that cannot be written is given up with a warning, and the game still ends cleanly.
set -euo pipefail

programs=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The game closes a few frames after SHARE, long before a large screen's picture is encoded.
share_and_close() {
    "$programs/crumple-drive" --size 2340x1080 --data-dir "$1" >"$1/drive.log" 2>&1 <<SCRIPT
tap StartManager.clickPlay
tap ButtonChooseMap.clickChooseMap 0
until tappable PlayerControlManager.NextPose
hold PlayerControlManager.OnStartPress 0.9
until tappable ShareScreenShot.ButtonShare
tap ShareScreenShot.ButtonShare
wait 0.1
SCRIPT
}

mkdir "$scratch/written"
share_and_close "$scratch/written"
picture="$scratch/written/cache/shared img.png"
if [ ! -f "$picture" ]; then
    echo "no picture was written"
    exit 1
fi
if [ "$(tail -c 8 "$picture" | head -c 4)" != IEND ]; then
    echo "the picture was cut short: $(stat -c %s "$picture") bytes"
    exit 1
fi
if ls "$scratch/written/cache" | grep -q '\.part$'; then
    echo "a part of a picture was left behind"
    exit 1
fi

# A folder in the picture's place cannot be replaced, so the warning comes as the game ends.
mkdir -p "$scratch/refused/cache/shared img.png/kept"
if ! share_and_close "$scratch/refused"; then
    echo "the game did not end cleanly with a picture it could not write:"
    cat "$scratch/refused/drive.log"
    exit 1
fi
if ! grep -q 'cannot write .*shared img.png' "$scratch/refused/drive.log"; then
    echo "no warning that the picture could not be written"
    exit 1
fi
