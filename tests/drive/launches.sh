# Sourced by the scripts that run a flow, which is in $flow. A line "# options: ..." starts a launch of the app with
# those options.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

mapfile -t launches < <(sed -n 's/^# options://p' "$flow")
((${#launches[@]})) || launches=("")

# The other launches' lines are blanked, so that a failure names the right line.
lines_of_launch() {
    awk -v wanted=$(($1 + 1)) '/^# options:/ { seen++ } { print ((seen ? seen : 1) == wanted ? $0 : "") }' "$flow"
}
