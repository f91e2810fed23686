# A real mouse launches the ragdoll, and the round that follows is saved.
source "$(dirname "$0")/desktop.sh"

# PLAY, the first map's card and the launch button. Each is only there for a while, and a click in vain does no harm.
has_scored() {
    click 0.83 0.5
    click 0.14 0.3
    hold 0.89 0.81 0.7
    [[ $(saved 0BESTSCORE) -gt 0 ]]
}

start_display
open_game
eventually has_scored
close_game
