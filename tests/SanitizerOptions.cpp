// The sanitizer build's settings, built into the test programs so that a run needs no
// environment: the first report of any kind ends the program with a failure.
extern "C" const char* __asan_default_options() {
    return "halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1";
}

extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

// glibc's newlocale never frees the list of directories it builds from LOCPATH, which
// only the separator tests set. Matched without the leading underscores: where glibc has
// no symbols installed the frame is named by its public alias, argz_add_sep.
extern "C" const char* __lsan_default_suppressions() { return "leak:argz_add_sep\n"; }
