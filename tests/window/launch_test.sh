# A real mouse launches the ragdoll, and the round that follows is saved.
source "$(dirname "$0")/desktop.sh"

# The launch button is only there once the round has begun, and is gone again in flight.
has_scored() {
    hold 0.89 0.87 0.7
    [[ $(saved 0BESTSCORE) -gt 0 ]]
}

start_display
open_game
eventually has_scored
close_game
