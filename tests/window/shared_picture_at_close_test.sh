# A picture still being written when the game closes is written whole before it ends, and only under its own name.
set -euo pipefail

programs=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The game closes a few frames after SHARE, long before a picture's encoding is done.
"$programs/crumple-drive" --data-dir "$scratch" >"$scratch/drive.log" 2>&1 <<SCRIPT
tap StartManager.clickPlay
tap ButtonChooseMap.clickChooseMap 0
until tappable PlayerControlManager.NextPose
hold PlayerControlManager.OnStartPress 0.9
until tappable ShareScreenShot.ButtonShare
tap ShareScreenShot.ButtonShare
wait 0.1
SCRIPT

picture="$scratch/cache/shared img.png"
if [ ! -f "$picture" ]; then
    echo "no picture was written"
    exit 1
fi
if [ "$(tail -c 8 "$picture" | head -c 4)" != IEND ]; then
    echo "the picture was cut short: $(stat -c %s "$picture") bytes"
    exit 1
fi
if ls "$scratch/cache" | grep -q '\.part$'; then
    echo "a part of a picture was left behind"
    exit 1
fi
