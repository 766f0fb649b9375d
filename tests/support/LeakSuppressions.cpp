// How the sanitizer build's leak checker tells the sound libraries' leaks
// from the program's own.
//
// The sound libraries beneath Qt Multimedia (GStreamer and its plugins,
// PulseAudio, libav) keep allocations for the life of the process, some of
// them never freed. Which ones depends on the plugins installed: on a
// desktop, GStreamer's Vulkan device provider leaks an error message built
// by the C library's vasprintf.
//
// The system libraries are built without frame pointers, so the fast
// unwinder stops at the first frame in one of them (for that message, in
// the C library) and nothing would tell whose allocation it is. Stacks are
// therefore taken with the full unwinder, eight frames deep: the libraries'
// leaks show their own frames within five, and the full unwinder's cost
// grows with the depth (at thirty frames, sounds decoded on a busy machine
// ran past the decoder's time limit). With whole stacks, a library's
// name may appear below the program's own frames too (Qt's event loop runs
// in GLib), so GLib and GObject are matched by their allocating functions,
// which only ever sit above the program's code, never below it.
// What a shared library allocates in its constructors, as it is loaded
// (GStreamer's plugins load libraries such as SRT's), is never the
// program's: its own code is linked into the executable.
// tests/sanitizer/own_leak_check.sh proves that the program's own leaks are
// still reported.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0:malloc_context_size=8"; }

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libgstreamer-1.0.so\n"
         "leak:/gstreamer-1.0/libgst\n"
         "leak:libpulse.so\n"
         "leak:libpulsecommon\n"
         "leak:libavutil.so\n"
         "leak:libavcodec.so\n"
         "leak:libavformat.so\n"
         "leak:g_malloc\n"
         "leak:g_realloc\n"
         "leak:g_try_malloc\n"
         "leak:g_try_realloc\n"
         "leak:g_slice_alloc\n"
         "leak:g_strdup\n"
         "leak:g_strndup\n"
         "leak:g_vasprintf\n"
         "leak:g_memdup\n"
         "leak:_dl_init\n";
}
