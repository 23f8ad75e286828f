#!/usr/bin/env bash
# Database engines for the script tests: PostgreSQL and MariaDB servers of our own on loopback,
# and Firebird embedded, all in a fresh folder (on tmpfs when there is one) that no other run
# shares. Nothing is written to disk synchronously; these databases are thrown away.
#   engines.sh start            starts the servers, records their PIDs in $ENGINES_STATE
#   engines.sh run ENGINE FILE [catalogue|types]
#                               runs FILE (Windows-1252) in a fresh database of ENGINE
#                               (postgres, mariadb, firebird); prints the refused statement
#                               with its line and message, or the counts of what was made;
#                               with "catalogue" (postgres, mariadb) the sorted lines of its
#                               tables, columns, keys, foreign keys, uniques and sequences;
#                               (firebird) of its keys and foreign keys; with "types" (every
#                               engine) the catalogue's lines with each column's type after its
#                               name, for Firebird its tables, columns, keys, foreign keys and
#                               uniques
#   engines.sh stop             ends exactly the PIDs that start recorded
set -uo pipefail
state=${ENGINES_STATE:?ENGINES_STATE names the folder of the running engines}
# The servers refuse to run as root. setpriv runs them as their own user and keeps the PID, so
# the PID recorded is the server's own.
as_user() {
  local user=$1; shift
  if [ "$(id -u)" -eq 0 ]; then setpriv --reuid="$user" --regid="$user" --init-groups -- "$@"; else "$@"; fi
}
as_prefix() { if [ "$(id -u)" -eq 0 ]; then echo "setpriv --reuid=$1 --regid=$1 --init-groups --"; fi; }
free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

start() {
  rm -rf "$state"; mkdir -p "$state"
  local base=/tmp; [ -d /dev/shm ] && [ -w /dev/shm ] && base=/dev/shm
  local dir; dir=$(mktemp -d "$base/quandrel-engines-XXXXXX")
  chmod 755 "$dir"
  echo "$dir" > "$state/dir"
  : > "$state/pids"

  # PostgreSQL
  # The newest installed server; Debian keeps each major version in a folder of its own.
  local pgbin pgport
  pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -t/ -k5,5n | tail -n1)
  [ -n "$pgbin" ] && [ -x "$pgbin/initdb" ] || { echo "no PostgreSQL server under /usr/lib/postgresql" >&2; return 1; }
  pgport=$(free_port)
  mkdir -p "$dir/pg" "$dir/pgsock"
  [ "$(id -u)" -eq 0 ] && chown postgres "$dir/pg" "$dir/pgsock"
  as_user postgres "$pgbin/initdb" -D "$dir/pg/data" -U postgres --auth=trust -E UTF8 --no-sync >"$dir/pg/initdb.log" 2>&1 \
    || { cat "$dir/pg/initdb.log"; return 1; }
  $(as_prefix postgres) "$pgbin/postgres" -D "$dir/pg/data" -p "$pgport" -k "$dir/pgsock" -c listen_addresses=127.0.0.1 \
    -c fsync=off -c synchronous_commit=off -c full_page_writes=off </dev/null >"$dir/pg/server.log" 2>&1 &
  echo "$!" >> "$state/pids"
  echo "$pgport" > "$state/pgport"

  # MariaDB
  local myport; myport=$(free_port)
  mkdir -p "$dir/my"
  [ "$(id -u)" -eq 0 ] && chown mysql "$dir/my"
  as_user mysql mariadb-install-db --no-defaults --datadir="$dir/my/data" --auth-root-authentication-method=normal \
    --skip-test-db >"$dir/my/install.log" 2>&1 || { cat "$dir/my/install.log"; return 1; }
  $(as_prefix mysql) mariadbd --no-defaults --datadir="$dir/my/data" --socket="$dir/my/sock" --port="$myport" \
    --bind-address=127.0.0.1 --innodb-flush-log-at-trx-commit=0 --innodb-doublewrite=0 --sync-binlog=0 \
    --innodb-buffer-pool-size=64M --log-error="$dir/my/server.log" --pid-file="$dir/my/pid" </dev/null >>"$dir/my/server.log" 2>&1 &
  echo "$!" >> "$state/pids"
  echo "$myport" > "$state/myport"

  # Firebird runs inside its client; it needs a lock folder of its own. Each run gets a copy of
  # one empty database made here: making a database costs two engine starts, a copy none.
  mkdir -p "$dir/fb/lock"; chmod 777 "$dir/fb" "$dir/fb/lock"
  export FIREBIRD_LOCK="$dir/fb/lock" FIREBIRD_TMP="$dir/fb"
  echo "CREATE DATABASE '$dir/fb/empty.fdb' USER 'SYSDBA' DEFAULT CHARACTER SET WIN1252;" \
    | isql-fb -q -bail -user SYSDBA >/dev/null && gfix -write async -user SYSDBA "$dir/fb/empty.fdb" \
    || { echo "the empty Firebird database could not be made"; return 1; }

  for _ in $(seq 1 600); do
    if "$pgbin/pg_isready" -q -h "$dir/pgsock" -p "$pgport" && [ -S "$dir/my/sock" ]; then return 0; fi
    sleep 0.1
  done
  echo "the servers did not start"; tail -5 "$dir/pg/server.log" "$dir/my/server.log"
  return 1
}

