# Helpers of bench/startup/run and bench/targets (sourced; they set sniper, bare, work, drop).

# Prints "first_ms wall_ms peak_kb" for one start in the given mode. The bare program's modes
# are bare (offscreen, as headless) and bare-window.
one_start() {
  local mode=$1 dir
  dir=$(mktemp -d -p "$work")
  printf 'wait 1\ndump %s/first.json\nquit\n' "$dir" >"$dir/start.script"
  local args=(--save "$dir/progress.db" --date 2026-12-22 --seed 1 --script "$dir/start.script")
  local program=$sniper mark=$dir/first.json
  case $mode in
    headless) args=(--headless "${args[@]}") ;;
    mixer-linked) args=(--headless "${args[@]}") ;;
    no-render) args=(--headless --no-render "${args[@]}") ;;
    window) ;;
    bare) program=$bare args=("$dir/first.json") ;;
    bare-window) program=$bare args=(--window "$dir/first.json") ;;
  esac
  [ $drop -eq 1 ] && sync && echo 3 >/proc/sys/vm/drop_caches
  local t0 t1
  t0=$(date +%s%N)
  # As the game was while it linked SDL2_mixer: the mixer and its codecs mapped before main.
  local preload=${LD_PRELOAD:-}
  [ "$mode" = mixer-linked ] && preload=libSDL2_mixer-2.0.so.0
  # Through env, the same in every mode, so that only the program itself loads the preload.
  SDL_VIDEODRIVER=$([[ $mode == *window ]] && echo x11 || echo offscreen) \
    /usr/bin/time -v -o "$dir/time.txt" env LD_PRELOAD="$preload" "$program" "${args[@]}" >"$dir/out.txt" 2>&1 ||
    { cat "$dir/out.txt" >&2; echo "startup: $mode run failed" >&2; return 1; }
  t1=$(stat -c %.9Y "$mark" | tr -d .)
  awk -v first=$(((t1 - t0) / 1000)) '
    /Elapsed \(wall clock\)/ { n = split($NF, p, ":"); wall = (n == 3 ? p[1] * 3600 + p[2] * 60 + p[3] : p[1] * 60 + p[2]) }
    /Maximum resident set size/ { peak = $NF }
    END { printf "%.1f %.1f %d\n", first / 1000, wall * 1000, peak }' "$dir/time.txt"
}

mib() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

