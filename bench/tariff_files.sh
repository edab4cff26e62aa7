# Sourced by the benchmarks: a private home and data folders (nothing of the machine's
# own tariffs), holding TARIFFS installed tariff files (default none): distinct files, one
# a year, the test tariff with its title and dates changed, the last one in force today.
export HOME=$E2E_DIR/home XDG_DATA_HOME=$E2E_DIR/home/.local/share XDG_DATA_DIRS=$E2E_DIR/no-data
mkdir -p "$XDG_DATA_HOME/tpcalc/tariffs"
tariffs=${TARIFFS:-0}
for i in $(seq "$tariffs"); do
    year=$(($(date +%Y) - tariffs + i))
    tests/tariffs/fixture-2027.sh | sed -e "s/^title = .*/title = \"Тариф $year года\"/" \
        -e "s/^valid_from = .*/valid_from = $year-01-01/" -e "s/^valid_to = .*/valid_to = $year-12-31/" \
        >"$XDG_DATA_HOME/tpcalc/tariffs/$year.toml"
done
