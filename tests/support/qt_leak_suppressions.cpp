// Linked into the Qt test executables: fontconfig keeps caches for the life of the process, and on a
// real X server Qt's platform plugin opens a D-Bus connection that libdbus keeps until exit; the leak
// checker would otherwise report both at exit.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libdbus-1\n";
}
