# Sourced by test.sh before ctest: starts PostgreSQL and MariaDB servers
# on loopback, in temporary folders, for the tests that switch databases,
# and stops them when the calling shell exits. Tests that need a server
# skip when its variables are not set, so a server that does not start
# only costs those tests; on CI (CI=true, as .ci/run sets it) a server that
# does not start ends the run, and such tests fail.
#
# Exports: QUORVANE_PG_HOST, QUORVANE_PG_PORT, QUORVANE_PG_USER;
#          QUORVANE_MYSQL_HOST, QUORVANE_MYSQL_PORT, QUORVANE_MYSQL_USER,
#          QUORVANE_MYSQL_PASSWORD; QUORVANE_MYSQL_BINLOG_PORT (another
#          MariaDB, same account, that keeps a binary log by statement:
#          tools/on-binlog-server.sh); ODBCINI and QUORVANE_ODBC_DSN (a
#          PostgreSQL data source through unixODBC); QUORVANE_PGBOUNCER_PORT
#          (pgbouncer in transaction mode in front of that PostgreSQL, with
#          two server connections per database and user, so that clients
#          take turns on them); QUORVANE_PGBOUNCER_STATEMENT_PORT (another
#          one in statement mode, which refuses transactions).
#
# Each server also gets a spare copy, not started: tools/spare-server.sh
# (QUORVANE_SPARE_CTL) starts, stops and names it for the tests that stop,
# stall and restart a server. Exports QUORVANE_SPARE_DIR, QUORVANE_PG_BIN,
# QUORVANE_PG_SPARE_PORT and QUORVANE_MYSQL_SPARE_PORT for it.

quorvane_servers_dir="$(mktemp -d /tmp/quorvane-servers.XXXXXX)"
chmod 755 "$quorvane_servers_dir"
export QUORVANE_SPARE_DIR="$quorvane_servers_dir/spare"
export QUORVANE_SPARE_CTL
QUORVANE_SPARE_CTL="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/spare-server.sh"
mkdir -p "$QUORVANE_SPARE_DIR"
quorvane_pg_ctl=""
quorvane_pg_data=""
quorvane_my_pid=""
quorvane_binlog_pid=""
quorvane_bouncer_pid=""
quorvane_statement_bouncer_pid=""

# Runs a command as the given system user when we are root (the servers
# refuse root), as ourselves otherwise.
quorvane_as() {
  local who="$1"; shift
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u "$who" -- "$@"
  else
    "$@"
  fi
}

# A port below the kernel's range for outgoing connections (a client's own
# port there is no listener, yet it takes the port from a server's bind),
# that no socket of any state holds now.
quorvane_free_port() {
  local port low=32768 hex
  read -r low _ </proc/sys/net/ipv4/ip_local_port_range 2>/dev/null || true
  [ "$low" -gt 21000 ] || low=60000
  for _ in $(seq 1 50); do
    port=$((20000 + RANDOM % (low - 20000)))
    printf -v hex ':%04X ' "$port"
    if ! grep -q "$hex" /proc/net/tcp /proc/net/tcp6 2>/dev/null \
      && ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
      echo "$port"
      return 0
    fi
  done
  return 1
}

quorvane_start_postgres() {
  local bin port dir
  bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"
  [ -x "$bin/initdb" ] || return 1
  port="$(quorvane_free_port)" || return 1
  dir="$quorvane_servers_dir/pg"
  mkdir -p "$dir"
  [ "$(id -u)" -eq 0 ] && chown postgres: "$dir"
  quorvane_as postgres "$bin/initdb" -D "$dir/data" -U quorvane -A trust --no-sync -E UTF8 \
    >"$dir/initdb.log" 2>&1 || return 1
  # The spare: a copy of the cluster before it first runs.
  mkdir -p "$QUORVANE_SPARE_DIR/pg"
  [ "$(id -u)" -eq 0 ] && chown postgres: "$QUORVANE_SPARE_DIR/pg"
  cp -a "$dir/data" "$QUORVANE_SPARE_DIR/pg/data" && QUORVANE_PG_SPARE_PORT="$(quorvane_free_port)" \
    && export QUORVANE_PG_BIN="$bin" QUORVANE_PG_SPARE_PORT
  quorvane_as postgres "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
    -o "-p $port -k $dir -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off" \
    start >/dev/null 2>&1 || return 1
  quorvane_pg_ctl="$bin/pg_ctl"
  quorvane_pg_data="$dir/data"
  export QUORVANE_PG_HOST=127.0.0.1 QUORVANE_PG_PORT="$port" QUORVANE_PG_USER=quorvane

  # The same server through unixODBC, as a data source named like a database file.
  cat >"$quorvane_servers_dir/odbc.ini" <<ODBC
[quorvane_odbc.db]
Driver=PostgreSQL Unicode
Servername=127.0.0.1
Port=$port
Database=quorvane_odbc.db
Username=quorvane
ODBC
  export ODBCINI="$quorvane_servers_dir/odbc.ini" QUORVANE_ODBC_DSN=quorvane_odbc.db
}

