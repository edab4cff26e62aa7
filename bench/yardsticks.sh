# Sourced by the start-up benchmarks: builds the release tree and, next to tpcalc, the
# bare window, the same window with one label, and the probe that watches from outside.
./scripts/deps.sh --bench
./scripts/build.sh Release >/dev/null
out=build/release
qt=$(pkg-config --cflags --libs Qt6Widgets)
g++ -O2 -fPIC -std=c++20 bench/startup_bare.cpp -o "$out/startup_bare" $qt
g++ -O2 -fPIC -std=c++20 bench/startup_label.cpp -o "$out/startup_label" $qt
gcc -O2 bench/startup_probe.c -o "$out/startup_probe" -lX11 -lXdamage
