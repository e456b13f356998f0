#include "engine/backend/internal/gl_driver_pin.h"

#include <dlfcn.h>
#include <link.h>

#include <string_view>

namespace tabby {

void KeepGlDriversLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            // Loaded already: RTLD_NOLOAD only adds RTLD_NODELETE to the library in memory.
            if (name.ends_with("_dri.so")) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace tabby