stop() {
  [ -f "$state/pids" ] || return 0
  local pid
  while read -r pid; do [ -n "$pid" ] && kill "$pid" 2>/dev/null; done < "$state/pids"
  while read -r pid; do
    [ -n "$pid" ] || continue
    for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  done < "$state/pids"
  rm -rf "$(cat "$state/dir")" "$state"
}

# One line per table, column, key, foreign key, unique constraint or index and sequence, in
# upper case, sorted by bytes; the tests build the same lines from the model.
# With "types", each column's type follows its name.
pg_catalogue_sql() {
  local type="''"; if [ "$1" = types ]; then type="' ' || format_type(a.atttypid, a.atttypmod)"; fi
  echo "
    WITH t AS (SELECT oid, relname FROM pg_class WHERE relnamespace='public'::regnamespace AND relkind='r'),
    names AS (SELECT c.oid AS con, t.relname, upper(string_agg(a.attname, ', ' ORDER BY k.ord)) AS list
              FROM pg_constraint c JOIN t ON t.oid=c.conrelid, unnest(c.conkey) WITH ORDINALITY k(n, ord)
              JOIN pg_attribute a ON a.attnum=k.n WHERE a.attrelid=c.conrelid GROUP BY c.oid, t.relname),
    targets AS (SELECT c.oid AS con, upper(p.relname) AS parent, upper(string_agg(a.attname, ', ' ORDER BY k.ord)) AS list
              FROM pg_constraint c JOIN pg_class p ON p.oid=c.confrelid, unnest(c.confkey) WITH ORDINALITY k(n, ord)
              JOIN pg_attribute a ON a.attnum=k.n WHERE a.attrelid=c.confrelid AND c.contype='f' GROUP BY c.oid, p.relname)
    SELECT 'table ' || upper(relname) FROM t
    UNION ALL SELECT 'column ' || upper(t.relname) || '.' || upper(a.attname) || $type || CASE WHEN a.attnotnull THEN ' not null' ELSE '' END
      FROM pg_attribute a JOIN t ON t.oid=a.attrelid WHERE a.attnum > 0 AND NOT a.attisdropped
    UNION ALL SELECT 'key ' || upper(n.relname) || ' (' || n.list || ')' FROM names n JOIN pg_constraint c ON c.oid=n.con WHERE c.contype='p'
    UNION ALL SELECT 'fk ' || upper(n.relname) || ' (' || n.list || ') -> ' || g.parent || ' (' || g.list || ')' FROM names n JOIN targets g ON g.con=n.con
    UNION ALL SELECT 'unique ' || upper(t.relname) || ' (' ||
        (SELECT upper(string_agg(a.attname, ', ' ORDER BY k.ord)) FROM unnest(i.indkey::int2[]) WITH ORDINALITY k(n, ord)
         JOIN pg_attribute a ON a.attrelid=i.indrelid AND a.attnum=k.n) || ')'
      FROM pg_index i JOIN t ON t.oid=i.indrelid WHERE i.indisunique AND NOT i.indisprimary
    UNION ALL SELECT 'sequence ' || upper(sequencename) || ' start ' || start_value || ' increment ' || increment_by ||
        ' min ' || min_value || ' max ' || max_value || CASE WHEN cycle THEN ' cycle' ELSE '' END
      FROM pg_sequences WHERE schemaname='public'"
}