# pgbouncer as most sites run it: transaction pooling, where each transaction
# (each statement outside one) may run on another server connection. With
# "statement" as its argument, a pooler in statement mode instead, whose
# port goes to QUORVANE_PGBOUNCER_STATEMENT_PORT.
quorvane_start_pgbouncer() {
  local mode="${1:-transaction}" bin=/usr/sbin/pgbouncer port dir pid
  [ -x "$bin" ] && [ -n "${QUORVANE_PG_PORT:-}" ] || return 1
  port="$(quorvane_free_port)" || return 1
  dir="$quorvane_servers_dir/bouncer-$mode"
  mkdir -p "$dir"
  [ "$(id -u)" -eq 0 ] && chown postgres: "$dir"
  echo '"quorvane" ""' >"$dir/users.txt"
  cat >"$dir/pgbouncer.ini" <<BOUNCER
[databases]
* = host=127.0.0.1 port=$QUORVANE_PG_PORT

[pgbouncer]
listen_addr = 127.0.0.1
listen_port = $port
unix_socket_dir =
auth_type = trust
auth_file = $dir/users.txt
pool_mode = $mode
default_pool_size = 2
max_client_conn = 200
ignore_startup_parameters = extra_float_digits
logfile = $dir/pgbouncer.log
pidfile = $dir/pgbouncer.pid
BOUNCER
  quorvane_as postgres "$bin" -d "$dir/pgbouncer.ini" >"$dir/start.log" 2>&1 || return 1
  for _ in $(seq 1 60); do
    pid="$(cat "$dir/pgbouncer.pid" 2>/dev/null || true)"
    [ -n "$pid" ] && (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.25
  done
  if [ "$mode" = statement ]; then
    quorvane_statement_bouncer_pid="$pid"
  else
    quorvane_bouncer_pid="$pid"
  fi
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || return 1
  if [ "$mode" = statement ]; then
    export QUORVANE_PGBOUNCER_STATEMENT_PORT="$port"
  else
    export QUORVANE_PGBOUNCER_PORT="$port"
  fi
}

# Starts mariadbd on the data folder of dir, made before, on the port given,
# and makes the tests' account there; extra arguments go to the server. Its
# pid goes to quorvane_mariadb_pid as soon as it runs, so that it is stopped
# at the end even when it never answers.
quorvane_run_mariadb() {
  local dir="$1" port="$2"; shift 2
  quorvane_as mysql mariadbd --no-defaults --datadir="$dir/data" --socket="$dir/sock" \
    --port="$port" --bind-address=127.0.0.1 --pid-file="$dir/pid" \
    --innodb-flush-log-at-trx-commit=0 "$@" >"$dir/server.log" 2>&1 &
  quorvane_mariadb_pid=$!
  for _ in $(seq 1 240); do
    mariadb-admin --no-defaults -S "$dir/sock" -u root ping >/dev/null 2>&1 && break
    sleep 0.25
  done
  mariadb --no-defaults -S "$dir/sock" -u root -e \
    "CREATE USER 'quorvane'@'127.0.0.1' IDENTIFIED BY 'quorvane';
     GRANT ALL PRIVILEGES ON *.* TO 'quorvane'@'127.0.0.1';" >/dev/null 2>&1
}

quorvane_start_mariadb() {
  local port dir status=0
  command -v mariadbd >/dev/null || return 1
  port="$(quorvane_free_port)" || return 1
  dir="$quorvane_servers_dir/my"
  mkdir -p "$dir"
  [ "$(id -u)" -eq 0 ] && chown mysql: "$dir"
  quorvane_as mysql mariadb-install-db --no-defaults --datadir="$dir/data" --skip-test-db \
    --auth-root-authentication-method=normal >"$dir/install.log" 2>&1 || return 1
  # The spare, and the server that keeps a binary log: copies of the data
  # folder before it first runs, cheaper than an installation each.
  mkdir -p "$QUORVANE_SPARE_DIR/my" "$quorvane_servers_dir/my-binlog"
  [ "$(id -u)" -eq 0 ] && chown mysql: "$QUORVANE_SPARE_DIR/my" "$quorvane_servers_dir/my-binlog"
  cp -a "$dir/data" "$QUORVANE_SPARE_DIR/my/data" && QUORVANE_MYSQL_SPARE_PORT="$(quorvane_free_port)" \
    && export QUORVANE_MYSQL_SPARE_PORT
  cp -a "$dir/data" "$quorvane_servers_dir/my-binlog/data"
  quorvane_run_mariadb "$dir" "$port" --skip-log-bin || status=1
  quorvane_my_pid="$quorvane_mariadb_pid"
  [ "$status" -eq 0 ] || return 1
  export QUORVANE_MYSQL_HOST=127.0.0.1 QUORVANE_MYSQL_PORT="$port" QUORVANE_MYSQL_USER=quorvane \
    QUORVANE_MYSQL_PASSWORD=quorvane
}

# A MariaDB server that keeps a binary log by statement, as a replicated
# site may: InnoDB refuses every write at read committed there. Same host
# and account as the other one; tools/on-binlog-server.sh runs a test
# program on it.
quorvane_start_mariadb_binlog() {
  local port dir="$quorvane_servers_dir/my-binlog" status=0
  [ -n "${QUORVANE_MYSQL_HOST:-}" ] && [ -d "$dir/data" ] || return 1
  port="$(quorvane_free_port)" || return 1
  quorvane_run_mariadb "$dir" "$port" --log-bin="$dir/binlog" --binlog-format=STATEMENT --server-id=1 \
    || status=1
  quorvane_binlog_pid="$quorvane_mariadb_pid"
  [ "$status" -eq 0 ] || return 1
  export QUORVANE_MYSQL_BINLOG_PORT="$port"
}

# Stops a MariaDB server started here: runuser does not pass signals on, so
# by the server's own pid, then its starter.
quorvane_stop_mariadb() {
  local dir="$1" starter="$2" pid
  pid="$(cat "$dir/pid" 2>/dev/null || true)"
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  for _ in $(seq 1 60); do
    kill -0 "$starter" 2>/dev/null || break
    sleep 0.5
  done
  kill "$starter" 2>/dev/null || true
  wait "$starter" 2>/dev/null || true
}

quorvane_stop_servers() {
  # Spares a test left running.
  if [ -n "${QUORVANE_PG_SPARE_PORT:-}" ]; then "$QUORVANE_SPARE_CTL" stop pg || true; fi
  if [ -n "${QUORVANE_MYSQL_SPARE_PORT:-}" ]; then "$QUORVANE_SPARE_CTL" stop mysql || true; fi
  local bouncer
  for bouncer in "$quorvane_bouncer_pid" "$quorvane_statement_bouncer_pid"; do
    [ -n "$bouncer" ] || continue
    kill "$bouncer" 2>/dev/null || true
    for _ in $(seq 1 40); do
      kill -0 "$bouncer" 2>/dev/null || break
      sleep 0.25
    done
  done
  if [ -n "$quorvane_pg_ctl" ]; then
    quorvane_as postgres "$quorvane_pg_ctl" -D "$quorvane_pg_data" -m immediate stop >/dev/null 2>&1 || true
  fi
  [ -z "$quorvane_my_pid" ] || quorvane_stop_mariadb "$quorvane_servers_dir/my" "$quorvane_my_pid"
  [ -z "$quorvane_binlog_pid" ] || quorvane_stop_mariadb "$quorvane_servers_dir/my-binlog" "$quorvane_binlog_pid"
  rm -rf "$quorvane_servers_dir"
}
trap quorvane_stop_servers EXIT

# On CI a server that does not start is a failure, not a reason to skip.
quorvane_require_servers() {
  if [ "${CI:-}" = "true" ]; then
    echo "test servers: required on CI; their logs:" >&2
    tail -n 20 "$quorvane_servers_dir"/*/*.log >&2 2>/dev/null || true
    exit 1
  fi
}

if quorvane_start_postgres; then
  echo "test servers: PostgreSQL on 127.0.0.1:$QUORVANE_PG_PORT"
else
  echo "test servers: PostgreSQL did not start; its tests will skip"
  quorvane_require_servers
  unset QUORVANE_PG_HOST QUORVANE_PG_PORT QUORVANE_PG_USER ODBCINI QUORVANE_ODBC_DSN QUORVANE_PG_SPARE_PORT
fi
if quorvane_start_pgbouncer; then
  echo "test servers: pgbouncer on 127.0.0.1:$QUORVANE_PGBOUNCER_PORT"
else
  echo "test servers: pgbouncer did not start; its tests will skip"
  quorvane_require_servers
  unset QUORVANE_PGBOUNCER_PORT
fi
if quorvane_start_pgbouncer statement; then
  echo "test servers: pgbouncer in statement mode on 127.0.0.1:$QUORVANE_PGBOUNCER_STATEMENT_PORT"
else
  echo "test servers: pgbouncer in statement mode did not start; its tests will skip"
  quorvane_require_servers
  unset QUORVANE_PGBOUNCER_STATEMENT_PORT
fi
if quorvane_start_mariadb; then
  echo "test servers: MariaDB on 127.0.0.1:$QUORVANE_MYSQL_PORT"
else
  echo "test servers: MariaDB did not start; its tests will skip"
  quorvane_require_servers
  unset QUORVANE_MYSQL_HOST QUORVANE_MYSQL_PORT QUORVANE_MYSQL_USER QUORVANE_MYSQL_PASSWORD QUORVANE_MYSQL_SPARE_PORT
fi
if quorvane_start_mariadb_binlog; then
  echo "test servers: MariaDB with a statement binary log on 127.0.0.1:$QUORVANE_MYSQL_BINLOG_PORT"
else
  echo "test servers: MariaDB with a statement binary log did not start; its tests will skip"
  quorvane_require_servers
  unset QUORVANE_MYSQL_BINLOG_PORT
fi
