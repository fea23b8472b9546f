#!/usr/bin/env bash
# Runs a command on a fresh virtual X server and exits with the command's own status.
#   under_xvfb.sh XVFB_RUN COMMAND [ARGS...]
# xvfb-run reports its own clean-up instead when removing its scratch folder fails (status 5), which a
# busy machine sometimes makes happen after the command itself has finished.
set -u
xvfb="$1"; shift
status="$(mktemp)"
trap 'rm -f "$status"' EXIT
STATUS_FILE="$status" "$xvfb" -a -s "-screen 0 1280x720x24" \
  bash -c '"$@"; echo $? >"$STATUS_FILE"' under_xvfb "$@"
wrapper=$?
if [ -s "$status" ]; then exit "$(cat "$status")"; fi
exit "$wrapper"
