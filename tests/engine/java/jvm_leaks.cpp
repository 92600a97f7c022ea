// The JVM keeps what it allocates for the life of the process, even once it is destroyed. Under
// LeakSanitizer those blocks are not leaks of the game's.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer's runtime looks its hook up by this name
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libjvm.so\n";
}