my_catalogue_sql() {
  local type="''"; if [ "$1" = types ]; then type="' ', column_type"; fi
  echo "SET SESSION group_concat_max_len = 65536;
    SELECT concat('table ', upper(table_name)) FROM information_schema.tables WHERE table_schema=DATABASE() AND table_type='BASE TABLE'
    UNION ALL SELECT concat('column ', upper(table_name), '.', upper(column_name), $type, IF(is_nullable='NO', ' not null', ''))
      FROM information_schema.columns c WHERE table_schema=DATABASE() AND EXISTS (SELECT 1 FROM information_schema.tables t
        WHERE t.table_schema=DATABASE() AND t.table_name=c.table_name AND t.table_type='BASE TABLE')
    UNION ALL SELECT concat(IF(index_name='PRIMARY', 'key ', 'unique '), upper(table_name), ' (',
        group_concat(upper(column_name) ORDER BY seq_in_index SEPARATOR ', '), ')')
      FROM information_schema.statistics WHERE table_schema=DATABASE() AND non_unique=0 GROUP BY table_name, index_name
    UNION ALL SELECT concat('fk ', upper(table_name), ' (', group_concat(upper(column_name) ORDER BY ordinal_position SEPARATOR ', '),
        ') -> ', upper(referenced_table_name), ' (', group_concat(upper(referenced_column_name) ORDER BY ordinal_position SEPARATOR ', '), ')')
      FROM information_schema.key_column_usage WHERE table_schema=DATABASE() AND referenced_table_name IS NOT NULL
      GROUP BY table_name, constraint_name, referenced_table_name;"
}

# Firebird: the keys and foreign keys, column by column, in the lines above.
fb_catalogue_sql() {
  cat <<'SQL'
SELECT 'key ' || TRIM(c.RDB$RELATION_NAME) || ' (' || (SELECT CAST(LIST(TRIM(s.RDB$FIELD_NAME), ', ') AS VARCHAR(8000))
    FROM (SELECT g.RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS g WHERE g.RDB$INDEX_NAME = c.RDB$INDEX_NAME
          ORDER BY g.RDB$FIELD_POSITION) s) || ')'
  FROM RDB$RELATION_CONSTRAINTS c WHERE c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY';
SELECT 'fk ' || TRIM(c.RDB$RELATION_NAME) || ' (' || (SELECT CAST(LIST(TRIM(s.RDB$FIELD_NAME), ', ') AS VARCHAR(8000))
    FROM (SELECT g.RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS g WHERE g.RDB$INDEX_NAME = c.RDB$INDEX_NAME
          ORDER BY g.RDB$FIELD_POSITION) s) || ') -> ' || TRIM(u.RDB$RELATION_NAME) || ' ('
    || (SELECT CAST(LIST(TRIM(s.RDB$FIELD_NAME), ', ') AS VARCHAR(8000))
    FROM (SELECT g.RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS g WHERE g.RDB$INDEX_NAME = u.RDB$INDEX_NAME
          ORDER BY g.RDB$FIELD_POSITION) s) || ')'
  FROM RDB$RELATION_CONSTRAINTS c JOIN RDB$REF_CONSTRAINTS r ON r.RDB$CONSTRAINT_NAME = c.RDB$CONSTRAINT_NAME
  JOIN RDB$RELATION_CONSTRAINTS u ON u.RDB$CONSTRAINT_NAME = r.RDB$CONST_NAME_UQ
  WHERE c.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY';
SQL
}

