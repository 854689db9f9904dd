#include "engine/platform/alsa_quiet.h"

#include <dlfcn.h>

namespace engine {

namespace {

// ALSA's own handler type, snd_lib_error_handler_t.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

extern "C" void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void silenceAlsaErrors() {
  // SDL loads ALSA by its library name at run time; opening the same name here gives the same
  // copy of the library, so the handler is the one SDL's calls report to. The game links no ALSA
  // of its own, and the library stays loaded for as long as the handler may be called.
  static void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (!alsa) return;
  auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set) set(&dropAlsaError);
}

}  // namespace engine
