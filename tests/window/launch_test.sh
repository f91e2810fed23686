# A real mouse gets through the home screen and launches the ragdoll, and the round that follows is saved.
source "$(dirname "$0")/desktop.sh"

# PLAY, at a place that lies between two rows of cards once it has worked, and then the first card.
is_in_round() {
    click 0.8 0.517
    click 0.16 0.3
    grep -q "scene Main" "$scratch/game.log"
}

# The launch button is only there once the round has begun, and is gone again in flight.
has_scored() {
    hold 0.89 0.87 0.7
    [[ $(saved 0BESTSCORE) -gt 0 ]]
}

start_display
open_game
eventually is_in_round
eventually has_scored
close_game
