// Part of every sanitized program. Fontconfig links its records by offsets, which the leak check cannot follow, and
// D-Bus, which Qt loads on a real display, keeps a buffer after it has failed to find a bus.

extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}
