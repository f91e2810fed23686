# The window opens, takes the mouse and the keyboard, keeps its data folder to itself, and closes cleanly.
source "$(dirname "$0")/desktop.sh"

start_display
open_game
click 0.5 0.3
xdotool click 4 key a
refuses 1 "Pick another with --data-dir"
close_game
