#include "engine/audio/QuietAlsa.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

namespace eng {

#if defined(__linux__) && !defined(__ANDROID__)
namespace {

// The library's error handler type: file, line, function, error number, printf format and its values.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void QuietAlsaErrors() {
    // The same library SDL loads (or is linked with); kept loaded so the handler stays in place. Without
    // ALSA on the machine there is nothing to quiet.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&DropAlsaError);
}
#else
void QuietAlsaErrors() {}
#endif

} // namespace eng
