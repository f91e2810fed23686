# An installed game, started from a folder that has nothing to do with it, plays on the content that was installed with
# it, and so do its server and its test player. The argument is the build folder.
set -euo pipefail

build=$1
scratch=$(mktemp -d)
trap 'jobs -p | xargs -r kill 2>/dev/null; wait; rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log"
mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"

"$prefix/bin/crumple" --check-content
"$prefix/bin/crumple-drive" --data-dir "$scratch/data" <<<'until tappable StartManager.clickPlay'

"$prefix/bin/crumple-server" --port 0 --http-port 0 >"$scratch/server.log" 2>&1 &
until grep -q 'UDP port' "$scratch/server.log"; do
    kill -0 $! || { cat "$scratch/server.log" >&2; exit 1; }
    sleep 0.1
done

# A flaw in the installed copy alone shows that it is the copy the game reads.
echo 'broken: [' >>"$prefix/share/crumple/content/engine.yaml"
if "$prefix/bin/crumple" --check-content 2>"$scratch/check.log"; then
    echo "FAILED: the installed game did not read its installed content" >&2
    exit 1
fi
grep -q '^engine.yaml:[0-9]' "$scratch/check.log"
