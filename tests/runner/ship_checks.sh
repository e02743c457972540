#!/bin/sh
# The ship's deaths, continues and game over, read off a run's trace beside the key script it
# played, at frames 16 ms apart:
# - the continue prompt comes up in the 40th frame of the explosion that empties the life
#   gauge, 39 frames after the explosion's first;
# - within a stage a death follows the last one no sooner than its 50 frames of explosion and
#   249 of grace, 299 frames; after a Y the grace runs from the next frame, so the next death
#   comes 250 frames after the Y's frame at the soonest;
# - Y and N act in the paused frame after their key went down: Y gives the gauge 111 there, and
#   after N the first running frame, one later, starts the game over;
# - the title comes nine seconds after the game over began: 563 frames (562 are 8992 ms), and
#   within the run.
# A trace without the events these rules judge proves nothing: at least one death, two deaths in
# one stage (the grace), one prompt and one answer to it (a continue, or a game over), and after a
# continue a death judged against it, or the check fails.
# Usage: ship_checks.sh TRACE KEYS; prints what it checked, exits 1 on the first fault.
set -u
awk -v keys="$2" '
function fail(why) { print "FAIL at frame " $1 ": " why; failed = 1; exit 1 }
BEGIN {
  while ((getline line < keys) > 0) {
    sub(/#.*/, "", line)
    if (split(line, w, " ") == 3 && w[3] == "down" && (w[2] == "y" || w[2] == "n")) {
      answers++; answerFrame[answers] = w[1] + 0; answerKey[answers] = w[2]
    }
  }
  next_answer = 1
}
$1 ~ /^[0-9]+$/ { frame = $1 + 0 }
$2 == "scene" {
  if ($NF == "1" && overAt) {
    if (frame != overAt + 563) fail("the title came " frame - overAt " frames after the game over, not 563")
    titles++; overAt = 0
  }
  lastDeath = 0; continuedAt = 0   # a new stage starts the ship afresh
  next
}
$2 == "death" && NF == 2 {
  deaths++
  if (lastDeath && frame - lastDeath < 299) fail("a death " frame - lastDeath " frames after the last")
  if (continuedAt && frame - continuedAt < 250) fail("a death " frame - continuedAt " frames after a Y")
  if (continuedAt) afterY++
  if (lastDeath && (!closest || frame - lastDeath < closest)) closest = frame - lastDeath
  lastDeath = frame; continuedAt = 0
  next
}
$2 == "continue" && $3 == "prompt" {
  prompts++
  if (!lastDeath || frame - lastDeath != 39) fail("the prompt came " frame - lastDeath " frames after its death, not 39")
  while (next_answer <= answers && answerFrame[next_answer] < frame) next_answer++
  if (next_answer > answers) { pendingKey = "none"; next }
  pendingKey = answerKey[next_answer]
  # The key goes down after the frame numbered in the script; Y acts in the frame after it,
  # the game over starts one later.
  pendingAt = answerFrame[next_answer] + (pendingKey == "y" ? 1 : 2)
  next
}
$2 == "life" && $3 == "111" {
  if (pendingKey != "y" || frame != pendingAt) fail("a continue not in the paused frame after the Y")
  pendingKey = ""; continues++; continuedAt = frame
  next
}
$2 == "game" && $3 == "over" {
  if (pendingKey != "n" || frame != pendingAt) fail("a game over not two frames after the N")
  pendingKey = ""; overAt = frame; overs++
  next
}
$1 == "frames" { frame = $2 + 0 }
END {
  if (failed) exit 1
  if (pendingKey != "" && pendingKey != "none" && frame >= pendingAt) {
    print "FAIL: the " pendingKey " answer never acted"; exit 1
  }
  if (overAt) { print "FAIL: no title after the game over"; exit 1 }
  if (!deaths) { print "FAIL: no death in the trace"; exit 1 }
  if (!closest) { print "FAIL: no two deaths in one stage, so no grace was judged"; exit 1 }
  if (!prompts) { print "FAIL: no continue prompt in the trace"; exit 1 }
  if (!continues && !overs) { print "FAIL: no prompt was answered"; exit 1 }
  if (continues && !afterY) { print "FAIL: no death after a continue, so no grace after a Y was judged"; exit 1 }
  printf "%d deaths (the closest two %d frames apart), %d prompts at explosion frame 40, ", deaths, closest, prompts
  printf "%d continues and %d titles after a game over on time\n", continues, titles
}' "$1"
