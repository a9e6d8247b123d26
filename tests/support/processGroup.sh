# What the script tests share: counting failures, bounded waits, starting a
# command as a terminal's foreground job, and the processes of that job's
# group (in $group) running the program at $sketch.
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The waits' budgets are sized for a loaded machine; a slower one raises
# them all with SKETCH_TEST_TIME_SCALE, a whole number (default 1).
timeScale=${SKETCH_TEST_TIME_SCALE:-1}
[[ $timeScale =~ ^[1-9][0-9]*$ ]] || timeScale=1

# waitUntil SECONDS COMMAND...: runs COMMAND every tenth of a second until it
# succeeds, or fails once it has failed past the budget.
waitUntil() {
  local deadline=$((${EPOCHREALTIME//[!0-9]/} + $1 * timeScale * 1000000))
  shift
  until "$@"; do
    ((${EPOCHREALTIME//[!0-9]/} < deadline)) || return 1
    sleep 0.1
  done
}

# Starts a command in a session and process group of its own, its id in
# $group, with SIGINT and SIGQUIT at their defaults as in a terminal's
# foreground job: a shell's background job, and all it starts, would
# ignore them, and a Ctrl-C would then reach no one but Xvfb.
startForeground() {
  setsid perl -e '$SIG{INT} = $SIG{QUIT} = "DEFAULT"; exec @ARGV or die "$ARGV[0]: $!\n"' "$@" &
  group=$!
}

# Waits for the job started last (or the one in $group) to end, a minute
# at most; its exit status in $status, empty while it still runs.
waitEnd() { waitStatus 60 "$group"; }

# A process that is gone, or dead and not yet waited for.
ended() {
  case $(ps -o stat= -p "$1") in
    '' | Z*) return 0 ;;
  esac
  return 1
}

# Whether SIGINT is ignored by a process, from its ignored-signal mask.
ignoresInterrupt() {
  local key mask
  while read -r key mask; do
    [ "$key" = SigIgn: ] && return $(((0x$mask >> 1 & 1) == 0))
  done <"/proc/$1/status"
  return 1
}

# Processes of that group only, the script's own ids.
members() { pgrep -g "$group" -d ' ' "$@" || true; }

# The Xvfb that a member of the group started (with-xvfb.sh), wherever it
# runs: not in the group, if a Ctrl-C is to leave it to the end.
servers() {
  for pid in $group $(members); do
    pgrep -P "$pid" -x Xvfb
  done | sort -u
  return 0
}

# Members of the group whose program is the sketch.
sketches() {
  [ -e "$sketch" ] || return 0
  local target exe
  target=$(readlink -f "$sketch")
  for pid in $(members); do
    exe=$(readlink "/proc/$pid/exe" 2>/dev/null) || continue
    [ "$exe" = "$target" ] && echo "$pid"
  done
  return 0
}

# Whether an X client is connected to the Xvfb of process id $1: the server
# holds an accepted socket on its display's path (state 03, connected; its
# listening sockets are 01). Only the one program under test talks to it.
xClientConnected() {
  local fd link inode
  local -A held
  for fd in /proc/"$1"/fd/*; do
    link=$(readlink "$fd" 2>/dev/null) || continue
    [[ $link == socket:\[*\] ]] && inode=${link//[!0-9]/} && held[$inode]=1
  done
  local _num _refs _protocol _flags _type state path
  # grep first: a loaded machine's list runs to thousands of sockets.
  while read -r _num _refs _protocol _flags _type state inode path; do
    [ "$state" = 03 ] && [ -n "${held[$inode]-}" ] && return 0
  done < <(grep -F '.X11-unix/X' /proc/net/unix)
  return 1
}

# Waits up to SECONDS for $2, a child of this shell, to end; its exit status
# in $status, empty while it still runs.
waitStatus() {
  status=
  waitUntil "$1" ended "$2" || return 0
  wait "$2" 2>/dev/null
  status=$?
}

# Whether SIGNAL (a name) is pending for a process, from its pending masks.
signalPending() {
  local bit key mask
  bit=$(($(kill -l "$2") - 1))
  [ -r "/proc/$1/status" ] || return 1
  while read -r key mask; do
    case $key in
      SigPnd: | ShdPnd:) (((0x$mask >> bit & 1) == 1)) && return 0 ;;
    esac
  done <"/proc/$1/status"
  return 1
}

# Whether a process sleeps in a wait for a child of its own.
waitingForChild() {
  [ "$(cat "/proc/$1/wchan" 2>/dev/null)" = do_wait ]
}
