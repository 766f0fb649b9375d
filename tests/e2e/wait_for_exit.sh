#!/usr/bin/env bash
# Shared by the end-to-end tests: waits for a state or for a process to end.
# Every bound is far above what an idle machine needs (60 s unless
# STATE_BOUND or QUIT_BOUND say otherwise), so that a busy machine or the
# sanitizer build only makes a test slower.

# Runs the command until it succeeds, up to STATE_BOUND seconds.
wait_until() {
  local start=$SECONDS
  until "$@"; do
    [ $((SECONDS - start)) -lt "${STATE_BOUND:-60}" ] || return 1
    sleep 0.1
  done
}

# Waits for the process to end, up to QUIT_BOUND seconds; sets status to
# its exit status, or to "timeout" after killing it.
wait_for_exit() {
  local bound=${QUIT_BOUND:-60} start=$SECONDS
  while kill -0 "$1" 2>/dev/null && [ $((SECONDS - start)) -lt "$bound" ]; do sleep 0.05; done
  if kill -0 "$1" 2>/dev/null; then
    kill -9 "$1"
    status=timeout
    return
  fi
  wait "$1"
  status=$?
}
