#!/usr/bin/env bash
# scripts/install-deps.sh against stand-ins for dpkg-query, apt-get, sudo and
# id first on PATH (the real apt is never asked): what it installs for each
# package status, as root and not, with and without sudo; that every program
# the scripts and tests start comes from a package it lists or from an
# Essential one; and that every system header and library the build in
# BUILD_DIR used comes from a package it lists or one that those or the
# Essential ones depend on.
#   install_deps_scripttest.sh BUILD_DIR
set -uo pipefail
buildDir=$1
installDeps=$(cd "$(dirname "$0")/../scripts" && pwd)/install-deps.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/support/processGroup.sh"

# The stand-ins, in a directory per run: apt-get logs each call to calls, as
# "[sudo ]apt-get ARGUMENTS (DEBIAN_FRONTEND=VALUE)"; dpkg-query reports
# statuses ("package status" lines; "absent": unknown to dpkg) and default
# for any other package; id -u says uid. In bash alone, and the runs side by
# side: install-deps.sh asks dpkg-query once per package.
standins=$work/standins
mkdir "$standins"
cat >"$standins/dpkg-query" <<'STANDIN'
#!/bin/bash
here=${0%/*} name=${!#} status=
while read -r package state; do
  [ "$package" = "$name" ] && status=$state && break
done <"$here/statuses"
[ -n "$status" ] || status=$(<"$here/default")
if [ "$status" = absent ]; then
  echo "dpkg-query: no packages found matching $name" >&2
  exit 1
fi
printf '%s' "$status"
STANDIN
cat >"$standins/apt-get" <<'STANDIN'
#!/bin/bash
echo "${BY_SUDO:+sudo }apt-get $* (DEBIAN_FRONTEND=${DEBIAN_FRONTEND-})" >>"${0%/*}/calls"
STANDIN
# With the environment reset, as sudo's default env_reset does.
cat >"$standins/sudo" <<'STANDIN'
#!/bin/bash
exec env -i PATH="$PATH" BY_SUDO=1 "$@"
STANDIN
cat >"$standins/id" <<'STANDIN'
#!/bin/bash
[ "$1" = -u ] && echo "$(<"${0%/*}/uid")"
STANDIN
chmod +x "$standins"/*

# A machine with no sudo: a PATH of the stand-ins but sudo, bash and env.
basics=$work/basics
mkdir "$basics"
ln -s "$(command -v bash)" "$(command -v env)" "$basics"

# Starts install-deps.sh in the background in run directory $1, with uid $2
# and dpkg's word on each package in $3 ("package status" lines; any other
# package unknown to it); $4 "nosudo" runs it with no sudo to be found.
# Runs go side by side; outcome waits for one.
startInstall() {
  local dir=$work/$1 path=$work/$1:$PATH
  cp -r "$standins" "$dir"
  echo "$2" >"$dir/uid"
  echo absent >"$dir/default"
  echo "$3" >"$dir/statuses"
  : >"$dir/calls"
  [ "${4-}" = nosudo ] && rm "$dir/sudo" && path=$dir:$basics
  PATH=$path env -u DEBIAN_FRONTEND "$installDeps" >"$dir/out" 2>&1 &
  runs[$1]=$!
}
# Run $1's status in $status (empty if it still runs after a minute), its
# calls of apt-get in $calls.
declare -A runs
outcome() {
  status=
  if waitUntil 60 ended "${runs[$1]}"; then
    wait "${runs[$1]}"
    status=$?
  else
    kill -KILL "${runs[$1]}" 2>/dev/null
  fi
  calls=$(<"$work/$1/calls")
}
installLine="apt-get install -y -qq --no-install-recommends"

# No package there, as root: apt-get itself, its update and then every listed
# package, non-interactive.
startInstall none 0 ""
outcome none
[ "$status" = 0 ] || fail "no package there: status ${status:-none (still running)}: $(cat "$work/none/out")"
listed=$(sed -n "s/^$installLine \\(.*\\) (DEBIAN_FRONTEND=noninteractive)\$/\\1/p" <<<"$calls")
[ -n "$listed" ] || fail "nothing asked for with no package installed: $calls"
[[ $calls == "apt-get update -qq "*$'\n'"$installLine "* ]] && [ "$(grep -c . <<<"$calls")" -eq 2 ] ||
  fail "no package there: not apt-get's update and one install: $calls"
read -r -a order <<<"$listed"

# dpkg's statuses, each on a listed package of its own in one run: those
# not installed are asked for, in the list's order.
#   status (absent: unknown to dpkg)      installed by the script
statuses=(
  "install ok installed                   no"
  "hold ok installed                      no"
  "deinstall ok config-files              yes"
  "unknown ok not-installed               yes"
  "purge ok not-installed                 yes"
  "install ok half-configured             yes"
  "install reinstreq half-installed       yes"
  "absent                                 yes"
)
[ "${#order[@]}" -ge "${#statuses[@]}" ] || fail "fewer packages listed than statuses to try: $listed"
table= expected=
for i in "${!order[@]}"; do
  package=${order[$i]}
  entry=${statuses[$i]:-install ok installed no}
  state=${entry% *}
  state=${state%"${state##*[! ]}"}
  [ "$state" = absent ] || table+="$package $state"$'\n'
  [ "${entry##* }" = yes ] && expected+=" $package"
done
startInstall statuses 0 "$table"
# Everything there (installed, or held): apt-get is not run at all.
startInstall there 0 "$(for package in "${order[@]}"; do echo "$package install ok installed"; done | sed '1s/ install / hold /')"
# Not root: through sudo, whose reset environment loses what is set before
# it; DEBIAN_FRONTEND must still reach apt-get.
startInstall user 1000 ""
# Not root and no sudo: nothing installed, and the packages that are missing
# (two here) named in the command to run as root.
startInstall nosudo 1000 "$(for package in "${order[@]:2}"; do echo "$package install ok installed"; done)" nosudo

outcome statuses
[ "$status" = 0 ] || fail "statuses: status ${status:-none (still running)}: $(cat "$work/statuses/out")"
grep -qxF "$installLine${expected} (DEBIAN_FRONTEND=noninteractive)" <<<"$calls" ||
  fail "statuses: not asked for exactly:$expected; asked: ${calls:-nothing}"
outcome there
[ "$status" = 0 ] || fail "all there: status ${status:-none (still running)}: $(cat "$work/there/out")"
[ -z "$calls" ] || fail "all there (one held), yet apt-get was run: $calls"

outcome user
[ "$status" = 0 ] || fail "not root: status ${status:-none (still running)}: $(cat "$work/user/out")"
[[ $calls == "sudo apt-get update -qq "*$'\n'"sudo $installLine $listed (DEBIAN_FRONTEND=noninteractive)" ]] ||
  fail "not root: not sudo apt-get's update and install, non-interactive: $calls"

outcome nosudo
[ -n "$status" ] && [ "$status" -ne 0 ] && [ "$status" -ne 127 ] ||
  fail "no sudo: status ${status:-none (still running)}, not a failure of its own: $(cat "$work/nosudo/out")"
[ -z "$calls" ] || fail "no sudo, yet apt-get was run: $calls"
asked=
while read -r line; do
  [[ $line =~ apt-get\ install(\ -[-a-z]+)*\ ([^-].*)$ ]] && asked=${BASH_REMATCH[2]}
done <"$work/nosudo/out"
[ "$asked" = "${order[0]} ${order[1]}" ] && grep -qw root "$work/nosudo/out" ||
  fail "no sudo: not the apt-get install of ${order[0]} ${order[1]} to run as root: $(cat "$work/nosudo/out")"

# Every program the build, the scripts and the tests start, each from a
# listed package or an Essential one, so that a fresh machine has it. Found
# by reading Makefile, scripts/*.sh, tests/*.sh, tests/support/*.sh and the
# tests' execv calls (tests/support/xSession.cpp, valgrind_e2etest.cpp);
# cmake's compiler is /usr/bin/c++ (CMakeCache.txt), which g++ provides.
# Left out: apt-get, dpkg-query and sudo, which the installer needs to begin.
programs=(
  make cmake ctest g++ Xvfb valgrind    # the build, the tests and the sketch's display
  pgrep ps                              # the script tests' process queries
  bash sh env setsid setpriv perl       # the scripts' shells and process set-up
  mktemp mkfifo readlink dirname nproc id rm cat head sed grep seq sleep sort tr tar find cp mkdir chmod touch ln
)
# Each program's paths, as found and resolved, under /bin and /usr/bin alike
# (/usr is merged, and dpkg knows one of the two); one dpkg -S for all, as
# each call reads every file list.
declare -A paths
for program in "${programs[@]}"; do
  found=$(command -v "$program") || { fail "$program: not found"; continue; }
  for path in "$found" "$(readlink -f "$found")"; do
    paths[$program]+=" /usr${path#/usr} ${path#/usr}"
  done
done
# Lines "package[:arch][, package...]: path".
declare -A owners allowed
while IFS= read -r line; do
  owners[${line#*: }]+=" ${line%%: *}"
done < <(dpkg -S ${paths[*]} 2>/dev/null)
for package in $listed $(dpkg-query -W -f='${Package} ${Essential}\n' | sed -n 's/ yes$//p'); do
  allowed[$package]=1
done
for program in "${!paths[@]}"; do
  packages= ok=
  for path in ${paths[$program]}; do
    for package in ${owners[$path]-}; do
      package=${package%,}
      [[ "$packages " == *" ${package%%:*} "* ]] || packages+=" ${package%%:*}"
      [ -n "${allowed[${package%%:*}]-}" ] && ok=1
    done
  done
  [ -n "$packages" ] || fail "$program: no package owns it"
  [ -n "$packages" ] && [ -z "$ok" ] &&
    fail "$program comes from$packages, which install-deps.sh does not list and is not Essential"
done

# The headers the compiler read (the build's depfiles) and the libraries
# linked (link.txt), each by the path dpkg knows: as named (a -dev
# package's .so link, not the library it points to), else resolved (an
# alternative's link).
declare -A used
while read -r path; do
  used[$path]=1
done < <(find "$buildDir" \( -name '*.o.d' -o -name link.txt \) -exec cat {} + | tr ' \\' '\n\n' |
  grep -E '^/usr/(include|lib)/' | grep -vE '^/usr/lib/.*\.o$' | sort -u)
[ "${#used[@]}" -gt 0 ] || fail "no headers or libraries found in the build at $buildDir"
declare -A pathOwners
while IFS= read -r line; do
  pathOwners[${line#*: }]+=" ${line%%: *}"
done < <(dpkg -S "${!used[@]}" 2>/dev/null)
for path in "${!used[@]}"; do
  [ -n "${pathOwners[$path]-}" ] && continue
  resolved=$(readlink -f "$path")
  owner=$(dpkg -S "$resolved" 2>/dev/null) && pathOwners[$path]=" ${owner%%: *}"
done

# What a listed or an Essential package pulls in: their Depends and
# Pre-Depends, recursively, each alternative group by its first member
# installed here (or a package that provides it).
declare -A depends provides pulled
while IFS=$'\t' read -r package essential depending provided; do
  depends[$package]=$depending
  [ "$essential" = yes ] && pulled[$package]=1
  for name in ${provided//,/ }; do
    [[ $name == [a-z0-9]* ]] && provides[$name]+=" $package"
  done
done < <(dpkg-query -W -f='${db:Status-Abbrev}\t${Package}\t${Essential}\t${Depends}, ${Pre-Depends}\t${Provides}\n' |
  sed -n 's/^ii *\t//p')
for package in $listed; do pulled[$package]=1; done
queue=("${!pulled[@]}")
while [ "${#queue[@]}" -gt 0 ]; do
  package=${queue[-1]}
  unset 'queue[-1]'
  IFS=, read -r -a groups <<<"${depends[$package]-}"
  for group in "${groups[@]}"; do
    pick=
    IFS='|' read -r -a choices <<<"$group"
    for choice in "${choices[@]}"; do
      read -r name _ <<<"$choice"
      name=${name%%:*}
      [ -n "$name" ] || continue
      if [ -n "${depends[$name]+set}" ]; then pick=$name; break; fi
      for provider in ${provides[$name]-}; do pick=$provider; break 2; done
    done
    [ -n "$pick" ] && [ -z "${pulled[$pick]-}" ] && pulled[$pick]=1 && queue+=("$pick")
  done
done

for path in "${!used[@]}"; do
  owners=${pathOwners[$path]-}
  [ -n "$owners" ] || { fail "$path: no package owns it"; continue; }
  ok=
  for package in ${owners//,/ }; do
    [ -n "${pulled[${package%%:*}]-}" ] && ok=1
  done
  [ -n "$ok" ] || fail "$path comes from$owners, which install-deps.sh does not list nor pull in"
done

[ "$failures" -eq 0 ] && echo "PASS"
exit $((failures > 0))
