# Whatever keeps the game from starting is said in plain words.
source "$(dirname "$0")/desktop.sh"

refuses 1 "no display"
refuses 2 "Usage:" --colour red
refuses 2 "'12x' is not WxH" --size 12x
refuses 2 "unknown setting 'colour'" --set colour=red
printf 'server:\n  port: many\n' >"$scratch/data/settings.yaml"
refuses 1 "settings.yaml:2: 'many' is not a port number"