# Firebird with types: its tables, their columns with type and nullability, its uniques, and the
# lines above.
fb_types_sql() {
  cat <<'SQL'
SELECT 'table ' || TRIM(r.RDB$RELATION_NAME) FROM RDB$RELATIONS r
  WHERE COALESCE(r.RDB$SYSTEM_FLAG, 0) = 0 AND r.RDB$VIEW_BLR IS NULL;
SELECT 'column ' || TRIM(rf.RDB$RELATION_NAME) || '.' || TRIM(rf.RDB$FIELD_NAME) || ' ' ||
    CASE WHEN f.RDB$FIELD_TYPE IN (7, 8, 16) AND COALESCE(f.RDB$FIELD_SUB_TYPE, 0) IN (1, 2)
           THEN 'numeric(' || f.RDB$FIELD_PRECISION || ',' || (0 - f.RDB$FIELD_SCALE) || ')'
         WHEN f.RDB$FIELD_TYPE = 7 THEN 'smallint' WHEN f.RDB$FIELD_TYPE = 8 THEN 'integer'
         WHEN f.RDB$FIELD_TYPE = 16 THEN 'bigint' WHEN f.RDB$FIELD_TYPE = 10 THEN 'float'
         WHEN f.RDB$FIELD_TYPE = 27 THEN 'double precision'
         WHEN f.RDB$FIELD_TYPE = 14 THEN 'char(' || f.RDB$CHARACTER_LENGTH || ')'
         WHEN f.RDB$FIELD_TYPE = 37 THEN 'varchar(' || f.RDB$CHARACTER_LENGTH || ')'
         WHEN f.RDB$FIELD_TYPE = 12 THEN 'date' WHEN f.RDB$FIELD_TYPE = 13 THEN 'time'
         WHEN f.RDB$FIELD_TYPE = 35 THEN 'timestamp' WHEN f.RDB$FIELD_TYPE = 23 THEN 'boolean'
         WHEN f.RDB$FIELD_TYPE = 261 THEN 'blob' ELSE 'type ' || f.RDB$FIELD_TYPE END ||
    CASE WHEN COALESCE(rf.RDB$NULL_FLAG, f.RDB$NULL_FLAG, 0) = 1 THEN ' not null' ELSE '' END
  FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE
  JOIN RDB$RELATIONS r ON r.RDB$RELATION_NAME = rf.RDB$RELATION_NAME
  WHERE COALESCE(r.RDB$SYSTEM_FLAG, 0) = 0 AND r.RDB$VIEW_BLR IS NULL;
SELECT 'unique ' || TRIM(i.RDB$RELATION_NAME) || ' (' || (SELECT CAST(LIST(TRIM(s.RDB$FIELD_NAME), ', ') AS VARCHAR(8000))
    FROM (SELECT g.RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS g WHERE g.RDB$INDEX_NAME = i.RDB$INDEX_NAME
          ORDER BY g.RDB$FIELD_POSITION) s) || ')'
  FROM RDB$INDICES i WHERE i.RDB$UNIQUE_FLAG = 1 AND COALESCE(i.RDB$SYSTEM_FLAG, 0) = 0
  AND NOT EXISTS (SELECT 1 FROM RDB$RELATION_CONSTRAINTS c WHERE c.RDB$INDEX_NAME = i.RDB$INDEX_NAME
                  AND c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY');
SQL
}

# fb_lines DATABASE SQL-FUNCTION...: the sorted lines of the queries, in one engine start.
fb_lines() {
  local fdb=$1; shift
  { echo 'SET HEADING OFF;'; local f; for f in "$@"; do "$f"; done; } | isql-fb -q -user SYSDBA "$fdb" \
    | sed 's/ *$//; /^$/d' | LC_ALL=C sort
}

run() {
  local engine=$1 file=$2 mode=${3:-counts} dir db; dir=$(cat "$state/dir")
  db="t$$_$RANDOM"
  case "$engine" in
    postgres)
      # The session that runs the script makes its database, the one that reads it back drops it:
      # each client start costs more than the statement.
      local pg=(psql -X -q -h "$dir/pgsock" -p "$(cat "$state/pgport")" -U postgres)
      local drop=(-c '\connect postgres' -c "DROP DATABASE $db")
      local out
      out=$(PGCLIENTENCODING=WIN1252 "${pg[@]}" -d postgres -v ON_ERROR_STOP=1 -c "CREATE DATABASE $db" -c "\\connect $db" \
            -f "$file" 2>&1); local rc=$?
      if [ $rc -ne 0 ]; then echo "$out"; "${pg[@]}" -d postgres -c "DROP DATABASE IF EXISTS $db" >/dev/null
      elif [ "$mode" != counts ]; then
        echo catalogue; "${pg[@]}" -d "$db" -At -c "$(pg_catalogue_sql "$mode")" "${drop[@]}" | LC_ALL=C sort
      else
        "${pg[@]}" -d "$db" -At -F ' ' -c "SELECT
          (SELECT count(*) FROM information_schema.tables WHERE table_schema='public' AND table_type='BASE TABLE'),
          (SELECT count(*) FROM pg_constraint WHERE contype='p' AND connamespace='public'::regnamespace),
          (SELECT count(*) FROM pg_constraint WHERE contype='f' AND connamespace='public'::regnamespace),
          (SELECT count(*) FROM pg_constraint WHERE contype='c' AND connamespace='public'::regnamespace),
          (SELECT count(*) FROM pg_indexes WHERE schemaname='public' AND upper(indexname) LIKE 'IDX\\_%'),
          (SELECT count(*) FROM pg_sequences WHERE schemaname='public'), 0" "${drop[@]}" | sed 's/^/counts /'
      fi
      return $rc ;;
    mariadb)
      local my=(mariadb --no-defaults -S "$dir/my/sock" -u root)
      "${my[@]}" -e "CREATE DATABASE $db" || return 1
      local out
      out=$("${my[@]}" --default-character-set=latin1 "$db" < "$file" 2>&1); local rc=$?
      # The session that reads the database back drops it.
      if [ $rc -ne 0 ]; then echo "$out"; "${my[@]}" -e "DROP DATABASE $db"
      elif [ "$mode" != counts ]; then
        echo catalogue; "${my[@]}" -N -B "$db" -e "$(my_catalogue_sql "$mode") DROP DATABASE $db" | LC_ALL=C sort
      else
        "${my[@]}" -N -B "$db" -e "SELECT
          (SELECT count(*) FROM information_schema.tables WHERE table_schema='$db' AND table_type='BASE TABLE'),
          (SELECT count(*) FROM information_schema.table_constraints WHERE constraint_schema='$db' AND constraint_type='PRIMARY KEY'),
          (SELECT count(*) FROM information_schema.table_constraints WHERE constraint_schema='$db' AND constraint_type='FOREIGN KEY'),
          (SELECT count(*) FROM information_schema.table_constraints WHERE constraint_schema='$db' AND constraint_type='CHECK'),
          (SELECT count(DISTINCT table_name, index_name) FROM information_schema.statistics WHERE table_schema='$db' AND upper(index_name) LIKE 'IDX\\_%'),
          0, 0; DROP DATABASE $db" | tr '\t' ' ' | sed 's/^/counts /'
      fi
      return $rc ;;
    firebird)
      export FIREBIRD_LOCK="$dir/fb/lock" FIREBIRD_TMP="$dir/fb"
      local fdb="$dir/fb/$db.fdb" out rc
      cp "$dir/fb/empty.fdb" "$fdb" || return 1
      out=$(isql-fb -q -bail -ch WIN1252 -user SYSDBA -i "$file" "$fdb" 2>&1); rc=$?
      if [ $rc -eq 0 ] && [ -n "$out" ]; then rc=1; fi
      if [ $rc -ne 0 ]; then echo "$out"; elif [ "$mode" = types ]; then
        echo catalogue; fb_lines "$fdb" fb_types_sql fb_catalogue_sql
      elif [ "$mode" = catalogue ]; then
        echo catalogue; fb_lines "$fdb" fb_catalogue_sql
      else
        isql-fb -q -user SYSDBA "$fdb" <<'SQL' | tr -s ' \n' ' ' | sed 's/^ *//; s/ *$//; s/^/counts /'; echo
SET HEADING OFF;
SELECT
 (SELECT count(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG,0)=0 AND RDB$VIEW_BLR IS NULL),
 (SELECT count(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_TYPE='PRIMARY KEY'),
 (SELECT count(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_TYPE='FOREIGN KEY'),
 (SELECT count(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_TYPE='CHECK'),
 (SELECT count(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME STARTING WITH 'IDX_'),
 (SELECT count(*) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG,0)=0),
 0
FROM RDB$DATABASE;
SQL
      fi
      rm -f "$fdb"
      return $rc ;;
    *) echo "unknown engine $engine"; return 2 ;;
  esac
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  run) [ $# -ge 3 ] || { echo "usage: engines.sh run ENGINE FILE [catalogue|types]"; exit 2; }; run "$2" "$3" "${4:-counts}" ;;
  *) echo "usage: engines.sh start | run ENGINE FILE [catalogue|types] | stop"; exit 2 ;;
esac
