#!/usr/bin/env bash
# The spare PostgreSQL and MariaDB servers that tools/test-servers.sh
# prepares but does not start: private to the tests that stop, stall and
# restart a server, so that the servers the other tests share keep running.
#
#   spare-server.sh start|stop|pid pg|mysql
#
# Reads QUORVANE_SPARE_DIR, QUORVANE_PG_BIN, QUORVANE_PG_SPARE_PORT and
# QUORVANE_MYSQL_SPARE_PORT, exported by tools/test-servers.sh.
set -u
action="${1:-}"
server="${2:-}"
spare="${QUORVANE_SPARE_DIR:?not set: source tools/test-servers.sh first}"

# As the servers' own system user when we are root (they refuse root).
as() {
  local who="$1"; shift
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u "$who" -- "$@"
  else
    "$@"
  fi
}

pid_of() {
  case "$1" in
    pg) head -1 "$spare/pg/data/postmaster.pid" 2>/dev/null ;;
    mysql) cat "$spare/my/pid" 2>/dev/null ;;
  esac
}

# Waits until the process is gone, at most 30 s. A server outlives its
# starter, so init reaps it, in its own time: a zombie counts as gone.
wait_gone() {
  local state
  for _ in $(seq 1 600); do
    state="$(ps -o stat= -p "$1" 2>/dev/null)" || return 0
    case "$state" in Z*) return 0 ;; esac
    sleep 0.05
  done
  return 1
}

start_pg() {
  as postgres "$QUORVANE_PG_BIN/pg_ctl" -D "$spare/pg/data" -l "$spare/pg/server.log" -w -t 30 \
    -o "-p $QUORVANE_PG_SPARE_PORT -k $spare/pg -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off" \
    start >/dev/null 2>&1
}

# In a session of its own, so that no runuser waits on it: runuser stops
# itself when its child is stopped, and would never reap it then. The tests'
# user may grant: a test makes users of narrower rights there.
start_mysql() {
  as mysql setsid -f mariadbd --no-defaults --datadir="$spare/my/data" --socket="$spare/my/sock" \
    --port="$QUORVANE_MYSQL_SPARE_PORT" --bind-address=127.0.0.1 --pid-file="$spare/my/pid" --skip-log-bin \
    --innodb-flush-log-at-trx-commit=0 </dev/null >>"$spare/my/server.log" 2>&1 &
  for _ in $(seq 1 120); do
    mariadb-admin --no-defaults -S "$spare/my/sock" -u root ping >/dev/null 2>&1 && break
    sleep 0.25
  done
  mariadb --no-defaults -S "$spare/my/sock" -u root -e \
    "CREATE USER IF NOT EXISTS 'quorvane'@'127.0.0.1' IDENTIFIED BY 'quorvane';
     GRANT ALL PRIVILEGES ON *.* TO 'quorvane'@'127.0.0.1' WITH GRANT OPTION;" >/dev/null 2>&1
}

# A stalled server is resumed first: a stopped process handles no signal.
stop() {
  local pid
  pid="$(pid_of "$1")"
  [ -n "$pid" ] || return 0
  kill -CONT "$pid" 2>/dev/null
  [ "$1" = pg ] && pkill -CONT -P "$pid" 2>/dev/null
  case "$1" in
    pg) as postgres "$QUORVANE_PG_BIN/pg_ctl" -D "$spare/pg/data" -m fast stop >/dev/null 2>&1 ;;
    mysql) kill "$pid" 2>/dev/null ;;
  esac
  wait_gone "$pid"
}

case "$action:$server" in
  start:pg) start_pg ;;
  start:mysql) start_mysql ;;
  stop:pg | stop:mysql) stop "$server" ;;
  pid:pg | pid:mysql) pid_of "$server" ;;
  *) echo "usage: $0 start|stop|pid pg|mysql" >&2; exit 2 ;;
esac
