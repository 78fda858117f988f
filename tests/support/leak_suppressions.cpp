// The desktop bus library keeps a buffer that the joystick code reads into when it asks the bus about
// devices, and never frees it, however the video and joystick systems are shut down.
#ifdef __SANITIZE_ADDRESS__
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif
