# Two games and a server, each a process of its own, meet, play and settle in real time. Both guests get the same name.
set -euo pipefail

programs=$1
scratch=$(mktemp -d)
trap 'jobs -p | xargs -r kill 2>/dev/null; wait; rm -rf "$scratch"' EXIT

"$programs/crumple-server" --port 0 --http-port 0 >"$scratch/server.log" 2>&1 &
until ports=$(grep -o 'UDP port.*' "$scratch/server.log"); do
    kill -0 $!
    sleep 0.1
done
read -r port httpPort <<<"${ports//[^0-9]/ }"

# play NAME STEPS_INTO_THE_ROOM STEPS_ONCE_READY. The weakest launch keeps the match short.
play() {
    "$programs/crumple-drive" --real-time --set server.host=127.0.0.1 --set server.port="$port" \
        --set server.http_port="$httpPort" >"$scratch/$1" <<SCRIPT
give _fistho 1
give COIN 1000
tap CheckAppUpdate.ClickPVP
tap LobbyMainPanel.OnLoginButtonClicked
$2
until text READY?
tap PlayerListEntry.OnReadyButtonClicked
$3
hold PlayerControlManagerPVP.OnStartPress 0
until text COINS !!!
pref COIN
ui
wait 3
SCRIPT
}

play host $'tap LobbyMainPanel.SetActivePanel\ntap LobbyMainPanel.OnCreateRoomButtonClicked' \
    'tap LobbyMainPanel.OnStartGameButtonClicked' &
host=$!
play guest $'tap LobbyMainPanel.OnRoomListButtonClicked\ntap RoomListEntry.OnJoinButtonClicked' ''
wait $host

cd "$scratch"
diff <(grep -h ^COIN= host guest | sort) <(printf 'COIN=2000\nCOIN=500\n')
[[ $(grep -c 'TOTAL: [0-9]' host) == 2 ]]
diff <(grep : host) <(grep : guest)
