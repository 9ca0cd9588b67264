// Text in the art is laid out by librsvg through pango and fontconfig, which keep font caches
// for the life of the process and never free them. The leak checker of sanitizer builds would
// count those as leaks and fail the build and the asset tests; it is told to let them be. Only
// the programs (assetc and the asset tests) carry this file, since it must be linked into the
// executable itself.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libpango-1.0.so\n"
           "leak:libpangoft2-1.0.so\n"
           "leak:libpangocairo-1.0.so\n";
}
