#!/bin/sh
# Runs a test program (the arguments) on the MariaDB test server that keeps
# a binary log by statement (QUORVANE_MYSQL_BINLOG_PORT, tools/test-servers.sh)
# in place of the other one: its MySQL rows meet that server. Without it the
# MariaDB variables go, and those rows skip (fail on CI) as they would
# without any. QUORVANE_MYSQL_BINLOG tells the tests which server to expect.
if [ -n "${QUORVANE_MYSQL_BINLOG_PORT:-}" ]; then
  QUORVANE_MYSQL_PORT="$QUORVANE_MYSQL_BINLOG_PORT"
  export QUORVANE_MYSQL_PORT
else
  unset QUORVANE_MYSQL_HOST QUORVANE_MYSQL_PORT
fi
# The spare is a copy of the other server, without the log.
unset QUORVANE_MYSQL_SPARE_PORT
QUORVANE_MYSQL_BINLOG=STATEMENT
export QUORVANE_MYSQL_BINLOG
exec "$@"
